#include "storage/exporttarget.h"

#include "platform/apperror.h"
#include "session/globals.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopeGuard>
#include <deque>
#include <utility>
#include <vector>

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

FileIdentity identityFrom(const struct stat& st) { return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)}; }

QString changedMeanwhile() {
    return QStringLiteral("another file came to stand at its name while it was being saved; nothing was written");
}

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
            if (ahead.empty()) m_lastLinked = true;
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
            m_identity = identityFrom(st);
            m_mode = st.st_mode;
            m_group = st.st_gid;
            // Held, so that every look reads this very file; a pipe or a device is never opened.
            if (m_plain) {
                const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                struct stat held{};
                if (fd >= 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode)) {
                    m_file = fd;
                    m_identity = identityFrom(held);
                    m_mode = held.st_mode;
                    m_group = held.st_gid;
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
    if (::fstat(folder, &st) == 0) m_identity = identityFrom(st);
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

Replaced ExportTarget::replaced() const {
    // Told of the file held; one this account cannot read may carry a list that says more than its bits.
    if (m_exists)
        return {.is = Replaced::Is::File, .mode = m_mode, .group = m_group, .accessList = m_file < 0 || carriesAccessList(m_file)};
    return {.is = m_lastLinked ? Replaced::Is::LinkToNothing : Replaced::Is::Nothing};
}

bool ExportTarget::readOnly() const {
    if (!m_exists || m_folder < 0) return false;
    if (!(m_mode & S_IWUSR)) return true;
    // A file gone meanwhile is no read-only file: the write finds it changed.
    return ::faccessat(m_folder, m_name.constData(), W_OK, AT_EACCESS) != 0 && errno != ENOENT;
}

namespace {

// Where a new file is made on a disk that cannot make an unnamed one, and where what stood at the chosen name
// goes when the new file takes its place: a folder of the export's own beside the file, which no other account
// can enter. Nothing but this export puts anything in it, so what it finds there under the name it gave is its
// own; anything else stays.
class OwnFolder {
public:
    OwnFolder(int parent, const QString& where) : m_parent(parent), m_where(where) {}
    ~OwnFolder() { remove(); }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    // Makes it; the system's reason when it cannot be made.
    int make() {
        if (m_fd >= 0) return 0;
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray name = ".kinvault-export-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
            const int fd = makeOwnFolderAt(m_parent, name.constData(), m_where + QLatin1Char('/') + QFile::decodeName(name));
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) return errno;
            m_fd = fd;
            m_name = name;
            return 0;
        }
        return EEXIST;
    }
    int fd() const { return m_fd; }
    const QByteArray& name() const { return m_name; }
    // What stands in it, if anything. It is held until the folder goes: a file held keeps its number, so
    // that no file saved meanwhile is taken for it.
    bool holds(FileIdentity& id) {
        const int pin = ::openat(m_fd, kEntry, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st{};
        if (pin < 0) return false;
        m_pins.push_back(pin);
        if (::fstat(pin, &st) != 0) return false;
        id = identityFrom(st);
        return true;
    }
    // What the export may remove of what it holds, once the file is that one.
    void mayRemove(const FileIdentity& id) { m_removable = id; }
    // What it holds is not the export's: it stays, under `name` where it can take it; the name it stays under.
    QByteArray keep(const QByteArray& name) {
        m_keep = true;
        return ::renameat2(m_fd, kEntry, m_fd, name.constData(), RENAME_NOREPLACE) == 0 ? name : QByteArray(kEntry);
    }

    // Goes, with what it holds, unless that is kept.
    void remove() {
        if (m_fd < 0) return;
        // What it holds goes only where it is what the export may remove: its own file, or the file it replaced.
        FileIdentity held;
        if (!m_keep && holds(held) && held == m_removable) ::unlinkat(m_fd, kEntry, 0);
        for (int pin : m_pins) ::close(pin);
        m_pins.clear();
        // Removed only while it is still the folder made and empty: an empty folder someone put at its name stays.
        struct stat mine{}, there{};
        if (!m_keep && ::fstat(m_fd, &mine) == 0 && ::fstatat(m_parent, m_name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            identityFrom(mine) == identityFrom(there))
            ::unlinkat(m_parent, m_name.constData(), AT_REMOVEDIR);
        ::close(m_fd);
        m_fd = -1;
    }

    static constexpr const char* kEntry = "file";

private:
    int m_parent;
    QString m_where;
    int m_fd = -1;
    QByteArray m_name;
    bool m_keep = false;
    FileIdentity m_removable;
    std::vector<int> m_pins;
};

// Whether the system makes unnamed files here and lets them be given a name.
bool unnamedFilesLinkable() {
    static const bool linkable = ::access("/proc/self/fd", X_OK) == 0;
    return linkable;
}

// Gives the unnamed file open at `fd` a name, only where none stands.
int linkUnnamed(int fd, int folder, const char* name) {
    return ::linkat(AT_FDCWD, handleName(fd).constData(), folder, name, AT_SYMLINK_FOLLOW);
}

// As many times as the export trades names back while other saves keep coming.
constexpr int kMostTrades = 16;

// Puts the export's file, made in its own folder, at `name` in `folder` in place of the file looked at, and
// only of it.
void tradePlaces(OwnFolder& own, int folder, const QByteArray& name, const FileIdentity& looked, const FileIdentity& made,
                 const QString& chosen, const QString& where) {
    const auto trade = [&] { return ::renameat2(folder, name.constData(), own.fd(), OwnFolder::kEntry, RENAME_EXCHANGE); };
    // Looked at just before, so that a save that came meanwhile is left alone without a trade; on a disk that
    // cannot trade two names at once, this look is all there is.
    const auto stillLooked = [&] {
        struct stat st{};
        return ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && identityFrom(st) == looked;
    };
    if (!stillLooked()) throwAccess(chosen, changedMeanwhile());
    if (trade() != 0) {
        const int code = errno;
        if (code != EINVAL && code != ENOSYS) throwAccess(chosen, code == ENOENT ? changedMeanwhile() : systemReason(code));
        if (::renameat(own.fd(), OwnFolder::kEntry, folder, name.constData()) != 0) throwAccess(chosen, systemReason(errno));
        return;
    }
    // The names traded at once: the export's folder holds what stood at the name. The file looked at goes
    // with the folder, as a save replaces it.
    FileIdentity out;
    if (own.holds(out) && out == looked) {
        own.mayRemove(looked);
        return;
    }
    // Another save came to stand at the name after the look: it goes back and the export's file comes out.
    // Where yet another save took the name meanwhile, that one is traded back in turn, so that the latest
    // save stands at the name; the export removes only its own file, and a save it holds that a later one
    // replaced stays, named.
    FileIdentity atName = made;
    for (int round = 0; round < kMostTrades; ++round) {
        const FileIdentity putBack = out;
        if (trade() != 0 || !own.holds(out)) break;
        if (out == made) throwAccess(chosen, changedMeanwhile());
        if (out == atName) break;
        atName = putBack;
    }
    const QByteArray kept = own.keep(name);
    throwAccess(chosen,
                QStringLiteral("another program saved it again while it was being saved; its latest save stands, nothing was "
                               "written, and its earlier save was kept as %1")
                    .arg(shown(where + QLatin1Char('/') + QFile::decodeName(own.name()) + QLatin1Char('/') + QFile::decodeName(kept))));
}

}  // namespace

void ExportTarget::write(const std::function<QByteArray()>& next, std::optional<unsigned> newBits) const {
    if (m_folder < 0) {
        if (m_folderError == ENOENT || m_folderError == ENOTDIR) throwPathNotFound(m_chosen);
        throwAccess(m_chosen, systemReason(m_folderError ? m_folderError : EINVAL));
    }
    if (m_exists && !m_plain) throwAccess(m_chosen, QStringLiteral("%1 is not a plain file").arg(shown(m_chosen)));
    if (readOnly()) throwAccess(m_chosen, QStringLiteral("Existing file %1 is not writable").arg(shown(m_chosen)));

    // Whatever it will open to, it opens to nobody but this account until it is whole.
    const mode_t madeAs = 0600;
    OwnFolder own(m_folder, QFileInfo(m_end).path());
    int fd = unnamedFilesLinkable() ? ::openat(m_folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, madeAs) : -1;
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        if (const int code = own.make()) throwAccess(m_chosen, systemReason(code));
        fd = ::openat(own.fd(), OwnFolder::kEntry, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, madeAs);
        if (fd < 0) throwAccess(m_chosen, systemReason(errno));
    }
    // Held open to the end: a file open keeps its number, so no file made meanwhile is taken for it.
    const auto closeMade = qScopeGuard([fd] { ::close(fd); });
    struct stat st{};
    if (::fstat(fd, &st) != 0) throwAccess(m_chosen, systemReason(errno));
    const FileIdentity made = identityFrom(st);
    own.mayRemove(made);
    for (QByteArray chunk = next(); !chunk.isEmpty(); chunk = next()) {
        qsizetype done = 0;
        while (done < chunk.size()) {
            const ssize_t n = ::write(fd, chunk.constData() + done, static_cast<size_t>(chunk.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throwAccess(m_chosen, systemReason(errno));
            done += n;
        }
    }
    if (newBits && !m_exists) {
        if (::fchmod(fd, *newBits & 0777) != 0) logRefused("a new file stays as its disk made it:", m_end, errno);
    } else {
        // What the person saves of the household is as private as the household: a copy of its database, in place
        // of the file replaced. Where the database cannot be looked at, the narrower: this account alone.
        const CopyAccess access = accessOfCopyOf(ProgramPath(kDbName), replaced(), OwnerAccess::ReadWrite)
                                      .value_or(CopyAccess{.bits = 0600, .group = unsigned(st.st_gid)});
        if (const int code = giveCopy(fd, access)) logRefused("an export stays as its disk made it:", m_end, code);
    }
    if (::fsync(fd) != 0) throwAccess(m_chosen, systemReason(errno));
    if (unnamed && m_exists) {
        // Named only now that it is whole, and only in the export's own folder, to trade places with the file.
        if (const int code = own.make()) throwAccess(m_chosen, systemReason(code));
        if (linkUnnamed(fd, own.fd(), OwnFolder::kEntry) != 0) throwAccess(m_chosen, systemReason(errno));
    } else if (unnamed && linkUnnamed(fd, m_folder, m_name.constData()) != 0) {
        // Only into a name still free: whatever came there meanwhile is not written over.
        throwAccess(m_chosen, errno == EEXIST ? changedMeanwhile() : systemReason(errno));
    }

    if (!m_exists && !unnamed) {
        int rc = ::renameat2(own.fd(), OwnFolder::kEntry, m_folder, m_name.constData(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A disk that cannot tell the system to keep the name free: the name is looked at just before.
            struct stat st{};
            if (::fstatat(m_folder, m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) throwAccess(m_chosen, changedMeanwhile());
            rc = ::renameat(own.fd(), OwnFolder::kEntry, m_folder, m_name.constData());
        }
        if (rc != 0) throwAccess(m_chosen, errno == EEXIST ? changedMeanwhile() : systemReason(errno));
    } else if (m_exists) {
        tradePlaces(own, m_folder, m_name, m_identity, made, m_chosen, QFileInfo(m_end).path());
    }
    own.remove();
    // The new name on the disk too, and the export's own folder gone.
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

void ExportTarget::write(const std::function<QByteArray()>& next, std::optional<unsigned> newBits) const {
    Q_UNUSED(newBits);
    if (!QFileInfo(m_end).absoluteDir().exists()) throwPathNotFound(m_chosen);
    QSaveFile file(m_end);
    if (!file.open(QIODevice::WriteOnly)) throwAccess(m_chosen, file.errorString());
    for (QByteArray chunk = next(); !chunk.isEmpty(); chunk = next())
        if (file.write(chunk) != chunk.size()) throwAccess(m_chosen, file.errorString());
    if (!file.commit()) throwAccess(m_chosen, file.errorString());
}

#endif

void ExportTarget::write(const QByteArray& bytes, std::optional<unsigned> newBits) const {
    bool given = false;
    write([&] { return std::exchange(given, true) ? QByteArray() : bytes; }, newBits);
}

}  // namespace kv::files
