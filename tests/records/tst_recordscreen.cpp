/*
 * Drives the marriage record screen through Qt Test, one fresh household per slot. Each slot seeds
 * Marriage rows through Db(), opens the screen, clicks, types or calls its handlers, and then
 * checks the screen's labels, mode flags and fields against what the database holds. Message
 * boxes, the file dialog, the clipboard and printing go through h.boxes. A slot primes it with
 * answers before the action that asks, and reads back the box titles afterwards. gbLoggedIn is set
 * before the screen opens, so its first load already sees the login state. Slots that check focus
 * or tab order build a MainArea first, so the screen is shown inside a real main window.
 */
#include "chrome/registry.h"
#include "platform/controls.h"
#include "records/frmkinsheaf.h"
#include "records/frmmarriage.h"
#include "session/globals.h"
#include "storage/householdlock.h"
#include "support/heldkey.h"
#include "support/householdfiles.h"
#include "support/screenfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace kv;
using kvtest::Household;

namespace {

// Marriages of the household: Ann has n, Bob has m.
void addMarriages(const Household& h, int ann, int bob = 0) {
    // Ann's rows carry a date, a status and a state, so the mirrored boxes and the date format can
    // be checked. The spouse names count from 1, so "Ann spouse 2" is her second insert.
    for (int i = 1; i <= ann; ++i)
        Db().execute(
            QStringLiteral(
                "INSERT INTO Marriage (PersonID, MarriedTo, \"Date\", Status, State) VALUES (?, ?, '2001-02-03', 'Married', 'Ohio')"),
            {h.id(QStringLiteral("Ann Smith")), QStringLiteral("Ann spouse %1").arg(i)});
    // Bob's rows name only the spouse and leave Date empty. They are inserted after all of Ann's,
    // so insert order alone would put Bob last.
    for (int i = 1; i <= bob; ++i)
        Db().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, ?)"),
                     {h.id(QStringLiteral("Bob Smith")), QStringLiteral("Bob spouse %1").arg(i)});
}

// The spouse name box holds the MarriedTo text, so the slots read it to tell which row is current.
QString shown(frmMarriage* f) { return Text(f->txtFields[1]); }
// Counts the rows of every owner, so a slot can see whether Save or Delete reached the database at
// all.
int rows() { return Db().scalar(QStringLiteral("SELECT count(*) FROM Marriage")).toInt(); }

// processEvents runs what Show and activateWindow queued. Focus changes and the boxes of the first
// load are then settled before the caller looks at the screen.
frmMarriage* open() {
    auto* f = FormInstance<frmMarriage>();
    f->Show();
    f->activateWindow();
    QApplication::processEvents();
    return f;
}

// The main window's frame as the screens see it: a box of its own (where the focus rests when a screen
// opens, as after a click in the left pane) beside the area the screens are shown in.
struct MainArea {
    // The window is a member, so it goes with the MainArea. pane and area become children of
    // central through the layout, and the window deletes them with central.
    QMainWindow window;
    QLineEdit* pane = new QLineEdit;
    QMdiArea* area = new QMdiArea;
    // The area gets stretch 1, so a maximized screen has most of the width. The wait for
    // activation matters because focusWidget stays null while the window is inactive. The focus is
    // put on pane last, so any later move is the screen's own doing.
    MainArea() {
        auto* central = new QWidget;
        auto* lay = new QHBoxLayout(central);
        lay->addWidget(pane);
        lay->addWidget(area, 1);
        window.setCentralWidget(central);
        window.resize(1000, 700);
        // Screens shown after this call land in this area rather than in windows of their own.
        SetMdiArea(area);
        window.show();
        window.activateWindow();
        // Only a warning: the focus checks that follow then fail with the names they actually saw.
        if (!QTest::qWaitForWindowActive(&window)) qWarning("the main window did not become active");
        pane->setFocus();
    }
    // Runs before the members are destroyed, so the area is still alive when it is cleared. No
    // screen opened later is handed an area that is gone.
    ~MainArea() { SetMdiArea(nullptr); }
};

// Gives an empty name when nothing has focus, so a comparison fails with a readable value instead
// of dereferencing null.
QString focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

}  // namespace

// QTEST_MAIN runs each private slot in turn. A slot whose name ends in _data supplies rows to the
// slot of the same name without the suffix, which then runs once per row with the values fetched
// by QFETCH.
class TestRecordScreen : public QObject {
    Q_OBJECT
private slots:
    void loadsTheSelectionInMemberOrder() {
        Household h;
        // Raising Ann's Seq puts her after Bob. Bob's single row then shows first although it was
        // inserted last, so member order, not insert order, decides. Two rows for Ann plus one for
        // Bob give "1 of 3".
        Db().execute(QStringLiteral("UPDATE Person SET Seq = 3 WHERE LegalName = 'Ann Smith'"));
        addMarriages(h, 2, 1);
        auto* f = open();
        QCOMPARE(f->Caption(), QStringLiteral("Marriage Information for -- Whole Family"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 3"));
        QCOMPARE(shown(f), QStringLiteral("Bob spouse 1"));      // Bob comes first by Seq
        QCOMPARE(Text(f->cbFields[0]), QStringLiteral("Bob Smith"));
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  0"));
        // A freshly loaded screen is in browse mode: Add is shown and Save is hidden.
        QVERIFY(f->cmdAdd->isVisible() && !f->cmdUpdate->isVisible());
        // Bob's row has a NULL date, which comes out as an empty box, not as a default date.
        QCOMPARE(f->txtFields[2]->property("text").toString(), QString());   // Bob's row has no date
        f->cmdNext_Click();
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 1"));
        // The stored 2001-02-03 is shown month first and without leading zeros: 2/3/2001.
        QCOMPARE(Text(f->txtFields[2]), QStringLiteral("2/3/2001"));
        QCOMPARE(Text(f->txtFields[4]), QStringLiteral("Married"));           // the mirrors follow
        QCOMPARE(Text(f->txtFields[7]), QStringLiteral("Ohio"));
        // The attachment key is built from the owner's person id and the row's ID. It follows
        // navigation, so after Next it names Ann's row.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("Mar_%1_%2").arg(h.id(QStringLiteral("Ann Smith"))).arg(f->txtID->text()));
        // No box appeared that the slot had not primed an answer for.
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // With Bob selected, only his two rows load; Ann's one row is not counted.
    void oneMemberSelected() {
        Household h;
        addMarriages(h, 1, 2);
        h.select(QStringLiteral("Bob Smith"));
        auto* f = open();
        QCOMPARE(f->Caption(), QStringLiteral("Marriage Information for -- Bob Smith"));
        QCOMPARE(f->rs().RecordCount(), 2);
    }

    // The screen opens on an empty selection both ways; only the later checks differ.
    void emptySelectionStartsAdding_data() {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("logged in") << true;
        QTest::newRow("not logged in") << false;
    }
    void emptySelectionStartsAdding() {
        QFETCH(bool, loggedIn);
        // frmKinsheaf is registered by name because an adding screen proposes the owner that the
        // member screen shows.
        RegisterForm<frmKinsheaf>(QStringLiteral("frmKinsheaf"));
        Household h;
        // Set before open(), so the first load already decides between adding and the login box.
        gbLoggedIn = loggedIn;
        auto* f = open();
        // Save and Cancel show in both rows. Only a logged-in person gets mbAdding; the other gets
        // one "Invalid Login" box.
        QVERIFY(f->cmdUpdate->isVisible() && f->cmdCancel->isVisible());
        QCOMPARE(f->mbAdding, loggedIn);
        QCOMPARE(h.titles(), loggedIn ? QStringList() : QStringList{QStringLiteral("Invalid Login")});
        if (loggedIn) {
            QCOMPARE(f->lblStatus->text(), QStringLiteral("Add record"));
            // Adding disables the family tree until the add ends.
            QVERIFY(!h.treeEnabled);
            // The owner proposed is the member the member screen shows: the first of the family.
            QCOMPARE(Text(f->cbFields[0]), QStringLiteral("Ann Smith"));
        }
        // Cancel on a screen with no rows closes it and enables the tree and Add Member again;
        // nothing is written.
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QVERIFY(!f->IsLoaded());                                         // no rows: the screen closes
        QVERIFY(h.treeEnabled && h.addMemberEnabled);
        QCOMPARE(rows(), 0);
    }

    // With three rows, Next on the last and Previous on the first both leave the row where it is,
    // without a beep.
    void movesStopAtTheEnds() {
        Household h;
        addMarriages(h, 3);
        auto* f = open();
        f->cmdLast_Click();
        // Next past the end still returns true; it only sets mbAtEnd and keeps row 3 shown.
        QVERIFY(f->cmdNext_Click());
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 3"));
        QVERIFY(f->mbAtEnd);
        QCOMPARE(h.boxes.beeps, 0);
        f->cmdFirst_Click();
        f->cmdPrevious_Click();
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 1"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 3"));
        QCOMPARE(h.boxes.beeps, 0);
    }

    // start is the row the key is pressed on (1 or 3 of three), and expected is the row shown
    // after it. For example, start 1 with Ctrl+Down gives 3, while Ctrl+Shift+Down moves just one
    // row, to 2.
    void navigationKeys_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("expected");
        // The modifiers are stored as int because the data column is int; navigationKeys turns
        // them back into Qt::KeyboardModifiers.
        const int ctrl = Qt::ControlModifier, both = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 0 << 2;
        QTest::newRow("PageDown") << 1 << int(Qt::Key_PageDown) << 0 << 2;
        QTest::newRow("Ctrl+Down") << 1 << int(Qt::Key_Down) << ctrl << 3;
        QTest::newRow("Ctrl+Shift+Down") << 1 << int(Qt::Key_Down) << both << 2;
        QTest::newRow("Up") << 3 << int(Qt::Key_Up) << 0 << 2;
        QTest::newRow("Ctrl+PageUp") << 3 << int(Qt::Key_PageUp) << ctrl << 1;
        QTest::newRow("Ctrl+Shift+Up") << 3 << int(Qt::Key_Up) << both << 2;
        QTest::newRow("Home") << 3 << int(Qt::Key_Home) << 0 << 1;
        QTest::newRow("End") << 1 << int(Qt::Key_End) << 0 << 3;
    }
    // The keys are sent with focus in the spouse box, where Home, End, Up and Down are also keys a
    // text box knows. The screen must still move rows and not mark the row changed.
    void navigationKeys() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, expected);
        Household h;
        addMarriages(h, 3);
        auto* f = open();
        if (start == 3) f->cmdLast_Click();
        f->txtFields[1]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(mods));
        QCOMPARE(shown(f), QStringLiteral("Ann spouse %1").arg(expected));
        QVERIFY(!f->bChange);
    }

    // In browse mode, typing sets bChange without entering edit mode. Next then asks "Screen
    // Changes" and stays on the row.
    void typingInBrowseModeBlocksMoves() {
        Household h;
        addMarriages(h, 2);
        auto* f = open();
        f->txtFields[3]->setFocus();
        QTest::keyClick(f->txtFields[3], Qt::Key_Tab);
        QVERIFY(!f->bChange);                          // Tab and Enter never count
        f->txtFields[1]->setFocus();
        QTest::keyClick(f->txtFields[1], Qt::Key_Return);
        QVERIFY(!f->bChange);
        QTest::keyClicks(f->txtFields[1], QStringLiteral("x"));
        QVERIFY(f->bChange);
        // The answer is primed before the click, because the box appears while the click is still
        // being handled.
        h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdNext, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 2"));
        // Edit is the way out: Cancel drops the typing and nothing was written.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QVERIFY(!f->bChange);
        // ID 1 is the first row addMarriages inserted into the fresh table, so its stored name
        // shows the typed "x" never reached the database.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT MarriedTo FROM Marriage WHERE ID = 1")).toString(), QStringLiteral("Ann spouse 1"));
    }

    // Add is started from row 2. After Save, the screen shows row 1 of the new count, not the
    // added row or the row Add started from.
    void savedAddShowsTheFirstRow() {
        Household h;
        addMarriages(h, 2);
        auto* f = open();
        f->cmdNext_Click();
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        QVERIFY(f->mbAdding && !h.treeEnabled && !h.addMemberEnabled);
        QVERIFY(!f->bChange);
        // The owner is set directly, not typed, so bChange stays false until the spouse box
        // receives keys.
        SetText(f->cbFields[0], QStringLiteral("Bob Smith"));
        f->txtFields[1]->setFocus();
        QTest::keyClicks(f->txtFields[1], QStringLiteral("O'Hara"));
        QVERIFY(f->bChange);
        // A free-form date typed here is stored as 2003-01-02.
        QTest::keyClicks(f->txtFields[2], QStringLiteral("January 2, 2003"));
        // Status entry 2 is stored as "Divorced". The state list is never touched, and its entry
        // at the start of the add, Alabama, is stored.
        f->cbFields[1]->setCurrentIndex(2);
        // The text typed into txtFields[13] is stored in Comment.
        QTest::keyClicks(f->txtFields[13], QStringLiteral("line one"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 3"));
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 1"));
        QVERIFY(!f->mbAdding && h.treeEnabled && h.addMemberEnabled && !f->bChange);
        // The doubled apostrophe is SQL quoting; the query finds the row only if the typed
        // apostrophe was stored as one character.
        const auto row = Db().rows(
            QStringLiteral("SELECT PersonID, MarriedTo, \"Date\", Status, State, Comment FROM Marriage WHERE MarriedTo = 'O''Hara'"));
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0][0].toLongLong(), h.id(QStringLiteral("Bob Smith")));
        QCOMPARE(row[0][2].toString(), QStringLiteral("2003-01-02"));
        QCOMPARE(row[0][3].toString(), QStringLiteral("Divorced"));
        QCOMPARE(row[0][4].toString(), QStringLiteral("Alabama"));
        QCOMPARE(row[0][5].toString(), QStringLiteral("line one"));
    }

    // Ann has no rows, so the screen opens adding. The saved row belongs to Bob and is outside the
    // selection, so the screen still has nothing to show and closes. One row is written and the
    // tree is enabled again.
    void savedAddForAnotherMemberClosesAnEmptyScreen() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        auto* f = open();
        QVERIFY(f->mbAdding);
        SetText(f->cbFields[0], QStringLiteral("Bob Smith"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->IsLoaded());
        QCOMPARE(rows(), 1);
        QVERIFY(h.treeEnabled);
    }

    // Cancel returns to the row Add last started from, or to row 1 if Add has not been pressed
    // yet. An Edit never updates that remembered row. Traced: Edit on row 3 then Cancel gives row
    // 1; Add on row 2 then Cancel gives row 2; Edit on row 3 then Cancel gives row 2 again.
    void cancelReturnsToTheRememberedRow() {
        Household h;
        addMarriages(h, 3);
        auto* f = open();
        f->cmdLast_Click();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Edit record"));
        QVERIFY(h.treeEnabled);                                     // an edit leaves the tree alone
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 1"));         // no add yet: the first row
        f->cmdNext_Click();
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 2"));
        // The cancelled add left the recordset at three rows.
        QCOMPARE(f->rs().RecordCount(), 3);
        f->cmdLast_Click();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 2"));         // the last add's row
        QCOMPARE(Text(f->cbFields[0]), QStringLiteral("Ann Smith"));
        QCOMPARE(rows(), 3);
    }

    // at is the 1-based row deleted and after is the spouse shown next. Deleting the middle row
    // shows the one after it, and deleting the last shows the one before. An empty after means the
    // screen closes.
    void deleteShowsTheNextRow_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("after");
        QTest::newRow("middle") << 3 << 2 << QStringLiteral("Ann spouse 3");
        QTest::newRow("last") << 3 << 3 << QStringLiteral("Ann spouse 2");
        QTest::newRow("only") << 1 << 1 << QString();
    }
    void deleteShowsTheNextRow() {
        QFETCH(int, count);
        QFETCH(int, at);
        QFETCH(QString, after);
        Household h;
        addMarriages(h, count);
        auto* f = open();
        // at minus 1 Next clicks reach row at.
        for (int i = 1; i < at; ++i) f->cmdNext_Click();
        h.boxes.answer(vbYes);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Delete Confirmation")});
        // boxes[0] is the only box raised, the delete question, so its text can be checked word
        // for word.
        QCOMPARE(h.boxes.boxes[0].text, QStringLiteral("Are you sure you want to delete this marriage?"));
        QCOMPARE(rows(), count - 1);
        if (after.isEmpty()) {
            QVERIFY(!f->IsLoaded());
        } else {
            QCOMPARE(shown(f), after);
            QCOMPARE(f->rs().RecordCount(), count - 1);
        }
    }

    // Answering No leaves both rows and keeps row 1 shown.
    void deleteAnsweredNoChangesNothing() {
        Household h;
        addMarriages(h, 2);
        auto* f = open();
        h.boxes.answer(vbNo);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QCOMPARE(rows(), 2);
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 1"));
    }

    // Each of the three buttons raises its own "Invalid Login" box, three in all, and neither add
    // nor edit mode starts.
    void notLoggedInChangesNothing() {
        Household h;
        addMarriages(h, 1);
        gbLoggedIn = false;
        auto* f = open();
        for (QPushButton* b : {f->cmdAdd, f->cmdEdit, f->cmdDelete}) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList(3, QStringLiteral("Invalid Login")));
        QVERIFY(!f->mbAdding && !f->mbEditing);
        QCOMPARE(rows(), 1);
    }

    // With no row for the selection and nobody logged in, the screen waits with Save and Cancel: Save says
    // why nothing is saved, and nothing is.
    void saveWithoutTheLoginSaysWhy() {
        RegisterForm<frmKinsheaf>(QStringLiteral("frmKinsheaf"));
        Household h;
        gbLoggedIn = false;
        // This first answer is used by the "Invalid Login" box raised while the screen opens.
        h.boxes.answer(vbOK);
        auto* f = open();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        QVERIFY(f->cmdUpdate->isVisible() && !f->mbAdding);
        // Clearing the recorded boxes means the next title check sees only what Save raises.
        h.boxes.clearBoxes();
        h.boxes.answer(vbOK);
        // The Alt shortcut reaches Save only in an active window, so the slot waits for the screen
        // to become active first.
        QVERIFY(QTest::qWaitForWindowActive(f));
        // Save is reached through Alt+S while the focus is in the spouse box, not by clicking.
        QTest::keyClick(f->txtFields[1], Qt::Key_S, Qt::AltModifier);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        // A refused Save leaves the screen open and waiting, still in neither add nor edit mode.
        QVERIFY(f->IsLoaded() && f->cmdUpdate->isVisible() && !f->mbAdding && !f->mbEditing);
        QCOMPARE(rows(), 0);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // One string looks like a date but names a day February lacks; the other is not a date at all.
    void badDatesKeepTheFocusAndStopSave_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("impossible day") << QStringLiteral("31 Feb 2001");
        QTest::newRow("letters") << QStringLiteral("abc");
    }
    void badDatesKeepTheFocusAndStopSave() {
        QFETCH(QString, text);
        Household h;
        addMarriages(h, 1);
        auto* f = open();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        f->txtFields[2]->setFocus();
        // Selecting all makes the typed text replace the stored date instead of being appended to
        // it.
        SelectAllText(f->txtFields[2]);
        QTest::keyClicks(f->txtFields[2], text);
        h.boxes.answer(vbOK);
        // The refusal is checked after the answer: the title, the focus back on the date box, edit
        // mode kept, and the stored date unchanged.
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Date Married")});
        QCOMPARE(QApplication::focusWidget(), f->txtFields[2]);
        QVERIFY(f->mbEditing);                                      // Save did not act
        QCOMPARE(Db().scalar(QStringLiteral("SELECT \"Date\" FROM Marriage")).toString(), QStringLiteral("2001-02-03"));
        // Emptying the box saves Null.
        SelectAllText(f->txtFields[2]);
        QTest::keyClick(f->txtFields[2], Qt::Key_Delete);
        // An empty date box passes the check, Save leaves edit mode, and the column becomes NULL.
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->mbEditing);
        QVERIFY(Db().scalar(QStringLiteral("SELECT \"Date\" FROM Marriage")).isNull());
    }

    // With Ann's name set to NULL, her row's owner no longer matches any member. After First the
    // owner list says so, and Save refuses with "No Matching Family Member" while the screen keeps
    // editing.
    void anOwnerThatIsNoMemberIsRefused() {
        Household h;
        addMarriages(h, 1);
        Db().execute(QStringLiteral("UPDATE Person SET LegalName = NULL WHERE LegalName = 'Ann Smith'"));
        auto* f = open();
        // On the first load the owner list is simply empty; the "Owner has been deleted." text
        // appears only once First loads the row again.
        QCOMPARE(Text(f->cbFields[0]), QString());
        f->cmdFirst_Click();
        QCOMPARE(Text(f->cbFields[0]), QStringLiteral("Owner has been deleted."));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        f->txtFields[1]->setFocus();
        QTest::keyClicks(f->txtFields[1], QStringLiteral("changed"));
        h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("No Matching Family Member")});
        QVERIFY(f->mbEditing);
        QCOMPARE(Db().scalar(QStringLiteral("SELECT MarriedTo FROM Marriage")).toString(), QStringLiteral("Ann spouse 1"));
    }

    // An empty household opens the screen in add mode, so the boxes take typing at once.
    void textsKeepTheirLimitsAndApostrophes() {
        Household h;
        auto* f = open();
        SetText(f->cbFields[0], QStringLiteral("Bob Smith"));
        for (int i : {1, 3, 5, 6}) {
            f->txtFields[i]->setFocus();
            // 60 apostrophes are typed and 50 are kept, so the limit counts characters as typed.
            // Apostrophes are the character SQL quoting doubles. County, filled from one of these
            // boxes, stores exactly 50.
            QTest::keyClicks(f->txtFields[i], QString(60, QLatin1Char('\'')));
            QCOMPARE(Text(f->txtFields[i]).size(), 50);
        }
        // txtFields[10] is stored in LicenseLoc; its apostrophe must arrive unchanged.
        QTest::keyClicks(f->txtFields[10], QStringLiteral("Bank's box"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        QCOMPARE(Db().scalar(QStringLiteral("SELECT County FROM Marriage")).toString(), QString(50, QLatin1Char('\'')));
        QCOMPARE(Db().scalar(QStringLiteral("SELECT LicenseLoc FROM Marriage")).toString(), QStringLiteral("Bank's box"));
    }

    // Print All is started from row 2, yet every row prints once, in row order. Afterwards the
    // screen is back on row 1 with mbAtEnd left set.
    void printAllPrintsEveryRowOnceThenShowsTheFirst() {
        Household h;
        addMarriages(h, 3);
        auto* f = open();
        f->cmdNext_Click();
        f->mPrintAll_Click();
        QCOMPARE(h.boxes.printLog->documents, 3);
        // For d from 1 to 3, the lines read back for document d hold "Ann spouse d", so the
        // documents come out in row order.
        for (int d = 1; d <= 3; ++d)
            QVERIFY(h.boxes.printLog->pageLines(1, d).join(QLatin1Char('\n')).contains(QStringLiteral("Ann spouse %1").arg(d)));
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 1"));
        QVERIFY(f->mbAtEnd);
        // Typing first: one "Screen Changes" box, nothing printed.
        f->txtFields[1]->setFocus();
        QTest::keyClicks(f->txtFields[1], QStringLiteral("x"));
        h.boxes.answer(vbOK);
        // With typing pending, Print All stops at the "Screen Changes" box; the document count
        // stays at 3.
        f->mPrintAll_Click();
        QCOMPARE(h.boxes.printLog->documents, 3);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
    }

    void saveAllWritesEveryRecordText_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name of the person's") << "all.txt";
        // 251 letters plus ".txt" make a 255-character name, which must still be written.
        QTest::newRow("a name as long as the system takes") << QString(251, QLatin1Char('n')) + ".txt";
    }
    void saveAllWritesEveryRecordText() {
        QFETCH(QString, name);
        Household h;
        addMarriages(h, 2);
        auto* f = open();
        const QString path = h.path(name);
        // chooseFile primes the answer the save dialog gives; nothing is shown on screen.
        h.boxes.chooseFile(path);
        f->mSaveAll_Click();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The rows are written in row order, each one once.
        QVERIFY(text.indexOf(QStringLiteral("Ann spouse 1")) < text.indexOf(QStringLiteral("Ann spouse 2")));
        QVERIFY(text.endsWith(QStringLiteral("\r\n\r\n\r\n")));
        // The heading line is written once per record, so two rows give a count of 2.
        QCOMPARE(text.count(QStringLiteral("     The Marriage Information for -- Whole Family\r\n")), 2);
        // The open database is never overwritten by an export.
        h.boxes.chooseFile(gsDbPath);
        h.boxes.answer(vbOK);
        f->mSaveAll_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Protected File")});
        // A cancelled dialog ends in "No File Specified"; the last title is checked because the
        // earlier box is still recorded.
        h.boxes.cancelFileDialog();
        h.boxes.answer(vbOK);
        f->mSaveAll_Click();
        QCOMPARE(h.titles().last(), QStringLiteral("No File Specified"));
    }

    // Save All asks the same place as Save which files are the program's own: the lock it holds while it
    // runs and a change record that is not there now are refused too, and stay as they were.
    void saveAllNeverWritesTheProgramsOwnFiles_data() {
        // Names starting with "Stick/" are placed in a temporary folder outside the household; all
        // others are placed inside it.
        QTest::addColumn<QString>("name");
        QTest::newRow("the lock, held") << "Kinvault.mdb.lock";
        QTest::newRow("the change record, not there") << "Kinvault.mdb.intent";
        QTest::newRow("the database's journal, not there") << "Kinvault.mdb-journal";
        QTest::newRow("a stored copy") << "Attachments/Mar_1_1_1.pdf";
        QTest::newRow("a backup set's database") << "Backup/KinvaultBackup.mdb";
        // Beside the household, where nothing else guards it.
        QTest::newRow("a backup's database on a stick") << "Stick/Trip.mdb";
        QTest::newRow("another household's database, its restore cut short") << "Stick/Kinvault.mdb";
        // More links than the system follows: where they lead cannot be told.
        QTest::newRow("85 links to the database") << "Stick/report.txt";
    }
    void saveAllNeverWritesTheProgramsOwnFiles() {
        QFETCH(QString, name);
        Household h;
        addMarriages(h, 1);
        auto* f = open();
        std::optional<files::HouseholdLock> lock;
        // Only the lock row takes the lock. The optional holds it until the slot returns, so it is
        // held while Save All runs.
        if (name == QLatin1String("Kinvault.mdb.lock")) lock.emplace();
        // The folder and everything in it is removed when the slot returns.
        QTemporaryDir outside;
        const QString path = name.startsWith(QLatin1String("Stick/")) ? outside.filePath(name) : h.path(name);
        // Keeps the household database's bytes to compare once Save All has run.
        const QByteArray database = kvtest::tree(h.path())[QStringLiteral("Kinvault.mdb")];
        if (name.endsWith(QLatin1String("report.txt"))) {
            // A chain of 85 links ends at the household database.
            kvtest::linkChain(path, h.path(QStringLiteral("Kinvault.mdb")), 85);
        } else if (name == QLatin1String("Stick/Kinvault.mdb")) {
            // Builds, in the stick folder, the other household's database as a restore stopped
            // partway leaves it.
            kvtest::restoreCutShort(QFileInfo(path).path());
        } else if (name.contains(QLatin1Char('/'))) {
            QVERIFY(QDir(h.path()).mkpath(QStringLiteral("Backup/KinvaultBackupAttachments")));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            // A backup's database, in the household or on a stick, is a household database (the empty one).
            if (name.endsWith(QLatin1String(".mdb"))) QVERIFY(QFile::copy(h.path(QStringLiteral("Kinvault_Empty.mdb")), path));
            else h.write(name, "kept for the household");
        }
        // A missing or unreadable file reads as empty, so there, taken next, is what tells an
        // absent file from an empty one.
        const auto read = [&] {
            QFile in(path);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        const bool there = QFileInfo::exists(path);
        const QByteArray before = read();
        h.boxes.chooseFile(path);
        h.boxes.answer(vbOK);
        f->mSaveAll_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Protected File")});
        // A refused save neither creates the file nor removes it, leaves its bytes as they were,
        // and leaves the household database unchanged.
        QCOMPARE(QFileInfo::exists(path), there);
        QCOMPARE(read(), before);
        QCOMPARE(kvtest::tree(h.path())[QStringLiteral("Kinvault.mdb")], database);
    }

    // Save All checks the file chosen before it walks the rows, and writes after: a link turned meanwhile
    // (by anything else on the computer) to another household's database leads the write nowhere new. The
    // file checked is the one written, and the other household stays whole.
    void saveAllWritesTheFileItChecked() {
        Household h;
        addMarriages(h, 2);
        auto* f = open();
        QTemporaryDir outside;
        // chosen is a link to mine, so the check at choose time sees a harmless text file.
        const QString mine = outside.filePath(QStringLiteral("mine.txt")), chosen = outside.filePath(QStringLiteral("report.txt"));
        const QString other = outside.filePath(QStringLiteral("Neighbours/Kinvault.mdb"));
        // The neighbours' folder holds a real household database, and its whole tree is kept to
        // compare afterwards.
        kvtest::makeDatabase(other, {QStringLiteral("Bob")});
        QVERIFY(QFile::link(mine, chosen));
        const auto neighbours = kvtest::tree(outside.filePath(QStringLiteral("Neighbours")));
        bool turned = false;
        // A hook on every line edit in txtFields fires when the walk loads a row into the boxes.
        // That happens after the file was checked and before it is written.
        for (QWidget* w : f->txtFields)
            if (auto* field = qobject_cast<QLineEdit*>(w))
                connect(field, &QLineEdit::textChanged, f, [&] {
                    // The guard turns the link once only, at the first text change; later rows
                    // find it already turned.
                    if (turned) return;
                    turned = true;
                    QVERIFY(QFile::remove(chosen));
                    QVERIFY(QFile::link(other, chosen));
                });
        h.boxes.chooseFile(chosen);
        f->mSaveAll_Click();
        // turned being set shows the link was turned during the walk, before the write.
        QVERIFY(turned);
        QVERIFY(h.titles().isEmpty());
        QCOMPARE(kvtest::tree(outside.filePath(QStringLiteral("Neighbours"))), neighbours);
        QFile written(mine);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The last row's spouse in mine shows the whole export went to the file that was checked,
        // while the neighbours' tree compared equal.
        QVERIFY(written.readAll().contains("Ann spouse 2"));
    }

    void menuShortcutsWinInBrowseModeOnly() {
        Household h;
        addMarriages(h, 1);
        auto* f = open();
        f->txtFields[1]->setFocus();
        // The first three characters of "Ann spouse 1" are selected, so Ctrl+C should copy "Ann".
        SetSelection(f->txtFields[1], 0, 3);
        QTest::keyClick(f->txtFields[1], Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(h.boxes.clipboard, QStringLiteral("Ann"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // In edit mode the Copy menu and the toolbar are disabled while the Help menu stays
        // enabled.
        QVERIFY(!f->mCopy->isEnabled() && !f->Toolbar1->isEnabled() && f->mnuHelp->isEnabled());
    }

    // Opened on an empty table the screen starts adding and takes typing in its first box; Add, which
    // hides itself, puts the focus there too, not on the next control after itself (the owner, last in order).
    void theFocusGoesWhereAPersonTypes() {
        // MainArea puts the focus in the pane first, as if after a click in the left pane, so the
        // screen has to take the focus itself.
        RegisterForm<frmKinsheaf>(QStringLiteral("frmKinsheaf"));
        Household h;
        MainArea main;
        auto* f = FormInstance<frmMarriage>();
        // The screen is maximized inside the area, as screens open in the main window.
        f->SetWindowState(vbMaximized);
        f->Show();
        QVERIFY(f->mbAdding);
        QCOMPARE(focusName(), QStringLiteral("txtFields_1"));
        // The keys go to whatever has focus, so the spouse box receives them only if the screen
        // really put the focus there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Carl Jones"));
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("Carl Jones"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // Saving from add mode on an empty table writes one row.
        QCOMPARE(rows(), 1);
        QCOMPARE(focusName(), QStringLiteral("cmdEdit"));           // Save hid itself
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        QVERIFY(f->mbAdding);
        QCOMPARE(focusName(), QStringLiteral("txtFields_1"));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Tab walks the fields as they stand, each list in the place of the box that mirrors it, then the
    // buttons; the marriage screen's owner comes last, as on every category screen.
    void tabOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // Builds object names as kind_index; for example, names("txtFields", {1, 2}) gives
        // txtFields_1 and txtFields_2.
        auto names = [](const char* kind, std::initializer_list<int> indexes) {
            QStringList out;
            for (int i : indexes) out << QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(i);
            return out;
        };
        // Only the browse-mode buttons appear, because Save and Cancel are hidden and so are not
        // in the walk.
        const QStringList buttons{"cmdAdd", "cmdEdit", "cmdDelete", "cmdClose"};
        // The status and state lists take the places of txtFields 4 and 7, the boxes that mirror
        // them, so those two indexes are missing. Counted: 3 + 1 + 2 + 1 + 6 boxes, 4 buttons and
        // the owner make 18 names.
        QTest::newRow("marriage") << "frmMarriage"
                                  << names("txtFields", {1, 2, 3}) + QStringList{"cbFields_1"} + names("txtFields", {5, 6}) +
                                         QStringList{"cbFields_2"} + names("txtFields", {8, 9, 10, 11, 12, 13}) + buttons +
                                         QStringList{"cbFields_0"};
        QTest::newRow("member") << "frmKinsheaf"
                                << names("txtFields", {0, 1, 2, 3, 4}) + QStringList{"cbFields_0"} + names("txtFields", {6, 7}) +
                                       names("chkFields", {0, 1, 2, 3, 4, 5}) + names("txtFields", {8, 9}) + buttons;
    }
    void tabOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        RegisterForm<frmKinsheaf>(QStringLiteral("frmKinsheaf"));
        RegisterForm<frmMarriage>(QStringLiteral("frmMarriage"));
        Household h;
        addMarriages(h, 1);
        Db().execute(QStringLiteral("UPDATE Person SET Sex = 'F'"));   // an empty sex box keeps the focus
        MainArea main;
        // The screen is opened by name, so both forms are registered before the Household opens
        // the database.
        FormBase* f = OpenForm(form);
        f->SetWindowState(vbMaximized);
        f->Show();
        QStringList walked;
        // One Tab more than the order has names, so the walk must wrap back to the first name.
        // With 18 names, 19 are recorded.
        for (int i = 0; i <= order.size(); ++i) {
            QWidget* w = QApplication::focusWidget();
            // A drop-down one types into takes the focus in its text part.
            if (w->parentWidget() && w->parentWidget()->inherits("QComboBox")) w = w->parentWidget();
            walked << w->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, order + QStringList{order.first()});
        // Tabbing through every field changed nothing on the screen.
        QVERIFY(!static_cast<Screen*>(f)->bChange);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // A letter typed on a closed list opens it at the entry it names; in the open list Tab and Shift+Tab
    // choose that entry and move on in the tab order, Enter chooses and stays, Esc keeps the old choice
    // (and closes only the list, also in browse mode).
    void aListGivesTabBack_data() {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("focus");
        // editing says whether Edit is clicked first; status is the choice left afterwards, and
        // focus is where the focus rests. Tab and Shift+Tab move on from the list to the boxes
        // beside it, while Enter and Esc keep the focus on the list.
        QTest::newRow("Tab") << true << int(Qt::Key_Tab) << "Divorced" << "txtFields_5";
        QTest::newRow("Shift+Tab") << true << int(Qt::Key_Backtab) << "Divorced" << "txtFields_3";
        QTest::newRow("Enter") << true << int(Qt::Key_Return) << "Divorced" << "cbFields_1";
        QTest::newRow("Esc") << true << int(Qt::Key_Escape) << "Married" << "cbFields_1";
        QTest::newRow("Esc, browsing") << false << int(Qt::Key_Escape) << "Married" << "cbFields_1";
    }
    void aListGivesTabBack() {
        QFETCH(bool, editing);
        QFETCH(int, key);
        QFETCH(QString, status);
        QFETCH(QString, focus);
        Household h;
        addMarriages(h, 1);
        auto* f = open();
        if (editing) QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QComboBox* list = f->cbFields[1];
        list->setFocus();
        // D opens the list at its entry, but the choice stays Married until a key inside the list
        // confirms it.
        QTest::keyClick(list, Qt::Key_D);
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(list->currentText(), QStringLiteral("Married"));
        // Backtab is sent with Shift, as a keyboard produces Shift+Tab.
        QTest::keyClick(list->view(), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_VERIFY(!list->view()->isVisible());
        QVERIFY(f->IsLoaded());
        QCOMPARE(list->currentText(), status);
        QCOMPARE(Text(f->txtFields[4]), status);                   // the copy printing reads
        QCOMPARE(focusName(), focus);
        if (editing) {
            // In edit mode the choice made in the list is the one Save stores.
            QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
            QCOMPARE(Db().scalar(QStringLiteral("SELECT Status FROM Marriage")).toString(), status);
        }
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        f->bChange = false;
    }

    // A choice the keys of an open list change is typed into its drop-down: the screen is changed, and Next
    // asks first. A key that leaves the choice as it was marks nothing, nor does one of a person who is not
    // logged in; and while the list is open its keys stay in it, the row behind stays.
    void aChoiceTypedIntoAnOpenListMarksTheScreen_data() {
        // keys are pressed in order inside the open list; changed says whether the screen counts
        // itself changed.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("changed");
        const int enter = Qt::Key_Return;
        QTest::newRow("D, Enter") << QList<int>{Qt::Key_D, enter} << true << "Divorced" << true;
        // Down moves from Married to the next entry, Divorced, and End to the last, Spouse
        // Deceased.
        QTest::newRow("Down, Enter") << QList<int>{Qt::Key_Down, enter} << true << "Divorced" << true;
        QTest::newRow("End, Tab") << QList<int>{Qt::Key_End, Qt::Key_Tab} << true << "Spouse Deceased" << true;
        QTest::newRow("Enter on the choice") << QList<int>{enter} << true << "Married" << false;
        QTest::newRow("D, Esc") << QList<int>{Qt::Key_D, Qt::Key_Escape} << true << "Married" << false;
        // Not being logged in still lets the choice change to Divorced, but bChange stays false.
        QTest::newRow("not logged in: D, Enter") << QList<int>{Qt::Key_D, enter} << false << "Divorced" << false;
    }
    void aChoiceTypedIntoAnOpenListMarksTheScreen() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, loggedIn);
        QFETCH(QString, status);
        QFETCH(bool, changed);
        Household h;
        addMarriages(h, 2);
        gbLoggedIn = loggedIn;
        auto* f = open();
        QComboBox* list = f->cbFields[1];
        list->setFocus();
        // F4 sent to the screen's window opens the status list, which has the focus.
        QTest::keyClick(f->windowHandle(), Qt::Key_F4);
        QTRY_VERIFY(list->view()->isVisible());
        // The open list holds the keyboard: a person's keys come to its window.
        for (const int key : keys) QTest::keyClick(list->view()->window()->windowHandle(), Qt::Key(key));
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentText(), status);
        // While the list was open its keys stayed in it, so the row shown is still row 1.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 2"));
        QCOMPARE(f->bChange, changed);
        // The answer is primed only when a box is expected; an unprimed box would then show up as
        // unexpected.
        if (changed) h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdNext, Qt::LeftButton);
        QCOMPARE(h.titles(), changed ? QStringList{QStringLiteral("Screen Changes")} : QStringList());
        QCOMPARE(f->lblStatus->text(), changed ? QStringLiteral("Record: 1 of 2") : QStringLiteral("Record: 2 of 2"));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        f->bChange = false;
    }

    // Enter held on Delete: its first press asks the real question; its repeats, on Delete and in the box,
    // answer nothing (the box's default is Yes), and the box waits for its answer. Nothing is deleted.
    // Each repeat comes as a release and a press at one moment, flagged as a repeat or (as the box has just
    // taken the keyboard) not.
    void aHeldEnterOnDeleteDeletesNothing_data() {
        QTest::addColumn<bool>("flagged");
        QTest::newRow("repeats flagged") << true;
        QTest::newRow("repeats not flagged") << false;
    }
    void aHeldEnterOnDeleteDeletesNothing() {
        QFETCH(bool, flagged);
        Household h;
        addMarriages(h, 2);
        auto* f = open();
        // Each repeat gets a later timestamp than the one before, starting at 1001.
        quint64 moment = 1000;
        const auto held = [&](QWidget* to) { kvtest::deliverHeldRepeat(to, Qt::Key_Return, QStringLiteral("\r"), flagged, ++moment); };
        // With the scripted services off, the delete question is a real QMessageBox that takes the
        // keyboard.
        setServices(nullptr);
        // The guard restores the scripted boxes even when a QVERIFY returns early.
        const auto scripted = qScopeGuard([&h] { setServices(&h.boxes); });
        QStringList asked;
        bool openAfterRepeats = false;
        QTimer answerer;
        // The timer fires inside the question box's own event loop, while the click that raised it
        // is still being handled.
        connect(&answerer, &QTimer::timeout, f, [&] {
            // The box may be destroyed by a repeat that answers it. QPointer then turns null
            // instead of dangling, and the loop stops.
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            answerer.stop();
            asked << box->windowTitle();
            // Up to five repeats go to the box's focused button, or to the box itself when nothing
            // in it has focus.
            for (int i = 0; i < 5 && box; ++i) held(box->focusWidget() ? box->focusWidget() : box.data());
            // The wait lets anything queued by the repeats take effect before the slot checks that
            // the box is still open.
            QTest::qWait(100);
            openAfterRepeats = box && box->isVisible();
            // Esc closes the box without answering Yes, so the rows can be counted afterwards.
            if (openAfterRepeats) QTest::keyClick(box, Qt::Key_Escape);
        });
        answerer.start(20);
        f->cmdDelete->setFocus();
        QTest::keyClick(f->cmdDelete, Qt::Key_Return);
        // This repeat reaches Delete after the question has closed; asked must still hold only one
        // title.
        held(f->cmdDelete);
        QCOMPARE(asked, QStringList{QStringLiteral("Delete Confirmation")});
        QVERIFY(openAfterRepeats);
        QCOMPARE(rows(), 2);
        QCOMPARE(shown(f), QStringLiteral("Ann spouse 1"));
    }

    // After the delete question, answered either way, the focus is on Edit: a Space typed next does not
    // ask again. The only row deleted closes the screen.
    void theFocusLeavesDeleteAfterTheQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("left");
        // count rows are seeded and left is how many rows remain after the answer. Yes on the only
        // row leaves 0, and the screen closes.
        QTest::newRow("No") << int(vbNo) << 2 << 2;
        QTest::newRow("Yes") << int(vbYes) << 2 << 1;
        QTest::newRow("Yes, the only row") << int(vbYes) << 1 << 0;
    }
    void theFocusLeavesDeleteAfterTheQuestion() {
        QFETCH(int, answer);
        QFETCH(int, count);
        QFETCH(int, left);
        Household h;
        addMarriages(h, count);
        auto* f = open();
        h.boxes.answer(answer);
        f->cmdDelete->setFocus();
        // Space on the focused Delete button asks the question, as a click would.
        QTest::keyClick(f->cmdDelete, Qt::Key_Space);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Delete Confirmation")});
        QCOMPARE(rows(), left);
        if (!left) {
            QVERIFY(!f->IsLoaded());
            return;
        }
        QCOMPARE(focusName(), QStringLiteral("cmdEdit"));
        // The next Space starts an edit; it asks nothing again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(h.titles().size(), 1);
        QVERIFY(f->mbEditing);
        // Cancel ends the edit without writing; the row count stays at left.
        f->cmdCancel_Click();
        QCOMPARE(rows(), left);
    }

    // An edit with nothing typed still asks before closing. No keeps the screen open, and Yes
    // closes it and enables Add Member again.
    void closingAsksOnlyWithPendingChanges() {
        Household h;
        addMarriages(h, 1);
        auto* f = open();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // Primed before close(), which raises "Close Confirmation" while it runs.
        h.boxes.answer(vbNo);
        f->close();
        QVERIFY(f->IsLoaded());
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Close Confirmation")});
        h.boxes.answer(vbYes);
        f->close();
        QVERIFY(!f->IsLoaded());
        QVERIFY(h.addMemberEnabled);                                // closing gives the main window back
    }
};

// QTEST_MAIN makes the QApplication and runs the slots. The moc output is included because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestRecordScreen)
#include "tst_recordscreen.moc"
