#include "storage/exportverdict.h"

#include "storage/exporttarget.h"
#include "storage/journal.h"
#include "storage/paths.h"

#include <QFileInfo>

namespace kv::files {

namespace {

ExportVerdict fromLook(DatabaseLook look, const QString& database = QString()) {
    if (look == DatabaseLook::Household) return {ExportVerdict::Is::HouseholdDatabase, database, {}};
    if (look == DatabaseLook::Unseen) return {ExportVerdict::Is::MayBeHouseholdDatabase, database, {}};
    return {};
}

}  // namespace

ExportVerdict exportVerdict(const ExportTarget& target) {
    // A journal written over leaves half a save in its database, a log written over takes its pages with it, a
    // change record written over, or a name of its change, leaves a household half changed.
    if (QFileInfo(target.chosen()).fileName() == kSplashDefName) return {ExportVerdict::Is::DefinitionFile, {}, {}};
    if (keptForHousehold(target)) return {ExportVerdict::Is::KeptForHousehold, {}, {}};
    if (const ExportVerdict v = fromLook(lookForHouseholdDatabase(target)); !v.mayWrite()) return v;
    if (const QString database = companionsDatabase(target.end()); !database.isEmpty())
        if (const ExportVerdict v = fromLook(lookForHouseholdDatabase(database), database); !v.mayWrite()) return v;
    if (holdsChangeRecord(target)) return {ExportVerdict::Is::ChangeRecord, {}, {}};
    for (const StandingRecord& record : recordsStandingFor(target.end()))
        if (record.holds(target.end())) return {ExportVerdict::Is::HeldForChange, {}, record.path};
    return {};
}

}  // namespace kv::files
