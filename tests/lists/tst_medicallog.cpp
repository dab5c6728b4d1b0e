/*
 * Drives the medical log list screen and its edit dialog against a test database: entries are
 * written straight to the tables, the list is opened, and the dialog is answered by callbacks or
 * by its widgets, buttons and keys. The helpers insert doctors and log entries with SQL and read
 * back the newest stored row, so each test compares what the screen stored with what it shows. The
 * tests cover how the chosen family member filters the list, how typed names map to stored
 * identifiers and dates to ISO text, the dialog's checks and focus rules, saving after a member is
 * removed, printing and deleting the last entry.
 */
#include "lists/frmmedicallog.h"
#include "lists/listfixture.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "session/globals.h"
#include "support/screenfixture.h"

#include <QTest>

using namespace kv;
using kvtest::answerDialog;
using kvtest::gridColumn;
using kvtest::Household;
using kvtest::openList;

namespace {

using Edit = frmMedLogEdit;

// Returns the new row's identifier, so two doctors given the same name still get distinct
// identifiers.
qint64 doctor(const QString& name) {
    Db().execute(QStringLiteral("INSERT INTO Doctors (Name) VALUES (?)"), {name});
    return Db().lastInsertId();
}

// A null start leaves the treatment start date empty; the description is stored exactly as given,
// so stored-form doubled ampersands must be passed in already doubled.
qint64 entry(qint64 person, qint64 doc, const QVariant& start, const QString& description) {
    Db().execute(QStringLiteral("INSERT INTO MedicalLog (PersonID, MedicalID, TreatmentStartDate, Description) VALUES (?, ?, ?, ?)"),
                 {person, doc, start, description});
    return Db().lastInsertId();
}

// The newest entry matching the condition, which is pasted into the SQL as written; an empty list
// when nothing matches.
QVariantList storedRow(const QString& where = QStringLiteral("1=1")) {
    const auto rows =
        Db().rows(QStringLiteral("SELECT PersonID, MedicalID, TreatmentStartDate, TreatmentEndDate, Description FROM MedicalLog WHERE ") +
                  where + QStringLiteral(" ORDER BY ID DESC"));
    return rows.isEmpty() ? QVariantList() : rows.first();
}

int entries() { return Db().scalar(QStringLiteral("SELECT count(*) FROM MedicalLog")).toInt(); }

// Types text into each box as a user would; the names are matched to members and doctors only when
// the dialog checks them.
void fill(Edit& d, const QString& patient, const QString& doc, const QString& start, const QString& end, const QString& description) {
    SetText(d.cbPatientName, patient);
    SetText(d.cbDoctorName, doc);
    SetText(d.txtStartDate, start);
    SetText(d.txtEndDate, end);
    SetText(d.txtDescription, description);
}

}  // namespace

class TestMedicalLog : public QObject {
    Q_OBJECT
private slots:
    // An empty member means the whole family, where an entry whose person identifier is no member
    // still lists, with an empty name.
    void listsTheSelection_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QStringList>("patients");
        QTest::newRow("whole family, gone patient included") << "" << QStringList{"Ann Smith", "Bob Smith", ""};
        QTest::newRow("one member") << "Bob Smith" << QStringList{"Bob Smith"};
    }
    void listsTheSelection() {
        QFETCH(QString, member);
        QFETCH(QStringList, patients);
        Household h;
        const qint64 doc = doctor(QStringLiteral("Dr. Jones"));
        const qint64 first = entry(h.id(QStringLiteral("Ann Smith")), doc, QStringLiteral("2003-01-02"), QStringLiteral("Flu"));
        // Doctor identifier doc + 7 has no Doctors row, and person 999 below is no member of the
        // household.
        entry(h.id(QStringLiteral("Bob Smith")), doc + 7, QVariant(), QStringLiteral("Knee"));
        entry(999, doc, QVariant(), QStringLiteral("Old"));
        h.select(member);
        auto* f = openList<frmMedicalLog>();
        QCOMPARE(f->Caption(), QStringLiteral("Medical Log -- ") + (member.isEmpty() ? QStringLiteral("Whole Family") : member));
        QCOMPARE(gridColumn(f, 1), patients);
        if (member.isEmpty()) {
            // The first entry's ISO start date is shown month/day/year with no leading zeros; the
            // two entries without a start show nothing.
            QCOMPARE(gridColumn(f, 2), (QStringList{"1/2/2003", "", ""}));     // shown M/D/YYYY
            QCOMPARE(gridColumn(f, 4), (QStringList{"Dr. Jones", "", "Dr. Jones"}));   // a gone doctor shows no name
            // Opening the list makes the first entry current and sets the global attachment key
            // from its identifier.
            QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("MRec_%1_0").arg(first));
        }
        // The status shows the current entry's position counting from one.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1"));
    }

    void addStoresIdentifiersAndIsoDates() {
        Household h;
        const qint64 doc = doctor(QStringLiteral("Dr. Jones"));
        doctor(QStringLiteral("Dr. Adams"));
        auto* f = openList<frmMedicalLog>();
        answerDialog<Edit>([](Edit& d) {
            // Every member and every doctor, in name order, nobody preset.
            QCOMPARE(d.cbPatientName->count(), 2);
            QCOMPARE(d.cbDoctorName->itemText(0), QStringLiteral("Dr. Adams"));
            QCOMPARE(Text(d.cbPatientName), QString());
            fill(d, QStringLiteral("Bob Smith"), QStringLiteral("Dr. Jones"), QStringLiteral("January 2, 2003"), QString(),
                 QStringLiteral("X-ray & cast"));
        });
        // Opens the dialog, which the callback above fills, and saves what it returns.
        f->cmdAdd_Click();
        // The names are stored as the member's and doctor's identifiers, the long-form date as ISO
        // text, the empty end date as null, and the lone ampersand doubled.
        QCOMPARE(storedRow(), (QVariantList{h.id(QStringLiteral("Bob Smith")), doc, QStringLiteral("2003-01-02"), QVariant(),
                                            QStringLiteral("X-ray && cast")}));
        QCOMPARE(gridColumn(f, 2), QStringList{"1/2/2003"});
        QCOMPARE(gridColumn(f, 3), QStringList{""});
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1"));
        // Besides the dialog itself, nothing asked or warned during the add.
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Two members, or two doctors, of one name: an edit keeps the entry's own, and an entry chosen from a
    // list stands for its own member or doctor.
    void equalNamesKeepTheirOwnRows() {
        Household h({QStringLiteral("John Smith"), QStringLiteral("John Smith")});
        const qint64 secondJohn = h.personIds[2];
        const qint64 firstDoc = doctor(QStringLiteral("Dr. Lee")), secondDoc = doctor(QStringLiteral("Dr. Lee"));
        const qint64 id = entry(secondJohn, secondDoc, QVariant(), QStringLiteral("Checkup"));
        auto* f = openList<frmMedicalLog>();
        // The edit changes only the description, so the names in the boxes are left as the dialog
        // filled them.
        answerDialog<Edit>([](Edit& d) { SetText(d.txtDescription, QStringLiteral("Yearly checkup")); });
        f->cmdEdit_Click();
        // Both identifiers still point at the entry's own member and doctor, not at the first row
        // of the same name.
        QCOMPARE(storedRow(QStringLiteral("ID = %1").arg(id)).mid(0, 2), (QVariantList{secondJohn, secondDoc}));
        answerDialog<Edit>([=](Edit& d) {
            QCOMPARE(d.cbPatientName->count(), 2);
            // The texts are equal, so the rows are picked by item data, which carries the
            // identifiers.
            d.cbPatientName->setCurrentIndex(d.cbPatientName->findData(secondJohn));
            d.cbDoctorName->setCurrentIndex(d.cbDoctorName->findData(firstDoc));
            SetText(d.txtDescription, QStringLiteral("Flu"));
        });
        f->cmdAdd_Click();
        QCOMPARE(storedRow().mid(0, 2), (QVariantList{secondJohn, firstDoc}));
        QCOMPARE(entries(), 2);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // The dialog shows the stored names, the date month/day/year and the description with single
    // ampersands; on save, the end date typed with a two-digit year is stored as four-digit ISO
    // text and the description doubled again.
    void editFillsTheDialog() {
        Household h;
        const qint64 doc = doctor(QStringLiteral("Dr. Jones"));
        const qint64 id = entry(h.id(QStringLiteral("Ann Smith")), doc, QStringLiteral("2003-01-02"), QStringLiteral("Rest && fluids"));
        auto* f = openList<frmMedicalLog>();
        answerDialog<Edit>([](Edit& d) {
            QCOMPARE(Text(d.cbPatientName), QStringLiteral("Ann Smith"));
            QCOMPARE(Text(d.cbDoctorName), QStringLiteral("Dr. Jones"));
            QCOMPARE(Text(d.txtStartDate), QStringLiteral("1/2/2003"));
            QCOMPARE(Text(d.txtDescription), QStringLiteral("Rest & fluids"));
            SetText(d.txtEndDate, QStringLiteral("2/14/03"));
        });
        f->cmdEdit_Click();
        QCOMPARE(storedRow(QStringLiteral("ID = %1").arg(id)),
                 (QVariantList{h.id(QStringLiteral("Ann Smith")), doc, QStringLiteral("2003-01-02"), QStringLiteral("2003-02-14"),
                               QStringLiteral("Rest && fluids")}));
        QCOMPARE(entries(), 1);
    }

    // An empty title means no box is expected; focus names the box that must then hold the focus
    // with its text selected.
    void dialogChecks_data() {
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all good, dates empty") << "Ann Smith" << "Dr. Jones" << "" << "" << "" << "";
        QTest::newRow("end before start is fine") << "Ann Smith" << "Dr. Jones" << "3/1/2005" << "1/1/2005" << "" << "";
        // A date that cannot exist is refused like text that is no date at all.
        QTest::newRow("start that does not exist")
            << "Ann Smith" << "Dr. Jones" << "2/30/2005" << "" << "Invalid Date Format" << "txtStartDate";
        // The start date is checked first, so only one box appears and the bad end is not
        // reported.
        QTest::newRow("start not a date, end looked at later")
            << "Ann Smith" << "Dr. Jones" << "soon" << "never" << "Invalid Date Format" << "txtStartDate";
        QTest::newRow("bad end") << "Ann Smith" << "Dr. Jones" << "" << "13/1/2005" << "Invalid Date Format" << "txtEndDate";
        // Names must match exactly, case included, for doctors and for members alike.
        QTest::newRow("doctor in other case") << "Ann Smith" << "dr. jones" << "" << "" << "No Matching Doctor" << "cbDoctorName";
        QTest::newRow("no doctor") << "Ann Smith" << "" << "" << "" << "No Matching Doctor" << "cbDoctorName";
        QTest::newRow("patient no member") << "ann smith" << "Dr. Jones" << "" << "" << "No Matching Family Member" << "cbPatientName";
    }
    void dialogChecks() {
        QFETCH(QString, patient);
        QFETCH(QString, doc);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        Household h;
        doctor(QStringLiteral("Dr. Jones"));
        // The dialog is shown and activated and pending events run, so that focus moves work as
        // they would for a user.
        auto* d = FormInstance<Edit>();
        d->Show();
        d->activateWindow();
        QApplication::processEvents();
        fill(*d, patient, doc, start, end, QStringLiteral("a & b"));
        d->cmdOK_Click();
        // Success is set only when every check passes.
        QCOMPARE(d->Success, title.isEmpty());
        QCOMPARE(h.titles(), title.isEmpty() ? QStringList() : QStringList{title});
        if (title.isEmpty()) {
            QVERIFY(!d->isVisible() && d->IsLoaded());              // hidden, kept for the screen to read
            // Passing the checks doubles the lone ampersand in the box, ready for storing.
            QCOMPARE(Text(d->txtDescription), QStringLiteral("a && b"));
            return;
        }
        // On a failed check the dialog stays open, the offending box takes the focus with all its
        // text selected, and the description is left untouched.
        QVERIFY(d->isVisible());
        QWidget* box = d->Box(focus);
        QVERIFY(box->hasFocus());
        QCOMPARE(SelectedText(box), Text(box));
        QCOMPARE(Text(d->txtDescription), QStringLiteral("a & b"));
        if (title == QLatin1String("No Matching Doctor"))
            QVERIFY(
                h.boxes.boxes[0].text.startsWith(QStringLiteral("The doctor's name entered, ") + doc + QStringLiteral(", does not match")));
    }

    // With no doctors in the table, a different message is shown: untitled, with only an OK
    // button, and the dialog does not succeed.
    void noDoctorsAtAll() {
        Household h;
        auto* d = FormInstance<Edit>();
        fill(*d, QStringLiteral("Ann Smith"), QStringLiteral("Dr. Who"), QString(), QString(), QString());
        d->cmdOK_Click();
        QCOMPARE(h.boxes.boxes.size(), 1);
        QCOMPARE(h.boxes.boxes[0].title, QString());
        QCOMPARE(h.boxes.boxes[0].style, int(vbOKOnly));
        QVERIFY(h.boxes.boxes[0].text.startsWith(QStringLiteral("No doctors have been entered through the Doctors screen.")));
        QVERIFY(!d->Success);
    }

    void patientCheckHoldsTheFocusButNotCancel() {
        Household h;
        doctor(QStringLiteral("Dr. Jones"));
        auto* d = FormInstance<Edit>();
        d->Show();
        d->activateWindow();
        QApplication::processEvents();
        // A new entry's dialog opens with the focus in the patient box.
        QVERIFY(d->cbPatientName->hasFocus());
        d->cbPatientName->setEditText(QStringLiteral("Nobody"));
        // A real mouse click is used, so the check runs as the focus would leave the box.
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{"No Matching Family Member"});
        QVERIFY(d->cbPatientName->hasFocus() && d->isVisible());
        // The recorded titles stay at one, so Cancel raised no further check.
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);            // Cancel writes nothing, so it is never held
        QVERIFY(!d->IsLoaded());
        QCOMPARE(h.titles().size(), 1);
    }

    // Opening the patient list is not leaving the patient box: the list opens on the empty name of a new
    // entry, with no "No Matching Family Member" before it; Tab out of the still empty box is checked.
    void theEmptyPatientsListOpens_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
    void theEmptyPatientsListOpens() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Household h;
        doctor(QStringLiteral("Dr. Jones"));
        auto* f = openList<frmMedicalLog>();
        bool opened = false, focusInList = false, closed = false, checkedOnTab = false;
        QStringList titlesOnOpen, titlesBeforeTab;
        // Runs once the add has opened the modal dialog, inside the dialog's event loop; the flags
        // carry its results out for checking after the add returns.
        QTimer::singleShot(0, [&] {
            Edit* d = FindForm<Edit>();
            if (!d) return;
            // A dialog that is not active, or has the focus elsewhere, is cancelled at once so the
            // add returns, leaving the flags false.
            if (!QTest::qWaitForWindowActive(d) || !d->cbPatientName->hasFocus()) return d->cmdCancel_Click();
            QTest::keyClick(d->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            opened = QTest::qWaitFor([d] { return d->cbPatientName->view()->isVisible(); });
            titlesOnOpen = h.titles();
            focusInList = d->cbPatientName->view()->hasFocus();
            // The popup list has its own window, so Escape is sent to that window.
            QTest::keyClick(d->cbPatientName->view()->window()->windowHandle(), Qt::Key_Escape);
            closed = QTest::qWaitFor([d] { return !d->cbPatientName->view()->isVisible(); });
            titlesBeforeTab = h.titles();
            QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
            checkedOnTab = h.titles() == QStringList{"No Matching Family Member"} && d->cbPatientName->hasFocus();
            // Closing the dialog ends its event loop and lets cmdAdd_Click return.
            d->cmdCancel_Click();
        });
        f->cmdAdd_Click();
        QVERIFY(opened);
        QCOMPARE(titlesOnOpen, QStringList());
        QVERIFY(focusInList);
        QVERIFY(closed);
        QCOMPARE(titlesBeforeTab, QStringList());
        QVERIFY(checkedOnTab);
    }

    void saveRefusesAPatientWhoIsGone() {
        Household h;
        doctor(QStringLiteral("Dr. Jones"));
        auto* f = openList<frmMedicalLog>();
        // The dialog's own check passes because the member still exists when OK is clicked.
        QTimer::singleShot(0, [] {
            Edit* d = FindForm<Edit>();
            fill(*d, QStringLiteral("Bob Smith"), QStringLiteral("Dr. Jones"), QString(), QString(), QStringLiteral("Checkup"));
            d->cmdOK_Click();
            // The member goes after the dialog's check and before the save reads the name.
            Db().execute(QStringLiteral("DELETE FROM Person WHERE LegalName = 'Bob Smith'"));
        });
        f->cmdAdd_Click();
        QCOMPARE(entries(), 0);
        QCOMPARE(h.titles(), QStringList{"No Matching Family Member"});
        // The failed save keeps the screen adding, with Update and Cancel shown so the entry can
        // still be saved.
        QVERIFY(f->mbAdding && f->cmdUpdate->isVisibleTo(f) && f->cmdCancel->isVisibleTo(f));
        // The hidden dialog keeps the texts: Update saves once the name names a member again.
        Db().execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES ('Bob Smith', 3)"));
        // Update saves from the hidden dialog's texts, now matching the reinserted member, whose
        // new identifier is what gets stored.
        f->cmdUpdate_Click();
        QCOMPARE(entries(), 1);
        QCOMPARE(storedRow().at(0).toLongLong(), h.id(QStringLiteral("Bob Smith")));
        QVERIFY(!f->mbAdding && f->cmdAdd->isVisibleTo(f));
    }

    // With the list narrowed to one member, an entry added for another member is stored but does
    // not join the shown rows.
    void anotherMembersEntryLeavesTheList() {
        Household h;
        const qint64 doc = doctor(QStringLiteral("Dr. Jones"));
        entry(h.id(QStringLiteral("Ann Smith")), doc, QVariant(), QStringLiteral("a"));
        entry(h.id(QStringLiteral("Ann Smith")), doc, QVariant(), QStringLiteral("b"));
        h.select(QStringLiteral("Ann Smith"));
        auto* f = openList<frmMedicalLog>();
        answerDialog<Edit>(
            [](Edit& d) { fill(d, QStringLiteral("Bob Smith"), QStringLiteral("Dr. Jones"), QString(), QString(), QString()); });
        f->cmdAdd_Click();
        QCOMPARE(entries(), 3);
        QCOMPARE(gridColumn(f, 5), (QStringList{"a", "b"}));
        // The status gives position 2 of the two entries still listed.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 2"));
    }

    void printsAndDeletes() {
        Household h;
        const qint64 doc = doctor(QStringLiteral("Dr. Jones"));
        entry(h.id(QStringLiteral("Ann Smith")), doc, QStringLiteral("2003-01-02"), QStringLiteral("Rest && fluids"));
        auto* f = openList<frmMedicalLog>();
        // The window is resized so the grid has a width for the printed column widths to be worked
        // out from.
        f->resize(900, 600);
        f->PrintGrid();
        // The print goes to the recorded log, and printedLines gives the lines read back from page
        // one.
        const QStringList lines = kvtest::printedLines(h.boxes.printLog->pageLines(1));
        QCOMPARE(lines.at(0).trimmed(),
                 QStringLiteral("The Medical Log -- Whole Family Listing As Of ") + MediumDate(QDate::currentDate()));
        QCOMPARE(lines.at(1).simplified(), QStringLiteral("LegalName StartDate EndDate Doctor Description"));
        QCOMPARE(lines.at(2).simplified(), QStringLiteral("Ann Smith 1/2/2003 Dr. Jones Rest & fluids"));
        // The listing rule turns the stored pair into one ampersand and a blank, so the cell keeps
        // its stored length.
        QVERIFY(lines.at(2).contains(QStringLiteral("Rest &  fluids")));
        // One listing width for each of the five printed columns.
        QCOMPARE(f->ListingWidths().size(), size_t(5));

        f->cmdFirst_Click();
        // The Yes answer is queued before the delete asks to confirm.
        h.boxes.answer(vbYes);
        f->cmdDelete_Click();
        QCOMPARE(entries(), 0);
        // Deleting the only entry ends with a notice, and the log screen then unloads itself.
        QCOMPARE(h.boxes.boxes.last().text,
                 QStringLiteral("There are no more entries in the medical log. The medical log will be closed."));
        QVERIFY(!f->IsLoaded());
    }
};

QTEST_MAIN(TestMedicalLog)
#include "tst_medicallog.moc"
