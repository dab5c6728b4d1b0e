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

class ExportTarget;

// What a change does to one entry: the new version is written to its staged name beside it, marked as
// the change's own (changemark.h); then the entry is moved to its set-aside name and the staged version
// takes its place. Until the change is committed, the set-aside entry is the old version and putting it
// back undoes the change; afterwards it is removed (or kept, with `keep`), and the mark taken out of the
// new version. Where no folder stood, a marked placeholder holds the set-aside name from the start.
// Whatever stands at an entry's name is replaced or removed only while it carries the change's mark, and
// a placeholder or staged copy is removed only while it carries it: a record naming someone's file
// beside copies planted under the change's names touches nothing.
struct Swap {
    QString name;
    bool database = false;   // a database file, with the journal files SQLite keeps beside it
    bool had = false;        // the entry existed when the change began
    bool keep = false;       // the old version is kept once the change is done: a database that would not open
    // The file number and time of birth of the entry when the change began (none where it had none, its
    // disk keeps no such stamp, or the record was written without): what tells the very file or folder that
    // stood there from another one put in its place, once the change is undone.
    QString stamp;
    // The same of the copy the change made, once it is staged: what tells that copy from another put in its
    // place once its mark is out.
    QString made;
};

// The form of the records this version writes: every copy a change stages carries its mark.
constexpr int kJournalFormat = 4;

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
    int format = kJournalFormat;   // a record of format 3 marked its databases in the earlier, shorter form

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

// Written whole (a new file under a temporary name, synced, then renamed over the old one) and synced, so
// that after a crash it is either the old journal or the new one, and a write cut short leaves nothing
// that looks like a record under its name. Unless `durable`, it is written in place and unsynced: the
// caller syncs it before anything relies on it, and it becomes the record only by a rename.
void writeJournal(const Journal& j, const QString& path, bool durable = true);
// Whether the record at `path` is an empty plain file: a kill cut its writing before anything was in it,
// so nothing of its change had begun.
bool emptyRecord(const QString& path);
// Whether the plain file at `path` is what writing a record leaves, whole or cut short: empty, zeros
// only, or beginning as every record of this program begins (or a beginning of that). A file of another
// kind under a record's temporary names is not the program's.
bool recordWriteLeft(const QString& path);
// Whether the file an export reached is named as a change record and begins as every record this
// program writes begins: another household's record, whatever stands beside it.
bool holdsChangeRecord(const ExportTarget& target);
// A change record that stands: a file at a record's name, read as a record is read (never through a link,
// no more than a record can hold), that begins as every record of this program begins. Its change holds the
// record's own names beside its database and, where it reads as a record, every name it lists: each entry in
// the folder it names (a folder named relative to the household, from the record's own), with SQLite's names
// beside a database, and the change's staged and set-aside names for it.
struct StandingRecord {
    QString path;
    QString folder;           // the record's folder, by its real path
    QString database;         // the name of the database the record stands beside
    QStringList names;        // by their real paths
    // Whether the change holds `real`, a path with no link in it, whether anything stands there or not.
    bool holds(const QString& real) const;
};
// The change records that stand beside `real` and this household's own.
std::vector<StandingRecord> recordsStandingFor(const QString& real);
// The journal at `path` when it passes every check: a regular file of at most kJournalLimit bytes, of
// this program's form, naming only the program's own entries and tags in its folder. Otherwise none,
// with the reason in `why`. A journal an earlier version of the program wrote, whose copies carry no mark,
// is never followed: `why` says so, and `earlier`, when given, gets it, to tell what it names.
std::optional<Journal> readJournal(const QString& path, QString& why, std::optional<Journal>* earlier = nullptr);
// Unless `durable`, the removal may be lost in a crash: for a journal whose change is complete anyway.
void removeJournal(const QString& path, bool durable = true);

// The file number and time of birth of what stands at `path`, itself and not through a link: no other file
// or folder made there has both. "" where nothing stands, or on a disk that keeps no time of birth or does
// not keep its numbers (a memory stick's FAT numbers files anew when it is put in again).
QString fileStamp(const QString& path);
// Whether anything stands at `path`: a folder, or a database file or any of the journal files SQLite keeps
// beside it.
bool anyOfSet(const QString& path, bool database);
// Whether nothing of the change is left on the disk: no copy at an entry's name, staged or holding a
// set-aside name carries the change's mark, and no set-aside name holds anything. A record of such a
// change has nothing left to do: its settling had finished every entry when the program ended.
bool nothingLeftToSettle(const Journal& j);
// What settling a change did: the entries it completed or undid (as shown to the person), and why the
// record was not followed whole (empty when it was): an entry's set-aside name holds something while what
// stands at its name is not the change's marked copy, so that settling it would remove what the change did
// not make, or put it back over something (a set-aside version goes back to an empty place only while the
// change is to be undone: beside a committed change's other entries it would leave the set half old, half
// new); or, for a committed change, no entry's copy shows the change, so that nothing shows it was ever
// made there, or one entry's copy does not while another's set-aside version still stands, so that
// finishing would remove part of the old set while the new one is not whole.
// With it, what stands at each entry's name (in the record's order), so that a box claims an entry is the
// one the change left there, or the one that stood there before it, only where it is.
enum class Stands {
    Itself,    // the version the settling was to leave: the change's copy, or, undone, the entry as it was before it
    Nothing,   // nothing
    Other,     // something the settling cannot show to be that version: what the person may have put there
};
struct Settled {
    QStringList changed;
    QString why;
    std::vector<Stands> stands;
};
// Completes a committed change or undoes one that was not, each entry on its own by what it shows (a step
// after each but the last), so that a settling stopped anywhere is finished by the next. An undo goes
// through the entries, the last first. A completion first removes every entry's set-aside version, then
// takes the marks out of the new copies, the database's last: until the last set-aside version is gone,
// every new copy still shows it is the change's, and where one does not (the person removed or replaced
// it), nothing set aside is removed. It touches only what carries the change's mark, and puts an old
// version back only where nothing would be lost; an entry it may not settle so is left as it stands, but
// for its staged copy, which holds nothing but the change's. Where a committed change has such an entry,
// no entry's set-aside version is removed: together they are the old set, whole. The record at `record`
// goes with the last entry when the record is followed whole; otherwise it stays, for the caller to set
// aside.
Settled settle(const Journal& j, const QString& record);
// What stands at each entry's name of a committed change that has nothing left to settle: no copy shows
// the change by its mark any more, so an entry counts as its copy where its stamp shows it is, or, where the
// record has none, wherever one of its kind stands.
std::vector<Stands> completedStands(const Journal& j);
// The set-aside names of the change that stand on the disk: where an earlier version may be.
QStringList asideLeft(const Journal& j);

}  // namespace kv::files
