#pragma once
#include <QString>

// A database copied page by page through SQLite: a backup of the open database, or the checked copy of
// a database that is to replace it.
namespace kv::files {

// What was read of a database and what its copy holds.
struct StagedDatabase {
    qint64 read = 0;
    qint64 written = 0;
};

// The size the open database has as a file written by the online backup: its pages.
qint64 databaseBytes();

// Writes a checked copy of the database `source` to `staged` (the change syncs it with the rest): the copy
// is checked whole, must be a household database and is brought to the program's schema. It is this account's
// alone until whole; then it opens to nobody who cannot open `source` where it stands, nor the database it
// replaces at `replaced` (files::giveCopyAccess). Once whole, it carries the mark of the change `tag`; a copy that
// fails is removed. The source is only read.
StagedDatabase stageDatabase(const QString& source, const QString& staged, const QString& replaced, const QString& tag);

// The open database copied to `staged`, not yet synced (a backup syncs its whole set at once), and marked
// like the copy above; the program's own unsaved change is never in it. This account's alone until whole,
// it then opens to nobody who cannot open the open database where it stands, nor an earlier backup at `backup`.
StagedDatabase stageLiveDatabase(const QString& staged, const QString& backup, const QString& tag);

}  // namespace kv::files
