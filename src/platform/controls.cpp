/*
 * Reads and writes the text, lock state and selection of the screens' controls through one set of
 * functions. Each function tries the supported widget kinds in turn with qobject_cast and does
 * nothing, or returns an empty or false result, for any other kind. Multi-line text crosses this
 * boundary with CR LF line breaks and becomes single LF only inside the widgets. Lock state lives
 * partly in widget properties: "kvLocked" marks a locked drop-down, "kvLockedForGood" blocks later
 * unlocking, and "kvMaxLength" keeps a one-line box's own length limit, so SetLocked, LockForGood,
 * IsLocked and SetText depend on one another's properties.
 */
#include "platform/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace kv {

QString Text(const QWidget* c) {
    if (auto* le = qobject_cast<const QLineEdit*>(c)) return le->text();
    if (auto* pe = qobject_cast<const QPlainTextEdit*>(c)) {
        // Line breaks are CR LF in the program's texts, as a person's multi-line entries were stored.
        return pe->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    if (auto* te = qobject_cast<const QTextEdit*>(c)) return te->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (auto* cb = qobject_cast<const QComboBox*>(c)) return cb->isEditable() ? cb->currentText() : cb->currentText();
    if (auto* lb = qobject_cast<const QLabel*>(c)) return lb->text();
    if (auto* bt = qobject_cast<const QAbstractButton*>(c)) return bt->text();
    return QString();
}

void SetText(QWidget* c, const QString& text) {
    if (auto* le = qobject_cast<QLineEdit*>(c)) {
        // The box's limit holds for typing only: a text the program puts there is shown whole (setText
        // would cut it, and an edit would then store the cut text).
        QVariant limit = le->property("kvMaxLength");
        // The first call records the box's own limit, so each later text is measured against that
        // limit rather than against one an earlier long text raised.
        if (!limit.isValid()) {
            limit = le->maxLength();
            le->setProperty("kvMaxLength", limit);
        }
        // Setting the limit sets the text again with the caret at its end, so it is set only when it differs.
        const int wanted = std::max(limit.toInt(), static_cast<int>(text.size()));
        if (le->maxLength() != wanted) le->setMaxLength(wanted);
        if (le->text() != text) le->setText(text);
        // A text the program puts there, even the same again, shows from its first character, as a person
        // reads it.
        ShowTextStart(le);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) {
        QString t = text;
        // A lone CR is a line break too, so "a\rb" shows on two lines just as "a\r\nb" does.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (pe->toPlainText() != t) pe->setPlainText(t);
    } else if (auto* te = qobject_cast<QTextEdit*>(c)) {
        QString t = text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (te->toPlainText() != t) te->setPlainText(t);
    } else if (auto* cb = qobject_cast<QComboBox*>(c)) {
        if (cb->isEditable()) {
            // An exact match becomes the current entry first; the edit text is then set only when
            // it differs, so a text that matches no entry still shows as given.
            const int i = cb->findText(text, Qt::MatchExactly);
            if (i >= 0 && cb->currentIndex() != i) cb->setCurrentIndex(i);
            if (cb->currentText() != text) cb->setEditText(text);
            ShowTextStart(cb);
        } else {
            // A text that matches no entry gives index -1, which leaves the drop-down with no
            // choice shown.
            cb->setCurrentIndex(cb->findText(text, Qt::MatchExactly));
        }
    } else if (auto* lb = qobject_cast<QLabel*>(c)) {
        lb->setText(text);
    } else if (auto* bt = qobject_cast<QAbstractButton*>(c)) {
        bt->setText(text);
    }
}

void ShowTextStart(QWidget* c) {
    QLineEdit* le = qobject_cast<QLineEdit*>(c);
    if (auto* cb = qobject_cast<QComboBox*>(c)) le = cb->lineEdit();
    // A caret already at the start needs nothing, and a drop-down without an edit part has no text
    // to move; for a whole selection, the negative length anchors it at the end with the caret at
    // 0.
    if (!le || le->cursorPosition() == 0) return;
    // A whole selection stays whole: it is only turned round so that its start is in view.
    if (le->hasSelectedText() && le->selectedText() == le->text())
        le->setSelection(static_cast<int>(le->text().size()), -static_cast<int>(le->text().size()));
    else le->setCursorPosition(0);
}

namespace {
const char* const kLockedForGood = "kvLockedForGood";
}  // namespace

void SetLocked(QWidget* c, bool locked) {
    // Unlocking is refused for a widget that LockForGood marked, while locking still goes through.
    if (!locked && c && c->property(kLockedForGood).toBool()) return;
    if (auto* le = qobject_cast<QLineEdit*>(c)) le->setReadOnly(locked);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) pe->setReadOnly(locked);
    else if (auto* te = qobject_cast<QTextEdit*>(c)) te->setReadOnly(locked);
    else if (auto* cb = qobject_cast<QComboBox*>(c)) {
        // The property is what ComboBox::isLocked reads to refuse the list and typing, so it is
        // set for non-editable drop-downs too, which have no text part to make read-only.
        if (cb->lineEdit()) cb->lineEdit()->setReadOnly(locked);
        cb->setProperty("kvLocked", locked);
    }
}

void LockForGood(QWidget* c) {
    // The mark makes every later SetLocked(c, false) return early; check boxes and other kinds
    // keep the mark but are not made read-only.
    c->setProperty(kLockedForGood, true);
    SetLocked(c, true);
}

bool IsLocked(const QWidget* c) {
    if (auto* le = qobject_cast<const QLineEdit*>(c)) return le->isReadOnly();
    if (auto* pe = qobject_cast<const QPlainTextEdit*>(c)) return pe->isReadOnly();
    if (auto* te = qobject_cast<const QTextEdit*>(c)) return te->isReadOnly();
    // A drop-down reports the property SetLocked writes, not its text part, so a non-editable one
    // reports its lock too.
    if (auto* cb = qobject_cast<const QComboBox*>(c)) return cb->property("kvLocked").toBool();
    return false;
}

QString SelectedText(const QWidget* c) {
    if (auto* le = qobject_cast<const QLineEdit*>(c)) return le->selectedText();
    // QTextCursor marks line breaks in a selection with U+2029, which is turned into CR LF to
    // match what Text returns.
    if (auto* pe = qobject_cast<const QPlainTextEdit*>(c))
        return pe->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    if (auto* te = qobject_cast<const QTextEdit*>(c))
        return te->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    if (auto* cb = qobject_cast<const QComboBox*>(c)) return cb->lineEdit() ? cb->lineEdit()->selectedText() : QString();
    return QString();
}

void SelectAllText(QWidget* c) {
    if (auto* le = qobject_cast<QLineEdit*>(c)) {
        le->selectAll();
        // selectAll leaves the caret at the end, so ShowTextStart turns the selection round to
        // bring the start of the text into view.
        ShowTextStart(le);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) pe->selectAll();
    else if (auto* te = qobject_cast<QTextEdit*>(c)) te->selectAll();
    else if (auto* cb = qobject_cast<QComboBox*>(c)) {
        if (cb->lineEdit()) {
            cb->lineEdit()->selectAll();
            ShowTextStart(cb);
        }
    }
}

void SetSelection(QWidget* c, int start, int length) {
    if (auto* le = qobject_cast<QLineEdit*>(c)) le->setSelection(start, length);
    else if (auto* cb = qobject_cast<QComboBox*>(c)) {
        if (cb->lineEdit()) cb->lineEdit()->setSelection(start, length);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) {
        QTextCursor cur = pe->textCursor();
        // Positions count each line break as one character, as the widget's own document does.
        cur.setPosition(start);
        cur.setPosition(start + length, QTextCursor::KeepAnchor);
        pe->setTextCursor(cur);
    } else if (auto* te = qobject_cast<QTextEdit*>(c)) {
        QTextCursor cur = te->textCursor();
        cur.setPosition(start);
        cur.setPosition(start + length, QTextCursor::KeepAnchor);
        te->setTextCursor(cur);
    }
}

bool ReplaceSelection(QWidget* c, const QString& text) {
    if (auto* le = qobject_cast<QLineEdit*>(c)) {
        if (le->isReadOnly()) return false;
        // insert replaces any selected text, or adds at the caret when nothing is selected; a
        // read-only box is left unchanged and gives false.
        le->insert(text);
        return true;
    }
    if (auto* cb = qobject_cast<QComboBox*>(c)) {
        if (!cb->lineEdit() || cb->lineEdit()->isReadOnly()) return false;
        cb->lineEdit()->insert(text);
        return true;
    }
    if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) {
        if (pe->isReadOnly()) return false;
        QString t = text;
        // Line breaks go in as LF, the widget's own form.
        pe->insertPlainText(t.replace(QLatin1String("\r\n"), QLatin1String("\n")));
        return true;
    }
    if (auto* te = qobject_cast<QTextEdit*>(c)) {
        if (te->isReadOnly()) return false;
        QString t = text;
        te->insertPlainText(t.replace(QLatin1String("\r\n"), QLatin1String("\n")));
        return true;
    }
    return false;
}

bool IsTextControl(const QWidget* c) {
    // A non-editable drop-down is not a text control, because nothing is typed into it.
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QTextEdit*>(c) ||
           (qobject_cast<const QComboBox*>(c) && static_cast<const QComboBox*>(c)->isEditable());
}

bool TakesValueKeys(const QWidget* c) {
    if (!c) return false;
    // An editable drop-down's line edit stands for the drop-down, so the drop-down's lock and
    // enabled state decide.
    if (auto* cb = qobject_cast<const QComboBox*>(c->parentWidget()); cb && cb->lineEdit() == c) c = cb;
    if (!c->isEnabled()) return false;
    // An enabled check box always takes value keys, because it has no lock.
    if (qobject_cast<const QCheckBox*>(c)) return true;
    // A drop-down takes keys, editable or not, while it is unlocked; every other control must be
    // an unlocked text control, so buttons and labels give false.
    if (qobject_cast<const QComboBox*>(c)) return !IsLocked(c);
    return IsTextControl(c) && !IsLocked(c);
}

}  // namespace kv
