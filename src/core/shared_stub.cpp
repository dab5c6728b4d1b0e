/*
 * Gives the shared screen helpers fixed behaviour: any owner name passes validation, ConfirmClose
 * clears its flag and allows the close, two helpers show a message box, and every other helper
 * returns without doing anything.
 */
#include "core/shared.h"
namespace kv {
bool ValidateOwnerName(const QString&) { return true; }
void InitComboBox(Screen&) {}
void LoadOwnerName(Screen&) {}
bool ConfirmClose(bool& flag) { flag = false; return true; }
void ShowInvalidDateMsg(QLabel*) {}
void ShowInvalidNumberMsg(QLabel*) {}
void ShowScreenChangesMsg() { MsgBox(QStringLiteral("Changes have been made to this screen.  \r\nYou must click on Edit and then either Cancel \r\nor Save before you leave this screen."), vbOKOnly | vbInformation, QStringLiteral("Screen Changes")); }
void ShowNotLoggedInMsg() {}
void ShowNoAccessMsg() { MsgBox(QStringLiteral("no access"), vbOKOnly | vbInformation, QStringLiteral("Invalid Login")); }
void SetFormAccess(Screen&) {}
void SetAllFormsAccess() {}
}
