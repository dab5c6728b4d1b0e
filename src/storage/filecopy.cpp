#include "storage/filecopy.h"

#include "platform/apperror.h"
#include "platform/convert.h"
#include "storage/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kv::files {

long numberForErrno(int code) {
    switch (code) {
    case ENOSPC: case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return kDiskFull;
    case EACCES: case EPERM: case EROFS: return err::PermissionDenied;
    case ENOENT: return err::FileNotFound;
    case EEXIST: case ENOTEMPTY: return err::FileAlreadyExists;
    default: return kDeviceIoError;
    }
}

[[noreturn]] void throwFileError(int code, const QString& what, const QString& reason) {
    throw AppError(numberForErrno(code), what + QStringLiteral(": ") + reason);
}

[[noreturn]] void throwFileError(const QFileDevice& f, int code, const QString& what) {
    throwFileError(code, what, f.errorString());
}

[[noreturn]] void throwErrno(int code, const QString& what) {
    throwFileError(code, what, QString::fromLocal8Bit(strerror(code)));
}

// Forces the file's data to the disk, so a rename that follows never leaves an empty file after a crash.
void syncFile(QFile& f, const QString& what) {
#ifdef Q_OS_UNIX
    if (::fsync(f.handle()) != 0) throwErrno(errno, what);
#else
    Q_UNUSED(f);
    Q_UNUSED(what);
#endif
}

void syncFileAt(const QString& path) {
    QFile f(path);
    const QString what = QStringLiteral("'%1' could not be written to the disk").arg(shown(path));
    if (!f.open(QIODevice::ReadOnly)) throwFileError(f, errno, what);
    syncFile(f, what);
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
            if (it->is_directory(e2) && !it->is_symlink(e2))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, e2);
        }
    }
#ifndef Q_OS_UNIX
    if (fs::is_regular_file(st)) fs::permissions(root, fs::perms::owner_write, fs::perm_options::add, ec);
#endif
    fs::remove_all(root, ec);
}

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

// Copies a file's bytes to a new file, which keeps the read-only mark when asked; returns the bytes
// copied. A copy that fails is removed.
qint64 copyFile(const QString& from, const QString& to, bool keepPermissions) {
    const QString what = QStringLiteral("'%1' could not be copied").arg(shown(from));
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        const int code = errno;
        throwFileError(in, code, what);
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        const int code = errno;
        throwFileError(out, code, what);
    }
    qint64 total = 0;
    try {
        // One buffer for every file: a backup copies thousands of small attachments.
        static QByteArray buffer(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = in.read(buffer.data(), buffer.size());
            if (n < 0) {
                const int code = errno;
                throwFileError(in, code, what);
            }
            if (n == 0) break;
            if (out.write(buffer.constData(), n) != n) {
                const int code = errno;
                throwFileError(out, code, what);
            }
            total += n;
        }
        out.close();
        if (keepPermissions) copyMode(from, to);
    } catch (...) {
        out.close();
        removeTree(to);
        throw;
    }
    return total;
}

QFileInfoList filesIn(const QString& dir) {
    return QDir(dir).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
}

void makeFolder(const QString& path) {
    if (!QDir().mkdir(path)) throwErrno(errno, QStringLiteral("'%1' could not be created").arg(shown(path)));
}

// Copies a folder with everything below it into the existing folder `to`, for a backup set; returns the
// bytes copied.
qint64 copyTree(const QString& from, const QString& to) {
    qint64 total = 0;
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() && !fi.isSymLink()) {
            makeFolder(target);
            total += copyTree(fi.filePath(), target);
        } else if (fi.isFile()) {
            total += copyFile(fi.filePath(), target, true);
        }
    }
    return total;
}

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
        copyMode(from, to);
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

qint64 folderBytes(const QString& dir) {
    qint64 total = 0;
    for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (fi.isDir() && !fi.isSymLink()) total += folderBytes(fi.filePath());
        else if (fi.isFile()) total += fi.size();
    }
    return total;
}

qint64 centiKilobytes(qint64 bytes) {
    // bytes / 1024 * 100 == bytes * 25 / 256, exactly; the remainder decides the rounding.
    const qint64 n = bytes * 25;
    qint64 q = n / 256;
    const qint64 r = n % 256;
    if (r > 128 || (r == 128 && (q & 1))) ++q;
    return q;
}

QString kilobytesText(qint64 centi) { return CStr(static_cast<double>(centi) / 100.0); }

// A database file with the files SQLite keeps beside it; the journal files first, the file itself last,
// so that whenever the file has moved its journal files have moved with it.
void moveDatabaseSet(const QString& from, const QString& to) {
    for (qsizetype i = kDbSiblings.size() - 1; i >= 0; --i)
        if (existsNoFollow(from + kDbSiblings[i])) renameOrThrow(from + kDbSiblings[i], to + kDbSiblings[i]);
}

// Moving back: the file first, then its journal files, for the same reason.
void moveDatabaseSetBack(const QString& from, const QString& to) {
    for (const QString& s : kDbSiblings)
        if (existsNoFollow(from + s)) renameOrThrow(from + s, to + s);
}

void removeDatabaseSet(const QString& path) noexcept {
    for (const QString& s : kDbSiblings) removeTree(path + s);
}

}  // namespace kv::files

namespace kv {

double Kilobytes(qint64 bytes) { return static_cast<double>(files::centiKilobytes(bytes)) / 100.0; }

}  // namespace kv
