/*
 * Checks the shared screen routines against the message boxes they raise, recorded by
 * TempProgramFolder's boxes with title, text and style. ValidateOwnerName, InitComboBox and
 * LoadOwnerName are checked against Person rows that addMember writes directly. ConfirmClose,
 * SetFormAccess and SetAllFormsAccess depend on the global gbLoggedIn, so each test sets it before
 * the call. Each case starts from a new TempProgramFolder, and ConfirmClose's answer is queued on
 * boxes before the call that shows the box.
 */
#include "platform/controls.h"
#include "session/globals.h"
#include "session/shared.h"
#include "support/programfolder.h"
#include "support/testscreen.h"

#include <QTest>

using namespace kv;
using kvtest::TempProgramFolder;
using kvtest::TestScreen;

namespace {

// A null QVariant stores NULL, which is how the tests make a member without a name.
void addMember(qint64 id, const QVariant& seq, const QVariant& name) {
    Db().execute(QStringLiteral("INSERT INTO Person (ID, Seq, LegalName) VALUES (?, ?, ?)"), {id, seq, name});
}

// Returns the entries in box order, so comparisons also check the order.
QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

}  // namespace

class TestShared : public QObject {
    Q_OBJECT

private slots:
    // One row for each message routine, with its exact title, text including "\r\n" breaks, and
    // button/icon style.
    void messages_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        // Every row uses OK plus the information icon, except the close confirmation, which asks
        // Yes/No with no icon.
        const int info = vbOKOnly | vbInformation;
        QTest::newRow("no matching member")
            << "ValidateOwnerName" << "No Matching Family Member"
            << "The name entered, Ann O'Hara, does not match any of the family member names that you have already "
               "entered.  Either (1) the spelling is different or (2) this family member has not yet been entered.\r\n\r\n"
               "(1) If the spelling is different, the easiest way to get the correct spelling is to click on the "
               "down-arrow button for the name and select the correct name from the list that drops down.  You will "
               "then be able to enter the rest of the information.\r\n\r\n"
               "(2) If the family member has not yet been entered into the computer, you must select one of the "
               "previously entered family members, then click on the Cancel button at the bottom of the screen.  Now "
               "enter the new family member by clicking on the Add Another Family Member button in the upper left "
               "hand corner of the screen.  You will then have no trouble entering the rest of the information for "
               "this new family member.\r\n\r\nGo for it...."
            << info;
        QTest::newRow("close confirmation")
            << "ConfirmClose" << "Close Confirmation"
            << "Your changes or additions will not be saved unless you \r\nclick the Edit button and then the Save "
               "button before \r\nclosing this window.\r\n\r\nDo you want to close this window?"
            << int(vbYesNo);
        // The label's "Date Married:" shows up without its colon in both title and text.
        QTest::newRow("invalid date")
            << "ShowInvalidDateMsg" << "Invalid Date Married"
            << "The Date Married field has an error in it.  The date needs to have a month, day, and year.  The month "
               "can be spelled out or abbreviated or entered as a number.\r\n\r\nBefore you Cancel or Save, you must "
               "either enter the date correctly or leave the Date Married field blank."
            << info;
        // The number message takes its title from the same label as the date message, so it also
        // reads "Invalid Date Married".
        QTest::newRow("invalid number")
            << "ShowInvalidNumberMsg" << "Invalid Date Married"
            << "You must enter a number in the Date Married field or you can leave it blank.  However, it cannot "
               "accept letters or special characters.\r\n\r\nBefore you Cancel or Save, you must either enter the "
               "number correctly or leave the Date Married field blank."
            << info;
        QTest::newRow("screen changes")
            << "ShowScreenChangesMsg" << "Screen Changes"
            << "Changes have been made to this screen.  \r\nYou must click on Edit and then either Cancel \r\nor Save "
               "before you leave this screen."
            << info;
        QTest::newRow("not logged in") << "ShowNotLoggedInMsg" << "Invalid Login"
                                       << "You cannot add, edit, or delete information because you have not logged in with the proper "
                                          "password.\r\n\r\nYou must go to the Security category and select Login to log in properly."
                                       << info;
        QTest::newRow("no access") << "ShowNoAccessMsg" << "Invalid Login"
                                   << "This screen cannot be accessed because it does not contain any data.  You cannot add, edit, or "
                                      "delete information because you have not logged in with the proper password.  Because of this, you "
                                      "are not allowed access to this screen.\r\n\r\nYou must go to the Security category and select Login "
                                      "to log in properly."
                                   << info;
    }
    // Dispatches on the routine name, and each branch must raise exactly one box.
    void messages() {
        QFETCH(QString, routine);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, style);
        TempProgramFolder pf;
        QLabel label(QStringLiteral("Date Married:"));
        if (routine == QLatin1String("ValidateOwnerName")) {
            QVERIFY(!ValidateOwnerName(QStringLiteral("Ann O'Hara")));
        } else if (routine == QLatin1String("ConfirmClose")) {
            // ConfirmClose only asks when logged in and something has changed, so both are set
            // here to force its box.
            gbLoggedIn = true;
            // changed is passed by reference because ConfirmClose can reset it.
            bool changed = true;
            ConfirmClose(changed);
        } else if (routine == QLatin1String("ShowInvalidDateMsg")) {
            ShowInvalidDateMsg(&label);
        } else if (routine == QLatin1String("ShowInvalidNumberMsg")) {
            ShowInvalidNumberMsg(&label);
        } else if (routine == QLatin1String("ShowScreenChangesMsg")) {
            ShowScreenChangesMsg();
        } else if (routine == QLatin1String("ShowNotLoggedInMsg")) {
            ShowNotLoggedInMsg();
        } else {
            ShowNoAccessMsg();
        }
        QCOMPARE(pf.boxes.boxes.size(), 1);
        QCOMPARE(pf.boxes.boxes[0].title, title);
        QCOMPARE(pf.boxes.boxes[0].text, text);
        QCOMPARE(pf.boxes.boxes[0].style, style);
        QCOMPARE(label.text(), QStringLiteral("Date Married:"));   // only the box's copy is shortened
    }

    // Matching is exact: letter case, blanks and empty input all fail, while a name two members
    // share still passes.
    void validateOwnerName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("exact") << "Mary O'Brien" << true;
        QTest::newRow("letter case differs") << "mary o'brien" << false;
        QTest::newRow("trailing blank") << "Mary O'Brien " << false;
        QTest::newRow("leading blank") << " John Smith" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("two members share the name") << "John Smith" << true;
    }
    void validateOwnerName() {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        TempProgramFolder pf;
        addMember(1, 1, QVariant());   // a member without a name matches nothing
        addMember(2, 2, QStringLiteral("John Smith"));
        addMember(3, 3, QStringLiteral("Mary O'Brien"));
        addMember(4, 4, QStringLiteral("John Smith"));
        // A valid name raises no box, and an invalid one raises exactly one.
        QCOMPARE(ValidateOwnerName(name), valid);
        QCOMPARE(pf.boxes.boxes.size(), valid ? 0 : 1);
        if (!valid) {
            QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("No Matching Family Member"));
            QVERIFY(pf.boxes.boxes[0].text.startsWith(QStringLiteral("The name entered, ") + name +
                                                      QStringLiteral(", does not match any of the ")));
        }
    }

    void initComboBox_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("members");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("error");
        // Order is Seq, then ID: Cy (Seq 1), Bea (Seq 2, ID 1), Al (Seq 2, ID 3).
        QTest::newRow("family order") << true << true << QStringList{"Cy", "Bea", "Al"} << QString();
        // A disabled box gets the error, and its stale entries are still gone.
        QTest::newRow("disabled") << false << true << QStringList() << "380 - Invalid property value";
        // With no members the same error is shown, and the list is still cleared.
        QTest::newRow("no members") << true << false << QStringList() << "380 - Invalid property value";
    }
    void initComboBox() {
        QFETCH(bool, enabled);
        QFETCH(bool, members);
        QFETCH(QStringList, list);
        QFETCH(QString, error);
        TempProgramFolder pf;
        if (members) {
            addMember(1, 2, QStringLiteral("Bea"));
            addMember(2, 1, QStringLiteral("Cy"));
            addMember(3, 2, QStringLiteral("Al"));   // same Seq as Bea: the higher ID comes later
        }
        auto* screen = new TestScreen;
        QComboBox* box = screen->cbFields[0];
        // These entries must be replaced, not added to, in every row.
        box->addItems({QStringLiteral("stale"), QStringLiteral("entries")});
        box->setEnabled(enabled);
        InitComboBox(*screen);
        QCOMPARE(items(box), list);
        if (error.isEmpty()) {
            QVERIFY(pf.boxes.boxes.isEmpty());
            // After a good load the first family member is selected.
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->currentText(), list.first());
        } else {
            QCOMPARE(pf.boxes.boxes.size(), 1);
            QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("InitComboBox Error"));
            QCOMPARE(pf.boxes.boxes[0].text, error);
            QCOMPARE(pf.boxes.boxes[0].style, vbOKOnly | vbCritical);
        }
    }

    void loadOwnerName_data() {
        QTest::addColumn<QString>("ownerId");
        QTest::addColumn<QString>("savedBefore");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("shown");       // the drop-down's text and its mirror txtFields[0] afterwards
        QTest::addColumn<bool>("box");
        // The owner's ID is beyond 16 bits and the name holds an apostrophe.
        QTest::newRow("owner found") << "70000" << "" << "Mary O'Brien" << "Mary O'Brien" << false;
        QTest::newRow("owner found replaces") << "70000" << "Other" << "Mary O'Brien" << "Mary O'Brien" << false;
        // Member 5 exists but has a NULL name: the box appears, the screen keeps "Typed", and a
        // non-empty saved name is kept.
        QTest::newRow("null name") << "5" << "Prior" << "Prior" << "Typed" << true;
        // With nothing saved before, the typed text becomes the saved name.
        QTest::newRow("null name, nothing saved") << "5" << "" << "Typed" << "Typed" << true;
        // An unknown ID shows no box; the saved name follows the same rule as for a NULL name.
        QTest::newRow("no such member") << "9999" << "" << "Typed" << "Typed" << false;
        QTest::newRow("no such member, saved kept") << "9999" << "Prior" << "Prior" << "Typed" << false;
    }
    void loadOwnerName() {
        QFETCH(QString, ownerId);
        QFETCH(QString, savedBefore);
        QFETCH(QString, saved);
        QFETCH(QString, shown);
        QFETCH(bool, box);
        TempProgramFolder pf;
        addMember(5, 1, QVariant());
        addMember(70000, 2, QStringLiteral("Mary O'Brien"));
        auto* screen = new TestScreen;
        // The drop-down and its mirror txtFields[0] both start as "Typed", so any change shows in
        // both.
        screen->cbFields[0]->setEditText(QStringLiteral("Typed"));
        SetText(screen->txtFields[0], QStringLiteral("Typed"));
        // The owner is looked up from this field's text.
        screen->txtOwnerID->setText(ownerId);
        screen->sSavedName = savedBefore;
        LoadOwnerName(*screen);
        QCOMPARE(screen->sSavedName, saved);
        QCOMPARE(Text(screen->cbFields[0]), shown);
        QCOMPARE(Text(screen->txtFields[0]), shown);
        QCOMPARE(pf.boxes.boxes.size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(pf.boxes.boxes[0].text, QStringLiteral("Invalid name in database."));
            QCOMPARE(pf.boxes.boxes[0].title, QString());   // the program's title
            QCOMPARE(pf.boxes.boxes[0].style, int(vbOKOnly));
        }
    }

    void confirmClose_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("answer");          // 0: no box expected
        QTest::addColumn<bool>("mayClose");
        QTest::addColumn<bool>("changedAfter");
        // answer 0 means no box is expected; the cases cover no change, logged out, No and Yes.
        QTest::newRow("nothing typed") << false << true << 0 << true << false;
        // When logged out, the screen may close with no question, and changed stays true.
        QTest::newRow("not logged in") << true << false << 0 << true << true;
        QTest::newRow("No keeps the screen") << true << true << int(vbNo) << false << true;
        // Yes lets the screen close and clears changed, so the typed text is dropped.
        QTest::newRow("Yes drops the typing") << true << true << int(vbYes) << true << false;
    }
    void confirmClose() {
        QFETCH(bool, changed);
        QFETCH(bool, loggedIn);
        QFETCH(int, answer);
        QFETCH(bool, mayClose);
        QFETCH(bool, changedAfter);
        TempProgramFolder pf(false);
        gbLoggedIn = loggedIn;
        // Queued so that the Yes/No box gets this reply.
        if (answer) pf.boxes.answer(answer);
        QCOMPARE(ConfirmClose(changed), mayClose);
        QCOMPARE(changed, changedAfter);
        QCOMPARE(pf.boxes.boxes.size(), answer ? 1 : 0);
        QVERIFY(pf.boxes.unexpectedBoxes().isEmpty());
    }

    // Each state is tried with and without check boxes, so an empty chkFields must also work.
    void setFormAccess_data() {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("checks");
        QTest::newRow("locks, with check boxes") << false << 2;
        QTest::newRow("locks, without check boxes") << false << 0;
        QTest::newRow("unlocks, with check boxes") << true << 2;
        QTest::newRow("unlocks, without check boxes") << true << 0;
    }
    void setFormAccess() {
        QFETCH(bool, loggedIn);
        QFETCH(int, checks);
        TempProgramFolder pf(false);
        auto* screen = new TestScreen(QStringLiteral("frmTest"), 3, checks);
        // Fields start in the opposite state to the one expected, so each must actually be
        // changed.
        for (QWidget* t : screen->txtFields) SetLocked(t, loggedIn);
        for (QCheckBox* c : screen->chkFields) c->setEnabled(loggedIn);
        gbLoggedIn = loggedIn;
        SetFormAccess(*screen);
        for (QWidget* t : screen->txtFields) QCOMPARE(IsLocked(t), !loggedIn);
        for (QCheckBox* c : screen->chkFields) QCOMPARE(c->isEnabled(), loggedIn);
        // Locked, not disabled: the text can still be selected and copied. The owner drop-down is not touched.
        for (QWidget* t : screen->txtFields) QVERIFY(t->isEnabled());
        // The owner drop-down stays enabled and unlocked in both states.
        QVERIFY(screen->cbFields[0]->isEnabled());
        QVERIFY(!IsLocked(screen->cbFields[0]));
    }

    // Screens named MDIHost, frmLogin, frmChangePassword and frmLoginPIN must keep their starting
    // state whatever gbLoggedIn is.
    void setAllFormsAccessSkipsTheMainWindowAndLoginDialogs() {
        TempProgramFolder pf(false);
        auto* first = new TestScreen(QStringLiteral("frmMarriage"), 2, 1);
        QList<TestScreen*> skipped;
        for (const char* name : {"MDIHost", "frmLogin", "frmChangePassword", "frmLoginPIN"})
            skipped << new TestScreen(QString::fromLatin1(name), 2, 1);
        // A form that is no data window has no field arrays; it is passed over, not a failure.
        auto* dialog = new Form(QStringLiteral("frmAbout"), false);
        // This plain field must stay writable, since SetAllFormsAccess does not treat frmAbout as
        // a data screen.
        auto* dialogBox = new QLineEdit(dialog);
        dialog->Load();
        auto* last = new TestScreen(QStringLiteral("frmLoans"), 1, 0);

        // When logged out, both data screens must lock their fields and disable their check boxes.
        gbLoggedIn = false;
        SetAllFormsAccess();
        for (TestScreen* s : {first, last}) {
            for (QWidget* t : s->txtFields) QVERIFY(IsLocked(t));
            for (QCheckBox* c : s->chkFields) QVERIFY(!c->isEnabled());
        }
        // The skipped screens keep their unlocked, enabled start.
        for (TestScreen* s : skipped) {
            QVERIFY2(!IsLocked(s->txtFields[0]), qPrintable(s->Name()));
            QVERIFY2(s->chkFields[0]->isEnabled(), qPrintable(s->Name()));
        }
        QVERIFY(!dialogBox->isReadOnly());

        // Logging in must unlock the same two screens again.
        gbLoggedIn = true;
        SetAllFormsAccess();
        for (TestScreen* s : {first, last}) {
            for (QWidget* t : s->txtFields) QVERIFY(!IsLocked(t));
            for (QCheckBox* c : s->chkFields) QVERIFY(c->isEnabled());
        }
        // Neither pass may raise a box, not even for frmAbout, which has no field arrays.
        QVERIFY(pf.boxes.boxes.isEmpty());
    }
};

// Runs every private slot above, one row at a time for the data-driven ones.
QTEST_MAIN(TestShared)
#include "tst_shared.moc"
