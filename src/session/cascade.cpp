#include "session/cascade.h"

#include "session/globals.h"

namespace kv {

void DeleteFromAllTables(const QString& sField, qint32 iID) {
    Connection& db = Db();
    Transaction tx(db);
    for (const QString& table : db.tables()) {
        // The old engine's own tables were never probed; keep that rule for files that still carry them.
        if (table.startsWith(QLatin1String("MSys"), Qt::CaseSensitive)) continue;
        if (!db.columns(table).contains(sField, Qt::CaseSensitive)) continue;
        db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuoteName(table), QuoteName(sField)), {iID});
    }
    tx.commit();
}

}  // namespace kv
