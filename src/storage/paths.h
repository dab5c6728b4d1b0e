#pragma once
#include <QString>
#include <QStringList>
#include <filesystem>

// The names of the household's files and the rules for the paths the file code may write. Every flow
// and the start-up recovery take their names from here: a change of files touches only the names below,
// inside the household or the one folder of a backup set.
namespace kv::files {

class ExportTarget;

inline const QString kDbName = QStringLiteral("Kinvault.mdb");
inline const QString kTemplateName = QStringLiteral("Kinvault_Empty.mdb");
inline const QString kAttachments = QStringLiteral("Attachments");
inline const QString kBackupFolder = QStringLiteral("Backup");
// The backup the backup dialog proposes in the household's "Backup" folder.
inline const QString kBackupName = QStringLiteral("KinvaultBackup.mdb");
inline const QString kSplashDefName = QStringLiteral("SplashDef.txt");
// The start-up restore keeps a database that would not open under this name and a time.
inline const QString kUnusablePrefix = QStringLiteral("Kinvault-unusable-");
inline const QString kNewTag = QStringLiteral(".new-");
inline const QString kOldTag = QStringLiteral(".old-");
// The files SQLite may keep beside a database; they travel with it.
inline const QStringList kDbSiblings = {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// How the disk compares names.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

std::filesystem::path fsPath(const QString& p);
// A path as the person reads it in a box.
QString shown(const QString& path);

bool existsNoFollow(const QString& path);
// A name of one entry in a folder: no separator, not "." or "..".
bool isPlainName(const QString& name);

// The tag a change gives its staged and set-aside names: a random 64-bit number in base 36, 13 letters
// and digits. Names carrying a tag of this exact form are the only ones the start-up cleaning removes.
QString newTag();
bool isTag(const QString& text);
QString stagedName(const QString& path, const QString& tag);
QString asideName(const QString& path, const QString& tag);
// True when `name` ends in a staging or set-aside tag (with a database's sibling ending after it).
bool isStagingName(const QString& name);

// The path as the system reaches it: every link followed where it stands and only then "..", also for
// a file or folder that does not exist yet and for a link that leads to nothing (a write through it
// would make the file it names).
QString resolvedPath(const QString& path);
bool samePath(const QString& a, const QString& b);
// True when `path` is `folder` or lies below it.
bool within(const QString& path, const QString& folder);
// A backup set folder is deleted and rewritten: never the program's attachments, the program or above.
bool unsafeBackupFolder(const QString& folder);
// The program's own files, which no export or backup may write: the names it keeps in the household
// folder, exactly as it makes them (the database and SQLite's names beside it, the lock, the change
// record with its unsynced, committed, waiting and set-aside copies, the staged and set-aside copies a
// change makes, tagged, a database kept as unusable, "SplashDef.txt", the template), the installed
// template and "SplashDef.txt", and the open database. A name that only begins like one of them is not
// the program's. Whether the file exists or not, by its real folder and name, so another spelling of
// the path or a link to it is the same file; a file that exists is also compared as a file, so a hard
// link to one, or another letter case on a disk that ignores case, is caught.
bool ownFile(const QString& path);
// Whether SQLite opens a database at `path`: its real path, with the name of a journal beside it, fits
// in the longest path SQLite takes.
bool databaseEngineTakes(const QString& path);
// Whether SQLite opens the household's database in `realFolder`, a path with no link in it: measured, not
// looked up, so that every folder above a file can be asked at once.
bool householdFits(const QString& realFolder);
// What of a household folder at `folder` SQLite cannot open, the first of: the household's database, under
// every name a change gives it, and the template beside it (Database); the backup the backup dialog
// proposes in its "Backup" folder, likewise (Backup). None where SQLite opens them all.
enum class TooLongFor { None, Database, Backup };
TooLongFor databaseEngineTakesFolder(const QString& folder);
// What a look into the file a write to `path` would reach shows of a household database (a SQLite
// database holding a "Person" table, what the program opens and a restore takes). Decided by reading
// alone: the file is not locked or changed, no journal is rolled back and nothing is made beside it.
enum class DatabaseLook {
    None,        // nothing there, not a file, or a file read whole that is no household database
    Household,   // a household database
    // A file that may be one and cannot be read whole: it cannot be read, SQLite cannot take its path,
    // it cannot be read as a database though it begins as one, or pages of it may lie in a write-ahead
    // log or a journal beside it.
    Unseen,
};
DatabaseLook lookForHouseholdDatabase(const QString& path);
// The same look into the very file an export reached and holds; a name that cannot be followed to its end
// is Unseen.
DatabaseLook lookForHouseholdDatabase(const ExportTarget& target);
// A household database, seen as one.
bool householdDatabase(const QString& path);
// The database whose journal, write-ahead log or log index `path` names, or whose change record (any of
// the names the program gives a record beside a household's database), by its real path; "" when the name
// is none of those.
QString companionsDatabase(const QString& path);
// The database beside which `path` is named as its change record (any of the names the program gives a
// record), by its real path; "" when it names no record.
QString recordsDatabase(const QString& path);
// Whether the file an export reached is one the household keeps, which no export may write: the program's
// own files, the stored copies in the household's "Attachments" folder, and every file of a backup set in
// its "Backup" folder (the database and its attachments folder, SQLite's names beside the database, the
// staged and set-aside copies a change makes). By its end's name, and as the file it holds, compared as
// ownFile compares.
bool keptForHousehold(const ExportTarget& target);
// Files no backup may replace: the program's own files, and anywhere the names SQLite or a change of
// files keep beside a database.
bool backupMayNotReplace(const QString& path);

}  // namespace kv::files
