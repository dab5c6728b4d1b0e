#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <typeinfo>

class QMdiArea;
class QMdiSubWindow;
class QEventLoop;

namespace kv {

enum FormWindowState : int { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
// Why a form is asked to close.
enum QueryUnloadMode : int {
    vbFormControlMenu = 0,
    vbFormCode = 1,
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,
    vbFormOwner = 5
};
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
// Key codes as the key handlers see them.
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyF1 = 112,
};

// The life of a window as the screens expect it: loaded once (Form_Load), asked before closing
// (Form_QueryUnload), unloaded (Form_Unload), shown as a child window of the main window or modally,
// with key preview. Mixed into a QWidget (screens, dialogs) or the QMainWindow.
class FormBase {
public:
    explicit FormBase(QString name);
    virtual ~FormBase();
    FormBase(const FormBase&) = delete;
    FormBase& operator=(const FormBase&) = delete;

    const QString& Name() const { return m_name; }
    virtual QWidget* widget() = 0;
    const QWidget* widget() const { return const_cast<FormBase*>(this)->widget(); }

    bool IsLoaded() const { return m_loaded; }
    // Runs Form_Load once; the form is then among Forms() but not shown.
    void Load();
    // Form_QueryUnload, then Form_Unload; false when either cancelled. The window is released later.
    bool Unload(int mode = vbFormCode);
    // Shows the form: as a child window of the main window when it is one, else as a window of its own;
    // modal waits until the form is hidden or unloaded.
    void Show(bool modal = false);
    void Hide();
    bool Visible() const;
    bool IsModalShown() const { return m_modalLoop != nullptr; }

    int WindowState() const { return m_windowState; }
    // Loads the form when needed, as setting the state of an unloaded form does.
    void SetWindowState(int state);
    QString Caption() const;
    void SetCaption(const QString& caption);
    bool IsMdiChild() const { return m_mdiChild; }
    QMdiSubWindow* subWindow() const { return m_sub; }
    // Width and height of the client area in twips.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // The form sees every key before the focused control.
    bool KeyPreview = false;
    // Whether the browse keys (arrows, Home, End, the page keys) move the form's rows just now: the key
    // preview has then done their work, and the focused control leaves them alone.
    virtual bool BrowseKeysMoveRows() const { return false; }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& /*cancel*/, int /*mode*/) {}
    virtual void Form_Unload(int& /*cancel*/) {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}

    // Called by the runtime.
    void runActivate();
    void runResize();
    // The focus after the form was shown (shown) or brought forward: its last focused control when that
    // can still take it, else the first control of its tab order that can.
    void settleFocus(bool shown);
    // The state the person or the main window's area gave the window.
    void noteWindowState(int state) { m_windowState = state; }

protected:
    void setMdiChild(bool child) { m_mdiChild = child; }

private:
    friend class FormsRuntime;
    QString m_name;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_mdiChild = false;
    int m_windowState = vbNormal;
    QMdiSubWindow* m_sub = nullptr;
    QEventLoop* m_modalLoop = nullptr;
    QPointer<QWidget> m_lastFocus;    // the control the person last had the focus in
};

// A screen or dialog.
class Form : public QWidget, public FormBase {
    Q_OBJECT
public:
    // mdiChild: shown inside the main window; otherwise a window of its own (dialogs).
    Form(const QString& name, bool mdiChild, QWidget* parent = nullptr);
    ~Form() override;
    QWidget* widget() override { return this; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
};

// The loaded forms in load order, the main window included.
QList<FormBase*> Forms();
FormBase* FindForm(const QString& name);
template <class T> T* FindForm() {
    for (FormBase* f : Forms())
        if (typeid(*f) == typeid(T)) return static_cast<T*>(f);
    return nullptr;
}
// The loaded instance of a form, loading a new one (without showing it) on first reference.
template <class T> T* FormInstance() {
    if (T* t = FindForm<T>()) return t;
    T* t = new T;
    t->Load();
    return t;
}

// Where child forms are shown; set by the main window.
void SetMdiArea(QMdiArea* area);
QMdiArea* MdiArea();
// The active child window's form, or nullptr.
FormBase* ActiveChildForm();

// The form a widget belongs to, or nullptr.
FormBase* OwningForm(const QWidget* w);

// A check run when the focus leaves a field, also when a button is clicked or reached by its access
// key. Setting cancel keeps the focus in the field and the button does not act. Read-only and disabled
// fields are never checked, and a move to a control whose property "causesValidation" is false does
// not run the check.
using FieldCheck = std::function<void(bool& cancel)>;
void SetFieldCheck(QWidget* field, FieldCheck check);
void SetCausesValidation(QWidget* control, bool causes);

// Maps a Qt key event to the key code and shift state the key handlers use.
int KeyCodeOf(int qtKey);
int ShiftOf(Qt::KeyboardModifiers modifiers);

// Installs the application-wide filter that gives key preview, field checks and menu shortcuts their
// behaviour; called once after the QApplication exists (the first Form does it by itself).
void InstallFormsRuntime();

}  // namespace kv
