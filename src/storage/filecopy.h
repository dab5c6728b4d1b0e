#pragma once
#include <QFileInfoList>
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
#endif
// Gives the copy at `path`, made for this account alone, the permission bits of `like` once it is whole
// (giveBits): no wider than the plain file at `cap` where one stands, always readable and writable by its
// owner. Where `like` is not there, or the disk keeps no permissions, the copy stays this account's alone.
void openLike(const QString& path, const QString& like, const QString& cap = QString()) noexcept;

// Removes a file or a folder with everything below it; links are removed, never followed.
void removeTree(const QString& path) noexcept;
// Gives `to` the permissions of `from`, when `from` exists.
void copyMode(const QString& from, const QString& to);
// What a copy read and what the copies it made hold.
struct CopyTotals {
    qint64 read = 0;
    qint64 held = 0;
};
// Copies a file's bytes to a new file, made for this account alone, which takes the source's permission bits
// (never set-ID bits) once whole when asked. A copy that
// fails is removed; a source that vanished since it was listed is named as such.
CopyTotals copyFile(const QString& from, const QString& to, bool keepPermissions);
QFileInfoList filesIn(const QString& dir);
// A new folder, for this account alone until whatever makes it gives it its own permissions.
void makeFolder(const QString& path);
// Copies a folder with everything below it into the existing folder `to`: files (also through links)
// and folders, not links to folders. The folders it makes stay this account's alone.
CopyTotals copyTree(const QString& from, const QString& to);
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
