#pragma once
#include <QString>
#include <vector>

// The journal of a change of the household's files or of a backup set: which paths the change stages and
// sets aside, and whether it has been committed. Whatever happens to the program, the journal on the disk
// tells how to complete the change or undo it.
namespace kv::files {

// What a change does to one path: the new version is written to `staged` beside it; then the path is
// moved to `aside` and `staged` takes its place. Until the change is committed, `aside` is the old
// version and putting it back undoes the change; afterwards it is removed (or kept, with `keep`).
struct Swap {
    QString target, staged, aside;
    bool database = false;   // a database file, with the journal files SQLite keeps beside it
    bool had = false;        // the target existed when the change began
    bool keep = false;
};

inline const QString kFreshStart = QStringLiteral("fresh start");
inline const QString kRestore = QStringLiteral("restore");
inline const QString kStartupRestore = QStringLiteral("start-up restore");
inline const QString kBackup = QStringLiteral("backup");

struct Journal {
    QString kind;     // kFreshStart, kRestore, kStartupRestore or kBackup
    QString source;   // the database restored or the backup written, for the report
    std::vector<Swap> swaps;
    bool committed = false;
};

QString journalPath();
// Written whole and synced, so that after a crash it is either the old journal or the new one.
void writeJournal(const Journal& j);
// The journal left in the program folder; an unreadable one names nothing.
Journal readJournal();
void removeJournal();

// Removes a file (with its database siblings) or a folder.
void removeSet(const QString& path, bool database);
// Before the commit: the target gets its old version back and whatever the change made goes.
void undoSwap(const Swap& s);
// After the commit: what was set aside goes, unless it is kept.
void finishSwap(const Swap& s);
// Completes a committed change or undoes one that was not.
void settle(const Journal& j);

}  // namespace kv::files
