#pragma once
#include "platform/log.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kv {

// How the program treats a column's values, from its declared type.
enum class ColumnKind { Text, Integer, Number, Date, Bool, Blob };
ColumnKind KindOfDeclaredType(const QString& declaredType);

class Connection;

// One prepared statement; always finalized, or reset and handed back to its connection's cache.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql, const QVariantList& params = {});
    // Borrows the connection's compiled statement of the same text when there is one.
    Statement(Connection& c, const QString& sql, const QVariantList& params = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool step();                       // true while a row is available
    int columnCount() const;
    QString columnName(int i) const;
    QString declaredType(int i) const;
    QString tableName(int i) const;    // the base table the column comes from, "" for expressions
    QString originName(int i) const;   // the column's name in that table
    QVariant value(int i) const;       // raw storage value: null, qint64, double, QString, QByteArray
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    void bindAll(const QVariantList& params);
    void release();
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    Connection* m_lender = nullptr;    // the connection whose cache the statement goes back to
};

// The one connection to the household database file.
class Connection {
public:
    // Opens an existing database file; never creates one. A missing file, a file that is not a
    // database, or a database without a Person table raises AppError -2147467259.
    static std::unique_ptr<Connection> open(const QString& path);
    // Creates (or opens) a file and brings its tables up to the program's schema; for templates.
    static std::unique_ptr<Connection> create(const QString& path);
    ~Connection();

    const QString& path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // Runs an action query with bound parameters; returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs a script of several statements without parameters.
    void executeScript(const QString& sql);
    qint64 lastInsertId() const;
    // Every row of a query, read at once.
    QVector<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    QStringList tables();
    QStringList columns(const QString& table);
    bool inTransaction() const;

    // Adds the tables, columns and indexes of the program's schema that the file lacks, and fills the
    // state list when it is empty. A table with a column declared as another kind of value than the
    // schema declares (an older build's INTEGER where text is kept now) is rebuilt with the schema's
    // declarations: its rows, their IDs, the ID counter and any column the schema lacks are kept. Safe
    // to run on every open: a file this build has brought up to date and whose layout has not changed
    // since (its stamp says so) is not compared again. Returns whether the layout was compared.
    bool upgrade();

    // Throws the AppError that describes the connection's last failure.
    [[noreturn]] void fail(const QString& what = QString()) const;

private:
    friend class Statement;
    // Compiled statements kept by their text, so what runs again and again (a row read at every move, a
    // lookup, a count) is compiled once. Each is lent to one Statement at a time; the oldest idle one
    // makes room for a new text.
    struct Cached {
        QString sql;
        sqlite3_stmt* stmt;
        bool lent;
    };
    sqlite3_stmt* borrow(const QString& sql);
    void giveBack(sqlite3_stmt* stmt);
    std::vector<Cached> m_cache;

    Connection(sqlite3* db, QString path) : m_db(db), m_path(std::move(path)) {}
    // The stamp this build leaves on a file whose layout it has compared: the program's schema and the
    // file's own count of layout changes (PRAGMA schema_version) together, so any later change of the
    // layout, by anyone, makes the next open compare again.
    qint64 layoutStamp();
    void upgradeLayout();
    // Makes the table anew from the schema's statement and moves its rows over.
    void rebuild(const QString& table, const QString& createSql);
    sqlite3* m_db;
    QString m_path;
};

// One transaction: committed by commit(), rolled back if left without it.
class Transaction {
public:
    explicit Transaction(Connection& c);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& m_c;
    int m_n;
    bool m_done = false;
};

// Several reads run as one read of the file: the file is locked and checked for changes once, not once
// a statement (a move reads the row, its owner's name and its attachment count). Only reads belong inside.
// It always ends by releasing, also when left by an exception: rolling back could only undo work that a
// save run inside had already reported as kept.
class ReadTogether {
public:
    explicit ReadTogether(Connection& c) : m_t(c) {}
    ~ReadTogether() {
        try {
            m_t.commit();
        } catch (...) {
            // Not released: the transaction rolls back to where the reads began, which is where it stood.
            LogCaught("ending a read of the file");
        }
    }
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;

private:
    Transaction m_t;
};

// Quotes a table or column name for SQL.
QString QuoteName(const QString& name);

// The program's schema text and the state names shipped with it.
QString SchemaSql();
QStringList StateNames();

}  // namespace kv
