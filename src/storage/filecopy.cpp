#include "storage/filecopy.h"

#include "platform/apperror.h"
#include "platform/convert.h"
#include "platform/log.h"
#include "storage/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace kv::files {

long numberForErrno(int code) {
    switch (code) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case ENOENT: return err::FileNotFound;
    case EEXIST:
    case ENOTEMPTY: return err::FileAlreadyExists;
    default: return kDeviceIoError;
    }
}

[[noreturn]] void throwFileError(int code, const QString& what, const QString& reason) {
    throw AppError(numberForErrno(code), what + QStringLiteral(": ") + reason);
}

[[noreturn]] void throwFileError(const QFileDevice& f, int code, const QString& what) { throwFileError(code, what, f.errorString()); }

[[noreturn]] void throwErrno(int code, const QString& what) { throwFileError(code, what, QString::fromLocal8Bit(strerror(code))); }

// Forces the file's data to the disk, so a rename that follows never leaves an empty file after a crash.
void syncFile(QFile& f, const QString& what) {
    // What was written may still wait in the file object's buffer: it goes to the file first, or the sync
    // would make the file durable without it.
    if (!f.flush()) throwFileError(f, errno, what);
#ifdef Q_OS_UNIX
    if (::fsync(f.handle()) != 0) throwErrno(errno, what);
#else
    Q_UNUSED(f);
    Q_UNUSED(what);
#endif
}

// Best effort: makes the renames in a folder durable.
void syncFolder(const QString& dir) noexcept {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(dir);
#endif
}

// Forces everything written below `path` to the disk: one sync of its file system where the system
// offers it (thousands of attachment files cost one sync, as `cp` followed by `sync` does), otherwise
// every file and folder on its own.
void syncTree(const QString& path) {
    const QString what = QStringLiteral("'%1' could not be written to the disk").arg(shown(path));
#if defined(Q_OS_LINUX)
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwErrno(errno, what);
    const int rc = ::syncfs(fd);
    const int code = errno;
    ::close(fd);
    if (rc != 0) throwErrno(code, what);
#elif defined(Q_OS_UNIX)
    const QFileInfo fi(path);
    if (fi.isDir() && !fi.isSymLink())
        for (const QFileInfo& e : QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (!e.isSymLink()) syncTree(e.filePath());
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwErrno(errno, what);
    const int rc = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    if (rc != 0) throwErrno(code, what);
#else
    Q_UNUSED(what);
#endif
}

void syncAll(const QStringList& paths) {
#if defined(Q_OS_LINUX)
    // syncfs writes a whole file system: one call for each file system the paths are on.
    QList<dev_t> synced;
    for (const QString& p : paths) {
        struct stat st{};
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0 || synced.contains(st.st_dev)) continue;
        syncTree(p);
        synced << st.st_dev;
    }
#else
    for (const QString& p : paths)
        if (existsNoFollow(p)) syncTree(p);
#endif
}

void startWriting(const QString& path) noexcept {
#if defined(Q_OS_LINUX)
    const Handle fd(openPlainFile(path, O_RDONLY));
    if (fd.held()) ::sync_file_range(fd.fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(path);
#endif
}

#ifdef Q_OS_UNIX
int openPlainFile(const QString& path, int flags, struct stat* st) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat own{};
    struct stat& is = st ? *st : own;
    if (::fstat(fd, &is) != 0 || !S_ISREG(is.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}
#endif

// Removes a file or a folder with everything below it, read-only entries included; symbolic links are
// removed, never followed. Best effort: what cannot be removed stays. Only folders are made writable:
// a file's own mode does not keep it from going, and a file may have a second name (a hard link in a
// newer household folder) that must keep its mode.
void removeTree(const QString& path) noexcept {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fsPath(path);
    const fs::file_status st = fs::symlink_status(root, ec);
    if (!fs::exists(st)) return;
    if (fs::is_directory(st)) {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code e2;
            if (it->is_directory(e2) && !it->is_symlink(e2)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, e2);
        }
    }
#ifndef Q_OS_UNIX
    if (fs::is_regular_file(st)) fs::permissions(root, fs::perms::owner_write, fs::perm_options::add, ec);
#endif
    fs::remove_all(root, ec);
}

// Where the system has no handles to hold, a held value stands for the folder made.
Handle::~Handle() {
#ifdef Q_OS_UNIX
    if (m_fd >= 0) ::close(m_fd);
#endif
}

Handle& Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        Handle gone(m_fd);
        m_fd = other.release();
    }
    return *this;
}

#ifdef Q_OS_UNIX
QByteArray handleName(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

namespace {

constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultAccessList = "system.posix_acl_default";

// The permission bits of what `fd` holds set to `mode`, through the handle. 0, or the errno of the failure.
int changeMode(int fd, mode_t mode) {
    if (::fchmod(fd, mode) == 0) return 0;
    if (errno != EBADF) return errno;
    return ::chmod(handleName(fd).constData(), mode) == 0 ? 0 : errno;
}

// An access list in Linux's raw form: a 4-byte version, then 8-byte entries, each a 2-byte tag, 2-byte permissions
// and a 4-byte id. Runs `entry` (tag, permissions, id) on each; false where the list is not of that form.
template <class Entry> bool eachEntry(const QByteArray& list, Entry entry) {
    constexpr qsizetype kHeader = 4, kEntry = 8;
    if (list.size() < kHeader || (list.size() - kHeader) % kEntry != 0) return false;
    const auto number = [&](qsizetype at, int bytes) {
        unsigned n = 0;
        for (int i = bytes - 1; i >= 0; --i) n = (n << 8) | uchar(list[at + i]);
        return n;
    };
    for (qsizetype at = kHeader; at < list.size(); at += kEntry) entry(number(at, 2), number(at + 2, 2), number(at + 4, 4));
    return true;
}

// The tags of an access list's entries.
constexpr unsigned kListOwner = 0x01, kListAccount = 0x02, kListOwningGroup = 0x04, kListGroup = 0x08, kListMask = 0x10, kListOthers = 0x20;

// Whether the raw access list `list` names anyone beyond the owner, the group and every other account (an
// entry for a named account or group, or a mask): then the bits do not tell who may open the file.
bool saysMoreThanBits(const QByteArray& list) {
    bool more = false;
    const bool read = eachEntry(list, [&](unsigned tag, unsigned, unsigned) {
        if (tag != kListOwner && tag != kListOwningGroup && tag != kListOthers) more = true;
    });
    return !read || more;
}

// The raw access list that `read` (getxattr's way: a buffer and its size, the size wanted for none) gives: empty
// where there is none or the disk keeps none, nothing where it cannot be read.
template <class Read> std::optional<QByteArray> readAccessList(Read read) {
    QByteArray list(256, Qt::Uninitialized);
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t n = read(list.data(), static_cast<size_t>(list.size()));
        if (n >= 0) {
            list.truncate(n);
            return list;
        }
        if (errno == ENODATA || errno == ENOTSUP) return QByteArray();
        if (errno != ERANGE) return std::nullopt;
        const ssize_t wanted = read(nullptr, 0);
        list.resize(wanted > list.size() ? wanted : list.size() * 2);
    }
    return std::nullopt;
}

// Whether the access list `read` gives says more than the bits. None, or a disk that keeps none, leaves the bits to
// tell; a list that cannot be read is taken to say more.
template <class Read> bool listSaysMore(Read read) {
    const std::optional<QByteArray> list = readAccessList(read);
    return !list || (!list->isEmpty() && saysMoreThanBits(*list));
}

bool carriesAccessList(const QByteArray& path) {
    return listSaysMore([&](char* buffer, size_t size) { return ::getxattr(path.constData(), kAccessList, buffer, size); });
}

// Whether what is made in the folder `folder` may be given an access list by it: the folder carries a default
// list, or one that cannot be read. Only then is there one to take away from a file made there.
bool passesAccessListOn(const QString& folder) {
    if (::getxattr(QFile::encodeName(folder).constData(), kDefaultAccessList, nullptr, 0) >= 0) return true;
    return errno != ENODATA && errno != ENOTSUP;
}

// Takes away the access lists the copy open at `fd` was made with (a folder's default list passes to what is made
// in it, to a folder as its own default too): a copy carries none. `is` is what fstat tells of it. 0, or the errno
// of the failure.
int dropAccessLists(int fd, const struct stat& is) {
    for (const char* name : {kAccessList, kDefaultAccessList}) {
        if (name == kDefaultAccessList && !S_ISDIR(is.st_mode)) break;
        if (::fremovexattr(fd, name) == 0 || errno == ENODATA || errno == ENOTSUP) continue;
        if (errno != EBADF) return errno;
        if (::removexattr(handleName(fd).constData(), name) != 0 && errno != ENODATA && errno != ENOTSUP) return errno;
    }
    return 0;
}

int dropAccessLists(int fd) {
    struct stat st{};
    return ::fstat(fd, &st) != 0 ? errno : dropAccessLists(fd, st);
}

// The raw access list `name` of what `fd` holds (a handle of any kind, O_PATH included): empty where it carries none
// or its disk keeps none, nothing (errno set) where it cannot be read.
std::optional<QByteArray> accessListAt(int fd, const char* name) {
    const QByteArray at = handleName(fd);
    return readAccessList([&](char* buffer, size_t size) { return ::getxattr(at.constData(), name, buffer, size); });
}

// The path with every link resolved; empty where it cannot be.
QByteArray realPath(const QString& path) {
    char* real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!real) return {};
    QByteArray out(real);
    ::free(real);
    return out;
}

QString systemReason(int code) { return QString::fromLocal8Bit(strerror(code)); }

}  // namespace

void logRefused(const char* what, const QString& path, int code) {
    qCDebug(lcKinvault).noquote() << what << shown(path) << "--" << systemReason(code);
}

namespace {

// giveAccess, with what fstat tells of the file open at `fd` already in `st`.
int giveAccess(int fd, const struct stat& st, const CopyAccess& access) {
    const bool taken = st.st_gid == access.group || ::fchown(fd, static_cast<uid_t>(-1), access.group) == 0;
    mode_t bits = taken ? access.bits & 0777 : withoutGroup(access.bits);
    if (taken && access.setGroup) bits |= S_ISGID;
    return changeMode(fd, bits);
}

}  // namespace

int giveAccess(int fd, const CopyAccess& access) {
    struct stat st{};
    return ::fstat(fd, &st) != 0 ? errno : giveAccess(fd, st, access);
}

bool carriesAccessList(const QString& path) { return carriesAccessList(QFile::encodeName(path)); }

bool carriesAccessList(int fd) {
    return listSaysMore([fd](char* buffer, size_t size) { return ::fgetxattr(fd, kAccessList, buffer, size); });
}

namespace {

// Whether the account `account` is another than this one: root, which may do anything anyway, is not counted.
bool outsideAccount(uid_t account) { return account != ::geteuid() && account != 0; }

// Whether this account is of the group `group`: its own group, or one it was given.
bool inOwnGroups(gid_t group) {
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

}  // namespace

unsigned outsiders(int fd, unsigned access) {
    struct stat st{};
    if (::fstat(fd, &st) != 0) return kGroupClass | kOthersClass;
    unsigned out = st.st_mode & access ? kOthersClass : 0;
    const std::optional<QByteArray> list = accessListAt(fd, kAccessList);
    if (!list) return out | kGroupClass;
    if (list->isEmpty()) return (st.st_mode & (access << 3)) && !inOwnGroups(st.st_gid) ? out | kGroupClass : out;
    // The group class of a list: the owning group, and every account and group it names, each no wider than its mask.
    unsigned mask = 07;
    bool outsider = false;
    const bool read = eachEntry(*list, [&](unsigned tag, unsigned bits, unsigned id) {
        if (tag == kListMask) mask = bits;
        else if (!(bits & access)) return;
        else if (tag == kListOthers) out |= kOthersClass;
        // An entry naming the owner never applies: the owner's bits do.
        else if (tag == kListAccount && outsideAccount(id) && id != st.st_uid) outsider = true;
        else if (tag == kListOwningGroup && !inOwnGroups(st.st_gid)) outsider = true;
        else if (tag == kListGroup && !inOwnGroups(id)) outsider = true;
    });
    return !read || (outsider && (mask & access)) ? out | kGroupClass : out;
}

namespace {

// Runs `visit` on the folder held at `folder` and each folder above it, up to "/", while it answers true: the real
// way to a file there, which every reader of it takes, each folder looked at through its own handle. False where a
// folder cannot be looked at, or `visit` stopped.
template <class Visit> bool walkUp(int folder, Visit visit) {
    Handle at(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    for (;;) {
        struct stat st{}, above{};
        if (!at.held() || ::fstat(at.fd(), &st) != 0 || !S_ISDIR(st.st_mode) || !visit(at.fd(), st)) return false;
        Handle up(::openat(at.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!up.held() || ::fstat(up.fd(), &above) != 0) return false;
        if (above.st_dev == st.st_dev && above.st_ino == st.st_ino) return true;
        at = std::move(up);
    }
}

}  // namespace

unsigned keptOut(const QString& folder, unsigned owner, unsigned group) {
    const QByteArray real = realPath(folder);
    const Handle start(real.isEmpty() ? -1 : ::open(real.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    unsigned out = 0;
    const bool walked = start.held() && walkUp(start.fd(), [&](int at, const struct stat& st) {
        // An access list may keep out, or let through, anyone of either class.
                            if (carriesAccessList(handleName(at))) return false;
                            const unsigned m = st.st_mode;
                            // The folder's own account, where it is not the file's, may be of either class; so may the members of the
                            // folder's group, where it is not the file's.
                            const bool itsAccount = st.st_uid == owner || (m & S_IXUSR);
                            const bool sameGroup = st.st_gid == group;
                            if (!itsAccount || !(m & S_IXOTH) || !(sameGroup || (m & S_IXGRP))) out |= 007;
                            if (!itsAccount || !(m & S_IXGRP) || !(sameGroup || (m & S_IXOTH))) out |= 070;
                            return true;
                        });
    return walked ? out : 077;
}

bool outsidersReach(int folder) {
    bool kept = false;
    walkUp(folder, [&](int at, const struct stat& st) {
        // Its owner, where that is another account, gets through where it may search it, as may anyone else it lets.
        kept = !(outsideAccount(st.st_uid) && (st.st_mode & S_IXUSR)) && outsiders(at, 01) == 0;
        return !kept;
    });
    return !kept;
}

int makeOwnFolderAt(int at, const char* name, const QString& shownPath) {
    if (::mkdirat(at, name, 0700) != 0) return -1;
    const int fd = ::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st{}, parent{};
    // The folder made, not one another account put at its name meanwhile; on a disk without owners every entry
    // has the disk's.
    if (fd < 0 || ::fstat(fd, &st) != 0 || ::fstat(at, &parent) != 0 || (st.st_uid != ::geteuid() && st.st_uid != parent.st_uid)) {
        const int code = fd < 0 ? errno : EEXIST;
        if (fd >= 0) ::close(fd);
        errno = code;
        return -1;
    }
    // The folder above may pass its access list on, and an umask may have taken bits of the owner's own. A
    // set-group-ID bit it passed on stays: what is made in the folder goes on taking that folder's group.
    const mode_t own = 0700 | (st.st_mode & S_ISGID);
    int code = dropAccessLists(fd);
    if (code == 0 && (st.st_mode & 07777) != own) code = changeMode(fd, own);
    if (code != 0) logRefused("a folder made for this account alone stays as its disk made it:", shownPath, code);
    return fd;
}

namespace {

// Whether the entry `name` of the folder `at` is a link.
bool isLinkAt(int at, const char* name) {
    struct stat st{};
    return ::fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

Handle makeOwnFolders(const QString& path, const std::function<bool(int folder)>& mayPass) {
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    Handle at(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    QByteArray walked;
    bool passes = true;
    const auto ask = [&](int folder) { return passes = mayPass(folder); };
    for (const QByteArray& name : QFile::encodeName(absolute).split('/')) {
        if (!at.held()) return at;
        if (name.isEmpty()) continue;
        walked += '/' + name;
        // A link is followed by the system, through folders of its own: the folders above where it leads are asked
        // about as well, before anything is made there. The folder it leads to is asked as the next one on the way,
        // or is the folder the caller asked for.
        const bool link = mayPass && isLinkAt(at.fd(), name.constData());
        if (mayPass && !ask(at.fd())) break;
        int next = makeOwnFolderAt(at.fd(), name.constData(), QFile::decodeName(walked));
        // One that stands is followed, as the system follows it.
        if (next < 0 && errno == EEXIST) next = ::openat(at.fd(), name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int code = errno;
        at = Handle(next);
        if (link && at.held()) {
            const Handle above(::openat(at.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (above.held() && !walkUp(above.fd(), [&](int folder, const struct stat&) { return ask(folder); }) && !passes) break;
        }
        errno = code;
    }
    if (passes) return at;
    errno = EACCES;
    return Handle();
}

Handle makeOwnFolder(const QString& path) {
    const QFileInfo fi(path);
    const Handle parent(::open(QFile::encodeName(fi.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    Handle made(parent.held() ? makeOwnFolderAt(parent.fd(), QFile::encodeName(fi.fileName()).constData(), path) : -1);
    if (!made.held()) throwErrno(errno, QStringLiteral("'%1' could not be created").arg(shown(path)));
    return made;
}

namespace {

// The folder of a real path.
QString folderOf(const QByteArray& real) { return QFile::decodeName(real.left(std::max<qsizetype>(1, real.lastIndexOf('/')))); }

// What the folders in front of the files of one folder keep out, asked once for each account and group of them:
// a folder of thousands of attachments costs one walk.
class FolderReach {
public:
    explicit FolderReach(const QString& folder) : m_folder(folder) {}
    unsigned keptOut(const struct stat& of) {
        const quint64 key = (quint64(of.st_uid) << 32) | of.st_gid;
        const auto it = m_known.constFind(key);
        if (it != m_known.cend()) return *it;
        return *m_known.insert(key, files::keptOut(m_folder, of.st_uid, of.st_gid));
    }

private:
    QString m_folder;
    QHash<quint64, unsigned> m_known;
};

// What stands at `path`, as a copy taking that name replaces it: followed where it is a link.
Replaced replacedAt(const QString& path) {
    Replaced r;
    const QByteArray name = QFile::encodeName(path);
    struct stat at{}, was{};
    if (path.isEmpty() || ::lstat(name.constData(), &at) != 0) return r;
    if (::stat(name.constData(), &was) != 0) {
        r.is = Replaced::Is::LinkToNothing;
        return r;
    }
    r.is = Replaced::Is::File;
    r.mode = was.st_mode;
    r.group = was.st_gid;
    r.accessList = carriesAccessList(name);
    return r;
}

}  // namespace

int giveCopy(int fd, const CopyAccess& access) {
    if (const int code = dropAccessLists(fd)) return code;
    return giveAccess(fd, access);
}

std::optional<CopyAccess> accessOfCopyOf(const QString& original, const Replaced& replaced, OwnerAccess owner) {
    const QByteArray real = realPath(original);
    struct stat is{};
    if (real.isEmpty() || ::stat(real.constData(), &is) != 0) return std::nullopt;
    return accessOfCopy({is.st_mode, is.st_gid, carriesAccessList(real), keptOut(folderOf(real), is.st_uid, is.st_gid)}, replaced, owner);
}

void giveCopyAccess(const QString& copy, const QString& original, const QString& replaced, OwnerAccess owner) noexcept {
    const Handle fd(::open(QFile::encodeName(copy).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat made{};
    if (!fd.held() || ::fstat(fd.fd(), &made) != 0 || !(S_ISREG(made.st_mode) || S_ISDIR(made.st_mode))) {
        logRefused("a copy stays as it was made:", copy, fd.held() ? EINVAL : errno);
        return;
    }
    const std::optional<CopyAccess> access = accessOfCopyOf(original, replacedAt(replaced), owner);
    // Nothing to take the bits of: the copy stays this account's alone.
    const int code = access ? giveCopy(fd.fd(), *access) : dropAccessLists(fd.fd());
    // A disk that keeps no permissions (a memory stick's FAT) refuses them; the copy stays as it was made.
    if (code != 0) logRefused("a copy stays as it was made:", copy, code);
}

namespace {

// Writes all of `n` bytes; false with errno set when the disk refuses.
bool writeAll(int fd, const char* data, ssize_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, static_cast<size_t>(n));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= w;
    }
    return true;
}

// The bytes of `in` appended to `out` in user space; -1 with errno on a failure.
qint64 copyBytes(int in, int out) {
    // One buffer for every file: a backup copies thousands of small attachments.
    static QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), static_cast<size_t>(buffer.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) return total;
        if (!writeAll(out, buffer.constData(), n)) return -1;
        total += n;
    }
}

// The bytes of `in` copied to `out`, inside the system where it can (no trip through this program's
// memory), else through a buffer; -1 with errno on a failure.
qint64 copyContent(int in, int out) {
#ifdef Q_OS_LINUX
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n > 0) {
            total += n;
            continue;
        }
        if (n == 0) return total;
        if (errno == EINTR) continue;
        // This system or file system cannot: the plain way.
        if (total == 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL || errno == EBADF))
            return copyBytes(in, out);
        return -1;
    }
#else
    return copyBytes(in, out);
#endif
}

// Where a copy is made: whether its folder passes an access list on to what is made in it, asked once for every
// file made there.
enum class ListsPassedOn { No, Yes };

ListsPassedOn listsPassedOnIn(const QString& folder) { return passesAccessListOn(folder) ? ListsPassedOn::Yes : ListsPassedOn::No; }

// copyFile, the folders in front of `from` measured by `reach`, into a folder that passes access lists on or not.
// A backup copies thousands of attachments this way: the copy's access is given from what was already asked of
// it, and only the source's own access list is asked anew.
CopyTotals copyFileIn(const QString& from, const QString& to, CopyAccessFrom access, FolderReach& reach, ListsPassedOn lists) {
    const QString what = QStringLiteral("'%1' could not be copied").arg(shown(from));
    const Handle in(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC));
    // A file listed a moment ago that is gone now was removed meanwhile.
    if (!in.held() && errno == ENOENT) throwFileError(ENOENT, what, QStringLiteral("it is no longer there"));
    if (!in.held()) throwErrno(errno, what);
    struct stat source{};
    if (::fstat(in.fd(), &source) != 0) throwErrno(errno, what);
    Handle out(::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!out.held()) throwErrno(errno, what);
    CopyTotals totals;
    int code = 0;
    struct stat copy{};
    totals.read = copyContent(in.fd(), out.fd());
    if (totals.read < 0) code = errno;
    else if (::fstat(out.fd(), &copy) != 0) code = errno;
    else if (access == CopyAccessFrom::Original) {
        const CopyAccess given = accessOfCopy({source.st_mode, source.st_gid, files::carriesAccessList(in.fd()), reach.keptOut(source)}, {},
                                              OwnerAccess::AsOriginal);
        int refused = lists == ListsPassedOn::Yes ? dropAccessLists(out.fd(), copy) : 0;
        if (refused == 0) refused = giveAccess(out.fd(), copy, given);
        // Where the disk refuses the bits, the copy stays this account's alone.
        if (refused != 0) logRefused("a copy stays as it was made:", to, refused);
    }
    totals.held = copy.st_size;
    // Closed on every path, the first failure kept: a copy held open keeps its room on the disk, and the disk
    // busy, after its name is gone.
    if (::close(out.release()) != 0 && code == 0) code = errno;
    if (code != 0) {
        ::unlink(QFile::encodeName(to).constData());
        throwErrno(code, what);
    }
    return totals;
}

}  // namespace

CopyTotals copyFile(const QString& from, const QString& to, CopyAccessFrom access) {
    // The folders in front of the file the name leads to.
    FolderReach reach(folderOf(realPath(from)));
    return copyFileIn(from, to, access, reach, listsPassedOnIn(QFileInfo(to).path()));
}
#else
namespace {

// Gives `to` the permissions of `from`, when `from` exists.
void copyMode(const QString& from, const QString& to) {
    std::error_code ec;
    const auto st = std::filesystem::status(fsPath(from), ec);
    if (ec) return;
    std::filesystem::permissions(fsPath(to), st.permissions(), ec);
    if (ec)
        throwFileError(ec.value(), QStringLiteral("'%1' could not be given the permissions of '%2'").arg(shown(to), shown(from)),
                       QString::fromLocal8Bit(ec.message().c_str()));
}

}  // namespace

void giveCopyAccess(const QString& copy, const QString& original, const QString& replaced, OwnerAccess owner) noexcept {
    Q_UNUSED(replaced);
    try {
        if (QFileInfo::exists(original)) copyMode(original, copy);
        if (owner == OwnerAccess::ReadWrite) QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner);
    } catch (...) {
        LogCaught("giving a copy the permissions of what it copies");
    }
}

Handle makeOwnFolders(const QString& path, const std::function<bool(int folder)>&) { return Handle(QDir().mkpath(path) ? 1 : -1); }

Handle makeOwnFolder(const QString& path) {
    if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throwErrno(errno, QStringLiteral("'%1' could not be created").arg(shown(path)));
    return Handle(1);
}

CopyTotals copyFile(const QString& from, const QString& to, CopyAccessFrom access) {
    const QString what = QStringLiteral("'%1' could not be copied").arg(shown(from));
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) throwFileError(in, errno, what);
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) throwFileError(out, errno, what);
    CopyTotals totals;
    try {
        static QByteArray buffer(1 << 20, Qt::Uninitialized);
        for (qint64 n; (n = in.read(buffer.data(), buffer.size())) != 0; totals.read += n)
            if (n < 0 || out.write(buffer.constData(), n) != n) throwFileError(n < 0 ? in : out, errno, what);
        out.close();
        if (access == CopyAccessFrom::Original) copyMode(from, to);
    } catch (...) {
        out.close();
        removeTree(to);
        throw;
    }
    totals.held = QFileInfo(to).size();
    return totals;
}
#endif

namespace {

enum class Depth { Files, Everything };

// The files directly in `from` (also through links) copied into the existing folder `to`, and at the depth
// `Everything` its folders with everything below them.
CopyTotals copyEntries(const QString& from, const QString& to, Depth depth) {
    const bool deep = depth == Depth::Everything;
    CopyTotals totals;
#ifdef Q_OS_UNIX
    FolderReach reach(from);
    const ListsPassedOn lists = listsPassedOnIn(to);
#endif
    QDirIterator it(from, QDir::Files | QDir::Hidden | (deep ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Filters()));
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString target = to + QLatin1Char('/') + fi.fileName();
        CopyTotals one;
        if (fi.isDir() && !fi.isSymLink()) {
            makeOwnFolder(target);
            one = copyEntries(fi.filePath(), target, Depth::Everything);
            giveCopyAccess(target, fi.filePath(), QString(), OwnerAccess::AsOriginal);
        } else if (fi.isFile()) {
#ifdef Q_OS_UNIX
            // A link's file stands in folders of its own.
            one = fi.isSymLink() ? copyFile(fi.filePath(), target, CopyAccessFrom::Original)
                                 : copyFileIn(fi.filePath(), target, CopyAccessFrom::Original, reach, lists);
#else
            one = copyFile(fi.filePath(), target, CopyAccessFrom::Original);
#endif
        }
        totals.read += one.read;
        totals.held += one.held;
    }
    return totals;
}

#ifdef Q_OS_UNIX
// Gives the folder open at `made` (at `path`), made anew in place of the folder held at `original` around the same
// files, what that one has: its bits with the sticky bit; its group, and its set-group-ID bit where it takes that
// group; and its access lists as they are, its default list for what is made in it included. Never set-user-ID.
// Where it cannot take the group, that group gets no more than every other account, as a copy's; where a list cannot
// be read or kept (the disk keeps none, or the group would differ from the one it names), the folder gets no group or
// others bits and no list. What the disk refuses is logged.
void keepAccess(int made, int original, const QString& path) {
    struct stat was{}, is{};
    if (::fstat(original, &was) != 0 || ::fstat(made, &is) != 0) {
        logRefused("a folder put back stays as it was made:", path, errno);
        return;
    }
    const char* const names[] = {kAccessList, kDefaultAccessList};
    QByteArray lists[2];
    int code = 0;
    bool listed = false;
    for (int i = 0; i < 2; ++i) {
        const std::optional<QByteArray> read = accessListAt(original, names[i]);
        if (!read && code == 0) code = errno;
        lists[i] = read.value_or(QByteArray());
        listed = listed || !read || !lists[i].isEmpty();
    }
    const bool taken = is.st_gid == was.st_gid || ::fchown(made, static_cast<uid_t>(-1), was.st_gid) == 0;
    // The list names the folder's own group by its place, not by its number: on another group it would say another thing.
    bool kept = code == 0 && (taken || !listed);
    if (const int dropped = dropAccessLists(made)) {
        kept = false;
        if (code == 0) code = dropped;
    }
    for (int i = 0; i < 2 && kept; ++i)
        if (!lists[i].isEmpty() && ::fsetxattr(made, names[i], lists[i].constData(), static_cast<size_t>(lists[i].size()), 0) != 0) {
            kept = false;
            if (code == 0) code = errno;
            dropAccessLists(made);
        }
    // The bits go last: a list given changes them, and may take the set-group-ID bit away.
    mode_t mode = was.st_mode & (0777 | S_ISVTX);
    if (!taken) mode = withoutGroup(mode) | (mode & S_ISVTX);
    else if (was.st_mode & S_ISGID) mode |= S_ISGID;
    if (listed && !kept) mode &= ~mode_t(kGroupClass | kOthersClass);
    const int changed = changeMode(made, mode);
    if (changed != 0) logRefused("a folder put back stays as it was made:", path, changed);
    else if (code != 0) logRefused("a folder put back opens to its owner alone, its access list not kept:", path, code);
}

// keepAccessOf, the folder `original` itself where `follow` is false: never a folder a link there leads to.
void keepAccessOf(const Handle& made, const QString& path, const QString& original, bool follow) {
    // The folder made, reached through its handle: one that changes group and lists needs more than a path handle.
    const Handle at(made.held() ? ::open(handleName(made.fd()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1);
    const Handle was(::open(QFile::encodeName(original).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW)));
    if (!at.held() || !was.held()) logRefused("a folder put back stays as it was made:", path, made.held() ? errno : EBADF);
    else keepAccess(at.fd(), was.fd(), path);
}
#else
void keepAccessOf(const Handle&, const QString& path, const QString& original, bool) {
    try {
        copyMode(original, path);
    } catch (...) {
        LogCaught("giving a folder put back the permissions it had");
    }
}
#endif

}  // namespace

// Copies a folder with everything below it into the existing folder `to`, for a backup set.
CopyTotals copyTree(const QString& from, const QString& to) { return copyEntries(from, to, Depth::Everything); }

CopyTotals copyFiles(const QString& from, const QString& to) { return copyEntries(from, to, Depth::Files); }

void keepAccessOf(const Handle& made, const QString& path, const QString& original) { keepAccessOf(made, path, original, true); }

// Puts `from` with everything below it at `to`: files as second names of the same data where the disk
// allows (copies elsewhere), folders with their whole access (keepAccessOf), symbolic links as links.
void linkTree(const QString& from, const QString& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(fsPath(from), ec);
    const QString what = QStringLiteral("'%1' could not be kept").arg(shown(from));
    if (fs::is_symlink(st)) {
        fs::copy_symlink(fsPath(from), fsPath(to), ec);
        if (ec) throwFileError(ec.value(), what, QString::fromLocal8Bit(ec.message().c_str()));
    } else if (fs::is_directory(st)) {
        const Handle made = makeOwnFolder(to);
        for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            linkTree(fi.filePath(), to + QLatin1Char('/') + fi.fileName());
        keepAccessOf(made, to, from, false);
    } else if (fs::is_regular_file(st)) {
        fs::create_hard_link(fsPath(from), fsPath(to), ec);
        if (ec) copyFile(from, to, CopyAccessFrom::Original);
    }
}

void renameOrThrow(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec)
        throwFileError(ec.value(), QStringLiteral("'%1' could not be moved to '%2'").arg(shown(from), shown(to)),
                       QString::fromLocal8Bit(ec.message().c_str()));
}

#ifdef Q_OS_UNIX
namespace {

// The bytes of the files below the folder `name` of `parent`: each entry's size from one call on the
// open folder, without building a path for it.
qint64 bytesBelow(int parent, const char* name) {
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return 0;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 0;
    }
    qint64 total = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        struct stat st{};
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) total += bytesBelow(::dirfd(dir), e->d_name);
        // A link counts as the file it points to; a link to a folder is not followed.
        else if (S_ISLNK(st.st_mode) && ::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) total += st.st_size;
        else if (S_ISREG(st.st_mode)) total += st.st_size;
    }
    ::closedir(dir);
    return total;
}

}  // namespace

qint64 folderBytes(const QString& dir) { return bytesBelow(AT_FDCWD, QFile::encodeName(dir).constData()); }
#else
qint64 folderBytes(const QString& dir) {
    qint64 total = 0;
    for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (fi.isDir() && !fi.isSymLink()) total += folderBytes(fi.filePath());
        else if (fi.isFile()) total += fi.size();
    }
    return total;
}
#endif

qint64 centiKilobytes(qint64 bytes) {
    // bytes / 1024 * 100 == bytes * 25 / 256, exactly; the remainder decides the rounding.
    const qint64 n = bytes * 25;
    qint64 q = n / 256;
    const qint64 r = n % 256;
    if (r > 128 || (r == 128 && (q & 1))) ++q;
    return q;
}

QString kilobytesText(qint64 centi) { return CStr(static_cast<double>(centi) / 100.0); }

// The journal files first, the file itself last: whenever the file has moved its journal files have
// moved with it.
void moveDatabaseSet(const QString& from, const QString& to) {
    for (qsizetype i = kDbSiblings.size() - 1; i >= 0; --i)
        if (existsNoFollow(from + kDbSiblings[i])) renameOrThrow(from + kDbSiblings[i], to + kDbSiblings[i]);
}

// The file first, then its journal files: while the file is still at `from`, so are they.
void moveDatabaseFileFirst(const QString& from, const QString& to) {
    for (const QString& s : kDbSiblings)
        if (existsNoFollow(from + s)) renameOrThrow(from + s, to + s);
}

// The journal files first, the file last: no journal file outlives the file it belongs to.
void removeDatabaseSet(const QString& path) noexcept {
    for (qsizetype i = kDbSiblings.size() - 1; i >= 0; --i) removeTree(path + kDbSiblings[i]);
}

}  // namespace kv::files

namespace kv {

double Kilobytes(qint64 bytes) { return static_cast<double>(files::centiKilobytes(bytes)) / 100.0; }

}  // namespace kv
