#pragma once
#include "platform/services.h"
#include "storage/filecopy.h"

#include <QString>
#include <functional>

// What the fresh start, the restore and the backup share: their texts, their file dialog and the
// replacing of the household's files.
namespace kv::files {

class FileChange;

inline const QString kFilter = QStringLiteral("Database Files (*.mdb)|*.mdb");
inline const QString kCrLf = QStringLiteral("\r\n");
inline const QString kNoDatabaseName = QStringLiteral("No Database Name");
inline const QString kInvalidBackupName = QStringLiteral("Invalid Backup Name");

// The name last chosen in the main window's database dialog during this run; restore and backup share it.
extern QString g_lastDialogName;

void showBackupFailure();
void selectPersonText();
// The main window follows the household's database, which was replaced.
void databaseReplaced();
QString restoredText(const QString& source, const QString& database, const QString& between);
QString createdText(const QString& database);
void showUnsafeFolder(const QString& folder);
void showFileDoesNotExist(const QString& path);
QString restoreQuestion();

// The database dialog of a restore or a backup: it starts in the household's "Backup" folder (the
// household when that folder has gone).
FileDialogRequest databaseDialog(bool save);
// The path chosen in a dialog; empty when none was chosen.
QString chosenPath(const FileDialogResult& r);

// Closes every window but the main window, before the database under them is replaced.
void closeOtherWindows();

// The new "Attachments" folder of a restore or a fresh start at `staged`, marked for the change `tag`
// from the moment it is made: the files directly in `from` and the sub-folders of the current folder,
// which stay. What the copies of the files in `from` read and hold; what stays is not counted.
CopyTotals stageAttachments(const QString& from, const QString& staged, const QString& current, const QString& tag);

// Stages the new household, closes the other windows and the database, swaps the files and opens the
// new database. On a failure before the change is committed the old files are back and the old database
// is open again. Once it is committed the new database is opened for use, also when finishing the change
// fails (which throws all the same); `opened`, when given, is set once it is.
void replaceHousehold(FileChange& change, const std::function<void()>& stage, bool* opened = nullptr);

}  // namespace kv::files
