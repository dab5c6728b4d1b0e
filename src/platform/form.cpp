#include "platform/form.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTimer>

#include "platform/controls.h"

namespace kv {

namespace {

QList<FormBase*>& formsList() {
    static QList<FormBase*> list;
    return list;
}

QPointer<QMdiArea> g_mdiArea;

// Whether w lies in the area of child windows that `form` (the main window) holds, or is one of them:
// the area looks after the focus there itself.
bool inChildWindowArea(const QWidget* w, const QWidget* form) {
    for (const QWidget* p = w; p && p != form; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p) || qobject_cast<const QMdiArea*>(p)) return true;
    return false;
}

// The form a focus move lands in. Tab past a child window's last control, or Shift+Tab before its first,
// goes round through the frame of that window, which hands the focus on at once to the first or last
// control of its form: a move within the form. Any other move to the frame (a click on its title bar)
// gives the focus back to where it was.
FormBase* formReached(const QWidget* target, Qt::FocusReason reason) {
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(target); sub && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
        if (auto* f = dynamic_cast<FormBase*>(sub->widget())) return f;
    return OwningForm(target);
}

// A control of the form itself (not of a window shown inside it) that the person can reach with Tab:
// shown, enabled and taking the focus from the keyboard.
bool canTakeFocus(const QWidget* w, const QWidget* form) {
    return w && w != form && form->isAncestorOf(w) && w->isVisibleTo(form) && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !inChildWindowArea(w, form);
}

// The control after `from` in the form's tab order that can take the focus; past the last control the
// order starts again at the first.
QWidget* nextInTabOrder(QWidget* form, QWidget* from) {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (canTakeFocus(w, form)) return w;
    return nullptr;
}

// The data windows share one maximized state: while it holds, every data window that becomes active
// is shown maximized, also the one that comes forward when the active one closes; restoring the window
// in front restores them all and ends it, maximizing one starts it again.
class SharedMaximize : public QObject {
public:
    explicit SharedMaximize(QMdiArea* area) : QObject(area), m_area(area) { setObjectName(kName); }
    static SharedMaximize* of(QMdiArea* area) {
        if (auto* s = area->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return static_cast<SharedMaximize*>(s);
        return new SharedMaximize(area);
    }

    bool maximized = false;

    void track(QMdiSubWindow* sub) {
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub] {
            noteState(sub);
            // The area passes through states of its own while it brings another window forward: the
            // outcome is judged once it is done.
            if (m_judging) return;
            m_judging = true;
            QTimer::singleShot(0, this, [this] { judge(); });
        });
    }
    // Shows a window that comes forward as the shared state says.
    void apply(QMdiSubWindow* sub) {
        if (maximized && sub && !sub->isMaximized() && !sub->isMinimized() && sub->isVisible()) sub->showMaximized();
    }
    void setState(QMdiSubWindow* sub, int state) {
        if (state == vbMaximized) {
            maximized = true;
            sub->showMaximized();
        } else if (state == vbMinimized) {
            sub->showMinimized();
        } else if (sub->isVisible()) {
            sub->showNormal();
        }
    }

private:
    static inline const QString kName = QStringLiteral("kvSharedMaximize");
    QMdiArea* m_area;
    bool m_judging = false;

    static void noteState(QMdiSubWindow* sub) {
        if (auto* f = dynamic_cast<FormBase*>(sub->widget()))
            f->noteWindowState(sub->isMaximized() ? vbMaximized : sub->isMinimized() ? vbMinimized : vbNormal);
    }

    void judge() {
        m_judging = false;
        for (QMdiSubWindow* sub : m_area->subWindowList()) noteState(sub);
        QMdiSubWindow* front = m_area->currentSubWindow();
        if (!front || !front->isVisible() || front->isMinimized()) return;
        if (front->isMaximized()) {
            maximized = true;
            return;
        }
        if (!maximized) return;
        // The person restored the window in front.
        maximized = false;
        for (QMdiSubWindow* other : m_area->subWindowList())
            if (other->isMaximized()) other->showNormal();
    }
};

}  // namespace

// ---------------------------------------------------------------- the application-wide filter

class FormsRuntime : public QObject {
public:
    static FormsRuntime& instance() {
        static FormsRuntime* rt = [] {
            auto* r = new FormsRuntime;
            qApp->installEventFilter(r);
            return r;
        }();
        return *rt;
    }

    QHash<QWidget*, FieldCheck> checks;

    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::FocusOut: return onFocusOut(obj, static_cast<QFocusEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return onPress(obj);
        case QEvent::MouseButtonRelease: return onRelease(obj);
        case QEvent::Shortcut: return onShortcut(obj, static_cast<QShortcutEvent*>(e));
        case QEvent::ShortcutOverride: return onShortcutOverride(obj, static_cast<QKeyEvent*>(e));
        case QEvent::KeyPress: return onKeyPress(obj, static_cast<QKeyEvent*>(e));
        case QEvent::KeyRelease: noteRelease(static_cast<QKeyEvent*>(e)); return false;
        case QEvent::FocusIn: noteFocus(obj); return false;
        case QEvent::Hide:
            if (!e->spontaneous()) {
                keepFocusOf(obj);
                focusGone(obj);
            }
            return false;
        case QEvent::Show: giveFocusBack(obj); return false;
        case QEvent::EnabledChange:
            if (auto* w = qobject_cast<QWidget*>(obj); w && !w->isEnabled()) focusGone(obj);
            return false;
        default: return false;
        }
    }

private:
    bool m_checking = false;
    bool m_restoring = false;
    QPointer<QWidget> m_swallow;          // the control whose press was refused by a failed check
    bool m_swallowRelease = false;
    bool m_resending = false;
    // The control of a form the person last had the focus in. A focus the platform moves while it hides
    // a whole window for a moment (a window leaving the maximized state) is not the person's.
    void noteFocus(QObject* obj) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !w->isVisible()) return;
        if (FormBase* f = OwningForm(w)) f->m_lastFocus = w;
    }

    // A child window that leaves the maximized state is hidden and shown again for a moment; the
    // platform meanwhile moves the focus on inside it. The person's place is given back.
    QPointer<QWidget> m_blinking, m_blinkingFocus;
    void keepFocusOf(QObject* obj) {
        auto* sub = qobject_cast<QMdiSubWindow*>(obj);
        QWidget* focus = QApplication::focusWidget();
        auto* form = sub ? dynamic_cast<FormBase*>(sub->widget()) : nullptr;
        if (!form || !form->IsLoaded() || !focus || !sub->isAncestorOf(focus)) return;
        m_blinking = sub;
        m_blinkingFocus = focus;
    }
    void giveFocusBack(QObject* obj) {
        if (!m_blinking || obj != m_blinking) return;
        auto* sub = static_cast<QWidget*>(obj);
        QWidget* keep = m_blinkingFocus;
        m_blinkingFocus = nullptr;
        QWidget* focus = QApplication::focusWidget();
        if (keep && focus && focus != keep && sub->isAncestorOf(focus) && keep->isVisible() && keep->isEnabled())
            keep->setFocus(Qt::OtherFocusReason);
        m_blinking = nullptr;
    }

    // A control that holds the focus is hidden or disabled (itself or a box around it): the focus goes
    // on to the next control in the form's tab order that can take it, where a Tab would take it.
    void focusGone(QObject* obj) {
        auto* gone = qobject_cast<QWidget*>(obj);
        FormBase* form = gone ? OwningForm(gone) : nullptr;
        if (!form || !form->IsLoaded()) return;
        QWidget* fw = form->widget();
        if (gone == fw || !fw->isVisible()) return;
        QWidget* focus = fw->window()->focusWidget();
        // Disabling a box around the focused control clears the focus before anyone hears of it.
        if (!focus) focus = form->m_lastFocus;
        if (!focus || (focus != gone && !gone->isAncestorOf(focus)) || OwningForm(focus) != form || inChildWindowArea(focus, fw) ||
            canTakeFocus(focus, fw))
            return;
        // Handed on by the program, not tabbed to by the person: a box reached so selects nothing and keeps
        // the start of its text in view.
        if (QWidget* next = nextInTabOrder(fw, focus)) next->setFocus(Qt::OtherFocusReason);
    }

    static bool causesValidation(const QWidget* w) {
        const QVariant v = w->property("causesValidation");
        return !v.isValid() || v.toBool();
    }

    // The checked field that holds the focus, or the field w is part of (a combo's line edit).
    QWidget* checkedField(QWidget* w) const {
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (checks.contains(p)) return p;
            if (p->isWindow()) break;
        }
        return nullptr;
    }

    // Runs the field's check; true when it cancelled (the focus is then back in the field).
    bool runCheck(QWidget* field) {
        if (m_checking || !field->isEnabled() || IsLocked(field)) return false;
        auto it = checks.find(field);
        if (it == checks.end()) return false;
        const FieldCheck check = it.value();
        bool cancel = false;
        m_checking = true;
        QPointer<QWidget> guard(field);
        try {
            check(cancel);
        } catch (...) {
            m_checking = false;
            throw;
        }
        m_checking = false;
        if (cancel && guard && guard->isVisible()) {
            // Give the focus straight back: the control being clicked or tabbed to never gets it.
            m_restoring = true;
            guard->setFocus(Qt::OtherFocusReason);
            m_restoring = false;
            return true;
        }
        return false;
    }

    bool onFocusOut(QObject* obj, QFocusEvent* e) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || m_checking || m_restoring) return false;
        // The person did not leave the field: the window blinks.
        if (m_blinking && m_blinking->isAncestorOf(w)) return false;
        if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return false;
        QWidget* field = checkedField(w);
        if (!field || (field != w && !field->isAncestorOf(w))) return false;
        QWidget* target = QApplication::focusWidget();
        if (!target || target == field || field->isAncestorOf(target)) return false;
        // A popup (a drop-down's open list, a menu) holds the focus only while it is open and then gives it
        // back: the person has not left the field. A drop-down's first opening moves the focus into its list
        // as a plain move, not as a popup's, so the reason alone does not tell.
        if (target->window()->windowType() == Qt::Popup) return false;
        if (!causesValidation(target)) return false;
        if (formReached(target, e->reason()) != OwningForm(field)) return false;
        if (runCheck(field)) {
            m_swallow = target;
            m_swallowRelease = false;
            QTimer::singleShot(0, this, [this] {
                if (!m_swallowRelease) m_swallow = nullptr;
            });
            // The field keeps the focus, so it must not act on this focus-out (it would drop the
            // selection the check made).
            return true;
        }
        return false;
    }

    bool onPress(QObject* obj) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w) return false;
        if (m_swallow && (m_swallow == w || m_swallow->isAncestorOf(w))) {
            m_swallowRelease = true;
            return true;
        }
        // A button that does not take the focus (a toolbar button) still runs the check first.
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || !causesValidation(button)) return false;
        QWidget* focus = QApplication::focusWidget();
        QWidget* field = focus ? checkedField(focus) : nullptr;
        if (!field || field == button || OwningForm(field) != OwningForm(button)) return false;
        if (runCheck(field)) {
            m_swallow = button;
            m_swallowRelease = true;
            return true;
        }
        return false;
    }

    bool onRelease(QObject* obj) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (m_swallow && m_swallowRelease && w && (m_swallow == w || m_swallow->isAncestorOf(w))) {
            m_swallow = nullptr;
            m_swallowRelease = false;
            return true;
        }
        return false;
    }

    bool onShortcut(QObject* obj, QShortcutEvent* e) {
        auto* button = qobject_cast<QAbstractButton*>(obj);
        // Two buttons sharing a key: the platform moves the focus between them and presses neither.
        if (!button || e->isAmbiguous() || !button->isEnabled()) return false;
        QPointer<QAbstractButton> guard(button);
        QWidget* focus = QApplication::focusWidget();
        if ((button->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            // An access key does what a click does: the button takes the focus first, so the box left is
            // checked while it still holds its value, and a refused check keeps the button from acting.
            if (focus != button) {
                button->setFocus(Qt::ShortcutFocusReason);
                if (!guard || QApplication::focusWidget() != button) return true;
            }
        } else if (causesValidation(button)) {
            // A button that takes no focus still runs the check of the box the person is in.
            QWidget* field = focus ? checkedField(focus) : nullptr;
            if (field && field != button && OwningForm(field) == OwningForm(button) && runCheck(field)) return true;
        }
        // Pressed at once, not a moment later: what the person types next goes where the press puts the
        // focus, not onto the button.
        if (guard && guard->isEnabled() && guard->isVisible()) guard->click();
        return true;
    }

    // Enter presses the focused push button, in the main window and its screens as in a dialog; a dialog's
    // own buttons (those that Qt already presses on Enter) are left to it.
    static bool pressesFocusedButton(QWidget* w, const QKeyEvent* e) {
        auto* button = qobject_cast<QPushButton*>(w);
        if (!button || button->autoDefault() || !button->isEnabled() || !button->isVisible()) return false;
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        if (e->modifiers() & ~Qt::KeypadModifier) return false;
        button->click();
        return true;
    }

    // An enabled menu item of the focused form wins over a text box's own use of the same keys
    // (Ctrl+A opens attachments instead of selecting all). The items of the windows shown inside the
    // form (the screens inside the main window) are theirs: a box of the main window keeps its keys.
    bool onShortcutOverride(QObject* obj, QKeyEvent* e) {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || w != QApplication::focusWidget()) return false;
        FormBase* form = OwningForm(w);
        if (!form) return false;
        const QKeySequence seq(e->keyCombination());
        for (QAction* a : form->widget()->findChildren<QAction*>()) {
            auto* holder = qobject_cast<QWidget*>(a->parent());
            if (holder && OwningForm(holder) != form) continue;
            if (a->shortcut() == seq && a->isEnabled() && a->property("kvMenuShortcut").toBool()) {
                bool reachable = true;
                for (QObject* p = a->parent(); p; p = p->parent()) {
                    if (auto* pw = qobject_cast<QWidget*>(p); pw && !pw->isEnabled() && !pw->inherits("QMenu")) {
                        reachable = false;
                        break;
                    }
                    if (auto* menu = qobject_cast<QWidget*>(p); menu && menu->inherits("QMenu") && !menu->isEnabled()) {
                        reachable = false;
                        break;
                    }
                }
                if (reachable) {
                    e->ignore();
                    return true;
                }
            }
        }
        return false;
    }

    // The window system tells a held key's repeats as a release and a press at one and the same moment. Qt
    // misses a pair now and then, when a window has just taken the keyboard (the question the first press
    // opened): a press at the very moment its key was released is a repeat all the same.
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
    void noteRelease(const QKeyEvent* e) {
        if (!e->spontaneous()) return;
        m_releasedKey = e->key();
        m_releasedAt = e->timestamp();
    }
    bool isRepeat(const QKeyEvent* e) const {
        return e->isAutoRepeat() || (e->spontaneous() && m_releasedAt != 0 && e->key() == m_releasedKey && e->timestamp() == m_releasedAt);
    }

    // A held key acts once: its repeats press no button (Enter and Space on a button or a menu's item, Enter on
    // a dialog, whose default button it presses) and answer no box (a box's letters answer it too).
    bool repeatWouldPress(QWidget* w, const QKeyEvent* e) const {
        if (!isRepeat(e)) return false;
        if (qobject_cast<QMessageBox*>(w->window())) return true;
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Select: return qobject_cast<QAbstractButton*>(w) || qobject_cast<QDialog*>(w) || qobject_cast<QMenu*>(w);
        default: return false;
        }
    }

    bool onKeyPress(QObject* obj, QKeyEvent* e) {
        if (m_resending) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w) return false;
        if (repeatWouldPress(w, e)) {
            e->accept();
            return true;
        }
        // Only the first delivery: the focused control (or the form itself when nothing has the focus).
        QWidget* focus = QApplication::focusWidget();
        if (focus ? w != focus : !dynamic_cast<FormBase*>(w)) return false;
        // A menu or a drop-down's open list holds the keyboard while it is open: its keys act there, never on
        // the window behind, which owns it and would otherwise see them first (an arrow would move its row).
        if (w->window()->windowType() == Qt::Popup) return false;
        // Alt with a letter is a command: one that no button or menu item took (Alt+A while already adding)
        // does nothing: it never types its letter into the box, nor picks an entry of the list, that has the focus.
        if (isUnclaimedAltKey(e) && (IsTextControl(w) || qobject_cast<QComboBox*>(w))) return true;
        FormBase* form = OwningForm(w);
        if (form && form->KeyPreview && form->IsLoaded() && keyPreviewTakes(form, w, e)) return true;
        return pressesFocusedButton(w, e);
    }

    // The form's own key handlers see the key first; true when they kept it from the control.
    bool keyPreviewTakes(FormBase* form, QWidget* w, QKeyEvent* e) {
        QPointer<QWidget> guard(w);
        int keyCode = KeyCodeOf(e->key());
        const int shift = ShiftOf(e->modifiers());
        if (keyCode) {
            form->Form_KeyDown(keyCode, shift);
            if (!guard) return true;
            if (keyCode == 0) return true;
        }
        int ascii = asciiOf(e);
        if (ascii > 0) {
            const int before = ascii;
            form->Form_KeyPress(ascii);
            if (!guard) return true;
            if (ascii == 0) return true;
            if (ascii != before) {
                // The handler changed the character: deliver the new one instead.
                QKeyEvent changed(QEvent::KeyPress, e->key(), e->modifiers(), QString(QChar(ascii)));
                m_resending = true;
                QApplication::sendEvent(w, &changed);
                m_resending = false;
                return true;
            }
        }
        return false;
    }

    static bool isUnclaimedAltKey(const QKeyEvent* e) {
        const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
        if (m != Qt::AltModifier && m != (Qt::AltModifier | Qt::ShiftModifier)) return false;
        const QString t = e->text();
        return !t.isEmpty() && t.at(0).isPrint();
    }

    static int asciiOf(const QKeyEvent* e) {
        const int k = e->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
        if (k == Qt::Key_Escape) return 27;
        if (k == Qt::Key_Backspace) return 8;
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return 9;
        if ((e->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) return k - Qt::Key_A + 1;
        const QString t = e->text();
        if (t.isEmpty() || e->modifiers() & Qt::AltModifier) return 0;
        const QChar c = t.at(0);
        if (c.unicode() < 32 && c.unicode() != 0) return c.unicode();
        if (c.unicode() < 32) return 0;
        return c.unicode() < 256 ? c.unicode() : 63;
    }
};

void InstallFormsRuntime() {
    static const bool fonts = [] {
        // The screens name the fonts they were designed with; "MS Sans Serif" was a narrow bitmap font
        // that Arial's metric twin matches best.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        return true;
    }();
    (void)fonts;
    FormsRuntime::instance();
}

void SetFieldCheck(QWidget* field, FieldCheck check) {
    InstallFormsRuntime();
    auto& checks = FormsRuntime::instance().checks;
    if (check) {
        checks.insert(field, std::move(check));
        QObject::connect(field, &QObject::destroyed, &FormsRuntime::instance(), [field] { FormsRuntime::instance().checks.remove(field); });
    } else {
        checks.remove(field);
    }
}

void SetCausesValidation(QWidget* control, bool causes) { control->setProperty("causesValidation", causes); }

int KeyCodeOf(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;           // 65..90 as the letters
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;           // 48..57
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    default: return 0;
    }
}

int ShiftOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// ---------------------------------------------------------------- FormBase

FormBase::FormBase(QString name) : m_name(std::move(name)) { InstallFormsRuntime(); }

FormBase::~FormBase() { formsList().removeAll(this); }

void FormBase::Load() {
    if (m_loaded) return;
    InstallFormsRuntime();
    m_loaded = true;
    formsList().append(this);
    Form_Load();
}

bool FormBase::Unload(int mode) {
    if (!m_loaded) return true;
    if (m_unloading) return false;
    m_unloading = true;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (!cancel) Form_Unload(cancel);
    m_unloading = false;
    if (cancel) return false;
    m_loaded = false;
    formsList().removeAll(this);
    if (m_modalLoop) m_modalLoop->quit();
    QWidget* w = widget();
    w->hide();
    if (m_sub) {
        m_sub->hide();
        if (g_mdiArea) g_mdiArea->removeSubWindow(m_sub);
        m_sub->deleteLater();
        m_sub = nullptr;
    } else {
        w->deleteLater();
    }
    return true;
}

void FormBase::Show(bool modal) {
    Load();
    if (!m_loaded) return;     // the load itself unloaded the form
    QWidget* w = widget();
    if (m_mdiChild && g_mdiArea && !modal) {
        SharedMaximize* shared = SharedMaximize::of(g_mdiArea);
        if (!m_sub) {
            m_sub = g_mdiArea->addSubWindow(w);
            m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
            m_sub->setWindowTitle(w->windowTitle());
            shared->track(m_sub);
        }
        shared->setState(m_sub, m_windowState);
        if (!m_sub->isVisible()) m_sub->show();
        w->show();
        g_mdiArea->setActiveSubWindow(m_sub);
        shared->apply(m_sub);
        settleFocus(true);
        return;
    }
    if (!w->isWindow()) w->setWindowFlag(Qt::Window, true);
    if (modal) {
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        w->raise();
        w->activateWindow();
        settleFocus(true);
        QEventLoop loop;
        m_modalLoop = &loop;
        QPointer<QWidget> guard(w);
        loop.exec(QEventLoop::DialogExec);
        if (guard) {
            m_modalLoop = nullptr;
            guard->setWindowModality(Qt::NonModal);
        }
        return;
    }
    if (m_windowState == vbMaximized) w->showMaximized();
    else w->show();
    w->raise();
    w->activateWindow();
    settleFocus(true);
}

void FormBase::settleFocus(bool shown) {
    QWidget* w = widget();
    if (!m_loaded || !w->isVisible()) return;
    QWidget* focus = w->window()->focusWidget();
    // The platform may have moved the focus on while the window changed state: the person's place wins.
    if (focus && w->isAncestorOf(focus) && canTakeFocus(focus, w) &&
        (!m_lastFocus || focus == m_lastFocus || !canTakeFocus(m_lastFocus, w)))
        return;
    // Brought forward by the area (a click, the Window menu, another window closing): a focus the person
    // put elsewhere in the main window stays there.
    if (!shown && focus && !(g_mdiArea && g_mdiArea->isAncestorOf(focus))) return;
    QWidget* own = m_lastFocus ? m_lastFocus.data() : w->focusWidget();
    if (canTakeFocus(own, w)) own->setFocus(Qt::OtherFocusReason);
    else if (QWidget* first = nextInTabOrder(w, w)) first->setFocus(Qt::OtherFocusReason);
}

void FormBase::Hide() {
    QWidget* w = widget();
    if (m_sub) m_sub->hide();
    w->hide();
    if (m_modalLoop) m_modalLoop->quit();
}

bool FormBase::Visible() const {
    const QWidget* w = widget();
    return m_sub ? m_sub->isVisible() && w->isVisible() : w->isVisible();
}

void FormBase::SetWindowState(int state) {
    Load();
    m_windowState = state;
    if (m_sub) {
        if (QMdiArea* area = m_sub->mdiArea()) SharedMaximize::of(area)->setState(m_sub, state);
    } else if (m_mdiChild && state == vbMaximized && g_mdiArea) {
        // Opened maximized: the shared state holds from now on.
        SharedMaximize::of(g_mdiArea)->maximized = true;
    } else if (widget()->isVisible()) {
        if (state == vbMaximized) widget()->showMaximized();
        else if (state == vbMinimized) widget()->showMinimized();
        else widget()->showNormal();
    }
}

QString FormBase::Caption() const { return widget()->windowTitle(); }

void FormBase::SetCaption(const QString& caption) {
    widget()->setWindowTitle(caption);
    if (m_sub) m_sub->setWindowTitle(caption);
}

int FormBase::ScaleWidth() const { return toTwips(widget()->width()); }
int FormBase::ScaleHeight() const { return toTwips(widget()->height()); }

void FormBase::runActivate() { Form_Activate(); }
void FormBase::runResize() { Form_Resize(); }

// ---------------------------------------------------------------- Form

Form::Form(const QString& name, bool mdiChild, QWidget* parent) : QWidget(parent), FormBase(name) {
    setObjectName(name);
    setMdiChild(mdiChild);
    InstallFormsRuntime();
}

Form::~Form() = default;

void Form::closeEvent(QCloseEvent* e) {
    // The close box asks the form, which decides and releases itself.
    e->ignore();
    if (IsLoaded()) Unload(vbFormControlMenu);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (IsLoaded()) runResize();
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && IsLoaded() && !IsMdiChild()) runActivate();
    return QWidget::event(e);
}

// ---------------------------------------------------------------- lookups

QList<FormBase*> Forms() { return formsList(); }

FormBase* FindForm(const QString& name) {
    for (FormBase* f : formsList())
        if (f->Name() == name) return f;
    return nullptr;
}

void SetMdiArea(QMdiArea* area) {
    g_mdiArea = area;
    if (area) {
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [area](QMdiSubWindow* sub) {
            if (!sub) return;
            SharedMaximize::of(area)->apply(sub);
            auto* f = dynamic_cast<FormBase*>(sub->widget());
            if (!f || !f->IsLoaded()) return;
            f->runActivate();
            if (!f->IsLoaded()) return;
            f->settleFocus(false);
            // The area finishes bringing the window forward (its state, its own idea of the focus) after
            // telling of it: the focus is settled again once that is done.
            QTimer::singleShot(0, f->widget(), [area, sub, f] {
                if (area->activeSubWindow() == sub && f->IsLoaded()) f->settleFocus(false);
            });
        });
    }
}

QMdiArea* MdiArea() { return g_mdiArea; }

FormBase* ActiveChildForm() {
    if (!g_mdiArea) return nullptr;
    QMdiSubWindow* sub = g_mdiArea->activeSubWindow();
    if (!sub) return nullptr;
    auto* f = dynamic_cast<FormBase*>(sub->widget());
    return f && f->IsLoaded() ? f : nullptr;
}

FormBase* OwningForm(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* f = dynamic_cast<FormBase*>(const_cast<QWidget*>(p))) return f;
    return nullptr;
}

}  // namespace kv
