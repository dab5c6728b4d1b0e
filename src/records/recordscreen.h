#pragma once
#include "chrome/datawindow.h"
#include "db/binding.h"
#include "db/recordset.h"
#include "platform/combobox.h"
#include "records/screendesc.h"

#include <QGroupBox>
#include <QPointer>
#include <memory>

namespace kv {

// The record screen: one table's rows shown one at a time for the selected member, the whole family, the
// whole table or one parent record; paged, added, edited, saved, cancelled, deleted, printed, exported and
// given attachments. A category screen is a ScreenDesc plus the overrides its category needs.
class RecordScreen : public DataWindow {
    Q_OBJECT
public:
    explicit RecordScreen(ScreenDesc desc);
    ~RecordScreen() override;

    const ScreenDesc& desc() const { return m_desc; }

    // The remembered row.
    bool mbAtEnd = false;
    int mvBookmark = 0;                 // 0: no row remembered

    std::vector<QGroupBox*> frames;
    QLineEdit* txtType = nullptr;       // hidden, kind-filtered screens: the kind code of the row
    ComboBox* cbSelect = nullptr;       // the jump list of a family-wide screen
    QLabel* lblSelect = nullptr;

    // Names in the description's tab order that name no control (empty when the description is sound).
    const QStringList& unknownTabNames() const { return m_unknownTabNames; }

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
    void cmdEdit_Click() override;
    void cmdUpdate_Click() override;
    void cmdCancel_Click() override;
    void cmdDelete_Click() override;
    // The Close button and Esc: by default confirms, gives the tree back and unloads this screen.
    void cmdClose_Click() override;
    void SetButtonState(bool browse);
    void cbFields_Click(int index);
    void cbFields_Validate(int index, bool& cancel);
    // The check run when the focus leaves a text box: by default the date and number boxes.
    virtual void txtFields_Validate(int index, bool& cancel);
    // A pick in the jump list: the first row whose value equals it.
    void cbSelect_Click(const QString& pick);

    void mAttachments_Click() override;
    // Options > Print: by default the record printout of the row shown.
    void mPrint_Click() override;
    void mPrintAll_Click() override;
    void mSave_Click() override;
    void mSaveAll_Click() override;

    // A screen loaded through ShowMe reads its rows there, at every call.
    bool HasShowMe() const override { return m_desc.loadPath != LoadPath::FormLoad; }
    void ShowMe() override;

protected:
    void Form_Load() override;
    // The activation focus step of the screens that have it (activationFocusStep); else nothing.
    void Form_Activate() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_QueryUnload(int& cancel, int mode) override;

    // How the screen reads its rows for the current selection: a query of whole rows, or of the rows' IDs
    // in order (keys), whose rows are then read one by one as they are shown.
    struct RowsQuery {
        QString sql;
        QVariantList params;
        std::optional<KeyQuery> keys;
    };
    // By default the IDs of the screen's pattern: the member's (or family's) rows by Person.Seq, the whole
    // table by orderColumn, or the rows of one parent record.
    virtual RowsQuery QueryText() const;
    // The whole load: the rows, the boxes, the lists, the owner, the caption, then LoadEnd.
    void LoadRows();
    // Opens the rows of QueryText.
    void openRows();
    // The end of loading: by default starts adding when the selection has no rows, else builds the key.
    virtual void LoadEnd();
    // False stops Save before anything changes (the screen has shown why): by default an empty owner or
    // an empty required box.
    virtual bool ReadyToSave();
    // A saved add, while the new row is current and before the set is read again: by default nothing.
    virtual void RowAdded() {}
    // After any save, added or edited, once the screen is back in browse: by default nothing.
    virtual void RowSaved() {}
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
    // Fills the jump list from the table, in the screen's order.
    void FillJumpList();
    // Brings the jump list's entry of one row up to what the file holds: moved to its place when its
    // name changed, added for a new row, taken out for a deleted one. The other entries are not read.
    void UpdateJumpEntry(qint64 rowId);

private:
    void build();
    void buildTabOrder();
    // The first box of the tab order that takes typing now: shown, enabled, reached by Tab, not locked.
    QWidget* firstBox() const;
    // Gives the focus to the preferred txtFields element (-1: none) or else to the first box.
    void focusFirstBox(int preferred, bool selectText);
    QWidget* frameOf(int frame);
    bool move(void (Recordset::*op)(), const QString& errorTitle);
    // Next (forward) or Previous: one row on, back to the last or first row with a beep past either end.
    bool step(bool forward, const QString& errorTitle);
    void guarded(const QString& title, const std::function<void()>& fn);
    void setUp();
    // A key typed into a control: the screen is changed when the control takes a value.
    void keyTypedInto(const QWidget* control);
    void bindFields();
    void giveTree(bool enabled);
    void sendChildRequest(ChildScreen which, const QString& capPrefix);
    void showOwnerName();
    bool inJumpList() const;
    // The jump list's rows, ordered as it lists them.
    KeyQuery jumpKeys() const;
    bool isListCombo(const ComboDesc& c) const;

    ScreenDesc m_desc;
    std::unique_ptr<Binding> m_binding;
    bool m_combosBound = false;
    bool m_browseLayout = true;
    qint64 m_typeID = 0, m_parentID = 0;   // the parent record a child screen shows the rows of
    QStringList m_unknownTabNames;
    std::vector<QPointer<QWidget>> m_tabChain;   // what Tab visits, in order
    std::vector<qint64> m_jumpIds;          // the row ID of each jump-list entry, in the list's order
};

}  // namespace kv

namespace kv {

// Registers a screen that is a description alone under its form name: the first reference loads a
// RecordScreen built from the description.
void RegisterScreen(ScreenDesc (*describe)());

}  // namespace kv
