#include "session/household.h"

#include "platform/services.h"
#include "session/globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kv {

namespace {

const QString kDatabase = QStringLiteral("Kinvault.mdb");
const QString kTemplate = QStringLiteral("Kinvault_Empty.mdb");
const QString kSplashDef = QStringLiteral("SplashDef.txt");

// Copies an installed file into the household under a passing name and renames it into place, so a
// copy cut short never stands under the real name. The copy is the household's own: writable by its
// owner even when the installation is read-only. Nothing happens when the target exists.
void copyIn(const QString& installed, const QString& target) {
    if (QFileInfo::exists(target) || !QFileInfo::exists(installed)) return;
    const QString passing = target + QStringLiteral(".new");
    QFile::remove(passing);
    if (!QFile::copy(installed, passing)) return;
    QFile::setPermissions(passing, QFile::permissions(passing) | QFile::ReadOwner | QFile::WriteOwner);
    if (!QFile::rename(passing, target)) QFile::remove(passing);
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

bool LayOutHousehold() {
    const QString folder = ProgramFolder();
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("."))) {
        MsgBox(QStringLiteral("The household folder ") + QDir::toNativeSeparators(folder) +
                   QStringLiteral(" cannot be made.  Choose another one with --folder."),
               vbOKOnly | vbCritical, QStringLiteral("Household Folder"));
        return false;
    }
    const bool fresh = !dir.exists(kDatabase) && !dir.exists(kSplashDef);
    copyIn(InstallPath(kTemplate), ProgramPath(kTemplate));
    if (fresh) {
        copyIn(InstallPath(kSplashDef), ProgramPath(kSplashDef));
        copyIn(InstallPath(kTemplate), ProgramPath(kDatabase));
    }
    dir.mkpath(QStringLiteral("Attachments"));
    dir.mkpath(QStringLiteral("Backup"));
    return true;
}

}  // namespace kv
