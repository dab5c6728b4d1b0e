/*
 * Checks the nine investment record screens end to end under Qt Test. Each screen is described
 * once by a row of screens(), and the helpers here look a row up by form name and pass its table
 * name on to the shared kvtest helpers. Tests run either once per screen, through addFormRows, or
 * on chosen forms with their own data columns. Each test builds a Household fixture, adds rows
 * with addRow and opens a screen. It then clicks and types, and compares message-box titles,
 * stored columns and shown texts. The tests share the database behind Db() and globals such as
 * gbLoggedIn and gvAttachmentKey, which several of them set or read.
 */
#include "categories/allscreens.h"
#include "chrome/printout.h"
#include "chrome/registry.h"
#include "db/connection.h"
#include "mainwindow/mdihost.h"
#include "platform/controls.h"
#include "records/frmattach.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "support/categoryfixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

using kvtest::Marks;
using kvtest::ShownBox;

// The default record owner of most tests; the whole-cycle test uses Owner instead.
const QString Ann = QStringLiteral("Ann Smith");

// The shared table of a screen with what these screens add to it.
struct ScreenTable : kvtest::ScreenTable {
    const char* node;                  // the tree node that opens it
    // Put before the owner's name in the window title, or before "Whole Family" when no member is
    // selected, as in "Bonds Information Of -- Ann Smith".
    const char* caption;
    // Starts the attachment key, which is this prefix, the owner's id, an underscore and the row
    // id: owner 2 and row 5 on bonds would give "Bnd_2_5".
    const char* prefix;
    // The Add button's text; the ampersand marks its shortcut letter.
    const char* add;
    // Put into the delete question and the no-owner refusal, as in "Are you sure you want to
    // delete this bond information?".
    const char* noun;
};

// Each row holds the shared part first (form name, table name, boxes, check boxes, printed labels)
// and then the five fields above. A box is given by its index among the screen's text boxes, its
// column and a typing limit (0 for none). Some boxes also give a value with the text shown for it,
// a kind letter and the title of the box that refuses letters. The kinds used below are 't' and
// 'm' for free text, 'n' for numbers, 'd' for dates and 's' for the state list. The printed labels
// begin with the owner's label. The static is built on the first call, so references handed out by
// screen() stay valid for the whole run.
const std::vector<ScreenTable>& screens() {
    // clang-format off: one row per line, as a table reads
    static const std::vector<ScreenTable> all = {
        {{"frmBonds", "Bonds",
          {{1, "Payer", 50}, {2, "Broker", 50}, {3, "Addr", 50}, {4, "City", 50},
           {5, "State", 0, "Ohio", "Ohio", 's'}, {6, "Zip", 10}, {7, "Phone", 50}, {8, "CUSIP", 9},
           {9, "BondType", 50}, {10, "Value", 0, "1234.5", "1,234.50", 'n', "Invalid Cost Basis"},
           {11, "ValuationDate", 0, "2003-01-02", "1/2/2003", 'd', "Invalid Purchase Date"},
           {12, "MaturityDate", 0, "2010-12-31", "12/31/2010", 'd', "Invalid Maturity"},
           {13, "InterestDate", 0, "2005-06-07", "6/7/2005", 'd', "Invalid Call Date"},
           {14, "InterestRate", 0, "4.25", "4.250", 'n', "Invalid Coupon Rate"}, {15, "Comment", 0, nullptr, nullptr, 'm'}},
          {"TaxExempt"},
          {"Owner:", "Issuer:", "Broker:", "Address:", "City:", "State:", "Zip:", "Phone:", "CUSIP #:", "Bond Type:", "Cost Basis:",
           "Purchase Date:", "Maturity:", "Call Date:", "Coupon Rate:", "Comment/Documents Location:", "Tax Exempt"}},
         "Bonds", "Bonds Information Of -- ", "Bnd_", "&Add New Bond", "bond information"},
        {{"frmTreasuryNotes", "TreasuryNotes",
          {{1, "Type", 50}, {2, "MaturityDate", 0, "2010-12-31", "12/31/2010", 'd', "Invalid Maturity Date"},
           {3, "InterestRate", 0, "4.25", "4.250", 'n', "Invalid Coupon Rate"},
           {4, "InterestDate", 0, "2005-06-07", "6/7/2005", 'd', "Invalid Interest Date"},
           {5, "Value", 0, "9800", "9,800.00", 'n', "Invalid Cost Basis"},
           {6, "ValuationDate", 0, "2003-01-02", "1/2/2003", 'd', "Invalid Purchase Date"},
           {7, "TradingAt", 0, "9800", "9,800.00", 'n', "Invalid Trading At"},
           {8, "TradingAtDate", 0, "2004-02-29", "2/29/2004", 'd', "Invalid Trading At Date"}, {9, "Comment", 0, nullptr, nullptr, 'm'}},
          {},
          {"Owner:", "Type:", "Maturity Date:", "Coupon Rate:", "Interest Date:", "Cost Basis:", "Purchase Date:", "Trading At:",
           "Trading At Date:", "Comment/Documents Location/Where Held:"}},
         "TreasuryNotes", "Treasury Notes Information Of -- ", "Trn_", "&Add New Treasury Note", "treasury note information"},
        {{"frmOtherSecurities", "OtherSecurities",
          {{1, "SecurityType", 50}, {2, "MaturityDate", 0, "2010-12-31", "12/31/2010", 'd', "Invalid Maturity Date"},
           {3, "Payer", 50}, {4, "InterestRate", 0, "4.5", "4.500", 'n', "Invalid Interest Rate"},
           {5, "InterestDate", 0, "2005-06-07", "6/7/2005", 'd', "Invalid Interest Date"}, {6, "AccountNumber", 50},
           {7, "Value", 0, "750", "750.00", 'n', "Invalid Cost Basis"},
           {8, "ValuationDate", 0, "2003-01-02", "1/2/2003", 'd', "Invalid Purchase Date"}, {9, "Comment", 0, nullptr, nullptr, 'm'}},
          {},
          {"Owner:", "Type:", "Maturity Date:", "Payer:", "Interest Rate:", "Interest Date:", "Acct #:", "Cost Basis:",
           "Purchase Date:", "Comment/Documents Location:"}},
         "OtherSecurities", "Other Securities Information Of -- ", "Osc_", "&Add New Investment", "other securities information"},
        {{"frmAnnuity", "Annuities",
          {{1, "Payer", 50}, {2, "Broker", 50}, {3, "Addr", 50}, {4, "City", 50},
           {5, "State", 0, "Ohio", "Ohio", 's'}, {6, "Zip", 10}, {7, "Phone", 50}, {8, "PolicyNumber", 9},
           {9, "AnnuityType", 50}, {10, "Annuitant"}, {11, "Beneficiary"},
           {12, "PurchaseDate", 0, "2003-01-02", "1/2/2003", 'd', "Invalid Purchase Date"},
           {13, "MaturityDate", 0, "2010-12-31", "12/31/2010", 'd', "Invalid Maturity"}, {14, "Comment", 0, nullptr, nullptr, 'm'}},
          {"Qualified"},
          {"Owner:", "Issuer:", "Broker:", "Address:", "City:", "State:", "Zip:", "Phone:", "Policy #:", "Annuity Type:",
           "Annuitant:", "Beneficiary:", "Purchase Date:", "Maturity:", "Comment/Documents Location:/Qualification Type",
           "Qualified"}},
         "Annuities", "Annuities Information Of -- ", "Ann_", "&Add New Annuity", "annuity information"},
        {{"frmSavingsBonds", "SavingsBonds",
          {{1, "Payer", 50}, {2, "MaturityDate", 0, "2010-12-31", "12/31/2010", 'd', "Invalid Maturity Date"},
           {3, "CUSIP", 0, "0123456789ABCDEF", "0123456789ABCDEF"},
           {4, "ValuationDate", 0, "2003-01-02", "1/2/2003", 'd', "Invalid Purchase Date"},
           {5, "FaceValue", 0, "1250", "1,250.00", 'n', "Invalid Market Value"},
           {6, "Value", 0, "1000", "1,000.00", 'n', "Invalid Cost Basis"},
           {7, "CouponRate", 0, "3.5", "3.500", 'n', "Invalid Coupon Rate"}, {8, "CoOwner", 50}, {9, "Comment", 0, nullptr, nullptr, 'm'}},
          {},
          {"Owner:", "Issuer:", "Maturity Date:", "CUSIP #:", "Purchase Date:", "Market Value:", "Cost Basis:", "Coupon Rate:",
           "CoOwner:", "Comment/Documents Location/Where Held:"}},
         "SavingsBonds", "Savings Bonds Information Of -- ", "Svb_", "&Add New Savings Bond", "savings bond information"},
        {{"frmStocks", "Stocks",
          {{1, "Company", 50}, {2, "Broker", 50}, {3, "Addr", 50}, {4, "City", 50},
           {5, "State", 0, "Ohio", "Ohio", 's'}, {6, "Zip", 10}, {7, "Phone", 50}, {8, "CUSIP", 9},
           {9, "StockName", 50}, {10, "StockType", 50},
           {11, "NumberOfShares", 50, "1500", "1500", 'n', "Invalid # Shares"},
           {12, "ValuePerShare", 0, "1234.5", "1,234.50", 'n', "Invalid Cost Basis"},
           {13, "ValuationDate", 0, "2003-01-02", "1/2/2003", 'd', "Invalid Purchase Date"}, {14, "Comment", 0, nullptr, nullptr, 'm'}},
          {"Dividend"},
          {"Owner:", "Company:", "Broker:", "Address:", "City:", "State:", "Zip:", "Phone:", "CUSIP #:", "Stock Name:",
           "Stock Type:", "# Shares:", "Cost Basis:", "Purchase Date:", "Comment/Documents Location:", "Dividend"}},
         "Stocks", "Stocks Information Of -- ", "Stk_", "&Add New Stock", "stock information"},
        {{"frmMutualFunds", "MutualFunds",
          {{1, "Company", 50}, {2, "Broker", 50}, {3, "Addr", 50}, {4, "City", 50},
           {5, "State", 0, "Ohio", "Ohio", 's'}, {6, "Zip", 10}, {7, "Phone"}, {8, "FundName", 50},
           {9, "FundType"}, {10, "InvestmentStyle", 50},
           {11, "Value", 0, "1234.5", "1,234.50", 'n', "Invalid Cost Basis"},
           {12, "ValuationDate", 0, "2003-01-02", "1/2/2003", 'd', "Invalid Purchase Date"},
           {13, "NumberOwned", 0, "1234.5", "1,234.500", 'n', "Invalid # of Shares"}, {14, "AccountNumber", 50},
           {15, "Comment", 0, nullptr, nullptr, 'm'}},
          {},
          {"Owner:", "Company:", "Broker:", "Address:", "City:", "State:", "Zip:", "Phone:", "Fund Name:", "Fund Type:",
           "Investment Style:", "Cost Basis:", "Purchase Date:", "# of Shares:", "Account #:", "Comment/Documents Location:"}},
         "MutualFunds", "Mutual Funds Information Of -- ", "Muf_", "&Add New Mutual Fund", "mutual funds information"},
        {{"frmBrokerageAcct", "BrokerageAccount",
          {{1, "FirmName", 50}, {2, "BrokerName", 50}, {3, "Addr", 50}, {4, "Phone", 50},
           {5, "City", 50}, {6, "State", 0, "Ohio", "Ohio", 's'}, {7, "Zip", 10}, {8, "AccountTitle", 50},
           {9, "AccountNumber", 50}, {10, "AccountType", 50}, {11, "PriBeneficiary", 50},
           {12, "Trustee", 50}, {13, "ContBeneficiary", 50}, {14, "SuccessorTrustee", 50}, {15, "Comment", 0, nullptr, nullptr, 'm'}},
          {},
          {"Owner:", "Firm:", "Broker:", "Address:", "Phone:", "City:", "State:", "Zip:", "Acct Title:", "Acct Number:", "Type:",
           "Pri. Beneficiary:", "Trustee:", "Cont. Beneficiary:", "Suc. Trustee:", "Comment/Document Locations:"}},
         "BrokerageAcct", "Brokerage Account Information Of -- ", "Brk_", "&Add New Brokerage Acct", "brokerage account information"},
        {{"frmInvestmentStrategy", "InvestmentStrategy",
          {{1, "InvestmentStrategy", 0, nullptr, nullptr, 'm'}},
          {},
          {"Family Member:", "Investment Strategy:"}},
         "InvestmentStrategy", "Investment Strategy Information Of -- ", "Ins_", "&Add New Investment Strategy",
         "investment strategy information"},
    };
    // clang-format on
    return all;
}

// Every other helper goes through this lookup, so a form name passed to them must be one of the
// rows above.
const ScreenTable& screen(const QString& form) { return kvtest::findScreen(screens(), form); }

// The table column of the row, so "frmAnnuity" gives "Annuities".
QString table(const QString& form) { return QString::fromLatin1(screen(form).table); }
QString str(const char* s) { return QString::fromUtf8(s); }

// Adds a row owned by the person id owner and returns its id; when column is given, that column of
// the same row is set to value.
qint64 addRow(const QString& form, qint64 owner, const QString& column = QString(), const QVariant& value = QVariant()) {
    return kvtest::addRow(table(form), owner, column, value);
}

// Reads one column of the row with this id in the form's table.
QVariant stored(const QString& form, const QString& column, qint64 id) { return kvtest::stored(table(form), column, id); }

int rowCount(const QString& form) { return kvtest::rowCount(table(form)); }

using kvtest::open;
using kvtest::retype;

// A click on the form's node of the tree; the screen it opened, or nullptr.
RecordScreen* clickNode(MDIHost* host, const QString& form) {
    // The tree node name is turned into its index first; the form name then tells the helper which
    // screen to expect.
    return kvtest::clickNode(host, kvtest::nodeIndex(QString::fromLatin1(screen(form).node)), form);
}

// Adds one data row per entry of screens(), filling the "form" column that the tests fetch.
void addFormRows() { kvtest::addFormRows(screens()); }

const QString Owner = QStringLiteral("Zoë O'Brien");   // an apostrophe and a letter beyond ASCII

}  // namespace

// The nine investment screens.
class TestInvestments : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test, so every form name used below can be opened.
    void initTestCase() { RegisterAllScreens(); }

    // Every box shows its column, takes what can be typed and is printed under its label; the boxes that
    // check what they are given refuse letters under their own title, the others take them.
    void everyBoxShowsItsColumn_data() { addFormRows(); }
    void everyBoxShowsItsColumn() {
        QFETCH(QString, form);
        Household h;
        const ScreenTable& s = screen(form);
        const qint64 id = addRow(form, h.id(Ann));
        RecordScreen* f = nullptr;
        // f receives the opened screen; the loop below drives its boxes directly.
        KV_CHECK(kvtest::checkEveryBoxShowsItsColumn(s, id, Marks::All, &f));
        QCOMPARE(h.boxes.unexpectedBoxes(), QStringList());
        QStringList refusals;
        for (const ShownBox& fd : s.fields) {
            // The state is picked from a list, not typed, so it has no letters to refuse.
            if (fd.kind == 's') continue;
            SetText(f->txtFields[fd.index], QStringLiteral("abc"));
            bool cancel = false;
            if (fd.refusal) {
                refusals << str(fd.refusal);
                // The refusal box opens inside the validate call, so its answer must be queued
                // first. Its title is kept, in order, for the comparison after the loop.
                h.boxes.answer(vbOK);
            }
            // cancel is set exactly when a refusal is listed. On frmBonds, box 10 "Value" refuses
            // "abc" under "Invalid Cost Basis", while box 1 "Payer" takes it.
            f->txtFields_Validate(fd.index, cancel);
            QVERIFY2(cancel == (fd.refusal != nullptr), fd.column);
        }
        QCOMPARE(h.titles(), refusals);
        QCOMPARE(h.boxes.unexpectedBoxes(), QStringList());
        // The letters left in the boxes marked the screen as changed; clearing the mark keeps them
        // from counting as unsaved work once the test ends.
        f->bChange = false;
    }

    void theTextsOfEachScreen_data() { addFormRows(); }
    // Checks the title with no member selected and then with Ann selected; the key, delete
    // question and no-owner refusal are checked on Ann's screen with its single row.
    void theTextsOfEachScreen() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h;
        const qint64 id = addRow(form, h.id(Ann));
        // Opened before any member is selected, the title ends in "Whole Family".
        auto* whole = open(form);
        QCOMPARE(whole->Caption(), str(s.caption) + QStringLiteral("Whole Family"));
        whole->Unload();
        h.select(Ann);
        auto* f = open(form);
        QCOMPARE(f->Caption(), str(s.caption) + QStringLiteral("Ann Smith"));
        QCOMPARE(f->cmdAdd->text(), str(s.add));
        // If Ann's id and the row's id were both 1, the key on bonds would read "Bnd_1_1".
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(str(s.prefix)).arg(h.id(Ann)).arg(id));
        KV_CHECK(kvtest::checkDeleteQuestion(h, f, QStringLiteral("Are you sure you want to delete this %1?").arg(str(s.noun))));
        KV_CHECK(kvtest::checkNoOwnerRefused(h, f, f->cbFields[0], QStringLiteral("No Family Member"),
                                             QStringLiteral("No family member has been entered.  No %1 can be created.").arg(str(s.noun)),
                                             table(form)));
        // Leaves the screen without saving whatever the two checks left in it.
        f->cmdCancel_Click();
    }

    // From the tree node on a household with no rows: add, save, edit, cancel, print, export, save all,
    // attachments and delete; the owner's name carries an apostrophe and a letter beyond ASCII.
    void theWholeCycle_data() { addFormRows(); }
    void theWholeCycle() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h({Owner, QStringLiteral("Bob Smith")});
        auto* host = kvtest::showHost(Owner);
        // The household has no rows, so the screen opens already adding a record for the selected
        // owner.
        RecordScreen* f = clickNode(host, form);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Caption(), str(s.caption) + Owner);
        QVERIFY(f->mbAdding);
        QCOMPARE(Text(f->cbFields[0]), Owner);
        // The tree stays disabled while a record is being added, and the save below enables it
        // again.
        QVERIFY(!host->tvTree->isEnabled());

        // Add: texts cut at their limits, numbers with separators, a date spelled out.
        const QString words = QStringLiteral("Zoë's O'Brien & Co");
        for (const ShownBox& fd : s.fields) {
            QWidget* box = f->txtFields[fd.index];
            // Every box of a kind gets the same input, so the checks after Save can derive each
            // expected value from the kind and the limit alone.
            if (fd.kind == 't' || fd.kind == 'm') retype(box, words);
            if (fd.kind == 'n') retype(box, QStringLiteral("1,250.125"));
            if (fd.kind == 'd') retype(box, QStringLiteral("January 2, 2003"));
        }
        // A click near the left edge, at mid height, toggles each check box once.
        for (QCheckBox* c : f->chkFields) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.boxes.unexpectedBoxes(), QStringList());
        QVERIFY(!f->mbAdding && host->tvTree->isEnabled());
        QCOMPARE(rowCount(form), 1);
        // With one row in the table, the query needs no condition to find its id.
        const qint64 id = Db().scalar(QStringLiteral("SELECT ID FROM %1").arg(QuoteName(table(form)))).toLongLong();
        QCOMPARE(stored(form, QStringLiteral("PersonID"), id).toLongLong(), h.id(Owner));
        for (const ShownBox& fd : s.fields) {
            const QVariant v = stored(form, str(fd.column), id);
            // A limit of 0 means the whole text is kept. Zip's limit of 10 keeps "Zoë's O'Br" and
            // CUSIP's 9 keeps "Zoë's O'B", with the ë counting as one character.
            const QString cut = fd.maxLength ? words.left(fd.maxLength) : words;
            switch (fd.kind) {
            case 't':
            case 'm': QVERIFY2(v.toString() == cut && Text(f->txtFields[fd.index]) == cut, fd.column); break;
            // "1,250.125" loses its separator and keeps all three decimals.
            case 'n': QVERIFY2(v.toDouble() == 1250.125, fd.column); break;
            case 'd':
                QVERIFY2(v.toString() == QLatin1String("2003-01-02") && Text(f->txtFields[fd.index]) == QLatin1String("1/2/2003"),
                         fd.column);
                break;
            // The state is never typed in the loop, so it holds "Alabama", the choice that Add
            // presets.
            case 's':
                QVERIFY2(v.toString() == QLatin1String("Alabama") && Text(f->txtFields[fd.index]) == QLatin1String("Alabama"), fd.column);
                break;
            }
        }
        // Each check box was clicked once, so each check column must hold 1.
        for (const char* c : s.checks) QVERIFY2(stored(form, str(c), id).toInt() == 1, c);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));

        // Edit and save; edit and cancel.
        const QString first = str(s.fields.front().column);
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(f->txtFields[1], QStringLiteral("Changed"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(stored(form, first, id).toString(), QStringLiteral("Changed"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(f->txtFields[1], QStringLiteral("Dropped"));
        // Cancel must restore the box from the stored row, so both the store and the box still
        // read "Changed".
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(stored(form, first, id).toString(), QStringLiteral("Changed"));
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("Changed"));
        QVERIFY(!f->bChange && f->cmdAdd->isVisible());

        // Print, Save, Save All.
        kvtest::Written written;
        // written receives the printed page, the single-record export and the Save All export.
        KV_CHECK(kvtest::printAndExport(h, f, written));
        // The printed page names the screen's title followed by the owner.
        QVERIFY(written.page.contains(QStringLiteral("The ") + str(s.caption) + Owner));
        const QString record = CreateFileDoc(*f);
        // The first printed label is the owner's, so on bonds the line reads "1.  Owner: - Zoë
        // O'Brien".
        QVERIFY(record.contains(QStringLiteral("1.  %1 - %2").arg(s.printed.front(), Owner)));
        QVERIFY(written.one.contains(record));
        // With one row, Save All writes that record followed by three line breaks.
        QCOMPARE(written.all, record + QStringLiteral("\r\n\r\n\r\n"));

        // Attachments: the dialog names the owner; a document added there is counted on the screen.
        h.write(QStringLiteral("deed.txt"), "the deed");
        // The lambda runs while the attachment dialog is open. The file choice and the description
        // are queued before its Add is clicked, so the dialog finds them waiting.
        const kvtest::AttachSeen seen = kvtest::openAttachments(f, [&h](frmAttach& d) {
            h.boxes.chooseFile(h.path(QStringLiteral("deed.txt")));
            h.boxes.inputAnswers.push_back(QStringLiteral("Deed"));
            d.cmdAdd_Click();
        });
        QCOMPARE(seen.heading, QStringLiteral("Name:  ") + Owner);
        // The dialog keeps the key of the record it was opened for: prefix, owner id and row id.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(str(s.prefix)).arg(h.id(Owner)).arg(id));
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  1"));

        // Deleting the only row closes the screen without a word.
        KV_CHECK(kvtest::deleteTheOnlyRow(h, f, table(form)));
        host->Unload();
    }

    // What leaving a box accepts, and what Save then stores; a refused text writes nothing.
    void boxChecks_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<QString>("shown");
        // A null QVariant, which is what a blank box is expected to store.
        const QVariant none;
        QTest::newRow("a rate with a separator")
            << "frmBonds" << 14 << "InterestRate" << "1,250.125" << "" << QVariant(1250.125) << "1250.125";
        QTest::newRow("money with separators") << "frmTreasuryNotes" << 7 << "TradingAt" << "12,500.00" << "" << QVariant(12500.0)
                                               << "12,500.00";
        QTest::newRow("shares with decimals") << "frmMutualFunds" << 13 << "NumberOwned" << "1,250.125" << "" << QVariant(1250.125)
                                              << "1,250.125";
        // The shares box shows "1500" without a separator, even though "1,500" was typed.
        QTest::newRow("whole shares") << "frmStocks" << 11 << "NumberOfShares" << "1,500" << "" << QVariant(1500.0) << "1500";
        QTest::newRow("a blank rate") << "frmSavingsBonds" << 7 << "CouponRate" << "" << "" << none << "";
        QTest::newRow("letters in a value") << "frmSavingsBonds" << 5 << "FaceValue" << "12x" << "Invalid Market Value" << QVariant(7.0)
                                            << "";
        QTest::newRow("no such day") << "frmAnnuity" << 12 << "PurchaseDate" << "2/30/2005" << "Invalid Purchase Date" << QVariant(7.0)
                                     << "";
        QTest::newRow("no such month") << "frmMutualFunds" << 12 << "ValuationDate" << "13/45/2004" << "Invalid Purchase Date"
                                       << QVariant(7.0) << "";
        QTest::newRow("a blank date") << "frmOtherSecurities" << 5 << "InterestDate" << "" << "" << none << "";
        QTest::newRow("letters in an account number")
            << "frmBrokerageAcct" << 9 << "AccountNumber" << "Joint-7" << "" << QVariant("Joint-7") << "Joint-7";
    }
    void boxChecks() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QVariant, after);
        QFETCH(QString, shown);
        Household h;
        // A row that holds 7 (or the first day of 2001 in a date column) before the edit.
        const bool date = column.endsWith(QLatin1String("Date"));
        const QVariant before = date ? QVariant(QStringLiteral("2001-01-01")) : QVariant(7);
        const qint64 id = addRow(form, h.id(Ann), column, before);
        auto* f = open(form);
        KV_CHECK(kvtest::editTypeAndSave(h, f, index, typed, refusal));
        // An empty refusal means the text was accepted and Save wrote it.
        if (refusal.isEmpty()) {
            QCOMPARE(stored(form, column, id), after);
            QCOMPARE(Text(f->txtFields[index]), shown);
        } else {
            QCOMPARE(stored(form, column, id).toString(), before.toString());
            // The refused text leaves the screen in editing, and Cancel ends it.
            f->cmdCancel_Click();
        }
    }

    void toolTips_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("onLabel");
        // Indexes are box indexes from screens(): box 9 on bonds is BondType.
        QTest::newRow("bond type") << "frmBonds" << 9 << "Corporate, Government, Municipal" << false;
        QTest::newRow("bond maturity") << "frmBonds" << 12 << "Maturity Date" << false;
        QTest::newRow("treasury type") << "frmTreasuryNotes" << 1 << "Bill, Note, Bond, etc." << false;
        QTest::newRow("annuity type") << "frmAnnuity" << 9 << "Variable, Fixed, Indexed, Immediate" << true;
        QTest::newRow("annuity purchase") << "frmAnnuity" << 12 << "Maturity Date" << false;
        QTest::newRow("annuity maturity") << "frmAnnuity" << 13 << "Maturity Date" << false;
        QTest::newRow("stock type") << "frmStocks" << 10 << "Publicly Traded,  Private" << false;
        QTest::newRow("stock purchase") << "frmStocks" << 13 << "Maturity Date" << false;
        QTest::newRow("fund type") << "frmMutualFunds" << 9 << "Growth, Growth and Income, Aggressive growth, Income" << false;
        QTest::newRow("account title") << "frmBrokerageAcct" << 8 << "Single, Joint, Owned by Trust" << false;
        QTest::newRow("account type") << "frmBrokerageAcct" << 10 << "Retirement, Trust, Joint, or Custodial" << false;
        QTest::newRow("primary") << "frmBrokerageAcct" << 11 << "Primary Beneficiary" << false;
        QTest::newRow("trustee") << "frmBrokerageAcct" << 12 << "Trustee" << false;
        QTest::newRow("contingent") << "frmBrokerageAcct" << 13 << "Contingent Beneficiary" << false;
        QTest::newRow("successor") << "frmBrokerageAcct" << 14 << "Successor Trustee" << false;
    }
    void toolTips() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, tip);
        QFETCH(bool, onLabel);
        Household h;
        addRow(form, h.id(Ann));
        auto* f = open(form);
        QCOMPARE(f->txtFields[index]->toolTip(), tip);
        // Only the annuity type also carries its tip on the label; every other label has none.
        QCOMPARE(f->lblLabels[index]->toolTip(), onLabel ? tip : QString());
    }

    // Only on the stocks screen is another state a change to save; a state set by the screen never is.
    void aStateChoice_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("marks");
        QTest::newRow("stocks") << "frmStocks" << true;
        QTest::newRow("bonds") << "frmBonds" << false;
        QTest::newRow("annuities") << "frmAnnuity" << false;
        QTest::newRow("mutual funds") << "frmMutualFunds" << false;
        QTest::newRow("brokerage") << "frmBrokerageAcct" << false;
    }
    void aStateChoice() {
        QFETCH(QString, form);
        QFETCH(bool, marks);
        Household h;
        addRow(form, h.id(Ann), QStringLiteral("State"), QStringLiteral("Ohio"));
        addRow(form, h.id(Ann), QStringLiteral("State"), QStringLiteral("Texas"));
        auto* f = open(form);
        // cbFields[0] holds the owner; the state list is cbFields[1].
        QComboBox* state = f->cbFields[1];
        QVERIFY(!f->bChange);
        // The first row is Ohio, so choosing Ohio again changes nothing and marks nothing.
        state->setCurrentIndex(state->findText(QStringLiteral("Ohio")));
        QVERIFY(!f->bChange);
        state->setCurrentIndex(state->findText(QStringLiteral("Utah")));
        QCOMPARE(f->bChange, marks);
        // The text box mirroring the list sits at the State index: 6 on brokerage, 5 elsewhere.
        const int mirror = form == QLatin1String("frmBrokerageAcct") ? 6 : 5;
        QCOMPARE(Text(f->txtFields[mirror]), QStringLiteral("Utah"));
        h.boxes.answer(vbOK);
        // On stocks, the pending choice stops the move with a "Screen Changes" box; elsewhere Next
        // moves to the Texas row at once.
        f->cmdNext_Click();
        QCOMPARE(h.titles(), marks ? QStringList{QStringLiteral("Screen Changes")} : QStringList());
        if (marks) {
            // Edit and Cancel throw the choice away; moves, Add and its preset leave nothing pending.
            f->cmdEdit_Click();
            f->cmdCancel_Click();
            QVERIFY(f->cmdNext_Click());
        }
        QCOMPARE(Text(f->txtFields[mirror]), QStringLiteral("Texas"));
        QVERIFY(!f->bChange);
        // Add presets "Alabama" without counting it as a change, and Cancel leaves nothing
        // pending.
        f->cmdAdd_Click();
        QCOMPARE(state->currentText(), QStringLiteral("Alabama"));
        QVERIFY(!f->bChange);
        f->cmdCancel_Click();
        QVERIFY(!f->bChange);
    }

    // Not logged in, a chosen state marks nothing: moves go on and closing asks nothing.
    void aStockStateChosenWithoutLogin() {
        Household h;
        addRow(QStringLiteral("frmStocks"), h.id(Ann), QStringLiteral("State"), QStringLiteral("Ohio"));
        addRow(QStringLiteral("frmStocks"), h.id(Ann), QStringLiteral("State"), QStringLiteral("Texas"));
        // Not logged in, the stocks screen treats a state choice as nothing to save and refuses
        // Add.
        gbLoggedIn = false;
        auto* f = open(QStringLiteral("frmStocks"));
        // Index 0 is whichever state the list holds first.
        f->cbFields[1]->setCurrentIndex(0);
        QVERIFY(!f->bChange);
        QVERIFY(f->cmdNext_Click());
        QCOMPARE(f->cbFields[1]->currentText(), QStringLiteral("Texas"));
        h.boxes.answer(vbOK);
        // Add is refused under "Invalid Login", the one box this test answers.
        f->cmdAdd_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        // Closing asks nothing because nothing is pending, so the titles stay at one.
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
        QVERIFY(!FindForm(QStringLiteral("frmStocks")));
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
    }

    // Only the strategy screen reports its own failed load and opens all the same; the others leave the
    // report to the main window and no half-loaded screen stays.
    void aFailedLoad_data() { addFormRows(); }
    void aFailedLoad() {
        QFETCH(QString, form);
        const bool stays = form == QLatin1String("frmInvestmentStrategy");
        Household h;
        addRow(form, h.id(Ann));
        auto* host = kvtest::showHost();
        // The count of the table still works; the load's join with the members does not.
        Db().execute(QStringLiteral("ALTER TABLE Person RENAME TO Members"));
        h.boxes.answer(vbOK);
        RecordScreen* f = clickNode(host, form);
        QCOMPARE(h.titles(), QStringList{stays ? QStringLiteral("Form Load Error") : QStringLiteral("NodeClick Error")});
        // clickNode gives nullptr when no screen is left open, which is expected for every screen
        // but the strategy screen.
        QCOMPARE(f != nullptr, stays);
        if (stays) QVERIFY(f->isVisible());
        // Restores the name before unloading, so the next test finds the Person table.
        Db().execute(QStringLiteral("ALTER TABLE Members RENAME TO Person"));
        host->Unload();
    }

    // Not logged in, a member without rows in a table that has some: the screen waits with Save and
    // Cancel; the keys move nothing and raise nothing, Save writes nothing and says why, Cancel closes.
    void anEmptyScreenWithoutLogin() {
        Household h;
        // Bob owns the table's only row, so Ann, who is selected below, has none.
        addRow(QStringLiteral("frmBonds"), h.id(QStringLiteral("Bob Smith")));
        gbLoggedIn = false;
        h.select(Ann);
        h.boxes.answer(vbOK);
        // With no row for Ann, the screen would start adding, which needs a login. Instead it
        // shows "Invalid Login" and waits with Save and Cancel, without adding.
        auto* f = open(QStringLiteral("frmBonds"));
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        QVERIFY(f->cmdUpdate->isVisible() && f->cmdCancel->isVisible() && !f->mbAdding);
        f->txtFields[1]->setFocus();
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
                                                                  {Qt::Key_Down, Qt::ControlModifier}, {Qt::Key_PageUp, Qt::NoModifier},
                                                                  {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier}};
        // Each key goes to whatever holds focus, starting with the box focused above; none of them
        // may raise another box.
        for (const auto& [key, mods] : keys) QTest::keyClick(QApplication::focusWidget(), key, mods);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        // Save has no row to write and nobody logged in could have made one: it tells so.
        h.boxes.answer(vbOK);
        f->cmdUpdate_Click();
        QCOMPARE(h.titles(), QStringList(2, QStringLiteral("Invalid Login")));
        QVERIFY(f->cmdUpdate->isVisible() && f->cmdCancel->isVisible() && !f->mbAdding && !f->mbEditing);
        f->cmdCancel_Click();
        // Cancel closes the screen, and Bob's row is still the only one.
        QVERIFY(!FindForm(QStringLiteral("frmBonds")));
        QCOMPARE(rowCount(QStringLiteral("frmBonds")), 1);
    }

    // Save All says "Screen Changes" before its dialog while typing is pending, refuses any file named
    // "SplashDef.txt", and Save and Save All propose the name chosen last by either.
    void saveAllGuardsAndNames() {
        Household h;
        addRow(QStringLiteral("frmSavingsBonds"), h.id(Ann), QStringLiteral("Payer"), QStringLiteral("Treasury"));
        auto* f = open(QStringLiteral("frmSavingsBonds"));
        const QString kept = h.path(QStringLiteral("kept.txt"));
        h.write(QStringLiteral("kept.txt"), "untouched");
        f->txtFields[1]->setFocus();
        // One typed letter leaves the edit pending, which both Save All and Print All check before
        // anything else.
        QTest::keyClicks(f->txtFields[1], QStringLiteral("x"));
        h.boxes.chooseFile(kept);
        h.boxes.answer(vbOK);
        // The answer and the file choice are queued, but the "Screen Changes" box stops Save All
        // before its file dialog, so no file is asked for or written.
        f->mSaveAll_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QVERIFY(h.boxes.fileRequests.isEmpty());
        QCOMPARE(h.read(QStringLiteral("kept.txt")), QByteArray("untouched"));
        h.boxes.answer(vbOK);
        // Print All stops the same way and sends no document to the print log.
        f->mPrintAll_Click();
        QCOMPARE(h.boxes.printLog->documents, 0);
        // Edit then Cancel drops the typed letter, so the exports below can run.
        f->cmdEdit_Click();
        f->cmdCancel_Click();

        // Any "SplashDef.txt", wherever it stands, is never replaced by an export.
        h.boxes.clearBoxes();
        h.boxes.fileAnswers.clear();
        QDir(h.path()).mkdir(QStringLiteral("sub"));
        h.write(QStringLiteral("sub/SplashDef.txt"), "mine");
        h.boxes.chooseFile(h.path(QStringLiteral("sub/SplashDef.txt")));
        h.boxes.answer(vbOK);
        f->mSaveAll_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Protected File")});
        QCOMPARE(h.read(QStringLiteral("sub/SplashDef.txt")), QByteArray("mine"));

        // Save picks a; Save All then proposes a and is given b; Save then proposes b. Whichever
        // file was chosen last, by either command, is offered by both.
        const QString a = h.path(QStringLiteral("a.txt")), b = h.path(QStringLiteral("b.txt"));
        h.boxes.chooseFile(a);
        f->mSave_Click();
        h.boxes.chooseFile(b);
        f->mSaveAll_Click();
        // fileName is the name the dialog proposed, not the one chosen.
        QCOMPARE(h.boxes.fileRequests.last().fileName, a);
        h.boxes.cancelFileDialog();
        h.boxes.answer(vbOK);
        f->mSave_Click();
        QCOMPARE(h.boxes.fileRequests.last().fileName, b);
        // Save All wrote the row's Payer into b.txt.
        QVERIFY(QString::fromUtf8(h.read(QStringLiteral("b.txt"))).contains(QStringLiteral("Treasury")));
    }

    // The owner's hidden box carries a typing limit, yet a longer name prints whole.
    void aLongOwnerNamePrintsWhole() {
        const QString name = QStringLiteral("Alexandra Margarethe Wilhelmina Fitzgerald-Oyelaran O'Shea");
        // Pins the name at 58 characters, the length compared with the owner box's typing limit.
        QCOMPARE(name.size(), 58);
        Household h({name});
        addRow(QStringLiteral("frmMutualFunds"), h.id(name));
        auto* f = open(QStringLiteral("frmMutualFunds"));
        // Text set by the screen itself is not cut by the typing limit.
        QCOMPARE(Text(f->txtFields[0]), name);
        QVERIFY(CreateFileDoc(*f).contains(QStringLiteral("Owner: - ") + name));
    }

    // A file made before the investment screens had columns gains them when it is opened.
    void anOlderFileGainsTheColumns() {
        Household h;
        // Each table starts as a stub without the screen's columns, and one bond row is added
        // before the database is opened again.
        for (const ScreenTable& s : screens()) kvtest::stubTable(Db(), str(s.table));
        Db().execute(QStringLiteral("INSERT INTO Bonds (PersonID) VALUES (?)"), {h.id(Ann)});
        // Opening the file adds every missing column to each table and keeps the existing row.
        h.openDatabase();
        for (const ScreenTable& s : screens()) QCOMPARE(kvtest::missingColumns(Db().columns(str(s.table)), s), QStringList());
        QCOMPARE(rowCount(QStringLiteral("frmBonds")), 1);
        // The added columns keep their kinds: a date, a number and a mark are stored as such.
        auto* f = open(QStringLiteral("frmBonds"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // Box 10 is Value and box 11 is ValuationDate on bonds.
        retype(f->txtFields[10], QStringLiteral("1,000.50"));
        retype(f->txtFields[11], QStringLiteral("3/4/2005"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // Reads straight from the table, so the stored kinds are compared rather than the screen's
        // text.
        const auto row = Db().rows(QStringLiteral("SELECT \"Value\", ValuationDate FROM Bonds")).front();
        QCOMPARE(row[0], QVariant(1000.5));
        // "3/4/2005" reads month first, giving "2005-03-04".
        QCOMPARE(row[1].toString(), QStringLiteral("2005-03-04"));
        QCOMPARE(Text(f->txtFields[10]), QStringLiteral("1,000.50"));
    }
};

// QTEST_MAIN builds the application object and runs every private slot in declaration order; each
// data function feeds the test of the same name.
QTEST_MAIN(TestInvestments)
#include "tst_investments.moc"
