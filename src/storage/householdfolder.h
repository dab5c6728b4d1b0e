#pragma once
#include "storage/filecopy.h"

// The household folder as a start finds it, and its first layout.
namespace kv {

// Makes the household folder, and each missing folder above it, for this account alone (files::makeOwnFolders),
// as the household is claimed: every later step of the start has it. A folder that stands keeps its mode. The
// folder, held; none, after a box saying why, when it cannot be made.
files::Handle MakeHouseholdFolder();

// Whether another account may have put its own files in the household: every account may write in the
// household's folder (others' write bit, sticky or not), or may write its database and reach it (no folder in
// front of the database's real path keeps every other account out). Told of the folder `folder` holds, and of
// the database found through it: nothing is looked up by name again.
enum class OpenToEveryAccount { No, Folder, Database };
OpenToEveryAccount HouseholdOpenToEveryAccount(const files::Handle& folder);

// Makes the household folder ready before start-up reads it. A new household (neither "Kinvault.mdb"
// nor "SplashDef.txt" in it) gets the default "SplashDef.txt" and an empty "Kinvault.mdb" made from
// the template, both from the installation, both for this account alone (0600). Every household gets the
// template, "Attachments" and "Backup" (0700) when it lacks them; no file it has is ever replaced, nor its
// mode changed, so a lost database is offered for restore at start-up rather than silently started anew.
// On a disk that keeps no permissions, what it makes stays as the disk makes it. False, after a box saying
// why, when the folder is not there.
bool LayOutHousehold();

}  // namespace kv
