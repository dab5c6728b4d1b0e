#pragma once
#include "storage/filecopy.h"

#include <QString>

// The household folder as a start finds it, and its first layout.
namespace kv {

// What keeps a start from opening the household: another account may have put its own files in it, or this
// account may not write it. Found through the folder held, before any file of the household is looked for.
struct HouseholdRefusal {
    enum class Why {
        None,
        // Another account may write in the household folder (sticky or not).
        OthersWriteFolder,
        // Another account may write the household's database, and reach it.
        OthersWriteDatabase,
        // Another account may move or replace what is in a folder on the way to the household, which has no sticky
        // bit: it could put a folder of its own in the household's place.
        OthersWriteOnTheWay,
        // This account may not write in the household folder, or not read or write its database.
        MayNotWriteFolder,
        MayNotWriteDatabase,
    };
    Why why = Why::None;
    QString path;              // the household folder, its database, or the folder on the way
    unsigned writers = 0;      // who else may write it (files::outsideWriters): S_IWOTH, S_IWGRP
    bool accessList = false;   // who may open it is said by an access list beyond its bits
    QString group;             // the name of its group
    QString owner;             // the name of the account it belongs to, where that is not this account
    bool sticky = false;       // a folder where every account keeps files of its own (the sticky bit): shared by design
    unsigned mode = 0;         // its permission bits
    int reason = 0;            // why this account may not write it (errno)
    bool unreadable = false;   // the database: this account may not even read it
    bool ownedHere() const { return owner.isEmpty(); }
    explicit operator bool() const { return why != Why::None; }
};

// Makes the household folder, and each missing folder above it, for this account alone (files::makeOwnFolders),
// as the household is claimed: every later step of the start has it. A folder that stands keeps its mode. Every
// folder on the way to it is checked first, nothing made in it before: one that lets an account outside this
// account and its groups write in it, without the sticky bit, refuses the household (`refused`). The folder,
// held; none, after a box saying why, when it cannot be made; none, with `refused` set, when it is refused.
files::Handle MakeHouseholdFolder(HouseholdRefusal& refused);

// Whether the household in the folder held may be opened: not where an account outside this account and its groups
// may write in the folder (every account, sticky or not, or a group this account is not in, by its bits or its
// access list), nor where one may write the database and reach it (no folder in front of the database's real path
// keeps it out); not where this account may not write in the folder, nor read and write its database (a folder or
// database of another account, a read-only one, a write-protected disk). Told of the folder `folder` holds, and of
// the database found through it: nothing is looked up by name again.
HouseholdRefusal HouseholdRefused(const files::Handle& folder);

// Makes the household folder ready before start-up reads it. A new household (neither "Kinvault.mdb"
// nor "SplashDef.txt" in it) gets the default "SplashDef.txt" and an empty "Kinvault.mdb" made from
// the template, both from the installation, both for this account alone (0600). Every household gets the
// template, "Attachments" and "Backup" (0700) when it lacks them; no file it has is ever replaced, nor its
// mode changed, so a lost database is offered for restore at start-up rather than silently started anew.
// On a disk that keeps no permissions, what it makes stays as the disk makes it. False, after a box saying
// why, when the folder is not there; AppError, with the reason, where something it makes cannot be made (a full
// disk, an installation file that cannot be read): the start then ends.
bool LayOutHousehold();

}  // namespace kv
