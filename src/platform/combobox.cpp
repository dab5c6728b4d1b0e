#include "platform/combobox.h"

#include "platform/form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace kv {

namespace {

bool isBrowseKey(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) { view()->installEventFilter(this); }

void ComboBox::showPopup() {
    if (!isLocked()) QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    if (isLocked()) {
        if (isBrowseKey(e->key()) || e->key() == Qt::Key_F4) {
            e->ignore();
            return;
        }
        if (!isEditable()) {
            e->ignore();
            return;
        }
    }
    // The window has already moved to another row on this key: stepping the list as well would put
    // the next entry into that row.
    if (isBrowseKey(e->key())) {
        const FormBase* form = OwningForm(this);
        if (form && form->BrowseKeysMoveRows()) {
            e->accept();
            return;
        }
    }
    // Alt+Up opens the list as Alt+Down does, rather than stepping to the entry above unseen.
    if (e->key() == Qt::Key_Up && (e->modifiers() & Qt::AltModifier)) {
        showPopup();
        e->accept();
        return;
    }
    // A character typed on a closed list opens the list at the entry it names rather than choosing that
    // entry unseen: the choice is then made with Enter, Tab or a click, and Esc leaves the list as it was.
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!isEditable() && !e->text().isEmpty() && e->text().at(0).isPrint() && !e->text().at(0).isSpace() && !(e->modifiers() & chords)) {
        showPopup();
        if (QAbstractItemView* list = view(); list && list->isVisible()) list->keyboardSearch(e->text());
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e) {
    // The wheel scrolls what lies around the list; it never changes the choice of a closed list.
    e->ignore();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* e) {
    const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride;
    if (watched == view() && key && view()->isVisible()) {
        auto* press = static_cast<QKeyEvent*>(e);
        // Alt+Up closes the list as F4 and Alt+Down do, with the choice as it was, rather than stepping
        // the highlight.
        if (press->key() == Qt::Key_Up && (press->modifiers() & Qt::AltModifier)) {
            press->accept();
            hidePopup();
            return true;
        }
        const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (!(press->modifiers() & chords)) {
            switch (press->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if (e->type() != QEvent::KeyPress) break;
                chooseAndMoveOn(press);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Select: {
                // Chosen here, where the list itself would choose (as soon as the key is known, before it is
                // pressed), so that a key's choice is known as one.
                const QModelIndex highlighted = view()->currentIndex();
                if (!highlighted.isValid() || !(highlighted.flags() & Qt::ItemIsEnabled)) break;
                press->accept();
                chooseHighlighted();
                return true;
            }
            default: break;
            }
        }
    }
    return QComboBox::eventFilter(watched, e);
}

bool ComboBox::chooseHighlighted() {
    const QModelIndex highlighted = view()->currentIndex();
    QPointer<ComboBox> guard(this);
    hidePopup();
    if (!guard) return false;
    if (!highlighted.isValid() || highlighted.row() >= count()) return true;
    const int row = highlighted.row();
    const bool changed = currentIndex() != row;
    if (changed) {
        setCurrentIndex(row);
    } else if (QLineEdit* edit = lineEdit()) {
        // The entry's own text replaces what was typed, as a pick of the current entry does.
        edit->selectAll();
        edit->setText(itemText(row));
    }
    if (!guard) return false;
    emit activated(row);
    if (!guard) return false;
    emit textActivated(itemText(row));
    if (!guard) return false;
    if (changed) emit choiceTyped();
    return guard;
}

void ComboBox::chooseAndMoveOn(const QKeyEvent* tab) {
    const int key = tab->key();
    const Qt::KeyboardModifiers modifiers = tab->modifiers();
    if (!chooseHighlighted()) return;
    // A choice that moved the focus itself (the member box opens the member's screen at its first box)
    // has put it where Enter leaves it: the Tab goes no further.
    QWidget* focus = window()->focusWidget();
    if (focus && focus != this && !isAncestorOf(focus)) return;
    // On as a Tab on the closed list goes, through the window's key preview and field checks.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(focus ? focus : this, &press);
}

}  // namespace kv
