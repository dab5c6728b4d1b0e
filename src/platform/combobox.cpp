#include "platform/combobox.h"

#include "platform/form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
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
    if (watched == view() && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !(key->modifiers() & chords)) {
            chooseAndMoveOn(key);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, e);
}

void ComboBox::chooseAndMoveOn(const QKeyEvent* tab) {
    const QModelIndex highlighted = view()->currentIndex();
    const int key = tab->key();
    const Qt::KeyboardModifiers modifiers = tab->modifiers();
    QPointer<ComboBox> guard(this);
    hidePopup();
    if (highlighted.isValid() && highlighted.row() < count()) {
        const int row = highlighted.row();
        if (currentIndex() != row) setCurrentIndex(row);
        if (!guard) return;
        emit activated(row);
        if (!guard) return;
        emit textActivated(itemText(row));
        if (!guard) return;
    }
    // On as a Tab on the closed list goes, through the window's key preview and field checks.
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && (focus == this || isAncestorOf(focus)) ? focus : this;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

}  // namespace kv
