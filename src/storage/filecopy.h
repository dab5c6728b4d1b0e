#pragma once
#include <QString>

class QFile;
class QFileDevice;
struct stat;

// Copying, moving, removing, measuring and syncing the household's files.
namespace kv::files {

// Error numbers of file failures, as the original platform numbered them.
constexpr long kDeviceIoError = 57;
constexpr long kDiskFull = 61;
constexpr long kPathFileAccess = 75;

long numberForErrno(int code);
[[noreturn]] void throwFileError(int code, const QString& what, const QString& reason);
[[noreturn]] void throwFileError(const QFileDevice& f, int code, const QString& what);
[[noreturn]] void throwErrno(int code, const QString& what);

// Forces the file's data to the disk, what waits in its buffer included, so a rename that follows never
// leaves an empty or short file after a crash.
void syncFile(QFile& f, const QString& what);
// Best effort: makes the renames in a folder durable.
void syncFolder(const QString& dir) noexcept;
// Forces everything written below `path` to the disk.
void syncTree(const QString& path);
// Forces everything written at each of `paths` that exists to the disk, once for paths that share a
// file system where the system syncs a file system whole.
void syncAll(const QStringList& paths);

#ifdef Q_OS_UNIX
// Opens the plain file at `path` itself with `flags`: never what a link there leads to (errno ELOOP), nor
// anything else that is not a plain file and could block the program, such as a pipe (errno EINVAL). -1
// with errno when it cannot; what the file is goes into `st` when given.
int openPlainFile(const QString& path, int flags, struct stat* st = nullptr);
#endif

#ifdef Q_OS_UNIX
// Gives the file open at `fd` the permission bits `bits`, never set-ID bits, and the group `group`. Where it
// cannot take that group, its group gets no more than every other account has: it then opens to no group
// that could not open the file whose bits it takes. 0, or the errno of the failure.
int giveBits(int fd, unsigned bits, unsigned group);
// The classes (group 070, others 007) that a folder on the way to the folder `folder` (itself included) keeps
// out of a file there of the account `owner` and the group `group`: a class that lacks the search bit of one
// of them, or may lack it (a folder of another group or account), cannot open the file, whatever its bits.
// Every class where the way cannot be read.
unsigned keptOut(const QString& folder, unsigned owner, unsigned group);
#endif
// Gives the copy at `path`, file or folder, made for this account alone, once it is whole, the bits and group
// that let it open to nobody who cannot open `from` where it stands: the bits `from` gives each class, less every
// class a folder in front of it keeps out (keptOut), and no wider than what stands at `replaced` (followed where
// it is a link), group included; never set-ID bits (a folder keeps its set-group-ID bit where it takes the group
// of the folder it copies); readable and writable by its owner where `writable`. Where `from` is not there the
// copy stays this account's alone. A disk that keeps no permissions (a memory stick's FAT) refuses them: the copy
// then stays as it was made, and the failure is only logged.
void openLike(const QString& path, const QString& from, const QString& replaced = QString(), bool writable = false) noexcept;

// Removes a file or a folder with everything below it; links are removed, never followed.
void removeTree(const QString& path) noexcept;
// What a copy read and what the copies it made hold.
struct CopyTotals {
    qint64 read = 0;
    qint64 held = 0;
};
// Copies a file's bytes to a new file, made for this account alone, which takes the bits and group of a copy of
// the source (as openLike gives them) once whole when asked. A copy that fails is removed; a source that vanished since it
// was listed is named as such.
CopyTotals copyFile(const QString& from, const QString& to, bool keepPermissions);
// A new folder, for this account alone until whatever makes it gives it its own permissions.
void makeFolder(const QString& path);
// Copies a folder with everything below it into the existing folder `to`: files (also through links)
// and folders, not links to folders. Each file and folder takes the bits of a copy (openLike) once whole.
CopyTotals copyTree(const QString& from, const QString& to);
// Copies the files directly in `from` (also through links) into the existing folder `to`, each taking the bits
// of a copy once whole.
CopyTotals copyFiles(const QString& from, const QString& to);
// Puts `from` with everything below it at `to`, as second names of the same files where the disk allows.
void linkTree(const QString& from, const QString& to);
void renameOrThrow(const QString& from, const QString& to);

qint64 folderBytes(const QString& dir);
// Bytes in hundredths of kilobytes, rounded half to even.
qint64 centiKilobytes(qint64 bytes);
QString kilobytesText(qint64 centi);

// A database file with the files SQLite keeps beside it, moved or removed together. moveDatabaseSet moves
// the journal files first and the file last, so that no journal file comes to stand beside a file that
// is not its own; moveDatabaseFileFirst frees the file's name first, so that while the file stands at
// `from` its journal files stand beside it. removeDatabaseSet removes the journal files first and the
// file last.
void moveDatabaseSet(const QString& from, const QString& to);
void moveDatabaseFileFirst(const QString& from, const QString& to);
void removeDatabaseSet(const QString& path) noexcept;

}  // namespace kv::files
