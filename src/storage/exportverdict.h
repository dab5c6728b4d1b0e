#pragma once
#include <QString>

// What the file an export reached is to a household, and so whether an export may write it: storage knows
// every file a household keeps, also those not there now; the boxes only put the verdict in words.
namespace kv::files {

class ExportTarget;

struct ExportVerdict {
    enum class Is {
        ThePersons,               // a file of the person's, or a name nothing holds: it may be written
        DefinitionFile,           // any "SplashDef.txt"
        KeptForHousehold,         // a file this household keeps
        HouseholdDatabase,        // a household database, wherever it stands
        MayBeHouseholdDatabase,   // a file that may be one and cannot be looked into whole
        ChangeRecord,             // the record of a change under way
        HeldForChange,            // a name a change under way holds, whether anything stands there now or not
    };
    Is is = Is::ThePersons;
    // For a name SQLite or a change record keeps beside a household database (or one that may be): that
    // database; "" for the file itself.
    QString database;
    // For a name a change under way holds: the record of that change.
    QString record;

    bool mayWrite() const { return is == Is::ThePersons; }
};

// The verdict on the very file `target` reached and holds: any "SplashDef.txt" by the name chosen; the
// household's own files, stored copies and backup sets; a household database wherever it stands (a backup on a
// stick, another household's), or a file that may be one, and the journal, write-ahead log, log index and
// change record names beside either; a change record that stands, and every name a change record standing
// beside the file, or this household's, holds for its change.
ExportVerdict exportVerdict(const ExportTarget& target);

}  // namespace kv::files
