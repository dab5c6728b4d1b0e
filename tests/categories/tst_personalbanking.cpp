#include "categories/allscreens.h"
#include "core/globals.h"
#include "core/printout.h"
#include "core/registry.h"
#include "db/connection.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "records/frmattach.h"
#include "records/recordscreen.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace kv;
using kvtest::Household;

namespace {

// A box of a screen, the column it shows and the limit of what can be typed into it.
struct Field {
    int index;
    const char* column;
    int maxLength = 0;
    const char* stored = nullptr;   // nullptr: the column's own name, shown as it is stored
    const char* shown = nullptr;
};

struct ScreenTable {
    const char* form;
    const char* table;
    const char* node;                  // the key of the tree node that opens it
    std::vector<Field> fields;
    std::vector<const char*> checks;   // the columns of chkFields(0), chkFields(1), ...
    QStringList printed;               // the labels and captions a printed record lists, in order
    const char* caption;               // the caption before the member's name
    const char* prefix;                // of the attachment key
    const char* add;                   // the Add button's caption
    const char* noun;                  // in the delete question and the no-owner refusal
    int mirror = -1;                   // the hidden copy of the state list
    const char* state = nullptr;       // the state list's column
    bool trapsLoad = false;            // a failed load shows "Form Load Error" and the screen stays
    bool opensDatabase = false;        // the toolbar's tbOpen says "Open database" and a separator ends it
};

const QStringList Banking = {"Owner:", "Institution:", "Local Branch:", "Address:", "City:", "State:", "Zip:", "Contact:", "Phone:"};

const std::vector<ScreenTable>& screens() {
    static const std::vector<ScreenTable> all = {
        {"frmMemberships", "Memberships", "Memberships",
         {{1, "OrgName", 50}, {2, "OrgType", 50}, {3, "Contact", 50}, {4, "Phone", 50}, {5, "Addr", 50}, {6, "City", 50}, {8, "Zip", 10},
          {9, "MemIDNum", 50}, {10, "Standing", 50}, {11, "Dues", 0, "1234.5", "1,234.50"}, {12, "DuesPer", 50},
          {13, "ExpirationDate", 0, "2004-03-05", "3/5/2004"}, {14, "Comment"}},
         {},
         {"Person:", "Organization:", "Type:", "Contact:", "Phone:", "Address:", "City:", "State:", "Zip:", "ID Number:", "Standing:", "Dues:",
          "Dues Per:", "Expiration Date:", "Comment:"},
         "Membership Information Of -- ", "Mbr_", "&Add New Membership", "membership information", 7, "State"},
        {"frmPassport", "Passports", "Passports",
         {{1, "Citizenship", 50}, {2, "ResAlienCardExpDate", 0, "2010-12-31", "12/31/2010"}, {3, "ImmigrationDocsLoc"},
          {4, "PassportIDNumber", 50}, {5, "DateIssued", 0, "2003-01-02", "1/2/2003"}, {6, "DateExpired", 0, "2013-01-01", "1/1/2013"},
          {7, "PassportLoc"}, {8, "CitizenshipComment"}},
         {"Native", "Immigrant", "Passport"},
         {"Family Member:", "Nation of Citizenship:", "Resident Alien Card Expires:", "Immigration Documents Location:", "Passport ID:",
          "Date Issued:", "Date Expired:", "Passport Location:", "Comment:", "Native:", "Immigrant:", "Have Passport:"},
         "Citizenship and Passport Information Of -- ", "Pas_", "&Add New Passport/Citizenship Info", "citizenship and passport information",
         -1, nullptr, true, true},
        {"frmResidences", "Residences", "Residences",
         {{1, "AddrLine", 50}, {2, "AddrCity", 50}, {4, "AddrZip", 10}, {5, "HomePhone", 50}, {6, "CellPhone", 50}, {7, "WorkPhone", 50},
          {8, "Email", 50}, {9, "Comment"}},
         {"PrimaryResidence"},
         {"Owner:", "Address:", "City:", "State:", "Zip:", "Residence Phone:", "Cell:", "Work:", "Email:", "Comment:", "Primary Residence:"},
         "Residence Of -- ", "Res_", "&Add New Residence", "residence", 3, "AddrState", true, true},
        {"frmMilitary", "MilitaryService", "Military",
         {{1, "MilitaryBranch", 50}, {2, "RankAchieved", 50}, {3, "ServiceNumber", 50}, {4, "DateEntered", 0, "Spring 1968", "Spring 1968"},
          {5, "DateDischarged", 0, "1972", "1972"}, {6, "AwardsMedals"}, {7, "PlacesServed"}, {8, "DischargeDocLoc"}, {9, "CommentVetBenefits"}},
         {},
         {"Person:", "Branch:", "Rank:", "Service Number:", "Date Entered:", "Date Discharged:", "Awards and Medals:", "Places Served:",
          "Discharge Documents Location:", "Comment and Veterans Benefits Information:"},
         "Military Service Information Of -- ", "Mil_", "&Add New Military Info", "military service information", -1, nullptr, true},
        {"frmReligion", "ReligiousPreference", "Religious",
         {{1, "ReligiousPreference", 50}, {2, "LocalChurch", 50}, {3, "ChurchLeaderName", 50}, {4, "ChurchLeaderAddr", 50},
          {5, "ChurchLeaderCity", 50}, {7, "ChurchLeaderZip", 10}, {8, "ChurchLeaderPhone", 50}, {9, "ChurchPhone", 50}, {10, "ReligiousComment"}},
         {},
         {"Family Member:", "Preference:", "Local Church:", "Local Leader:", "Address:", "City:", "State:", "Zip:", "Home Phone:", "Church Phone:",
          "Comment:"},
         "Religious Preferences Of -- ", "Rel_", "&Add New Religious Info", "religious preference information", 6, "ChurchLeaderState", true, true},
        {"frmSafetyDeposit", "SafetyDeposit", "SafeDeposit",
         {{1, "Institution", 50}, {2, "Phone", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "BoxNumber", 50},
          {8, "CostOfBox", 0, "1250.5", "1250.50"}, {9, "WhenPaid", 50}, {10, "KeyLoc", 50}, {11, "AccessorName", 50}, {12, "AccessorPhone", 50},
          {13, "Comment"}},
         {},
         {"Owner:", "Institution:", "Phone:", "Address:", "City:", "State:", "Zip:", "Box Number:", "Cost of Box:", "When Paid:", "Key Location:",
          "Other User Name:", "Other User Phone:", "Comment/Contents of Box:"},
         "Safe Deposit Box Information Of -- ", "Sdb_", "&Add New Safe Deposit Box", "safe deposit box information", 5, "State"},
        {"frmMoneyMarkets", "MoneyMarkets", "MoneyMarkets",
         {{1, "BankName", 50}, {2, "Branch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Contact", 50}, {8, "Phone", 50},
          {9, "AccountNumber", 50}, {10, "Type", 50}, {11, "CurrentBalance", 50, "0", "0.00"}, {12, "AdditionalNames"}, {13, "Comment"}},
         {},
         QStringList{"Owner:", "Institution:", "Local Branch:", "Address:", "City:", "State:", "Zip:", "Contact:", "Phone:", "Acct Number:",
                     "Acct Type:", "Current Balance:", "Additional Names on Money Market:", "Comment/Statement Locations:"},
         "Money Markets Information Of -- ", "Mmk_", "&Add New Money Market", "money market information", 5, "State"},
        {"frmSavingsAcct", "SavingsAccounts", "Savings",
         {{1, "BankName", 50}, {2, "Branch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Contact", 50}, {8, "Phone", 50},
          {9, "Type", 50}, {10, "AccountNumber", 50}, {11, "InterestRate", 0, "2.5", "2.500"}, {12, "MinimumBalance", 0, "1250.5", "1,250.50"},
          {13, "AdditionalNames"}, {14, "Comment"}},
         {"OverdraftGuarantee"},
         Banking + QStringList{"Type:", "Acct Number:", "Interest Rate:", "Min Balance:", "Additional Names:",
                               "Comment/Passbook Location/Fee Information:", "Overdraft Guarantee"},
         "Savings Account Information Of -- ", "Sav_", "&Add New Savings Acct", "savings account information", 5, "State"},
        {"frmCheckingAcct", "CheckingAccounts", "Checking",
         {{1, "BankName", 50}, {2, "Branch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Contact", 50}, {8, "Phone", 50},
          {9, "AccountNumber", 50}, {10, "Type", 50}, {11, "MinimumBalance", 0, "25", "25.00"}, {12, "AdditionalNames"}, {13, "Comment"}},
         {"OverdraftGuarantee"},
         Banking + QStringList{"Acct Number:", "Type:", "Minimum Balance:", "Additional Names:", "Comment/Statement Locations/Fee Information:",
                               "Overdraft Guarantee"},
         "Checking Account Information Of -- ", "Chk_", "&Add New Checking Acct", "checking account information", 5, "State"},
        {"frmCDs", "CDs", "CDs",
         {{1, "BankName", 50}, {2, "Branch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Contact", 50}, {8, "Phone", 50},
          {9, "Type", 50}, {10, "AccountNumber", 50}, {11, "CDAmount", 0, "10000.5", "10,000.50"}, {12, "MaturityDate", 50, "2003-01-02", "1/2/2003"},
          {13, "AdditionalNames"}, {14, "Comment"}},
         {},
         Banking + QStringList{"Type:", "Acct Number:", "CD Amount:", "Maturity:", "Comment/Additional Names on CD/CD Location:",
                               "Comment/Passbook Location:"},
         "CD Account Information Of -- ", "CDS_", "&Add New CD", "CD account information", 5, "State"},
    };
    return all;
}

const ScreenTable& screen(const QString& form) {
    for (const ScreenTable& s : screens())
        if (form == QLatin1String(s.form)) return s;
    qFatal("no such screen");
}

QString table(const QString& form) { return QString::fromLatin1(screen(form).table); }

qint64 rowCount(const QString& form) {
    return Db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteName(table(form)))).toLongLong();
}

// One row of the form's table for Ann; returns its ID.
qint64 addRow(const Household& h, const QString& form, const QString& column = QString(), const QVariant& value = QVariant()) {
    const QString t = QuoteName(table(form));
    if (column.isEmpty())
        Db().execute(QStringLiteral("INSERT INTO %1 (PersonID) VALUES (?)").arg(t), {h.id(QStringLiteral("Ann Smith"))});
    else
        Db().execute(QStringLiteral("INSERT INTO %1 (PersonID, %2) VALUES (?, ?)").arg(t, QuoteName(column)),
                     {h.id(QStringLiteral("Ann Smith")), value});
    return Db().scalar(QStringLiteral("SELECT max(ID) FROM %1").arg(t)).toLongLong();
}

QVariant stored(const QString& form, const QString& column, qint64 id) {
    return Db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(QuoteName(column), QuoteName(table(form))), {id});
}

RecordScreen* open(const QString& form) {
    auto* f = dynamic_cast<RecordScreen*>(OpenScreen(form));
    f->Show();
    f->activateWindow();
    QApplication::processEvents();
    return f;
}

MDIHost* showHost() {
    auto* host = FormInstance<MDIHost>();
    host->Show();
    QApplication::processEvents();
    return host;
}

int nodeOf(const QString& form) { return FindNode(QString::fromLatin1(screen(form).node))->index; }

void addFormRows() {
    QTest::addColumn<QString>("form");
    for (const ScreenTable& s : screens()) QTest::newRow(s.form) << QString::fromLatin1(s.form);
}

QString fileText(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The controls a person sees on a frame or on the screen itself, the command buttons and strips left out.
QList<QWidget*> fieldsOn(QWidget* parent) {
    QList<QWidget*> out;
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
    void initTestCase() { RegisterAllScreens(); }

    void everyBoxShowsItsColumn_data() { addFormRows(); }
    void everyBoxShowsItsColumn() {
        QFETCH(QString, form);
        Household h;
        const ScreenTable& s = screen(form);
        const qint64 id = addRow(h, form);
        for (const Field& fd : s.fields) {
            const QString column = QString::fromLatin1(fd.column);
            QVERIFY2(Db().columns(table(form)).contains(column), fd.column);
            Db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(QuoteName(table(form)), QuoteName(column)),
                         {fd.stored ? QString::fromLatin1(fd.stored) : column, id});
        }
        for (size_t j = 0; j < s.checks.size(); ++j)
            Db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(QuoteName(table(form)), QuoteName(QString::fromLatin1(s.checks[j]))),
                         {int(j % 2 == 0), id});
        if (s.state) Db().execute(QStringLiteral("UPDATE %1 SET %2 = 'Texas'").arg(QuoteName(table(form)), QuoteName(QString::fromLatin1(s.state))));
        auto* f = open(form);
        for (const Field& fd : s.fields) {
            const QString shown = fd.shown ? QString::fromLatin1(fd.shown) : QString::fromLatin1(fd.column);
            QVERIFY2(Text(f->txtFields[fd.index]) == shown, fd.column);
            if (auto* box = qobject_cast<QLineEdit*>(f->txtFields[fd.index]))
                QVERIFY2(box->maxLength() == (fd.maxLength ? std::max(fd.maxLength, int(shown.size())) : 32767), fd.column);
        }
        if (s.mirror >= 0) QCOMPARE(Text(f->txtFields[s.mirror]), QStringLiteral("Texas"));
        QCOMPARE(f->chkFields.size(), s.checks.size());
        for (size_t j = 0; j < s.checks.size(); ++j) QVERIFY2(f->chkFields[j]->isChecked() == (j % 2 == 0), s.checks[j]);
        // The printout and the export list exactly these labels, in this order.
        QStringList printed;
        for (QLabel* l : f->lblLabels) printed << Text(l);
        for (QCheckBox* c : f->chkFields) printed << Text(c);
        QCOMPARE(printed, s.printed);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    void theTextsOfEachScreen_data() { addFormRows(); }
    void theTextsOfEachScreen() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        const qint64 id = addRow(h, form);
        auto* f = open(form);
        QCOMPARE(f->Caption(), QString::fromLatin1(s.caption) + QStringLiteral("Ann Smith"));
        QCOMPARE(f->cmdAdd->text(), QString::fromLatin1(s.add));
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(QLatin1String(s.prefix)).arg(h.id(QStringLiteral("Ann Smith"))).arg(id));
        const QList<QAction*> tools = f->Toolbar1->actions();
        const QAction* restore = f->Toolbar1->findChild<QAction*>(QStringLiteral("tbOpen"));
        QVERIFY(restore);
        QCOMPARE(restore->toolTip(), s.opensDatabase ? QStringLiteral("Open database") : QStringLiteral("Restore database"));
        QCOMPARE(tools.last()->isSeparator(), s.opensDatabase);
        h.boxes.answer(vbNo);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QCOMPARE(h.boxes.boxes.back().text, QStringLiteral("Are you sure you want to delete this %1?").arg(QLatin1String(s.noun)));
        QCOMPARE(rowCount(form), 1);
        // Only the residences screen speaks of the record's legal owner.
        const bool owner = form == QLatin1String("frmResidences");
        f->cmdAdd_Click();
        SetText(f->cbFields[0], QString());
        h.boxes.answer(vbOK);
        f->cmdUpdate_Click();
        QCOMPARE(h.titles().last(), owner ? QStringLiteral("No Legal Owner") : QStringLiteral("No Family Member"));
        QCOMPARE(h.boxes.boxes.back().text, QStringLiteral("No %1 has been entered.  No %2 can be created.")
                                                .arg(owner ? QLatin1String("legal owner") : QLatin1String("family member"), QLatin1String(s.noun)));
        QVERIFY(f->mbAdding);
        QCOMPARE(rowCount(form), 1);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // What leaving a box accepts, and what Save then stores; a refused text writes nothing.
    void boxChecks_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariant>("after");
        const QVariant null;
        QTest::newRow("dues with separators") << "frmMemberships" << 11 << "Dues" << QVariant(5.0) << "12,500.00" << "" << QVariant(12500.0);
        QTest::newRow("letters in dues") << "frmMemberships" << 11 << "Dues" << QVariant(5.0) << "abc" << "Invalid Dues" << null;
        QTest::newRow("no dues") << "frmMemberships" << 11 << "Dues" << QVariant(5.0) << "" << "" << null;
        QTest::newRow("impossible expiration") << "frmMemberships" << 13 << "ExpirationDate" << QVariant("2001-01-01") << "31/31/2005"
                                               << "Invalid Expiration Date" << null;
        QTest::newRow("expiration spelled out") << "frmMemberships" << 13 << "ExpirationDate" << null << "March 5, 2004" << "" << QVariant("2004-03-05");
        QTest::newRow("alien card") << "frmPassport" << 2 << "ResAlienCardExpDate" << QVariant("2001-01-01") << "soon"
                                    << "Invalid Resident Alien Card Expires" << null;
        QTest::newRow("alien card emptied") << "frmPassport" << 2 << "ResAlienCardExpDate" << QVariant("2001-01-01") << "" << "" << null;
        QTest::newRow("february 31st") << "frmPassport" << 5 << "DateIssued" << null << "2/31/2005" << "Invalid Date Issued" << null;
        QTest::newRow("date expired") << "frmPassport" << 6 << "DateExpired" << null << "x" << "Invalid Date Expired" << null;
        QTest::newRow("passport number with an apostrophe") << "frmPassport" << 4 << "PassportIDNumber" << null << "O'Ñ-4711" << ""
                                                            << QVariant("O'Ñ-4711");
        QTest::newRow("letters in a zip") << "frmResidences" << 4 << "AddrZip" << null << "K1A 0B1" << "" << QVariant("K1A 0B1");
        QTest::newRow("zip over its limit") << "frmResidences" << 4 << "AddrZip" << null << "123456789012" << "" << QVariant("1234567890");
        QTest::newRow("entered is any text") << "frmMilitary" << 4 << "DateEntered" << null << "Spring 1968" << "" << QVariant("Spring 1968");
        QTest::newRow("discharged is any text") << "frmMilitary" << 5 << "DateDischarged" << null << "2/31/1972" << "" << QVariant("2/31/1972");
        QTest::newRow("church with an apostrophe") << "frmReligion" << 2 << "LocalChurch" << null << "St. Mary's Église" << ""
                                                   << QVariant("St. Mary's Église");
        QTest::newRow("cost of box") << "frmSafetyDeposit" << 8 << "CostOfBox" << null << "12.5" << "" << QVariant(12.5);
        QTest::newRow("letters in cost") << "frmSafetyDeposit" << 8 << "CostOfBox" << QVariant(40.0) << "abc" << "Invalid Cost of Box" << null;
        QTest::newRow("balance") << "frmMoneyMarkets" << 11 << "CurrentBalance" << null << "1,234.5" << "" << QVariant(1234.5);
        QTest::newRow("letters in balance") << "frmMoneyMarkets" << 11 << "CurrentBalance" << QVariant(1.0) << "lots" << "Invalid Current Balance" << null;
        QTest::newRow("interest rate") << "frmSavingsAcct" << 11 << "InterestRate" << null << "2.5" << "" << QVariant(2.5);
        QTest::newRow("letters in rate") << "frmSavingsAcct" << 11 << "InterestRate" << QVariant(1.0) << "abc" << "Invalid Interest Rate" << null;
        QTest::newRow("letters in min balance") << "frmSavingsAcct" << 12 << "MinimumBalance" << QVariant(1.0) << "ten" << "Invalid Min Balance"
                                                << null;
        QTest::newRow("minimum balance") << "frmCheckingAcct" << 11 << "MinimumBalance" << null << "1,250.50" << "" << QVariant(1250.5);
        QTest::newRow("letters in minimum") << "frmCheckingAcct" << 11 << "MinimumBalance" << QVariant(1.0) << "abc" << "Invalid Minimum Balance"
                                            << null;
        QTest::newRow("cd amount") << "frmCDs" << 11 << "CDAmount" << null << "10000.5" << "" << QVariant(10000.5);
        QTest::newRow("letters in amount") << "frmCDs" << 11 << "CDAmount" << QVariant(1.0) << "abc" << "Invalid CD Amount" << null;
        QTest::newRow("letters in maturity") << "frmCDs" << 12 << "MaturityDate" << QVariant("2001-01-01") << "soon" << "Invalid Maturity" << null;
        QTest::newRow("maturity abbreviated") << "frmCDs" << 12 << "MaturityDate" << null << "Jan 2 2003" << "" << QVariant("2003-01-02");
        QTest::newRow("no maturity") << "frmCDs" << 12 << "MaturityDate" << QVariant("2001-01-01") << "" << "" << null;
    }
    void boxChecks() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QVariant, after);
        Household h;
        const qint64 id = addRow(h, form, column, before);
        auto* f = open(form);
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QWidget* box = f->txtFields[index];
        box->setFocus();
        SelectAllText(box);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        if (refusal.isEmpty()) {
            QCOMPARE(h.titles(), QStringList());
            QVERIFY(!f->mbEditing);
            QCOMPARE(stored(form, column, id), after);
        } else {
            QCOMPARE(h.titles(), QStringList{refusal});
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(SelectedText(box), typed);
            QVERIFY(f->mbEditing);
            QCOMPARE(stored(form, column, id), before);
        }
    }

    // From the tree node on a household without rows, through every command of the screen, for a member
    // whose name has an apostrophe and letters beyond ASCII.
    void theWholeCycle_data() { addFormRows(); }
    void theWholeCycle() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        const QString zoe = QStringLiteral("Zoë O'Neil");
        Household h({zoe, QStringLiteral("Bob Smith")});
        const qint64 owner = h.id(zoe);
        auto* host = showHost();
        host->cbPerson->setCurrentIndex(1);
        host->cbPerson_Click();
        host->tvTree_NodeClick(nodeOf(form));
        QApplication::processEvents();
        auto* f = dynamic_cast<RecordScreen*>(FindForm(form));
        QVERIFY(f && f->IsLoaded() && f->isVisible());
        // No rows: the screen starts adding for the selected member.
        QVERIFY(f->mbAdding);
        QCOMPARE(Text(f->cbFields[0]), zoe);
        const QString column = QString::fromLatin1(s.fields.front().column);
        QWidget* box = f->txtFields[s.fields.front().index];
        const QString typed = QStringLiteral("O'Brien & Søn");
        box->setFocus();
        QTest::keyClicks(box, typed);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->mbAdding);
        const auto rows = Db().rows(QStringLiteral("SELECT ID, PersonID, %1 FROM %2").arg(QuoteName(column), QuoteName(table(form))));
        QCOMPARE(rows.size(), 1);
        const qint64 id = rows[0][0].toLongLong();
        QCOMPARE(rows[0][1].toLongLong(), owner);
        QCOMPARE(rows[0][2].toString(), typed);
        const QString key = QStringLiteral("%1%2_%3").arg(QLatin1String(s.prefix)).arg(owner).arg(id);
        QCOMPARE(gvAttachmentKey.toString(), key);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));

        // Edit, then Cancel: nothing typed stays.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        SetText(box, QStringLiteral("changed"));
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(Text(box), typed);
        QCOMPARE(stored(form, column, id).toString(), typed);

        // Print, export the record, export every record.
        f->mPrint_Click();
        QCOMPARE(h.boxes.printLog->documents, 1);
        QVERIFY(h.boxes.printLog->pageLines(1).join(QLatin1Char('\n')).contains(typed));
        const QString line = QStringLiteral("%1 - %2").arg(Text(f->lblLabels[s.fields.front().index]), typed);
        h.boxes.chooseFile(h.path(QStringLiteral("one.txt")));
        f->mSave_Click();
        QVERIFY(fileText(h.path(QStringLiteral("one.txt"))).contains(line));
        QVERIFY(fileText(h.path(QStringLiteral("one.txt"))).contains(zoe));
        h.boxes.chooseFile(h.path(QStringLiteral("all.txt")));
        f->mSaveAll_Click();
        QVERIFY(fileText(h.path(QStringLiteral("all.txt"))).contains(line));

        // The attachments of the record shown.
        QString seenKey, seenLabel;
        QTimer::singleShot(0, [&] {
            if (auto* d = FindForm<frmAttach>()) {
                seenKey = d->BugNum();
                seenLabel = d->lblBugNum->text();
                d->cmdClose->click();
            }
        });
        f->mAttachments_Click();
        QCOMPARE(seenKey, key);
        QCOMPARE(seenLabel, QStringLiteral("Name:  ") + zoe);

        // Deleting the only record closes the screen and gives the tree back.
        h.boxes.answer(vbYes);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!FindForm(form));
        QCOMPARE(rowCount(form), 0);
        QVERIFY(host->tvTree->isEnabled());
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    // Only the memberships screen names the error's source when Save fails.
    void aFailedSave_data() {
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
        Db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(QuoteName(table(form))));
        auto* f = open(form);
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        SetText(f->txtFields[1], QStringLiteral("new"));
        h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Update Error")});
        QCOMPARE(h.boxes.boxes.back().text, QStringLiteral("%1 - refused%2").arg(err::DatabaseFailure).arg(source));
        QVERIFY(f->mbEditing);
        QCOMPARE(stored(form, column, id).toString(), QStringLiteral("kept"));
    }

    // Passport, residences, military and religion report a failed load themselves and still show; the
    // other six leave it to the main window, and then no half-loaded screen stays behind.
    void aFailedLoad_data() { addFormRows(); }
    void aFailedLoad() {
        QFETCH(QString, form);
        Household h;
        addRow(h, form);
        auto* host = showHost();
        Db().execute(QStringLiteral("ALTER TABLE Person RENAME COLUMN Seq TO Place"));
        h.boxes.answer(vbOK);
        host->tvTree_NodeClick(nodeOf(form));
        QApplication::processEvents();
        const bool trapped = screen(form).trapsLoad;
        QCOMPARE(h.titles(), QStringList{trapped ? QStringLiteral("Form Load Error") : QStringLiteral("NodeClick Error")});
        auto* f = dynamic_cast<RecordScreen*>(FindForm(form));
        QCOMPARE(f != nullptr, trapped);
        // Until a row is shown the religion screen's zip box shows its pattern.
        if (form == QLatin1String("frmReligion")) QCOMPARE(Text(f->txtFields[7]), QStringLiteral("88888-8888"));
        host->Unload();
    }

    void bothSafeDepositNodesOpenOneScreen() {
        Household h;
        addRow(h, QStringLiteral("frmSafetyDeposit"), QStringLiteral("Institution"), QStringLiteral("First Bank"));
        auto* host = showHost();
        host->tvTree_NodeClick(FindNode(QStringLiteral("SafeDeposit"))->index);
        auto* banking = FindForm(QStringLiteral("frmSafetyDeposit"));
        QVERIFY(banking);
        host->tvTree_NodeClick(FindNode(QStringLiteral("SafeDeposit1"))->index);
        QCOMPARE(FindForm(QStringLiteral("frmSafetyDeposit")), banking);
        int open = 0;
        for (FormBase* form : Forms()) open += form->Name() == QLatin1String("frmSafetyDeposit");
        QCOMPARE(open, 1);
        QCOMPARE(Text(dynamic_cast<RecordScreen*>(banking)->txtFields[1]), QStringLiteral("First Bank"));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    // Every caption can be read whole, nothing overlaps, nothing leaves its frame, and the frames stay
    // above the command buttons; labels over a memo start where the memo starts.
    void theLayoutReadsWell_data() { addFormRows(); }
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
            const QList<QWidget*> shown = fieldsOn(parent);
            for (QWidget* w : shown) {
                const QString name = parent->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') + Text(w);
                QVERIFY2(inside.contains(w->geometry()), qPrintable(name));
                if (auto* l = qobject_cast<QLabel*>(w))
                    QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(name));
                if (auto* c = qobject_cast<QCheckBox*>(w)) QVERIFY2(c->sizeHint().width() <= c->width(), qPrintable(name));
                for (QWidget* other : shown)
                    if (other != w && !other->objectName().isEmpty())
                        QVERIFY2(!w->geometry().intersects(other->geometry()), qPrintable(name + QStringLiteral(" / ") + other->objectName()));
            }
        }
        for (QGroupBox* g : f->frames) {
            QVERIFY2(g->geometry().bottom() < f->cmdAdd->geometry().top(), qPrintable(g->title()));
            for (QGroupBox* other : f->frames)
                if (other != g) QVERIFY2(!g->geometry().intersects(other->geometry()), qPrintable(g->title()));
        }
        for (const FieldDesc& fd : f->desc().fields) {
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
        Household h;
        for (const ScreenTable& s : screens()) {
            const QString t = QuoteName(QString::fromLatin1(s.table));
            Db().execute(QStringLiteral("DROP TABLE %1").arg(t));
            Db().execute(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, PersonID INTEGER)").arg(t));
            Db().execute(QStringLiteral("INSERT INTO %1 (PersonID) VALUES (?)").arg(t), {h.id(QStringLiteral("Ann Smith"))});
        }
        h.openDatabase();
        for (const ScreenTable& s : screens()) {
            const QStringList columns = Db().columns(QString::fromLatin1(s.table));
            for (const Field& fd : s.fields) QVERIFY2(columns.contains(QString::fromLatin1(fd.column)), fd.column);
            for (const char* c : s.checks) QVERIFY2(columns.contains(QString::fromLatin1(c)), c);
            if (s.state) QVERIFY2(columns.contains(QString::fromLatin1(s.state)), s.state);
            QCOMPARE(Db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteName(QString::fromLatin1(s.table)))).toInt(), 1);
        }
    }
};

QTEST_MAIN(TestPersonalBanking)
#include "tst_personalbanking.moc"
