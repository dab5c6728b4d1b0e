/*
 * Tests that drive the member screen (frmKinsheaf) and the main window (MDIHost) together through
 * real key presses and clicks. The covered cases are shortcut keys, the first-run layout ending
 * with the first member, the first selector choice in a new household, closing a screen, and
 * renaming a member. Most tests start from an empty TempProgramFolder with gbLoggedIn set, and one
 * uses the Household fixture. They then check the selector entries, the globals for the current
 * member, screen captions and database rows. pf.boxes or h.boxes catches message boxes, and every
 * test ends by unloading the host.
 */
#include "categories/allscreens.h"
#include "chrome/registry.h"
#include "mainwindow/mdihost.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "records/frmkinsheaf.h"
#include "session/globals.h"
#include "support/categoryfixture.h"
#include "support/programfolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

// Lists the item texts in order, so a test can compare the whole selector, "Whole Family" first,
// in one assertion.
QStringList entries(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Screens are registered before the host is created. Pending events are then processed so that
// visibility and layout are settled before any assertion; the caller unloads the returned host.
MDIHost* showHost() {
    RegisterAllScreens();
    auto* host = FormInstance<MDIHost>();
    host->Show();
    QApplication::processEvents();
    return host;
}

}  // namespace

// The member screen and the main window together: the hooks the main window lends the screen.
class TestMemberScreen : public QObject {
    Q_OBJECT
private slots:
    // Desktop keys where no menu item of the window claims them: Ctrl+A in the member selector, and in a
    // box being edited, selects the text; in a screen's box in browse mode it stays the screen's
    // Attachments. F1 opens the help contents from the main window and from a screen.
    void desktopKeysWhereNoMenuClaimsThem() {
        RegisterAllScreens();
        kvtest::Household h;
        MDIHost* host = kvtest::showHost(QStringLiteral("Ann Smith"));
        auto* f = FindForm<frmKinsheaf>();
        QVERIFY(f && f->Visible());
        int attachments = 0;
        // Polls every 20 ms for a visible frmAttach, counts it and unloads it at once, so the
        // count shows whether Ctrl+A reached the screen and no Attachments window stays open.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (FormBase* a = FindForm(QStringLiteral("frmAttach")); a && a->Visible()) {
                ++attachments;
                a->Unload();
            }
        });
        watch.start(20);
        // Activates the host and focuses the box before the key, so the shortcut is routed as for
        // a focused control in the active window. The 60 ms wait gives the 20 ms watcher at least
        // one tick.
        auto ctrlA = [&](QWidget* box) {
            host->activateWindow();
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::qWait(60);
        };
        host->activateWindow();
        // In the selector, Ctrl+A must only select the text: no Attachments screen opens and the
        // whole name is selected.
        ctrlA(host->cbPerson);
        QCOMPARE(attachments, 0);
        QCOMPARE(host->cbPerson->lineEdit()->selectedText(), QStringLiteral("Ann Smith"));
        // In browse mode the same key on the screen's first field opens Attachments once.
        ctrlA(f->txtFields[0]);
        QCOMPARE(attachments, 1);
        // Once editing, Ctrl+A selects the field's text and the count stays at 1. cmdCancel_Click
        // then leaves edit mode before the F1 checks.
        f->cmdEdit_Click();
        ctrlA(f->txtFields[0]);
        QCOMPARE(attachments, 1);
        QCOMPARE(SelectedText(f->txtFields[0]), QStringLiteral("Ann Smith"));
        f->cmdCancel_Click();
        // The cast gives the initializer list one element type. F1 must add exactly one helpShown
        // entry from the selector and from a screen field.
        for (QWidget* w : {static_cast<QWidget*>(host->cbPerson), f->txtFields[0]}) {
            host->activateWindow();
            w->setFocus();
            const qsizetype before = h.boxes.helpShown.size();
            QTest::keyClick(w, Qt::Key_F1);
            QCOMPARE(h.boxes.helpShown.size(), before + 1);
        }
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    void theFirstMemberEndsTheFirstRunLayout() {
        TempProgramFolder pf;
        gbLoggedIn = true;
        auto* host = showHost();
        // An empty folder has no members, so the host opens in first-run layout with the tree
        // hidden. Node 4's image goes from 1 to 2 once Birth Information has a row.
        QVERIFY(host->IsFirstRunLayout() && !host->tvTree->isVisibleTo(host));
        QCOMPARE(host->NodeImage(4), 1);
        // The button opens the member screen in adding mode. The selector shows "Whole Family" as
        // text with no entry chosen (index -1).
        QTest::mouseClick(host->cmdAddNew, Qt::LeftButton);
        auto* f = FindForm<frmKinsheaf>();
        QVERIFY(f && f->mbAdding);
        QCOMPARE(host->cbPerson->currentText(), QStringLiteral("Whole Family"));
        QCOMPARE(host->cbPerson->currentIndex(), -1);

        // The apostrophe in the name must save without raising any message box.
        QTest::keyClicks(f->txtFields[0], QStringLiteral("Ann O'Neil"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(pf.boxes.unexpectedBoxes().isEmpty());
        // After the first save the layout switches: tree and Frame1 are shown and enabled, Label1
        // is hidden, and the button is retitled and set to 315 twips high.
        QVERIFY(!host->IsFirstRunLayout());
        QVERIFY(host->tvTree->isVisibleTo(host) && host->tvTree->isEnabled());
        QVERIFY(host->Frame1->isVisibleTo(host) && host->Frame1->isEnabled() && !host->Label1->isVisibleTo(host));
        QCOMPARE(host->cmdAddNew->text(), QStringLiteral("E&nter Another Family Member"));
        QCOMPARE(host->cmdAddNew->height(), tw(315));
        QVERIFY(host->cmdAddNew->isEnabled());
        QCOMPARE(entries(host->cbPerson), (QStringList{QStringLiteral("Whole Family"), QStringLiteral("Ann O'Neil")}));
        QCOMPARE(host->cbPerson->currentText(), QStringLiteral("Whole Family"));
        QCOMPARE(host->NodeImage(4), 2);                            // "Birth Information" now has a row

        // The family's only member deleted: she leaves the selector and the screen closes.
        pf.boxes.answer(vbYes);
        // vbYes was set beforehand as the answer to the delete confirmation. Deleting the only
        // member unloads the screen and leaves only "Whole Family", with the tree disabled.
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QVERIFY(pf.boxes.unexpectedBoxes().isEmpty());
        QVERIFY(!f->IsLoaded());
        QCOMPARE(entries(host->cbPerson), QStringList{QStringLiteral("Whole Family")});
        QVERIFY(!host->tvTree->isEnabled());
        host->Unload();
    }

    // A new household's first members entered as a person enters them, from the first-run button, then the
    // first choice in the selector, by the keyboard or the mouse: the screen the button opened goes, the
    // member chosen is the one shown, and the next screen is his.
    void theFirstChoiceOfANewHouseholdTakesEffect_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("F4, End, Enter") << false;
        QTest::newRow("the arrow, a click on the entry") << true;
    }
    void theFirstChoiceOfANewHouseholdTakesEffect() {
        QFETCH(bool, byMouse);
        TempProgramFolder pf;
        gbLoggedIn = true;
        auto* host = showHost();
        QVERIFY(QTest::qWaitForWindowActive(host));
        // Keys go to the open popup's window when a list is open, otherwise to the focus widget. A
        // failing QVERIFY returns from the lambda only, though the failure is still recorded.
        const auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            // An open list takes the keys, as the window system hands them to it.
            if (QWidget* popup = QApplication::activePopupWidget()) return QTest::keyClick(popup->windowHandle(), Qt::Key(k), m);
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        };
        // In first-run layout the focus starts on cmdAddNew, so Return presses it.
        QCOMPARE(QApplication::focusWidget(), host->cmdAddNew);
        key(Qt::Key_Return);
        auto* first = FindForm<frmKinsheaf>();
        QVERIFY(first && first->mbAdding);
        kvtest::typeKeys(QApplication::focusWidget(), QStringLiteral("Ann Head"));
        // The assertions expect adding to still hold after Alt+S then Alt+A, and to end after the
        // second name's Alt+S alone.
        key(Qt::Key_S, Qt::AltModifier);
        key(Qt::Key_A, Qt::AltModifier);
        QVERIFY(first->mbAdding);
        kvtest::typeKeys(QApplication::focusWidget(), QStringLiteral("Ben Second"));
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY(!first->mbAdding);
        QVERIFY2(pf.boxes.unexpectedBoxes().isEmpty(), qPrintable(pf.boxes.unexpectedBoxes().join('\n')));
        QCOMPARE(kvtest::comboEntries(host->cbPerson), (QStringList{QStringLiteral("Whole Family"), QStringLiteral("Ann Head"),
                                                            QStringLiteral("Ben Second")}));
        // Ben's ID is kept to compare later with giPersonID and with the saved Marriage row.
        const qint64 ben = Db().scalar(QStringLiteral("SELECT ID FROM Person WHERE LegalName = 'Ben Second'")).toLongLong();

        QComboBox* selector = host->cbPerson;
        // A click in the editable selector's text part must put focus on the combo itself.
        QTest::mouseClick(selector->lineEdit(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), selector);
        // 6 px in from the right edge at mid-height is where the drop arrow is clicked.
        if (byMouse) QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(selector->width() - 6, selector->height() / 2));
        else key(Qt::Key_F4);
        QTRY_VERIFY(selector->view()->isVisible());
        if (byMouse) {
            QAbstractItemView* list = selector->view();
            // The list takes no click the moment it opens: that would be the click that opened it.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            // Row 2 is "Ben Second", after "Whole Family" and "Ann Head"; in the keyboard case End
            // reaches the same last row.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
        } else {
            key(Qt::Key_End);
            key(Qt::Key_Return);
        }
        // The popup closes asynchronously, so the check waits until it does.
        QTRY_VERIFY(!selector->view()->isVisible());
        QVERIFY2(pf.boxes.unexpectedBoxes().isEmpty(), qPrintable(pf.boxes.unexpectedBoxes().join('\n')));

        // The choice must update the selector text, gsPersonName and giPersonID, and clear
        // gbWholeFamily. It must also show Ben's screen holding his single record.
        QCOMPARE(selector->currentText(), QStringLiteral("Ben Second"));
        QCOMPARE(gsPersonName, QStringLiteral("Ben Second"));
        QCOMPARE(qint64(giPersonID), ben);
        QVERIFY(!gbWholeFamily);
        auto* member = FindForm<frmKinsheaf>();
        QVERIFY(member && member->Visible());
        QCOMPARE(member->Caption(), QStringLiteral("Birth Information -- Ben Second"));
        QCOMPARE(Text(member->txtFields[0]), QStringLiteral("Ben Second"));
        QCOMPARE(member->lblStatus->text(), QStringLiteral("Record: 1 of 1"));

        // The next screen is Ben's, and so is what is saved there.
        RecordScreen* marriage = kvtest::clickNode(host, kvtest::nodeOf(QStringLiteral("frmMarriage")), QStringLiteral("frmMarriage"));
        QVERIFY(marriage && marriage->IsLoaded());
        QCOMPARE(marriage->Caption(), QStringLiteral("Marriage Information for -- Ben Second"));
        marriage->cmdAdd_Click();
        QCOMPARE(Text(marriage->cbFields[0]), QStringLiteral("Ben Second"));
        SetText(marriage->txtFields[1], QStringLiteral("Cara"));
        marriage->cmdUpdate_Click();
        QVERIFY2(pf.boxes.unexpectedBoxes().isEmpty(), qPrintable(pf.boxes.unexpectedBoxes().join('\n')));
        QCOMPARE(Db().scalar(QStringLiteral("SELECT PersonID FROM Marriage")).toLongLong(), ben);
        host->Unload();
    }

    void closeLeavesTheSelectorEmpty() {
        TempProgramFolder pf;
        gbLoggedIn = true;
        for (const char* name : {"Ann Smith", "Bob Smith"})
            Db().execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES (?, 1)"), {QString::fromLatin1(name)});
        auto* host = showHost();
        // Index 2 is "Bob Smith", after "Whole Family" and "Ann Smith"; the selection handler is
        // then called directly.
        host->cbPerson->setCurrentIndex(2);
        host->cbPerson_Click();
        auto* f = FindForm<frmKinsheaf>();
        QVERIFY(f && f->IsLoaded());
        QCOMPARE(Text(f->txtFields[0]), QStringLiteral("Bob Smith"));
        QCOMPARE(f->Caption(), QStringLiteral("Birth Information -- Bob Smith"));
        // Closing the screen clears the selector's current entry and disables the tree, while all
        // three entries remain.
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
        QVERIFY(!f->IsLoaded());
        QCOMPARE(host->cbPerson->currentIndex(), -1);
        QVERIFY(host->cbPerson->currentText().isEmpty());
        QVERIFY(!host->tvTree->isEnabled());
        QCOMPARE(entries(host->cbPerson).size(), 3);
        host->Unload();
    }

    // A member saved under a new name is renamed in the selector at once, and, being the current member,
    // in the current name and in the captions of the open screens.
    void aRenamedMemberIsRenamedEverywhere() {
        TempProgramFolder pf;
        gbLoggedIn = true;
        for (const char* name : {"Ann Smith", "Bob Smith"})
            Db().execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES (?, 1)"), {QString::fromLatin1(name)});
        auto* host = showHost();
        host->cbPerson->setCurrentIndex(1);
        host->cbPerson_Click();
        auto* f = FindForm<frmKinsheaf>();
        QVERIFY(f && f->IsLoaded());
        Screen* marriage = OpenScreen(QStringLiteral("frmMarriage"));
        QVERIFY(marriage && marriage->IsLoaded());
        QCOMPARE(marriage->Caption(), QStringLiteral("Marriage Information for -- Ann Smith"));
        // The answer for the box the next steps raise is set in advance, so that no box counts as
        // unexpected.
        pf.boxes.answer(vbOK);
        marriage->Unload();
        // Renaming the current member must update her selector entry, the current text,
        // gsPersonName and the screen caption at once.
        f->cmdEdit_Click();
        SetText(f->txtFields[0], QStringLiteral("Ann Jones"));
        f->cmdUpdate_Click();
        QVERIFY2(pf.boxes.unexpectedBoxes().isEmpty(), qPrintable(pf.boxes.unexpectedBoxes().join('\n')));
        QCOMPARE(entries(host->cbPerson),
                 (QStringList{QStringLiteral("Whole Family"), QStringLiteral("Ann Jones"), QStringLiteral("Bob Smith")}));
        QCOMPARE(host->cbPerson->currentText(), QStringLiteral("Ann Jones"));
        QCOMPARE(gsPersonName, QStringLiteral("Ann Jones"));
        QCOMPARE(f->Caption(), QStringLiteral("Birth Information -- Ann Jones"));

        // Renaming another member under "Whole Family" renames the entry alone.
        host->cbPerson->setCurrentIndex(0);
        host->cbPerson_Click();
        f = FindForm<frmKinsheaf>();
        QVERIFY(f && f->IsLoaded());
        f->cmdLast_Click();
        f->cmdEdit_Click();
        SetText(f->txtFields[0], QStringLiteral("Robert Smith"));
        f->cmdUpdate_Click();
        QCOMPARE(entries(host->cbPerson),
                 (QStringList{QStringLiteral("Whole Family"), QStringLiteral("Ann Jones"), QStringLiteral("Robert Smith")}));
        QCOMPARE(gsPersonName, QStringLiteral("Whole Family"));
        host->Unload();
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs each private slot, once per
// data row where a _data slot exists. The moc include is required because the Q_OBJECT class is
// defined in this .cpp.
QTEST_MAIN(TestMemberScreen)
#include "tst_memberscreen.moc"
