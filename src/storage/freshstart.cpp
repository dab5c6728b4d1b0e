/*
 * NewDB replaces the household's database and its "Attachments" folder with the installed
 * template, but only once a logged-in person answers Yes to the warning. It records both targets
 * in one FileChange keyed to the fresh start, with the template as its source, begins that change
 * and hands the staging steps to replaceHousehold. replaceHousehold closes the other windows,
 * swaps the files and opens the new database. Success shows the created text and lets the main
 * window follow. Any exception is shown in a box, and the main window still follows if the new
 * database was already opened.
 */
#include "storage/dbfiles.h"

#include "platform/apperror.h"
#include "platform/services.h"
#include "session/globals.h"
#include "session/shared.h"
#include "storage/dbimage.h"
#include "storage/filechange.h"
#include "storage/flowparts.h"
#include "storage/paths.h"

#include <QFileInfo>
#include <optional>

namespace kv {

using namespace files;

// Returns true only after the change went through. It returns false when nobody is logged in, the
// warning is declined, the template is missing or anything throws.
bool NewDB() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return false;
    }
    // The second button, No, is the default, so anything but an explicit Yes leaves every file as
    // it was and shows the no-changes box.
    if (MsgBox(QStringLiteral("Starting with a fresh database will destroy the database you have created thus far.  If "
                              "you want to save your current database, you should use the Backup function to save your "
                              "current database before you continue with this process.") +
                   kCrLf + kCrLf +
                   QStringLiteral("NOTE also that you must clear your password if you have set one on your current "
                                  "database before you start this new database.  If you do not clear your password you "
                                  "will be locked out of your new database.  Do you still want to continue?"),
               vbYesNo | vbDefaultButton2, QStringLiteral("Fresh Start Confirmation")) != vbYes) {
        MsgBox(QStringLiteral("No changes were made to your existing database.  It is recommended that you backup your "
                              "existing database by using the Backup function before starting fresh unless you know that "
                              "your existing database is worthless."),
               vbOKOnly | vbInformation, QStringLiteral("No Changes Made"));
        return false;
    }
    // The busy pointer is optional so that it can be dropped before each message box, while the
    // person reads it, and not only at the end of the scope.
    std::optional<BusyPointer> busy(std::in_place);
    bool opened = false;
    try {
        const QString templ = ProgramPath(kTemplateName);
        // The template is checked before any FileChange exists, so a missing template begins no
        // change at all.
        if (!QFileInfo(templ).isFile()) {
            busy.reset();
            MsgBox(shown(templ) + QStringLiteral(" does not exist."), vbOKOnly | vbInformation, QStringLiteral("File Not Found"));
            return false;
        }
        FileChange change(kFreshStart, templ);
        // Both entries are registered before begin(); their staged, target and tag fields are what
        // the staging lambda below works with.
        const FileChange::Entry db = change.add(ProgramPath(kDbName), true);
        const FileChange::Entry files = change.add(ProgramPath(kAttachments), false);
        change.begin();
        replaceHousehold(
            change,
            [&] {
                stageDatabase(templ, db.staged, db.target, db.tag);
                stepDone();
                // An empty source copies no files. Per the shared helper, only the sub-folders of
                // the current "Attachments" folder are carried over.
                stageAttachments(QString(), files.staged, files.target, files.tag);   // no files: the attachment files go
                stepDone();
            },
            &opened);
    } catch (const std::exception& e) {
        busy.reset();
        ShowErrorBox(e, QStringLiteral("NewDB Error"));
        // The new database stands and is open, though its change could not be finished.
        if (opened) databaseReplaced();
        return false;
    }
    // The busy pointer is dropped before the success box so it does not stay busy while the box
    // waits.
    busy.reset();
    MsgBox(createdText(gsDbPath));
    databaseReplaced();
    return true;
}

}  // namespace kv
