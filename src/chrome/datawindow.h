#pragma once
#include "chrome/screenparts.h"
#include "db/recordset.h"
#include "session/screen.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

class DataWindow;

// A command a screen adds to its window: an item standing on the menu bar itself (it runs at once, with
// no drop-down list), placed after "&Options", and a toolbar button after the standard ones. Both run
// the same action; both are offered in the browse layout only.
struct ScreenCommand {
    QString name;          // the menu item's object name: "mInventory"
    QString caption;       // "Inventory"
    QString toolKey;       // "tbInventory"; "" for no toolbar button
    QString toolTip;       // "Show House Inventory"
    std::function<void(DataWindow&)> action;
};

// What differs between the window chrome of the record screens and of the list screens.
struct ChromeDesc {
    std::vector<ToolDesc> tools = StandardTools();
    QString windowMenuCaption = QStringLiteral("&Window");
    bool printAll = true;      // Options > PrintAll and Options > SaveAll
    bool attachments = true;   // Options > Attachments
    StatusStripLayout strip;
    std::vector<ScreenCommand> commands;
};

// The window chrome every data window has alike: the File, Edit, Options, Window and Help menus with
// their shortcuts, the toolbar and its dispatch by key, the status strip with the four moves and their
// browse keys, the resize arithmetic of the strip, the attachment count, and giving the main window back
// what the screen took from it when the screen goes. The engines fill in the rows, the moves and the
// edit cycle.
class DataWindow : public Screen {
    Q_OBJECT
public:
    explicit DataWindow(const QString& name);
    ~DataWindow() override;

    // The rows the screen shows; its current row is the record on the screen.
    Recordset& rs() { return m_rs; }
    const Recordset& rs() const { return m_rs; }

    // Mode flags: a row is being added or edited. The browse keys do nothing while either is set.
    bool mbAdding = false;
    bool mbEditing = false;

    QToolBar* Toolbar1 = nullptr;
    QWidget* statusStrip = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblAttachments = nullptr;      // nullptr on a screen whose rows have no attachments
    QToolButton *cmdFirst = nullptr, *cmdPrevious = nullptr, *cmdNext = nullptr, *cmdLast = nullptr;
    QPushButton *cmdUpdate = nullptr, *cmdEdit = nullptr, *cmdCancel = nullptr, *cmdDelete = nullptr, *cmdClose = nullptr;

    QMenu *mFile = nullptr, *mEdit = nullptr, *mOptions = nullptr, *mWindow = nullptr, *mnuHelp1 = nullptr;
    QAction *mNew = nullptr, *mOpen = nullptr, *mBackup = nullptr, *mCoverPage = nullptr, *mExit = nullptr;
    QAction *mCopy = nullptr, *mCut = nullptr, *mPaste = nullptr;
    QAction *mAttachments = nullptr, *mPrint = nullptr, *mPrintAll = nullptr, *mSave = nullptr, *mSaveAll = nullptr;
    QAction *mnuHelp = nullptr, *mnuAbout = nullptr;
    // The screen's own commands on the menu bar, in the order declared.
    std::vector<QAction*> commandItems;

    // The four moves; false when refused or failed.
    virtual bool cmdFirst_Click() = 0;
    virtual bool cmdPrevious_Click() = 0;
    virtual bool cmdNext_Click() = 0;
    virtual bool cmdLast_Click() = 0;
    // The Close button and Esc.
    virtual void cmdClose_Click() = 0;
    // The edit cycle's buttons.
    virtual void cmdEdit_Click() = 0;
    virtual void cmdUpdate_Click() = 0;
    virtual void cmdCancel_Click() = 0;
    virtual void cmdDelete_Click() = 0;

    // File: a fresh start or restore that succeeds has closed every screen, this one included.
    void mNew_Click();
    void mOpen_Click();
    void mBackup_Click();
    virtual void mCoverPage_Click();
    void mExit_Click();
    // Edit: on the control that has the focus.
    virtual void mCopy_Click();
    virtual void mCut_Click();
    void mPaste_Click();
    // Options.
    virtual void mAttachments_Click() = 0;
    virtual void mPrint_Click() = 0;
    virtual void mSave_Click() = 0;
    virtual void mPrintAll_Click() {}
    virtual void mSaveAll_Click() {}
    // Help.
    void mnuHelp_Click();
    void mnuAbout_Click();
    // The toolbar: the button's key names the command.
    void Toolbar1_ButtonClick(const QString& key);

    // Counts the attachments of gvAttachmentKey into lblAttachments.
    void SetNumAttachments();

    bool EditInProgress() const override { return mbAdding || mbEditing; }
    bool BrowseKeysMoveRows() const override { return !mbAdding && !mbEditing; }
    QList<QMenu*> Menus() override;
    // The menus with the screen's own commands standing after Options.
    QList<QAction*> MenuBarItems() override;

protected:
    // Builds the toolbar, the menus and the status strip; the engines call it while building.
    void buildChrome(const ChromeDesc& chrome);
    // Makes the six command buttons in parent, each calling its handler; the engines place them.
    void buildButtons(QWidget* parent, const QString& addCaption, const QString& updateCaption, const QString& closeCaption);
    // Switches the moves, the toolbar, the menus File, Edit, Options and Window and the screen's own
    // commands on (browse layout) or off (adding or editing).
    void switchChrome(bool browse, bool menusToo);
    // Opens the attachments dialog on a key, then counts again. The dialog shows "Name:  " and the name
    // (the heading alone when whole; none: its own heading).
    void showAttachments(const QString& key, const std::optional<QString>& name, bool whole = false);
    // Shows a dialog modally for this screen and waits for it. False when this screen is not loaded, or
    // has been unloaded while the dialog ran (the main window changing member or closing, a call from
    // outside): the screen may then be destroyed already, and its caller must touch nothing of it.
    bool showModal(FormBase& dialog);
    // The button that started the add or edit under way (Add or Edit); none while browsing. Read before
    // Cancel ends the mode, and given the focus back by returnFocusTo once the screen browses again, so
    // the person goes on from there, not from wherever the hidden Cancel button passed the focus.
    QPushButton* startedBy() const { return mbAdding ? cmdAdd : mbEditing ? cmdEdit : nullptr; }
    static void returnFocusTo(QPushButton* button);
    // After the delete question, answered either way: the focus on Edit, or on Add where the screen shows no
    // row. Left on Delete, a held key or the next word typed would press it again with its Space and answer
    // Yes with its "y". Nothing when the screen has gone.
    void focusAfterDelete();

    // Disables or enables the main window's category tree and add-member button; whatever this screen
    // took is given back when it goes, however it goes.
    void setTreeEnabled(bool enabled);
    void setAddMemberEnabled(bool enabled);

    // Lays out the toolbar and the status strip, then the body (LayoutBody); each step's failure is skipped.
    void Form_Resize() override;
    virtual void LayoutBody() {}
    // The browse keys: Esc closes; Home, End, arrows and page keys move (with Ctrl alone: to an end).
    void Form_KeyDown(int& keyCode, int shift) override;
    // Whether a browse key that moved or closed is kept from the focused control.
    bool consumesBrowseKeys = false;
    // Restores the pointer and gives the main window back what the screen took.
    void Form_Unload(int& cancel) override;

    Recordset m_rs;

private:
    std::vector<ScreenCommand> m_commands;
    bool m_treeTaken = false;
    bool m_addMemberTaken = false;
};

}  // namespace kv
