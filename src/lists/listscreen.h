#pragma once
#include "chrome/datawindow.h"
#include "db/recordset.h"
#include "lists/listdialog.h"
#include "lists/listing.h"
#include "lists/listmodel.h"
#include "lists/sequence.h"

#include <QDate>
#include <QPointer>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <optional>

namespace kv {

// One column of the list statement as the grid shows it.
struct ListColumn {
    QString name;             // the statement's column; also the grid's and the listing's caption
    double share = 0;         // of the grid's usable width (grid width less 315 twips)
    bool listed = true;       // in the printed and exported listing (column 0 never is)
};

// What a list screen does with the main window's category tree (it never touches the add-member button).
enum class TreePolicy {
    Untouched,                // never
    OffWhileAdding,           // Add disables it; Save, Cancel and Close enable it
    EnabledOnly,              // Save, Cancel and Close enable it; nothing disables it
};

// How a dialog box's text reaches its column.
enum class EditRule {
    Text,                     // as typed
    Ampersand,                // as typed (with " && "); filled on Edit with " & " again
    Date,                     // ParseDate, stored as a date; empty stores nothing
    Sequence,                 // the list's position (OrderedList); the save shifts and renumbers
};

// One box of the edit dialog: the grid column that fills it on Edit and the table column it writes.
struct EditField {
    QString box;              // the dialog's box, "txtItem"
    QString column;           // the table's column; "" when the screen writes it itself (WriteRow)
    int gridColumn = -1;      // grid column that fills the box on Edit; -1 leaves it empty
    EditRule rule = EditRule::Text;
};

// Where the buttons of the button strip stand (lefts in twips) and which exist.
struct ListButtons {
    double add = 3420, edit = 4575, update = 3420, cancel = 4575, remove = 5730, close = 6900;
    bool canAdd = true, canDelete = true;
};

// A list screen, declared: its table, statement, grid columns, texts and edit dialog.
struct ListDesc {
    QString formName;         // "frmWhoGetsWhat"
    QString designCaption;    // "Who Gets What"
    QString caption;          // window caption and the listing's title words: "Who Gets What Information"
    QString listStatement;    // "Select ID, Item, Person from WhoGetsWhat ..."; ListStatement() may build it
    QString table;            // the table of the work statements: "WhoGetsWhat"
    QString keyPrefix;        // attachment key prefix, "WRec_"; "" = no attachments on this screen
    std::vector<ListColumn> columns;   // column 0 is the row's ID
    double rowHeight = 675;   // twips
    QString lastRowText;      // shown ("No Entries") when the delete of the last row closes the screen
    TreePolicy tree = TreePolicy::Untouched;
    std::function<ListEditDialog*()> dialog;  // the edit dialog's loaded instance: FormInstance<frm...Edit>
    std::vector<EditField> fields;
    // The list keeps an explicit order in Seq (scope, when not given, filled at use): its statement is
    // ordered by Seq, then ID. A list without it is ordered by ID.
    std::optional<OrderedList> ordered;
    ListButtons buttons;
    TwipRect attachmentsLabel{240, 90, 1635, 315};
};

// The list screen: a grid over one statement, one row changed at a time through a modal edit dialog,
// deleted after a confirmation, paged with buttons and keys, its attachments counted and opened, and the
// whole list printed or saved as a word-wrapped listing. A screen is a ListDesc plus the overrides its
// list needs.
class ListScreen : public DataWindow {
    Q_OBJECT
public:
    explicit ListScreen(ListDesc desc);
    ~ListScreen() override;

    const ListDesc& desc() const { return m_desc; }

    qint64 miOldSeq = 0;      // the edited row's position when the edit started

    QTableView* grdDataGrid = nullptr;
    ListGridModel* gridModel = nullptr;
    QWidget *picButtons = nullptr, *picStatBox = nullptr;

    // The row buttons.
    void cmdAdd_Click() override;
    void cmdEdit_Click() override;
    void cmdUpdate_Click() override;
    void cmdCancel_Click() override;
    void cmdDelete_Click() override;
    void cmdClose_Click() override;
    bool cmdFirst_Click() override;
    bool cmdPrevious_Click() override;
    bool cmdNext_Click() override;
    bool cmdLast_Click() override;
    void SetButtonState(bool browse);

    // Status line, attachment key and count of the current row.
    void MoveComplete();
    void FormatGrid();
    QString AttachmentKey() const;        // of the current row, ID part 0 on an empty list

    // The listing.
    void PrintGrid();
    QString BuildGridText(const QDate& today = QDate::currentDate());
    void SaveGridText();
    // Walks every row (the screen's current row moves with it and ends past the last row) and returns
    // the listing with the given title date.
    Listing MakeListing(const QDate& today);
    // The listing's widths in characters, from the grid's widths at this moment.
    std::vector<int> ListingWidths() const;

    // The grid's text of a column in the current row.
    QString GridText(int column) const;
    // The edit dialog, loaded when needed; LoadedDialog() is nullptr while it is not loaded.
    ListEditDialog* Dialog();
    ListEditDialog* LoadedDialog() const;

    // The cover page has no action on a list screen.
    void mCoverPage_Click() override {}
    // On the grid, the current row's cell is what is highlighted.
    void mCopy_Click() override;
    void mCut_Click() override;
    void mAttachments_Click() override;
    void mPrint_Click() override { PrintGrid(); }
    void mSave_Click() override { SaveGridText(); }

protected:
    void Form_Load() override;
    void LayoutBody() override;
    void Form_Unload(int& cancel) override;

    // Hooks for what a screen does differently; each default is the pattern's.
    // The list statement for the current selection.
    virtual QString ListStatement(QVariantList& params) const;
    virtual QString CaptionText() const { return m_desc.caption; }
    // The grid's text of a cell: the row at this 0-based place in rs(), the grid column.
    virtual QString CellText(int row, int column) const;
    // After the rows were read, at the open and after every save or delete: by default nothing.
    virtual void RowsRead() {}
    // Refusals before Edit and Delete act (after the login check; Delete's after the empty-list check).
    virtual bool EditAllowed() { return true; }
    virtual bool DeleteAllowed() { return true; }
    // Fills the dialog's boxes: emptied for Add, from the grid's current row for Edit.
    virtual void FillDialog(ListEditDialog& dialog, bool adding);
    // Writes the dialog's boxes into the work row; false refuses the save (after saying why), which
    // leaves the screen in its mode with the dialog's texts kept.
    virtual bool WriteRow(Recordset& work, ListEditDialog& dialog);
    // The ID of the row an edit works on (set before FillDialog runs).
    const QVariant& EditedID() const { return m_editID; }

private:
    void build();
    void bindGrid();
    QString paintedCell(int row, int column) const;
    void refresh();
    void runDialog();
    void syncGrid();
    void gridRowChanged(int row);
    std::optional<OrderedList> orderedList() const;
    void buttonError(const std::exception& e);

    ListDesc m_desc;
    bool m_quiet = false;                 // the grid is being filled: moves report nothing
    bool m_syncing = false;               // the grid follows the recordset
    bool m_formatting = false;            // the layout sets the column widths
    QVariant m_editID;                    // the row being edited
    QPointer<ListEditDialog> m_dialog;    // the edit dialog while it is loaded
    double m_gridTw = 0;                  // the grid's width in twips
    std::vector<double> m_columnTw;       // the columns' widths in twips
    std::vector<int> m_fieldOf;           // each grid column's place in the set's columns
    const Connection* m_openedOn = nullptr;  // the connection the rows were read from
};

}  // namespace kv
