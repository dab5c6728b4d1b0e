/*
 * Sets up a temporary household folder for a test and points the program's globals at it and at
 * the build's installation folder. The constructor resets the globals, lays out the folders, the
 * start-up definition and the template, and can open "Kinvault.mdb" as gConnection. The destructor
 * unloads and frees the forms and clears the globals before the temporary directory goes.
 */
#include "support/programfolder.h"

#include "platform/form.h"
#include "session/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace kvtest {

QString BuiltInstallFolder() { return QStringLiteral(KV_INSTALL_DIR); }

TempProgramFolder::TempProgramFolder(bool withDatabase) {
    // This runs after both members are built, so m_dir's temporary directory already exists.
    kv::ResetGlobals();
    kv::SetProgramFolder(m_dir.path());
    kv::SetInstallFolder(BuiltInstallFolder());
    QDir(m_dir.path()).mkpath(QStringLiteral("Attachments"));
    QDir(m_dir.path()).mkpath(QStringLiteral("Backup"));
    write(QStringLiteral("SplashDef.txt"), splashDef());
    QFile::copy(BuiltInstallFolder() + QStringLiteral("/Kinvault_Empty.mdb"), path(QStringLiteral("Kinvault_Empty.mdb")));
    QFile(path(QStringLiteral("Kinvault_Empty.mdb"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (withDatabase) {
        QFile::copy(path(QStringLiteral("Kinvault_Empty.mdb")), path(QStringLiteral("Kinvault.mdb")));
        openDatabase();
    }
}

TempProgramFolder::~TempProgramFolder() {
    for (kv::FormBase* f : kv::Forms()) {
        f->Unload();
        // Posted deletions are delivered here, while the globals are still set, so objects
        // released by deleteLater are gone before the reset below.
        if (f->IsLoaded()) delete f;   // a form that refused to close still goes with its test
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kv::ResetGlobals();
    kv::SetProgramFolder(QString());
    kv::SetInstallFolder(QString());
}

// An empty name gives the folder itself.
QString TempProgramFolder::path(const QString& name) const { return name.isEmpty() ? m_dir.path() : m_dir.filePath(name); }

void TempProgramFolder::write(const QString& name, const QByteArray& content) const {
    QFile f(path(name));
    // Neither write nor read checks its open; a file that cannot be read comes back as empty
    // bytes.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

QByteArray TempProgramFolder::read(const QString& name) const {
    QFile f(path(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray TempProgramFolder::splashDef(const QString& value, bool withSplashLine) {
    QByteArray b =
        "CompanyName=Brindlemoor\r\nNameFontSize=21.75\r\nProductName=Kinsheaf\r\nVersion=Version 1.0\r\n"
        "Copyright=Copyright 2026\r\nCompany=Brindlemoor Ltd\r\nSlogan=Records that last\r\nAddress=1 Main St\r\n"
        "City=Springfield\r\nState=Ohio\r\nZip=45501\r\nPhone=555-0100\r\nSupportPhone=555-0199\r\nValue=";
    // Each line ends in CR LF. For example, splashDef("pw", false) ends with "Value=pw\r\n" and
    // has no Splash line.
    b += value.toUtf8() + "\r\n";
    if (withSplashLine) b += "Splash=0\r\n";
    return b;
}

void TempProgramFolder::openDatabase() {
    // The connection, the database's name and its full path are set together.
    kv::gConnection = kv::Connection::open(path(QStringLiteral("Kinvault.mdb")));
    kv::gsDbName = QStringLiteral("Kinvault.mdb");
    kv::gsDbPath = path(QStringLiteral("Kinvault.mdb"));
}

}  // namespace kvtest
