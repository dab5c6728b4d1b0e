/*
 * Defines the program-wide values and resolves the household and install folders; a folder that
 * was set explicitly takes precedence over the default each time one is asked for.
 */
#include "session/globals.h"

#include "platform/apperror.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace kv {

// Owns the open database; Db() refuses to hand out a reference while this is empty.
std::unique_ptr<Connection> gConnection;
QString gsDbName;
QString gsDbPath;
bool gbWholeFamily = false;
qint32 giPersonID = 0;
QString gsPersonName;
QVariant gvAddNewMember;
QVariant gvAttachmentKey;
QString gsPrintDoc;
bool gbHelpShown = false;
QString gsCompanyName, gsNameFontSize, gsProductName, gsVersion, gsCopyright, gsCompany, gsSlogan, gsAddress, gsCity, gsState, gsZip,
    gsPhone, gsSupportPhone;
QString gsMainPassword;
int giSplashSeconds = 0;
QString gsSplashLine;
bool gbHasSplashLine = false;
bool gbLoggedIn = false;

namespace {
// Empty means unset; the setters store the folder with forward slashes, since the path helpers
// join names with '/'.
QString g_programFolder;
QString g_installFolder;
}  // namespace

QString ProgramFolder() {
    if (!g_programFolder.isEmpty()) return g_programFolder;
    return DefaultHouseholdFolder();
}

QString ProgramPath(const QString& name) { return ProgramFolder() + QLatin1Char('/') + name; }

void SetProgramFolder(const QString& folder) { g_programFolder = QDir::fromNativeSeparators(folder); }

QString DefaultHouseholdFolder() {
    const QString chosen = qEnvironmentVariable("KINVAULT_FOLDER");
    // A relative value is made absolute against the current directory and then cleaned, so
    // "x/../y" becomes the absolute form of y.
    if (!chosen.isEmpty()) return QDir::cleanPath(QDir::fromNativeSeparators(QDir(chosen).absolutePath()));
    return UsualHouseholdFolder();
}

QString UsualHouseholdFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kinvault");
}

QString InstallFolder() {
    if (!g_installFolder.isEmpty()) return g_installFolder;
    // When unset, this is the folder that holds the running executable.
    return QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
}

QString InstallPath(const QString& name) { return InstallFolder() + QLatin1Char('/') + name; }

void SetInstallFolder(const QString& folder) { g_installFolder = QDir::fromNativeSeparators(folder); }

Connection& Db() {
    if (!gConnection) throw AppError(err::DatabaseFailure, QStringLiteral("The database is not open."));
    return *gConnection;
}

MainWindowHooks& MainWindow() {
    // Created at first use and kept for the whole run, so the main window's registration and every
    // later call see the same hooks.
    static MainWindowHooks hooks;
    return hooks;
}

void ResetGlobals() {
    // The connection object is destroyed first; the household and install folders are not reset.
    gConnection.reset();
    gsDbName.clear();
    gsDbPath.clear();
    gbWholeFamily = false;
    giPersonID = 0;
    gsPersonName.clear();
    gvAddNewMember = QVariant();
    gvAttachmentKey = QVariant();
    gsPrintDoc.clear();
    gbHelpShown = false;
    for (QString* s : {&gsCompanyName, &gsNameFontSize, &gsProductName, &gsVersion, &gsCopyright, &gsCompany, &gsSlogan, &gsAddress,
                       &gsCity, &gsState, &gsZip, &gsPhone, &gsSupportPhone, &gsMainPassword, &gsSplashLine})
        s->clear();
    giSplashSeconds = 0;
    gbHasSplashLine = false;
    gbLoggedIn = false;
}

}  // namespace kv
