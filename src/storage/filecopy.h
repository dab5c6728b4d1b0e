#pragma once
#include "storage/copyaccess.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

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
// Starts writing the plain file at `path` to the disk without waiting for it: a sync that follows has that much
// less to wait for. Best effort; durable only once synced.
void startWriting(const QString& path) noexcept;

#ifdef Q_OS_UNIX
// Opens the plain file at `path` itself with `flags`: never what a link there leads to (errno ELOOP), nor
// anything else that is not a plain file and could block the program, such as a pipe (errno EINVAL). -1
// with errno when it cannot; what the file is goes into `st` when given.
int openPlainFile(const QString& path, int flags, struct stat* st = nullptr);
#endif

// A file or folder held open, closed when it goes.
class Handle {
public:
    explicit Handle(int fd = -1) : m_fd(fd) {}
    ~Handle();
    Handle(Handle&& other) noexcept : m_fd(other.release()) {}
    Handle& operator=(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int fd() const { return m_fd; }
    bool held() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

#ifdef Q_OS_UNIX
// The name of what `fd` holds in the system's table of open files: a call by this name reaches the very file
// held, whatever stands at its path now. A handle made with O_PATH is reached only so.
QByteArray handleName(int fd);
// Logs that the disk refused `path` its permissions (errno `code`), as a disk that keeps none does: `what` says
// how it stays.
void logRefused(const char* what, const QString& path, int code);
// Gives the file or folder open at `fd` the bits and group of `access` (never set-ID bits but a folder's
// set-group-ID bit where `access` keeps it and the group is taken). Where it cannot take that group, its group
// gets no more than every other account has: it then opens to no group that could not open the file whose
// bits it takes. 0, or the errno of the failure.
int giveAccess(int fd, const CopyAccess& access);
// The classes (group 070, others 007) that a folder on the way to the folder `folder` (itself included) keeps
// out of a file there of the account `owner` and the group `group`: a class that lacks the search bit of one
// of them, or may lack it (a folder of another group or account, or one whose access list says more than its
// bits), cannot open the file, whatever its bits. Every class where the way cannot be read.
unsigned keptOut(const QString& folder, unsigned owner, unsigned group);
// Whether the file or folder at `path` (followed where it is a link), or the one open at `fd`, carries an access
// list that says more than its bits; one that cannot be read is taken to.
bool carriesAccessList(const QString& path);
bool carriesAccessList(int fd);
// Who, besides this account and the groups it is in, may `access` (02 write, 01 search) the file or folder held at
// `fd`, as its bits and access list say: every account (kOthersClass), or accounts of a group this account is not in,
// or accounts and groups its access list names (kGroupClass). Its owner is left out, as its own. An access list that
// cannot be read is taken to let them in.
unsigned outsiders(int fd, unsigned access);
// Whether an account outside this account and its groups may get through every folder on the real way to the folder
// held at `folder`, itself included: none of them keeps every such account out (the owner, where another account,
// counts). Where a folder on the way cannot be looked at, it is taken to.
bool outsidersReach(int folder);

// The access of a copy of the file or folder at `original` (followed where it is a link) where it stands, taking
// the name where `replaced` stands (accessOfCopy): its bits and group, less every class a folder in front of it
// keeps out (keptOut), owner only where it or such a folder carries an access list, no wider than `replaced`.
// None where `original` cannot be looked at.
std::optional<CopyAccess> accessOfCopyOf(const QString& original, const Replaced& replaced, OwnerAccess owner);
// Gives the copy open at `fd`, file or folder, `access` (giveAccess) and no access list: a copy carries none,
// also in a folder whose list would pass on to what is made in it. 0, or the errno of the failure.
int giveCopy(int fd, const CopyAccess& access);

// Makes the folder `name` in the folder open at `at` for this account alone: 0700 whatever the umask, with no
// access list, both given through the handle of the folder made, never by name. On a disk that keeps no
// permissions (a memory stick's FAT) the folder stays as the disk makes it, and the refusal is logged with
// `shownPath` and the reason. The folder made, held (O_PATH); -1 with errno where it could not be made, EEXIST
// where something stands at the name or another account's folder came to stand there.
int makeOwnFolderAt(int at, const char* name, const QString& shownPath);
#endif
// Makes the folder `path` and each missing folder above it for this account alone (makeOwnFolderAt); a folder
// that stands is followed, a link included, and kept as it is. Where `mayPass` is given, it is asked of every
// folder the way passes through, by its handle, before a name is looked up or anything is made in it: each folder
// a name is looked up in, and each folder on the real way to the folder a link leads to; where it answers false,
// the walk stops there. The folder, held; none, with errno, where it cannot be made or `mayPass` stopped it (EACCES).
Handle makeOwnFolders(const QString& path, const std::function<bool(int folder)>& mayPass = {});
// A new folder at `path`, whose folder stands, for this account alone (makeOwnFolderAt) until whatever makes
// it gives it its own permissions. The folder made, held; AppError where it cannot be made or something stands there.
Handle makeOwnFolder(const QString& path);

// Gives the copy at `copy`, file or folder, made for this account alone, once it is whole, the access of a copy
// of `original` where it stands (accessOfCopy): its bits and group, less every class a folder in front of it
// keeps out (keptOut), owner only where it or such a folder carries an access list, and no wider than what
// stands at `replaced` (followed where it is a link); it carries no access list. Where `original` is not there
// the copy stays this account's alone. A disk that keeps no permissions (a memory stick's FAT) refuses them:
// the copy then stays as it was made, and the refusal is logged with its path and reason.
void giveCopyAccess(const QString& copy, const QString& original, const QString& replaced, OwnerAccess owner) noexcept;

// Removes a file or a folder with everything below it; links are removed, never followed.
void removeTree(const QString& path) noexcept;
// What a copy read and what the copies it made hold.
struct CopyTotals {
    qint64 read = 0;
    qint64 held = 0;
};
// Whether a copy stays this account's alone, or takes the access of a copy of what it copies once whole.
enum class CopyAccessFrom { None, Original };
// Copies a file's bytes to a new file, made for this account alone, which takes the access of a copy of the
// source (giveCopyAccess) once whole where asked. A copy that fails is removed, and closed on every path, so the
// room it took is free again at once; a source that vanished since it was listed is named as such.
CopyTotals copyFile(const QString& from, const QString& to, CopyAccessFrom access);
// Copies a folder with everything below it into the existing folder `to`: files (also through links)
// and folders, not links to folders. Each file and folder takes the access of a copy (giveCopyAccess) once whole.
CopyTotals copyTree(const QString& from, const QString& to);
// Copies the files directly in `from` (also through links) into the existing folder `to`, each taking the bits
// of a copy once whole.
CopyTotals copyFiles(const QString& from, const QString& to);
// Gives the folder `made` (held; at `path`), made anew in place of the folder `original` (followed where it is a
// link) around the same files, what that one has: its whole mode (the sticky bit; the set-group-ID bit where it
// takes its group; never set-user-ID), its group and its access lists, through the handle. Where it cannot take the
// group, that group gets no more than every other account; where a list cannot be kept, the folder gets no group or
// others bits. What the disk refuses (a memory stick's FAT) is logged, and the folder stays as it was made.
void keepAccessOf(const Handle& made, const QString& path, const QString& original);
// Puts `from` with everything below it at `to`, as second names of the same files where the disk allows; each
// folder is made anew and keeps what the one it stands in for has (keepAccessOf).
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
