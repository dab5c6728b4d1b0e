#pragma once
#include <QString>
#include <QStringList>

// Where the household lives, and its first start.
namespace kv {

// The household folder the command line names ("--folder DIR" or "--folder=DIR", made absolute), else
// DefaultHouseholdFolder(). Other arguments are left alone. False, with the reason in `error`, when
// --folder names no folder.
bool ChooseHouseholdFolder(const QStringList& arguments, QString& folder, QString& error);

// Makes the household folder, and each missing folder above it, for this account alone (0700, whatever the
// umask), as the household is claimed: every later step of the start has it. A folder that stands keeps its
// mode. False, after a box saying why, when it cannot be made.
bool MakeHouseholdFolder();

// Makes the household folder ready before start-up reads it. A new household (neither "Kinvault.mdb"
// nor "SplashDef.txt" in it) gets the default "SplashDef.txt" and an empty "Kinvault.mdb" made from
// the template, both from the installation, both for this account alone (0600). Every household gets the
// template, "Attachments" and "Backup" (0700) when it lacks them; no file it has is ever replaced, nor its
// mode changed, so a lost database is offered for restore at start-up rather than silently started anew.
// False, after a box saying why, when the folder is not there.
bool LayOutHousehold();

}  // namespace kv
