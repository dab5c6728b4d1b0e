#pragma once
#include "platform/scripted_services.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kvtest {

// A household folder in a temporary directory: "SplashDef.txt", the template, "Kinvault.mdb",
// "Attachments/"; the program's folder points at it, the installation at the one the build laid out,
// and the boxes are scripted while it lives.
class TempProgramFolder {
public:
    // With withDatabase the empty template is copied to "Kinvault.mdb" and opened as gConnection.
    explicit TempProgramFolder(bool withDatabase = true);
    ~TempProgramFolder();

    QString path(const QString& name = QString()) const;
    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    // The default start-up definition with the given main-password value.
    static QByteArray splashDef(const QString& value = QString(), bool withSplashLine = true);
    void openDatabase();

    kv::ScopedScriptedServices boxes;

private:
    QTemporaryDir m_dir;
};

// The installation the build laid out: the template made from the schema, the default "SplashDef.txt"
// and the help pages.
QString BuiltInstallFolder();

}  // namespace kvtest
