#pragma once
#include <QString>
#include <optional>

class QComboBox;
class QLabel;

// The owner, message and access routines every screen calls. They keep nothing between calls: each
// works on the screen it is given, on the open database and on the login flag.
namespace kv {

class Screen;

// Fills the screen's owner drop-down cbFields[0] with the members in family order (Seq, then ID), each
// entry carrying its member's ID, and selects the first. A disabled drop-down is only cleared. Shows "InitComboBox Error" on any failure,
// also when the list ends up empty.
void InitComboBox(Screen& screen);

// True when the name is exactly (case and blanks included) some member's LegalName; otherwise shows
// "No Matching Family Member" and returns false.
bool ValidateOwnerName(const QString& name);

// A list whose entries stand for rows (an owner list for members, a list of doctors), not for names:
// two members, or two doctors, may share a name. Each entry carries its row's ID.
// Shows the row in the list: the entry of that ID chosen (among equal names, that row's own) and its name
// as the text. A row the list does not hold yet is still remembered for its name.
void ShowEntry(QComboBox* box, qint64 id, const QString& name);
// The row the list stands for: the entry chosen or shown, while the text is still that entry's name.
// Nothing when the text was typed over: typed text names a row by its name alone.
std::optional<qint64> ChosenEntry(const QComboBox* box);
// The row of the table a list's text gives: the one it stands for while that row exists, else the first row
// in the given order whose name column is the text; nothing when no row has that name.
std::optional<qint64> ListedRow(const QComboBox* box, const QString& table, const QString& nameColumn, const QString& order);
// The member an owner list's text gives, members' names looked up in family order.
std::optional<qint64> OwnerMember(const QComboBox* box);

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
