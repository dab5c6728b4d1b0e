#pragma once
#include <QString>
#include <QStringList>

// Where the household lives.
namespace kv {

// The household folder the command line names ("--folder DIR" or "--folder=DIR", made absolute), else
// DefaultHouseholdFolder(). Other arguments are left alone. False, with the reason in `error`, when
// --folder names no folder.
bool ChooseHouseholdFolder(const QStringList& arguments, QString& folder, QString& error);

}  // namespace kv
