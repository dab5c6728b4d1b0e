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
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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

#ifdef Q_OS_UNIX
namespace {

// giveBits of a file now of the group `now`; true where it took `group`, and 0, or the errno of the failure.
int giveBitsFrom(int fd, unsigned now, unsigned bits, unsigned group, bool& taken) {
    bits &= 0777;
    taken = now == group || ::fchown(fd, static_cast<uid_t>(-1), group) == 0;
    if (!taken) bits = (bits & ~070u) | (bits & 070u & ((bits & 07u) << 3));
    return ::fchmod(fd, bits) == 0 ? 0 : errno;
}

}  // namespace

int giveBits(int fd, unsigned bits, unsigned group) {
    struct stat st{};
    if (::fstat(fd, &st) != 0) return errno;
    bool taken = false;
    return giveBitsFrom(fd, st.st_gid, bits, group, taken);
}

namespace {

// The path with every link resolved; empty where it cannot be.
QByteArray realPath(const QString& path) {
    char* real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!real) return {};
    QByteArray out(real);
    ::free(real);
    return out;
}

}  // namespace

unsigned keptOut(const QString& folder, unsigned owner, unsigned group) {
    // Whatever way a reader takes to the file, it passes every folder of its real path.
    QByteArray path = realPath(folder);
    if (path.isEmpty()) return 077;
    unsigned out = 0;
    for (;;) {
        struct stat st{};
        if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return 077;
        const unsigned m = st.st_mode;
        // The folder's own account, where it is not the file's, may be of either class; so may the members of the
        // folder's group, where it is not the file's.
        const bool itsAccount = st.st_uid == owner || (m & S_IXUSR);
        const bool sameGroup = st.st_gid == group;
        if (!itsAccount || !(m & S_IXOTH) || !(sameGroup || (m & S_IXGRP))) out |= 007;
        if (!itsAccount || !(m & S_IXGRP) || !(sameGroup || (m & S_IXOTH))) out |= 070;
        if (path == "/") return out;
        const qsizetype slash = path.lastIndexOf('/');
        path.truncate(slash == 0 ? 1 : slash);
    }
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

// The bits and group of a copy (openLike) of the file `is`, of whose classes `out` are kept out by the folders in
// front of it, given to the copy `copy` open at `fd`. 0, or the errno of the failure.
int copyBitsOf(int fd, const struct stat& copy, const struct stat& is, unsigned out, const QString& replaced, bool writable) {
    unsigned bits = is.st_mode & 0777 & ~out;
    struct stat at{}, was{};
    if (!replaced.isEmpty() && ::lstat(QFile::encodeName(replaced).constData(), &at) == 0) {
        if (::stat(QFile::encodeName(replaced).constData(), &was) != 0) {
            bits &= 0700;   // a link that leads nowhere: nobody opens what it replaces
        } else {
            unsigned cap = was.st_mode & 0777;
            // Of another group, each of the two groups' members may be of either class.
            if (was.st_gid != is.st_gid) {
                const unsigned both = cap & (cap >> 3) & 07;
                cap = (cap & 0700) | (both << 3) | both;
            }
            bits &= cap;
        }
    }
    if (writable) bits |= S_IRUSR | S_IWUSR;
    bool taken = false;
    if (const int code = giveBitsFrom(fd, copy.st_gid, bits, is.st_gid, taken)) return code;
    // A folder of the same group goes on giving what is made in it that group, as the folder it copies does.
    if (taken && S_ISDIR(copy.st_mode) && S_ISDIR(is.st_mode) && (is.st_mode & S_ISGID) && ::fchmod(fd, (bits & 0777) | S_ISGID) != 0)
        return errno;
    return 0;
}

}  // namespace

void openLike(const QString& path, const QString& from, const QString& replaced, bool writable) noexcept {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat copy{}, is{};
    const bool fits = fd >= 0 && ::fstat(fd, &copy) == 0 && (S_ISREG(copy.st_mode) || S_ISDIR(copy.st_mode));
    const QByteArray real = fits ? realPath(from) : QByteArray();
    // Nothing to take the bits of: the copy stays as it was made, this account's alone. A disk that keeps no
    // permissions (a memory stick's FAT) refuses them; the copy stays as it was made.
    if (!fits || (!real.isEmpty() && ::stat(real.constData(), &is) == 0 &&
                  copyBitsOf(fd, copy, is, keptOut(folderOf(real), is.st_uid, is.st_gid), replaced, writable) != 0))
        LogCaught("giving a copy the permissions of what it copies");
    if (fd >= 0) ::close(fd);
}

namespace {

// Closes a descriptor when it goes.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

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

}  // namespace

namespace {

// copyFile, the folders in front of `from` measured by `reach`.
CopyTotals copyFileIn(const QString& from, const QString& to, bool keepPermissions, FolderReach& reach) {
    const QString what = QStringLiteral("'%1' could not be copied").arg(shown(from));
    Fd in{::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC)};
    // A file listed a moment ago that is gone now was removed meanwhile.
    if (in.fd < 0 && errno == ENOENT) throwFileError(ENOENT, what, QStringLiteral("it is no longer there"));
    if (in.fd < 0) throwErrno(errno, what);
    struct stat source{};
    if (::fstat(in.fd, &source) != 0) throwErrno(errno, what);
    Fd out{::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)};
    if (out.fd < 0) throwErrno(errno, what);
    CopyTotals totals;
    int code = 0;
    struct stat copy{};
    totals.read = copyContent(in.fd, out.fd);
    if (totals.read < 0) code = errno;
    else if (::fstat(out.fd, &copy) != 0) code = errno;
    // Where the disk refuses the bits, the copy stays this account's alone.
    else if (keepPermissions && copyBitsOf(out.fd, copy, source, reach.keptOut(source), QString(), false) != 0)
        LogCaught("giving a copy the permissions of what it copies");
    totals.held = copy.st_size;
    if (code == 0 && ::close(out.fd) != 0) code = errno;
    out.fd = -1;
    if (code != 0) {
        ::unlink(QFile::encodeName(to).constData());
        throwErrno(code, what);
    }
    return totals;
}

}  // namespace

CopyTotals copyFile(const QString& from, const QString& to, bool keepPermissions) {
    // The folders in front of the file the name leads to.
    FolderReach reach(folderOf(realPath(from)));
    return copyFileIn(from, to, keepPermissions, reach);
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

void openLike(const QString& path, const QString& from, const QString& replaced, bool writable) noexcept {
    Q_UNUSED(replaced);
    try {
        if (QFileInfo::exists(from)) copyMode(from, path);
        if (writable) QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner);
    } catch (...) {
        LogCaught("giving a copy the permissions of what it copies");
    }
}

CopyTotals copyFile(const QString& from, const QString& to, bool keepPermissions) {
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
        if (keepPermissions) copyMode(from, to);
    } catch (...) {
        out.close();
        removeTree(to);
        throw;
    }
    totals.held = QFileInfo(to).size();
    return totals;
}
#endif

void makeFolder(const QString& path) {
    if (!QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throwErrno(errno, QStringLiteral("'%1' could not be created").arg(shown(path)));
}

namespace {

// The files directly in `from` (also through links) copied into the existing folder `to`, and where `deep`
// its folders with everything below them.
CopyTotals copyEntries(const QString& from, const QString& to, bool deep) {
    CopyTotals totals;
#ifdef Q_OS_UNIX
    FolderReach reach(from);
#endif
    QDirIterator it(from, QDir::Files | QDir::Hidden | (deep ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Filters()));
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString target = to + QLatin1Char('/') + fi.fileName();
        CopyTotals one;
        if (fi.isDir() && !fi.isSymLink()) {
            makeFolder(target);
            one = copyEntries(fi.filePath(), target, true);
            openLike(target, fi.filePath());
        } else if (fi.isFile()) {
#ifdef Q_OS_UNIX
            // A link's file stands in folders of its own.
            one = fi.isSymLink() ? copyFile(fi.filePath(), target, true) : copyFileIn(fi.filePath(), target, true, reach);
#else
            one = copyFile(fi.filePath(), target, true);
#endif
        }
        totals.read += one.read;
        totals.held += one.held;
    }
    return totals;
}

}  // namespace

// Copies a folder with everything below it into the existing folder `to`, for a backup set.
CopyTotals copyTree(const QString& from, const QString& to) { return copyEntries(from, to, true); }

CopyTotals copyFiles(const QString& from, const QString& to) { return copyEntries(from, to, false); }

// Puts `from` with everything below it at `to`: files as second names of the same data where the disk
// allows (copies elsewhere), folders with their permissions, symbolic links as links.
void linkTree(const QString& from, const QString& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(fsPath(from), ec);
    const QString what = QStringLiteral("'%1' could not be kept").arg(shown(from));
    if (fs::is_symlink(st)) {
        fs::copy_symlink(fsPath(from), fsPath(to), ec);
        if (ec) throwFileError(ec.value(), what, QString::fromLocal8Bit(ec.message().c_str()));
    } else if (fs::is_directory(st)) {
        makeFolder(to);
        for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            linkTree(fi.filePath(), to + QLatin1Char('/') + fi.fileName());
        openLike(to, from);
    } else if (fs::is_regular_file(st)) {
        fs::create_hard_link(fsPath(from), fsPath(to), ec);
        if (ec) copyFile(from, to, true);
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
