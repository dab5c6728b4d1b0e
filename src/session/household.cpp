#include "session/household.h"

#include "platform/log.h"
#include "platform/services.h"
#include "session/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kv {

namespace {

void showFolderNotMade(const QString& folder) {
    MsgBox(QStringLiteral("The household folder ") + QDir::toNativeSeparators(folder) +
               QStringLiteral(" cannot be made.  Choose another one with --folder."),
           vbOKOnly | vbCritical, QStringLiteral("Household Folder"));
}

const QString kDatabase = QStringLiteral("Kinvault.mdb");
const QString kTemplate = QStringLiteral("Kinvault_Empty.mdb");
const QString kSplashDef = QStringLiteral("SplashDef.txt");

#ifdef Q_OS_UNIX
// Makes the folder `name` in the folder open at `at`, for this account alone whatever the umask. True when it was
// made; false, with errno, when it could not be, or EEXIST when something stands there.
bool makeOwnFolder(int at, const char* name) {
    if (::mkdirat(at, name, 0700) != 0) return false;
    // An umask may have taken bits of the owner's own: the folder just made gets exactly its own, checked on
    // the folder itself, never on a link put in its place.
    const int fd = ::openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st{};
    bool own = fd >= 0 && ::fstat(fd, &st) == 0;
    if (own && (st.st_mode & 07777) != 0700)
        own = ::fchmodat(at, name, 0700, 0) == 0 && ::fstat(fd, &st) == 0 && (st.st_mode & 07777) == 0700;
    const int code = errno;
    if (fd >= 0) ::close(fd);
    errno = own ? 0 : code;
    return own;
}

// Makes `path` and each missing folder above it for this account alone (0700); a folder that stands keeps its
// mode, and a link that stands is followed. 0, or the errno of the failure.
int makeOwnFolders(const QString& path) {
    int at = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray& name : QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath())).split('/')) {
        if (at < 0) return errno;
        if (name.isEmpty()) continue;
        if (!makeOwnFolder(at, name.constData()) && errno != EEXIST) {
            const int code = errno;
            ::close(at);
            return code;
        }
        const int next = ::openat(at, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int code = errno;
        ::close(at);
        at = next;
        errno = code;
    }
    if (at < 0) return errno;
    ::close(at);
    return 0;
}
#else
int makeOwnFolders(const QString& path) { return QDir().mkpath(path) ? 0 : EACCES; }
#endif

// Copies an installed file into the household under a passing name and renames it into place, so a copy cut
// short never stands under the real name. The copy is the household's own: it gets `bits` whatever the umask
// (none: the installed file's, writable by its owner even when the installation is read-only), and no other
// account could open it while it is written. Nothing happens when the target exists.
void copyIn(const QString& installed, const QString& target, std::optional<QFile::Permissions> bits = std::nullopt) {
    if (QFileInfo::exists(target) || !QFileInfo::exists(installed)) return;
    QFile in(installed);
    if (!in.open(QIODevice::ReadOnly)) return;
    const QByteArray content = in.readAll();
    const QFile::Permissions mode = bits.value_or(in.permissions() | QFile::ReadOwner | QFile::WriteOwner);
    const QString passing = target + QStringLiteral(".new");
    QFile::remove(passing);
    QFile out(passing);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) return;
    const bool whole = out.write(content) == content.size() && out.flush() && out.setPermissions(mode);
    out.close();
    if (!whole || !QFile::rename(passing, target)) QFile::remove(passing);
}

}  // namespace

bool ChooseHouseholdFolder(const QStringList& arguments, QString& folder, QString& error) {
    folder = DefaultHouseholdFolder();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString chosen;
        if (a == QLatin1String("--folder")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                error = QStringLiteral("--folder needs a folder: Kinvault --folder DIR");
                return false;
            }
            chosen = arguments[++i];
        } else if (a.startsWith(QLatin1String("--folder="))) {
            chosen = a.mid(9);
            if (chosen.isEmpty()) {
                error = QStringLiteral("--folder needs a folder: Kinvault --folder DIR");
                return false;
            }
        } else {
            continue;
        }
        folder = QDir::cleanPath(QDir::fromNativeSeparators(QDir(chosen).absolutePath()));
    }
    return true;
}

bool MakeHouseholdFolder() {
    const QString folder = ProgramFolder();
    if (const int code = makeOwnFolders(folder)) {
        qCDebug(lcKinvault).noquote() << "the household folder cannot be made:" << QString::fromLocal8Bit(strerror(code));
        showFolderNotMade(folder);
        return false;
    }
    return true;
}

bool LayOutHousehold() {
    const QString folder = ProgramFolder();
    QDir dir(folder);
    // Made, for this account alone, as the household was claimed.
    if (!QFileInfo(folder).isDir()) {
        showFolderNotMade(folder);
        return false;
    }
    const bool fresh = !dir.exists(kDatabase) && !dir.exists(kSplashDef);
    copyIn(InstallPath(kTemplate), ProgramPath(kTemplate));
    if (fresh) {
        // What a new household is given is its owner's alone, whatever the umask.
        copyIn(InstallPath(kSplashDef), ProgramPath(kSplashDef), QFile::ReadOwner | QFile::WriteOwner);
        copyIn(InstallPath(kTemplate), ProgramPath(kDatabase), QFile::ReadOwner | QFile::WriteOwner);
    }
    makeOwnFolders(ProgramPath(QStringLiteral("Attachments")));
    makeOwnFolders(ProgramPath(QStringLiteral("Backup")));
    return true;
}

}  // namespace kv
