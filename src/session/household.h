#pragma once
#include <QString>
#include <QStringList>

// Where the household lives, and its first start.
namespace kv {

// The household folder the command line names ("--folder DIR" or "--folder=DIR", made absolute), else
// DefaultHouseholdFolder(). Other arguments are left alone. False, with the reason in `error`, when
// --folder names no folder.
bool ChooseHouseholdFolder(const QStringList& arguments, QString& folder, QString& error);

// Makes the household folder ready before start-up reads it. A new household (neither "Kinvault.mdb"
// nor "SplashDef.txt" in it) gets the default "SplashDef.txt" and an empty "Kinvault.mdb" made from
// the template, both from the installation. Every household gets the template, "Attachments" and
// "Backup" when it lacks them; no file it has is ever replaced, so a lost database is offered for
// restore at start-up rather than silently started anew. False, after a box saying why, when the
// folder cannot be made.
bool LayOutHousehold();

}  // namespace kv
