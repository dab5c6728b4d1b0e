/*
 * Provides the password dialogs. PasswordDialog lays out star-echo boxes, labels and OK/Cancel,
 * sends Enter and Escape to those buttons, and runs each click through guarded so errors show in a
 * message box. LoginDialog checks the typed text through Accepts, reports through SetSucceeded and
 * hides rather than unloads. ChangePasswordDialog checks the old password through OldMatches,
 * requires the new one to match its confirmation, then calls Store and unloads. The four concrete
 * forms fill these hooks for the main password or the current member's screen password, and the
 * main-password forms finish through runAfterLogin.
 */
#include "dialogs/logindialogs.h"

#include "platform/apperror.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "security/password.h"
#include "security/pinpassword.h"
#include "security/pinvault.h"
#include "security/splashdef.h"
#include "session/globals.h"
#include "session/shared.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>

namespace kv {

namespace {

// Password boxes show "*" for every character, whatever the desktop style would use.
class StarPasswordStyle : public QProxyStyle {
public:
    // The password-character hint gets '*'; every other hint goes to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// One style object serves all password boxes. setStyle does not take ownership, so the application
// is its parent; if it is ever deleted, the QPointer turns null and the next call makes a new one.
QStyle* starStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new StarPasswordStyle;
        style->setParent(qApp);
    }
    return style;
}

// Title of both failure messages in the change dialogs, including the mismatch of new and
// confirmation.
const QString kInvalidOldTitle = QStringLiteral("Invalid Old Password");

}  // namespace

std::function<void()>& AfterLoginHook() {
    // Empty until set and kept for the whole run; runAfterLogin calls it only when it holds a
    // target.
    static std::function<void()> hook;
    return hook;
}

namespace {
void runAfterLogin() {
    // Access is updated before the hook runs, so the hook sees the new access.
    SetAllFormsAccess();
    if (AfterLoginHook()) AfterLoginHook()();
}
}  // namespace

void FocusAndSelect(QLineEdit* box) {
    box->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text makes the next keystroke replace it.
    box->setSelection(0, static_cast<int>(box->text().size()));
}

// ---------------------------------------------------------------- PasswordDialog

PasswordDialog::PasswordDialog(const QString& name, const QString& caption, int widthTw, int heightTw) : Form(name, false) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    setFont(ScreenFont());
    setFixedSize(tw(widthTw), tw(heightTw));
}

QLabel* PasswordDialog::addLabel(int index, const QString& text, double l, double t, double w, double h, QWidget* buddy) {
    auto* lb = new QLabel(text, this);
    lb->setObjectName(QStringLiteral("lblLabels_%1").arg(index));
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label with a buddy is a single-line caption whose & mnemonic focuses the box; one without
    // a buddy is a paragraph and wraps.
    lb->setWordWrap(!buddy);
    if (buddy) lb->setBuddy(buddy);
    placeTw(lb, l, t, w, h);
    // The vector grows to the index and fills gaps with null: the login dialog fills only slot 1,
    // the change dialogs slots 0 to 3.
    if (lblLabels.size() <= static_cast<size_t>(index)) lblLabels.resize(static_cast<size_t>(index) + 1, nullptr);
    lblLabels[static_cast<size_t>(index)] = lb;
    return lb;
}

QLineEdit* PasswordDialog::addPasswordBox(const QString& name, double l, double t, double w, double h) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setStyle(starStyle());
    box->setEchoMode(QLineEdit::Password);
    placeTw(box, l, t, w, h);
    return box;
}

void PasswordDialog::addButtons(double okLeft, double cancelLeft, double top) {
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter on a focused button clicks that button.
    cmdCancel->setAutoDefault(true);
    placeTw(cmdOK, okLeft, top, 1140, 375);
    placeTw(cmdCancel, cancelLeft, top, 1140, 375);
    // Clicks go through guarded, so an error thrown by a handler shows a message box and the
    // dialog stays open.
    connect(cmdOK, &QPushButton::clicked, this, [this] { guarded(&PasswordDialog::cmdOK_Click); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guarded(&PasswordDialog::cmdCancel_Click); });
}

// Only AppError and std::exception are caught; anything else leaves this method.
void PasswordDialog::guarded(void (PasswordDialog::*click)()) {
    try {
        (this->*click)();
    } catch (const AppError& e) {
        // The title is the window title plus " Error", e.g. "Login Error".
        ShowErrorBox(e, windowTitle() + QStringLiteral(" Error"));
    } catch (const std::exception& e) {
        ShowErrorBox(e, windowTitle() + QStringLiteral(" Error"));
    }
}

void PasswordDialog::keyPressEvent(QKeyEvent* e) {
    // The boxes pass Enter and Escape on to the dialog.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter counts only with no modifier, the keypad modifier or Shift; Ctrl+Enter, for
        // example, falls through to Form::keyPressEvent.
        if (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) break;
        e->accept();
        // click() runs the same guarded handler as a mouse click.
        cmdOK->click();
        return;
    case Qt::Key_Escape:
        // Escape counts only with no modifier at all.
        if (e->modifiers() != Qt::NoModifier) break;
        e->accept();
        cmdCancel->click();
        return;
    default: break;
    }
    Form::keyPressEvent(e);
}

void PasswordDialog::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // Spontaneous show events come from the window system, e.g. on restore, and leave the window
    // in place; only a show the program asks for recentres it.
    if (e->spontaneous()) return;
    // Over the window it was opened from, else in the middle of the screen.
    QWidget* owner = QApplication::activeWindow();
    QRect area;
    // The active window is the owner unless it is this dialog. With no owner the screen's free
    // area is used, and with neither the dialog does not move.
    if (owner && owner != this) area = owner->frameGeometry();
    else if (QScreen* s = screen()) area = s->availableGeometry();
    // The centres are aligned, e.g. an owner centred at (500, 400) and a dialog of 300 by 100 give
    // a top-left of (350, 350).
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

// ---------------------------------------------------------------- logins

LoginDialog::LoginDialog(const QString& name, const QString& caption) : PasswordDialog(name, caption, 4560, 1560) {
    txtPassword = addPasswordBox(QStringLiteral("txtPassword"), 1380, 255, 2895, 315);
    addLabel(1, QStringLiteral("&Password:"), 240, 300, 1095, 255, txtPassword);
    // The buttons sit below the single box, and the tab order runs box, OK, Cancel.
    addButtons(1020, 2400, 900);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
}

void LoginDialog::Form_Load() { FocusAndSelect(txtPassword); }

void LoginDialog::showEvent(QShowEvent* e) {
    PasswordDialog::showEvent(e);
    // Hiding the window dropped the selection; every opening shows the text last typed selected.
    if (!e->spontaneous()) FocusAndSelect(txtPassword);
}

void LoginDialog::Form_QueryUnload(int& cancel, int mode) {
    // The close box answers like Cancel: the dialog hides and stays loaded, so its flag can be read.
    if (mode == vbFormControlMenu) {
        // Setting cancel keeps the form loaded, then Cancel's handler records failure and hides
        // it.
        cancel = 1;
        cmdCancel_Click();
    }
}

void LoginDialog::cmdOK_Click() {
    // A rejected password keeps the dialog open with the text selected for retyping; SetSucceeded
    // is not called.
    if (!Accepts(txtPassword->text())) {
        MsgBox(QStringLiteral("Invalid Password, try again!"), vbOKOnly, QStringLiteral("Login"));
        FocusAndSelect(txtPassword);
        return;
    }
    // SetSucceeded runs before the box is cleared, because the PIN login reads the typed text
    // inside it.
    SetSucceeded(true);
    if (!KeepsTypedText()) txtPassword->clear();
    FocusAndSelect(txtPassword);
    // Hidden, not unloaded, so the caller can read the success flag afterwards.
    Hide();
}

void LoginDialog::cmdCancel_Click() {
    // Failure goes through the same hook, so a PIN login discards any password it held.
    SetSucceeded(false);
    if (!KeepsTypedText()) txtPassword->clear();
    FocusAndSelect(txtPassword);
    Hide();
}

frmLogin::frmLogin() : LoginDialog(QStringLiteral("frmLogin"), QStringLiteral("Login")) {}

bool frmLogin::Accepts(const QString& typed) { return VerifyPassword(gsMainPassword, typed); }

void frmLogin::SetSucceeded(bool ok) {
    LoginSucceeded = ok;
    // A failed attempt only clears the flag; gbLoggedIn keeps its value.
    if (!ok) return;
    gbLoggedIn = true;
    runAfterLogin();
}

frmLoginPIN::frmLoginPIN() : LoginDialog(QStringLiteral("frmLoginPIN"), QStringLiteral("PIN/Password Screen Login")) {}

// The typed text is checked against the screen password of the member in giPersonID.
bool frmLoginPIN::Accepts(const QString& typed) { return CheckScreenPassword(giPersonID, typed); }

void frmLoginPIN::SetSucceeded(bool ok) {
    PINLoginSucceeded = ok;
    // The PINs screen opened next derives the member's key from the password just accepted.
    if (ok) HandOverPinScreenPassword(giPersonID, txtPassword->text());
    else DiscardPinScreenPassword();
}

// ---------------------------------------------------------------- changes

ChangePasswordDialog::ChangePasswordDialog(const QString& name, const QString& caption, const QString& instructions, const QString& then,
                                           const QString& note)
    : PasswordDialog(name, caption, 6000, 4620) {
    // The instructions take slot 3 and wrap, having no buddy.
    addLabel(3, instructions, 240, 180, 5520, 645, nullptr);
    Label1 = new QLabel(then, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(note, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* lb : {Label1, Label2}) {
        lb->setWordWrap(true);
        lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    placeTw(Label1, 240, 900, 5520, 435);
    placeTw(Label2, 240, 1395, 5520, 645);
    // Sunken rules across the dialog width, one above the boxes and one below them.
    auto line = [this](const QString& objectName, double top) {
        auto* f = new QFrame(this);
        f->setObjectName(objectName);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        placeTw(f, 240, top, 5520, 30);
        return f;
    };
    Line1 = line(QStringLiteral("Line1"), 2100);
    txtOld = addPasswordBox(QStringLiteral("txtOld"), 2160, 2295, 3600, 315);
    txtNew = addPasswordBox(QStringLiteral("txtNew"), 2160, 2775, 3600, 315);
    txtConfirm = addPasswordBox(QStringLiteral("txtConfirm"), 2160, 3255, 3600, 315);
    addLabel(0, QStringLiteral("Old &Password:"), 240, 2340, 1800, 255, txtOld);
    addLabel(1, QStringLiteral("&New Password:"), 240, 2820, 1800, 255, txtNew);
    addLabel(2, QStringLiteral("Con&firm Password:"), 240, 3300, 1800, 255, txtConfirm);
    Line2 = line(QStringLiteral("Line2"), 3780);
    addButtons(1740, 3120, 4020);
    setTabOrder(txtOld, txtNew);
    setTabOrder(txtNew, txtConfirm);
    setTabOrder(txtConfirm, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
}

void ChangePasswordDialog::Form_Load() { FocusAndSelect(txtOld); }

void ChangePasswordDialog::cmdOK_Click() {
    // A wrong old password clears both new boxes and returns focus to the old one; nothing is
    // stored.
    if (!OldMatches(txtOld->text())) {
        MsgBox(QStringLiteral("The old password does not match your current password.  No changes can be made."), vbOKOnly | vbInformation,
               kInvalidOldTitle);
        txtNew->clear();
        txtConfirm->clear();
        FocusAndSelect(txtOld);
        return;
    }
    // A mismatch clears only the confirmation and reselects the new password. Two empty boxes
    // match and go on to Store.
    if (txtNew->text() != txtConfirm->text()) {
        MsgBox(QStringLiteral("The new password does not match your confirmation password.  No changes can be made."),
               vbOKOnly | vbInformation, kInvalidOldTitle);
        txtConfirm->clear();
        FocusAndSelect(txtNew);
        return;
    }
    // Store runs before Unload, so when Store throws, guarded shows the error and the dialog stays
    // open with what was typed.
    Store(txtOld->text(), txtNew->text());
    Unload();
}

// Cancel unloads here, whereas the login dialogs only hide.
void ChangePasswordDialog::cmdCancel_Click() { Unload(); }

frmChangePassword::frmChangePassword()
    : ChangePasswordDialog(QStringLiteral("frmChangePassword"), QStringLiteral("Change Password"),
                           QStringLiteral("To change your password, just enter your old password and your new password, and confirm your "
                                          "new password by retyping it in the Confirm Password box."),
                           QStringLiteral("Then click OK and you have changed your password."),
                           QStringLiteral("(Note that if you have not already set up a password, you should skip entering an old password "
                                          "and leave the Old Password field empty.)")) {}

bool frmChangePassword::OldMatches(const QString& typed) { return VerifyPassword(gsMainPassword, typed); }

void frmChangePassword::Store(const QString&, const QString& newPassword) {
    // The empty password is stored as the empty value: no protection.
    const QString stored = newPassword.isEmpty() ? QString() : HashPassword(newPassword);
    // Written first: when the file cannot be rewritten, the old file and password stay in force.
    WriteSplashDef(stored);
    // gbLoggedIn is set even when the new password is empty, and runAfterLogin refreshes form
    // access as after a login.
    gsMainPassword = stored;
    gbLoggedIn = true;
    runAfterLogin();
}

frmChangePINPassword::frmChangePINPassword()
    : ChangePasswordDialog(
          QStringLiteral("frmChangePINPassword"), QStringLiteral("Change PIN/Password Screen Password"),
          QStringLiteral("To change your PIN/Password Screen password, just enter your old password and your new password, "
                         "and confirm your new password by retyping it in the Confirm Password box."),
          QStringLiteral("Then click OK and you have changed your password for the PIN/Password Screen."),
          QStringLiteral("(Note that if you have not already set up a password, you should skip entering an old password "
                         "and leave the Old Password field blank.)")) {}

// The old password is checked against the current member's screen password.
bool frmChangePINPassword::OldMatches(const QString& typed) { return CheckScreenPassword(giPersonID, typed); }

void frmChangePINPassword::Store(const QString& oldPassword, const QString& newPassword) {
    // Both passwords are passed on for the member in giPersonID.
    StoreScreenPassword(giPersonID, oldPassword, newPassword);
}

}  // namespace kv
