#pragma once
#include "core/datawindow.h"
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
class RecordScreen : public DataWindow {
    Q_OBJECT
public:
    explicit RecordScreen(ScreenDesc desc);
    ~RecordScreen() override;

    const ScreenDesc& desc() const { return m_desc; }
    Recordset& rs() { return m_rs; }

    // The remembered row.
    bool mbAtEnd = false;
    int mvBookmark = 0;                 // 0: no add has remembered a row yet

    std::vector<QGroupBox*> frames;

    // The record moves; each returns false when it was refused or failed.
    bool cmdFirst_Click() override;
    bool cmdLast_Click() override;
    bool cmdNext_Click() override;
    bool cmdPrevious_Click() override;
    void UpdateName();
    // Builds gvAttachmentKey for the row shown and counts its attachments; the member screen also moves giPersonID.
    virtual void MakeAttachmentKey();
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
    void cmdClose_Click() override;
    void SetButtonState(bool browse);
    void cbFields_Click(int index);
    void cbFields_Validate(int index, bool& cancel);
    // The check run when the focus leaves a text box: by default the date and number boxes.
    virtual void txtFields_Validate(int index, bool& cancel);

    void mAttachments_Click() override;
    // Options > Print: by default the record printout of the row shown.
    void mPrint_Click() override;
    void mPrintAll_Click() override;
    void mSave_Click() override;
    void mSaveAll_Click() override;

    // With opensInShowMe: ShowMe opens the rows anew at every call and shows the screen.
    bool HasShowMe() const override { return m_desc.opensInShowMe; }
    void ShowMe() override;

protected:
    void Form_Load() override;
    // The activation focus step of the screens that have it (activationFocusStep); else nothing.
    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_QueryUnload(int& cancel, int mode) override;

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
};

}  // namespace kv
