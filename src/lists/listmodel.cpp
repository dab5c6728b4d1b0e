/*
 * A read-only Qt table model whose row count is a snapshot of the recordset's count taken at
 * Reset, and whose cell text comes from the supplied callback each time a view asks. Reset and
 * clear wrap the count change in begin/endResetModel, so attached views re-query everything once.
 * The item method uses the same callback for callers that want grid-item style access.
 */
#include "lists/listmodel.h"

namespace kv {

ListGridModel::ListGridModel(const Recordset& rows, QStringList captions, CellText cell, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows), m_captions(std::move(captions)), m_cell(std::move(cell)) {}

// Flat table: a valid parent has no children, so views never ask for rows below a row.
int ListGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

int ListGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(m_captions.size()); }

QVariant ListGridModel::data(const QModelIndex& index, int role) const {
    // Rows at or past the snapshot count are never read, even if the recordset has grown since
    // Reset.
    if (!index.isValid() || index.row() >= m_count) return QVariant();
    // The whole text shows as the tip too: a wrapped cell may be cut at the row's height.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return m_cell(index.row(), index.column());
    return QVariant();
}

QVariant ListGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_captions.size()) return m_captions[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ListGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ListGridModel::Reset() {
    beginResetModel();
    // The count stays at this value until the next Reset or clear, whatever happens to the
    // recordset meanwhile.
    m_count = m_rows.RecordCount();
    endResetModel();
}

void ListGridModel::clear() {
    beginResetModel();
    m_count = 0;
    endResetModel();
}

ListGridModel::Cell ListGridModel::item(int row, int column) const {
    // An out-of-range row or column gives an empty cell without calling the callback.
    if (row < 0 || row >= m_count || column < 0 || column >= m_captions.size()) return Cell(QString());
    return Cell(m_cell(row, column));
}

}  // namespace kv
