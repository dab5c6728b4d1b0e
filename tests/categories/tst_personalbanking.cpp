/*
 * Qt Test suite that drives ten record screens through one shared table. Each ScreenTable row
 * joins the shared kvtest::ScreenTable part, filled by its inner braces, to facts about that one
 * screen: its tree node, caption, attachment-key prefix, Add caption, delete noun, state mirror
 * and how it handles a failed load. Data-driven slots get one row per screen from addFormRows.
 * They then look that row up by form name through screen(), so table, rowCount, addRow, stored and
 * nodeOf all hit the same entry. Each test builds a fresh Household, seeds rows for Ann Smith,
 * opens the screen and checks what it shows, stores or asks against the database. initTestCase
 * registers every screen before any other slot, because open, FindForm and the tree clicks depend
 * on that registry.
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
#include "support/screenchecks.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>

using namespace kv;
using kvtest::Household;

namespace {

using kvtest::Marks;
using kvtest::ShownBox;

// The member who owns every row that addRow seeds; the tests rely on the default Household holding
// a person of this exact name, so that h.id(Ann) and the caption checks resolve.
const QString Ann = QStringLiteral("Ann Smith");

// The shared table of a screen with what these screens add to it.
struct ScreenTable : kvtest::ScreenTable {
    const char* node;                  // the key of the tree node that opens it
    const char* caption;               // the caption before the member's name
    const char* prefix;                // of the attachment key
    const char* add;                   // the Add button's caption
    const char* noun;                  // in the delete question and the no-owner refusal
    // An index into txtFields. Below zero means the screen has no mirror box, and
    // everyBoxShowsItsColumn then skips its Texas check. The field lists skip this index:
    // memberships jumps from 6 to 8 around mirror 7.
    int mirror = -1;                   // the hidden copy of the state list
    // Null means the screen stores no state. The state UPDATE in everyBoxShowsItsColumn and the
    // column check in anOlderFileGainsTheColumns are then both skipped.
    const char* state = nullptr;       // the state list's column
    // When false, aFailedLoad expects a "NodeClick Error" box instead, and no form of that name
    // left open.
    bool trapsLoad = false;            // a failed load shows "Form Load Error" and the screen stays
    // When false, the tooltip must read "Restore database" and the toolbar's last action must not
    // be a separator.
    bool opensDatabase = false;        // the toolbar's tbOpen says "Open database" and a separator ends it
};

// The nine captions shared by the savings, checking and CD rows, which append their own captions
// with +; the money market row spells its list out in full.
const QStringList Banking = {"Owner:", "Institution:", "Local Branch:", "Address:", "City:", "State:", "Zip:", "Contact:", "Phone:"};

// Built once on first call as a function-local static, so every reference returned by screen()
// stays valid for the whole run. The trailing members fill in declaration order after the inner
// braces: node, caption, prefix, add, noun, mirror, state, trapsLoad, opensDatabase. Omitted ones
// keep their defaults, so the memberships row, ending in 7 and "State", has trapsLoad and
// opensDatabase false. The passport row ends "-1, nullptr, true, true".
const std::vector<ScreenTable>& screens() {
    // clang-format off: one row per line, as a table reads
    static const std::vector<ScreenTable> all = {
        {{"frmMemberships", "Memberships",
          {{1, "OrgName", 50}, {2, "OrgType", 50}, {3, "Contact", 50}, {4, "Phone", 50}, {5, "Addr", 50}, {6, "City", 50}, {8, "Zip", 10},
           {9, "MemIDNum", 50}, {10, "Standing", 50}, {11, "Dues", 0, "1234.5", "1,234.50"}, {12, "DuesPer", 50},
           {13, "ExpirationDate", 0, "2004-03-05", "3/5/2004"}, {14, "Comment"}},
          {},
          {"Person:", "Organization:", "Type:", "Contact:", "Phone:", "Address:", "City:", "State:", "Zip:", "ID Number:", "Standing:", "Dues:",
           "Dues Per:", "Expiration Date:", "Comment:"}},
         "Memberships", "Membership Information Of -- ", "Mbr_", "&Add New Membership", "membership information", 7, "State"},
        {{"frmPassport", "Passports",
          {{1, "Citizenship", 50}, {2, "ResAlienCardExpDate", 0, "2010-12-31", "12/31/2010"}, {3, "ImmigrationDocsLoc"},
           {4, "PassportIDNumber", 50}, {5, "DateIssued", 0, "2003-01-02", "1/2/2003"}, {6, "DateExpired", 0, "2013-01-01", "1/1/2013"},
           {7, "PassportLoc"}, {8, "CitizenshipComment"}},
          {"Native", "Immigrant", "Passport"},
          {"Family Member:", "Nation of Citizenship:", "Resident Alien Card Expires:", "Immigration Documents Location:", "Passport ID:",
           "Date Issued:", "Date Expired:", "Passport Location:", "Comment:", "Native:", "Immigrant:", "Have Passport:"}},
         "Passports", "Citizenship and Passport Information Of -- ", "Pas_", "&Add New Passport/Citizenship Info",
         "citizenship and passport information", -1, nullptr, true, true},
        {{"frmResidences", "Residences",
          {{1, "AddrLine", 50}, {2, "AddrCity", 50}, {4, "AddrZip", 10}, {5, "HomePhone", 50}, {6, "CellPhone", 50}, {7, "WorkPhone", 50},
           {8, "Email", 50}, {9, "Comment"}},
          {"PrimaryResidence"},
          {"Owner:", "Address:", "City:", "State:", "Zip:", "Residence Phone:", "Cell:", "Work:", "Email:", "Comment:", "Primary Residence:"}},
         "Residences", "Residence Of -- ", "Res_", "&Add New Residence", "residence", 3, "AddrState", true, true},
        {{"frmMilitary", "MilitaryService",
          {{1, "MilitaryBranch", 50}, {2, "RankAchieved", 50}, {3, "ServiceNumber", 50}, {4, "DateEntered", 0, "Spring 1968", "Spring 1968"},
           {5, "DateDischarged", 0, "1972", "1972"}, {6, "AwardsMedals"}, {7, "PlacesServed"}, {8, "DischargeDocLoc"}, {9, "CommentVetBenefits"}},
          {},
          {"Person:", "Branch:", "Rank:", "Service Number:", "Date Entered:", "Date Discharged:", "Awards and Medals:", "Places Served:",
           "Discharge Documents Location:", "Comment and Veterans Benefits Information:"}},
         "Military", "Military Service Information Of -- ", "Mil_", "&Add New Military Info", "military service information", -1, nullptr, true},
        {{"frmReligion", "ReligiousPreference",
          {{1, "ReligiousPreference", 50}, {2, "LocalChurch", 50}, {3, "ChurchLeaderName", 50}, {4, "ChurchLeaderAddr", 50},
           {5, "ChurchLeaderCity", 50}, {7, "ChurchLeaderZip", 10}, {8, "ChurchLeaderPhone", 50}, {9, "ChurchPhone", 50}, {10, "ReligiousComment"}},
          {},
          {"Family Member:", "Preference:", "Local Church:", "Local Leader:", "Address:", "City:", "State:", "Zip:", "Home Phone:", "Church Phone:",
           "Comment:"}},
         "Religious", "Religious Preferences Of -- ", "Rel_", "&Add New Religious Info", "religious preference information", 6,
         "ChurchLeaderState", true, true},
        {{"frmSafetyDeposit", "SafetyDeposit",
          {{1, "Institution", 50}, {2, "Phone", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "BoxNumber", 50},
           {8, "CostOfBox", 0, "1250.5", "1250.50"}, {9, "WhenPaid", 50}, {10, "KeyLoc", 50}, {11, "AccessorName", 50}, {12, "AccessorPhone", 50},
           {13, "Comment"}},
          {},
          {"Owner:", "Institution:", "Phone:", "Address:", "City:", "State:", "Zip:", "Box Number:", "Cost of Box:", "When Paid:", "Key Location:",
           "Other User Name:", "Other User Phone:", "Comment/Contents of Box:"}},
         "SafeDeposit", "Safe Deposit Box Information Of -- ", "Sdb_", "&Add New Safe Deposit Box", "safe deposit box information", 5, "State"},
        {{"frmMoneyMarkets", "MoneyMarkets",
          {{1, "BankName", 50}, {2, "Branch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Contact", 50}, {8, "Phone", 50},
           {9, "AccountNumber", 50}, {10, "Type", 50}, {11, "CurrentBalance", 50, "0", "0.00"}, {12, "AdditionalNames"}, {13, "Comment"}},
          {},
          QStringList{"Owner:", "Institution:", "Local Branch:", "Address:", "City:", "State:", "Zip:", "Contact:", "Phone:", "Acct Number:",
                      "Acct Type:", "Current Balance:", "Additional Names on Money Market:", "Comment/Statement Locations:"}},
         "MoneyMarkets", "Money Markets Information Of -- ", "Mmk_", "&Add New Money Market", "money market information", 5, "State"},
        {{"frmSavingsAcct", "SavingsAccounts",
          {{1, "BankName", 50}, {2, "Branch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Contact", 50}, {8, "Phone", 50},
           {9, "Type", 50}, {10, "AccountNumber", 50}, {11, "InterestRate", 0, "2.5", "2.500"}, {12, "MinimumBalance", 0, "1250.5", "1,250.50"},
           {13, "AdditionalNames"}, {14, "Comment"}},
          {"OverdraftGuarantee"},
          Banking + QStringList{"Type:", "Acct Number:", "Interest Rate:", "Min Balance:", "Additional Names:",
                                "Comment/Passbook Location/Fee Information:", "Overdraft Guarantee"}},
         "Savings", "Savings Account Information Of -- ", "Sav_", "&Add New Savings Acct", "savings account information", 5, "State"},
        {{"frmCheckingAcct", "CheckingAccounts",
          {{1, "BankName", 50}, {2, "Branch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Contact", 50}, {8, "Phone", 50},
           {9, "AccountNumber", 50}, {10, "Type", 50}, {11, "MinimumBalance", 0, "25", "25.00"}, {12, "AdditionalNames"}, {13, "Comment"}},
          {"OverdraftGuarantee"},
          Banking + QStringList{"Acct Number:", "Type:", "Minimum Balance:", "Additional Names:", "Comment/Statement Locations/Fee Information:",
                                "Overdraft Guarantee"}},
         "Checking", "Checking Account Information Of -- ", "Chk_", "&Add New Checking Acct", "checking account information", 5, "State"},
        {{"frmCDs", "CDs",
          {{1, "BankName", 50}, {2, "Branch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Contact", 50}, {8, "Phone", 50},
           {9, "Type", 50}, {10, "AccountNumber", 50}, {11, "CDAmount", 0, "10000.5", "10,000.50"}, {12, "MaturityDate", 50, "2003-01-02", "1/2/2003"},
           {13, "AdditionalNames"}, {14, "Comment"}},
          {},
          Banking + QStringList{"Type:", "Acct Number:", "CD Amount:", "Maturity:", "Comment/Additional Names on CD/CD Location:",
                                "Comment/Passbook Location:"}},
         "CDs", "CD Account Information Of -- ", "CDS_", "&Add New CD", "CD account information", 5, "State"},
    };
    // clang-format on
    return all;
}

// Finds the row whose form matches through kvtest::findScreen; the helpers below all start here,
// so a form name missing from the table fails every one of them alike.
const ScreenTable& screen(const QString& form) { return kvtest::findScreen(screens(), form); }

// The table name is stored as Latin-1 text and converted here, so the seeding, counting and
// reading helpers query the same table the screen loads.
QString table(const QString& form) { return QString::fromLatin1(screen(form).table); }

// Counts every row of the form's table, not only Ann's; theTextsOfEachScreen uses it to confirm
// the delete check left its single seeded row.
int rowCount(const QString& form) { return kvtest::rowCount(table(form)); }

// One row of the form's table for Ann; returns its ID.
qint64 addRow(const Household& h, const QString& form, const QString& column = QString(), const QVariant& value = QVariant()) {
    // A column and value, when given, are set in the same insert; boxChecks uses this to store its
    // "before" value before the screen opens.
    return kvtest::addRow(table(form), h.id(Ann), column, value);
}

// Reads one column back by row ID, so the comparison after Save sees what the database holds
// rather than what the box shows.
QVariant stored(const QString& form, const QString& column, qint64 id) { return kvtest::stored(table(form), column, id); }

using kvtest::open;

// Turns the row's node key into the tree index that the host's click handlers take.
int nodeOf(const QString& form) { return kvtest::nodeIndex(QString::fromLatin1(screen(form).node)); }

// Adds one data row per table entry, under the "form" column that the data-driven slots fetch.
void addFormRows() { kvtest::addFormRows(screens()); }

// The controls a person sees on a frame or on the screen itself, the command buttons and strips left out.
QList<QWidget*> fieldsOn(QWidget* parent) {
    // Only direct children are taken, so a control inside a QGroupBox is checked against that
    // frame's rect and not the screen's.
    QList<QWidget*> out;
    // isVisibleTo(parent) judges visibility relative to the parent. Buttons, toolbars and other
    // types fall outside the casts below and are left out.
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(parent) && (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                                       qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)))
            out << w;
    return out;
}

}  // namespace

// What the memberships, passport, residences, military, religion and the five banking screens add to the
// record-screen engine.
class TestPersonalBanking : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test slot; open, FindForm and the tree clicks below all look screens up
    // in the registry this fills.
    void initTestCase() { RegisterAllScreens(); }

    void everyBoxShowsItsColumn_data() { addFormRows(); }
    // The UPDATE below has no WHERE clause, which is fine because the fresh Household holds only
    // the one row just added.
    void everyBoxShowsItsColumn() {
        QFETCH(QString, form);
        Household h;
        const ScreenTable& s = screen(form);
        const qint64 id = addRow(h, form);
        // Setting the state column to Texas lets the mirror check below prove the loaded state
        // reaches the hidden copy.
        if (s.state)
            Db().execute(QStringLiteral("UPDATE %1 SET %2 = 'Texas'").arg(QuoteName(table(form)), QuoteName(QString::fromLatin1(s.state))));
        RecordScreen* f = nullptr;
        KV_CHECK(kvtest::checkEveryBoxShowsItsColumn(s, id, Marks::FromFirst, &f));
        // f is set by the checker through its out-parameter. The mirror box at s.mirror must show
        // the state stored in the row.
        if (s.mirror >= 0) QCOMPARE(Text(f->txtFields[s.mirror]), QStringLiteral("Texas"));
        // Any message box the checks did not expect fails the test here.
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    void theTextsOfEachScreen_data() { addFormRows(); }
    // Checks every text a person reads on the screen against the table row, then the delete
    // question and the no-owner refusal.
    void theTextsOfEachScreen() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h;
        // Selecting Ann makes the caption end in her name rather than in a household-wide title.
        h.select(QStringLiteral("Ann Smith"));
        const qint64 id = addRow(h, form);
        auto* f = open(form);
        QCOMPARE(f->Caption(), QString::fromLatin1(s.caption) + QStringLiteral("Ann Smith"));
        QCOMPARE(f->cmdAdd->text(), QString::fromLatin1(s.add));
        // For example, prefix "Mbr_", person ID 3 and row ID 7 give the key "Mbr_3_7".
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(QLatin1String(s.prefix)).arg(h.id(Ann)).arg(id));
        const QList<QAction*> tools = f->Toolbar1->actions();
        const QAction* restore = f->Toolbar1->findChild<QAction*>(QStringLiteral("tbOpen"));
        QVERIFY(restore);
        // Screens with opensDatabase set word tbOpen as "Open database"; the rest say "Restore
        // database".
        QCOMPARE(restore->toolTip(), s.opensDatabase ? QStringLiteral("Open database") : QStringLiteral("Restore database"));
        // The last action's separator flag must equal opensDatabase, so only those screens end
        // their toolbar with a separator.
        QCOMPARE(tools.last()->isSeparator(), s.opensDatabase);
        KV_CHECK(kvtest::checkDeleteQuestion(h, f, QStringLiteral("Are you sure you want to delete this %1?").arg(QLatin1String(s.noun))));
        // A count of 1 after the delete question shows the seeded row was left in place.
        QCOMPARE(rowCount(form), 1);
        // Only the residences screen speaks of the record's legal owner.
        const bool owner = form == QLatin1String("frmResidences");
        // For residences, the expected text is "No legal owner has been entered.  No residence can
        // be created.", with two spaces after the first full stop.
        KV_CHECK(kvtest::checkNoOwnerRefused(
            h, f, f->cbFields[0], owner ? QStringLiteral("No Legal Owner") : QStringLiteral("No Family Member"),
            QStringLiteral("No %1 has been entered.  No %2 can be created.")
                .arg(owner ? QLatin1String("legal owner") : QLatin1String("family member"), QLatin1String(s.noun)),
            table(form)));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // What leaving a box accepts, and what Save then stores; a refused text writes nothing.
    void boxChecks_data() {
        // Columns in order: form, box index, column, stored value before, typed text, expected
        // refusal text, stored value after. An empty refusal means the text is accepted.
        kvtest::BoxCase::addColumns();
        // A default QVariant stands for NULL, both as a value to seed and as the value expected
        // after Save.
        const QVariant null;
        QTest::newRow("dues with separators") << "frmMemberships" << 11 << "Dues" << QVariant(5.0) << "12,500.00" << ""
                                              << QVariant(12500.0);
        QTest::newRow("letters in dues") << "frmMemberships" << 11 << "Dues" << QVariant(5.0) << "abc" << "Invalid Dues" << null;
        // Emptying the dues box is accepted and stores NULL rather than zero.
        QTest::newRow("no dues") << "frmMemberships" << 11 << "Dues" << QVariant(5.0) << "" << "" << null;
        QTest::newRow("impossible expiration") << "frmMemberships" << 13 << "ExpirationDate" << QVariant("2001-01-01") << "31/31/2005"
                                               << "Invalid Expiration Date" << null;
        QTest::newRow("expiration spelled out")
            << "frmMemberships" << 13 << "ExpirationDate" << null << "March 5, 2004" << "" << QVariant("2004-03-05");
        QTest::newRow("alien card") << "frmPassport" << 2 << "ResAlienCardExpDate" << QVariant("2001-01-01") << "soon"
                                    << "Invalid Resident Alien Card Expires" << null;
        QTest::newRow("alien card emptied") << "frmPassport" << 2 << "ResAlienCardExpDate" << QVariant("2001-01-01") << "" << "" << null;
        QTest::newRow("february 31st") << "frmPassport" << 5 << "DateIssued" << null << "2/31/2005" << "Invalid Date Issued" << null;
        QTest::newRow("date expired") << "frmPassport" << 6 << "DateExpired" << null << "x" << "Invalid Date Expired" << null;
        QTest::newRow("passport number with an apostrophe")
            << "frmPassport" << 4 << "PassportIDNumber" << null << "O'Ñ-4711" << "" << QVariant("O'Ñ-4711");
        QTest::newRow("letters in a zip") << "frmResidences" << 4 << "AddrZip" << null << "K1A 0B1" << "" << QVariant("K1A 0B1");
        // Twelve digits are typed, but only the first ten are stored, matching the limit of 10
        // that the table gives AddrZip.
        QTest::newRow("zip over its limit") << "frmResidences" << 4 << "AddrZip" << null << "123456789012" << "" << QVariant("1234567890");
        QTest::newRow("entered is any text") << "frmMilitary" << 4 << "DateEntered" << null << "Spring 1968" << ""
                                             << QVariant("Spring 1968");
        // The military dates are free text, so even an impossible date such as "2/31/1972" is kept
        // as typed.
        QTest::newRow("discharged is any text")
            << "frmMilitary" << 5 << "DateDischarged" << null << "2/31/1972" << "" << QVariant("2/31/1972");
        QTest::newRow("church with an apostrophe")
            << "frmReligion" << 2 << "LocalChurch" << null << "St. Mary's Église" << "" << QVariant("St. Mary's Église");
        QTest::newRow("cost of box") << "frmSafetyDeposit" << 8 << "CostOfBox" << null << "12.5" << "" << QVariant(12.5);
        QTest::newRow("letters in cost") << "frmSafetyDeposit" << 8 << "CostOfBox" << QVariant(40.0) << "abc" << "Invalid Cost of Box"
                                         << null;
        QTest::newRow("balance") << "frmMoneyMarkets" << 11 << "CurrentBalance" << null << "1,234.5" << "" << QVariant(1234.5);
        QTest::newRow("letters in balance") << "frmMoneyMarkets" << 11 << "CurrentBalance" << QVariant(1.0) << "lots"
                                            << "Invalid Current Balance" << null;
        QTest::newRow("interest rate") << "frmSavingsAcct" << 11 << "InterestRate" << null << "2.5" << "" << QVariant(2.5);
        QTest::newRow("letters in rate") << "frmSavingsAcct" << 11 << "InterestRate" << QVariant(1.0) << "abc" << "Invalid Interest Rate"
                                         << null;
        QTest::newRow("letters in min balance")
            << "frmSavingsAcct" << 12 << "MinimumBalance" << QVariant(1.0) << "ten" << "Invalid Min Balance" << null;
        QTest::newRow("minimum balance") << "frmCheckingAcct" << 11 << "MinimumBalance" << null << "1,250.50" << "" << QVariant(1250.5);
        QTest::newRow("letters in minimum") << "frmCheckingAcct" << 11 << "MinimumBalance" << QVariant(1.0) << "abc"
                                            << "Invalid Minimum Balance" << null;
        QTest::newRow("cd amount") << "frmCDs" << 11 << "CDAmount" << null << "10000.5" << "" << QVariant(10000.5);
        QTest::newRow("letters in amount") << "frmCDs" << 11 << "CDAmount" << QVariant(1.0) << "abc" << "Invalid CD Amount" << null;
        QTest::newRow("letters in maturity") << "frmCDs" << 12 << "MaturityDate" << QVariant("2001-01-01") << "soon" << "Invalid Maturity"
                                             << null;
        QTest::newRow("maturity abbreviated") << "frmCDs" << 12 << "MaturityDate" << null << "Jan 2 2003" << "" << QVariant("2003-01-02");
        // Emptying the maturity box clears the stored date to NULL.
        QTest::newRow("no maturity") << "frmCDs" << 12 << "MaturityDate" << QVariant("2001-01-01") << "" << "" << null;
    }
    void boxChecks() {
        const auto c = kvtest::BoxCase::fetch();
        Household h;
        const qint64 id = addRow(h, c.form, c.column, c.before);
        KV_CHECK(kvtest::editTypeAndSave(h, open(c.form), c.index, c.typed, c.refusal));
        // A refused text leaves the seeded value; an accepted one must have stored the expected
        // "after" value.
        QCOMPARE(stored(c.form, c.column, id), c.refusal.isEmpty() ? c.after : c.before);
    }

    // From the tree node on a household without rows, through every command of the screen, for a member
    // whose name has an apostrophe and letters beyond ASCII.
    void theWholeCycle_data() { addFormRows(); }
    // Walks one screen through add, save, edit with cancel, print, export, attachments and delete,
    // checking the database after each step.
    void theWholeCycle() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        const QString zoe = QStringLiteral("Zoë O'Neil");
        // Zoë is listed first; the host is shown with her selected, and the empty screen must
        // offer her as owner.
        Household h({zoe, QStringLiteral("Bob Smith")});
        const qint64 owner = h.id(zoe);
        auto* host = kvtest::showHost(zoe);
        auto* f = kvtest::clickNode(host, nodeOf(form), form);
        QVERIFY(f && f->IsLoaded() && f->isVisible());
        // No rows: the screen starts adding for the selected member.
        QVERIFY(f->mbAdding);
        QCOMPARE(Text(f->cbFields[0]), zoe);
        const QString column = QString::fromLatin1(s.fields.front().column);
        // The first field of the table row gives both the box to type into and the column to read
        // back.
        QWidget* box = f->txtFields[s.fields.front().index];
        const QString typed = QStringLiteral("O'Brien & Søn");
        box->setFocus();
        // Typing key by key into the focused box goes through the same input path a person uses,
        // apostrophe and ampersand included.
        QTest::keyClicks(box, typed);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->mbAdding);
        // Exactly one row must exist, owned by Zoë and holding the typed text unchanged.
        const auto rows = Db().rows(QStringLiteral("SELECT ID, PersonID, %1 FROM %2").arg(QuoteName(column), QuoteName(table(form))));
        QCOMPARE(rows.size(), 1);
        const qint64 id = rows[0][0].toLongLong();
        QCOMPARE(rows[0][1].toLongLong(), owner);
        QCOMPARE(rows[0][2].toString(), typed);
        // The key is built as in theTextsOfEachScreen, from the prefix, the owner's ID and the new
        // row's ID.
        const QString key = QStringLiteral("%1%2_%3").arg(QLatin1String(s.prefix)).arg(owner).arg(id);
        QCOMPARE(gvAttachmentKey.toString(), key);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));

        // Edit, then Cancel: nothing typed stays.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // SetText changes the box directly; Cancel must restore the saved text and leave the
        // database as it was.
        SetText(box, QStringLiteral("changed"));
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(Text(box), typed);
        QCOMPARE(stored(form, column, id).toString(), typed);

        // Print, export the record, export every record.
        kvtest::Written written;
        KV_CHECK(kvtest::printAndExport(h, f, written));
        QVERIFY(written.page.contains(typed));
        // Exported lines read "label - value". For memberships this gives "Organization: - O'Brien
        // & Søn", because the first field is box 1.
        const QString line = QStringLiteral("%1 - %2").arg(Text(f->lblLabels[s.fields.front().index]), typed);
        QVERIFY(written.one.contains(line));
        QVERIFY(written.one.contains(zoe));
        QVERIFY(written.all.contains(line));

        // The attachments of the record shown.
        const kvtest::AttachSeen seen = kvtest::openAttachments(f);
        QCOMPARE(seen.key, key);
        QCOMPARE(seen.heading, QStringLiteral("Name:  ") + zoe);

        // Deleting the only record closes the screen and gives the tree back.
        KV_CHECK(kvtest::deleteTheOnlyRow(h, f, table(form)));
        QVERIFY(host->tvTree->isEnabled());
        host->Unload();
    }

    // Only the memberships screen names the error's source when Save fails.
    void aFailedSave_data() {
        // source is the text expected after "refused" in the error message; it is empty for the
        // safe deposit screen.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("source");
        QTest::newRow("memberships") << "frmMemberships" << " - SQLite";
        QTest::newRow("safe deposit") << "frmSafetyDeposit" << "";
    }
    void aFailedSave() {
        QFETCH(QString, form);
        QFETCH(QString, source);
        Household h;
        const QString column = QString::fromLatin1(screen(form).fields.front().column);
        const qint64 id = addRow(h, form, column, QStringLiteral("kept"));
        // The trigger aborts every UPDATE on the table with the message "refused". The insert done
        // by addRow is unaffected, so only Save's update fails.
        Db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                         .arg(QuoteName(table(form))));
        auto* f = open(form);
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // Box 1 holds the first field on both tested screens, so this edits the same column that
        // the final check reads.
        SetText(f->txtFields[1], QStringLiteral("new"));
        // The error box is answered with OK so the click can return.
        h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Update Error")});
        // For memberships the expected text is the DatabaseFailure text followed by " - refused -
        // SQLite"; for the safe deposit screen it stops after "refused".
        QCOMPARE(h.boxes.boxes.back().text, QStringLiteral("%1 - refused%2").arg(err::DatabaseFailure).arg(source));
        // After a failed Save the screen stays in editing mode, so the changes are not lost.
        QVERIFY(f->mbEditing);
        QCOMPARE(stored(form, column, id).toString(), QStringLiteral("kept"));
    }

    // Passport, residences, military and religion report a failed load themselves and still show; the
    // other six leave it to the main window, and then no half-loaded screen stays behind.
    void aFailedLoad_data() { addFormRows(); }
    // Renaming a column of the Person table makes opening the screen fail; the test then checks
    // which window reports the failure and whether the screen stays.
    void aFailedLoad() {
        QFETCH(QString, form);
        Household h;
        addRow(h, form);
        auto* host = kvtest::showHost();
        Db().execute(QStringLiteral("ALTER TABLE Person RENAME COLUMN Seq TO Place"));
        h.boxes.answer(vbOK);
        // The handler is called directly with the node's index, not through a mouse click on the
        // tree.
        host->tvTree_NodeClick(nodeOf(form));
        // Lets queued events run, so the error boxes and any closing of the screen happen before
        // the checks.
        QApplication::processEvents();
        const bool trapped = screen(form).trapsLoad;
        QCOMPARE(h.titles(), QStringList{trapped ? QStringLiteral("Form Load Error") : QStringLiteral("NodeClick Error")});
        // FindForm returns null when the failed screen did not stay, which must happen exactly
        // when trapsLoad is false.
        auto* f = dynamic_cast<RecordScreen*>(FindForm(form));
        QCOMPARE(f != nullptr, trapped);
        // Until a row is shown the religion screen's zip box shows its pattern.
        if (form == QLatin1String("frmReligion")) QCOMPARE(Text(f->txtFields[7]), QStringLiteral("88888-8888"));
        host->Unload();
    }

    // The "SafeDeposit" and "SafeDeposit1" tree nodes must both reach the same single
    // frmSafetyDeposit instance, showing the seeded row.
    void bothSafeDepositNodesOpenOneScreen() {
        Household h;
        addRow(h, QStringLiteral("frmSafetyDeposit"), QStringLiteral("Institution"), QStringLiteral("First Bank"));
        auto* host = kvtest::showHost();
        host->tvTree_NodeClick(FindNode(QStringLiteral("SafeDeposit"))->index);
        auto* banking = FindForm(QStringLiteral("frmSafetyDeposit"));
        QVERIFY(banking);
        host->tvTree_NodeClick(FindNode(QStringLiteral("SafeDeposit1"))->index);
        QCOMPARE(FindForm(QStringLiteral("frmSafetyDeposit")), banking);
        int open = 0;
        // Counts open forms by name, so a second instance opened by the other node would make the
        // count 2.
        for (FormBase* form : Forms()) open += form->Name() == QLatin1String("frmSafetyDeposit");
        QCOMPARE(open, 1);
        QCOMPARE(Text(dynamic_cast<RecordScreen*>(banking)->txtFields[1]), QStringLiteral("First Bank"));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    // Every caption can be read whole, nothing overlaps, nothing leaves its frame, and the frames stay
    // above the command buttons; labels over a memo start where the memo starts.
    void theLayoutReadsWell_data() { addFormRows(); }
    // For the screen and each of its frames, checks that the visible fields fit inside, then the
    // screen-wide layout problems, then the labels placed over memos.
    void theLayoutReadsWell() {
        QFETCH(QString, form);
        Household h;
        addRow(h, form);
        auto* f = open(form);
        QList<QWidget*> parents{f};
        for (QGroupBox* g : f->frames) parents << g;
        for (QWidget* parent : parents) {
            // The designed client area, below the toolbar; a frame below its caption.
            const QRect inside = parent == f ? QRect(0, tw(420), tw(8100), tw(7185 - 420))
                                             : parent->rect().adjusted(1, parent->fontMetrics().height(), -1, -1);
            KV_CHECK(kvtest::checkWidgetsFit(fieldsOn(parent), inside, parent->objectName(), false));
        }
        KV_CHECK(kvtest::expectNone(kvtest::layoutProblems(f)));
        for (const FieldDesc& fd : f->desc().fields) {
            // Only fields marked labelAbove are checked: the label must share the memo's left
            // edge, sit wholly above it and be left-aligned.
            if (!fd.labelAbove) continue;
            const QLabel* l = f->lblLabels[fd.index];
            const QRect memo = f->txtFields[fd.index]->geometry();
            QCOMPARE(l->geometry().left(), memo.left());
            QVERIFY(l->geometry().bottom() < memo.top());
            QVERIFY(l->alignment() & Qt::AlignLeft);
        }
    }

    // A file of an older version, whose tables of these screens hold only their keys, gains every column
    // and keeps its rows.
    void anOlderFileGainsTheColumns() {
        // Each screen's table is first replaced by a stub with one row for Ann; opening the
        // database must then add every column and keep that row.
        Household h;
        for (const ScreenTable& s : screens()) {
            kvtest::stubTable(Db(), QString::fromLatin1(s.table));
            kvtest::addRow(QString::fromLatin1(s.table), h.id(Ann));
        }
        // Only this call runs whatever upgrade adds the columns; the checks below read the table's
        // columns after it.
        h.openDatabase();
        for (const ScreenTable& s : screens()) {
            const QStringList columns = Db().columns(QString::fromLatin1(s.table));
            // missingColumns must come back empty, and the state column, where the screen has one,
            // must be present too.
            QCOMPARE(kvtest::missingColumns(columns, s), QStringList());
            if (s.state) QVERIFY2(columns.contains(QString::fromLatin1(s.state)), s.state);
            QCOMPARE(kvtest::rowCount(QString::fromLatin1(s.table)), 1);
        }
    }
};

// Generates main(), which creates the application object and runs every private slot of
// TestPersonalBanking in order.
QTEST_MAIN(TestPersonalBanking)
#include "tst_personalbanking.moc"
