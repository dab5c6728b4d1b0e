/*
 * Turns the kept parts of a key query into SQL and asks the engine about single rows with it.
 * narrowed keeps the query's FROM and WHERE and adds a test on the ID column, so Holds and
 * Precedes judge rows as the full query would; PositionAmong binary-searches with Precedes, one
 * statement per probe.
 */
#include "db/keyquery.h"

namespace kv {

QString KeyQuery::Sql() const {
    QString sql = QStringLiteral("SELECT ") + id + QStringLiteral(" FROM ") + from;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order;
    return sql;
}

QString KeyQuery::narrowed(const QString& ids) const {
    QString sql = QStringLiteral("SELECT ") + id + QStringLiteral(" FROM ") + from + QStringLiteral(" WHERE ");
    // Parenthesised so a condition with OR still binds as a whole before the ID test is ANDed on.
    if (!where.isEmpty()) sql += QStringLiteral("(") + where + QStringLiteral(") AND ");
    return sql + id + ids;
}

bool KeyQuery::Holds(Connection& c, qint64 rowId) const {
    Statement st(c, narrowed(QStringLiteral(" = ?")), QVariantList(params) << rowId);
    return st.step();
}

bool KeyQuery::Precedes(Connection& c, qint64 a, qint64 b) const {
    if (order.isEmpty()) return a < b;
    Statement st(c, narrowed(QStringLiteral(" IN (?, ?) ORDER BY ")) + order + QStringLiteral(" LIMIT 1"), QVariantList(params) << a << b);
    return st.step() && st.value(0).toLongLong() == a;
}

int KeyQuery::PositionAmong(Connection& c, qint64 rowId, int count, const std::function<qint64(int)>& idAt) const {
    if (order.isEmpty()) return count;
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (Precedes(c, rowId, idAt(mid))) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

}  // namespace kv
