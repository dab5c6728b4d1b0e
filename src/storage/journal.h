#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The journal of a change of the household's files or of a backup set: which entries of one folder the
// change replaces, under which tag its staged and set-aside versions go, and whether it has been
// committed. Whatever happens to the program, the journal on the disk tells how to complete the change
// or undo it. It names its folder once (none: the household) and every entry by its bare name, so a
// household that moves takes its journal along, and a journal read back is followed only when it names
// nothing but the program's own names in that folder.
namespace kv::files {

// What a change does to one entry: the new version is written to its staged name beside it; then the
// entry is moved to its set-aside name and the staged version takes its place. Until the change is
// committed, the set-aside entry is the old version and putting it back undoes the change; afterwards
// it is removed (or kept, with `keep`). Where nothing stood, the set-aside name holds an empty
// placeholder from the start, so whatever stands at the entry's name is undone only when the change's
// own set-aside name shows that the change reached it.
struct Swap {
    QString name;
    bool database = false;   // a database file, with the journal files SQLite keeps beside it
    bool had = false;        // the entry existed when the change began
    bool keep = false;       // the old version is kept once the change is done: a database that would not open
};

inline const QString kFreshStart = QStringLiteral("fresh start");
inline const QString kRestore = QStringLiteral("restore");
inline const QString kStartupRestore = QStringLiteral("start-up restore");
inline const QString kBackup = QStringLiteral("backup");

struct Journal {
    QString kind;     // kFreshStart, kRestore, kStartupRestore or kBackup
    QString source;   // the database restored, for the report; only ever shown
    QString folder;   // a backup's folder (relative to the household when inside it); empty: the household
    QString tag;
    std::vector<Swap> swaps;
    bool committed = false;

    // The folder the change works in, and the paths of one entry's versions there.
    QString place() const;
    QString target(const Swap& s) const;
    QString staged(const Swap& s) const;
    QString aside(const Swap& s) const;
};

// Journals are small; anything larger is not one of them.
constexpr qint64 kJournalLimit = 16 * 1024;

// The journal of the change under way.
QString journalPath();
// The same journal as committed, prepared beside it: the commit renames it into place.
QString commitPath();
// A backup's journal kept while its folder cannot be found (a removed disk), until the folder is back.
QString pendingPath(const QString& tag);
QStringList pendingPaths();
// How a journal names a backup's folder: relative to the household when inside it, else whole.
QString folderForJournal(const QString& folder);

// Written whole (a new file synced, then renamed over the old one) and synced, so that after a crash it
// is either the old journal or the new one. Unless `durable`, it is written in place and unsynced: the
// caller syncs it before anything relies on it.
void writeJournal(const Journal& j, const QString& path, bool durable = true);
// The journal at `path` when it passes every check: a regular file of at most kJournalLimit bytes, of
// this program's form, naming only the program's own entries and tags in its folder. Otherwise none,
// with the reason in `why`.
std::optional<Journal> readJournal(const QString& path, QString& why);
// Unless `durable`, the removal may be lost in a crash: for a journal whose change is complete anyway.
void removeJournal(const QString& path, bool durable = true);

// Removes a file (with its database siblings) or a folder.
void removeSet(const QString& path, bool database);
// Completes a committed change or undoes one that was not; with `durable`, its folder is synced after.
void settle(const Journal& j, bool durable = true);

}  // namespace kv::files
