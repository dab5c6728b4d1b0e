/*
 * Holds the result of an SQLite query as a list of rows whose cells are packed into one shared
 * byte store and found by offset. A plain open reads every row at once; a keyed open reads only
 * IDs, fetches a row on first use and, past the read limit, drops the rows used longest ago. Edits
 * wait in a row's pending map until Update writes them to the base table in a transaction and
 * stores the row again as read back. A position and a hole flag track the current row through
 * moves, adds, cancels and deletes, and moves call the move listeners.
 */
#include "db/recordset.h"

#include "platform/apperror.h"
#include "platform/convert.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace kv {

namespace {

AppError noCurrentRow() {
    return AppError(err::NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                                         "Requested operation requires a current record."));
}

AppError typeMismatch(const QVariant& v) { return AppError(err::TypeMismatch, QStringLiteral("Type mismatch: \"%1\"").arg(v.toString())); }

// Turns a stored value into the type the column kind calls for; null or invalid gives an empty
// QVariant, and anything it cannot convert stays as stored. A Date text keeps only its first ten
// characters, the length of an ISO date, so a time after it does not stop the parse; an integer or
// double in a Bool column reads as whether it is nonzero, and an integer in a Number column reads
// as a double.
QVariant typedValue(ColumnKind kind, const QVariant& raw) {
    if (!raw.isValid() || raw.isNull()) return QVariant();
    switch (kind) {
    case ColumnKind::Date:
        if (raw.typeId() == QMetaType::QString) {
            if (auto d = FromIsoDate(raw.toString().left(10))) return QVariant(*d);
        }
        return raw;
    case ColumnKind::Bool:
        if (raw.typeId() == QMetaType::LongLong || raw.typeId() == QMetaType::Double) return QVariant(raw.toDouble() != 0);
        return raw;
    case ColumnKind::Number:
        if (raw.typeId() == QMetaType::LongLong) return QVariant(raw.toDouble());
        return raw;
    default: return raw;
    }
}

bool isNumberType(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

// The packed cells of a row: a tag, then the value (8 bytes for numbers; a length and the bytes for text
// and blobs; nothing for null).
enum CellTag : char { CellNull = 0, CellInt = 1, CellFloat = 2, CellText = 3, CellBlob = 4 };

// Values are copied in native byte order, as the store lives only in memory; readRaw uses memcpy
// because a value after a one-byte tag need not be aligned.
template <class T> void appendRaw(QByteArray& store, const T& v) { store.append(reinterpret_cast<const char*>(&v), sizeof v); }
template <class T> T readRaw(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Text and blobs carry a 32-bit byte count after the tag, which nextCell and readCell use to find
// where the bytes end.
void appendBytes(QByteArray& store, CellTag tag, const char* p, int n) {
    store.append(tag);
    appendRaw(store, static_cast<qint32>(n));
    store.append(p, n);
}

// Keeps SQLite's own storage class: an integer stays an integer even in a Number column, and
// typedValue converts it when read.
void appendCell(QByteArray& store, sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        store.append(CellInt);
        appendRaw(store, static_cast<qint64>(sqlite3_column_int64(st, i)));
        break;
    case SQLITE_FLOAT:
        store.append(CellFloat);
        appendRaw(store, sqlite3_column_double(st, i));
        break;
    case SQLITE_TEXT:
        appendBytes(store, CellText, reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
        break;
    case SQLITE_BLOB:
        appendBytes(store, CellBlob, static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
        break;
    default: store.append(CellNull);
    }
}

// Double and Float are tested before isNumberType, which also accepts them, so fractions are not
// cut to integers; a Bool is packed as the integer 0 or 1, and anything else that is not a byte
// array is packed as UTF-8 text.
void appendValue(QByteArray& store, const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        store.append(CellNull);
    } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        store.append(CellFloat);
        appendRaw(store, v.toDouble());
    } else if (isNumberType(v) || v.typeId() == QMetaType::Bool) {
        store.append(CellInt);
        appendRaw(store, v.toLongLong());
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        appendBytes(store, CellBlob, b.constData(), static_cast<int>(b.size()));
    } else {
        const QByteArray t = v.toString().toUtf8();
        appendBytes(store, CellText, t.constData(), static_cast<int>(t.size()));
    }
}

// Where the cell after the one at p starts.
const char* nextCell(const char* p) {
    // For example a text cell of 3 bytes takes 1 + 4 + 3 = 8 bytes, so the next cell starts 8
    // bytes on.
    switch (*p) {
    case CellInt:
    case CellFloat: return p + 1 + 8;
    case CellText:
    case CellBlob: return p + 1 + 4 + readRaw<qint32>(p + 1);
    default: return p + 1;
    }
}

// The bytes of a text or blob start at p + 5, after the tag and the 4-byte length.
QVariant readCell(const char* p) {
    switch (*p) {
    case CellInt: return QVariant(readRaw<qint64>(p + 1));
    case CellFloat: return QVariant(readRaw<double>(p + 1));
    case CellText: return QVariant(QString::fromUtf8(p + 5, readRaw<qint32>(p + 1)));
    case CellBlob: return QVariant(QByteArray(p + 5, readRaw<qint32>(p + 1)));
    default: return QVariant();
    }
}

}  // namespace

// Fetches the row first when it is not held; cells have no index, so reaching column col walks
// over the col cells before it. Each read stamps the row with a fresh tick, the recency
// dropOldRows goes by.
QVariant Recordset::cell(const Row& r, int col) const {
    if (r.offset < 0) fetch(r);
    r.used = ++m_tick;
    const char* p = m_store.constData() + r.offset;
    for (int i = 0; i < col; ++i) p = nextCell(p);
    return readCell(p);
}

// Reads one row by ID, from the base table or, after OpenQueryKeyed, through the query's row SQL
// with its parameters plus the ID, and appends its cells at the end of the store.
void Recordset::fetch(const Row& r) const {
    Statement st = m_rowSql.isEmpty() ? Statement(conn(), QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(QuoteName(m_base)), {r.id})
                                      : Statement(conn(), m_rowSql, QVariantList(m_params) << r.id);
    const qsizetype at = m_store.size();
    const int n = static_cast<int>(m_cols.size());
    // Every held row must have exactly n cells for nextCell to walk, so a missing row or a changed
    // column count stores n nulls instead.
    if (st.step() && st.columnCount() == n) {
        for (int i = 0; i < n; ++i) appendCell(m_store, st.handle(), i);
    } else {
        // Gone since the set was opened: a row of nothing, as a deleted row reads.
        for (int i = 0; i < n; ++i) m_store.append(CellNull);
    }
    r.offset = at;
    r.used = ++m_tick;
    // Passing r keeps the row just fetched, so the offset the caller is about to read stays valid
    // after the store is rebuilt.
    if (++m_read > m_readLimit) dropOldRows(&r);
}

void Recordset::SetReadRowLimit(int rows) {
    // A limit below 2 is raised to 2; only a keyed set is trimmed here.
    m_readLimit = std::max(rows, 2);
    if (m_keyed && RowsHeld() > m_readLimit) dropOldRows(nullptr);
}

// Trims the held rows to about half the limit, keeping the most recently used ones. Pinned rows
// always stay: new rows, whose values exist nowhere else, the row named by keep and the current
// row.
void Recordset::dropOldRows(const Row* keep) const {
    // Rows read from the file can be read again; new rows and the current row stay as they are.
    const Row* current = HasCurrentRow() ? &m_rows[m_pos] : nullptr;
    auto pinned = [&](const Row& r) { return r.isNew || &r == keep || &r == current; };
    std::vector<quint32> stamps;
    int pins = 0;
    for (const Row& r : m_rows) {
        if (r.offset < 0) continue;
        if (pinned(r)) ++pins;
        else stamps.push_back(r.used);
    }
    // With a limit of 10 and one pinned row, kept is 4: of 9 other held rows, nth_element puts at
    // index 5 the smallest of the four largest stamps, and only rows stamped at or after it stay.
    const size_t kept = static_cast<size_t>(std::max(0, m_readLimit / 2 - pins));
    quint32 oldest = 0;                     // rows used at or after this stay
    if (stamps.size() > kept) {
        auto nth = stamps.end() - static_cast<std::ptrdiff_t>(kept);
        std::nth_element(stamps.begin(), nth, stamps.end());
        // With kept 0 the threshold is the largest stamp possible, dropping the unpinned rows.
        oldest = kept > 0 ? *nth : std::numeric_limits<quint32>::max();
    }
    const int n = static_cast<int>(m_cols.size());
    QByteArray store;
    store.reserve(m_store.size() / 2 + 1);
    int held = 0;
    for (const Row& r : m_rows) {
        if (r.offset < 0) continue;
        // A dropped row is marked unread and is fetched again from the file when next used.
        if (!pinned(r) && r.used < oldest) {
            r.offset = -1;
            continue;
        }
        // Copying only the rows still held also leaves behind the bytes of rows since stored again
        // by writeRow or removed after AddNew.
        const char* from = m_store.constData() + r.offset;
        const char* end = from;
        for (int i = 0; i < n; ++i) end = nextCell(end);
        r.offset = store.size();
        store.append(from, end - from);
        ++held;
    }
    m_store = store;
    // The count restarts at the rows now held, pinned ones included, so the next trim comes once
    // the limit is passed again.
    m_read = held;
}

int Recordset::RowsHeld() const {
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.offset >= 0; }));
}

QVariant Recordset::ValueAt(int index, int column) const {
    // An index or column out of range gives an empty value rather than an error; pending edits are
    // not shown here, unlike in Field.
    if (index < 0 || index >= RecordCount() || column < 0 || column >= static_cast<int>(m_cols.size())) return QVariant();
    return typedValue(m_cols[column].kind, cell(m_rows[index], column));
}

// Appends the values at the end of the store and returns where they start; earlier bytes of the
// same row are not reused.
qsizetype Recordset::storeRow(const QVariantList& values) {
    const qsizetype at = m_store.size();
    for (const QVariant& v : values) appendValue(m_store, v);
    return at;
}

// Converts a value to what the column kind is stored as, throwing a type mismatch when it cannot;
// null, invalid and the empty string all store as null.
QVariant ToStorage(ColumnKind kind, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QVariant();
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty()) return QVariant();
    switch (kind) {
    case ColumnKind::Text:
        if (value.typeId() == QMetaType::Double) return CStr(value.toDouble());
        if (value.typeId() == QMetaType::QDate) return FormatDateMDY(value.toDate());
        return value.toString();
    case ColumnKind::Integer:
        if (value.typeId() == QMetaType::Bool) return QVariant(qint64(value.toBool() ? 1 : 0));
        if (isNumberType(value)) return QVariant(static_cast<qint64>(RoundHalfEven(value.toDouble())));
        if (auto n = ParseNumber(value.toString())) return QVariant(static_cast<qint64>(RoundHalfEven(*n)));
        throw typeMismatch(value);
    case ColumnKind::Number:
        // A true in a Number column stores as -1.0 and a false as 0.0, while Integer and Bool
        // columns store true as 1.
        if (value.typeId() == QMetaType::Bool) return QVariant(value.toBool() ? -1.0 : 0.0);
        if (isNumberType(value)) return QVariant(value.toDouble());
        if (auto n = ParseNumber(value.toString())) return QVariant(*n);
        throw typeMismatch(value);
    case ColumnKind::Date:
        if (value.typeId() == QMetaType::QDate) return ToIsoDate(value.toDate());
        if (value.typeId() == QMetaType::QDateTime) return ToIsoDate(value.toDateTime().date());
        // Tried by ParseDate first and then as an ISO date; either way it is stored as ISO text,
        // which typedValue reads back as a date.
        if (auto d = ParseDate(value.toString())) return ToIsoDate(*d);
        if (auto d = FromIsoDate(value.toString())) return ToIsoDate(*d);
        throw typeMismatch(value);
    case ColumnKind::Bool: {
        if (value.typeId() == QMetaType::Bool) return QVariant(qint64(value.toBool() ? 1 : 0));
        if (isNumberType(value)) return QVariant(qint64(value.toDouble() != 0 ? 1 : 0));
        const QString t = value.toString().trimmed().toLower();
        // The text is trimmed and lower-cased first, so " Yes " stores as 1 and "FALSE" as 0; any
        // other text is a mismatch.
        if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("-1") || t == QLatin1String("1"))
            return QVariant(qint64(1));
        if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("0")) return QVariant(qint64(0));
        throw typeMismatch(value);
    }
    case ColumnKind::Blob: return value;
    }
    return value;
}

Connection& Recordset::conn() const {
    // Every database call goes through here, so a recordset without a connection fails with a
    // database error.
    if (!m_conn) throw AppError(err::DatabaseFailure, QStringLiteral("The database is not open."));
    return *m_conn;
}

void Recordset::Open(const QString& sql, const QVariantList& params, const QString& baseTable) {
    // loadKeys and fetch read rows through m_rowSql when it is set, and RequeryAfterAdd places
    // rows only with a kept key query, so nothing from a previous open may remain.
    m_keyQuery.reset();
    m_rowSql.clear();
    open(false, sql, params, baseTable);
}

void Recordset::OpenKeyed(const QString& keySql, const QVariantList& params, const QString& baseTable) {
    m_keyQuery.reset();
    m_rowSql.clear();
    open(true, keySql, params, baseTable);
}

void Recordset::OpenKeyed(const KeyQuery& keys, const QString& baseTable) {
    m_keyQuery.reset();
    m_rowSql.clear();
    open(true, keys.Sql(), keys.params, baseTable);
    // Kept only after open succeeds, so a failed open leaves no key query.
    m_keyQuery = keys;
}

void Recordset::OpenQueryKeyed(const QString& sql, const QVariantList& params, const QString& order, const QString& baseTable) {
    m_keyQuery.reset();
    // The engine reads one row of the query by its key alone, and the IDs without the joined tables.
    m_rowSql = QStringLiteral("SELECT * FROM (%1) WHERE ID = ?").arg(sql);
    // The query's parameters serve both the ID list and each row read, the row SQL taking the ID
    // as one more parameter.
    open(true, QStringLiteral("SELECT ID FROM (%1) ORDER BY %2").arg(sql, order), params, baseTable);
}

void Recordset::open(bool keyed, const QString& sql, const QVariantList& params, const QString& baseTable) {
    // Close clears the previous rows and columns; m_open is set only after load, so a load that
    // throws leaves the set closed.
    Close();
    m_keyed = keyed;
    m_sql = sql;
    m_params = params;
    m_base = baseTable;
    load();
    m_open = true;
    // On the first row, or with no current row at all when the result is empty.
    m_pos = m_rows.empty() ? -1 : 0;
    fireMove();
}

void Recordset::load() {
    if (m_keyed) {
        loadKeys();
        return;
    }
    // A plain open runs the query once and packs every cell of every row, so its rows never need
    // fetching; this path does not fill in a row's id.
    Statement st(conn().handle(), m_sql, m_params);
    const int n = st.columnCount();
    describeColumns(st);
    m_rows.clear();
    m_store.clear();
    m_read = 0;
    m_lastAdded = 0;
    m_nextBookmark = 1;
    sqlite3_stmt* raw = st.handle();
    while (st.step()) {
        Row r;
        // Bookmarks count from 1 on each load, and AddNew continues the same count, so no two rows
        // share one.
        r.bookmark = m_nextBookmark++;
        r.offset = m_store.size();
        for (int i = 0; i < n; ++i) appendCell(m_store, raw, i);
        m_rows.push_back(std::move(r));
    }
    // Releases the spare capacity left by growing the store row by row.
    m_store.squeeze();
    m_hole = false;
    m_addReturn = 0;
}

void Recordset::describeColumns(const Statement& st) {
    const int n = st.columnCount();
    m_cols.clear();
    m_cols.reserve(n);
    for (int i = 0; i < n; ++i) {
        Column c;
        c.name = st.columnName(i);
        c.table = st.tableName(i);
        c.origin = st.originName(i);
        // Upper-cased so the tests below ignore case: "varchar(40)" gets text affinity, while
        // "CHARINT" does not, as it contains INT.
        const QString declared = st.declaredType(i).toUpper();
        c.kind = KindOfDeclaredType(declared);
        // SQLite's own rule: INT first, then CHAR, CLOB or TEXT.
        c.textAffinity = !declared.contains(QLatin1String("INT")) &&
                         (declared.contains(QLatin1String("CHAR")) || declared.contains(QLatin1String("CLOB")) ||
                          declared.contains(QLatin1String("TEXT")));
        m_cols.push_back(c);
    }
    // Without a named base table, the table of the first column that has one becomes the base.
    if (m_base.isEmpty())
        for (const Column& c : m_cols)
            if (!c.table.isEmpty()) {
                m_base = c.table;
                break;
            }
    m_idCol = -1;
    for (int i = 0; i < n; ++i) {
        Column& c = m_cols[i];
        // Only columns read straight from the base table can be written; computed columns and
        // columns of joined tables cannot.
        c.writable = !c.origin.isEmpty() && c.table.compare(m_base, Qt::CaseInsensitive) == 0;
        // The first base-table column named ID becomes the key writeRow and Delete use to address
        // the row.
        if (c.writable && m_idCol < 0 && c.origin.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
            m_idCol = i;
            c.writable = false;     // the key is the engine's own
        }
    }
}

void Recordset::loadKeys() {
    // The columns are the base table's own; the rows are their IDs until they are used.
    if (m_rowSql.isEmpty()) {
        // WHERE 0 returns no rows but still describes every column of the base table.
        Statement shape(conn().handle(), QStringLiteral("SELECT * FROM %1 WHERE 0").arg(QuoteName(m_base)));
        describeColumns(shape);
    } else {
        // Run with a null ID, which equals no row, only to learn the query's columns.
        Statement shape(conn().handle(), m_rowSql, QVariantList(m_params) << QVariant());
        describeColumns(shape);
    }
    m_rows.clear();
    m_store.clear();
    m_read = 0;
    m_lastAdded = 0;
    m_nextBookmark = 1;
    Statement keys(conn(), m_sql, m_params);
    while (keys.step()) {
        Row r;
        r.bookmark = m_nextBookmark++;
        r.offset = -1;
        // Each row holds only its ID and an offset of -1 until cell fetches it.
        r.id = keys.value(0).toLongLong();
        m_rows.push_back(std::move(r));
    }
    m_hole = false;
    m_addReturn = 0;
}

void Recordset::Close() {
    m_open = false;
    m_rows.clear();
    m_store.clear();
    m_cols.clear();
    m_read = 0;
    m_lastAdded = 0;
    m_pos = -1;
    m_hole = false;
}

void Recordset::Requery() {
    if (!m_open) throw AppError(err::DatabaseFailure, QStringLiteral("The recordset is closed."));
    // A full reload: rows get new bookmarks, pending edits and unsaved new rows are lost, and the
    // position returns to the first row.
    load();
    m_pos = m_rows.empty() ? -1 : 0;
    fireMove();
}

void Recordset::RequeryAfterAdd() {
    if (!m_open) throw AppError(err::DatabaseFailure, QStringLiteral("The recordset is closed."));
    const auto added = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.bookmark == m_lastAdded; });
    const bool noneUnsaved = std::none_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.isNew; });
    // The short path needs a keyed set opened with a key query, the row added last still present
    // and no unsaved new row; otherwise everything is read again.
    if (!m_keyed || !m_keyQuery || m_lastAdded == 0 || added == m_rows.end() || !noneUnsaved) {
        Requery();
        return;
    }
    // The added row is taken out first, so the search places it among the other rows only.
    Row row = std::move(*added);
    m_rows.erase(added);
    {
        Connection& c = conn();
        ReadTogether reads(c);
        // A row the query no longer lists, such as one whose values fail its condition, is left
        // out of the set.
        if (m_keyQuery->Holds(c, row.id)) {
            // The remaining rows must still be in the query's order for the binary search to hold;
            // m_rows[i].id gives it their IDs.
            const int at = m_keyQuery->PositionAmong(c, row.id, RecordCount(), [this](int i) { return m_rows[i].id; });
            m_rows.insert(m_rows.begin() + at, std::move(row));
        }
    }
    // Every row shows the file's values when next used, as after a full read.
    for (Row& r : m_rows) {
        r.offset = -1;
        r.pending.clear();
    }
    m_store.clear();
    m_read = 0;
    m_lastAdded = 0;
    m_hole = false;
    m_addReturn = 0;
    // As after Requery, the position returns to the first row.
    m_pos = m_rows.empty() ? -1 : 0;
    fireMove();
}

// While m_hole is set neither BOF nor EOF holds, even with m_pos at the end: deleting the last of
// three rows leaves two rows and m_pos 2, and only the MoveNext that clears the hole makes EOF
// true.
bool Recordset::IsBOF() const { return m_rows.empty() || (!m_hole && m_pos < 0); }
bool Recordset::IsEOF() const { return m_rows.empty() || (!m_hole && m_pos >= RecordCount()); }
bool Recordset::HasCurrentRow() const { return !m_hole && m_pos >= 0 && m_pos < RecordCount(); }

int Recordset::AbsolutePosition() const { return HasCurrentRow() ? m_pos + 1 : -1; }

void Recordset::SetAbsolutePosition(int position) {
    // Checked against the count before leaveRow may remove an unsaved new row at the end, hence
    // the clamp to the last row after it.
    if (position < 1 || position > RecordCount()) throw noCurrentRow();
    leaveRow();
    m_pos = std::min(position - 1, RecordCount() - 1);
    m_hole = false;
    fireMove();
}

void Recordset::leaveRow() {
    // Leaving a row discards its pending edits, and an unsaved new row disappears altogether, with
    // m_pos brought back in range.
    if (!HasCurrentRow()) return;
    Row& r = m_rows[m_pos];
    r.pending.clear();
    if (r.isNew) {
        m_rows.erase(m_rows.begin() + m_pos);
        if (m_pos > RecordCount()) m_pos = RecordCount();
    }
}

void Recordset::MoveFirst() {
    leaveRow();
    if (m_rows.empty()) throw noCurrentRow();
    m_pos = 0;
    m_hole = false;
    fireMove();
}

void Recordset::MoveLast() {
    leaveRow();
    if (m_rows.empty()) throw noCurrentRow();
    m_pos = RecordCount() - 1;
    m_hole = false;
    fireMove();
}

void Recordset::MoveNext() {
    if (m_hole) {
        // The row after the deleted one already sits at m_pos.
        m_hole = false;
        fireMove();
        return;
    }
    if (IsEOF()) throw noCurrentRow();
    // When leaveRow removes an unsaved new row, what followed it already sits at m_pos, so m_pos
    // is not advanced.
    const bool wasNew = HasCurrentRow() && m_rows[m_pos].isNew;
    leaveRow();
    if (!wasNew) ++m_pos;
    if (m_pos > RecordCount()) m_pos = RecordCount();
    fireMove();
}

void Recordset::MovePrevious() {
    if (m_hole) {
        m_hole = false;
        // The row after the deleted one is at m_pos, so the row before the deleted one is at m_pos
        // - 1.
        --m_pos;
        fireMove();
        return;
    }
    if (IsBOF()) throw noCurrentRow();
    leaveRow();
    --m_pos;
    // Clamped for when leaveRow removed an unsaved new row at the end.
    if (m_pos >= RecordCount()) m_pos = RecordCount() - 1;
    fireMove();
}

int Recordset::Bookmark() const {
    if (!HasCurrentRow()) throw noCurrentRow();
    return m_rows[m_pos].bookmark;
}

void Recordset::SetBookmark(int bookmark) {
    auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.bookmark == bookmark; });
    if (it == m_rows.end() || it->isNew) throw AppError(-2147217906, QStringLiteral("Bookmark is invalid."));
    // The bookmark is copied because leaveRow's erase would invalidate the iterator, and the row
    // is found again by bookmark as its index may have shifted.
    const int target = it->bookmark;
    leaveRow();
    for (int i = 0; i < RecordCount(); ++i)
        if (m_rows[i].bookmark == target) m_pos = i;
    m_hole = false;
    fireMove();
}

void Recordset::AddNew() {
    if (!m_open) throw AppError(err::DatabaseFailure, QStringLiteral("The recordset is closed."));
    // m_addReturn records where CancelUpdate goes back to: the current row's bookmark, -1 for
    // before the first row, -2 for the end or a deleted row's hole. Adding from an unsaved new row
    // keeps the earlier value, as that row is about to be removed.
    if (HasCurrentRow()) m_addReturn = m_rows[m_pos].isNew ? m_addReturn : m_rows[m_pos].bookmark;
    else m_addReturn = (m_pos < 0 && !m_hole) ? -1 : -2;
    leaveRow();
    Row r;
    r.bookmark = m_nextBookmark++;
    r.isNew = true;
    QVariantList nulls;
    for (int i = 0; i < static_cast<int>(m_cols.size()); ++i) nulls << QVariant();
    // Packed as all nulls so cell reads work before any field is set; the new row goes at the end
    // of the rows.
    r.offset = storeRow(nulls);
    m_rows.push_back(std::move(r));
    m_pos = RecordCount() - 1;
    m_hole = false;
    fireMove();
}

bool Recordset::IsAdding() const { return HasCurrentRow() && m_rows[m_pos].isNew; }
bool Recordset::HasPending() const { return HasCurrentRow() && (m_rows[m_pos].isNew || !m_rows[m_pos].pending.isEmpty()); }

void Recordset::CancelUpdate() {
    if (!HasCurrentRow()) return;
    Row& r = m_rows[m_pos];
    if (!r.isNew) {
        r.pending.clear();
        return;
    }
    m_rows.erase(m_rows.begin() + m_pos);
    // Back to the row that was current when the add started.
    if (m_addReturn > 0) {
        for (int i = 0; i < RecordCount(); ++i)
            if (m_rows[i].bookmark == m_addReturn) m_pos = i;
    } else {
        // -1 returns to BOF and -2 to EOF; a bookmark no longer present leaves m_pos where the
        // erase left it, clamped to EOF.
        m_pos = (m_addReturn == -1) ? -1 : RecordCount();
    }
    if (m_pos > RecordCount()) m_pos = RecordCount();
    fireMove();
}

void Recordset::Update() {
    if (!HasCurrentRow()) throw noCurrentRow();
    Row& r = m_rows[m_pos];
    // An existing row with no edits is not written; a new row is written even without any, as an
    // insert of the table's default values.
    if (!r.isNew && r.pending.isEmpty()) return;
    writeRow(r);
}

void Recordset::writeRow(Row& r) {
    // Without a base table and its ID column there is no row to address.
    if (m_base.isEmpty() || m_idCol < 0) throw AppError(err::DatabaseFailure, QStringLiteral("The rows of this query cannot be changed."));
    Connection& c = conn();
    QStringList names;
    QVariantList values;
    QList<int> cols = r.pending.keys();
    // Sorted so names and converted values pair up in column order; ToStorage runs here, so a type
    // mismatch throws before the transaction starts and nothing is written.
    std::sort(cols.begin(), cols.end());
    for (int col : cols) {
        names << QuoteName(m_cols[col].origin);
        values << ToStorage(m_cols[col].kind, r.pending.value(col));
    }
    Transaction tx(c);
    qint64 id;
    if (r.isNew) {
        if (names.isEmpty()) {
            c.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(m_base)));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
            c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QuoteName(m_base), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                      values);
        }
        id = c.lastInsertId();
    } else {
        // An existing row is addressed by the ID held in its ID cell.
        id = cell(r, m_idCol).toLongLong();
        QStringList sets;
        for (const QString& n : names) sets << n + QStringLiteral("=?");
        values << id;
        const int changed =
            c.execute(QStringLiteral("UPDATE %1 SET %2 WHERE ID=?").arg(QuoteName(m_base), sets.join(QLatin1Char(','))), values);
        // When not exactly one row changed, no row had that ID, and the method throws before the
        // commit.
        if (changed != 1) throw AppError(err::DatabaseFailure, QStringLiteral("The record has been deleted by another operation."));
    }
    // Read the row back as stored.
    QStringList sel;
    QList<int> readCols;
    // Only the writable and ID columns come back from the base table; the other cells keep their
    // current values.
    for (int i = 0; i < static_cast<int>(m_cols.size()); ++i)
        if (m_cols[i].writable || i == m_idCol) {
            sel << QuoteName(m_cols[i].origin);
            readCols << i;
        }
    const auto rows = c.rows(QStringLiteral("SELECT %1 FROM %2 WHERE ID=?").arg(sel.join(QLatin1Char(',')), QuoteName(m_base)), {id});
    // Committed after the read-back, so the values and ID are read in the same transaction as the
    // write.
    tx.commit();
    if (!rows.isEmpty()) {
        // The row as stored takes a new place in the store.
        QVariantList values;
        // The current cells, including a new row's nulls, are overwritten by the read-back; the
        // old bytes stay in the store until a trim or reload.
        for (int i = 0; i < static_cast<int>(m_cols.size()); ++i) values << cell(r, i);
        for (int k = 0; k < readCols.size(); ++k) values[readCols[k]] = rows.front()[k];
        r.offset = storeRow(values);
    }
    // m_lastAdded lets RequeryAfterAdd find this row and place it without reading the whole set
    // again.
    if (r.isNew) m_lastAdded = r.bookmark;
    r.id = id;
    r.pending.clear();
    r.isNew = false;
}

void Recordset::Delete() {
    if (!HasCurrentRow()) throw noCurrentRow();
    Row& r = m_rows[m_pos];
    // An unsaved new row exists only in the list, so removing it there is enough.
    if (!r.isNew) {
        if (m_base.isEmpty() || m_idCol < 0)
            throw AppError(err::DatabaseFailure, QStringLiteral("The rows of this query cannot be changed."));
        Connection& c = conn();
        Transaction tx(c);
        c.execute(QStringLiteral("DELETE FROM %1 WHERE ID=?").arg(QuoteName(m_base)), {cell(r, m_idCol)});
        tx.commit();
    }
    m_rows.erase(m_rows.begin() + m_pos);
    // The next row slides into m_pos; the hole keeps it from counting as current until a move, and
    // no move is signalled.
    m_hole = true;
}

int Recordset::indexOf(const QString& name) const {
    for (int i = 0; i < static_cast<int>(m_cols.size()); ++i)
        if (m_cols[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    // "Table.Column" names too.
    const int dot = name.indexOf(QLatin1Char('.'));
    // A name with no dot, or one at index 0, skips this; "Person.Name" looks for table Person and
    // origin column Name.
    if (dot > 0) {
        const QString t = name.left(dot), c = name.mid(dot + 1);
        for (int i = 0; i < static_cast<int>(m_cols.size()); ++i)
            if (m_cols[i].table.compare(t, Qt::CaseInsensitive) == 0 && m_cols[i].origin.compare(c, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int Recordset::requireColumn(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0)
        throw AppError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    return i;
}

ColumnKind Recordset::Kind(const QString& name) const { return m_cols[requireColumn(name)].kind; }

Recordset::Row& Recordset::currentRow() {
    if (!HasCurrentRow()) throw noCurrentRow();
    return m_rows[m_pos];
}

const Recordset::Row& Recordset::currentRow() const {
    if (!HasCurrentRow()) throw noCurrentRow();
    return m_rows[m_pos];
}

QVariant Recordset::Field(const QString& name) const {
    const int i = requireColumn(name);
    const Row& r = currentRow();
    auto it = r.pending.constFind(i);
    if (it != r.pending.constEnd()) {
        // A pending value reads back as it will be stored, when it can be converted.
        try {
            return typedValue(m_cols[i].kind, ToStorage(m_cols[i].kind, *it));
        } catch (const AppError&) {
            // A value ToStorage rejects reads back unconverted and fails only on Update; one it
            // accepts reads as stored, so true set on a Number column reads as -1.0.
            return *it;
        }
    }
    return typedValue(m_cols[i].kind, cell(r, i));
}

void Recordset::SetField(const QString& name, const QVariant& value) {
    const int i = requireColumn(name);
    Row& r = currentRow();
    if (!m_cols[i].writable) throw AppError(err::DatabaseFailure, QStringLiteral("The field '%1' cannot be updated.").arg(name));
    // Stored unconverted; conversion waits for Field and Update.
    r.pending.insert(i, value);
}

// Returns the 1-based position of the first row whose column, read as Field reads it, equals text,
// or -1. Rows whose value is known here are compared directly; unread rows of a base-table set are
// matched by ID through a search of the base table.
int Recordset::FindFirst(const QString& name, const QString& text) const {
    const int col = requireColumn(name);
    const Column& c = m_cols[col];
    auto asText = [&](const QVariant& raw) { return typedValue(c.kind, raw).toString(); };
    // A row's text as Field gives it, for a row whose value is known here: pending, new or read.
    auto known = [&](const Row& r, QString* out) {
        auto it = r.pending.constFind(col);
        if (it != r.pending.constEnd()) {
            try {
                *out = typedValue(c.kind, ToStorage(c.kind, *it)).toString();
            } catch (const AppError&) {
                *out = it->toString();
            }
            return true;
        }
        // Rows of a query's own are read, not looked up in the base table.
        if (r.offset < 0 && m_rowSql.isEmpty()) return false;
        *out = asText(cell(r, col));
        return true;
    };
    // The table is searched only when some row is unread; a plain set holds every row, and a
    // query-keyed set reads its rows through cell.
    const bool anyUnread = m_rowSql.isEmpty() && std::any_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.offset < 0; });
    QSet<qint64> matches;          // unread rows whose value is the text
    if (anyUnread) {
        if (c.origin.isEmpty()) throw AppError(err::DatabaseFailure, QStringLiteral("The rows cannot be searched."));
        const QString table = QuoteName(m_base), column = QuoteName(c.origin);
        // The IN test needs non-empty text: an empty text must also match nulls, which IN never
        // finds, so it takes the full scan below.
        if (c.textAffinity && !text.isEmpty()) {
            // Text, null or a blob: the column's index finds the text and the blob of its bytes (and, under
            // a collation of the column's own, values it holds equal, which the comparison here drops).
            Statement st(conn().handle(), QStringLiteral("SELECT ID, %2 FROM %1 WHERE %2 IN (?1, CAST(?1 AS BLOB))").arg(table, column),
                         {text});
            while (st.step())
                if (asText(st.value(1)) == text) matches.insert(sqlite3_column_int64(st.handle(), 0));
        } else {
            // Any other column is compared as Field reads it; a row gone since the set was opened reads as null.
            QSet<qint64> present;
            Statement st(conn().handle(), QStringLiteral("SELECT ID, %2 FROM %1").arg(table, column));
            while (st.step()) {
                const qint64 id = sqlite3_column_int64(st.handle(), 0);
                present.insert(id);
                if (asText(st.value(1)) == text) matches.insert(id);
            }
            // A row missing from the table reads as null, whose text is empty, so it matches only
            // an empty search text.
            if (text.isEmpty())
                for (const Row& r : m_rows)
                    if (r.offset < 0 && !present.contains(r.id)) matches.insert(r.id);
        }
    }
    QString value;
    for (int i = 0; i < RecordCount(); ++i) {
        const Row& r = m_rows[i];
        // Rows are tried in order, each by its known value when there is one and by the table
        // search otherwise.
        if (known(r, &value) ? value == text : matches.contains(r.id)) return i + 1;
    }
    return -1;
}

int Recordset::addMoveListener(std::function<void()> listener, bool first) {
    const int id = m_nextListener++;
    // Ids only count up, so removeMoveListener removes just the listener it was given.
    m_listeners.push_back({id, first, std::move(listener)});
    return id;
}

void Recordset::removeMoveListener(int id) {
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(), [&](const Listener& l) { return l.id == id; }),
                      m_listeners.end());
}

void Recordset::fireMove() {
    // Listeners run from a copy, so one may add or remove listeners while being called; those
    // flagged first all run before the rest.
    const auto copy = m_listeners;
    for (const Listener& l : copy)
        if (l.first) l.fn();
    for (const Listener& l : copy)
        if (!l.first) l.fn();
}

// ---------------------------------------------------------------- Lookup

Lookup::Lookup(Connection& c, const QString& sql, const QVariantList& params) {
    // Reads the whole result in the constructor, converting each value by its column's declared
    // type as typedValue does.
    Statement st(c, sql, params);
    const int n = st.columnCount();
    QVector<ColumnKind> kinds;
    for (int i = 0; i < n; ++i) {
        m_names << st.columnName(i);
        kinds << KindOfDeclaredType(st.declaredType(i));
    }
    while (st.step()) {
        QVariantList row;
        for (int i = 0; i < n; ++i) row << typedValue(kinds[i], st.value(i));
        m_rows << row;
    }
}

QVariant Lookup::Field(const QString& name) const {
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0) return Field(i);
    // Names match case-insensitively, the first match winning; an unknown name throws the same
    // error as Recordset's lookups.
    throw AppError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
}

QVariant Lookup::Field(int index) const {
    if (IsEOF()) throw noCurrentRow();
    // QList::value gives an empty value for an index outside the row rather than failing.
    return m_rows[m_pos].value(index);
}

}  // namespace kv
