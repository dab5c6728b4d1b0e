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
#include <sys/stat.h>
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
// name the person holds is touched. It takes `bits` whatever the umask.
void copyIn(const QString& installed, const QString& target, unsigned bits) {
    if (files::existsNoFollow(target)) return;
    QFile in(installed);
    if (!in.open(QIODevice::ReadOnly)) {
        qCDebug(lcKinvault).noquote() << "the installation's file cannot be read:" << installed << "--" << in.errorString();
        return;
    }
    const QByteArray content = in.readAll();
    try {
        const files::ExportTarget made(target);
        // Something came to stand there meanwhile: it stays.
        if (made.exists()) return;
        made.write(content, bits);
    } catch (...) {
        LogCaught("laying out a file of the household");
    }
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

files::Handle MakeHouseholdFolder() {
    const QString folder = ProgramFolder();
    files::Handle made = files::makeOwnFolders(folder);
    if (!made.held()) {
        qCDebug(lcKinvault).noquote() << "the household folder cannot be made:" << QString::fromLocal8Bit(strerror(errno));
        showFolderNotMade(folder);
    }
    return made;
}

OpenToEveryAccount HouseholdOpenToEveryAccount(const files::Handle& folder) {
#ifdef Q_OS_UNIX
    struct stat st{};
    if (::fstat(folder.fd(), &st) != 0) return OpenToEveryAccount::No;
    if (st.st_mode & S_IWOTH) return OpenToEveryAccount::Folder;
    // The database in the folder held, as the engine will open it: a link is followed.
    struct stat db{};
    if (::fstatat(folder.fd(), QFile::encodeName(files::kDbName).constData(), &db, 0) != 0 || !(db.st_mode & S_IWOTH))
        return OpenToEveryAccount::No;
    // The folders in front of where it really stands, reached through the folder held where the system names it.
    QString real = QFileInfo(QStringLiteral("/proc/self/fd/%1/").arg(folder.fd()) + files::kDbName).canonicalFilePath();
    if (real.isEmpty()) real = QFileInfo(ProgramPath(files::kDbName)).canonicalFilePath();
    return !real.isEmpty() && files::everyAccountPasses(QFileInfo(real).path()) ? OpenToEveryAccount::Database : OpenToEveryAccount::No;
#else
    Q_UNUSED(folder);
    return OpenToEveryAccount::No;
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
    for (const QString& name : {files::kAttachments, files::kBackupFolder}) files::makeOwnFolders(ProgramPath(name));
    return true;
}

}  // namespace kv
