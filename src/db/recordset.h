#pragma once
#include "db/connection.h"
#include "db/keyquery.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

// A client-side static cursor over the rows of one query, read into memory at open. Positions:
// before the first row (BOF), on a row, past the last row (EOF), or on the hole a Delete left (moves
// continue from there; the deleted row has no fields). Values set on the current row stay pending until
// Update writes them to the base table by its key ID, in one transaction; any change of row drops them,
// and a new row that was never saved disappears when the cursor leaves it.
class Recordset {
public:
    struct Column {
        QString name;       // as the query names it
        QString table;      // base table of the column, "" for expressions
        QString origin;     // the column's name in that table
        ColumnKind kind = ColumnKind::Text;
        bool writable = false;
        bool textAffinity = false;  // the table keeps its values as text (or null, or as given blobs)
    };

    explicit Recordset(Connection* connection = nullptr) : m_conn(connection) {}
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void setConnection(Connection* connection) { m_conn = connection; }
    // Runs the query. Writes go to baseTable (by default the table of the query's first column).
    void Open(const QString& sql, const QVariantList& params = {}, const QString& baseTable = QString());
    // Opens the rows of baseTable whose IDs keySql returns, in that order. A row's values are read by its ID
    // when it is first used, so a large set opens in the time its IDs take.
    void OpenKeyed(const QString& keySql, const QVariantList& params, const QString& baseTable);
    // The same from a query kept in its parts, which lets RequeryAfterAdd place a new row by itself.
    void OpenKeyed(const KeyQuery& keys, const QString& baseTable);
    // Opens the rows of any query (one of whose columns is the base table's ID) by their IDs, in the order
    // of the query's own columns given: the IDs are read at once, a row's values through the query itself
    // when the row is first used.
    void OpenQueryKeyed(const QString& sql, const QVariantList& params, const QString& order, const QString& baseTable);
    void Close();
    bool IsOpen() const { return m_open; }
    // Runs the query again and shows its first row.
    void Requery();
    // Requery for a keyed set whose one change since it was read is the row saved by the last add: that
    // row takes its place in the query's order, or leaves the set when the query does not list it,
    // without reading every ID again. Every other row is read again from the file when it is next used,
    // as after Requery. Any other set is read again whole.
    void RequeryAfterAdd();

    // A keyed set keeps the values of at most this many rows it has read (the current row, new rows and
    // the rows read last are kept); the others are read again from the file when they are used again.
    void SetReadRowLimit(int rows);
    int ReadRowLimit() const { return m_readLimit; }
    // How many rows' values the set holds at this moment.
    int RowsHeld() const;

    bool IsBOF() const;
    bool IsEOF() const;
    bool HasCurrentRow() const;
    int RecordCount() const { return static_cast<int>(m_rows.size()); }
    int AbsolutePosition() const;          // 1-based; -1 when there is no current row
    void SetAbsolutePosition(int position);

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    int Bookmark() const;                  // the current row's bookmark; 3021 without a current row
    void SetBookmark(int bookmark);        // moves there; an unknown bookmark is an error

    void AddNew();
    void Update();
    void UpdateBatch() { Update(); }
    void CancelUpdate();
    void Delete();
    bool IsAdding() const;                 // the current row is new and not yet saved
    bool HasPending() const;

    const std::vector<Column>& Columns() const { return m_cols; }
    bool HasField(const QString& name) const { return indexOf(name) >= 0; }
    ColumnKind Kind(const QString& name) const;
    // The current row's value (its pending value when one is set), typed by the column's kind:
    // text QString, whole numbers qint64, numbers double, dates QDate, Yes/No bool, Null as null.
    QVariant Field(const QString& name) const;
    void SetField(const QString& name, const QVariant& value);
    // The column's index (-1 when the set has none), and a row's value by its 0-based place in the set,
    // without moving there (pending values are not looked at): for views that show many rows at once.
    int ColumnIndex(const QString& name) const { return indexOf(name); }
    QVariant ValueAt(int index, int column) const;
    // The position (as AbsolutePosition) of the first row, in the set's order, whose value of the column
    // reads as exactly this text, as Field(name).toString() would give it; -1 when none. The current row
    // stays: no listener runs. Rows not read yet are looked up in the base table, not read one by one.
    int FindFirst(const QString& name, const QString& text) const;

    // Called after every change of position (open, moves, add, cancel, requery). Listeners added with
    // first = true run before the others (data bindings, so screens see their controls up to date).
    int addMoveListener(std::function<void()> listener, bool first = false);
    void removeMoveListener(int id);

private:
    // A row's values are kept packed, one cell after another, in one store shared by all rows: a large
    // set costs a few bytes a value and one allocation, not one per value.
    struct Row {
        int bookmark = 0;
        mutable quint32 used = 0;           // when its values were last used (keyed sets drop the oldest)
        mutable qsizetype offset = 0;       // where the row's cells start in m_store; -1: not read yet
        qint64 id = 0;                      // a keyed set's row ID
        QHash<int, QVariant> pending;
        bool isNew = false;
    };
    // Reads a keyed row's values into the store.
    void fetch(const Row& r) const;
    // Drops the values of the rows used longest ago, keeping half the limit, and packs the store anew.
    void dropOldRows(const Row* keep) const;
    QVariant cell(const Row& r, int col) const;
    // Appends a row of the given values to the store; returns where it starts.
    qsizetype storeRow(const QVariantList& values);
    int indexOf(const QString& name) const;
    int requireColumn(const QString& name) const;
    Row& currentRow();
    const Row& currentRow() const;
    void leaveRow();                        // drops pending values and an unsaved new row
    void fireMove();
    void open(bool keyed, const QString& sql, const QVariantList& params, const QString& baseTable);
    void load();
    void loadKeys();
    void describeColumns(const Statement& st);
    QVariant typed(int col, const QVariant& raw) const;
    void writeRow(Row& row);
    Connection& conn() const;

    Connection* m_conn;
    QString m_sql;
    QVariantList m_params;
    QString m_base;
    std::vector<Column> m_cols;
    std::vector<Row> m_rows;
    mutable QByteArray m_store;
    bool m_keyed = false;
    std::optional<KeyQuery> m_keyQuery;     // a keyed set's query in its parts, when opened so
    QString m_rowSql;                       // a keyed set's read of one row by its ID; "" for the base table's
    int m_lastAdded = 0;                    // bookmark of the row the last add saved; 0 none
    int m_readLimit = 3000;
    mutable int m_read = 0;                 // keyed rows read into the store since it was last packed
    mutable quint32 m_tick = 0;
    int m_idCol = -1;
    int m_pos = -1;                         // -1 BOF, size() EOF
    bool m_hole = false;                    // the current row was deleted; m_pos is the row after it
    bool m_open = false;
    int m_nextBookmark = 1;
    int m_addReturn = 0;                    // bookmark current before AddNew; 0 none, -1 BOF, -2 EOF

    struct Listener {
        int id;
        bool first;
        std::function<void()> fn;
    };
    std::vector<Listener> m_listeners;
    int m_nextListener = 1;
};

// Converts a value to what a column of the given kind stores; AppError 13 when it cannot be.
QVariant ToStorage(ColumnKind kind, const QVariant& value);

// A forward-only read of one query, closed at once: the rows are read when it is made.
class Lookup {
public:
    Lookup(Connection& c, const QString& sql, const QVariantList& params = {});
    bool IsEOF() const { return m_pos >= m_rows.size(); }
    void MoveNext() { ++m_pos; }
    int RecordCount() const { return static_cast<int>(m_rows.size()); }
    QVariant Field(const QString& name) const;      // 3021 when there is no row
    QVariant Field(int index) const;

private:
    QStringList m_names;
    QVector<QVariantList> m_rows;
    int m_pos = 0;
};

}  // namespace kv
