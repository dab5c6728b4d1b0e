#pragma once
#include <QString>

class QWidget;

// The text of the controls the screens use, whatever their kind: QLineEdit, QPlainTextEdit, QTextEdit,
// QComboBox (its edit text or current text), QLabel, QAbstractButton.
namespace kv {

QString Text(const QWidget* control);
void SetText(QWidget* control, const QString& text);

// Locked boxes can be read and selected but not changed.
void SetLocked(QWidget* control, bool locked);
bool IsLocked(const QWidget* control);

QString SelectedText(const QWidget* control);
void SelectAllText(QWidget* control);
void SetSelection(QWidget* control, int start, int length);
// Replaces the selection (or inserts at the caret); false when the control has no editable text.
bool ReplaceSelection(QWidget* control, const QString& text);
// True for controls whose text a person types into.
bool IsTextControl(const QWidget* control);

}  // namespace kv
