/*
 * Builds and runs the window chrome shared by the data screens. buildChrome makes the toolbar, the
 * five menus, one action per screen command and the status strip from a ChromeDesc; buildButtons
 * makes the six edit-cycle buttons; the engines place them and supply the pure virtual moves and
 * edit handlers. A menu item and its toolbar button call the same handler. switchChrome turns the
 * moves and menus off while a row is added or edited, and mbAdding or mbEditing also silences the
 * browse keys. Whatever setTreeEnabled or setAddMemberEnabled took from the main window is given
 * back in Form_Unload, and showModal reports whether the screen outlived a dialog.
 */
#include "chrome/datawindow.h"

#include "chrome/registry.h"
#include "dialogs/aboutdialogs.h"
#include "dialogs/help.h"
#include "platform/apperror.h"
#include "platform/convert.h"
#include "platform/log.h"
#include "platform/twips.h"
#include "session/globals.h"
#include "session/shared.h"
#include "storage/dbfiles.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace kv {

// KeyPreview is set so Form_KeyDown sees the browse keys; consumesBrowseKeys then decides whether
// a key it acted on still reaches the focused control.
DataWindow::DataWindow(const QString& name) : Screen(name) { KeyPreview = true; }

DataWindow::~DataWindow() = default;

// ---------------------------------------------------------------- building

void DataWindow::buildChrome(const ChromeDesc& chrome) {
    // The commands are kept for two later uses: Toolbar1_ButtonClick looks their toolKeys up
    // again, and their actions become commandItems below.
    m_commands = chrome.commands;
    std::vector<ToolDesc> tools = chrome.tools;
    // Each command with a toolKey adds a button after the given tools, so its key reaches
    // Toolbar1_ButtonClick like a standard one.
    for (const ScreenCommand& c : m_commands)
        if (!c.toolKey.isEmpty()) tools.push_back({c.toolKey, c.toolTip});
    Toolbar1 = MakeToolbar(this, tools, [this](const QString& key) { Toolbar1_ButtonClick(key); });

    // Wraps a member-function pointer in a callback, so each menu item below names its handler
    // directly.
    auto item = [this](QMenu* m, const QString& name, const QString& caption, QKeySequence key, auto fn) {
        return AddMenuItem(m, name, caption, key, [this, fn] { (this->*fn)(); });
    };
    mFile = new QMenu(QStringLiteral("&File"), this);
    mNew = item(mFile, QStringLiteral("mNew"), QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N), &DataWindow::mNew_Click);
    mOpen = item(mFile, QStringLiteral("mOpen"), QStringLiteral("Restore"), QKeySequence(Qt::CTRL | Qt::Key_R), &DataWindow::mOpen_Click);
    mBackup =
        item(mFile, QStringLiteral("mBackup"), QStringLiteral("Backup"), QKeySequence(Qt::CTRL | Qt::Key_B), &DataWindow::mBackup_Click);
    mFile->addSeparator();
    mCoverPage = item(mFile, QStringLiteral("mCoverPage"), QStringLiteral("Cover Page"), QKeySequence(Qt::CTRL | Qt::Key_G),
                      &DataWindow::mCoverPage_Click);
    mExit = item(mFile, QStringLiteral("mExit"), QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_E), &DataWindow::mExit_Click);
    mEdit = new QMenu(QStringLiteral("Edi&t"), this);
    mCopy = item(mEdit, QStringLiteral("mCopy"), QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), &DataWindow::mCopy_Click);
    mCut = item(mEdit, QStringLiteral("mCut"), QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), &DataWindow::mCut_Click);
    mPaste = item(mEdit, QStringLiteral("mPaste"), QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), &DataWindow::mPaste_Click);
    mOptions = new QMenu(QStringLiteral("&Options"), this);
    // Without attachments, mAttachments stays nullptr and Options has no such item.
    if (chrome.attachments)
        mAttachments = item(mOptions, QStringLiteral("mAttachments"), QStringLiteral("Attachments"), QKeySequence(Qt::CTRL | Qt::Key_A),
                            &DataWindow::mAttachments_Click);
    mPrint =
        item(mOptions, QStringLiteral("mPrint"), QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P), &DataWindow::mPrint_Click);
    // The one flag printAll governs both PrintAll here and SaveAll below: both appear or neither
    // does.
    if (chrome.printAll)
        mPrintAll = item(mOptions, QStringLiteral("mPrintAll"), QStringLiteral("PrintAll"), QKeySequence(Qt::CTRL | Qt::Key_T),
                         &DataWindow::mPrintAll_Click);
    mSave = item(mOptions, QStringLiteral("mSave"), QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &DataWindow::mSave_Click);
    if (chrome.printAll)
        mSaveAll = item(mOptions, QStringLiteral("mSaveAll"), QStringLiteral("SaveAll"), QKeySequence(Qt::CTRL | Qt::Key_L),
                        &DataWindow::mSaveAll_Click);
    mWindow = MakeWindowMenu(chrome.windowMenuCaption, this);
    mnuHelp1 = new QMenu(QStringLiteral("&Help"), this);
    mnuHelp = item(mnuHelp1, QStringLiteral("mnuHelp"), QStringLiteral("Contents and Index"), QKeySequence(), &DataWindow::mnuHelp_Click);
    mnuHelp1->addSeparator();
    mnuAbout = item(mnuHelp1, QStringLiteral("mnuAbout"), QStringLiteral("About"), QKeySequence(), &DataWindow::mnuAbout_Click);
    AddShortcutsTo(this, {mFile, mEdit, mOptions, mnuHelp1});
    // Each command becomes a lone QAction in no menu; MenuBarItems stands it on the menu bar
    // itself between Options and Window.
    for (const ScreenCommand& c : m_commands) {
        auto* a = new QAction(c.caption, this);
        a->setObjectName(c.name);
        // The lambda holds its own copy of the std::function rather than a reference into
        // m_commands.
        const auto action = c.action;
        connect(a, &QAction::triggered, this, [this, action] { action(*this); });
        commandItems.push_back(a);
    }

    // The four arrows call the move handlers; their bool results are dropped here.
    const StatusStrip strip = MakeStatusStrip(
        this, chrome.strip, [this] { cmdFirst_Click(); }, [this] { cmdPrevious_Click(); }, [this] { cmdNext_Click(); },
        [this] { cmdLast_Click(); });
    statusStrip = strip.strip;
    cmdFirst = strip.first;
    cmdPrevious = strip.previous;
    cmdNext = strip.next;
    cmdLast = strip.last;
    lblStatus = strip.status;
}

// Add, Update and Close take their captions from the caller; Edit, Cancel and Delete are fixed,
// each with its & accelerator.
void DataWindow::buildButtons(QWidget* parent, const QString& addCaption, const QString& updateCaption, const QString& closeCaption) {
    auto button = [parent](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setFont(ScreenFont(true));
        return b;
    };
    cmdAdd = button(QStringLiteral("cmdAdd"), addCaption);
    cmdUpdate = button(QStringLiteral("cmdUpdate"), updateCaption);
    cmdEdit = button(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdDelete = button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdClose = button(QStringLiteral("cmdClose"), closeCaption);
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

// Every menu, the Window menu included, in menu-bar order; the commands are not menus and appear
// only in MenuBarItems, between Options and Window in declared order.
QList<QMenu*> DataWindow::Menus() { return {mFile, mEdit, mOptions, mWindow, mnuHelp1}; }

QList<QAction*> DataWindow::MenuBarItems() {
    QList<QAction*> items{mFile->menuAction(), mEdit->menuAction(), mOptions->menuAction()};
    for (QAction* a : commandItems) items << a;
    items << mWindow->menuAction() << mnuHelp1->menuAction();
    return items;
}

// The four moves always follow browse; with menusToo false the toolbar, menus and commands are
// left as they were. Help is never switched, so it stays usable while adding or editing.
void DataWindow::switchChrome(bool browse, bool menusToo) {
    for (QToolButton* b : {cmdNext, cmdFirst, cmdLast, cmdPrevious}) b->setEnabled(browse);
    if (!menusToo) return;
    Toolbar1->setEnabled(browse);
    for (QMenu* m : {mFile, mOptions, mEdit, mWindow}) {
        m->setEnabled(browse);
        m->menuAction()->setEnabled(browse);
        // Each action is disabled itself as well, so its shortcut cannot run it while the chrome
        // is off; a disabled QAction does not trigger.
        for (QAction* a : m->actions()) a->setEnabled(browse);
    }
    for (QAction* a : commandItems) a->setEnabled(browse);
}

// ---------------------------------------------------------------- the main window's controls

void DataWindow::setTreeEnabled(bool enabled) {
    // The taken flag is recorded even when the main window has no such hook; Form_Unload reads it
    // to call setTreeEnabled(true) once.
    if (MainWindow().setTreeEnabled) MainWindow().setTreeEnabled(enabled);
    m_treeTaken = !enabled;
}

void DataWindow::setAddMemberEnabled(bool enabled) {
    if (MainWindow().setAddMemberEnabled) MainWindow().setAddMemberEnabled(enabled);
    m_addMemberTaken = !enabled;
}

// restoreOverrideCursor pops one level of Qt's override-cursor stack, so the loop empties the
// whole stack.
void DataWindow::Form_Unload(int&) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // However the screen goes, the main window gets back what adding or editing took from it.
    if (m_treeTaken) setTreeEnabled(true);
    if (m_addMemberTaken) setAddMemberEnabled(true);
}

// ---------------------------------------------------------------- layout and keys

void DataWindow::Form_Resize() {
    // Each step runs under Attempt, so one that fails skips only itself and the later steps still
    // run.
    const int W = width(), H = height();
    Attempt([&] { Toolbar1->setGeometry(0, 0, W, Toolbar1->sizeHint().height()); });
    // The strip is 360 twips high along the bottom edge, across the full width.
    Attempt([&] { statusStrip->setGeometry(0, H - tw(360), W, tw(360)); });
    Attempt([&] {
        // The status label takes all but 1500 twips; a window narrower than that keeps the label's
        // width. Example: 6000 twips wide gives a 4500-twip label, Next at 5200 and Last at 5540.
        const int statusWidth = W - tw(1500);
        if (statusWidth >= 0) lblStatus->resize(statusWidth, lblStatus->height());
    });
    // Next and Last are placed from the label's new width, so these steps must follow its resize.
    Attempt([&] { cmdNext->move(lblStatus->width() + tw(700), cmdNext->y()); });
    Attempt([&] { cmdLast->move(cmdNext->x() + tw(340), cmdLast->y()); });
    // The body is laid out last, once the chrome has its size.
    Attempt([&] { LayoutBody(); });
}

void DataWindow::Form_KeyDown(int& keyCode, int shift) {
    // While adding or editing every key is left to the controls, Esc included.
    if (mbAdding || mbEditing) return;
    switch (keyCode) {
    case vbKeyEscape: cmdClose_Click(); break;
    case vbKeyEnd: cmdLast_Click(); break;
    case vbKeyHome: cmdFirst_Click(); break;
    case vbKeyUp:
    case vbKeyPageUp:
        // Only Ctrl alone jumps to an end: shift must equal vbCtrlMask, so Ctrl+Shift+Up moves one
        // row back.
        if (shift == vbCtrlMask) cmdFirst_Click();
        else cmdPrevious_Click();
        break;
    case vbKeyDown:
    case vbKeyPageDown:
        if (shift == vbCtrlMask) cmdLast_Click();
        else cmdNext_Click();
        break;
    // Other keys return before keyCode is touched, so they always reach the control.
    default: return;
    }
    // A handled key is swallowed only when the screen asks for it, whether or not the move
    // succeeded.
    if (consumesBrowseKeys) keyCode = 0;
}

// ---------------------------------------------------------------- commands

void DataWindow::mNew_Click() {
    // Unload runs only if NewDB succeeded and the screen is still loaded; a failed or cancelled
    // NewDB leaves the screen open.
    if (NewDB() && IsLoaded()) Unload();
}
void DataWindow::mOpen_Click() {
    if (OpenDB() && IsLoaded()) Unload();
}
void DataWindow::mBackup_Click() { BackupDB(); }
void DataWindow::mCoverPage_Click() { ShowCoverPage(); }
void DataWindow::mExit_Click() {
    // Exit goes through the main window's unload hook; with no hook set the item does nothing.
    if (MainWindow().unload) MainWindow().unload();
}
void DataWindow::mCopy_Click() { CopyFocusedText(this); }
void DataWindow::mCut_Click() { CutFocusedText(this); }
void DataWindow::mPaste_Click() { PasteFocusedText(this); }
void DataWindow::mnuHelp_Click() { ShowHelpContents(); }
void DataWindow::mnuAbout_Click() { ShowAboutBox(); }

void DataWindow::Toolbar1_ButtonClick(const QString& key) {
    static const std::vector<std::pair<QString, void (DataWindow::*)()>> standard = {
        {QStringLiteral("tbNew"), &DataWindow::mNew_Click},
        {QStringLiteral("tbOpen"), &DataWindow::mOpen_Click},
        {QStringLiteral("tbBackup"), &DataWindow::mBackup_Click},
        {QStringLiteral("tbCopy"), &DataWindow::mCopy_Click},
        {QStringLiteral("tbCut"), &DataWindow::mCut_Click},
        {QStringLiteral("tbPaste"), &DataWindow::mPaste_Click},
        {QStringLiteral("tbPrint"), &DataWindow::mPrint_Click},
        {QStringLiteral("tbPrintAll"), &DataWindow::mPrintAll_Click},
        {QStringLiteral("tbAttach"), &DataWindow::mAttachments_Click},
        {QStringLiteral("tbSave"), &DataWindow::mSave_Click},
        {QStringLiteral("tbSaveAll"), &DataWindow::mSaveAll_Click},
    };
    // Standard keys are tried first, so a screen command reusing one of those keys is never
    // reached; an unknown key does nothing.
    for (const auto& [k, fn] : standard)
        if (k == key) {
            (this->*fn)();
            return;
        }
    for (const ScreenCommand& c : m_commands)
        if (!c.toolKey.isEmpty() && c.toolKey == key) {
            c.action(*this);
            return;
        }
}

// ---------------------------------------------------------------- attachments

void DataWindow::SetNumAttachments() {
    // A screen whose rows have no attachments has no label, and no query runs.
    if (!lblAttachments) return;
    try {
        // The count is for gvAttachmentKey as a string, so showAttachments sets that global before
        // anything counts.
        const qint64 n =
            Db().scalar(QStringLiteral("Select Count(*) as AttachCnt from Attachments where BugNum = ?"), {gvAttachmentKey.toString()})
                .toLongLong();
        lblAttachments->setText(QStringLiteral("Attachments: ") + Str(static_cast<double>(n)));
    } catch (const std::exception& e) {
        // On failure the box is shown and the label keeps its previous count.
        ShowErrorBox(e, QStringLiteral("SetNumAttachments Error"));
    }
}

void DataWindow::showAttachments(const QString& key, const std::optional<QString>& name, bool whole) {
    // A screen that has gone shows nothing: a command on its way to it finds it closed.
    if (!IsLoaded()) return;
    // Set before the dialog opens, so the recount after it uses the same key.
    gvAttachmentKey = key;
    // The attachments dialog is reached by name; it takes the key through its BugNum property.
    if (FormBase* attach = OpenForm(QStringLiteral("frmAttach")); attach && attach->IsLoaded()) {
        attach->widget()->setProperty("BugNum", key);
        // Example: name "Boat" shows "Name:  Boat", or "Boat" when whole; with no name the label
        // is not touched.
        if (name)
            if (auto* label = attach->widget()->findChild<QLabel*>(QStringLiteral("lblBugNum")))
                label->setText(whole ? *name : QStringLiteral("Name:  ") + *name);
        // False means this screen may already be destroyed, so it returns at once without
        // counting.
        if (!showModal(*attach)) return;
    }
    // Also reached when frmAttach could not be opened or is not loaded, so the label is refreshed
    // either way.
    SetNumAttachments();
}

void DataWindow::returnFocusTo(QPushButton* button) {
    // Focus goes only to a button that exists, is shown and is enabled; anything else is ignored.
    if (button && button->isVisible() && button->isEnabled()) button->setFocus(Qt::OtherFocusReason);
}

void DataWindow::focusAfterDelete() {
    // HasCurrentRow decides: with no row left to edit, Add gets the focus.
    if (IsLoaded()) returnFocusTo(m_rs.HasCurrentRow() ? cmdEdit : cmdAdd);
}

bool DataWindow::showModal(FormBase& dialog) {
    if (!IsLoaded()) return false;
    // The dialog's event loop runs everything that comes meanwhile, and a window unloaded by it is
    // destroyed before the dialog returns.
    const QPointer<DataWindow> self(this);
    dialog.Show(true);
    // Covers both ends: the window destroyed (null pointer) or still alive but unloaded.
    return self && self->IsLoaded();
}

}  // namespace kv
