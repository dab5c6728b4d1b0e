#include "platform/combobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace kv {

void ComboBox::showPopup() {
    if (!isLocked()) QComboBox::showPopup();
}

void ComboBox::keyPressEvent(QKeyEvent* e) {
    if (isLocked()) {
        switch (e->key()) {
        case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_F4:
            e->ignore();
            return;
        default:
            break;
        }
        if (!isEditable()) {
            e->ignore();
            return;
        }
    }
    // A character typed on a closed list opens the list at the entry it names rather than choosing that
    // entry unseen: the choice is then made with Enter or a click, and Esc leaves the list as it was.
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!isEditable() && !e->text().isEmpty() && e->text().at(0).isPrint() && !e->text().at(0).isSpace()
        && !(e->modifiers() & chords)) {
        showPopup();
        if (QAbstractItemView* list = view(); list && list->isVisible()) list->keyboardSearch(e->text());
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void ComboBox::wheelEvent(QWheelEvent* e) {
    if (isLocked()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

}  // namespace kv
