#pragma once
#include "db/connection.h"

#include <functional>

namespace kv {

// A query of row IDs in order, kept in its parts: SELECT <id> FROM <from> [WHERE <where>] [ORDER BY <order>].
// Kept so, one row can be placed among the others without reading every ID again: the query itself,
// narrowed to two rows, says which of them it lists first, with its own collations.
struct KeyQuery {
    QString id;              // the ID column: "Marriage.ID"
    QString from;            // what follows FROM, joins included
    QString where;           // the condition; "" for every row
    QString order;           // what follows ORDER BY; "" for the engine's own order
    QVariantList params;     // of the condition

    QString Sql() const;
    // Whether the query lists the row.
    bool Holds(Connection& c, qint64 rowId) const;
    // Whether the query lists row a before row b (both of them listed).
    bool Precedes(Connection& c, qint64 a, qint64 b) const;
    // Where the row goes among count rows listed in the query's order (idAt(i) is the ID of the i-th):
    // before the first of them that the query lists after it. Without an order, a new row comes last,
    // as the engine returns rows of a table in the order of their IDs.
    int PositionAmong(Connection& c, qint64 rowId, int count, const std::function<qint64(int)>& idAt) const;

private:
    QString narrowed(const QString& ids) const;
};

}  // namespace kv
