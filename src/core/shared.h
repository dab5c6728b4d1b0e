#pragma once
#include <QString>

class QLabel;

// The owner, message and access routines every screen calls. They keep nothing between calls: each
// works on the screen it is given, on the open database and on the login flag.
namespace kv {

class Screen;

// Fills the screen's owner drop-down cbFields[0] with the members in family order (Seq, then ID) and
// selects the first. A disabled drop-down is only cleared. Shows "InitComboBox Error" on any failure,
// also when the list ends up empty.
void InitComboBox(Screen& screen);

// True when the name is exactly (case and blanks included) some member's LegalName; otherwise shows
// "No Matching Family Member" and returns false.
bool ValidateOwnerName(const QString& name);

// Shows the owner named by txtOwnerID in cbFields[0] and txtFields[0] and keeps it in sSavedName;
// when sSavedName is still empty afterwards it takes the drop-down's text. Failures pass to the caller.
void LoadOwnerName(Screen& screen);

// Asks before a screen with unsaved typing closes (only while logged in). True when the closing may go
// on; a Yes clears the flag.
bool ConfirmClose(bool& changed);

// Boxes naming the field of the given label (its caption less the closing ":").
void ShowInvalidDateMsg(const QLabel* label);
void ShowInvalidNumberMsg(const QLabel* label);

void ShowScreenChangesMsg();
void ShowNotLoggedInMsg();
void ShowNoAccessMsg();

// Locks the text fields and disables the check boxes while the person is not logged in; unlocks and
// enables them once logged in.
void SetFormAccess(Screen& screen);
// The same for every loaded screen, except the main window and the login dialogs.
void SetAllFormsAccess();

}  // namespace kv
