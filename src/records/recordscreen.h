#pragma once
#include "core/screen.h"
#include "db/binding.h"
#include "db/recordset.h"
#include "platform/combobox.h"
#include "records/screendesc.h"

#include <QGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace kv {

// The record screen: one table's rows shown one at a time for the selected member or the whole family,
// paged, added, edited, saved, cancelled, deleted, printed, exported and given attachments. A category
// screen is a ScreenDesc plus the overrides its category needs.
class RecordScreen : public Screen {
    Q_OBJECT
public:
    explicit RecordScreen(ScreenDesc desc);
    ~RecordScreen() override;

    const ScreenDesc& desc() const { return m_desc; }
    Recordset& rs() { return m_rs; }

    // Mode flags and the remembered row.
    bool mbAdding = false;
    bool mbEditing = false;
    bool mbAtEnd = false;
    int mvBookmark = 0;                 // 0: no add has remembered a row yet

    QLabel* lblStatus = nullptr;
    QLabel* lblAttachments = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QPushButton *cmdUpdate = nullptr, *cmdEdit = nullptr, *cmdCancel = nullptr, *cmdDelete = nullptr, *cmdClose = nullptr;
    QToolButton *cmdFirst = nullptr, *cmdPrevious = nullptr, *cmdNext = nullptr, *cmdLast = nullptr;
    QWidget* statusStrip = nullptr;
    std::vector<QGroupBox*> frames;

    QMenu *mFile = nullptr, *mEdit = nullptr, *mOptions = nullptr, *mWindow = nullptr, *mnuHelp1 = nullptr;
    QAction *mNew = nullptr, *mOpen = nullptr, *mBackup = nullptr, *mCoverPage = nullptr, *mExit = nullptr;
    QAction *mCopy = nullptr, *mCut = nullptr, *mPaste = nullptr;
    QAction *mAttachments = nullptr, *mPrint = nullptr, *mPrintAll = nullptr, *mSave = nullptr, *mSaveAll = nullptr;
    QAction *mnuHelp = nullptr, *mnuAbout = nullptr;

    // The record moves; each returns false when it was refused or failed.
    bool cmdFirst_Click();
    bool cmdLast_Click();
    bool cmdNext_Click();
    bool cmdPrevious_Click();
    void UpdateName();
    // Builds gvAttachmentKey for the row shown and counts its attachments; the member screen also moves giPersonID.
    virtual void MakeAttachmentKey();
    void SetNumAttachments();
    // The attachment key of the row shown.
    virtual QString AttachmentKey() const;
    // The name over the attachments dialog: the owner drop-down's text (the member screen: the legal name).
    virtual QString AttachmentsName() const;
    // The owner drop-down, or nullptr on a screen without one.
    QComboBox* OwnerBox() const;

    void cmdAdd_Click() override;
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    // The Close button and Esc: by default confirms, gives the tree back and unloads this screen.
    virtual void cmdClose_Click();
    void SetButtonState(bool browse);
    void cbFields_Click(int index);
    void cbFields_Validate(int index, bool& cancel);
    // The check run when the focus leaves a text box: by default the date and number boxes.
    virtual void txtFields_Validate(int index, bool& cancel);

    void mNew_Click();
    void mOpen_Click();
    void mBackup_Click();
    void mCoverPage_Click();
    void mExit_Click();
    void mCopy_Click();
    void mCut_Click();
    void mPaste_Click();
    void mAttachments_Click();
    // Options > Print: by default the record printout of the row shown.
    virtual void mPrint_Click();
    void mPrintAll_Click();
    void mSave_Click();
    void mSaveAll_Click();
    void mnuHelp_Click();
    void mnuAbout_Click();
    void Toolbar1_ButtonClick(const QString& key);

    QList<QMenu*> Menus() override;

    // With opensInShowMe: ShowMe opens the rows anew at every call and shows the screen.
    bool HasShowMe() const override { return m_desc.opensInShowMe; }
    void ShowMe() override;

protected:
    void Form_Load() override;
    // The activation focus step of the screens that have it (activationFocusStep); else nothing.
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Unload(int& cancel) override;

    // The screen's query for the current selection.
    virtual QString QueryText(QVariantList& params) const;
    // The end of loading: by default starts adding when the selection has no rows, else builds the key.
    virtual void LoadEnd();
    // False stops Save before anything changes (the screen has shown why): by default an empty owner.
    virtual bool ReadyToSave();
    // A saved add, while the new row is current and before the set is read again: by default nothing.
    virtual void RowAdded() {}
    // The delete confirmation's text: by default deleteText.
    virtual QString DeleteQuestion() const;
    // Removes the current row from the database and the set: by default that row alone.
    virtual void DeleteCurrentRow();
    // After a delete, before the next row is shown (rowsLeft) or the screen closes: by default nothing.
    virtual void RowDeleted(bool rowsLeft) { (void)rowsLeft; }
    bool HasOwner() const { return OwnerBox() != nullptr; }
    // False, after the box's message, when a date or number box holds a text that cannot be stored.
    bool FieldsStorable();
    void TieDates();
    void CutDates();
    void statusLine();

private:
    void build();
    void buildMenus();
    void buildToolbar();
    QWidget* frameOf(int frame);
    bool move(void (Recordset::*op)(), const QString& errorTitle);
    void guarded(const QString& title, const std::function<void()>& fn);
    void setUp();
    void bindFields();
    void giveTree(bool enabled);

    ScreenDesc m_desc;
    Recordset m_rs;
    std::unique_ptr<Binding> m_binding;
    bool m_combosBound = false;
    bool m_editState = false;          // SetButtonState(false) took the main window's add-member button
};

}  // namespace kv
