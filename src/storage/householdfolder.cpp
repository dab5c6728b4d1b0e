#include "storage/householdfolder.h"

#include "platform/log.h"
#include "platform/services.h"
#include "session/globals.h"
#include "storage/exporttarget.h"
#include "storage/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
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

// Copies an installed file into the household under its own name, never over anything that stands there, a link
// included: the new file has no name until it is whole (where the disk allows; elsewhere it is written in a
// folder of its own that only this account enters), so a copy cut short never stands under the real name and no
// name the person holds is touched. It takes `bits` whatever the umask. AppError where it cannot be made.
void copyIn(const QString& installed, const QString& target, unsigned bits) {
    if (files::existsNoFollow(target)) return;
    QFile in(installed);
    if (!in.open(QIODevice::ReadOnly))
        files::throwFileError(in, errno, QStringLiteral("the program's own file '%1' could not be read").arg(files::shown(installed)));
    const QByteArray content = in.readAll();
    const files::ExportTarget made(target);
    // Something came to stand there meanwhile: it stays.
    if (made.exists()) return;
    made.write(content, bits);
}

// A folder of the layout, made for this account alone where none stands. Something else standing at its name is
// the person's and stays; AppError where the folder cannot be made.
void makeFolderIn(const QString& path) {
    if (files::makeOwnFolders(path).held()) return;
    const int code = errno;
    if (code == EEXIST || code == ENOTDIR || code == ENOENT || code == ELOOP) return;
    files::throwErrno(code, QStringLiteral("'%1' could not be made").arg(files::shown(path)));
}

// The installed file's bits, readable and writable by its owner even where the installation is read-only.
unsigned installedBits(const QString& installed) {
#ifdef Q_OS_UNIX
    struct stat st{};
    if (::stat(QFile::encodeName(installed).constData(), &st) == 0) return (st.st_mode & 0777) | 0600;
#else
    Q_UNUSED(installed);
#endif
    return 0600;
}

}  // namespace

#ifdef Q_OS_UNIX
namespace {

// The name the system gives what `fd` holds, for a box: the path it stands at now.
QString heldPath(int fd) {
    char* real = ::realpath(files::handleName(fd).constData(), nullptr);
    if (!real) return QString();
    const QString path = QFile::decodeName(real);
    ::free(real);
    return path;
}

QString accountName(uid_t account) {
    if (const passwd* pw = ::getpwuid(account)) return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(account);
}

QString groupName(gid_t group) {
    if (const struct group* gr = ::getgrgid(group)) return QString::fromLocal8Bit(gr->gr_name);
    return QString::number(group);
}

// A refusal of the household for what `fd` holds (`st`), named `path` in its box.
HouseholdRefusal refusalOf(HouseholdRefusal::Why why, const QString& path, int fd, const struct stat& st) {
    HouseholdRefusal r;
    r.why = why;
    r.path = path;
    r.accessList = files::carriesAccessList(QFile::decodeName(files::handleName(fd)));
    r.group = groupName(st.st_gid);
    if (st.st_uid != ::geteuid()) r.owner = accountName(st.st_uid);
    r.sticky = (st.st_mode & S_ISVTX) != 0;
    r.mode = st.st_mode & 07777;
    return r;
}

// This account may `access` (R_OK, W_OK, X_OK) what `fd` holds, as the system decides it (its bits, access list,
// the disk's write protection): 0, or the errno of its refusal.
int mayNot(int fd, int access) {
    if (::faccessat(fd, "", access, AT_EMPTY_PATH | AT_EACCESS) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A system whose call takes no handle alone: the handle's name in the table of open files, which leads to it.
    return ::faccessat(AT_FDCWD, files::handleName(fd).constData(), access, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace
#endif

files::Handle MakeHouseholdFolder(HouseholdRefusal& refused) {
    refused = HouseholdRefusal{};
    const QString folder = ProgramFolder();
#ifdef Q_OS_UNIX
    // A folder on the way that another account may write in, without the sticky bit that keeps its entries to their
    // owners, lets it put a folder of its own at any name there, this household's included, at any moment after.
    const auto mayPass = [&](int at) {
        struct stat st{};
        if (::fstat(at, &st) == 0 && (st.st_mode & S_ISVTX)) return true;
        const unsigned writers = files::outsiders(at, 02);
        if (writers == 0) return true;
        refused = refusalOf(HouseholdRefusal::Why::OthersWriteOnTheWay, heldPath(at), at, st);
        refused.writers = writers;
        return false;
    };
    files::Handle made = files::makeOwnFolders(folder, mayPass);
#else
    files::Handle made = files::makeOwnFolders(folder);
#endif
    if (!made.held() && !refused) {
        qCDebug(lcKinvault).noquote() << "the household folder cannot be made:" << QString::fromLocal8Bit(strerror(errno));
        showFolderNotMade(folder);
    }
    return made;
}

HouseholdRefusal HouseholdRefused(const files::Handle& folder) {
#ifdef Q_OS_UNIX
    using Why = HouseholdRefusal::Why;
    struct stat st{};
    if (::fstat(folder.fd(), &st) != 0) return {};
    if (const unsigned writers = files::outsiders(folder.fd(), 02)) {
        HouseholdRefusal r = refusalOf(Why::OthersWriteFolder, ProgramFolder(), folder.fd(), st);
        r.writers = writers;
        return r;
    }
    if (const int code = mayNot(folder.fd(), W_OK | X_OK)) {
        HouseholdRefusal r = refusalOf(Why::MayNotWriteFolder, ProgramFolder(), folder.fd(), st);
        r.reason = code;
        return r;
    }
    // The database in the folder held, as the engine will open it: a link is followed. None yet: it is laid out, or
    // its restore offered.
    const QByteArray name = QFile::encodeName(files::kDbName);
    const files::Handle database(::openat(folder.fd(), name.constData(), O_PATH | O_CLOEXEC));
    struct stat db{}, at{};
    if (!database.held() || ::fstat(database.fd(), &db) != 0) return {};
    if (const unsigned writers = files::outsiders(database.fd(), 02)) {
        // Where it really stands: in the folder held, or where a link there leads.
        files::Handle in;
        if (::fstatat(folder.fd(), name.constData(), &at, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(at.st_mode))
            in = files::Handle(::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0));
        else if (const QString real = heldPath(database.fd()); !real.isEmpty())
            in = files::Handle(::open(QFile::encodeName(QFileInfo(real).path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!in.held() || files::outsidersReach(in.fd())) {
            HouseholdRefusal r = refusalOf(Why::OthersWriteDatabase, ProgramPath(files::kDbName), database.fd(), db);
            r.writers = writers;
            return r;
        }
    }
    const int cannotWrite = mayNot(database.fd(), W_OK), cannotRead = mayNot(database.fd(), R_OK);
    if (cannotWrite || cannotRead) {
        HouseholdRefusal r = refusalOf(Why::MayNotWriteDatabase, ProgramPath(files::kDbName), database.fd(), db);
        r.reason = cannotWrite ? cannotWrite : cannotRead;
        r.unreadable = cannotRead != 0;
        return r;
    }
    return {};
#else
    Q_UNUSED(folder);
    return {};
#endif
}

bool LayOutHousehold() {
    const QString folder = ProgramFolder();
    QDir dir(folder);
    // Made, for this account alone, as the household was claimed.
    if (!QFileInfo(folder).isDir()) {
        showFolderNotMade(folder);
        return false;
    }
    const QString kTemplate = files::kTemplateName, kDatabase = files::kDbName, kSplashDef = files::kSplashDefName;
    const bool fresh = !dir.exists(kDatabase) && !dir.exists(kSplashDef);
    copyIn(InstallPath(kTemplate), ProgramPath(kTemplate), installedBits(InstallPath(kTemplate)));
    if (fresh) {
        // What a new household is given is its owner's alone, whatever the umask.
        copyIn(InstallPath(kSplashDef), ProgramPath(kSplashDef), 0600);
        copyIn(InstallPath(kTemplate), ProgramPath(kDatabase), 0600);
    }
    for (const QString& name : {files::kAttachments, files::kBackupFolder}) makeFolderIn(ProgramPath(name));
    return true;
}

}  // namespace kv
