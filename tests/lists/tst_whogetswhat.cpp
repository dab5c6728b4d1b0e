/*
 * Drives the frmWhoGetsWhat list screen and its frmWhoGetsWhatEdit dialog the way a person would,
 * through the button handlers, key presses, printing and saving, and checks the WhoGetsWhat table,
 * the grid, the status label and the boxes shown. Each test builds a Household from the fixture,
 * fills the table with addRows and opens the list with openList. Answers to boxes (h.boxes.answer)
 * and the dialog's behaviour (answerDialog) are queued before the click that raises them, because
 * they come up while that click runs. h.boxes also records the boxes shown, beeps, the print log
 * and the file requests for the checks afterwards.
 */
#include "chrome/printout.h"
#include "lists/frmwhogetswhat.h"
#include "lists/listfixture.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "session/globals.h"
#include "storage/householdlock.h"
#include "support/householdfiles.h"
#include "support/screenfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace kv;
using kvtest::answerDialog;
using kvtest::gridColumn;
using kvtest::Household;
using kvtest::openList;

namespace {

// Each Person is "to " plus its item, e.g. "Piano" gets "to Piano", which the print test then
// finds in the second column.
void addRows(const QStringList& items) {
    for (const QString& i : items)
        Db().execute(QStringLiteral("INSERT INTO WhoGetsWhat (Item, Person) VALUES (?, ?)"), {i, QStringLiteral("to ") + i});
}

// The column name is spliced into the statement, so only the fixed names used here are passed;
// rows come in ID order, the order they were added.
QStringList stored(const QString& column = QStringLiteral("Item")) {
    QStringList out;
    for (const auto& r : Db().rows(QStringLiteral("SELECT %1 FROM WhoGetsWhat ORDER BY ID").arg(column))) out << r.at(0).toString();
    return out;
}

using Edit = frmWhoGetsWhatEdit;

}  // namespace

class TestWhoGetsWhat : public QObject {
    Q_OBJECT
private slots:
    // With no rows, Edit and Delete each answer with a "No Entries" box, the moves do nothing at
    // all, not even beep, and the list stays open.
    void emptyList() {
        Household h;
        auto* f = openList<frmWhoGetsWhat>();
        QCOMPARE(f->Caption(), QStringLiteral("Who Gets What Information"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 0"));
        // With no current row the attachment key carries 0 where the row's ID goes.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("WRec_0_0"));
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  0"));
        f->cmdEdit_Click();
        f->cmdDelete_Click();
        f->cmdNext_Click();
        f->cmdPrevious_Click();
        f->cmdFirst_Click();
        QCOMPARE(h.titles(), (QStringList{"No Entries", "No Entries"}));
        QCOMPARE(h.boxes.boxes[0].text, QStringLiteral("There are no entries to edit."));
        QCOMPARE(h.boxes.boxes[1].text, QStringLiteral("There are no entries to delete."));
        QCOMPARE(h.boxes.beeps, 0);
        QVERIFY(f->IsLoaded());
    }

    // A single typed "&" is stored doubled, so "Ring & watch" becomes "Ring && watch", and the
    // dialog halves it again when it reads the row back.
    void addEditDeleteWithAmpersands() {
        Household h;
        auto* f = openList<frmWhoGetsWhat>();
        answerDialog<Edit>([](Edit& d) {
            QCOMPARE(Text(d.txtItem), QString());
            SetText(d.txtItem, QStringLiteral("Ring & watch"));
            SetText(d.txtPerson, QStringLiteral("Ann's niece"));
        });
        // answerDialog was set up above because the dialog comes up inside this click.
        f->cmdAdd_Click();
        QCOMPARE(stored(), QStringList{"Ring && watch"});
        QCOMPARE(stored(QStringLiteral("Person")), QStringList{"Ann's niece"});     // apostrophes as typed
        QCOMPARE(gridColumn(f, 1), QStringList{"Ring && watch"});                   // the grid shows the stored text
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(f->cmdAdd->isVisibleTo(f) && !f->cmdUpdate->isVisibleTo(f));
        QVERIFY(!FindForm<Edit>());                                                  // the save unloaded it

        answerDialog<Edit>([](Edit& d) {
            QCOMPARE(Text(d.txtItem), QStringLiteral("Ring & watch"));              // the dialog shows " & " again
            SetText(d.txtItem, QStringLiteral("Ring & watch & chain"));
        });
        f->cmdEdit_Click();
        QCOMPARE(stored(), QStringList{"Ring && watch && chain"});

        // Yes answers the delete question; OK answers the box that follows the deletion of the
        // last row.
        h.boxes.answer(vbYes);
        h.boxes.answer(vbOK);
        f->cmdDelete_Click();
        QCOMPARE(stored(), QStringList());
        QCOMPARE(h.titles().last(), QStringLiteral("No Entries"));
        QCOMPARE(h.boxes.boxes.last().text,
                 QStringLiteral("There are no more entries in the who gets what log.  The who gets what log will be closed."));
        // Deleting the last row closes the list itself.
        QVERIFY(!f->IsLoaded());
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Each row gives the action, whether the dialog saves, the status expected afterwards and the
    // row count. All start on the third of three rows: a saved add lands on the new fourth row,
    // the edit and the cancelled cases go back to the first row, and deleting the third row leaves
    // the second one current.
    void whereTheRowStandsAfterwards_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("rows");
        QTest::newRow("add saved: last row") << "add" << true << "Record: 4" << 4;
        QTest::newRow("edit saved: first row") << "edit" << true << "Record: 1" << 3;
        QTest::newRow("add cancelled: first row") << "add" << false << "Record: 1" << 3;
        QTest::newRow("edit cancelled: first row") << "edit" << false << "Record: 1" << 3;
        QTest::newRow("delete: second row") << "delete" << true << "Record: 2" << 2;
    }
    void whereTheRowStandsAfterwards() {
        QFETCH(QString, action);
        QFETCH(bool, ok);
        QFETCH(QString, status);
        QFETCH(int, rows);
        Household h;
        addRows({"a", "b", "c"});
        auto* f = openList<frmWhoGetsWhat>();
        // Two Next clicks from the first row make the third row current.
        f->cmdNext_Click();
        f->cmdNext_Click();
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 3"));
        if (action == QLatin1String("delete")) {
            h.boxes.answer(vbYes);
            f->cmdDelete_Click();
            QCOMPARE(stored(), (QStringList{"a", "b"}));
        } else {
            // ok tells answerDialog whether the dialog saves or cancels.
            answerDialog<Edit>([](Edit& d) { SetText(d.txtItem, QStringLiteral("new")); }, ok);
            action == QLatin1String("add") ? f->cmdAdd_Click() : f->cmdEdit_Click();
        }
        QCOMPARE(f->lblStatus->text(), status);
        QCOMPARE(f->rs().RecordCount(), rows);
        // The grid's row index counts from 0 and AbsolutePosition from 1, so grid row 2 is record
        // 3.
        QCOMPARE(f->grdDataGrid->currentIndex().row() + 1, f->rs().AbsolutePosition());
        if (!ok) QCOMPARE(stored(), (QStringList{"a", "b", "c"}));
        if (ok && action == QLatin1String("edit")) QCOMPARE(stored(), (QStringList{"a", "b", "new"}));
        // Whatever the outcome, the screen is out of its adding and editing states with Add shown.
        QVERIFY(!f->mbAdding && !f->mbEditing && f->cmdAdd->isVisibleTo(f));
        QVERIFY(h.treeEnabled && h.addMemberEnabled);       // this screen never touches them
    }

    // The dialog is left by its close box rather than Cancel, and what was typed must not reach
    // the table.
    void closingTheDialogCancels() {
        Household h;
        addRows({"a"});
        auto* f = openList<frmWhoGetsWhat>();
        // A zero-delay timer runs from the event loop while the dialog is up, so the dialog can be
        // found.
        QTimer::singleShot(0, [] {
            Edit* d = FindForm<Edit>();
            SetText(d->txtItem, QStringLiteral("typed"));
            d->close();
        });
        f->cmdEdit_Click();
        QCOMPARE(stored(), QStringList{"a"});
        QVERIFY(f->cmdEdit->isVisibleTo(f));
    }

    // Add or Edit pressed by Enter opens the dialog; however the dialog is left without saving, the focus
    // is back on the button that opened it.
    void aCancelledDialogGivesTheFocusBack_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Add, Cancel") << true << false;
        QTest::newRow("Add, close box") << true << true;
        QTest::newRow("Edit, Cancel") << false << false;
        QTest::newRow("Edit, close box") << false << true;
    }
    void aCancelledDialogGivesTheFocusBack() {
        QFETCH(bool, adding);
        QFETCH(bool, closeBox);
        Household h;
        addRows({"a"});
        auto* f = openList<frmWhoGetsWhat>();
        bool shown = false;
        // shown stays false when no dialog is found, so the check below fails instead of the
        // lambda using a null pointer.
        QTimer::singleShot(0, [&] {
            Edit* d = FindForm<Edit>();
            shown = d && d->isVisible();
            if (!d) return;
            if (closeBox) d->close();
            else QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        QPushButton* opener = adding ? f->cmdAdd : f->cmdEdit;
        opener->setFocus();
        // Return on the focused button presses it, as the person does.
        QTest::keyClick(opener, Qt::Key_Return);
        QVERIFY(shown);
        QVERIFY(!f->mbAdding && !f->mbEditing);
        QCOMPARE(stored(), QStringList{"a"});
        QCOMPARE(f->focusWidget(), opener);
    }

    // After the delete question, answered either way, the focus is on Edit, never on Delete where the
    // next Space would ask again. The last row deleted closes the list.
    void theFocusLeavesDeleteAfterTheQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("left");
        // Each row gives the answer to the question, the items before, and the items left
        // afterwards.
        QTest::newRow("No") << int(vbNo) << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("Yes") << int(vbYes) << QStringList{"a", "b"} << QStringList{"b"};
        QTest::newRow("Yes, the last row") << int(vbYes) << QStringList{"a"} << QStringList();
    }
    void theFocusLeavesDeleteAfterTheQuestion() {
        QFETCH(int, answer);
        QFETCH(QStringList, items);
        QFETCH(QStringList, left);
        Household h;
        addRows(items);
        auto* f = openList<frmWhoGetsWhat>();
        h.boxes.answer(answer);
        // Deleting the only row raises a second box, answered here with OK.
        if (left.isEmpty()) h.boxes.answer(vbOK);
        f->cmdDelete->setFocus();
        // Space on the focused Delete button presses it.
        QTest::keyClick(f->cmdDelete, Qt::Key_Space);
        QCOMPARE(stored(), left);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        if (left.isEmpty()) {
            QVERIFY(!f->IsLoaded());
            return;
        }
        QCOMPARE(f->focusWidget(), f->cmdEdit);
        // The question was the only box.
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Delete Confirmation")});
    }

    // Logged out, Add, Edit and Delete are each refused with an "Invalid Login" box and the table
    // is untouched, while printing still goes ahead.
    void notLoggedIn() {
        Household h;
        addRows({"a"});
        gbLoggedIn = false;
        auto* f = openList<frmWhoGetsWhat>();
        f->cmdAdd_Click();
        f->cmdEdit_Click();
        f->cmdDelete_Click();
        QCOMPARE(h.titles(), (QStringList{"Invalid Login", "Invalid Login", "Invalid Login"}));
        QCOMPARE(stored(), QStringList{"a"});
        f->PrintGrid();
        QCOMPARE(h.boxes.printLog->documents, 1);
    }

    // Checks the printed page: every line starts with a 10-space margin, and each column is padded
    // to its width from ListingWidths plus one space.
    void printsEveryRowAndStandsPastTheEnd() {
        Household h;
        // The stored "&&" prints as "&" followed by a space, so the text keeps its length.
        addRows({"Grandfather's clock && key", "Piano"});
        auto* f = openList<frmWhoGetsWhat>();
        f->resize(800, 600);
        f->PrintGrid();
        const std::vector<int> w = f->ListingWidths();
        QCOMPARE(w.size(), size_t(2));
        const QString m(10, QLatin1Char(' '));
        const QStringList lines = kvtest::printedLines(h.boxes.printLog->pageLines(1));
        QCOMPARE(lines.at(0).trimmed(), QStringLiteral("The Who Gets What Information Listing As Of ") + MediumDate(QDate::currentDate()));
        QCOMPARE(lines.at(1), m + QStringLiteral("Item").leftJustified(w[0] + 1) + QStringLiteral("Person").leftJustified(w[1] + 1));
        // The Person text is too wide for its column and wraps: "key" goes to the next line, where
        // the Item column is left blank.
        QCOMPARE(lines.at(2), m + QStringLiteral("Grandfather's clock &  key").leftJustified(w[0] + 1) +
                                  QStringLiteral("to Grandfather's clock &  ").leftJustified(w[1] + 1));
        QCOMPARE(lines.at(3), m + QString(w[0] + 1, QLatin1Char(' ')) + QStringLiteral("key").leftJustified(w[1] + 1));
        // left(15) covers the 10-space margin plus "Piano".
        QCOMPARE(lines.at(4).left(15), m + QStringLiteral("Piano"));
        // The page ends with its number between dashes.
        QCOMPARE(lines.last().trimmed(), QStringLiteral("-1-"));
        // Printing walks every row and leaves the list past the end, with no current record.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 0"));
        f->cmdNext_Click();                                  // past the end: beeps and goes to the last row
        QCOMPARE(h.boxes.beeps, 1);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 2"));
    }

    void noPrinter() {
        Household h;
        addRows({"a"});
        auto* f = openList<frmWhoGetsWhat>();
        // The printer is taken away only after the list has opened.
        h.boxes.noPrinter = true;
        f->PrintGrid();
        // Without a printer the "No Printer" box is the only result, and the current row stays
        // where it was.
        QCOMPARE(h.titles(), QStringList{"No Printer"});
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1"));
    }

    void savesTheListing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name of the person's") << "list.txt";
        // 251 letters plus ".txt" make a name of 255 characters.
        QTest::newRow("a name as long as the system takes") << QString(251, QLatin1Char('n')) + ".txt";
    }
    void savesTheListing() {
        QFETCH(QString, name);
        Household h;
        addRows({"Bike && helmet"});
        auto* f = openList<frmWhoGetsWhat>();
        const QString file = h.path(name);
        h.boxes.chooseFile(file);
        // mSave_Click asks for the file name through the dialog answered above, then writes the
        // listing there.
        f->mSave_Click();
        const FileDialogRequest& asked = h.boxes.fileRequests.last();
        QCOMPARE(asked.title, QStringLiteral("Save As"));
        QCOMPARE(asked.filter, QStringLiteral("Text File (*.txt)|*.txt"));
        QCOMPARE(asked.defaultExt, QStringLiteral("txt"));
        QCOMPARE(asked.initialDir, ExportFolder());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        // The file holds exactly the grid text followed by a CRLF.
        QCOMPARE(text, f->BuildGridText() + QStringLiteral("\r\n"));
        QVERIFY(text.startsWith(QString(10, QLatin1Char(' ')) + QStringLiteral("The Who Gets What Information Listing As Of ")));
        QVERIFY(text.contains(QStringLiteral("Bike &  helmet")));
    }

    // Each row names a target that saving must refuse and the title of the box that says so; an
    // empty name means the save dialog was cancelled.
    void savingRefused_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("cancelled") << "" << "No Filename";
        QTest::newRow("the definition file") << "SplashDef.txt" << "Protected File";
        QTest::newRow("the database") << "Kinvault.mdb" << "Protected File";
        // The program's own names, whether they are there or not.
        QTest::newRow("the lock, held") << "Kinvault.mdb.lock" << "Protected File";
        QTest::newRow("the change record, not there") << "Kinvault.mdb.intent" << "Protected File";
        QTest::newRow("the database's write-ahead log, not there") << "Kinvault.mdb-wal" << "Protected File";
        QTest::newRow("a stored copy") << "Attachments/WRec_1_0_1.pdf" << "Protected File";
        QTest::newRow("a backup set's database") << "Backup/KinvaultBackup.mdb" << "Protected File";
        // Beside the household, where nothing else guards it.
        QTest::newRow("a backup's database on a stick") << "Stick/Trip.mdb" << "Protected File";
        QTest::newRow("another household's database, its restore cut short") << "Stick/Kinvault.mdb" << "Protected File";
        // More links than the system follows: where they lead cannot be told.
        QTest::newRow("85 links to the database") << "Stick/report.txt" << "Protected File";
    }
    void savingRefused() {
        QFETCH(QString, file);
        QFETCH(QString, title);
        Household h;
        addRows({"a"});
        auto* f = openList<frmWhoGetsWhat>();
        // The lock is held only in the row that names it, so that target is a lock in use.
        std::optional<files::HouseholdLock> lock;
        if (file == QLatin1String("Kinvault.mdb.lock")) lock.emplace();
        QTemporaryDir outside;
        // Names starting with "Stick/" are placed in a temporary folder outside the household.
        const QString path = file.startsWith(QLatin1String("Stick/")) ? outside.filePath(file) : h.path(file);
        // A copy of the database's bytes, compared afterwards to show that the refusal left it
        // untouched.
        const QByteArray database = kvtest::tree(h.path())[QStringLiteral("Kinvault.mdb")];
        if (file.endsWith(QLatin1String("report.txt"))) {
            kvtest::linkChain(path, h.path(QStringLiteral("Kinvault.mdb")), 85);
        } else if (file == QLatin1String("Stick/Kinvault.mdb")) {
            kvtest::restoreCutShort(QFileInfo(path).path());
        } else if (file.contains(QLatin1Char('/'))) {
            QVERIFY(QDir(h.path()).mkpath(QStringLiteral("Backup/KinvaultBackupAttachments")));
            // A backup's database, in the household or on a stick, is a household database.
            if (file.endsWith(QLatin1String(".mdb"))) kvtest::makeDatabase(path, {QStringLiteral("Ann")});
            else h.write(file, "kept for the household");
        }
        // Reads the target's bytes, or gives an empty array when it cannot be opened, as when it
        // does not exist.
        const auto read = [&] {
            QFile in(path);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        // Whether the target existed and what it held are taken before the save, so the checks
        // below show it was neither created, removed nor changed.
        const bool there = !file.isEmpty() && QFileInfo::exists(path);
        const QByteArray before = file.isEmpty() ? QByteArray() : read();
        if (file.isEmpty()) h.boxes.cancelFileDialog();
        else h.boxes.chooseFile(path);
        f->mSave_Click();
        QCOMPARE(h.titles(), QStringList{title});
        // The household's database is byte for byte what it was before the save.
        QCOMPARE(kvtest::tree(h.path())[QStringLiteral("Kinvault.mdb")], database);
        if (file.isEmpty()) return;
        QCOMPARE(QFileInfo::exists(path), there);
        QCOMPARE(read(), before);
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QString>("status");
        // Keys and modifiers are kept as ints in the data table and cast back when the key is
        // sent.
        const int ctrl = Qt::ControlModifier;
        // From the third of five rows.
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << "Record: 4";
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 0 << "Record: 2";
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << "Record: 5";
        QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << ctrl << "Record: 1";
        QTest::newRow("Ctrl+Shift+Up is Up") << int(Qt::Key_Up) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Record: 2";
        QTest::newRow("End") << int(Qt::Key_End) << 0 << "Record: 5";
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << "Record: 1";
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(QString, status);
        Household h;
        addRows({"a", "b", "c", "d", "e"});
        auto* f = openList<frmWhoGetsWhat>();
        f->cmdNext_Click();
        f->cmdNext_Click();
        f->grdDataGrid->setFocus();
        // The key goes to the grid, which holds the focus as it would after a click.
        QTest::keyClick(f->grdDataGrid, Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(f->lblStatus->text(), status);
    }

    void escapeCloses() {
        Household h;
        auto* f = openList<frmWhoGetsWhat>();
        f->grdDataGrid->setFocus();
        // Escape in the grid closes the list.
        QTest::keyClick(f->grdDataGrid, Qt::Key_Escape);
        QVERIFY(!f->IsLoaded());
    }

    void clickingARowMakesItCurrent() {
        Household h;
        addRows({"a", "b", "c"});
        auto* f = openList<frmWhoGetsWhat>();
        // Row index 2 is the third row; making it the grid's current index makes that row the
        // current record, as a click does.
        f->grdDataGrid->setCurrentIndex(f->gridModel->index(2, 1));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 3"));
        // GridText reads column 1 of the current row.
        QCOMPARE(f->GridText(1), QStringLiteral("c"));
    }

    // Attachments are tied to a row through a key built from the row's ID, and the label counts
    // those of the current row.
    void attachmentsOfTheCurrentRow() {
        Household h;
        addRows({"a", "b"});
        // Row "b" gets two attachments, SeqNum 0 and 1; row "a" gets none.
        const qint64 b = Db().scalar(QStringLiteral("SELECT ID FROM WhoGetsWhat WHERE Item = 'b'")).toLongLong();
        for (int i = 0; i < 2; ++i)
            Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum) VALUES (?, ?)"), {QStringLiteral("WRec_%1_0").arg(b), i});
        auto* f = openList<frmWhoGetsWhat>();
        // The list opens on row "a", which has no attachments.
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  0"));
        f->cmdNext_Click();
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("WRec_%1_0").arg(b));
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  2"));
        // Opening the attachments leaves the count as it was and raises no unexpected box.
        f->mAttachments_Click();
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  2"));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    void menusAndToolbar() {
        Household h;
        auto* f = openList<frmWhoGetsWhat>();
        QStringList keys;
        // Separators are left out, so only the named buttons are compared, in their order.
        for (QAction* a : f->Toolbar1->actions())
            if (!a->isSeparator()) keys << a->objectName();
        QCOMPARE(keys, (QStringList{"tbNew", "tbOpen", "tbBackup", "tbCopy", "tbCut", "tbPaste", "tbPrint", "tbAttach", "tbSave"}));
        QStringList menus;
        for (QMenu* m : f->Menus()) menus << m->title();
        QCOMPARE(menus, (QStringList{"&File", "Edi&t", "&Options", "&Windows", "&Help"}));
        QStringList options;
        // Each Options entry is written as its text, "=" and its shortcut, e.g. "Print=Ctrl+P".
        for (QAction* a : f->mOptions->actions()) options << a->text() + QLatin1Char('=') + a->shortcut().toString();
        QCOMPARE(options, (QStringList{"Attachments=Ctrl+A", "Print=Ctrl+P", "Save=Ctrl+S"}));
        // Exit asks the host to unload exactly once.
        f->mExit_Click();
        QCOMPARE(h.unloadRequests, 1);
    }
};

QTEST_MAIN(TestWhoGetsWhat)
#include "tst_whogetswhat.moc"
