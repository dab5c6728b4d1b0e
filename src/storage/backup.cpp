#include "storage/dbfiles.h"

#include "platform/apperror.h"
#include "platform/services.h"
#include "session/globals.h"
#include "session/shared.h"
#include "storage/changemark.h"
#include "storage/dbimage.h"
#include "storage/filechange.h"
#include "storage/filecopy.h"
#include "storage/flowparts.h"
#include "storage/paths.h"

#include <QFileInfo>
#include <optional>

namespace kv {

using namespace files;

namespace {

// A copy of the "Attachments" folder with everything below it at `staged`, not yet synced, marked for the
// change `tag` from the moment it is made; no wider, once whole, than the set's folder it replaces. When the
// program has no "Attachments" folder the set has none either: an empty folder stands in for none until the
// change is finished.
CopyTotals stageBackupFolder(const QString& folder, const QString& staged, const QString& tag) {
    if (existsNoFollow(folder) && !QFileInfo(folder).isDir())
        throw AppError(err::FileAlreadyExists, QStringLiteral("'%1' is a file, not a folder.").arg(shown(folder)));
    const QString attachments = ProgramPath(kAttachments);
    const bool none = !QFileInfo(attachments).isDir();
    makeMarkedFolder(staged, tag, none);
    if (none) return {};
    const CopyTotals totals = copyTree(attachments, staged);
    giveCopyAccess(staged, attachments, folder, OwnerAccess::AsOriginal);
    return totals;
}

}  // namespace

bool BackupDB() {
    FileDialogRequest request = databaseDialog(true);
    // The suggested name lies in the "Backup" folder, away from the database it protects.
    request.fileName = request.initialDir + QLatin1Char('/') + kBackupName;
    QString backup = chosenPath(services().fileDialog(request));
    if (backup.isEmpty()) {
        MsgBox(QStringLiteral("No database name was selected for the backup database."), vbOKOnly | vbInformation, kNoDatabaseName);
        selectPersonText();
        return false;
    }
    g_lastDialogName = backup;
    if (!QFileInfo(backup).fileName().contains(QLatin1Char('.'))) backup += QStringLiteral(".mdb");

    const QString folder = BackupSetFolder(backup);
    if (backupMayNotReplace(backup)) {
        MsgBox(shown(backup) + QStringLiteral(" is a file the program needs; a backup cannot replace it.  Nothing was "
                                              "saved.  Choose a different name or folder for the backup database."),
               vbOKOnly | vbExclamation, kInvalidBackupName);
        return false;
    }
    if (unsafeBackupFolder(folder)) {
        showUnsafeFolder(folder);
        return false;
    }

    std::optional<BusyPointer> busy;
    try {
        const QString attachments = ProgramPath(kAttachments);
        const qint64 attachmentsCenti = QFileInfo(attachments).isDir() ? centiKilobytes(folderBytes(attachments)) : 0;
        if (!QFileInfo(gsDbPath).isFile()) {
            MsgBox(QStringLiteral("The original database does not exist."), vbOKOnly | vbInformation, QStringLiteral("No Source Database"));
            return false;
        }
        // The pages the backup will hold: the file's size, also while changes wait in a write-ahead log.
        const qint64 databaseCenti = centiKilobytes(databaseBytes());
        if (MsgBox(QStringLiteral("Your backup database and attachments will require ") + kilobytesText(databaseCenti + attachmentsCenti) +
                       QStringLiteral(" kilobytes of space on your backup medium.  The backup will not be successful if "
                                      "you do not have sufficient space.") +
                       kCrLf + kCrLf + QStringLiteral("Do you want to continue?"),
                   vbYesNo, QStringLiteral("Backup Database Size Requirements")) != vbYes) {
            MsgBox(QStringLiteral("No data was saved."), vbOKOnly | vbInformation, QStringLiteral("No Backup"));
            return false;
        }

        busy.emplace();
        FileChange change(kBackup, backup, QFileInfo(backup).absolutePath());
        const FileChange::Entry db = change.add(backup, true);
        const FileChange::Entry files = change.add(folder, false);
        change.begin();
        const StagedDatabase copied = stageLiveDatabase(db.staged, backup, db.tag);
        stepDone();
        CopyTotals folderCopy;
        try {
            folderCopy = stageBackupFolder(folder, files.staged, files.tag);
            stepDone();
        } catch (const FileStepsStopped&) {
            throw;
        } catch (const std::exception& e) {
            // Nothing of the new set is kept; the old set stays as it was. The box names what failed; the
            // words about space only when space was what failed.
            change.undo();
            busy.reset();
            ShowErrorBox(e, QStringLiteral("SaveAttachments"));
            const auto* error = dynamic_cast<const AppError*>(&e);
            if (error && error->number() == kDiskFull) showBackupFailure();
            return false;
        }
        // What was written against what was read, each in one pass: the household may grow meanwhile
        // (another program writing), which is no failure of the copy.
        if (copied.written != copied.read || folderCopy.held != folderCopy.read) {
            change.undo();
            busy.reset();
            showBackupFailure();
            return false;
        }
        change.swap();
        change.commit();
        change.finish();
        busy.reset();
        MsgBox(QStringLiteral("Your backup database is:  ") + shown(backup) + kCrLf + QStringLiteral("It contains ") +
                   kilobytesText(centiKilobytes(copied.written)) + QStringLiteral(" kilobytes.") + kCrLf + kCrLf +
                   QStringLiteral("Your attachments are contained in: ") + shown(folder) + kCrLf + QStringLiteral("There are ") +
                   kilobytesText(centiKilobytes(folderCopy.held)) + QStringLiteral(" kilobytes of attachments. "),
               vbOKOnly | vbInformation, QStringLiteral("Backup Database Information"));
        return true;
    } catch (const std::exception& e) {
        // Unlike the original's silent end, the person learns that no backup was made.
        busy.reset();
        ShowErrorBox(e, QStringLiteral("BackupDB Error"));
        return false;
    }
}

void SaveAttachments(const QString& vPath) {
    const QString folder = BackupSetFolder(vPath);
    if (unsafeBackupFolder(folder)) {
        showUnsafeFolder(folder);
        return;
    }
    try {
        FileChange change(kBackup, folder, QFileInfo(folder).absolutePath());
        const FileChange::Entry files = change.add(folder, false);
        change.begin();
        stageBackupFolder(folder, files.staged, files.tag);
        change.swap();
        change.commit();
        change.finish();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("SaveAttachments"));
    }
}

}  // namespace kv
