#pragma once
#include <QString>
#include <cstdint>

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

}  // namespace kvbench
