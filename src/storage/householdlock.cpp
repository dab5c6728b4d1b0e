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

// Takes the lock on `path`: its descriptor, or -1 with errno (EWOULDBLOCK: another process holds it);
// `opened` tells whether the file itself could be opened.
int takeLock(const QByteArray& path, bool& opened) {
    for (;;) {
        opened = false;
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return -1;
        opened = true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            ::close(fd);
            errno = code;
            return -1;
        }
        // The holder before may have removed the file between our open and our lock: lock the one there now.
        struct stat mine{}, there{};
        if (::fstat(fd, &mine) == 0 && ::lstat(path.constData(), &there) == 0 && mine.st_dev == there.st_dev && mine.st_ino == there.st_ino)
            return fd;
        ::close(fd);
    }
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
    bool opened = false;
    const int fd = takeLock(path, opened);
    if (fd < 0) {
        const int code = errno;
        holdings().remove(m_path);
        m_state = code == EWOULDBLOCK || code == EAGAIN ? State::HeldElsewhere : State::Failed;
        m_error = QString::fromLocal8Bit(strerror(code));
        if (m_state == State::HeldElsewhere) return;
        // What stands at the lock's name, for the person who has to clear it.
        struct stat there{};
        if (opened) m_obstacle = Obstacle::CannotLock;
        else if (::lstat(path.constData(), &there) != 0) m_obstacle = Obstacle::CannotMake;
        else if (S_ISDIR(there.st_mode)) m_obstacle = Obstacle::Folder;
        else if (S_ISLNK(there.st_mode)) {
            m_obstacle = Obstacle::Link;
            m_linkTarget = QFileInfo(m_path).symLinkTarget();
        } else if (!S_ISREG(there.st_mode)) m_obstacle = Obstacle::NotAFile;
        else m_obstacle = Obstacle::CannotMake;
        return;
    }
    const QByteArray text = holderText();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.constData(), static_cast<size_t>(text.size()), 0) != text.size() || ::fsync(fd) != 0) {
        // The lock is held all the same; only what it says for the person could not be written.
    }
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
    // Removed while still held, so that nobody locks the file on its way out.
    ::unlink(QFile::encodeName(m_path).constData());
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
