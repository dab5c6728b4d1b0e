#pragma once
#include "platform/form.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

// The four small modal dialogs that guard changes to the data and the PINs-and-passwords screen:
// the main login, the PIN-screen login, and the two change-password dialogs. The main window opens
// them with Show(true); they do their work themselves.
namespace kv {

// Runs after a login or a change of the main password so that every open screen lets the person add,
// edit and delete.
std::function<void()>& AfterLoginHook();

// What the four dialogs share: "&OK" answers Enter, "&Cancel" answers Escape, a fixed size in twips,
// and a failure inside OK shown in the standard error box instead of escaping the click.
class PasswordDialog : public Form {
    Q_OBJECT
public:
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    // Labels indexed as the dialog names them; unused indexes are null.
    std::vector<QLabel*> lblLabels;

    virtual void cmdOK_Click() = 0;
    virtual void cmdCancel_Click() = 0;

protected:
    PasswordDialog(const QString& name, const QString& caption, int widthTw, int heightTw);
    QLabel* addLabel(int index, const QString& text, double l, double t, double w, double h, QWidget* buddy);
    QLineEdit* addPasswordBox(const QString& name, double l, double t, double w, double h);
    void addButtons(double okLeft, double cancelLeft, double top);
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void guarded(void (PasswordDialog::*click)());
};

// Puts the focus in a box with its whole text selected.
void FocusAndSelect(QLineEdit* box);

// A login: one password box; a wrong entry is answered and may be tried again any number of times.
// Hides itself and stays loaded, so the text last typed is shown selected at the next opening.
class LoginDialog : public PasswordDialog {
    Q_OBJECT
public:
    QLineEdit* txtPassword;

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    LoginDialog(const QString& name, const QString& caption);
    void showEvent(QShowEvent* e) override;
    virtual bool Accepts(const QString& typed) = 0;
    virtual void SetSucceeded(bool ok) = 0;
    // Whether the box keeps what was typed for the next opening, as the login dialogs do.
    virtual bool KeepsTypedText() const { return true; }
};

class frmLogin : public LoginDialog {
    Q_OBJECT
public:
    frmLogin();
    bool LoginSucceeded = false;

protected:
    bool Accepts(const QString& typed) override;
    void SetSucceeded(bool ok) override;
};

// Checks the password of the selected member (giPersonID) for the PINs-and-passwords screen.
class frmLoginPIN : public LoginDialog {
    Q_OBJECT
    Q_PROPERTY(bool PINLoginSucceeded MEMBER PINLoginSucceeded)
public:
    frmLoginPIN();
    // Read by the main window after the dialog closes (and set back to false there).
    bool PINLoginSucceeded = false;

protected:
    bool Accepts(const QString& typed) override;
    void SetSucceeded(bool ok) override;
    // The PINs screen's password is asked at every opening: a password left in the box would let anyone
    // at the computer open the screen with one key.
    bool KeepsTypedText() const override { return false; }
};

// A change of password: old, new and confirmation; unloads itself after a change or Cancel.
class ChangePasswordDialog : public PasswordDialog {
    Q_OBJECT
public:
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Line1;
    QFrame* Line2;
    QLineEdit* txtOld;
    QLineEdit* txtNew;
    QLineEdit* txtConfirm;

    void Form_Load() override;
    void cmdOK_Click() override;
    void cmdCancel_Click() override;

protected:
    ChangePasswordDialog(const QString& name, const QString& caption, const QString& instructions, const QString& then,
                         const QString& note);
    virtual bool OldMatches(const QString& typed) = 0;
    // Stores the new password; throws AppError when it cannot, and then the old password stays in force.
    virtual void Store(const QString& oldPassword, const QString& newPassword) = 0;
};

// Changes the main password kept in "SplashDef.txt".
class frmChangePassword : public ChangePasswordDialog {
    Q_OBJECT
public:
    frmChangePassword();

protected:
    bool OldMatches(const QString& typed) override;
    void Store(const QString& oldPassword, const QString& newPassword) override;
};

// Changes the selected member's (giPersonID) password for the PINs-and-passwords screen.
class frmChangePINPassword : public ChangePasswordDialog {
    Q_OBJECT
public:
    frmChangePINPassword();

protected:
    bool OldMatches(const QString& typed) override;
    void Store(const QString& oldPassword, const QString& newPassword) override;
};

}  // namespace kv
