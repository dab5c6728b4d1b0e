#include "storage/householdlock.h"

#include "platform/apperror.h"
#include "session/globals.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#include <memory>
#endif

namespace kv::files {

namespace {

// The locks this process holds, by path, with how often each is taken.
struct Holding {
#ifdef Q_OS_UNIX
    int fd = -1;
#else
    std::unique_ptr<QLockFile> file;
#endif
    int count = 0;
};
QHash<QString, Holding>& holdings() {
    static QHash<QString, Holding> h;
    return h;
}

#ifdef Q_OS_UNIX
// The holder's process, program and machine, in the form other programs' lock files use.
QByteArray holderText() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + QByteArrayLiteral("Kinvault") + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// Whether the descriptor is the file at `path` now: the holder before may have removed it, or a later
// program may have made a new one there after it was removed.
bool isFileAt(int fd, const QByteArray& path) {
    struct stat mine{}, there{};
    return ::fstat(fd, &mine) == 0 && ::lstat(path.constData(), &there) == 0 && mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

// Opens the lock file at `path`, made when missing, for writing where this account may write it and else for
// reading: a lock taken on either says whether a program holds the file. -1 with errno when it cannot be
// opened at all.
int openLockFile(const QByteArray& path, bool& writable) {
    writable = true;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        // Readable by every account whatever the umask, so that another account's start sees who holds it.
        struct stat st{};
        if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 07777) != 0644) ::fchmod(fd, 0644);
        return fd;
    }
    const int code = errno;
    if (code != EACCES && code != EPERM && code != EROFS) return -1;
    writable = false;
    fd = openPlainFile(QFile::decodeName(path), O_RDONLY);
    // Nothing there to read, or nothing a lock is taken on: the reason is that the file could not be made.
    if (fd < 0 && (errno == ENOENT || errno == EINVAL)) errno = code;
    return fd;
}

// Takes the lock on `path`: its descriptor, or -1 with errno (EWOULDBLOCK: another process holds it);
// `opened` tells whether the file itself could be opened, `writable` whether for writing.
int takeLock(const QByteArray& path, bool& opened, bool& writable) {
    for (;;) {
        opened = false;
        const int fd = openLockFile(path, writable);
        if (fd < 0) return -1;
        opened = true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(fd);
            errno = code;
            return -1;
        }
        // The holder before may have removed the file between our open and our lock: lock the one there now.
        if (isFileAt(fd, path)) return fd;
        ::close(fd);
    }
}

// The name of the account that owns the file at `path`, else its number.
QString ownerOf(const QByteArray& path) {
    struct stat st{};
    if (::lstat(path.constData(), &st) != 0) return QString();
    if (const passwd* pw = ::getpwuid(st.st_uid)) return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(st.st_uid);
}
#endif

}  // namespace

HouseholdLock::HouseholdLock() : m_path(ProgramPath(kDbName + QStringLiteral(".lock"))) {
    Holding& h = holdings()[m_path];
    if (h.count > 0) {
        ++h.count;
        m_state = State::Held;
        return;
    }
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(m_path);
    bool opened = false, writable = false;
    const int fd = takeLock(path, opened, writable);
    if (fd < 0) {
        const int code = errno;
        holdings().remove(m_path);
        m_state = code == EWOULDBLOCK || code == EAGAIN ? State::HeldElsewhere : State::Failed;
        m_error = QString::fromLocal8Bit(strerror(code));
        if (m_state == State::HeldElsewhere) return;
        // What stands at the lock's name, for the person who has to clear it.
        struct stat there{};
        if (opened) m_obstacle = Obstacle::CannotLock;
        else if (::lstat(path.constData(), &there) != 0) {
            if (code == ENOSPC || code == EDQUOT) m_obstacle = Obstacle::DiskFull;
            else if (code == EROFS) m_obstacle = Obstacle::ReadOnlyDisk;
            else m_obstacle = Obstacle::CannotMake;
        } else if (S_ISDIR(there.st_mode)) m_obstacle = Obstacle::Folder;
        else if (S_ISLNK(there.st_mode)) {
            m_obstacle = Obstacle::Link;
            m_linkTarget = QFileInfo(m_path).symLinkTarget();
        } else if (!S_ISREG(there.st_mode)) m_obstacle = Obstacle::NotAFile;
        else if (there.st_uid != ::geteuid() && (code == EACCES || code == EPERM)) {
            m_obstacle = Obstacle::OtherAccount;
            m_owner = ownerOf(path);
        } else if (code == EROFS) m_obstacle = Obstacle::ReadOnlyDisk;
        else m_obstacle = Obstacle::CannotMake;
        return;
    }
    // What the file says is only for the person who looks: a file this account cannot write keeps what its
    // own account wrote, and the lock holds all the same.
    const QByteArray text = holderText();
    if (writable && ::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0) == text.size())
        ::fsync(fd);
    h.fd = fd;
#else
    h.file = std::make_unique<QLockFile>(m_path);
    h.file->setStaleLockTime(0);
    if (!h.file->tryLock(0)) {
        m_state = h.file->error() == QLockFile::LockFailedError ? State::HeldElsewhere : State::Failed;
        if (m_state == State::Failed) m_obstacle = QFileInfo(m_path).isDir() ? Obstacle::Folder : Obstacle::CannotMake;
        holdings().remove(m_path);
        return;
    }
#endif
    h.count = 1;
    m_state = State::Held;
}

HouseholdLock::~HouseholdLock() {
    if (m_state != State::Held) return;
    auto it = holdings().find(m_path);
    if (it == holdings().end() || --it->count > 0) return;
#ifdef Q_OS_UNIX
    // Removed while still held, so that nobody locks the file on its way out; a file someone made at its
    // name after this one was removed belongs to the program that made it.
    const QByteArray path = QFile::encodeName(m_path);
    if (isFileAt(it->fd, path)) ::unlink(path.constData());
    ::close(it->fd);
#endif
    holdings().erase(it);
}

void HouseholdLock::require() const {
    switch (m_state) {
    case State::Held: return;
    case State::HeldElsewhere:
        throw AppError(kPathFileAccess, QStringLiteral("Another copy of the program is changing the household's files.  "
                                                       "Try again when it has finished."));
    case State::Failed:
        throw AppError(err::PermissionDenied, QStringLiteral("'%1' could not be created.").arg(shown(m_path)) +
                                                  (m_error.isEmpty() ? QString() : QStringLiteral("  ") + m_error));
    }
}

}  // namespace kv::files
