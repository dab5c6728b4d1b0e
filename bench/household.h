#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace kv {
class Connection;
}

namespace kvbench {

// What a generated household holds.
struct HouseholdSize {
    int members = 200;
    int records = 100000;        // rows over the record tables, members and attachments not counted
    int marriages = 20000;       // of those, in Marriage
    int attachments = 2000;      // rows in Attachments, each with its file in "Attachments/"
};

struct HouseholdReport {
    qint64 members = 0;
    qint64 records = 0;
    qint64 marriages = 0;
    qint64 attachments = 0;
    int tables = 0;              // record tables that received rows
    qint64 fileBytes = 0;        // size of "Kinvault.mdb"
};

// Writes a program folder for a household that kept its records for decades: "Kinvault.mdb" made
// from the program's own schema and filled, "Kinvault_Empty.mdb", "SplashDef.txt" (no splash, no
// password), "Attachments/" with one small file per attachment row, and an empty "Backup/". The same
// seed gives the same household. Throws kv::AppError or std::runtime_error on failure.
HouseholdReport MakeHousehold(const QString& folder, std::uint64_t seed, const HouseholdSize& size = {});

// Adds rows to one table of a household until `target` rows hold the `fixed` values (a kind, a parent;
// none: every row counts); returns how many were added. The rows are drawn as MakeHousehold draws them,
// owned by the household's members: neighbours differ, so a screen paging through them shows a new row
// at every move (copies of the table's own rows would sit next to their originals). Throws
// std::runtime_error on failure.
qint64 AddRecords(kv::Connection& c, const QString& table, qint64 target, const QHash<QString, QVariant>& fixed, std::uint64_t seed);

}  // namespace kvbench
