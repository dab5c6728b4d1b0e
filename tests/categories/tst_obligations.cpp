/*
 * Tests, with Qt Test, nine screens that keep debts, support payments, rented homes, credit cards,
 * social security and taxes. Each screen is one row of the table returned by screens(): its form,
 * its database table, its boxes with limits and sample values, its marks and its printed labels,
 * plus the tree node that opens it, the Type its rows carry and a box the whole cycle types into.
 * Most data-driven cases feed every row of that table to shared fixture checks; the rest list
 * per-screen texts, box cases or tab orders by hand. A case usually builds a fresh Household,
 * inserts rows straight into the database with addRow, then opens or clicks the screen and
 * compares what it shows with what it stores. initTestCase registers every screen before any case
 * runs, so forms can be opened by name.
 */
#include "categories/allscreens.h"
#include "chrome/printout.h"
#include "chrome/registry.h"
#include "db/connection.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "support/categoryfixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kv;
using kvtest::Household;

namespace {

// Default owner for addRow and the member selected in most cases.
const QString Ann = QStringLiteral("Ann Smith");
// The name has an apostrophe and a letter beyond ASCII, so captions, the owner box, printouts and
// attachment headings are checked with text that needs quoting and proper encoding.
const QString Zoe = QStringLiteral("Zoë O'Neil");

using kvtest::Marks;
using kvtest::ShownBox;

// The shared table of a screen with what these screens add to it.
struct ScreenTable : kvtest::ScreenTable {
    const char* node;                  // the key of the tree node that opens it
    int kind;                          // the Type of its rows; 0: the table is its own
    // The index is the same number that opens a ShownBox, so this box's entry in fields sits one
    // place earlier, and its printed label sits at the same index in printed, because printed
    // starts with the owner.
    int text;                          // a text box the whole cycle types into
};

// Builds the boxes of the three screens on the Obligations table. The third number is a length
// limit, with 0 for none; the two strings are a stored value and its shown form (12500 is shown as
// 12,500.00). freeLimit sets the limit of InterestRateType and Length: loans pass 0, so boxChecks
// stores all 53 typed characters there, while mortgages pass 50 and cut the same text to 50.
std::vector<ShownBox> debtFields(bool loanNumber, int freeLimit) {
    std::vector<ShownBox> f = {{1, "Name", 50},
                               {2, "Phone", 50},
                               {3, "Addr", 50},
                               {4, "City", 50},
                               {5, "State", 0, "Texas", "Texas"},
                               {6, "Zip", 10},
                               {7, "Reason", 50},
                               {8, "TotalAmount", 0, "12500", "12,500.00"},
                               {9, "InterestRateType", freeLimit},
                               {10, "Rate", 0, "7.25", "7.250"},
                               {11, "Payment", 0, "1234.5", "1,234.50"},
                               {12, "PaymentPer", 50},
                               {13, "Length", freeLimit}};
    // Numbering continues after Length. With a loan number, LoanNumber is 14, OriginationDate 15
    // and Comment 16; without one, OriginationDate is 14 and Comment 15, which is why boxChecks
    // uses 15 for loans and mortgages and 14 for they-owe-you.
    int i = 14;
    if (loanNumber) f.push_back({i++, "LoanNumber", 50});
    f.push_back({i++, "OriginationDate", 0, "2003-01-02", "1/2/2003"});
    // Comment gets only an index and a column: no limit and no sample value.
    f.push_back({i, "Comment"});
    return f;
}

// Labels as the printout lists them. "Person:" labels the owner box, and name labels box 1, so
// every label keeps the same index as the box it names.
QStringList debtLabels(const char* name, bool loanNumber) {
    QStringList l{
        "Person:",        name,       "Phone:",    "Address:", "City:", "State:", "Zip:", "Reason:", "Total Amount:", "Interest Type:",
        "Interest Rate:", "Payment:", "Paid Per:", "Length:"};
    // Inserted at the same place as LoanNumber in debtFields, so the labels stay aligned with the
    // boxes.
    if (loanNumber) l << "Loan Number:";
    // Labels of marks come after the box labels; mortgages append "PMI" to this list.
    return l << "Date of Origination:" << "Comment/Collateral/Other Terms:";
}

// Shared by alimony and child support, which use the same table and differ only in the Type of
// their rows.
const std::vector<ShownBox> supportFields = {{1, "Name", 50},
                                             {2, "Phone", 50},
                                             {3, "Addr", 50},
                                             {4, "City", 50},
                                             {5, "State", 0, "Ohio", "Ohio"},
                                             {6, "Zip", 10},
                                             {7, "CourtIssuing", 50},
                                             {8, "CaseNumber", 50},
                                             {9, "Payment", 0, "1234.5", "1,234.50"},
                                             {10, "PaymentPer", 50},
                                             {11, "Comment"}};
// "Pay To:" labels the Name box; the first label belongs to the owner.
const QStringList supportLabels = {
    "Person:", "Pay To:",        "Phone:",       "Address:", "City:",     "State:",
    "Zip:",    "Court Issuing:", "Case Number:", "Payment:", "Paid Per:", "Comment/Location of Court Orders:"};

// Built once, on the first call, and then returned by reference, so screen() can hand out
// references that stay valid. Social security types into box 2, its comment, because box 1 holds a
// money amount that would refuse free text.
const std::vector<ScreenTable>& screens() {
    // clang-format off: one row per line, as a table reads
    static const std::vector<ScreenTable> all = {
        {{"frmLoans", "Obligations", debtFields(true, 0), {}, debtLabels("Borrowed From:", true)}, "Loans", 3, 1},
        {{"frmMortgages", "Obligations", debtFields(true, 50), {"PMI"}, debtLabels("Mortgage Holder:", true) << "PMI"}, "Mortgages", 4, 1},
        {{"frmTheyOweYou", "Obligations", debtFields(false, 50), {}, debtLabels("Name:", false)}, "TheyOweYou", 2, 1},
        {{"frmAlimony", "AlimonyChildSupport", supportFields, {}, supportLabels}, "Alimony", 1, 1},
        {{"frmChildSupport", "AlimonyChildSupport", supportFields, {}, supportLabels}, "ChildSupport", 2, 1},
        {{"frmHomesRented", "HomeRented",
          {{1, "Type", 50}, {2, "Description", 50}, {3, "Addr", 50}, {4, "City", 50}, {5, "State", 0, "Iowa", "Iowa"}, {6, "Zip", 10},
           {7, "RentalAmount", 0, "950", "950.00"}, {8, "HowWhenPaid", 50}, {9, "LengthOfLease", 50}, {10, "LandLord", 50},
           {11, "LLPhone", 50}, {12, "LLAddr", 50}, {13, "LLCity", 50}, {14, "LLState", 0, "Utah", "Utah"}, {15, "LLZip", 10},
           {16, "Comment"}},
          {"CanBeSubleased", "RenterInsurance"},
          {"Renter:", "Type:", "Description:", "Address:", "City:", "State:", "Zip:", "Rent:", "When Paid:", "Length of Lease:",
           "Landlord:", "Phone:", "Address:", "City:", "State:", "Zip:", "Comment/Documents Locations:", "Can Be Subleased:",
           "Has Renter Insurance:"}},
         "Renter", 0, 2},
        {{"frmCreditCards", "CreditCards",
          {{1, "CardType", 50}, {2, "AcctNumber", 50}, {3, "Limit", 0, "5000", "5,000.00"}, {4, "ExpirationDate", 5, "13/99", "13/99"},
           {5, "InterestRate", 0, "18.9", "18.900"}, {6, "LostStolenPhone", 50}, {7, "Institution", 50}, {8, "Phone", 50},
           {9, "Addr", 50}, {10, "City", 50}, {11, "State", 0, "Maine", "Maine"}, {12, "Zip", 10}, {13, "Comment"}},
          {"Insurance"},
          {"Owner:", "Card Type:", "Account #:", "Limit:", "Exp. Date:", "Interest Rate:", "Lost/Stolen Phone:", "Institution:",
           "Phone:", "Address:", "City:", "State:", "Zip:", "Comment/Additional Names:", "Insurance"}},
         "CreditCards", 0, 1},
        {{"frmSocialSecurity", "SocialSecurity",
          {{1, "MonthlyBenefit", 0, "1234.5", "1,234.50"}, {2, "Comment"}},
          {"Collecting", "Retirement", "Disability", "Dependent", "Survivor"},
          {"Person:", "Monthly Benefit:", "Comment:", "Collecting Social Security", "Retirement", "Disability", "Dependent",
           "Survivor"}},
         "SocSec", 0, 2},
        {{"frmTaxes", "Taxes",
          {{1, "Company", 50}, {2, "Phone", 50}, {3, "Addr", 50}, {4, "City", 50}, {5, "State", 0, "Idaho", "Idaho"}, {6, "Zip", 10},
           {7, "TaxPreparer", 50}, {8, "TPPhone", 50}, {9, "Amount", 0, "1234.5", "1,234.50"}, {10, "To", 50}, {11, "For", 50},
           {12, "Comment"}},
          {"OutstandingTaxes"},
          {"Person:", "Company:", "Phone:", "Address:", "City:", "State:", "Zip:", "Tax Preparer:", "Tax Preparer Phone:",
           "Amount Owed:", "To:", "Year(s):", "Comment/Deductions/Documents Location:", "Outstanding Taxes"}},
         "Taxes", 0, 1},
    };
    // clang-format on
    return all;
}

// Every lookup by form name goes through this one table, so a screen added to screens() is seen by
// all data-driven cases.
const ScreenTable& screen(const QString& form) { return kvtest::findScreen(screens(), form); }

// The table name as a QString, ready to be quoted into SQL.
QString table(const QString& form) { return QString::fromLatin1(screen(form).table); }

// One row of the form's kind for a member; returns its ID.
qint64 addRow(const Household& h, const QString& form, const QString& column = QString(), const QVariant& value = QVariant(),
              const QString& owner = Ann) {
    // Only the owner, the Type (for screens that share a table) and at most one named column are
    // written; the database supplies every other column. For example, addRow(h, "frmMortgages",
    // "PMI", true) inserts the owner's ID, Type 4 and PMI true, and returns the new row's ID.
    const ScreenTable& s = screen(form);
    QStringList columns{QStringLiteral("PersonID")};
    QVariantList values{h.id(owner)};
    // A kind of 0 means the table belongs to this screen alone, so no Type column is written. On
    // Obligations and AlimonyChildSupport the Type is the only thing that keeps one screen's rows
    // apart from another's.
    if (s.kind) {
        columns << QStringLiteral("Type");
        values << s.kind;
    }
    if (!column.isEmpty()) {
        columns << column;
        values << value;
    }
    return kvtest::insertRow(table(form), columns, values);
}

// Reads one column of the row with the given ID from the form's table.
QVariant stored(const QString& form, const QString& column, qint64 id) { return kvtest::stored(table(form), column, id); }

// Returns the first value of the query's result as an int. theKindsStayApart relies on this to
// read back a Type value, not only a row count.
int count(const QString& sql, const QVariantList& params = {}) { return Db().scalar(sql, params).toInt(); }

using kvtest::open;
using kvtest::showHost;

// A click on the form's node of the tree, as the mouse makes it; the screen it brought up.
RecordScreen* clickNode(MDIHost* host, const QString& form) {
    // Finds the node by the key in the screen's row, so each screen is reached the way a user
    // reaches it.
    return kvtest::clickNode(host, kvtest::nodeIndex(QString::fromLatin1(screen(form).node)), form, true);
}

// Types after what the box holds, as a person adding to it does: the box shows the start of its text.
void typeInto(QWidget* box, const QString& text) {
    // Focus first, so the key events reach this box.
    box->setFocus();
    // Moves the cursor past the current text. Without it, the " Jr" typed in theWholeCycle would
    // land before the saved text rather than after it.
    QTest::keyClick(box, Qt::Key_End);
    kvtest::typeKeys(box, text);
}

// Adds one data row, with its form column, for each screen in screens().
void addFormRows() { kvtest::addFormRows(screens()); }

}  // namespace

// The loan, mortgage, money-owed, alimony, child support, rented home, credit card, social security and
// tax screens: what each adds to the record-screen engine.
class TestObligations : public QObject {
    Q_OBJECT
private slots:
    // Registration must come before any case, because open, OpenScreen, FindForm and clickNode all
    // look screens up by form name.
    void initTestCase() { RegisterAllScreens(); }

    void everyBoxShowsItsColumn_data() { addFormRows(); }
    // For each screen, the shared check walks every box against the row addRow made, and returns
    // the screen it opened through f.
    void everyBoxShowsItsColumn() {
        QFETCH(QString, form);
        Household h;
        const ScreenTable& s = screen(form);
        RecordScreen* f = nullptr;
        // The printout and the export list exactly the screen's labels; the kind is never among them.
        KV_CHECK(kvtest::checkEveryBoxShowsItsColumn(s, addRow(h, form), Marks::FromFirst, &f));
        // Only screens whose rows carry a kind have a Type box.
        QCOMPARE(f->txtType != nullptr, s.kind != 0);
        // The Type box exists but is never visible on the screen.
        if (f->txtType) QVERIFY(!f->txtType->isVisibleTo(f));
        // No message box appeared beyond those the case answered.
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Per screen: the design caption shown before any rows are read, the caption prefix followed
    // by the owner's name, the attachment key prefix, the Add button text, and the title, text and
    // question of the message boxes. The rented home is the only screen with its own refusal
    // title, "No Renter".
    void theTextsOfEachScreen_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("question");
        const QString member = QStringLiteral("No Family Member");
        auto noOwner = [](const char* end) {
            return QStringLiteral("No family member has been entered.  No %1 can be created.").arg(QLatin1String(end));
        };
        auto ask = [](const char* what) { return QStringLiteral("Are you sure you want to delete this %1?").arg(QLatin1String(what)); };
        QTest::newRow("loans") << "frmLoans" << "Loans" << "Loan Obligation Of -- " << "Obl_" << "&Add New Loan" << member
                               << noOwner("obligation information") << ask("loan information");
        QTest::newRow("mortgages") << "frmMortgages" << "Mortgages" << "Mortgage Obligation Of -- " << "Obl_" << "&Add New Mortgage"
                                   << member << noOwner("obligation information") << ask("mortgage information");
        QTest::newRow("they owe you") << "frmTheyOweYou" << "TheyOweYou" << "They Owe You Obligation Of -- " << "Obl_"
                                      << "&Add New TheyOweYou" << member << noOwner("obligation information")
                                      << ask("they owe you ogligation information");
        QTest::newRow("alimony") << "frmAlimony" << "Alimony" << "Alimony Obligation Of -- " << "Ali_" << "&Add New Alimony" << member
                                 << noOwner("alimony obligation information") << ask("alimony obligation information");
        QTest::newRow("child support") << "frmChildSupport" << "Child Support" << "Child Support Obligation Of -- " << "Ali_"
                                       << "&Add New Child Support" << member << noOwner("child support obligation information")
                                       << ask("child support obligation information");
        QTest::newRow("rented home") << "frmHomesRented" << "Rent" << "Home Rented By -- " << "Hrn_" << "&Add New Home" << "No Renter"
                                     << "No renter has been entered.  No rented home can be created." << ask("rented home");
        QTest::newRow("credit cards") << "frmCreditCards" << "Credit Cards" << "Credit Card Information Of -- " << "CCd_"
                                      << "&Add New Credit Card" << member << noOwner("credit card information")
                                      << ask("credit card information");
        QTest::newRow("social security") << "frmSocialSecurity" << "Social Security" << "Social Security Information Of -- " << "Ssn_"
                                         << "&Add New Social Security Info" << member << noOwner("social security information")
                                         << ask("social security information");
        QTest::newRow("taxes") << "frmTaxes" << "Taxes" << "Tax Information Of -- " << "Tax_" << "&Add New Tax Information" << member
                               << noOwner("tax information") << ask("tax information");
    }
    void theTextsOfEachScreen() {
        QFETCH(QString, form);
        QFETCH(QString, design);
        QFETCH(QString, caption);
        QFETCH(QString, prefix);
        QFETCH(QString, add);
        QFETCH(QString, title);
        QFETCH(QString, refusal);
        QFETCH(QString, question);
        Household h;
        h.select(Ann);
        const qint64 id = addRow(h, form);
        // OpenScreen creates the screen without showing it through open.
        auto* f = dynamic_cast<RecordScreen*>(OpenScreen(form));
        QCOMPARE(f->desc().designCaption, design);
        // Screens that read their rows in ShowMe keep the design caption until then.
        if (f->HasShowMe()) {
            // Nothing is read before ShowMe.
            QCOMPARE(f->Caption(), design);
        }
        // Opening reads the rows, so the caption now ends with the selected owner.
        f = open(form);
        QCOMPARE(f->Caption(), caption + Ann);
        QCOMPARE(f->cmdAdd->text(), add);
        // The key is prefix, owner ID, underscore, row ID: with owner 1 and row 5, loans give
        // "Obl_1_5".
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(prefix).arg(h.id(Ann)).arg(id));
        KV_CHECK(kvtest::checkDeleteQuestion(h, f, question));
        // cbFields[0] is the owner box; the refusal is checked against this form's table.
        KV_CHECK(kvtest::checkNoOwnerRefused(h, f, f->cbFields[0], title, refusal, table(form)));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Opened from its node on a household with nothing in it, each screen adds, saves, edits, cancels,
    // prints, exports and attaches, then deletes its only row; the owner's name has an apostrophe and
    // letters beyond ASCII, and so has the text typed.
    void theWholeCycle_data() { addFormRows(); }
    // Nothing is inserted before the click, so the screen starts with no rows at all.
    void theWholeCycle() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h({Ann, Zoe});
        MDIHost* host = showHost(Zoe);
        auto* f = clickNode(host, form);
        // Clicking a node on an empty table brings the screen up already adding a row.
        QVERIFY(f && f->Visible() && f->mbAdding);
        // The tail is compared because " -- " is four characters long, so the last Zoe.size() + 4
        // characters hold the separator and the owner.
        QCOMPARE(f->Caption().right(Zoe.size() + 4), QStringLiteral(" -- ") + Zoe);
        QCOMPARE(Text(f->cbFields[0]), Zoe);
        // The category tree stays disabled while a row is being added, and is enabled again after
        // Save.
        QVERIFY(!host->tvTree->isEnabled());

        QWidget* box = f->txtFields[s.text];
        const QString typed = QStringLiteral("O'Brien & Søn, Łódź");
        typeInto(box, typed);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->mbAdding);
        QVERIFY(host->tvTree->isEnabled());
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));
        // The entry one place earlier in fields belongs to this box, as noted on
        // ScreenTable::text.
        const QString column = QString::fromLatin1(s.fields[s.text - 1].column);
        // The table was empty before Save, so the highest ID is the row just saved.
        const qint64 id = Db().scalar(QStringLiteral("SELECT max(ID) FROM %1").arg(QuoteName(table(form)))).toLongLong();
        QCOMPARE(stored(form, column, id).toString(), typed);
        QCOMPARE(stored(form, QStringLiteral("PersonID"), id).toLongLong(), h.id(Zoe));
        // A shared table's row must be saved with this screen's kind, or another screen would list
        // it.
        if (s.kind) QCOMPARE(stored(form, QStringLiteral("Type"), id).toInt(), s.kind);
        // Built from the screen's own descriptor prefix, with Zoe as owner, so it also checks the
        // prefix listed in theTextsOfEachScreen.
        const QString key = QStringLiteral("%1%2_%3").arg(f->desc().keyPrefix).arg(h.id(Zoe)).arg(id);
        QCOMPARE(gvAttachmentKey.toString(), key);

        // Edit and Save append " Jr" to the saved text; a second Edit adds " Sr" and Cancel drops
        // it, restoring the box from the row and leaving the stored value alone.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        typeInto(box, QStringLiteral(" Jr"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(stored(form, column, id).toString(), typed + QStringLiteral(" Jr"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        typeInto(box, QStringLiteral(" Sr"));
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(Text(box), typed + QStringLiteral(" Jr"));
        QCOMPARE(stored(form, column, id).toString(), typed + QStringLiteral(" Jr"));
        // Cancel clears the pending-change flag and gives the tree back.
        QVERIFY(!f->bChange && host->tvTree->isEnabled());

        // Printed items read "n.  label - value". Because printed[0] labels the owner, the box
        // typed into is item text + 1; for loans that is "2.  Borrowed From: - O'Brien & Søn, Łódź
        // Jr".
        const QString item = QStringLiteral("%1.  %2 - %3").arg(s.text + 1).arg(s.printed[s.text], typed + QStringLiteral(" Jr"));
        kvtest::Written written;
        KV_CHECK(kvtest::printAndExport(h, f, written));
        QVERIFY(written.page.contains(item));
        QVERIFY(written.one.contains(item));
        // The owner is item 1, and in this output every line ends with CR LF.
        QVERIFY(written.all.contains(QStringLiteral("1.  %1 - %2\r\n").arg(s.printed[0], Zoe)));

        // The attachments window must use the same key as the screen, head its list with the
        // owner's name and leave the attachment count at 0.
        const kvtest::AttachSeen seen = kvtest::openAttachments(f);
        QCOMPARE(seen.key, key);
        QCOMPARE(seen.heading, QStringLiteral("Name:  ") + Zoe);
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  0"));

        // The only row deleted, the screen closes.
        kvtest::deleteTheOnlyRow(h, f, table(form));
    }

    // What leaving a box accepts, and what Save then stores; a refused text writes nothing.
    void boxChecks_data() {
        // Columns in order: form, box index, column, value before, text typed, expected refusal
        // title, value stored after.
        kvtest::BoxCase::addColumns();
        // A null QVariant means the column starts out NULL.
        const QVariant null;
        // Fifty characters, the limit of most text boxes; cases type three more to show the cut.
        const QString fifty(50, QLatin1Char('x'));
        // Grouping separators are accepted, and the number is stored without them.
        QTest::newRow("amount with separators")
            << "frmLoans" << 8 << "TotalAmount" << QVariant(500.0) << "12,500.00" << "" << QVariant(12500.0);
        // A refused text stores nothing, so the expected value after is unused; the row keeps 40.
        QTest::newRow("letters in a payment") << "frmLoans" << 11 << "Payment" << QVariant(40.0) << "12a" << "Invalid Payment"
                                              << QVariant();
        // 30 February does not exist, so the date is refused and the earlier date stays.
        QTest::newRow("impossible origination") << "frmLoans" << 15 << "OriginationDate" << QVariant("2001-01-01") << "2/30/2005"
                                                << "Invalid Date of Origination" << QVariant();
        // A spelled-out date is accepted and stored in ISO form.
        QTest::newRow("origination spelled out")
            << "frmTheyOweYou" << 14 << "OriginationDate" << null << "January 2, 2003" << "" << QVariant("2003-01-02");
        // Emptying the date box stores NULL, not an empty string.
        QTest::newRow("origination emptied") << "frmMortgages" << 15 << "OriginationDate" << QVariant("2001-01-01") << "" << "" << null;
        QTest::newRow("letters in a rate") << "frmTheyOweYou" << 10 << "Rate" << QVariant(5.0) << "five" << "Invalid Interest Rate"
                                           << QVariant();
        // Name has a limit of 50, so the three extra letters are dropped.
        QTest::newRow("over-long name") << "frmLoans" << 1 << "Name" << null << fifty + QStringLiteral("yyy") << "" << QVariant(fifty);
        // Loans pass a freeLimit of 0, so this box stores all 53 characters.
        QTest::newRow("loan interest type unlimited") << "frmLoans" << 9 << "InterestRateType" << null << fifty + QStringLiteral("yyy")
                                                      << "" << QVariant(fifty + QStringLiteral("yyy"));
        // Mortgages pass a freeLimit of 50, so Length is cut to 50.
        QTest::newRow("mortgage length limited")
            << "frmMortgages" << 13 << "Length" << null << fifty + QStringLiteral("yyy") << "" << QVariant(fifty);
        QTest::newRow("letters in alimony") << "frmAlimony" << 9 << "Payment" << QVariant(40.0) << "ten" << "Invalid Payment" << QVariant();
        QTest::newRow("support with separators") << "frmChildSupport" << 9 << "Payment" << null << "1,234.50" << "" << QVariant(1234.5);
        QTest::newRow("letters in the rent") << "frmHomesRented" << 7 << "RentalAmount" << QVariant(900.0) << "cheap" << "Invalid Rent"
                                             << QVariant();
        QTest::newRow("letters in a limit") << "frmCreditCards" << 3 << "Limit" << QVariant(500.0) << "5k" << "Invalid Limit" << QVariant();
        QTest::newRow("letters in a card's rate")
            << "frmCreditCards" << 5 << "InterestRate" << null << "x" << "Invalid Interest Rate" << QVariant();
        // The expiry box checks no format, so even a month of 13 is stored as typed.
        QTest::newRow("expiry is any text") << "frmCreditCards" << 4 << "ExpirationDate" << null << "13/99" << "" << QVariant("13/99");
        // The expiry's limit of 5 cuts "12/2025" to "12/20".
        QTest::newRow("expiry takes five characters")
            << "frmCreditCards" << 4 << "ExpirationDate" << null << "12/2025" << "" << QVariant("12/20");
        QTest::newRow("letters in the amount owed")
            << "frmTaxes" << 9 << "Amount" << QVariant(10.0) << "lots" << "Invalid Amount Owed" << QVariant();
        QTest::newRow("apostrophe and accents")
            << "frmTaxes" << 10 << "To" << null << "O'Brien Zoë Łódź" << "" << QVariant("O'Brien Zoë Łódź");
        // The en dash is beyond ASCII and must survive the round trip through the database.
        QTest::newRow("years") << "frmTaxes" << 11 << "For" << null << "2019–2021" << "" << QVariant("2019–2021");
        QTest::newRow("letters in the benefit") << "frmSocialSecurity" << 1 << "MonthlyBenefit" << QVariant(10.0) << "abc"
                                                << "Invalid Monthly Benefit" << QVariant();
    }
    void boxChecks() {
        const auto c = kvtest::BoxCase::fetch();
        Household h;
        const qint64 id = addRow(h, c.form, c.column, c.before);
        KV_CHECK(kvtest::editTypeAndSave(h, open(c.form), c.index, c.typed, c.refusal));
        // The after value is only expected when nothing was refused; after a refusal the row must
        // still hold its before value.
        QCOMPARE(stored(c.form, c.column, id), c.refusal.isEmpty() ? c.after : c.before);
    }

    // Rows of the five kinds of the two shared tables stay apart: each screen lists its own kind alone,
    // under one member or the whole family, and a row saved on one never shows on another.
    void theKindsStayApart() {
        Household h;
        // A second member owns one loan, so the whole-family list can show rows from more than one
        // owner.
        const qint64 ann = h.id(Ann), bob = h.id(QStringLiteral("Bob Smith"));
        // Type 1 on Obligations matches no screen's kind in screens(), so no screen may list the
        // row "no screen's".
        for (const auto& [owner, type, name] : std::vector<std::tuple<qint64, int, const char*>>{
                 {bob, 3, "Bob's loan"}, {ann, 2, "owed"}, {ann, 3, "loan"}, {ann, 4, "mortgage"}, {ann, 1, "no screen's"}})
            Db().execute(QStringLiteral("INSERT INTO Obligations (PersonID, \"Type\", Name) VALUES (?, ?, ?)"),
                         {owner, type, QString::fromUtf8(name)});
        // The two support kinds in their shared table, inserted in the reverse order of their
        // kinds.
        for (const auto& [type, name] : std::vector<std::pair<int, const char*>>{{2, "support"}, {1, "alimony"}})
            Db().execute(QStringLiteral("INSERT INTO AlimonyChildSupport (PersonID, \"Type\", Name) VALUES (?, ?, ?)"),
                         {ann, type, QString::fromUtf8(name)});
        // Walks the screen's recordset, then returns to the first row, so the screen is left where
        // opening put it.
        auto names = [](RecordScreen* f) {
            QStringList out;
            for (f->rs().MoveFirst(); !f->rs().IsEOF(); f->rs().MoveNext()) out << f->rs().Field(QStringLiteral("Name")).toString();
            f->rs().MoveFirst();
            return out;
        };
        const std::vector<std::pair<const char*, QStringList>> mine = {{"frmTheyOweYou", {"owed"}},
                                                                       {"frmLoans", {"loan"}},
                                                                       {"frmMortgages", {"mortgage"}},
                                                                       {"frmAlimony", {"alimony"}},
                                                                       {"frmChildSupport", {"support"}}};
        h.select(Ann);
        // Under one member, each screen shows only the row of its own kind.
        for (const auto& [form, list] : mine) QCOMPARE(names(open(QString::fromLatin1(form))), list);
        // Under the whole family, in the members' order.
        h.select(QString());
        QCOMPARE(names(open(QStringLiteral("frmLoans"))), (QStringList{"loan", "Bob's loan"}));

        // A mortgage added and a loan edited keep their kinds.
        auto* loans = open(QStringLiteral("frmLoans"));
        // Box 7 is Reason. The row is read back by Reason to check that saving an edit kept Type
        // 3.
        loans->cmdEdit_Click();
        SetText(loans->txtFields[7], QStringLiteral("a car"));
        loans->cmdUpdate_Click();
        auto* mortgages = open(QStringLiteral("frmMortgages"));
        mortgages->cmdAdd_Click();
        // Box 1 is Name; count returns the new row's Type, which must be the mortgage kind, 4.
        SetText(mortgages->txtFields[1], QStringLiteral("new mortgage"));
        mortgages->cmdUpdate_Click();
        QCOMPARE(count(QStringLiteral("SELECT \"Type\" FROM Obligations WHERE Reason = 'a car'")), 3);
        QCOMPARE(count(QStringLiteral("SELECT \"Type\" FROM Obligations WHERE Name = 'new mortgage'")), 4);
        // After the saves, each list is unchanged except that mortgages now also holds the new
        // mortgage.
        QCOMPARE(names(open(QStringLiteral("frmLoans"))), (QStringList{"loan", "Bob's loan"}));
        QCOMPARE(names(open(QStringLiteral("frmMortgages"))), (QStringList{"mortgage", "new mortgage"}));
        QCOMPARE(names(open(QStringLiteral("frmTheyOweYou"))), QStringList{"owed"});
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // A screen read through ShowMe reads its rows again at every click of its node, from the first row,
    // with every state once in its list.
    void aClickOnTheNodeReadsAgain() {
        Household h;
        // Two alimony rows, so Next has somewhere to move.
        addRow(h, QStringLiteral("frmAlimony"), QStringLiteral("Name"), QStringLiteral("first"));
        addRow(h, QStringLiteral("frmAlimony"), QStringLiteral("Name"), QStringLiteral("second"));
        MDIHost* host = showHost(Ann);
        auto* f = clickNode(host, QStringLiteral("frmAlimony"));
        // cbFields[1] is the State box; its list must hold each row of LUStates once.
        const int states = count(QStringLiteral("SELECT count(*) FROM LUStates"));
        QCOMPARE(f->cbFields[1]->count(), states);
        f->cmdNext_Click();
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("second"));
        // Inserted behind the screen's back, so only a fresh read can show it.
        addRow(h, QStringLiteral("frmAlimony"), QStringLiteral("Name"), QStringLiteral("third"));
        // The second click reuses the open screen, moves it back to the first row, counts all
        // three rows and does not fill the State list a second time.
        clickNode(host, QStringLiteral("frmAlimony"));
        QCOMPARE(FindForm(QStringLiteral("frmAlimony")), f);
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("first"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 3"));
        QCOMPARE(f->cbFields[1]->count(), states);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Only the rented home reports a failed load itself; the others leave it to the main window, and then
    // no half-loaded screen stays behind.
    void aFailedLoad_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stays");
        // One row per screen in screens(): only the rented home expects its own "Form Load Error"
        // and stays open; the others expect the main window's "NodeClick Error".
        for (const ScreenTable& s : screens()) {
            const bool own = QLatin1String(s.form) == QLatin1String("frmHomesRented");
            QTest::newRow(s.form) << QString::fromLatin1(s.form) << (own ? "Form Load Error" : "NodeClick Error") << own;
        }
    }
    void aFailedLoad() {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(bool, stays);
        Household h;
        addRow(h, form);
        MDIHost* host = showHost(Ann);
        // The node's count still works; the screen's own query does not.
        Db().execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN PersonID TO Owner").arg(QuoteName(table(form))));
        // Answers the one error box with OK.
        h.boxes.answer(vbOK);
        clickNode(host, form);
        QCOMPARE(h.titles(), QStringList{title});
        // A screen that leaves the error to the main window must not stay registered half-loaded.
        QCOMPARE(FindForm(form) != nullptr, stays);
    }

    // Alimony's First gives the category tree back before it moves; child support's leaves it alone.
    void firstGivesTheTreeBackOnAlimony_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("gives");
        QTest::newRow("alimony") << "frmAlimony" << true;
        QTest::newRow("child support") << "frmChildSupport" << false;
    }
    void firstGivesTheTreeBackOnAlimony() {
        QFETCH(QString, form);
        QFETCH(bool, gives);
        Household h;
        addRow(h, form);
        // Two rows, so that First has a row to move to.
        addRow(h, form);
        auto* f = open(form);
        // Starts on the last row, so First really has to move.
        f->cmdLast_Click();
        // Cleared first, so a later re-enable is visible.
        h.treeEnabled = false;
        // Nothing moves with typing pending, and the tree stays as it was.
        f->bChange = true;
        // OK answers the warning about pending changes.
        h.boxes.answer(vbOK);
        // With bChange set, First refuses to move and returns false.
        QVERIFY(!f->cmdFirst_Click());
        QVERIFY(!h.treeEnabled);
        f->bChange = false;
        // The Home key in a text box acts as First. The case uses it so the move goes through the
        // box's key handling rather than a direct call.
        QTest::keyClick(f->txtFields[1], Qt::Key_Home);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 2"));
        QCOMPARE(h.treeEnabled, gives);
        // Only the refusal raised a box; the move after bChange was cleared raised none.
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
    }

    // A click on the mortgage's insurance mark is not counted as a change (nothing stops a move then);
    // a key typed on it is. Edit and Save store the mark.
    void theMortgageMark() {
        Household h;
        // The first row, saved without PMI, is the row whose stored mark is checked.
        const qint64 id = addRow(h, QStringLiteral("frmMortgages"), QStringLiteral("PMI"), false);
        addRow(h, QStringLiteral("frmMortgages"), QStringLiteral("PMI"), true);
        auto* f = open(QStringLiteral("frmMortgages"));
        QCOMPARE(f->chkFields[0]->toolTip(), QStringLiteral("Private Mortgage Insurance"));
        // A mouse click ticks the mark but leaves bChange false, so Next moves without a warning.
        QTest::mouseClick(f->chkFields[0], Qt::LeftButton);
        QVERIFY(f->chkFields[0]->isChecked());
        QVERIFY(!f->bChange);
        QVERIFY(f->cmdNext_Click());
        QVERIFY(f->chkFields[0]->isChecked());
        // Back on the first row the mark is shown from the row again: unticked, and still 0 in the
        // database.
        QVERIFY(f->cmdFirst_Click());
        QCOMPARE(stored(QStringLiteral("frmMortgages"), QStringLiteral("PMI"), id).toInt(), 0);
        QVERIFY(!f->chkFields[0]->isChecked());
        // The space key ticks the mark and sets bChange, unlike the mouse.
        QTest::keyClick(f->chkFields[0], Qt::Key_Space);
        QVERIFY(f->chkFields[0]->isChecked());
        QVERIFY(f->bChange);
        // Edit keeps the ticked mark, and Save writes it as 1.
        f->cmdEdit_Click();
        f->cmdUpdate_Click();
        QCOMPARE(stored(QStringLiteral("frmMortgages"), QStringLiteral("PMI"), id).toInt(), 1);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // The rented home's "Inventory" item and button ask the main window for the inventory of the home
    // shown: its description, its row and its own renter, whoever is selected; never while editing.
    void theInventoryRequest() {
        Household h({Ann, Zoe});
        // One entry per call of the main window's showChildScreen, holding every argument.
        struct Request {
            ChildScreen which;
            QString cap, desc;
            qint32 type, parent, person;
        };
        std::vector<Request> requests;
        // Replaces the main window's handler, so requests are recorded here and no inventory
        // screen opens.
        MainWindow().showChildScreen = [&](ChildScreen w, const QString& c, const QString& d, qint32 t, qint32 p, qint32 o) {
            requests.push_back({w, c, d, t, p, o});
        };
        const qint64 beach = addRow(h, QStringLiteral("frmHomesRented"), QStringLiteral("Description"), QStringLiteral("Beach House"), Zoe);
        // Ann's home gets no description, to check the caption and description passed when the
        // text is empty.
        const qint64 flat = addRow(h, QStringLiteral("frmHomesRented"), QStringLiteral("Description"), QString(), Ann);
        // The whole family is selected, so each request must carry its row's own owner, not the
        // selection.
        h.select(QString());
        auto* f = open(QStringLiteral("frmHomesRented"));
        QStringList bar;
        for (QAction* a : f->MenuBarItems()) bar << a->text();
        // The rented home puts its Inventory menu between Options and Window.
        QCOMPARE(bar, (QStringList{"&File", "Edi&t", "&Options", "Inventory", "&Window", "&Help"}));
        const QList<QAction*> tools = f->Toolbar1->actions();
        // The Inventory button is the last tool, right after tbSaveAll.
        QCOMPARE(tools.last()->objectName(), QStringLiteral("tbInventory"));
        QCOMPARE(tools[tools.size() - 2]->objectName(), QStringLiteral("tbSaveAll"));
        QCOMPARE(tools.last()->toolTip(), QStringLiteral("Show House Inventory"));

        // Ann's home without a description comes first, then Zoë's.
        f->commandItems[0]->trigger();
        // Next moves to the second home, and the request comes from the toolbar button this time.
        f->cmdNext_Click();
        QTest::mouseClick(f->Toolbar1->widgetForAction(tools.last()), Qt::LeftButton);
        QCOMPARE(requests.size(), size_t(2));
        QVERIFY(requests[0].which == ChildScreen::Inventory && requests[1].which == ChildScreen::Inventory);
        // The caption is the prefix followed by the description, so an empty description leaves
        // only the prefix with its trailing space.
        QCOMPARE(requests[0].cap, QStringLiteral("Rental Inventory of "));
        QCOMPARE(requests[0].desc, QString());
        QCOMPARE(requests[0].type, 2);
        // parent is the ID of the home shown, and person is that home's owner.
        QCOMPARE(requests[0].parent, qint32(flat));
        QCOMPARE(requests[0].person, qint32(h.id(Ann)));
        QCOMPARE(requests[1].cap, QStringLiteral("Rental Inventory of Beach House"));
        QCOMPARE(requests[1].desc, QStringLiteral("Beach House"));
        QCOMPARE(requests[1].type, 2);
        QCOMPARE(requests[1].parent, qint32(beach));
        QCOMPARE(requests[1].person, qint32(h.id(Zoe)));
        // Asking for the inventory neither closes the screen nor starts an edit; box 2,
        // Description, still shows the second home.
        QVERIFY(f->Visible() && !f->mbEditing && Text(f->txtFields[2]) == QStringLiteral("Beach House"));

        f->cmdEdit_Click();
        // While editing, the menu item and the whole toolbar are disabled, so no request can be
        // made.
        QVERIFY(!f->commandItems[0]->isEnabled() && !f->Toolbar1->isEnabled());
        f->cmdCancel_Click();
        QVERIFY(f->commandItems[0]->isEnabled() && f->Toolbar1->isEnabled());
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());

        // A request that fails is reported; the screen goes on.
        MainWindow().showChildScreen = [](ChildScreen, const QString&, const QString&, qint32, qint32, qint32) {
            throw AppError(err::DatabaseFailure, QStringLiteral("no such table: Inventory"));
        };
        h.boxes.answer(vbOK);
        f->commandItems[0]->trigger();
        // The thrown error is shown under "Inventory Error", and the screen stays loaded and
        // visible.
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Inventory Error")});
        QVERIFY(f->IsLoaded() && f->Visible());
    }

    // Tab walks the fields row by row, a mark before the comment, then the buttons, and ends at the owner.
    void tabOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // Turns box indexes into object names built from txtFields and the index.
        auto boxes = [](std::initializer_list<int> indexes) { return kvtest::names("txtFields", indexes); };
        // After the fields come the command buttons, and the walk ends at the owner box,
        // cbFields_0.
        const QStringList tail = kvtest::CommandButtons + QStringList{"cbFields_0"};
        // cbFields_1, the State box, takes the place of box 5 in the order.
        const QStringList head = boxes({1, 2, 3, 4}) << QStringLiteral("cbFields_1");
        // Loans have 16 boxes because of the loan number; they-owe-you stop at 15.
        QTest::newRow("loans") << "frmLoans" << head + boxes({6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) + tail;
        QTest::newRow("mortgages") << "frmMortgages"
                                   << head + boxes({6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) + QStringList{"chkFields_0", "txtFields_16"} +
                                          tail;
        QTest::newRow("they owe you") << "frmTheyOweYou" << head + boxes({6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) + tail;
    }
    void tabOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        Household h;
        addRow(h, form);
        kvtest::checkTabOrder(h, form, order);
    }

    // A household file made while these tables were stubs gets their columns when it is opened; its rows stay.
    void anOlderFileGetsTheColumns() {
        // The temporary directory and the file in it are removed when the case ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.mdb"));
        {
            // Connection::create makes a new file; the inner scope closes it before the file is
            // opened again.
            auto c = Connection::create(path);
            QStringList tables;
            // Obligations and AlimonyChildSupport serve several screens, so each table is stubbed
            // only once.
            for (const ScreenTable& s : screens())
                if (!tables.contains(QLatin1String(s.table))) tables << QString::fromLatin1(s.table);
            for (const QString& t : tables) {
                // Only the two shared tables get a Type column in the stub.
                const bool kinds = t == QLatin1String("Obligations") || t == QLatin1String("AlimonyChildSupport");
                kvtest::stubTable(*c, t,
                                  QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT, PersonID INTEGER%1")
                                      .arg(kinds ? QStringLiteral(", \"Type\" INTEGER") : QString()));
                // One row per table, owned by ID 7, to show that the rows survive the upgrade.
                c->execute(QStringLiteral("INSERT INTO %1 (PersonID) VALUES (7)").arg(QuoteName(t)));
            }
        }
        // Opening the existing file, unlike create, adds whatever columns the screens need.
        auto c = Connection::open(path);
        for (const ScreenTable& s : screens()) {
            const QStringList columns = c->columns(QString::fromLatin1(s.table));
            // No column listed for the screen may be missing from its table.
            QCOMPARE(kvtest::missingColumns(columns, s), QStringList());
            QCOMPARE(c->scalar(QStringLiteral("SELECT PersonID FROM %1").arg(QuoteName(QString::fromLatin1(s.table)))).toInt(), 7);
        }
    }
};

// Creates the QApplication the widgets need, then runs every private slot above in the order they
// are declared.
QTEST_MAIN(TestObligations)
#include "tst_obligations.moc"
