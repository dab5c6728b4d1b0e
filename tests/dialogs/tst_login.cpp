/*
 * Qt Test checks for the login and password-change dialogs. The main login works against the
 * password stored in SplashDef.txt. The PIN/Password screen login works against the reserved
 * PIN_Password row of the member in giPersonID. Tests type into the boxes with simulated keys and
 * clicks, then inspect the message boxes recorded in pf.boxes, the globals gbLoggedIn and
 * gsMainPassword, the definition file and database rows. The `unlocks` counter, reset in init(),
 * counts calls of AfterLoginHook. A successful change is followed by restart(), which reloads
 * everything from the folder, and then a fresh login proves the new stored value.
 */
#include "dialogs/logindialogs.h"
#include "platform/apperror.h"
#include "platform/services.h"
#include "security/password.h"
#include "security/pinpassword.h"
#include "security/scrambler.h"
#include "security/splashdef.h"
#include "session/globals.h"
#include "support/programfolder.h"

#include <QDir>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

// These refusal texts are compared exactly, spacing included.
const QString kInvalid = QStringLiteral("Invalid Password, try again!");
const QString kOldWrong = QStringLiteral("The old password does not match your current password.  No changes can be made.");
const QString kConfirmWrong = QStringLiteral("The new password does not match your confirmation password.  No changes can be made.");
// Account value that marks a member's screen-password row; pinRows separates rows on it.
const QString kReserved = QStringLiteral("PINs And Passwords Screen");

// Opens a form without waiting on it (the modal form of Show(true) is used in
// loginHidesAndStaysLoaded) and gives it the chance to become active so typed keys and focus
// checks reach it.
template <class T> T* openShown() {
    T* f = FormInstance<T>();
    f->Show(false);
    f->activateWindow();
    // The result is ignored: the wait only gives the window time to activate, and later checks
    // fail on their own if focus is wrong.
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(f);
    return f;
}

// Types a whole new text into a box, as a person who clears it first.
void enter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    // Delete on a selected-all box clears it, so earlier text cannot mix with the new entry.
    QTest::keyClick(box, Qt::Key_Delete);
    for (QChar c : text) {
        // ASCII characters go through as ordinary key clicks; others are sent as Key_unknown
        // carrying the character as text, so the box still receives it.
        if (c.unicode() < 128) QTest::keyClick(box, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Confirms every typed character arrived, so later failures are about the dialog and not the
    // typing.
    QCOMPARE(box->text(), text);
}

// QLineEdit reports selectionStart -1 when nothing is selected, which is the only possible state
// for an empty box; otherwise the selection must start at 0 and cover the whole text.
bool wholeTextSelectedAndFocused(QLineEdit* box) {
    return box->window()->focusWidget() == box && box->selectionStart() == (box->text().isEmpty() ? -1 : 0) &&
           box->selectedText() == box->text();
}

QString valueLine(const QByteArray& file) {
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith("Value=")) return QString::fromUtf8(line.mid(6)).remove(QLatin1Char('\r'));
    return QStringLiteral("<none>");
}

// Starts the program again from the folder's files: the definition file read afresh, the database reopened.
void restart(TempProgramFolder& pf) {
    // Globals are cleared before the folder is set and the file reread, so nothing from the
    // running session survives.
    ResetGlobals();
    SetProgramFolder(pf.path());
    QVERIFY(GetSplashValues());
    pf.openDatabase();
}

void addPerson(qint32 id, const QString& name) {
    // Seq is set equal to ID.
    Db().execute(QStringLiteral("INSERT INTO Person (ID, Seq, LegalName) VALUES (?, ?, ?)"), {id, id, name});
}
void addPin(qint32 person, int seq, const QString& account, const QString& value, const QString& marker) {
    Db().execute(QStringLiteral("INSERT INTO PIN_Password (PersonID, Seq, Account, PIN_Password, Encrypted) VALUES (?, ?, ?, ?, ?)"),
                 {person, seq, account, value, marker});
}
using Rows = QVector<QVariantList>;
// "(Account = ?) = ?" matches the reserved-account test against the bound bool: true returns the
// member's screen-password row, false all others, in ID order.
Rows pinRows(qint32 person, bool reserved) {
    return Db().rows(QStringLiteral("SELECT ID, Seq, Account, PIN_Password, Encrypted FROM PIN_Password "
                                    "WHERE PersonID = ? AND (Account = ?) = ? ORDER BY ID"),
                     {person, kReserved, reserved});
}

// Three members; member 2 has a screen password "Two" and a bank PIN; member 3 has a bank and a mail
// row and, when marker is given, a screen password stored in that form.
void seedMembers(const QString& marker, const QString& stored) {
    addPerson(1, QStringLiteral("Ann"));
    addPerson(2, QStringLiteral("Bob"));
    addPerson(3, QStringLiteral("Cy"));
    addPin(2, 1, kReserved, QStringLiteral("Two"), QStringLiteral("PT"));
    addPin(2, 2, QStringLiteral("Bank"), QStringLiteral("1234"), QStringLiteral("PT"));
    // With a marker, the reserved row takes Seq 1 and the bank and mail rows follow at 2 and 3;
    // without one they start at 1.
    const int first = marker.isNull() ? 1 : 2;
    if (!marker.isNull()) addPin(3, 1, kReserved, stored, marker);
    // Member 3's other rows hold scrambled values and scrambled markers, unlike member 2's plain
    // "PT" rows.
    addPin(3, first, QStringLiteral("Bank"), Scrambled(QStringLiteral("9876")), Scrambled(QStringLiteral("PT")));
    addPin(3, first + 1, QStringLiteral("Mail"), Scrambled(QStringLiteral("mail")), Scrambled(QStringLiteral("PT")));
    // The screen-password dialogs act for member 3.
    giPersonID = 3;
}

}  // namespace

class TestLogin : public QObject {
    Q_OBJECT

    int unlocks = 0;

    // Every attempt but the last must be refused; the last is accepted when acceptLast is set.
    template <class T> void tryPasswords(TempProgramFolder& pf, T* dlg, const QStringList& attempts, bool acceptLast) {
        for (int i = 0; i < attempts.size(); ++i) {
            const bool last = i == attempts.size() - 1;
            // Counts are taken relative to boxes already recorded, so earlier boxes in the same
            // test do not matter.
            const auto boxesBefore = pf.boxes.boxes.size();
            enter(dlg->txtPassword, attempts[i]);
            QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
            if (last && acceptLast) {
                QCOMPARE(pf.boxes.boxes.size(), boxesBefore);
                QVERIFY(!dlg->isVisible());
                break;
            }
            QCOMPARE(pf.boxes.boxes.size(), boxesBefore + 1);
            const RecordedBox& b = pf.boxes.boxes.last();
            QCOMPARE(b.title, QStringLiteral("Login"));
            QCOMPARE(b.text, kInvalid);
            QCOMPARE(b.style, int(vbOKOnly));
            QVERIFY2(dlg->isVisible(), qPrintable(attempts[i]));
            QVERIFY(wholeTextSelectedAndFocused(dlg->txtPassword));
            QCOMPARE(dlg->txtPassword->text(), attempts[i]);
        }
    }

    // Fills a change dialog and clicks OK.
    template <class T> T* change(const QString& old, const QString& neu, const QString& confirm) {
        // The dialog may be unloaded by the click, so callers keep the result in a QPointer.
        T* dlg = openShown<T>();
        enter(dlg->txtOld, old);
        enter(dlg->txtNew, neu);
        enter(dlg->txtConfirm, confirm);
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        return dlg;
    }

private slots:
    void init() {
        unlocks = 0;
        // init() runs before every data row, so each row counts its own unlocks.
        AfterLoginHook() = [this] { ++unlocks; };
    }
    void cleanup() {
        // The hooks capture `this` and, in pinChangeIsOneTransaction, local variables by
        // reference; clearing them keeps those captures from being called after the test ends.
        AfterLoginHook() = nullptr;
        SetScreenPasswordChangeHook(nullptr);
    }

    void everyPasswordBoxMasksWithStars() {
        TempProgramFolder pf;
        for (PasswordDialog* d :
             std::initializer_list<PasswordDialog*>{FormInstance<frmLogin>(), FormInstance<frmLoginPIN>(),
                                                    FormInstance<frmChangePassword>(), FormInstance<frmChangePINPassword>()}) {
            const auto boxes = d->findChildren<QLineEdit*>();
            // Login dialogs have one password box; change dialogs have old, new and confirm boxes.
            QCOMPARE(boxes.size(), qobject_cast<LoginDialog*>(d) ? 1 : 3);
            for (QLineEdit* box : boxes) {
                QCOMPARE(box->echoMode(), QLineEdit::Password);
                // The style's password character must be '*', not the platform's default dot.
                QCOMPARE(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), int('*'));
            }
        }
    }

    void mainLogin_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<bool>("acceptLast");
        const QString hash = HashPassword(QStringLiteral("Secret"));
        // An empty stored password means no protection: only the empty entry is accepted.
        QTest::newRow("no password: the empty entry") << QString() << QStringList{QString()} << true;
        // A lone space counts as a wrong password; entries are not trimmed.
        QTest::newRow("no password: anything else refused") << QString() << QStringList{"x", " ", ""} << true;
        QTest::newRow("case, blanks and empty refused")
            << hash << QStringList{"secret", "SECRET", "Secret ", " Secret", "", "Secret"} << true;
        // Twelve wrong attempts are each refused with the same box; no limit closes the dialog.
        QTest::newRow("many wrong attempts") << hash << QStringList(12, QStringLiteral("Geheim")) << false;
        // The older scrambled form is still accepted, and case still matters: "secret" is refused.
        QTest::newRow("older scrambled value") << Scrambled(QStringLiteral("Secret")) << QStringList{"secret", "Secret"} << true;
        // "ss" is not taken as equal to "ß"; the non-ASCII password must match exactly.
        QTest::newRow("non-ASCII") << HashPassword(QStringLiteral("Großmutter€日本")) << QStringList{"Grossmutter€日本", "Großmutter€日本"}
                                   << true;
    }
    void mainLogin() {
        QFETCH(QString, stored);
        QFETCH(QStringList, attempts);
        QFETCH(bool, acceptLast);
        TempProgramFolder pf;
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef(stored));
        QVERIFY(GetSplashValues());
        // Reading an empty stored password logs in at once; any other value leaves the program
        // logged out.
        QCOMPARE(gbLoggedIn, stored.isEmpty());
        // Cleared so the test sees the dialog set the flag itself.
        gbLoggedIn = false;
        auto* dlg = openShown<frmLogin>();
        tryPasswords(pf, dlg, attempts, acceptLast);
        QCOMPARE(dlg->LoginSucceeded, acceptLast);
        QCOMPARE(gbLoggedIn, acceptLast);
        QCOMPARE(unlocks, acceptLast ? 1 : 0);
        QCOMPARE(gsMainPassword, stored);   // a login never rewrites the stored form
    }

    // Shown modally as the main window does: Enter logs in and hides; the dialog stays loaded and shows
    // the text last typed selected at the next opening, where Escape cancels; the close box cancels too.
    void loginHidesAndStaysLoaded() {
        TempProgramFolder pf;
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef(HashPassword(QStringLiteral("pw"))));
        QVERIFY(GetSplashValues());
        // QPointer detects whether the dialog was deleted rather than hidden.
        QPointer<frmLogin> dlg = FormInstance<frmLogin>();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Login"));
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If the modal Show does not return within 10 seconds, the dialog is hidden to end its
        // loop and the test fails instead of hanging.
        connect(&watchdog, &QTimer::timeout, dlg, [dlg] {
            dlg->Hide();
            QFAIL("the dialog did not close");
        });

        // The window the dialog is opened from.
        QWidget opener;
        opener.resize(400, 300);
        // The opener is activated before each opening, so the focus seen at the start comes from
        // showing the dialog, not from an earlier opening.
        opener.show();
        QString focusedAtStart, selectedAtStart;
        auto act = [&](const std::function<void()>& keys) {
            opener.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&opener));
            // Runs inside the modal loop: it records which line edit has focus and what it has
            // selected, then sends the keys.
            QTimer::singleShot(0, dlg, [&, keys] {
                [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(dlg);
                auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                focusedAtStart = focus ? focus->objectName() : QString();
                selectedAtStart = focus ? focus->selectedText() : QStringLiteral("<none>");
                keys();
            });
            watchdog.start(10000);
            // Blocks until the dialog hides; the watchdog runs only for this span.
            dlg->Show(true);
            watchdog.stop();
        };
        act([&] {
            QTest::keyClicks(dlg->txtPassword, QStringLiteral("pw"));
            QTest::keyClick(dlg->txtPassword, Qt::Key_Return);
        });
        QCOMPARE(focusedAtStart, QStringLiteral("txtPassword"));
        // Enter hid the dialog but it is still loaded.
        QVERIFY(dlg && dlg->IsLoaded() && !dlg->isVisible());
        QVERIFY(dlg->LoginSucceeded && gbLoggedIn);
        QCOMPARE(unlocks, 1);

        act([&] { QTest::keyClick(dlg->txtPassword, Qt::Key_Escape); });
        QCOMPARE(focusedAtStart, QStringLiteral("txtPassword"));
        // At the second opening the earlier text "pw" is still there and fully selected.
        QCOMPARE(selectedAtStart, QStringLiteral("pw"));
        QVERIFY(dlg && dlg->IsLoaded() && !dlg->isVisible());
        QVERIFY(!dlg->LoginSucceeded);
        QVERIFY(gbLoggedIn);   // no logging out
        QCOMPARE(dlg->txtPassword->text(), QStringLiteral("pw"));

        // Set true so the check below proves the close box resets it.
        dlg->LoginSucceeded = true;
        act([&] { dlg->close(); });
        QVERIFY(dlg && dlg->IsLoaded() && !dlg->isVisible());
        // FindForm returns the same instance: closing only hides it.
        QCOMPARE(FindForm<frmLogin>(), dlg.data());
        QVERIFY(!dlg->LoginSucceeded);
        QCOMPARE(unlocks, 1);
        QVERIFY(pf.boxes.boxes.isEmpty());
    }

    void pinLogin_data() {
        QTest::addColumn<QString>("marker");     // null: the member has no reserved row
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<bool>("acceptLast");
        // Without a reserved row only the empty entry opens the screen; member 2's password "Two"
        // is refused.
        QTest::newRow("no row: only the empty entry") << QString() << QString() << QStringList{"x", "Two", ""} << true;
        // A "PT" row is compared as stored and case-sensitively; its scrambled form is refused.
        QTest::newRow("PT: compared as stored") << "PT" << "Pin1" << QStringList{"pin1", Scrambled("Pin1"), "Pin1"} << true;
        QTest::newRow("scrambled: compared unscrambled")
            << Scrambled("PT") << Scrambled("Pin1") << QStringList{Scrambled("Pin1"), "PIN1", "Pin1"} << true;
        QTest::newRow("hash") << ScreenPasswordHashMarker() << HashPassword("Pin€ñ") << QStringList{"pin€ñ", "", "Pin€ñ"} << true;
        // Member 2's screen password and bank PIN are refused for member 3.
        QTest::newRow("another member's password") << "PT" << "Pin1" << QStringList{"Two", "1234"} << false;
    }
    void pinLogin() {
        QFETCH(QString, marker);
        QFETCH(QString, stored);
        QFETCH(QStringList, attempts);
        QFETCH(bool, acceptLast);
        TempProgramFolder pf;
        seedMembers(marker, stored);
        auto* dlg = openShown<frmLoginPIN>();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("PIN/Password Screen Login"));
        tryPasswords(pf, dlg, attempts, acceptLast);
        QCOMPARE(dlg->PINLoginSucceeded, acceptLast);
        // The next opening asks again: nothing typed is left in the box.
        if (acceptLast) QCOMPARE(dlg->txtPassword->text(), QString());
        // A PIN login leaves the main login state and the unlock hook alone.
        QVERIFY(!gbLoggedIn);
        QCOMPARE(unlocks, 0);
        QCOMPARE(pinRows(3, true).size(), marker.isNull() ? 0 : 1);   // checking writes nothing
    }

    void changeMainPassword_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("oldPw");
        QTest::addColumn<QString>("newPw");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("box");        // the refusal shown, none when the change is made
        const QString hash = HashPassword(QStringLiteral("Secret"));
        // With no password set, the old entry must be empty.
        QTest::newRow("first password") << QString() << "" << "Secret" << "Secret" << QString();
        QTest::newRow("wrong old password") << hash << "secret" << "New" << "New" << kOldWrong;
        QTest::newRow("empty old password") << hash << "" << "New" << "New" << kOldWrong;
        QTest::newRow("old given when none is set") << QString() << "x" << "New" << "New" << kOldWrong;
        QTest::newRow("confirmation differs in case") << hash << "Secret" << "New" << "new" << kConfirmWrong;
        // An empty new password with matching confirmation removes the protection.
        QTest::newRow("empty new removes protection") << hash << "Secret" << "" << "" << QString();
        // The scrambled value is accepted as old and replaced by a hash.
        QTest::newRow("older scrambled value replaced") << Scrambled("Old") << "Old" << "New" << "New" << QString();
        QTest::newRow("non-ASCII") << HashPassword("Großmutter") << "Großmutter" << "日本€ñ" << "日本€ñ" << QString();
    }
    void changeMainPassword() {
        QFETCH(QString, stored);
        QFETCH(QString, oldPw);
        QFETCH(QString, newPw);
        QFETCH(QString, confirm);
        QFETCH(QString, box);
        TempProgramFolder pf;
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef(stored));
        QVERIFY(GetSplashValues());
        // Kept to prove a refused change leaves the file byte-for-byte unchanged.
        const QByteArray before = pf.read(QStringLiteral("SplashDef.txt"));
        const bool loggedInBefore = gbLoggedIn;

        QPointer<frmChangePassword> dlg = change<frmChangePassword>(oldPw, newPw, confirm);
        if (!box.isEmpty()) {
            QCOMPARE(pf.boxes.boxes.size(), 1);
            QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("Invalid Old Password"));
            QCOMPARE(pf.boxes.boxes[0].text, box);
            QCOMPARE(pf.boxes.boxes[0].style, vbOKOnly | vbInformation);
            QVERIFY(dlg && dlg->IsLoaded() && dlg->isVisible());
            // A wrong old password sends focus to the old box; a wrong confirmation sends it to
            // the new box.
            QLineEdit* focus = box == kOldWrong ? dlg->txtOld : dlg->txtNew;
            QVERIFY(wholeTextSelectedAndFocused(focus));
            QCOMPARE(dlg->txtOld->text(), oldPw);
            // The new box is cleared only after a wrong old password; confirmation is cleared in
            // both cases.
            QCOMPARE(dlg->txtNew->text(), box == kOldWrong ? QString() : newPw);
            QCOMPARE(dlg->txtConfirm->text(), QString());
            QCOMPARE(pf.read(QStringLiteral("SplashDef.txt")), before);
            QCOMPARE(gsMainPassword, stored);
            QCOMPARE(gbLoggedIn, loggedInBefore);
            QCOMPARE(unlocks, 0);
            return;
        }
        QVERIFY(pf.boxes.boxes.isEmpty());
        // Success closes the dialog: either deleted or no longer loaded.
        QVERIFY(!dlg || !dlg->IsLoaded());
        QVERIFY(gbLoggedIn);
        // A successful change logs in and runs the unlock hook once.
        QCOMPARE(unlocks, 1);
        const QByteArray after = pf.read(QStringLiteral("SplashDef.txt"));
        QCOMPARE(valueLine(after), gsMainPassword);
        // An empty new password is stored empty; any other is stored as a hash.
        QVERIFY(newPw.isEmpty() ? gsMainPassword.isEmpty() : IsPasswordHash(gsMainPassword));
        // The plain new password's UTF-8 bytes must not appear anywhere in the file.
        QVERIFY(newPw.isEmpty() || !after.contains(newPw.toUtf8()));
        // The other definition lines survive the rewrite with their CRLF endings.
        QVERIFY(after.contains("CompanyName=Brindlemoor\r\n") && after.contains("Splash=0\r\n"));

        // The next start reads the new password: logged out unless it is empty, and the login takes it.
        restart(pf);
        // After restarting, the program is logged in only when the new password is empty.
        QCOMPARE(gbLoggedIn, newPw.isEmpty());
        gbLoggedIn = false;
        auto* login = openShown<frmLogin>();
        // The old password with "!" appended is refused, then the new one is accepted. For
        // example, the first-password row tries "!" then "Secret".
        tryPasswords(pf, login, {oldPw + QStringLiteral("!"), newPw}, true);
        QVERIFY(gbLoggedIn);
    }

    void changeDialogCancelChangesNothing() {
        TempProgramFolder pf;
        // The folder's own definition file is taken as it is created.
        const QByteArray before = pf.read(QStringLiteral("SplashDef.txt"));
        QVERIFY(GetSplashValues());
        QPointer<frmChangePassword> dlg = openShown<frmChangePassword>();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Change Password"));
        QCOMPARE(dlg->focusWidget(), dlg->txtOld);
        enter(dlg->txtNew, QStringLiteral("x"));
        enter(dlg->txtConfirm, QStringLiteral("x"));
        // Escape cancels from any box, here the confirmation, and unloads the dialog.
        QTest::keyClick(dlg->txtConfirm, Qt::Key_Escape);
        QVERIFY(!dlg || !dlg->IsLoaded());
        QCOMPARE(pf.read(QStringLiteral("SplashDef.txt")), before);
        QCOMPARE(unlocks, 0);
        // The next opening starts empty.
        auto* again = openShown<frmChangePassword>();
        QCOMPARE(again->txtNew->text(), QString());
    }

    // When "SplashDef.txt" cannot be rewritten the person is told, and the old file and password stay.
    void unwritableDefinitionFile_data() {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("a folder in the file's place") << false;
        QTest::newRow("read-only program folder") << true;
    }
    void unwritableDefinitionFile() {
        QFETCH(bool, readOnlyFolder);
        TempProgramFolder pf;
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef(HashPassword(QStringLiteral("Secret"))));
        QVERIFY(GetSplashValues());
        const QString stored = gsMainPassword;
        const QByteArray before = pf.read(QStringLiteral("SplashDef.txt"));
        const QString file = pf.path(QStringLiteral("SplashDef.txt"));
        // Kept so the folder can be made writable again before any check can fail.
        const auto perms = QFile(pf.path()).permissions();
        if (readOnlyFolder) {
            // Owner read and execute only: the folder can be listed and its files read, but not
            // written.
            QFile(pf.path()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
            QFile probe(pf.path(QStringLiteral("probe")));
            // A probe write that still succeeds means the process can bypass folder permissions;
            // the permissions are restored and the row is skipped.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.close();
                probe.remove();
                QFile(pf.path()).setPermissions(perms);
                QSKIP("running with rights that write into a read-only folder");
            }
        } else {
            // A directory with an entry inside now stands where the definition file was; the
            // password was loaded before this.
            QVERIFY(QFile::remove(file));
            QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        }
        const QStringList entriesBefore = QDir(pf.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QPointer<frmChangePassword> dlg = change<frmChangePassword>(QStringLiteral("Secret"), QStringLiteral("New"), QStringLiteral("New"));
        const QStringList entriesAfter = QDir(pf.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Read only in the read-only row; in the other row the path is a directory.
        const QByteArray after = readOnlyFolder ? pf.read(QStringLiteral("SplashDef.txt")) : QByteArray();
        // Restored before the checks so a failing comparison cannot leave the folder unremovable.
        QFile(pf.path()).setPermissions(perms);

        QCOMPARE(pf.boxes.boxes.size(), 1);
        QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("Change Password Error"));
        QVERIFY2(pf.boxes.boxes[0].text.contains(QStringLiteral("SplashDef.txt could not be written")), qPrintable(pf.boxes.boxes[0].text));
        QVERIFY(pf.boxes.boxes[0].text.contains(QStringLiteral("old file and password are still in force")));
        // Only the critical-icon bit is required; other style bits are not checked.
        QCOMPARE(pf.boxes.boxes[0].style & vbCritical, int(vbCritical));
        QVERIFY(dlg && dlg->IsLoaded() && dlg->isVisible());
        QCOMPARE(gsMainPassword, stored);
        // The stored hash left the program logged out, and the failed change does not log in.
        QVERIFY(!gbLoggedIn);
        QCOMPARE(unlocks, 0);
        QCOMPARE(entriesAfter, entriesBefore);   // no temporary file left behind
        if (readOnlyFolder) QCOMPARE(after, before);
        else QVERIFY(QFileInfo(file).isDir());

        // The old password still logs in; the new one does not.
        pf.boxes.clearBoxes();
        // The change dialog is unloaded before the login dialog is opened.
        dlg->Unload();
        auto* login = openShown<frmLogin>();
        tryPasswords(pf, login, {QStringLiteral("New"), QStringLiteral("Secret")}, true);
    }

    void changePinPassword_data() {
        QTest::addColumn<QString>("marker");     // null: the member has no reserved row
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("oldPw");
        QTest::addColumn<QString>("newPw");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("box");
        // Without a reserved row the change creates one at the top, with Seq 1.
        QTest::newRow("no row: made at the top") << QString() << QString() << "" << "Pin€ñ" << "Pin€ñ" << QString();
        QTest::newRow("no row: old must be empty") << QString() << QString() << "Two" << "x" << "x" << kOldWrong;
        // A "PT" row is rewritten as a hash with the hash marker.
        QTest::newRow("PT row becomes a hash") << "PT" << "Plain" << "Plain" << "Neu" << "Neu" << QString();
        QTest::newRow("scrambled row becomes a hash") << Scrambled("PT") << Scrambled("Scr") << "Scr" << "Neu" << "Neu" << QString();
        QTest::newRow("hash row changed") << ScreenPasswordHashMarker() << HashPassword("Cur") << "Cur" << "Neu" << "Neu" << QString();
        QTest::newRow("empty new password") << "PT" << "Plain" << "Plain" << "" << "" << QString();
        QTest::newRow("old differs in case") << "PT" << "Plain" << "plain" << "Neu" << "Neu" << kOldWrong;
        // Typing the stored scrambled text as old is refused; only the unscrambled text counts.
        QTest::newRow("scrambled old typed as stored")
            << Scrambled("PT") << Scrambled("Scr") << Scrambled("Scr") << "N" << "N" << kOldWrong;
        // The trailing blank in the confirmation makes it differ.
        QTest::newRow("confirmation differs") << "PT" << "Plain" << "Plain" << "Neu" << "Neu " << kConfirmWrong;
    }
    void changePinPassword() {
        QFETCH(QString, marker);
        QFETCH(QString, stored);
        QFETCH(QString, oldPw);
        QFETCH(QString, newPw);
        QFETCH(QString, confirm);
        QFETCH(QString, box);
        TempProgramFolder pf;
        seedMembers(marker, stored);
        // Member 2's rows, reserved and other, must come through every case untouched.
        const Rows otherMember = pinRows(2, false) + pinRows(2, true);
        const Rows ownBefore = pinRows(3, false);
        const Rows reservedBefore = pinRows(3, true);

        QPointer<frmChangePINPassword> dlg = change<frmChangePINPassword>(oldPw, newPw, confirm);
        QCOMPARE(pinRows(2, false) + pinRows(2, true), otherMember);
        QVERIFY(!gbLoggedIn);
        QCOMPARE(unlocks, 0);
        if (!box.isEmpty()) {
            QCOMPARE(pf.boxes.boxes.size(), 1);
            QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("Invalid Old Password"));
            QCOMPARE(pf.boxes.boxes[0].text, box);
            QVERIFY(dlg && dlg->isVisible());
            // Same focus rule as the main change: old box after a wrong old password, new box
            // after a wrong confirmation.
            QVERIFY(wholeTextSelectedAndFocused(box == kOldWrong ? dlg->txtOld : dlg->txtNew));
            QCOMPARE(dlg->txtConfirm->text(), QString());
            QCOMPARE(pinRows(3, false), ownBefore);
            QCOMPARE(pinRows(3, true), reservedBefore);
            return;
        }
        QVERIFY(pf.boxes.boxes.isEmpty());
        QVERIFY(!dlg || !dlg->IsLoaded());
        const Rows reserved = pinRows(3, true);
        QCOMPARE(reserved.size(), 1);
        // Columns follow pinRows: 1 is Seq, 3 the stored value, 4 the marker.
        QCOMPARE(reserved[0][1].toInt(), 1);
        QCOMPARE(reserved[0][4].toString(), ScreenPasswordHashMarker());
        QVERIFY(IsPasswordHash(reserved[0][3].toString()));
        // The member's other rows keep their values; they move down one place when the row is new.
        const Rows own = pinRows(3, false);
        QCOMPARE(own.size(), ownBefore.size());
        for (int i = 0; i < own.size(); ++i) {
            // For example, without a reserved row Bank moves from Seq 1 to 2 and Mail from 2 to 3;
            // with one they keep 2 and 3. Account, value and marker (columns 2 to 4) stay as they
            // were.
            QCOMPARE(own[i][1].toInt(), ownBefore[i][1].toInt() + (marker.isNull() ? 1 : 0));
            QCOMPARE(own[i].mid(2), ownBefore[i].mid(2));
        }

        // After a fresh start the PIN login takes the new password only.
        restart(pf);
        // restart ran ResetGlobals, so member 3 is selected again.
        giPersonID = 3;
        auto* login = openShown<frmLoginPIN>();
        // The first attempt must be refused: the old password, or the new one with "x" added when
        // old and new are equal.
        tryPasswords(pf, login, {oldPw == newPw ? newPw + QStringLiteral("x") : oldPw, newPw}, true);
        QVERIFY(login->PINLoginSucceeded);
    }

    // What runs in the change's transaction: a failure there leaves the row as it was and is reported;
    // a member that is not there gets no row.
    void pinChangeIsOneTransaction_data() {
        QTest::addColumn<qint32>("person");
        QTest::addColumn<bool>("hookFails");
        QTest::newRow("the joined work fails") << 3 << true;
        QTest::newRow("no such member") << 99 << false;
        QTest::newRow("joined work done") << 3 << false;
    }
    void pinChangeIsOneTransaction() {
        QFETCH(qint32, person);
        QFETCH(bool, hookFails);
        TempProgramFolder pf;
        seedMembers(QStringLiteral("PT"), QStringLiteral("Plain"));
        giPersonID = person;
        // Member 99 has no reserved row, so the old entry given is empty.
        const QString old = person == 3 ? QStringLiteral("Plain") : QString();
        QStringList calls;
        // The hook prepares outside the transaction (slow work never holds the write lock); its work runs inside.
        SetScreenPasswordChangeHook([&](qint32 id, const QString& o, const QString& n) -> std::function<void()> {
            calls << QStringLiteral("%1 %2 %3").arg(id).arg(o, n) + (Db().inTransaction() ? " in" : " before");
            // The work updates every row of the member and, in the failing row, throws after
            // updating.
            return [&calls, id, hookFails] {
                calls << QStringLiteral("work") + (Db().inTransaction() ? " in" : " before");
                Db().execute(QStringLiteral("UPDATE PIN_Password SET UserName = 'touched' WHERE PersonID = ?"), {id});
                if (hookFails) throw AppError(err::DatabaseFailure, QStringLiteral("disk full"));
            };
        });
        // Snapshot of every row and column, so a failure can be checked as leaving the table
        // unchanged.
        const Rows before = Db().rows(QStringLiteral("SELECT * FROM PIN_Password ORDER BY ID"));
        QPointer<frmChangePINPassword> dlg = change<frmChangePINPassword>(old, QStringLiteral("Neu"), QStringLiteral("Neu"));
        const bool done = person == 3 && !hookFails;
        // For member 3 the hook prepares outside the transaction and its work runs inside. For 99
        // only the preparation happens, with an empty old password giving the double space in "99
        // Neu before".
        QCOMPARE(calls, person == 3 ? (QStringList{QStringLiteral("3 Plain Neu before"), QStringLiteral("work in")})
                                    : QStringList{QStringLiteral("99  Neu before")});
        // The dialog closes only when the change is done; otherwise it stays loaded.
        QCOMPARE(!dlg || !dlg->IsLoaded(), done);
        if (done) {
            QVERIFY(pf.boxes.boxes.isEmpty());
            QVERIFY(CheckScreenPassword(3, QStringLiteral("Neu")));
            // The work touched all three of member 3's rows: the reserved, bank and mail rows.
            QCOMPARE(Db().scalar(QStringLiteral("SELECT COUNT(*) FROM PIN_Password WHERE UserName = 'touched'")).toInt(), 3);
            return;
        }
        QCOMPARE(pf.boxes.boxes.size(), 1);
        QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("Change PIN/Password Screen Password Error"));
        // On failure, and for a missing member, the table matches the snapshot: the hook's update
        // is not kept and no row is added.
        QCOMPARE(Db().rows(QStringLiteral("SELECT * FROM PIN_Password ORDER BY ID")), before);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
