#pragma once
#include <QString>

// The household's files: a fresh start from the empty template, a restore from a backup set, a backup
// set, and the restore offered at start-up when no usable database is found.
//
// A backup set is a database file P and, beside it, the folder of its attachments (BackupSetFolder).
// Replacing the household (the database and the "Attachments" folder) or a backup set happens whole or
// not at all, even when the program is killed meanwhile: a new database is read through SQLite and
// checked, the new files are staged beside the old ones, each marked as the change's own, and synced to
// the disk, and a small journal naming every staged and set-aside path is written before the first
// rename. Any failure puts the old files back; a journal left by a program that ended meanwhile is
// settled at the next start-up, touching only what carries the change's mark.
namespace kv {

// Fresh start: the empty template becomes the database and the attachment files are removed.
// True once the new database is open.
bool NewDB();
// Restore: a chosen backup set replaces the database and the attachment files. True once it is open.
bool OpenDB();
// Backup: the open database and the "Attachments" folder are written as a backup set.
// True when the set was written and its sizes match.
bool BackupDB();
// Replaces the files directly in "Attachments" by those of the backup set of `sPath`.
void CopyAttachments(const QString& sPath);
// Replaces the backup set folder of `vPath` by a copy of the "Attachments" folder.
void SaveAttachments(const QString& vPath);

// Offers to restore a backup when start-up finds no usable database; true when a database is open.
bool StartupRestore();

// Tests: the next file operation stops as if the program were killed right after its `step`-th step
// (0: never), throwing FileStepsStopped past every clean-up. FileStepsTaken() counts the steps of the
// operations since the last call.
struct FileStepsStopped {};
void StopAfterFileStep(int step);
// Tests: the next change stops as if the program were killed while writing its record: its file made,
// nothing written into it yet.
void StopWhileWritingRecord();
int FileStepsTaken();

// The attachments folder of the backup set whose database is `path`: its folder, its name up to the
// last ".", then "Attachments" ("/b/KinvaultBackup.mdb" -> "/b/KinvaultBackupAttachments").
QString BackupSetFolder(const QString& path);
// Bytes as kilobytes rounded to two decimals, halves to the even neighbour; sizes match when these do.
double Kilobytes(qint64 bytes);

}  // namespace kv
