#pragma once
#include "records/recordscreen.h"

namespace kv {

// The family members themselves: one Person row per member. Paging moves the program-wide selection
// (giPersonID follows the member shown); adding and deleting a member keep the main window's selector,
// layout and node images in step, and a delete takes the member's records in every table with it.
class frmKinsheaf : public RecordScreen {
    Q_OBJECT
public:
    frmKinsheaf();
    static ScreenDesc Desc();

    void cmdClose_Click() override;
    void txtFields_Validate(int index, bool& cancel) override;
    void txtFields_KeyUp(int index, int keyCode, int shift);
    void Form_KeyPress(int& keyAscii) override;
    void MakeAttachmentKey() override;
    QString AttachmentKey() const override;
    QString AttachmentsName() const override;

protected:
    RowsQuery QueryText() const override;
    void LoadEnd() override;
    bool ReadyToSave() override;
    void RowAdded() override;
    void RowSaved() override;
    QString DeleteQuestion() const override;
    void DeleteCurrentRow() override;
    void RowDeleted(bool rowsLeft) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    QString storedName() const;
    qint64 m_deletedID = 0;
    QString m_nameBeforeEdit;   // the stored name of the member being edited
    QString m_hyphenAppended;   // the social security number just after the box appended a hyphen
};

}  // namespace kv
