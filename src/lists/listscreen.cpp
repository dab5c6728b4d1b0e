/*
 * Builds and drives a list screen described by a ListDesc: build lays out the chrome, a grid over
 * a ListGridModel and the button strip, and Form_Load opens the keyed recordset that bindGrid
 * attaches. Each recordset move calls MoveComplete, which updates the status line and attachment
 * count and then moves the grid's selection through syncGrid. A click in the grid goes the other
 * way, through gridRowChanged to SetAbsolutePosition. The flags m_quiet, m_syncing and
 * m_formatting stop these paths from feeding back into each other during fills, syncs and layout.
 * Add and Edit run a modal dialog, then Update writes in one transaction and re-reads, while
 * Cancel returns to browse mode. The listing walks every row for printing and export.
 */
#include "lists/listscreen.h"

#include "chrome/printout.h"
#include "chrome/registry.h"
#include "chrome/screenparts.h"
#include "dialogs/aboutdialogs.h"
#include "dialogs/help.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "platform/log.h"
#include "platform/printer.h"
#include "platform/twips.h"
#include "session/globals.h"
#include "session/shared.h"
#include "storage/dbfiles.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QStyle>
#include <cmath>

namespace kv {

namespace {

// Sets a flag for the lifetime of the object, on every path out.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    // Restores the saved value rather than false, so a nested scope on a flag an outer scope
    // already set leaves it set for the outer one.
    ~FlagScope() { m_flag = m_old; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

const QString CrLf = QStringLiteral("\r\n");

}  // namespace

ListScreen::ListScreen(ListDesc desc) : DataWindow(desc.formName), m_desc(std::move(desc)) {
    consumesBrowseKeys = true;   // one key, one move: the grid does not move the row a second time
    setFont(ScreenFont(false));
    setWindowTitle(m_desc.designCaption);
    resize(tw(8100), tw(6990));
    build();
}

ListScreen::~ListScreen() = default;

// ---------------------------------------------------------------- building the screen

void ListScreen::build() {
    // The record screens' chrome less Print All and Save All; Attachments only where rows have them.
    ChromeDesc chrome;
    chrome.tools.clear();
    for (const ToolDesc& t : StandardTools()) {
        if (t.key == QLatin1String("tbPrintAll") || t.key == QLatin1String("tbSaveAll")) continue;
        if (t.key == QLatin1String("tbAttach") && m_desc.keyPrefix.isEmpty()) continue;
        chrome.tools.push_back(t);
    }
    chrome.windowMenuCaption = QStringLiteral("&Windows");
    chrome.printAll = false;
    chrome.attachments = !m_desc.keyPrefix.isEmpty();
    chrome.strip.top = 0;
    chrome.strip.labelLeft = 690;
    chrome.strip.labelHeight = 285;
    chrome.strip.nextLeft = 4080;
    chrome.strip.lastLeft = 4425;
    buildChrome(chrome);

    grdDataGrid = new QTableView(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    QStringList captions;
    for (const ListColumn& c : m_desc.columns) captions << c.name;
    // Cells go through paintedCell rather than CellText, so a read during painting that cannot
    // succeed shows an empty cell instead of throwing into Qt.
    gridModel = new ListGridModel(m_rs, captions, [this](int row, int column) { return paintedCell(row, column); }, this);
    grdDataGrid->setModel(gridModel);
    // The grid only shows: every change goes through the edit dialog.
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDataGrid->setWordWrap(true);
    grdDataGrid->setTextElideMode(Qt::ElideRight);
    grdDataGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdDataGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grdDataGrid->verticalHeader()->hide();
    grdDataGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have one fixed height from the description's twips; they are not sized to their text,
    // which is why a tooltip carries the full text.
    grdDataGrid->verticalHeader()->setDefaultSectionSize(tw(m_desc.rowHeight));
    QHeaderView* header = grdDataGrid->horizontalHeader();
    header->setFont(ScreenFont(true));
    header->setSectionResizeMode(QHeaderView::Interactive);
    // A minimum of zero lets a column whose share is 0 be laid out at width 0 instead of being
    // raised to the header's default minimum.
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Resizes made by FormatGrid happen under m_formatting and are ignored here; only later
    // resizes are stored, in twips, and ListingWidths reads them.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        // A column the person widens or narrows is listed wider or narrower.
        if (!m_formatting && column >= 0 && column < static_cast<int>(m_columnTw.size())) m_columnTw[column] = toTwips(size);
    });
    // Selection changes from clicks and from syncGrid both arrive here; gridRowChanged filters out
    // the ones the screen caused itself.
    connect(grdDataGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { gridRowChanged(current.isValid() ? current.row() : -1); });

    // The button strip.
    picButtons = new QWidget(this);
    picButtons->setObjectName(QStringLiteral("picButtons"));
    if (!m_desc.keyPrefix.isEmpty()) {
        lblAttachments = new QLabel(QStringLiteral("Attachments:  0"), picButtons);
        lblAttachments->setObjectName(QStringLiteral("lblAttachments"));
        lblAttachments->setFont(ScreenFont(true));
        placeTw(lblAttachments, m_desc.attachmentsLabel);
    }
    buildButtons(picButtons, QStringLiteral("&Add"), QStringLiteral("&Update"), QStringLiteral("&Close"));
    const ListButtons& at = m_desc.buttons;
    const std::pair<QPushButton*, double> places[] = {{cmdAdd, at.add},       {cmdEdit, at.edit},     {cmdUpdate, at.update},
                                                      {cmdCancel, at.cancel}, {cmdDelete, at.remove}, {cmdClose, at.close}};
    for (const auto& [b, left] : places) placeTw(b, left, 80, 1095, 300);

    picStatBox = statusStrip;
    picStatBox->setObjectName(QStringLiteral("picStatBox"));

    // The screen starts in browse mode: Add, Edit, Delete and Close are shown, and Update and
    // Cancel are hidden.
    SetButtonState(true);
    // The tab order leaves out Update and Cancel, which are hidden while browsing.
    setTabOrder(grdDataGrid, cmdAdd);
    setTabOrder(cmdAdd, cmdEdit);
    setTabOrder(cmdEdit, cmdDelete);
    setTabOrder(cmdDelete, cmdClose);
}

// ---------------------------------------------------------------- loading and the grid

QString ListScreen::ListStatement(QVariantList&) const { return m_desc.listStatement; }

void ListScreen::Form_Load() {
    try {
        m_rs.setConnection(&Db());
        // Records which connection the rows come from, so paintedCell can tell when the global
        // connection has been replaced under the screen.
        m_openedOn = &Db();
        // Every move of the set calls MoveComplete; the ones made inside a quiet scope return at
        // once.
        m_rs.addMoveListener([this] { MoveComplete(); });
        QVariantList params;
        const QString sql = ListStatement(params);
        {
            // Ordered lists are keyed by Seq, then ID, and other lists by ID alone, matching the
            // order of their statements.
            FlagScope quiet(m_quiet);
            // The IDs are read now, in the list's order; a row's cells when it is shown.
            m_rs.OpenQueryKeyed(sql, params, m_desc.ordered ? QStringLiteral("Seq, ID") : QStringLiteral("ID"), m_desc.table);
        }
        // bindGrid runs outside the quiet scope, so its closing MoveComplete reports the first
        // row.
        bindGrid();
        SetCaption(CaptionText());
        Form_Resize();
    } catch (const std::exception& e) {
        // A list that cannot be read leaves nothing to show.
        ShowErrorBox(e, QStringLiteral("Form Load Error"));
        // The screen closes after the box, because a list that fails to open has no rows for any
        // button to work on.
        Unload();
    }
}

QString ListScreen::CellText(int row, int column) const {
    // A grid column with no entry in m_fieldOf asks the set for field -1.
    const QVariant v = m_rs.ValueAt(row, column < static_cast<int>(m_fieldOf.size()) ? m_fieldOf[column] : -1);
    if (v.isNull()) return QString();
    // Dates go through FormatDateMDY, doubles through CStr, and booleans become the words True or
    // False; other types use QVariant's own text.
    switch (v.typeId()) {
    case QMetaType::QDate: return FormatDateMDY(v.toDate());
    case QMetaType::Double: return CStr(v.toDouble());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

QString ListScreen::paintedCell(int row, int column) const {
    // A cell is read when it is painted, which can happen at any moment: while a fresh start or a restore
    // has replaced the file under the screen (it closes then), or while the file cannot be read. The cell
    // then shows nothing; nothing reaches the window system's event loop.
    if (!gConnection || m_openedOn != gConnection.get()) return QString();
    try {
        return CellText(row, column);
    } catch (const std::exception&) {
        // The failure is logged, not shown in a box, and painting goes on with an empty cell.
        LogCaught("reading a list cell to paint it");
        return QString();
    }
}

void ListScreen::bindGrid() {
    {
        FlagScope quiet(m_quiet);
        // m_quiet silences MoveComplete during the MoveFirst below; m_syncing makes gridRowChanged
        // ignore the selection changes that the model reset causes.
        FlagScope syncing(m_syncing);
        m_fieldOf.clear();
        // The column-to-field map is rebuilt before the model reset, so every cell painted after
        // the reset uses the current map.
        for (const ListColumn& c : m_desc.columns) m_fieldOf.push_back(m_rs.ColumnIndex(c.name));
        // The grid shows the rows where the set keeps them; nothing is copied into it.
        gridModel->Reset();
        // AbsolutePosition is 1-based; a non-empty set that stands anywhere else is put on its
        // first row.
        if (m_rs.RecordCount() > 0 && m_rs.AbsolutePosition() != 1) m_rs.MoveFirst();
    }
    // The RowsRead hook runs after both flags are restored, so moves it makes report normally.
    RowsRead();
    // Opening and re-reading report their move like any other.
    MoveComplete();
}

void ListScreen::refresh() {
    // Any pending change on the set is dropped before the re-read.
    if (m_rs.HasPending()) m_rs.CancelUpdate();
    {
        FlagScope quiet(m_quiet);
        m_rs.Requery();
    }
    bindGrid();
    // Widths are rebuilt from the shares, so any columns the person dragged return to their shares
    // after each save or delete.
    FormatGrid();
}

QString ListScreen::GridText(int column) const {
    if (!m_rs.HasCurrentRow()) return QString();
    // The set's position is 1-based and CellText's row is 0-based, so position 3 reads row 2.
    return CellText(m_rs.AbsolutePosition() - 1, column);
}

void ListScreen::syncGrid() {
    FlagScope syncing(m_syncing);
    const int pos = m_rs.AbsolutePosition();
    // A position of 0 (no current row, as after a listing) or one past the model's snapshot clears
    // the grid's selection instead.
    if (pos > 0 && pos <= gridModel->rowCount()) {
        // Column 1 is chosen when there is more than one column, since column 0 holds the row's
        // ID.
        const QModelIndex index = gridModel->index(pos - 1, m_desc.columns.size() > 1 ? 1 : 0);
        grdDataGrid->setCurrentIndex(index);
        grdDataGrid->scrollTo(index);
    } else {
        grdDataGrid->selectionModel()->clearSelection();
        // NoUpdate clears the current index without selecting anything.
        grdDataGrid->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ListScreen::gridRowChanged(int row) {
    // Ignores changes that syncGrid or a fill made, a cleared current index, and any change during
    // Add or Edit, so the edited row stays current.
    if (m_syncing || m_quiet || row < 0 || mbAdding || mbEditing) return;
    // The set is already on this row, so no move is made and no MoveComplete round trip follows.
    if (row + 1 == m_rs.AbsolutePosition()) return;
    try {
        // Grid row 4 becomes position 5; the move calls MoveComplete, whose syncGrid runs under
        // m_syncing and so does not come back here.
        m_rs.SetAbsolutePosition(row + 1);
    } catch (const std::exception& e) {
        buttonError(e);
    }
}

void ListScreen::MoveComplete() {
    if (m_quiet) return;
    try {
        const int pos = m_rs.AbsolutePosition();
        if (pos > 0) {
            lblStatus->setText(QStringLiteral("Record: ") + QString::number(pos));
            if (lblAttachments) {
                // The global attachment key is set for the current row before the count is read.
                gvAttachmentKey = AttachmentKey();
                SetNumAttachments();
            }
        } else {
            lblStatus->setText(QStringLiteral("Record: 0"));
        }
        syncGrid();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("MoveComplete Error"));
    }
}

QString ListScreen::AttachmentKey() const {
    // With no current row or a null ID, the ID part is 0: with prefix "WRec_" and ID 42 the key is
    // WRec_42_0, otherwise WRec_0_0.
    QString id = QStringLiteral("0");
    if (m_rs.HasCurrentRow()) {
        const QVariant v = m_rs.Field(m_desc.columns.front().name);
        if (!v.isNull()) id = QString::number(v.toLongLong());
    }
    return m_desc.keyPrefix + id + QStringLiteral("_0");
}

void ListScreen::FormatGrid() {
    {
        // m_formatting keeps the sectionResized handler from overwriting the share-based widths
        // with pixel-rounded ones while they are set.
        FlagScope formatting(m_formatting);
        // The grid fills the window between the toolbar and the strips, less the design's margin.
        const double gridTw = std::max(0.0, std::round(ScaleWidth() - 150.0));
        const int top = Toolbar1->height();
        // The height runs down to the button strip's top, so LayoutBody must place the strip
        // first.
        const int height = std::max(0, picButtons->y() - top);
        grdDataGrid->setGeometry(tw(75), top, tw(gridTw), height);
        m_gridTw = gridTw;
        // The shares divide the grid width less 315 twips: 8850 leaves 8535, so a share of 0.4
        // gets 3414 twips.
        const double usable = std::max(0.0, std::round(gridTw - 315));
        m_columnTw.assign(m_desc.columns.size(), 0);
        for (size_t c = 0; c < m_desc.columns.size(); ++c) {
            m_columnTw[c] = usable * m_desc.columns[c].share;
            grdDataGrid->setColumnWidth(static_cast<int>(c), tw(m_columnTw[c]));
        }
        grdDataGrid->verticalHeader()->setDefaultSectionSize(tw(m_desc.rowHeight));
    }
    // The attachment count is refreshed only on a current row or an empty list (key ID 0); past
    // the last row after a listing, it is left unchanged.
    if (lblAttachments && (m_rs.HasCurrentRow() || m_rs.RecordCount() == 0)) {
        gvAttachmentKey = AttachmentKey();
        SetNumAttachments();
    }
}

void ListScreen::LayoutBody() {
    // The strip is 435 twips high and ends 360 twips above the window's bottom. It is placed
    // before FormatGrid, which reads the strip's top, and each step is wrapped on its own.
    Attempt([&] { picButtons->setGeometry(0, height() - tw(360) - tw(435), width(), tw(435)); });
    Attempt([&] { FormatGrid(); });
}

// ---------------------------------------------------------------- paging

void ListScreen::buttonError(const std::exception& e) {
    // An AppError shows its own description; any other exception shows what() decoded as UTF-8.
    const auto* app = dynamic_cast<const AppError*>(&e);
    MsgBox(app ? app->description() : QString::fromUtf8(e.what()), vbOKOnly, QString());
}

bool ListScreen::cmdFirst_Click() {
    try {
        // An empty set is not moved, and the click still counts as handled; false is returned only
        // when an exception is caught.
        if (m_rs.RecordCount() > 0) m_rs.MoveFirst();
        return true;
    } catch (const std::exception& e) {
        buttonError(e);
        return false;
    }
}

bool ListScreen::cmdLast_Click() {
    try {
        if (m_rs.RecordCount() > 0) m_rs.MoveLast();
        return true;
    } catch (const std::exception& e) {
        buttonError(e);
        return false;
    }
}

bool ListScreen::cmdNext_Click() {
    try {
        if (!m_rs.IsEOF()) m_rs.MoveNext();
        // If stepping runs past the last row, the set beeps and goes back to that row, so Next on
        // the last row stays there.
        if (m_rs.IsEOF() && m_rs.RecordCount() >= 1) {
            Beep();
            m_rs.MoveLast();
        }
        return true;
    } catch (const std::exception& e) {
        buttonError(e);
        return false;
    }
}

bool ListScreen::cmdPrevious_Click() {
    try {
        if (!m_rs.IsBOF()) m_rs.MovePrevious();
        // If stepping runs before the first row, the set beeps and goes back to it, so Previous on
        // the first row stays there.
        if (m_rs.IsBOF() && m_rs.RecordCount() >= 1) {
            Beep();
            m_rs.MoveFirst();
        }
        return true;
    } catch (const std::exception& e) {
        buttonError(e);
        return false;
    }
}

// ---------------------------------------------------------------- the edit cycle

void ListScreen::SetButtonState(bool browse) {
    // Add and Delete appear in browse mode only when the description allows them.
    cmdAdd->setVisible(browse && m_desc.buttons.canAdd);
    cmdEdit->setVisible(browse);
    cmdDelete->setVisible(browse && m_desc.buttons.canDelete);
    cmdClose->setVisible(browse);
    cmdUpdate->setVisible(!browse);
    cmdCancel->setVisible(!browse);
    switchChrome(browse, false);
    // The row being edited stays the current one until Save or Cancel.
    grdDataGrid->setEnabled(browse);
}

ListEditDialog* ListScreen::Dialog() {
    // A fresh instance is fetched from the description when none is held or the held one is
    // unloaded; the QPointer becomes null if the dialog object is destroyed.
    if (!m_dialog || !m_dialog->IsLoaded()) m_dialog = m_desc.dialog();
    return m_dialog;
}

ListEditDialog* ListScreen::LoadedDialog() const { return m_dialog && m_dialog->IsLoaded() ? m_dialog.data() : nullptr; }

std::optional<OrderedList> ListScreen::orderedList() const {
    if (!m_desc.ordered) return std::nullopt;
    OrderedList list = *m_desc.ordered;
    // A screen bound to the member it was opened for names that member; others follow the selection.
    if (!list.scopeColumn.isEmpty() && !list.scopeValue.isValid()) list.scopeValue = giPersonID;
    return list;
}

void ListScreen::FillDialog(ListEditDialog& dialog, bool adding) {
    for (const EditField& f : m_desc.fields) {
        QString text;
        // On Edit, each box tied to a grid column gets the current row's text; on Add, and for
        // boxes with no grid column, the box is emptied.
        if (!adding && f.gridColumn >= 0) {
            text = GridText(f.gridColumn);
            if (dialog.FollowsAmpersandRule(f.box)) text = SingleAmpersands(text);
        }
        SetText(dialog.Box(f.box), text);
    }
}

bool ListScreen::WriteRow(Recordset& work, ListEditDialog& dialog) {
    for (const EditField& f : m_desc.fields) {
        // Boxes with no table column are left for an override of WriteRow to write.
        if (f.column.isEmpty()) continue;
        const QString text = Text(dialog.Box(f.box));
        switch (f.rule) {
        case EditRule::Date: {
            const auto date = ParseDate(text);
            // A date that does not parse, including an empty box, stores null.
            work.SetField(f.column, date ? QVariant(*date) : QVariant());
            break;
        }
        case EditRule::Sequence: work.SetField(f.column, SequencePosition(text)); break;
        case EditRule::Text:
        case EditRule::Ampersand: work.SetField(f.column, text); break;
        }
    }
    // The default never refuses; only overrides return false.
    return true;
}

void ListScreen::runDialog() {
    QPointer<ListEditDialog> dialog = Dialog();
    // Cleared first, so a Success value left from an earlier run cannot save this one.
    dialog->Success = false;
    // A list closed while its dialog ran (which closes the dialog too) has nothing left to save or cancel.
    if (!showModal(*dialog)) return;
    // Success counts only while the dialog still exists and is loaded; any other way of closing it
    // cancels.
    const bool ok = dialog && dialog->IsLoaded() && dialog->Success;
    if (ok) cmdUpdate_Click();
    else cmdCancel_Click();
}

void ListScreen::cmdAdd_Click() {
    // Checked here as well as through the button's visibility.
    if (!m_desc.buttons.canAdd) return;
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    try {
        if (m_desc.tree == TreePolicy::OffWhileAdding) setTreeEnabled(false);
        lblStatus->setText(QStringLiteral("Add record"));
        // mbAdding is set before the dialog opens, so gridRowChanged ignores any selection change
        // while it runs.
        mbAdding = true;
        SetButtonState(false);
        FillDialog(*Dialog(), true);
        runDialog();
    } catch (const std::exception& e) {
        buttonError(e);
    }
}

void ListScreen::cmdEdit_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    if (!EditAllowed()) return;
    if (m_rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("There are no entries to edit."), vbOKOnly | vbInformation, QStringLiteral("No Entries"));
        return;
    }
    // After a listing the list stands past its last row: no row is chosen to edit.
    if (!m_rs.HasCurrentRow()) {
        Beep();
        return;
    }
    try {
        lblStatus->setText(QStringLiteral("Edit record"));
        mbEditing = true;
        SetButtonState(false);
        // The ID is taken now, so Update reopens this exact row by ID even if the set moves in the
        // meantime.
        m_editID = m_rs.Field(m_desc.columns.front().name);
        ListEditDialog* dialog = Dialog();
        FillDialog(*dialog, false);
        if (m_desc.ordered) {
            // The old position starts as the row's place in the set and is replaced by the
            // Sequence box's number, rounded by RoundHalfEven, when it parses.
            miOldSeq = m_rs.AbsolutePosition();
            for (const EditField& f : m_desc.fields)
                if (f.rule == EditRule::Sequence)
                    if (const auto n = ParseNumber(Text(dialog->Box(f.box)))) miOldSeq = static_cast<qint64>(RoundHalfEven(*n));
        }
        runDialog();
    } catch (const std::exception& e) {
        buttonError(e);
    }
}

void ListScreen::cmdUpdate_Click() {
    // Does nothing outside Add or Edit mode; runDialog is the usual caller.
    if (!mbAdding && !mbEditing) return;
    ListEditDialog* dialog = LoadedDialog();
    // An unloaded dialog leaves no texts to write.
    if (!dialog) return;
    try {
        const std::optional<OrderedList> list = orderedList();
        {
            // The shift, the row and the renumbering happen whole or not at all.
            Transaction tx(Db());
            // Each Sequence box sends the old position and the requested one to ShiftForPosition,
            // inside the same transaction.
            if (list) {
                for (const EditField& f : m_desc.fields)
                    if (f.rule == EditRule::Sequence)
                        ShiftForPosition(Db(), *list, mbAdding, miOldSeq, SequencePosition(Text(dialog->Box(f.box))));
            }
            Recordset work(&Db());
            const QString t = QuoteName(m_desc.table);
            if (mbAdding) {
                // WHERE 1=2 opens the table's columns with no rows, which gives AddNew an empty
                // row to fill.
                work.Open(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE 1=2"), {}, m_desc.table);
                work.AddNew();
            } else {
                work.Open(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE ID = ?"), {m_editID}, m_desc.table);
                if (!work.HasCurrentRow())
                    throw AppError(err::NoCurrentRecord,
                                   QStringLiteral("This entry no longer exists; it may have been deleted meanwhile."));
            }
            // A refusal returns before the commit; the mode, the buttons and the loaded dialog
            // stay as they were, so the person can correct the dialog's texts.
            if (!WriteRow(work, *dialog)) return;
            work.Update();
            if (list) RenumberSeq(Db(), *list);
            tx.commit();
        }
        // The mode is read before refresh, because the flags are cleared only afterwards.
        const bool added = mbAdding;
        refresh();
        dialog->Unload();
        // The added row is reached by moving to the last row; after an edit the set stays on the
        // first row, where bindGrid left it.
        if (added) Attempt([this] { m_rs.MoveLast(); });
        mbAdding = false;
        mbEditing = false;
        SetButtonState(true);
        grdDataGrid->setFocus(Qt::OtherFocusReason);
        // Both policies other than Untouched re-enable the tree after a save.
        if (m_desc.tree != TreePolicy::Untouched) setTreeEnabled(true);
    } catch (const std::exception& e) {
        buttonError(e);
    }
}

void ListScreen::cmdCancel_Click() {
    // Taken first, so focus can go back to that button at the end.
    QPushButton* starter = startedBy();
    // Each step is wrapped on its own, so every later step still runs.
    Attempt([this] {
        if (m_desc.tree != TreePolicy::Untouched) setTreeEnabled(true);
    });
    Attempt([this] { SetButtonState(true); });
    mbAdding = false;
    mbEditing = false;
    Attempt([this] {
        if (m_rs.HasPending()) m_rs.CancelUpdate();
    });
    // A dialog a failed save left loaded goes too, so the next one starts with fresh lists.
    Attempt([this] {
        if (ListEditDialog* d = LoadedDialog()) d->Unload();
    });
    Attempt([this] {
        // Cancel always leaves a non-empty set on its first row.
        if (m_rs.RecordCount() > 0) m_rs.MoveFirst();
    });
    returnFocusTo(starter);
}

void ListScreen::cmdDelete_Click() {
    if (!m_desc.buttons.canDelete) return;
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    if (m_rs.RecordCount() == 0) {
        MsgBox(QStringLiteral("There are no entries to delete."), vbOKOnly | vbInformation, QStringLiteral("No Entries"));
        return;
    }
    if (!DeleteAllowed()) return;
    // After a listing the list stands past its last row: no row is chosen to delete.
    if (!m_rs.HasCurrentRow()) {
        Beep();
        return;
    }
    const bool yes =
        MsgBox(QStringLiteral("Are you sure you want to delete this entry?"), vbYesNo, QStringLiteral("Delete Confirmation")) == vbYes;
    // However it was answered, the focus leaves Delete once the delete is through.
    const auto leaveDelete = qScopeGuard([this] { focusAfterDelete(); });
    if (!yes) return;
    try {
        // The ID is read before the transaction, while the set is still on the chosen row.
        const QVariant id = m_rs.Field(m_desc.columns.front().name);
        const std::optional<OrderedList> list = orderedList();
        {
            Transaction tx(Db());
            Db().execute(QStringLiteral("DELETE FROM ") + QuoteName(m_desc.table) + QStringLiteral(" WHERE ID = ?"), {id});
            if (list) RenumberSeq(Db(), *list);
            tx.commit();
        }
        refresh();
        if (m_rs.RecordCount() == 0) {
            // Deleting the last row shows the description's text and closes the screen.
            MsgBox(m_desc.lastRowText, vbOKOnly | vbInformation, QStringLiteral("No Entries"));
            Unload();
            return;
        }
        // refresh left the set on its first row, so this lands on the second row, or goes back to
        // the last row when only one is left.
        m_rs.MoveNext();
        if (m_rs.IsEOF()) m_rs.MoveLast();
    } catch (const std::exception& e) {
        // Delete failures show a full error box, not the short message that buttonError shows.
        ShowErrorBox(e, QStringLiteral("Delete Error"));
    }
}

void ListScreen::cmdClose_Click() {
    // Closing re-enables the tree under both policies other than Untouched.
    if (m_desc.tree != TreePolicy::Untouched) setTreeEnabled(true);
    Unload();
}

void ListScreen::Form_Unload(int& cancel) {
    // The base unload runs first; the edit dialog is then closed with its screen.
    DataWindow::Form_Unload(cancel);
    // The edit dialog goes with its screen.
    if (ListEditDialog* d = LoadedDialog()) d->Unload();
}

// ---------------------------------------------------------------- the listing

std::vector<int> ListScreen::ListingWidths() const {
    std::vector<int> widths;
    // Column 0, the ID, is never listed. A listed column with no measured width passes 0 to
    // ListingWidth, together with the grid's total width.
    for (size_t c = 1; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].listed) widths.push_back(ListingWidth(c < m_columnTw.size() ? m_columnTw[c] : 0, m_gridTw));
    return widths;
}

Listing ListScreen::MakeListing(const QDate& today) {
    Listing listing;
    listing.title = QStringLiteral("The ") + Caption() + QStringLiteral(" Listing As Of ") + MediumDate(today);
    const std::vector<int> widths = ListingWidths();
    QStringList captions;
    std::vector<int> listed;
    for (size_t c = 1; c < m_desc.columns.size(); ++c)
        if (m_desc.columns[c].listed) {
            captions << m_desc.columns[c].name;
            listed.push_back(static_cast<int>(c));
        }
    listing.headings = HeadingLine(captions, widths);
    // An empty list gives the title and headings with no rows, and the set is not moved.
    if (m_rs.RecordCount() == 0) return listing;
    // The walk moves the screen's own row, which reports every step; it ends past the last row.
    m_rs.MoveFirst();
    while (!m_rs.IsEOF()) {
        QStringList cells;
        // GridText reads the set's current row, so each line's cells come from the row the walk
        // stands on.
        for (int c : listed) cells << GridText(c);
        listing.rows.push_back(RowLines(cells, widths));
        m_rs.MoveNext();
    }
    return listing;
}

void ListScreen::PrintGrid() {
    try {
        std::unique_ptr<Printer> printer = services().printer();
        PrintListing(*printer, MakeListing(QDate::currentDate()));
    } catch (const AppError& e) {
        // A printer error shows the no-printer message; any other AppError shows the general box.
        if (e.number() == err::PrinterError) ShowNoPrinterMsg();
        else ShowErrorBox(e, QStringLiteral("PrintGrid Error"));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("PrintGrid Error"));
    }
}

QString ListScreen::BuildGridText(const QDate& today) { return ListingText(MakeListing(today)); }

void ListScreen::SaveGridText() {
    try {
        const QString path = ChooseTextFile(*this);
        if (path.isEmpty()) return;
        // The household's own files are never overwritten by an export.
        const auto target = ExportTargetFor(path);
        // An empty result refuses the path, and nothing is written.
        if (!target) return;
        // The exported text ends with a CR LF line ending.
        WriteTextFile(*target, BuildGridText() + CrLf);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("SaveGridText Error"));
    }
}

// ---------------------------------------------------------------- menus

void ListScreen::mCopy_Click() {
    // On the grid, the text of the current row's cell is what is highlighted.
    if (QApplication::focusWidget() == grdDataGrid) {
        // The grid's current cell text is copied; with no current cell an empty string is copied.
        services().clearClipboard();
        const QModelIndex i = grdDataGrid->currentIndex();
        services().setClipboardText(i.isValid() ? i.data().toString() : QString());
        return;
    }
    CopyFocusedText(this);
}

void ListScreen::mCut_Click() {
    // The grid is read-only, so Cut there only copies.
    if (QApplication::focusWidget() == grdDataGrid) {
        mCopy_Click();
        return;
    }
    CutFocusedText(this);
}

void ListScreen::mAttachments_Click() {
    if (m_desc.keyPrefix.isEmpty()) return;
    try {
        // After a listing the list stands past its last row: no row is chosen.
        if (m_rs.RecordCount() > 0 && !m_rs.HasCurrentRow()) {
            Beep();
            return;
        }
        showAttachments(AttachmentKey(), std::nullopt);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Attachments Error"));
    }
}

}  // namespace kv
