#pragma once
#include "core/screen.h"
#include "db/binding.h"
#include "db/recordset.h"
#include "platform/combobox.h"
#include "records/screenspec.h"

#include <QGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace kv {

// The record screen: one table's rows shown one at a time for the selected member or the whole family,
// paged, added, edited, saved, cancelled, deleted, printed, exported and given attachments. A category
// screen is a ScreenSpec plus the overrides its category needs.
class RecordScreen : public Screen {
    Q_OBJECT
public:
    explicit RecordScreen(ScreenSpec spec);
    ~RecordScreen() override;

    const ScreenSpec& spec() const { return m_spec; }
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
    void MakeAttachmentKey();
    void SetNumAttachments();
    QString AttachmentKey() const;

    void cmdAdd_Click() override;
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdClose_Click();
    void SetButtonState(bool browse);
    void cbFields_Click(int index);
    void cbFields_Validate(int index, bool& cancel);
    void txtFields_Validate(int index, bool& cancel);

    void mNew_Click();
    void mOpen_Click();
    void mBackup_Click();
    void mCoverPage_Click();
    void mExit_Click();
    void mCopy_Click();
    void mCut_Click();
    void mPaste_Click();
    void mAttachments_Click();
    void mPrint_Click();
    void mPrintAll_Click();
    void mSave_Click();
    void mSaveAll_Click();
    void mnuHelp_Click();
    void mnuAbout_Click();
    void Toolbar1_ButtonClick(const QString& key);

    QList<QMenu*> Menus() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Unload(int& cancel) override;

    // The screen's query for the current selection.
    virtual QString QueryText(QVariantList& params) const;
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

    ScreenSpec m_spec;
    Recordset m_rs;
    std::unique_ptr<Binding> m_binding;
    bool m_combosBound = false;
};

}  // namespace kv
