#pragma once
#include <QString>

namespace kv {

// Deletes the rows whose column sField (named exactly so, case included) equals iID from every table of
// the open database that has such a column. The database keeps no cascading rules of its own: this is
// the cascade of a member's records. Runs as one transaction (nesting into the caller's), so a failure
// leaves every table as it was; the failure passes to the caller.
void DeleteFromAllTables(const QString& sField, qint32 iID);

}  // namespace kv
