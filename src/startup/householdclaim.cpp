#include "startup/householdclaim.h"

#include "platform/log.h"
#include "session/globals.h"
#include "startup/householdserver.h"
#include "startup/refusals.h"
#include "startup/settlechanges.h"
#include "storage/householdfolder.h"
#include "storage/householdlock.h"
#include "storage/paths.h"

#include <QDir>

namespace kv {

namespace {

// How long a start waits for the program that holds the household's name to listen: one that has only just
// taken the name may not be listening yet. The whole exchange has its own, longer bound.
constexpr int kPatience = 1000;

bool refuseInUse() {
    ShowHouseholdInUse(HouseholdServer::askToComeForward(ProgramFolder(), kPatience).value_or(false));
    return false;
}

}  // namespace

HouseholdClaim::HouseholdClaim() = default;
HouseholdClaim::~HouseholdClaim() = default;

bool HouseholdClaim::take() {
    // Where the database engine cannot take the folder's path, the household's database would be taken for
    // lost and a new layout or a restore offered over it: nothing of the folder is made or touched.
    if (const files::TooLongFor tooLong = files::databaseEngineTakesFolder(ProgramFolder()); tooLong != files::TooLongFor::None) {
        ShowFolderPathTooLong(tooLong);
        return false;
    }
    // The lock lives in the household folder; a new household's folder is made here already, unless a folder on the
    // way to it lets another account put a folder of its own in its place.
    HouseholdRefusal refused;
    const files::Handle folder = MakeHouseholdFolder(refused);
    // A folder another account may write in may hold that account's files, and a database it may write, its
    // records; in one this account may not write, nothing typed could be saved: nothing of the household is read,
    // made or settled there. Told of the folder just made or found.
    if (!refused && folder.held()) refused = HouseholdRefused(folder);
    if (refused) {
        ShowHouseholdRefused(refused);
        return false;
    }
    if (!folder.held()) return false;
    auto lock = std::make_unique<files::HouseholdLock>();
    if (lock->state() == files::HouseholdLock::State::HeldElsewhere) return refuseInUse();
    // The lock had or not, a program may be running on the household: its lock file was removed under it,
    // it found none to be had, or this account cannot read its lock file. The name it holds tells.
    auto server = std::make_unique<HouseholdServer>(ProgramFolder());
    if (server->outcome() == HouseholdServer::Outcome::Taken) return refuseInUse();
    if (server->outcome() == HouseholdServer::Outcome::Failed) {
        // Without the name a later start is still refused where the lock holds; only this window cannot
        // be brought forward. A program that holds the name all the same is asked.
        qCDebug(lcKinvault).noquote() << "the household's name cannot be taken:" << server->error();
        if (const std::optional<bool> cameForward = HouseholdServer::askToComeForward(ProgramFolder(), 0)) {
            ShowHouseholdInUse(*cameForward);
            return false;
        }
    }
    if (UnsettleableChangeKeepsClosed(*lock)) return false;
    if (lock->held()) m_lock = std::move(lock);
    m_server = std::move(server);
    return true;
}

}  // namespace kv
