#include "storage/flowparts.h"

#include "storage/dbfiles.h"
#include "storage/filechange.h"

#include "platform/apperror.h"
#include "platform/form.h"
#include "platform/log.h"
#include "session/globals.h"
#include "storage/changemark.h"
#include "storage/dbimage.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QDir>
#include <QFileInfo>

namespace kv::files {

QString g_lastDialogName;

namespace {

const QString kBackupFailureText = QStringLiteral(
    "Your data was not completely copied.  There was probably not enough space on your backup disk.  Make more space "
    "available by deleting some files on your disk and try again.");

}  // namespace

void showBackupFailure() { MsgBox(kBackupFailureText, vbOKOnly | vbCritical, QStringLiteral("Backup Failure")); }

void selectPersonText() {
    if (MainWindow().selectPersonText) MainWindow().selectPersonText();
}

void databaseReplaced() {
    if (MainWindow().databaseReplaced) MainWindow().databaseReplaced();
}

QString restoredText(const QString& source, const QString& database, const QString& between) {
    return QStringLiteral("Your database, ") + shown(source) + QStringLiteral(", has been restored as ") + between + shown(database) +
           QStringLiteral(", and is ready for use.");
}

QString createdText(const QString& database) {
    return QStringLiteral("Your database, ") + shown(database) + QStringLiteral(", has been created and is ready for use.");
}

void showUnsafeFolder(const QString& folder) {
    MsgBox(QStringLiteral("The attachments of this backup would be kept in ") + shown(folder) +
               QStringLiteral(", which holds the program or its own attachments.  Nothing was saved.  Choose a "
                              "different name or folder for the backup database."),
           vbOKOnly | vbExclamation, kInvalidBackupName);
}

// Closes every window but the main window, before the database under them is replaced.
void closeOtherWindows() {
    for (FormBase* f : Forms())
        if (f->Name() != QLatin1String("MDIHost")) f->Unload();
    for (FormBase* f : Forms())
        if (f->Name() != QLatin1String("MDIHost"))
            throw AppError(err::DatabaseFailure,
                           QStringLiteral("The window %1 could not be closed.  No changes were made.").arg(f->Name()));
}

// The new "Attachments" folder of a restore or a fresh start at `staged`, marked for the change from the
// moment it is made: the files directly in `from` (none when it is empty or does not exist) and, as
// ever, the sub-folders of the current folder, which stay; they get second names rather than copies
// where the disk allows. Put back around them, it keeps what the current folder has (keepAccessOf); where
// none stands, it stays this account's alone. A current folder its owner may not write in is not replaced.
CopyTotals stageAttachments(const QString& from, const QString& staged, const QString& current, const QString& tag) {
    const QFileInfo now(current);
    if (now.isDir() && !now.permissions().testFlag(QFile::WriteOwner))
        throw AppError(err::PermissionDenied, QStringLiteral("'%1' is read-only.").arg(shown(current)));
    const Handle made = makeMarkedFolder(staged, tag);
    CopyTotals copied;
    if (!from.isEmpty() && QFileInfo(from).isDir()) copied = copyFiles(from, staged);
    if (now.isDir()) {
        for (const QFileInfo& fi : QDir(current).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = staged + QLatin1Char('/') + fi.fileName();
            if (existsNoFollow(target))
                throw AppError(err::FileAlreadyExists,
                               QStringLiteral("'%1' would replace the folder '%2'.").arg(fi.fileName(), shown(fi.filePath())));
            linkTree(fi.filePath(), target);
        }
        keepAccessOf(made, staged, current);
    }
    return copied;
}

// Stages the new household, closes the other windows and the database, swaps the files and opens the
// new database. On a failure before the commit the old files are back and the old database is open again.
void replaceHousehold(FileChange& change, const std::function<void()>& stage, bool* opened) {
    const QString target = ProgramPath(kDbName);
    const bool hadConnection = gConnection != nullptr;
    bool closed = false;
    try {
        stage();
        closeOtherWindows();
        gConnection.reset();
        closed = true;
        change.swap();
        // The new database opens: from here the change is kept. It is opened for use only once its mark
        // is out, which is written into the closed file.
        Connection::open(target);
        stepDone();
        change.commit();
    } catch (const FileStepsStopped&) {
        throw;
    } catch (...) {
        if (closed) gConnection.reset();
        change.undo();
        if (closed && hadConnection) {
            try {
                gConnection = Connection::open(target);
            } catch (...) {
                LogCaught("opening the household's database again after a failed change");
            }
        }
        throw;
    }
    gsDbName = kDbName;
    gsDbPath = target;
    const auto openForUse = [&] {
        gConnection = Connection::open(target);
        if (opened) *opened = true;
    };
    try {
        change.finish();
    } catch (const FileStepsStopped&) {
        throw;
    } catch (...) {
        // The new household is in place and opens; its record stays, and the next start finishes it.
        openForUse();
        throw;
    }
    openForUse();
}

FileDialogRequest databaseDialog(bool save) {
    FileDialogRequest r;
    r.save = save;
    r.filter = kFilter;
    r.filterIndex = 1;
    // The household's "Backup" folder, or the household itself when that folder has gone.
    r.initialDir = QFileInfo(ProgramPath(kBackupFolder)).isDir() ? ProgramPath(kBackupFolder) : ProgramFolder();
    return r;
}

// The path chosen in a dialog; empty when none was chosen.
QString chosenPath(const FileDialogResult& r) { return r.cancelled ? QString() : r.path; }

QString restoreQuestion() {
    return QStringList{QStringLiteral("When you restore a database, the current database "),
                       QStringLiteral("will be destroyed.  If, for some reason, you are wanting "),
                       QStringLiteral("to restore a database and not lose the current database, "),
                       QStringLiteral("you must backup the current database before continuing "),
                       QStringLiteral("this restore function."),
                       QString(),
                       QStringLiteral("Do you want to continue?")}
        .join(kCrLf);
}

void showFileDoesNotExist(const QString& path) {
    MsgBox(shown(path) + QStringLiteral(" does not exist.  No database was opened."), vbOKOnly | vbInformation,
           QStringLiteral("File Does Not Exist"));
}

}  // namespace kv::files
