#define SQLITE_ENABLE_COLUMN_METADATA 1
#include "db/connection.h"

#include "platform/apperror.h"
#include "platform/log.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace kv {

// Tests run in order and the first match wins. Empty or text markers give Text; DATE, DATETIME,
// BOOLEAN, YESNO and BIT must match whole; INT anywhere gives Integer before any number marker is
// tried. Examples: "VARCHAR(50)" is Text via CHAR, "BIGINT" Integer, "DECIMAL(10,2)" Number via
// DEC, an unknown "GUID" falls through to Text.
ColumnKind KindOfDeclaredType(const QString& declaredType) {
    const QString t = declaredType.trimmed().toUpper();
    if (t.isEmpty() || t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("MEMO")))
        return ColumnKind::Text;
    if (t == QLatin1String("DATE") || t == QLatin1String("DATETIME")) return ColumnKind::Date;
    if (t == QLatin1String("BOOLEAN") || t == QLatin1String("YESNO") || t == QLatin1String("BIT")) return ColumnKind::Bool;
    if (t.contains(QLatin1String("INT")) || t == QLatin1String("COUNTER")) return ColumnKind::Integer;
    if (t.contains(QLatin1String("BLOB"))) return ColumnKind::Blob;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("NUM")) || t.contains(QLatin1String("DEC")) || t.contains(QLatin1String("CURRENCY")) ||
        t.contains(QLatin1String("MONEY")))
        return ColumnKind::Number;
    return ColumnKind::Text;
}

QString QuoteName(const QString& name) {
    // Doubles each embedded quote, so the name a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

namespace {

// Puts the caller's context, when given, before SQLite's latest message for this handle; a null
// handle gets a fixed text.
[[noreturn]] void failDb(sqlite3* db, const QString& what) {
    QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("The database could not be opened.");
    if (!what.isEmpty()) msg = what + QStringLiteral(": ") + msg;
    throw AppError(err::DatabaseFailure, msg, QStringLiteral("SQLite"));
}

// Maps the QVariant's type to a SQLite storage class: bools as 0/1, every integer width as int64,
// dates as ISO text, byte arrays as blobs, everything else as its toString text; invalid or null
// binds NULL.
void bindValue(sqlite3* db, sqlite3_stmt* st, int i, const QVariant& v) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, i);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool: rc = sqlite3_bind_int(st, i, v.toBool() ? 1 : 0); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong: rc = sqlite3_bind_int64(st, i, v.toLongLong()); break;
        case QMetaType::Double:
        case QMetaType::Float: rc = sqlite3_bind_double(st, i, v.toDouble()); break;
        case QMetaType::QDate: {
            const QByteArray iso = v.toDate().toString(Qt::ISODate).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because iso is
            // destroyed at the end of this case.
            rc = sqlite3_bind_text(st, i, iso.constData(), iso.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(st, i, b.constData(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i, t.constData(), t.size(), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    // A failed bind, such as an index past the statement's parameters, becomes an AppError.
    if (rc != SQLITE_OK) failDb(db, QString());
}

}  // namespace

// ---------------------------------------------------------------- Statement

Statement::Statement(sqlite3* db, const QString& sql, const QVariantList& params) : m_db(db) {
    // This constructor owns its statement (m_lender stays null), so release finalizes it instead
    // of returning it to a cache.
    if (!db) throw AppError(err::DatabaseFailure, QStringLiteral("The database is not open."));
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), text.size(), &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        failDb(db, QString());
    }
    // SQL of only whitespace or comments compiles to a null statement with SQLITE_OK; it is
    // refused here, with nothing to release.
    if (!m_stmt) throw AppError(err::DatabaseFailure, QStringLiteral("Empty statement."));
    bindAll(params);
}

Statement::Statement(Connection& c, const QString& sql, const QVariantList& params) : m_db(c.handle()) {
    m_stmt = c.borrow(sql);
    // Set only after borrow succeeded, so release hands back only a statement the cache actually
    // lent.
    m_lender = &c;
    bindAll(params);
}

// SQLite numbers parameters from 1, so params[0] binds to ?1.
void Statement::bindAll(const QVariantList& params) {
    try {
        for (int i = 0; i < params.size(); ++i) bindValue(m_db, m_stmt, i + 1, params[i]);
    } catch (...) {
        // No destructor runs for a constructor that throws.
        release();
        throw;
    }
}

Statement::~Statement() { release(); }

// Finalizing a null statement is a no-op, and m_stmt is nulled at the end, so a second call does
// nothing further.
void Statement::release() {
    if (!m_lender) {
        sqlite3_finalize(m_stmt);
    } else if (m_stmt) {
        // Nothing of this use stays behind: not the position, not the values bound.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_lender->giveBack(m_stmt);
    }
    m_stmt = nullptr;
}

bool Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        // Resetting on DONE leaves the statement ready to run again; a later step call reruns the
        // query from the start.
        sqlite3_reset(m_stmt);
        return false;
    }
    // Reset before throwing so that a later COMMIT never meets a statement in progress.
    const QString msg = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(m_stmt);
    throw AppError(err::DatabaseFailure, msg, QStringLiteral("SQLite"));
}

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }
QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, i)); }
QString Statement::declaredType(int i) const { return QString::fromUtf8(sqlite3_column_decltype(m_stmt, i)); }
QString Statement::tableName(int i) const { return QString::fromUtf8(sqlite3_column_table_name(m_stmt, i)); }
QString Statement::originName(int i) const { return QString::fromUtf8(sqlite3_column_origin_name(m_stmt, i)); }

// Returns the stored type of this row's value, not the declared one: a column declared INTEGER
// that holds text yields a QString, and NULL yields an invalid QVariant.
QVariant Statement::value(int i) const {
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qint64>(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
        // The byte count is read after the text pointer, so it counts the UTF-8 bytes just
        // fetched.
        return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(m_stmt, i));
        return QVariant(QByteArray(p, sqlite3_column_bytes(m_stmt, i)));
    }
    default: return QVariant();
    }
}

// ---------------------------------------------------------------- Connection

std::unique_ptr<Connection> Connection::open(const QString& path) {
    // Checked before opening because without SQLITE_OPEN_CREATE a missing file gives a vaguer
    // error, and SQLite would open a zero-length file as an empty database.
    const QFileInfo fi(path);
    if (!fi.exists() || !fi.isFile()) throw AppError(err::DatabaseFailure, QStringLiteral("Could not find file '%1'.").arg(path));
    if (fi.size() == 0) throw AppError(err::DatabaseFailure, QStringLiteral("'%1' is not a database.").arg(path));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        // A handle can exist even when open fails, so it is closed here; closing null is a no-op.
        sqlite3_close(db);
        throw AppError(err::DatabaseFailure, QStringLiteral("The database '%1' could not be opened: %2").arg(path, msg));
    }
    std::unique_ptr<Connection> c(new Connection(db, path));
    // Waits up to 2000 ms on another process's lock before a statement reports busy.
    sqlite3_busy_timeout(db, 2000);
    try {
        // A text file or garbage only shows itself at the first query.
        c->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (!c->tables().contains(QStringLiteral("Person")))
            throw AppError(err::DatabaseFailure, QStringLiteral("'%1' is not a household database.").arg(path));
        // A page cache large enough for a whole-family screen's query on a large household.
        // Deleted and overwritten content is zeroed, so a secret re-stored encrypted leaves no old copy in
        // the file's free space.
        c->executeScript(QStringLiteral("PRAGMA foreign_keys=OFF; PRAGMA cache_size=-16384; PRAGMA secure_delete=ON;"));
        c->upgrade();
    } catch (const AppError& e) {
        // Any AppError from these checks is rethrown as DatabaseFailure with only its description;
        // unique_ptr then destroys c, finalizing its statements and closing the handle.
        throw AppError(err::DatabaseFailure, e.description());
    }
    return c;
}

std::unique_ptr<Connection> Connection::create(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close(db);
        throw AppError(err::DatabaseFailure, msg);
    }
    std::unique_ptr<Connection> c(new Connection(db, path));
    c->upgrade();
    return c;
}

// Every cached statement, lent or idle, is finalized; sqlite3_close_v2 defers the real close while
// any other statement on the handle is still unfinalized.
Connection::~Connection() {
    for (const Cached& c : m_cache) sqlite3_finalize(c.stmt);
    sqlite3_close_v2(m_db);
}

// An idle statement with the same text is reused first. A text whose copy is already lent compiles
// a second copy, so nested uses of one query each get their own statement.
sqlite3_stmt* Connection::borrow(const QString& sql) {
    for (Cached& c : m_cache)
        if (!c.lent && c.sql == sql) {
            c.lent = true;
            return c.stmt;
        }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused many times.
    if (sqlite3_prepare_v3(m_db, text.constData(), text.size(), SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        failDb(m_db, QString());
    }
    if (!st) throw AppError(err::DatabaseFailure, QStringLiteral("Empty statement."));
    constexpr size_t kKept = 48;
    // Past 48 entries the first idle one, the oldest because entries are appended, is finalized to
    // make room; if every entry is lent, the cache simply grows.
    if (m_cache.size() >= kKept) {
        const auto idle = std::find_if(m_cache.begin(), m_cache.end(), [](const Cached& c) { return !c.lent; });
        if (idle != m_cache.end()) {
            sqlite3_finalize(idle->stmt);
            m_cache.erase(idle);
        }
    }
    // Marked lent at once, so the caller holds it until giveBack.
    m_cache.push_back({sql, st, true});
    return st;
}

// Found by pointer and marked idle, ready for the next borrow of the same text.
void Connection::giveBack(sqlite3_stmt* stmt) {
    for (Cached& c : m_cache)
        if (c.stmt == stmt) {
            c.lent = false;
            return;
        }
    // Pushed out while it was lent.
    sqlite3_finalize(stmt);
}

[[noreturn]] void Connection::fail(const QString& what) const { failDb(m_db, what); }

// The count is read before st is destroyed; sqlite3_changes reports the last completed INSERT,
// UPDATE or DELETE on the handle.
int Connection::execute(const QString& sql, const QVariantList& params) {
    Statement st(*this, sql, params);
    while (st.step()) {}
    return sqlite3_changes(m_db);
}

// sqlite3_exec runs each statement in turn and stops at the first error, leaving the earlier ones
// applied; nothing goes through the cache.
void Connection::executeScript(const QString& sql) {
    char* errmsg = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &errmsg) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(errmsg ? errmsg : "error");
        sqlite3_free(errmsg);
        throw AppError(err::DatabaseFailure, msg);
    }
}

qint64 Connection::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

// Each row is copied into QVariants, so nothing refers to the statement once it is handed back.
QVector<QVariantList> Connection::rows(const QString& sql, const QVariantList& params) {
    Statement st(*this, sql, params);
    QVector<QVariantList> out;
    const int n = st.columnCount();
    while (st.step()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row << st.value(i);
        out << row;
    }
    return out;
}

// Takes the first column of the first row; a query with no rows gives an invalid QVariant. The
// remaining rows are stepped through before the statement is released.
QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    Statement st(*this, sql, params);
    QVariant v;
    if (st.step() && st.columnCount() > 0) v = st.value(0);
    while (st.step()) {}
    return v;
}

QStringList Connection::tables() {
    QStringList out;
    for (const QVariantList& r :
         rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        out << r[0].toString();
    return out;
}

QStringList Connection::columns(const QString& table) {
    QStringList out;
    for (const QVariantList& r : rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table})) out << r[0].toString();
    return out;
}

// Autocommit is off while any BEGIN or SAVEPOINT is open, so this is true inside a Transaction.
bool Connection::inTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

qint64 Connection::layoutStamp() {
    // The schema's text stands for the program's layout; a file of an older build carries no stamp (0).
    static const QByteArray schema = QCryptographicHash::hash(SchemaSql().toUtf8(), QCryptographicHash::Sha256);
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(schema);
    // schema_version rises with every CREATE, ALTER or DROP in the file, so any such change alters
    // the stamp.
    h.addData(QByteArray::number(scalar(QStringLiteral("PRAGMA schema_version")).toLongLong()));
    const QByteArray digest = h.result();
    quint32 v = 0;
    // The first four digest bytes are read in the machine's byte order.
    std::memcpy(&v, digest.constData(), sizeof v);
    v &= 0x7fffffff;             // the file keeps a signed 32-bit number
    // 0 means an unstamped file, so a digest that masks to 0 is stored as 1.
    return v == 0 ? 1 : v;
}

bool Connection::upgrade() {
    // upgradeLayout writes the new stamp itself, so a file just upgraded matches on its next open.
    const bool compare = scalar(QStringLiteral("PRAGMA user_version")).toLongLong() != layoutStamp();
    if (compare) upgradeLayout();
    // Runs after the layout step so LUStates exists even in a new file, and whenever the table is
    // empty, whether the layout was compared or not.
    if (scalar(QStringLiteral("SELECT count(*) FROM LUStates")).toLongLong() == 0) {
        Transaction tx(*this);
        for (const QString& s : StateNames()) execute(QStringLiteral("INSERT INTO LUStates (Name) VALUES (?)"), {s});
        tx.commit();
    }
    return compare;
}

void Connection::upgradeLayout() {
    // Build the program's schema in memory and add to the file whatever it lacks.
    sqlite3* mem = nullptr;
    sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<Connection> model(new Connection(mem, QStringLiteral(":memory:")));
    model->executeScript(SchemaSql());

    // Compared lowercased because SQLite table names are case-insensitive.
    const QSet<QString> have = [&] {
        QSet<QString> s;
        for (const QString& t : tables()) s.insert(t.toLower());
        return s;
    }();
    // All changes run in one savepoint; a throw rolls back the whole upgrade and leaves
    // user_version as it was, so the next open compares again.
    Transaction tx(*this);
    for (const QVariantList& t : model->rows(
             QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"))) {
        const QString name = t[0].toString();
        if (!have.contains(name.toLower())) {
            // A missing table is created from the model's own CREATE statement.
            execute(t[1].toString());
            continue;
        }
        QHash<QString, QString> declared;
        for (const QVariantList& c : rows(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {name}))
            declared.insert(c[0].toString().toLower(), c[1].toString());
        const auto wanted = model->rows(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {name});
        // The declared kind decides how values are converted, so a column an older build declared as
        // another kind would refuse or round what the screens now store there.
        const bool retype = std::any_of(wanted.begin(), wanted.end(), [&](const QVariantList& c) {
            const auto it = declared.constFind(c[0].toString().toLower());
            return it != declared.cend() && KindOfDeclaredType(*it) != KindOfDeclaredType(c[1].toString());
        });
        if (retype) {
            rebuild(name, t[1].toString());
            continue;
        }
        // Only missing columns are added, and each carries only the schema's declared type, not
        // its defaults or constraints.
        for (const QVariantList& c : wanted) {
            const QString col = c[0].toString();
            if (!declared.contains(col.toLower()))
                execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(QuoteName(name), QuoteName(col), c[1].toString()));
        }
    }
    QSet<QString> indexes;
    for (const QVariantList& i : rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'")))
        indexes.insert(i[0].toString().toLower());
    // sql IS NOT NULL skips the automatic indexes SQLite makes for UNIQUE and PRIMARY KEY, which
    // have no statement.
    for (const QVariantList& i : model->rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='index' AND sql IS NOT NULL")))
        if (!indexes.contains(i[0].toString().toLower())) execute(i[1].toString());
    // Stamped after the last change of layout, so the stamp holds that change's count.
    execute(QStringLiteral("PRAGMA user_version = %1").arg(layoutStamp()));
    tx.commit();
}

// Renames the old table aside, creates the new one from the schema, adds to it any column only the
// old table had, copies every column by name, then drops the old table.
void Connection::rebuild(const QString& table, const QString& createSql) {
    const QString old = QStringLiteral("kv_old_") + table;
    execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QuoteName(table), QuoteName(old)));
    execute(createSql);
    QStringList keep;
    const QStringList now = columns(table);
    for (const QVariantList& c : rows(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {old})) {
        const QString col = c[0].toString();
        if (!now.contains(col, Qt::CaseInsensitive))
            execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(QuoteName(table), QuoteName(col), c[1].toString()));
        keep << QuoteName(col);
    }
    // Both sides list the same columns in the same order, IDs included. Example: old columns ID,
    // Name and Extra, with Extra added above, copy as "ID","Name","Extra" into the same columns.
    execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(QuoteName(table), keep.join(QLatin1Char(',')), QuoteName(old)));
    // The ID counter goes on from where it stood, so no deleted row's ID comes back.
    const QVariant counter = scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {old});
    // The counter is read before this DROP, which removes the old table's row from
    // sqlite_sequence.
    execute(QStringLiteral("DROP TABLE %1").arg(QuoteName(old)));
    // Only AUTOINCREMENT tables have a sqlite_sequence row; otherwise counter is invalid, which
    // isNull also reports, and nothing is set.
    if (!counter.isNull()) {
        // The copying INSERT may already have made a row for the new table; it is removed so only
        // one remains.
        execute(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"), {table});
        // Takes the larger of the old counter and the highest copied ID: a counter of 50 with a
        // highest ID of 42 stays 50, so the next row gets 51.
        execute(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, max(?, (SELECT coalesce(max(ID), 0) FROM %1)))")
                    .arg(QuoteName(table)),
                {table, counter});
    }
}

// ---------------------------------------------------------------- Transaction

namespace {
// The depth of open savepoints; each Transaction takes the next number, which assumes inner
// Transactions end before outer ones.
int g_savepoint = 0;
}

Transaction::Transaction(Connection& c) : m_c(c), m_n(++g_savepoint) {
    // Savepoints nest, so a save inside a larger operation joins that operation's transaction.
    try {
        m_c.execute(QStringLiteral("SAVEPOINT kv%1").arg(m_n));
    } catch (...) {
        // The number is given back so the count matches the savepoints actually open.
        --g_savepoint;
        throw;
    }
}

Transaction::~Transaction() {
    if (m_done) return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE follows to close
        // it; at the outermost level that ends the transaction.
        m_c.executeScript(QStringLiteral("ROLLBACK TO kv%1; RELEASE kv%1").arg(m_n));
    } catch (...) {
        LogCaught("rolling back a change that was not committed");
    }
    --g_savepoint;
}

void Transaction::commit() {
    // RELEASE of the outermost savepoint commits. An inner one merges into its enclosing savepoint
    // and is still undone if that one rolls back. If RELEASE throws, m_done stays false and the
    // destructor rolls back.
    m_c.execute(QStringLiteral("RELEASE kv%1").arg(m_n));
    m_done = true;
    --g_savepoint;
}

// ---------------------------------------------------------------- resources

QString SchemaSql() {
    QFile f(QStringLiteral(":/src/db/schema.sql"));
    // Read from the Qt resource on every call; a missing resource throws FileNotFound.
    if (!f.open(QIODevice::ReadOnly)) throw AppError(err::FileNotFound, QStringLiteral("The database schema is missing."));
    return QString::fromUtf8(f.readAll());
}

QStringList StateNames() {
    QFile f(QStringLiteral(":/resources/states.txt"));
    // A missing resource gives an empty list, so upgrade inserts no states. Each line is trimmed,
    // which also drops a trailing \r, and blank lines are skipped.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty()) out << QString::fromUtf8(line.trimmed());
    return out;
}

}  // namespace kv
