/*
 * Qt tests that drive four record screens (education, parents, employment and organizations) over
 * rows owned by one household member. For each screen they check what the boxes show, what leaving
 * a box and Save accept, what gets stored, and what is refused. A static table per screen lists
 * its boxes, mark columns and label texts; the anonymous-namespace helpers look a screen up by
 * form name and turn it into a table name, a row insert or a stored-value read. Every test slot
 * builds its own Household, adds rows through those helpers or direct SQL, and opens the form. It
 * then drives buttons, keys and focus, and compares the message-box titles, widget state and
 * database afterward. initTestCase registers the screens once, before any slot opens a form.
 */
#include "categories/allscreens.h"
#include "chrome/printout.h"
#include "chrome/registry.h"
#include "mainwindow/mdihost.h"
#include "platform/controls.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "support/categoryfixture.h"

#include <QApplication>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

using kvtest::Marks;
using kvtest::ScreenTable;
using kvtest::ShownBox;

// Owner of every added row. h.id(Ann) turns it into the person ID the rows point at, and
// theTextsOfEachScreen expects this name after each caption prefix.
const QString Ann = QStringLiteral("Ann Smith");

// Built once on the first call and returned by reference, so references that screen() hands out
// stay valid for the whole run. Each entry gives the form, its table, box rows by index and
// column, mark columns and labels. Skipped indexes (3 in education, 4 and 13 in parents, 5
// elsewhere) match the state drop-downs in the tab orders below. A row with two trailing strings
// gives a value as stored and as shown, e.g. HireDate stored 2003-01-02 shows 1/2/2003 and
// AnnualSalary 12500 shows 12,500.00.
const std::vector<ScreenTable>& screens() {
    // clang-format off: one row per line, as a table reads
    static const std::vector<ScreenTable> all = {
        {"frmEducation", "Education",
         {{1, "School", 50}, {2, "City", 50}, {4, "Zip", 10}, {5, "StartYear", 0, "1998", "1998"},
          {6, "EndYear", 0, "2001.5", "2001.5"}, {7, "HighestGrade", 50}, {8, "DegreeAwarded", 50}, {9, "AreaOfStudy", 50},
          {10, "DegreeDate", 0, "Spring 2002", "Spring 2002"}, {11, "DiplomaLoc"}, {12, "Comment"}},
         {},
         {"Student:", "School:", "City:", "State:", "Zip:", "Start Year:", "End Year:", "Highest Grade:", "Degree:",
          "Area of Study:", "Degree Date:", "Diploma Location:", "Comment:"}},
        {"frmParents", "Parents",
         {{1, "FatherName", 50}, {2, "FatherAddr1", 50}, {3, "FatherCity", 50}, {5, "FatherZip", 10}, {6, "FatherEmail", 50},
          {7, "FatherPhone", 50}, {8, "FatherCellPhone", 50}, {9, "FatherWorkPhone", 50}, {10, "MotherName", 50},
          {11, "MotherAddr1", 50}, {12, "MotherCity", 50}, {14, "MotherZip", 10}, {15, "MotherEmail", 50},
          {16, "MotherPhone", 50}, {17, "MotherCellPhone", 50}, {18, "MotherWorkPhone", 50}, {19, "ParentComment"}},
         {"FatherAlive", "FatherMotherTogether", "MotherAlive"},
         {"Child:", "Father's Name:", "Address:", "City:", "State:", "Zip:", "Email:", "Home Phone:", "Cell Phone:",
          "Work Phone:", "Mother's Name:", "Address:", "City:", "State:", "Zip:", "Email:", "Home Phone:", "Cell Phone:",
          "Work Phone:", "Comment:", "Father Living:", "Parents Together:", "Mother Living:"}},
        {"frmEmployment", "Employers",
         {{1, "Employer", 50}, {2, "WorkPhone", 50}, {3, "WorkAddr", 50}, {4, "WorkCity", 50}, {6, "WorkZip", 10},
          {7, "Position", 50}, {8, "AnnualSalary", 0, "12500", "12,500.00"}, {9, "HowOftenPaid", 10},
          {10, "HireDate", 0, "2003-01-02", "1/2/2003"}, {11, "TerminationDate", 0, "2010-12-31", "12/31/2010"},
          {12, "Supervisor", 50}, {13, "SupervisorPosition", 50}, {14, "PersonnelContact", 50}, {15, "PersonnelPhone", 50},
          {16, "Comment"}},
         {"Current", "ShortTermDisability", "RetirementPlan", "MajorMedical", "Health", "Life", "LongTermDisability",
          "Dental", "Vision", "OtherBenefits"},
         {"Person:", "Employer:", "Phone:", "Address:", "City:", "State:", "Zip:", "My Position:", "Annual Salary:", "Paid:",
          "Hire Date:", "Termination Date:", "Supervisor:", "Position:", "Human Resources:", "HR Phone:", "Comment:",
          "Current", "Short Term D/I", "Retirement", "Major Medical", "Health", "Life", "Long Term D/I", "Dental", "Vision",
          "Other Benefits"}},
        {"frmOrganizations", "Organizations",
         {{1, "Organization", 50}, {2, "LocalBranch", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10},
          {7, "Contact", 50}, {8, "Phone", 50}, {9, "Dues", 0, "1250", "1,250.00"}, {10, "DuesPer", 50}, {11, "Comment"}},
         {"Professional", "Local", "Life", "Retirement", "Health", "MajorMedical", "ShortTermDisability", "CreditUnion",
          "Dental", "Vision", "Other", "LongTermDisability", "LongTermCare"},
         {"Person:", "Organization:", "Local Branch:", "Address:", "City:", "State:", "Zip:", "Contact:", "Phone:", "Dues:",
          "Dues Per:", "Comment:", "Professional", "Local", "Life", "Retirement", "Health", "Major Medical",
          "Short Term D/I", "Credit Union", "Dental", "Vision", "Other Benefits", "Long Term D/I", "Long Term Care"}},
    };
    // clang-format on
    return all;
}

// Looks the form up by name in screens(); the reference points into the static vector.
const ScreenTable& screen(const QString& form) { return kvtest::findScreen(screens(), form); }

// Table name of a form, e.g. frmEmployment gives Employers, turned from the Latin-1 field into a
// QString.
QString table(const QString& form) { return QString::fromLatin1(screen(form).table); }

// One row of the form's table for Ann; returns its ID.
qint64 addRow(const Household& h, const QString& form, const QString& column = QString(), const QVariant& value = QVariant()) {
    // Ann's ID is passed as the owner. Callers that need no chosen value leave column and value at
    // their empty and null defaults.
    return kvtest::addRow(table(form), h.id(Ann), column, value);
}

// Reads one column of the row with this ID from the form's table, so checks can see what Save
// wrote.
QVariant stored(const QString& form, const QString& column, qint64 id) { return kvtest::stored(table(form), column, id); }

using kvtest::open;

// Adds the data-driven rows from the screen table; the test that uses them fetches a "form" column
// from each row.
void addFormRows() { kvtest::addFormRows(screens()); }

}  // namespace

// What the education, parents, employment and organizations screens add to the record-screen engine.
class TestFamily : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other slot; the forms opened by the tests need their screens
    // registered first.
    void initTestCase() { RegisterAllScreens(); }

    void everyBoxShowsItsColumn_data() { addFormRows(); }
    // One row per screen; the helper's verdict is checked first, then no message box may have come
    // up that the test did not expect.
    void everyBoxShowsItsColumn() {
        QFETCH(QString, form);
        Household h;
        KV_CHECK(kvtest::checkEveryBoxShowsItsColumn(screen(form), addRow(h, form), Marks::FromSecond));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Columns per screen: caption prefix, attachment-key prefix, Add button text, the noun inside
    // the no-owner refusal, and the delete question.
    void theTextsOfEachScreen_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("question");
        QTest::newRow("education") << "frmEducation" << "Education Information Of -- " << "Edu_" << "&Add New Education Info"
                                   << "education information" << "Are you sure you want to delete this education information?";
        QTest::newRow("parents") << "frmParents" << "Parents Of -- " << "Prn_" << "&Add New Parents" << "parents"
                                 << "Are you sure you want to delete this set of parents?";
        QTest::newRow("employment") << "frmEmployment" << "Employment Information Of -- " << "Emp_" << "&Add New Employment"
                                    << "employment information" << "Are you sure you want to delete this employment information?";
        QTest::newRow("organizations") << "frmOrganizations" << "Organization Information Of -- " << "Org_" << "&Add New Organization"
                                       << "organization information" << "Are you sure you want to delete this organization information?";
    }
    void theTextsOfEachScreen() {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, prefix);
        QFETCH(QString, add);
        QFETCH(QString, noun);
        QFETCH(QString, question);
        Household h;
        // Ann is selected before the row is added and the form opened, and the caption must end in
        // her name.
        h.select(QStringLiteral("Ann Smith"));
        const qint64 id = addRow(h, form);
        auto* f = open(form);
        QCOMPARE(f->Caption(), caption + QStringLiteral("Ann Smith"));
        QCOMPARE(f->cmdAdd->text(), add);
        // The key is the prefix, the person ID, an underscore and the row ID. For example, Edu_
        // with person 3 and row 7 gives Edu_3_7.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(prefix).arg(h.id(Ann)).arg(id));
        KV_CHECK(kvtest::checkDeleteQuestion(h, f, question));
        // The owner drop-down cbFields[0] drives the no-owner case. For parents the message reads
        // "No family member has been entered.  No parents can be created."
        KV_CHECK(kvtest::checkNoOwnerRefused(h, f, f->cbFields[0], QStringLiteral("No Family Member"),
                                             QStringLiteral("No family member has been entered.  No %1 can be created.").arg(noun),
                                             table(form)));
    }

    // What leaving a box accepts, and what Save then stores; a refused text writes nothing.
    void boxChecks_data() {
        // Each row holds the form, box index, column, value before, typed text, refusal title
        // (empty when accepted) and value stored after.
        kvtest::BoxCase::addColumns();
        // A default QVariant is null; it stands for a column stored empty.
        const QVariant null;
        QTest::newRow("a year") << "frmEducation" << 5 << "StartYear" << null << "1998" << "" << QVariant(1998.0);
        // A refused row's last value is never compared; the check falls back to the value before,
        // here 2001.
        QTest::newRow("letters in a year") << "frmEducation" << 6 << "EndYear" << QVariant(2001.0) << "abc" << "Invalid End Year"
                                           << QVariant();
        // An emptied year is accepted without a box and stored as null, not as 0.
        QTest::newRow("no year") << "frmEducation" << 6 << "EndYear" << QVariant(2001.0) << "" << "" << null;
        QTest::newRow("degree date is any text") << "frmEducation" << 10 << "DegreeDate" << null << "not yet" << "" << QVariant("not yet");
        // Thousands separators are taken back, so "12,500.00" is stored as the number 12500.
        QTest::newRow("salary with separators")
            << "frmEmployment" << 8 << "AnnualSalary" << QVariant(500.0) << "12,500.00" << "" << QVariant(12500.0);
        QTest::newRow("letters in a salary") << "frmEmployment" << 8 << "AnnualSalary" << QVariant(500.0) << "12x"
                                             << "Invalid Annual Salary" << QVariant();
        QTest::newRow("impossible hire date") << "frmEmployment" << 10 << "HireDate" << QVariant("2001-01-01") << "2/30/2005"
                                              << "Invalid Hire Date" << QVariant();
        QTest::newRow("letters in a date") << "frmEmployment" << 11 << "TerminationDate" << null << "soon" << "Invalid Termination Date"
                                           << QVariant();
        // A spelled-out date is accepted and stored in year-month-day form.
        QTest::newRow("date spelled out") << "frmEmployment" << 11 << "TerminationDate" << null << "January 2, 2003" << ""
                                          << QVariant("2003-01-02");
        QTest::newRow("date emptied") << "frmEmployment" << 10 << "HireDate" << QVariant("2001-01-01") << "" << "" << null;
        QTest::newRow("dues") << "frmOrganizations" << 9 << "Dues" << null << "1,250.00" << "" << QVariant(1250.0);
        QTest::newRow("letters in dues") << "frmOrganizations" << 9 << "Dues" << QVariant(40.0) << "ten" << "Invalid Dues" << QVariant();
        // Phone and zip boxes take any text, letters included, without a refusal.
        QTest::newRow("letters in a phone") << "frmOrganizations" << 8 << "Phone" << null << "call Sue" << "" << QVariant("call Sue");
        QTest::newRow("letters in a zip") << "frmParents" << 5 << "FatherZip" << null << "K1A 0B1" << "" << QVariant("K1A 0B1");
    }
    void boxChecks() {
        const auto c = kvtest::BoxCase::fetch();
        Household h;
        const qint64 id = addRow(h, c.form, c.column, c.before);
        KV_CHECK(kvtest::editTypeAndSave(h, open(c.form), c.index, c.typed, c.refusal));
        // The stored value must be the new one when nothing was refused, and the old one
        // otherwise. For example, "ten" in Dues is refused, so 40.0 must remain.
        QCOMPARE(stored(c.form, c.column, id), c.refusal.isEmpty() ? c.after : c.before);
    }

    // Save itself refuses a text that cannot be stored, however it got into the box.
    void saveRefusesWhatCannotBeStored_data() {
        // Box indexes are those of the employment screen: 10 is HireDate and 8 is AnnualSalary.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("date") << 10 << "2/30/2005" << "Invalid Hire Date";
        QTest::newRow("number") << 8 << "12x" << "Invalid Annual Salary";
    }
    void saveRefusesWhatCannotBeStored() {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        Household h;
        // The row is inserted directly with a known salary and hire date, so the checks below can
        // prove the refused Save wrote nothing.
        Db().execute(QStringLiteral("INSERT INTO Employers (PersonID, AnnualSalary, HireDate) VALUES (?, 500, '2001-01-01')"), {h.id(Ann)});
        auto* f = open(QStringLiteral("frmEmployment"));
        f->cmdEdit_Click();
        // The text goes in through SetText rather than typing and leaving the box, so the refusal
        // has to come from cmdUpdate_Click itself.
        SetText(f->txtFields[index], text);
        // An OK answer is queued for the one message box Save is expected to raise.
        h.boxes.answer(vbOK);
        f->cmdUpdate_Click();
        // Exactly one box, carrying the refusal title, and the screen is still in edit mode
        // afterward.
        QCOMPARE(h.titles(), QStringList{refusal});
        QVERIFY(f->mbEditing);
        const auto row = Db().rows(QStringLiteral("SELECT AnnualSalary, HireDate FROM Employers")).front();
        QCOMPARE(row[0].toDouble(), 500.0);
        QCOMPARE(row[1].toString(), QStringLiteral("2001-01-01"));
    }

    // Salary and dues are the two amount boxes; their indexes follow the screen table.
    void amountsShowTheirFormatAndAreTakenBack_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        QTest::newRow("salary") << "frmEmployment" << 8 << "AnnualSalary";
        QTest::newRow("dues") << "frmOrganizations" << 9 << "Dues";
    }
    void amountsShowTheirFormatAndAreTakenBack() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, column);
        Household h;
        // 1234567.5 should show as "1,234,567.50", with separators and two decimals.
        const qint64 id = addRow(h, form, column, 1234567.5);
        auto* f = open(form);
        QCOMPARE(Text(f->txtFields[index]), QStringLiteral("1,234,567.50"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        f->txtFields[index]->setFocus();
        // Tab leaves the box so its leave check runs on the formatted text before Save.
        QTest::keyClick(f->txtFields[index], Qt::Key_Tab);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList());
        QVERIFY(!f->mbEditing);
        // The shown text with separators goes back into the column without loss, and neither step
        // raised a box.
        QCOMPARE(stored(form, column, id).toDouble(), 1234567.5);
    }

    // A new record starts on the first state of every list with every mark cleared, and is stored so.
    void aNewRecordStoresNoForEveryMark_data() {
        // Education has no marks and no data row here. Parents have two state columns, one per
        // parent.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("parents") << "frmParents" << QStringList{QStringLiteral("FatherState"), QStringLiteral("MotherState")};
        QTest::newRow("employment") << "frmEmployment" << QStringList{QStringLiteral("WorkState")};
        QTest::newRow("organizations") << "frmOrganizations" << QStringList{QStringLiteral("State")};
    }
    void aNewRecordStoresNoForEveryMark() {
        QFETCH(QString, form);
        QFETCH(QStringList, states);
        Household h;
        const ScreenTable& s = screen(form);
        const qint64 first = addRow(h, form);
        // Every mark is set to 1 and every state to Texas in the existing row. A new record that
        // copied the shown values would then be caught carrying them.
        for (const char* c : s.checks)
            Db().execute(QStringLiteral("UPDATE %1 SET %2 = 1").arg(QuoteName(table(form)), QuoteName(QString::fromLatin1(c))));
        // State column names are used unquoted; only the table name goes through QuoteName.
        for (const QString& c : states) Db().execute(QStringLiteral("UPDATE %1 SET %2 = 'Texas'").arg(QuoteName(table(form)), c));
        auto* f = open(form);
        f->cmdAdd_Click();
        for (QCheckBox* c : f->chkFields) QVERIFY(!c->isChecked());
        // The loop starts at 1 because cbFields[0] is the owner drop-down, which is not a state
        // list.
        for (size_t k = 1; k < f->cbFields.size(); ++k) QCOMPARE(f->cbFields[k]->currentText(), QStringLiteral("Alabama"));
        f->cmdUpdate_Click();
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        // The new row has the highest ID; the check that it exceeds the first row's ID shows Save
        // inserted rather than updated.
        const qint64 added = Db().scalar(QStringLiteral("SELECT max(ID) FROM %1").arg(QuoteName(table(form)))).toLongLong();
        QVERIFY(added > first);
        for (const char* c : s.checks) {
            const QVariant v = stored(form, QString::fromLatin1(c), added);
            // Null and 0 both read as 0 through toInt, so the null check is what proves a "no" was
            // actually stored.
            QVERIFY2(!v.isNull() && v.toInt() == 0, c);
        }
        for (const QString& c : states) QCOMPARE(stored(form, c, added).toString(), QStringLiteral("Alabama"));
    }

    // The parents screen shows each parent's state in its own box: txtFields[4] for the father and
    // txtFields[13] for the mother.
    void theParentsHaveAStateEach() {
        Household h;
        Db().execute(
            QStringLiteral("INSERT INTO Parents (PersonID, FatherState, MotherState) VALUES (?, 'Ohio', 'Texas'), (?, 'Maine', 'Iowa')"),
            {h.id(Ann), h.id(Ann)});
        auto* f = open(QStringLiteral("frmParents"));
        // The first inserted row is shown first; cmdNext_Click moves to the second.
        QCOMPARE(Text(f->txtFields[4]), QStringLiteral("Ohio"));
        QCOMPARE(Text(f->txtFields[13]), QStringLiteral("Texas"));
        f->cmdNext_Click();
        QCOMPARE(Text(f->txtFields[4]), QStringLiteral("Maine"));
        QCOMPARE(Text(f->txtFields[13]), QStringLiteral("Iowa"));
        // In the printout of the current row, the father's state comes before the mother's.
        const QString text = CreateFileDoc(*f);
        QVERIFY(text.indexOf(QStringLiteral("State: - Maine")) < text.indexOf(QStringLiteral("State: - Iowa")));
        // Changing one parent's state leaves the other's alone; one Save stores both lists.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // cbFields[2] is the mother's state list; picking Utah updates the mother's box at once.
        f->cbFields[2]->setCurrentIndex(f->cbFields[2]->findText(QStringLiteral("Utah")));
        QCOMPARE(Text(f->txtFields[13]), QStringLiteral("Utah"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // ID 2 is the second row inserted above, the one on screen. The father's state must stay
        // Maine.
        const auto row = Db().rows(QStringLiteral("SELECT FatherState, MotherState FROM Parents WHERE ID = 2")).front();
        QCOMPARE(row[0].toString(), QStringLiteral("Maine"));
        QCOMPARE(row[1].toString(), QStringLiteral("Utah"));
    }

    // Two rows let cmdNext_Click try to leave a record after a mark changed while browsing.
    void aMarkClickedWhileBrowsingNeedsEditAndSave() {
        Household h;
        Db().execute(QStringLiteral("INSERT INTO Organizations (PersonID, Organization) VALUES (?, 'One'), (?, 'Two')"),
                     {h.id(Ann), h.id(Ann)});
        auto* f = open(QStringLiteral("frmOrganizations"));
        // chkFields[8] is Dental, the ninth mark in the organizations list.
        QTest::mouseClick(f->chkFields[8], Qt::LeftButton);
        h.boxes.answer(vbOK);
        f->cmdNext_Click();
        // Leaving is refused with "Screen Changes", and the screen stays on the first row, "One".
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("One"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // Edit then Save stores the mark that was clicked before editing, as 1.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT Dental FROM Organizations WHERE ID = 1")).toInt(), 1);
    }

    // Only the education screen moves the focus when its window is activated: to the owner, then one Tab on.
    void activationFocusStep_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("focus");
        QTest::newRow("education") << "frmEducation" << "txtFields_1";
        QTest::newRow("parents") << "frmParents" << "txtFields_2";
        QTest::newRow("employment") << "frmEmployment" << "txtFields_2";
        QTest::newRow("organizations") << "frmOrganizations" << "txtFields_2";
    }
    // The focus starts on txtFields_2. Education moves it to the owner and one Tab on, which lands
    // on txtFields_1; the other screens leave it where it was.
    void activationFocusStep() {
        QFETCH(QString, form);
        QFETCH(QString, focus);
        Household h;
        addRow(h, form);
        auto* f = open(form);
        f->txtFields[2]->setFocus();
        f->runActivate();
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // Activation must not count as a change to the record.
        QVERIFY(!f->bChange);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Tab walks the fields in the screen's order, then the buttons, then the owner, and round again.
    void tabOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        using kvtest::names;
        // Every order ends with the command buttons and then the owner drop-down, after which Tab
        // wraps to the first field.
        const QStringList tail = kvtest::CommandButtons + QStringList{"cbFields_0"};
        QTest::newRow("education") << "frmEducation"
                                   << names("txtFields", {1, 2}) + QStringList{"cbFields_1"} +
                                          names("txtFields", {4, 5, 6, 7, 8, 9, 10, 11, 12}) + tail;
        // Parents interleave the living and together marks with the name and address boxes, and
        // each state drop-down takes the place of a state box.
        QTest::newRow("parents") << "frmParents"
                                 << QStringList{"txtFields_1", "chkFields_0", "txtFields_2", "chkFields_1", "txtFields_3", "cbFields_1"} +
                                        names("txtFields", {5, 6, 7, 8, 9, 10}) +
                                        QStringList{"chkFields_2", "txtFields_11", "txtFields_12", "cbFields_2"} +
                                        names("txtFields", {14, 15, 16, 17, 18, 19}) + tail;
        // Employment puts Current (chkFields_0) after the dates, and visits its benefit marks in
        // the order 6 down to 1, then 7 to 9.
        QTest::newRow("employment") << "frmEmployment"
                                    << names("txtFields", {1, 2, 3, 4}) + QStringList{"cbFields_1"} +
                                           names("txtFields", {6, 7, 8, 9, 10, 11}) + QStringList{"chkFields_0"} +
                                           names("txtFields", {12, 13, 14, 15}) + names("chkFields", {6, 5, 4, 3, 2, 1, 7, 8, 9}) +
                                           QStringList{"txtFields_16"} + tail;
        // Organizations visit all thirteen marks in index order before the comment box.
        QTest::newRow("organizations") << "frmOrganizations"
                                       << names("txtFields", {1, 2, 3, 4}) + QStringList{"cbFields_1"} +
                                              names("txtFields", {6, 7, 8, 9, 10}) +
                                              names("chkFields", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) + QStringList{"txtFields_11"} +
                                              tail;
    }
    void tabOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        Household h;
        addRow(h, form);
        // One row is added first so the screen opens on a record rather than empty.
        kvtest::checkTabOrder(h, form, order);
    }

    // Education and parents report a failed load themselves and stay, browsing: their owner drop-down takes no
    // typing, so the Tab the window takes as it comes forward checks nothing. Employment and organizations leave
    // it to the main window, and then no half-loaded screen stays behind.
    void aFailedLoad_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stays");
        // Node is the tree entry the host clicks to open the form. The title is the one box
        // expected, and stays says whether the form must still exist afterward.
        QTest::newRow("education") << "frmEducation" << 5 << "Form Load Error" << true;
        QTest::newRow("parents") << "frmParents" << 9 << "Form Load Error" << true;
        QTest::newRow("employment") << "frmEmployment" << 15 << "NodeClick Error" << false;
        QTest::newRow("organizations") << "frmOrganizations" << 16 << "NodeClick Error" << false;
    }
    void aFailedLoad() {
        QFETCH(QString, form);
        QFETCH(int, node);
        QFETCH(QString, title);
        QFETCH(bool, stays);
        Household h;
        addRow(h, form);
        auto* host = kvtest::showHost();
        // Dropping LUStates after the row is added makes opening the screen fail, as the title
        // checks below expect.
        Db().execute(QStringLiteral("DROP TABLE LUStates"));
        // OK is queued for the single error box the failed load should raise.
        h.boxes.answer(vbOK);
        host->tvTree_NodeClick(node);
        // Events are processed so that anything queued by the node click, including activation,
        // runs before the checks.
        QApplication::processEvents();
        QCOMPARE(h.titles(), QStringList{title});
        // Education and parents must still be open; employment and organizations must be gone.
        QCOMPARE(FindForm(form) != nullptr, stays);
        // A screen that stays is left with its owner drop-down locked, which is why the Tab on
        // activation checks nothing.
        if (auto* f = dynamic_cast<RecordScreen*>(FindForm(form))) QVERIFY(IsLocked(f->cbFields[0]));
    }
};

// Builds the application and runs every private slot in turn. The moc include that follows is
// needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestFamily)
#include "tst_family.moc"
