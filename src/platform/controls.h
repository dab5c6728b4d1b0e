#pragma once
#include <QString>

class QWidget;

// The text of the controls the screens use, whatever their kind: QLineEdit, QPlainTextEdit, QTextEdit,
// QComboBox (its edit text or current text), QLabel, QAbstractButton.
namespace kv {

QString Text(const QWidget* control);
// Sets the text a box shows; a one-line box then shows it from its first character.
void SetText(QWidget* control, const QString& text);
// Brings the start of a one-line box's text (or an editable drop-down's) into view: the caret goes to the
// start, and a selection of the whole text stays whole.
void ShowTextStart(QWidget* control);

// Locked boxes can be read and selected but not changed.
void SetLocked(QWidget* control, bool locked);
bool IsLocked(const QWidget* control);
// Locks a box that only shows what the screen puts there and keeps nothing typed into it: no later
// SetLocked (a login's access to the screen) unlocks it.
void LockForGood(QWidget* control);

QString SelectedText(const QWidget* control);
// Selects the whole text, its start in view.
void SelectAllText(QWidget* control);
void SetSelection(QWidget* control, int start, int length);
// Replaces the selection (or inserts at the caret); false when the control has no editable text.
bool ReplaceSelection(QWidget* control, const QString& text);
// True for controls whose text a person types into.
bool IsTextControl(const QWidget* control);
// True for a control whose value a key can change now: an enabled box or drop-down that is not locked (an
// editable drop-down's text part counts as the drop-down), or an enabled check box. Buttons, lists of
// rows and the window itself hold no value.
bool TakesValueKeys(const QWidget* control);

}  // namespace kv
