#pragma once
#include "db/recordset.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

namespace kv {

// The cells of a list screen's grid over the rows as its recordset keeps them (packed, one store): no
// cell is kept as text; each is made when the view paints it. The rows shown are those of the set when
// Reset last ran; the view hears of a new set once, not row by row.
class ListGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A cell's text from its row (0-based place in the set) and column.
    using CellText = std::function<QString(int row, int column)>;

    ListGridModel(const Recordset& rows, QStringList captions, CellText cell, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows the set's rows as they are now.
    void Reset();
    // Shows no row until the next Reset.
    void clear();

    // One cell with its text, as an item of the grid: item(row, column)->text().
    class Cell {
    public:
        explicit Cell(QString text) : m_text(std::move(text)) {}
        QString text() const { return m_text; }
        const Cell* operator->() const { return this; }

    private:
        QString m_text;
    };
    Cell item(int row, int column) const;

private:
    const Recordset& m_rows;
    QStringList m_captions;
    CellText m_cell;
    int m_count = 0;
};

}  // namespace kv
