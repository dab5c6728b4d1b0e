#pragma once
#include <QString>

// The household's files: a fresh start from the empty template, a restore from a backup set, a backup
// set, and the restore offered at start-up when no usable database is found.
//
// A backup set is a database file P and, beside it, the folder of its attachments (BackupSetFolder).
// Replacing the open database or the attachment files happens whole or not at all: the new files are
// copied and checked first, then renamed into place; any failure puts the old files back and reopens
// the old database.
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

// The attachments folder of the backup set whose database is `path`: its folder, its name up to the
// last ".", then "Attachments" ("/b/KinvaultBackup.mdb" -> "/b/KinvaultBackupAttachments").
QString BackupSetFolder(const QString& path);
// Bytes as kilobytes rounded to two decimals, halves to the even neighbour; sizes match when these do.
double Kilobytes(qint64 bytes);

}  // namespace kv
