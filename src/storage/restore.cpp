/*
 * Replaces the program's database, and in OpenDB its attachments too, from a backup file the
 * person picks after a confirmation. Each path builds a FileChange of kind kRestore or
 * kStartupRestore, adds an entry for each target and calls begin. It then either hands a staging
 * lambda to replaceHousehold, or, in CopyAttachments, calls swap, commit and finish itself. Errors
 * arrive as std::exception and are shown in a box, never rethrown.
 */
#include "storage/dbfiles.h"

#include "platform/apperror.h"
#include "platform/form.h"
#include "platform/services.h"
#include "session/globals.h"
#include "session/shared.h"
#include "storage/dbimage.h"
#include "storage/filechange.h"
#include "storage/filecopy.h"
#include "storage/flowparts.h"
#include "storage/paths.h"

#include <QFileInfo>
#include <optional>

namespace kv {

using namespace files;

// Returns true once the new database is in place, even when its copies came out short. Returns
// false when the person declines, picks nothing, picks a non-file or the database in use, or when
// the change throws.
bool OpenDB() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return false;
    }
    // Enter answers No: one key must not replace the household.
    if (MsgBox(restoreQuestion(), vbYesNo | vbDefaultButton2, QStringLiteral("Restore Database Confirmation")) != vbYes) return false;

    FileDialogRequest request = databaseDialog(false);
    request.title = QStringLiteral("Database to Restore");
    request.fileName = g_lastDialogName;
    const QString source = chosenPath(services().fileDialog(request));
    if (source.isEmpty()) {
        MsgBox(QStringLiteral("No database name was selected to restore."), vbOKOnly | vbInformation, kNoDatabaseName);
        selectPersonText();
        return false;
    }
    // The name is stored only after a path was picked, so cancelling the dialog keeps the previous
    // name for next time.
    g_lastDialogName = source;

    // The busy pointer is held in an optional so that reset can end it before each message box
    // below, rather than only when the function returns.
    std::optional<BusyPointer> busy(std::in_place);
    StagedDatabase staged;
    CopyTotals copied;
    bool opened = false;
    try {
        const QString folder = BackupSetFolder(source);
        if (!QFileInfo(source).isFile()) {
            busy.reset();
            showFileDoesNotExist(source);
            return false;
        }
        if (samePath(source, ProgramPath(kDbName))) {
            // Restoring the open database over itself would only lose its attachments.
            busy.reset();
            MsgBox(shown(source) + QStringLiteral(" is the database in use.  No database was opened.  Choose a backup "
                                                  "database to restore."),
                   vbOKOnly | vbInformation, QStringLiteral("Database In Use"));
            return false;
        }
        FileChange change(kRestore, source);
        // The database entry is added with true and the attachments folder with false. Each Entry
        // supplies the staged, target and tag values that its staging call takes.
        const FileChange::Entry db = change.add(ProgramPath(kDbName), true);
        const FileChange::Entry files = change.add(ProgramPath(kAttachments), false);
        change.begin();
        // The lambda stages the database first and the attachments second, and reports its results
        // through the captured staged and copied. opened is passed by address so that the catch
        // can tell whether the new database was already open when a later step threw.
        replaceHousehold(
            change,
            [&] {
                staged = stageDatabase(source, db.staged, db.target, db.tag);
                stepDone();
                copied = stageAttachments(folder, files.staged, files.target, files.tag);
                stepDone();
            },
            &opened);
    } catch (const std::exception& e) {
        busy.reset();
        ShowErrorBox(e, QStringLiteral("OpenDB Error"));
        // The new database stands and is open, though its change could not be finished.
        if (opened) databaseReplaced();
        return false;
    }
    busy.reset();
    // Whole copies are what counts, as for the database: the household's own sub-folders kept beside them, and a
    // set's sub-folders, which are not copied, are not measured.
    if (centiKilobytes(copied.held) == centiKilobytes(copied.read) && centiKilobytes(staged.written) == centiKilobytes(staged.read))
        MsgBox(restoredText(source, gsDbPath, kCrLf), vbOKOnly | vbInformation, QStringLiteral("Database Restored"));
    else showBackupFailure();
    databaseReplaced();
    return true;
}

// Changes only the attachments, from the set folder beside sPath, in the order begin, stage, swap,
// commit, finish. A thrown error is shown and swallowed, so the caller cannot tell success from
// failure.
void CopyAttachments(const QString& sPath) {
    try {
        FileChange change(kRestore, sPath);
        const FileChange::Entry files = change.add(ProgramPath(kAttachments), false);
        change.begin();
        stageAttachments(BackupSetFolder(sPath), files.staged, files.target, files.tag);
        change.swap();
        change.commit();
        change.finish();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("CopyAttachments"));
    }
}

// Unlike OpenDB, this asks for no login, shows no busy pointer, does not offer the last name
// chosen, and does not refuse the program's own database path.
bool StartupRestore() {
    MsgBox(QStringLiteral("No Kinvault database was found.  You must restore a database in order to proceed."));
    if (FormBase* splash = FindForm(QStringLiteral("frmSplash"))) splash->Unload();
    if (MsgBox(QStringLiteral("When you restore a database, the current database will be destroyed.  If, for some "
                              "reason, you are wanting to restore a database and not lose the current database, you must "
                              "backup the current database before continuing this restore function.") +
                   kCrLf + kCrLf + QStringLiteral("Do you want to continue?"),
               vbYesNo, QStringLiteral("Restore Database Confirmation")) != vbYes)
        return false;
    FileDialogRequest request = databaseDialog(false);
    request.title = QStringLiteral("Database to Restore");
    const QString source = chosenPath(services().fileDialog(request));
    if (source.isEmpty()) {
        MsgBox(QStringLiteral("No database name was selected to restore."), vbOKOnly | vbInformation, kNoDatabaseName);
        return false;
    }
    if (!QFileInfo(source).isFile()) {
        showFileDoesNotExist(source);
        return false;
    }
    try {
        FileChange change(kStartupRestore, source);
        // The file that would not open may still hold what a repair could save: it is kept aside.
        const FileChange::Entry db = change.add(ProgramPath(kDbName), true, true);
        change.begin();
        // Only the database is staged, and the attachments folder is left untouched.
        replaceHousehold(change, [&] {
            stageDatabase(source, db.staged, db.target, db.tag);
            stepDone();
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("OpenDB Error"));
        return false;
    }
    MsgBox(restoredText(source, gsDbPath, QString()));
    return true;
}

}  // namespace kv
