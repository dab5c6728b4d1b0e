#include "storage/exporttarget.h"

#include "platform/apperror.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <deque>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kv::files {

namespace {

[[noreturn]] void throwPathNotFound(const QString& chosen) {
    throw AppError(err::PathNotFound, QStringLiteral("Path not found: ") + shown(chosen));
}

[[noreturn]] void throwAccess(const QString& chosen, const QString& why) {
    throw AppError(kPathFileAccess,
                   QStringLiteral("Path/File access error: ") + shown(chosen) + QStringLiteral(" (") + why + QLatin1Char(')'));
}

#ifdef Q_OS_UNIX

// As many links as the system follows in one name.
constexpr int kMostLinks = 40;

QString systemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

FileIdentity identityOf(const struct stat& st) { return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)}; }

#endif

}  // namespace

#ifdef Q_OS_UNIX

ExportTarget::ExportTarget(const QString& chosen) : m_chosen(chosen) { follow(); }

void ExportTarget::follow() {
    QString absolute = QDir::fromNativeSeparators(m_chosen);
    // Made absolute without cleaning: "link/.." is the folder above the link's target, not the link's.
    if (!QDir::isAbsolutePath(absolute)) absolute = QDir::currentPath() + QLatin1Char('/') + absolute;
    // The names still to go, and the folders gone through, none of them a link.
    std::deque<QByteArray> ahead;
    const auto putAhead = [&](const QByteArray& path) {
        const QList<QByteArray> parts = path.split('/');
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            if (!it->isEmpty()) ahead.push_front(*it);
    };
    putAhead(QFile::encodeName(absolute));
    QList<QByteArray> folders;
    const auto pathOf = [&](const QList<QByteArray>& names) {
        QByteArray p;
        for (const QByteArray& n : names) p += '/' + n;
        return p.isEmpty() ? QString(QLatin1Char('/')) : QFile::decodeName(p);
    };
    // The end cannot be written: its folder is not there or cannot be gone through. Named as far as it went.
    const auto stopAt = [&](int code, const QByteArray& name, int folder) {
        m_folderError = code;
        QList<QByteArray> rest = folders;
        rest << name;
        for (const QByteArray& n : ahead) rest << n;
        m_end = pathOf(rest);
        m_reached = true;
        ::close(folder);
    };
    int folder = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        m_folderError = errno;
        m_end = absolute;
        m_reached = true;
        return;
    }
    int links = 0;
    while (!ahead.empty()) {
        const QByteArray name = ahead.front();
        ahead.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            if (folders.isEmpty()) continue;
            const int up = ::openat(folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (up < 0) return stopAt(errno, name, folder);
            ::close(folder);
            folder = up;
            folders.removeLast();
            continue;
        }
        struct stat st{};
        if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const int code = errno;
            if (code == ENOENT && ahead.empty()) {
                // A new file, in a folder that is there.
                m_folder = folder;
                m_name = name;
                m_end = pathOf(folders + QList<QByteArray>{name});
                m_reached = true;
                return;
            }
            return stopAt(code, name, folder);
        }
        if (S_ISLNK(st.st_mode)) {
            // As the system guards a folder every account writes in: a link someone else left there is
            // followed only when the folder is theirs.
            struct stat here{};
            if (::fstat(folder, &here) == 0 && (here.st_mode & S_ISVTX) && (here.st_mode & S_IWOTH) && st.st_uid != ::geteuid() &&
                st.st_uid != here.st_uid)
                return stopAt(EACCES, name, folder);
            if (++links > kMostLinks) {
                // A loop, or a chain longer than the system follows: where it leads cannot be told.
                ::close(folder);
                m_end = absolute;
                return;
            }
            QByteArray target(PATH_MAX, Qt::Uninitialized);
            const ssize_t n = ::readlinkat(folder, name.constData(), target.data(), static_cast<size_t>(target.size()));
            if (n < 0) return stopAt(errno, name, folder);
            if (n == 0 || n >= target.size()) return stopAt(n == 0 ? ENOENT : ENAMETOOLONG, name, folder);
            target.truncate(n);
            if (target.startsWith('/')) {
                const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
                if (root < 0) return stopAt(errno, name, folder);
                ::close(folder);
                folder = root;
                folders.clear();
            }
            putAhead(target);
            continue;
        }
        if (ahead.empty()) {
            m_folder = folder;
            m_name = name;
            m_end = pathOf(folders + QList<QByteArray>{name});
            m_reached = true;
            m_exists = true;
            m_plain = S_ISREG(st.st_mode);
            m_identity = identityOf(st);
            m_mode = st.st_mode;
            // Held, so that every look reads this very file; a pipe or a device is never opened.
            if (m_plain) {
                const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                struct stat held{};
                if (fd >= 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)) {
                    m_file = fd;
                    m_identity = identityOf(held);
                    m_mode = held.st_mode;
                } else if (fd >= 0) {
                    ::close(fd);
                }
            }
            return;
        }
        if (!S_ISDIR(st.st_mode)) return stopAt(ENOTDIR, name, folder);
        const int next = ::openat(folder, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) return stopAt(errno, name, folder);
        ::close(folder);
        folder = next;
        folders << name;
    }
    // The name ends in a folder ("." or ".." last, or the root): no file can be written there.
    m_end = pathOf(folders);
    m_reached = true;
    m_exists = true;
    m_folderError = EISDIR;
    struct stat st{};
    if (::fstat(folder, &st) == 0) m_identity = identityOf(st);
    ::close(folder);
}

ExportTarget::~ExportTarget() {
    if (m_file >= 0) ::close(m_file);
    if (m_folder >= 0) ::close(m_folder);
}

bool ExportTarget::head(qint64 size, QByteArray& out) const {
    if (m_file < 0) return false;
    out.resize(size);
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::pread(m_file, out.data() + got, static_cast<size_t>(size - got), got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        got += n;
    }
    out.truncate(got);
    return true;
}

bool ExportTarget::readOnly() const {
    if (!m_exists || m_folder < 0) return false;
    if (!(m_mode & S_IWUSR)) return true;
    // A file gone meanwhile is no read-only file: the write finds it changed.
    return ::faccessat(m_folder, m_name.constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT;
}

void ExportTarget::write(const std::function<QByteArray()>& next) const {
    if (m_folder < 0) {
        if (m_folderError == ENOENT || m_folderError == ENOTDIR) throwPathNotFound(m_chosen);
        throwAccess(m_chosen, systemReason(m_folderError ? m_folderError : EINVAL));
    }
    if (m_exists && !m_plain) throwAccess(m_chosen, QStringLiteral("%1 is not a plain file").arg(shown(m_chosen)));
    if (readOnly()) throwAccess(m_chosen, QStringLiteral("Existing file %1 is not writable").arg(shown(m_chosen)));

    // The new file beside it, under a name nobody else has.
    QByteArray temporary;
    int fd = -1;
    for (int tries = 0; tries < 100 && fd < 0; ++tries) {
        temporary = m_name + '.' + QByteArray::number(QRandomGenerator::global()->generate64() % 2176782336ULL, 36).rightJustified(6, '0');
        fd = ::openat(m_folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throwAccess(m_chosen, systemReason(errno));
    const auto discard = [&] { ::unlinkat(m_folder, temporary.constData(), 0); };
    try {
        // A file replaced keeps the permissions the person gave it.
        if (m_exists) ::fchmod(fd, m_mode & 07777);
        for (QByteArray chunk = next(); !chunk.isEmpty(); chunk = next()) {
            qsizetype done = 0;
            while (done < chunk.size()) {
                const ssize_t n = ::write(fd, chunk.constData() + done, static_cast<size_t>(chunk.size() - done));
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) throwAccess(m_chosen, systemReason(errno));
                done += n;
            }
        }
        if (::fsync(fd) != 0) throwAccess(m_chosen, systemReason(errno));
        const int closed = ::close(fd);
        fd = -1;
        if (closed != 0) throwAccess(m_chosen, systemReason(errno));
    } catch (...) {
        if (fd >= 0) ::close(fd);
        discard();
        throw;
    }

    const QString changed = QStringLiteral("another file came to stand at its name while it was being saved; nothing was written");
    const auto identityAt = [&](const QByteArray& name, FileIdentity& id) {
        struct stat st{};
        if (::fstatat(m_folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
        id = identityOf(st);
        return true;
    };
    FileIdentity there;
    if (!m_exists) {
        // Only into a name still free: whatever came there meanwhile is not written over.
        int rc = ::renameat2(m_folder, temporary.constData(), m_folder, m_name.constData(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A disk that cannot tell the system to keep the name free: the name is looked at just before.
            if (identityAt(m_name, there)) {
                discard();
                throwAccess(m_chosen, changed);
            }
            rc = ::renameat(m_folder, temporary.constData(), m_folder, m_name.constData());
        }
        if (rc != 0) {
            const int code = errno;
            discard();
            throwAccess(m_chosen, code == EEXIST ? changed : systemReason(code));
        }
    } else if (::renameat2(m_folder, temporary.constData(), m_folder, m_name.constData(), RENAME_EXCHANGE) == 0) {
        // The two traded names at once: what now has the temporary name is what stood there. Unless it is
        // the file reached and looked at, it goes back, untouched.
        if (!identityAt(temporary, there) || !(there == m_identity)) {
            if (::renameat2(m_folder, temporary.constData(), m_folder, m_name.constData(), RENAME_EXCHANGE) == 0) discard();
            throwAccess(m_chosen, changed);
        }
        discard();
    } else if (errno == EINVAL || errno == ENOSYS) {
        if (!identityAt(m_name, there) || !(there == m_identity)) {
            discard();
            throwAccess(m_chosen, changed);
        }
        if (::renameat(m_folder, temporary.constData(), m_folder, m_name.constData()) != 0) {
            const int code = errno;
            discard();
            throwAccess(m_chosen, systemReason(code));
        }
    } else {
        const int code = errno;
        discard();
        throwAccess(m_chosen, code == ENOENT ? changed : systemReason(code));
    }
    // The new name on the disk too.
    const int dir = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

#else

ExportTarget::ExportTarget(const QString& chosen) : m_chosen(chosen), m_end(resolvedPath(chosen)), m_reached(true) {
    const QFileInfo fi(m_end);
    m_exists = fi.exists();
    m_plain = fi.isFile();
}

ExportTarget::~ExportTarget() = default;

bool ExportTarget::head(qint64 size, QByteArray& out) const {
    QFile f(m_end);
    if (!f.open(QIODevice::ReadOnly)) return false;
    out = f.read(size);
    return true;
}

bool ExportTarget::readOnly() const {
    const QFileInfo fi(m_end);
    return fi.exists() && (!(fi.permissions() & QFileDevice::WriteOwner) || !fi.isWritable());
}

void ExportTarget::write(const std::function<QByteArray()>& next) const {
    if (!QFileInfo(m_end).absoluteDir().exists()) throwPathNotFound(m_chosen);
    QSaveFile file(m_end);
    if (!file.open(QIODevice::WriteOnly)) throwAccess(m_chosen, file.errorString());
    for (QByteArray chunk = next(); !chunk.isEmpty(); chunk = next())
        if (file.write(chunk) != chunk.size()) throwAccess(m_chosen, file.errorString());
    if (!file.commit()) throwAccess(m_chosen, file.errorString());
}

#endif

void ExportTarget::write(const QByteArray& bytes) const {
    bool given = false;
    write([&] { return std::exchange(given, true) ? QByteArray() : bytes; });
}

}  // namespace kv::files
