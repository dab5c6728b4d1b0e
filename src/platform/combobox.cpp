#include "platform/combobox.h"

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
