#pragma once
#include <QString>

// The mark a change of files puts inside every copy it stages, so that settling the change later touches
// only what the change made. A copy carries it from the moment it is staged until the change is finished,
// through every rename; a file standing beside someone's file cannot put one inside that file, so
// whatever stands at an entry's name is the change's own copy exactly when it carries the mark.
//
// A database carries it in its SQLite header's application id, four bytes that no table, row or setting of
// the household uses: 31 bits of the change's tag with the top bit set (records of the earlier form 3
// gave it "KV" and sixteen bits). A copy carries it from its first page on: the copy is written through a
// layer that keeps the mark in its header at every write. It is read and written as bytes of the file,
// never through SQLite, so that no journal standing beside someone's database is ever rolled into it;
// only the open household database lets go of it through its own connection. A finished database's id
// is 0 again, as in every database the program makes.
// A folder carries it as a small file of its own inside it, named with the whole tag; a folder that
// stands in for no folder at all (a backup of a household without attachments) says so in that file.
// Neither needs anything of the file system but files and folders: a memory stick's FAT will do.
namespace kv::files {

class Handle;

// The form of a database's mark: the one the program gives now, the shorter one a record of format 3
// names, or either (a copy no record names).
enum class MarkForm { Current, Short, Either };

// The application id that marks a database for the change `tag` (Current or Short).
quint32 databaseMark(const QString& tag, MarkForm form = MarkForm::Current);
// Marks the staged database copy at `path` (a file the change made and no program has open).
void markDatabase(const QString& path, const QString& tag);
// Makes the folder at `path`, marked for the change: a staged folder, or the placeholder that holds the
// set-aside name of a folder that was not there. A folder that cannot be marked is removed again. The folder
// made, held.
Handle makeMarkedFolder(const QString& path, const QString& tag, bool standsInForNone = false);
// Whether the database file or the folder at `path`, itself and not through a link, carries the mark of
// the change `tag`.
bool carriesMark(const QString& path, bool database, const QString& tag, MarkForm form = MarkForm::Current);
// Whether the staged copy at `path` is the change's own: it carries the mark, or it was cut short before
// it could hold anything (an empty file where a database goes, an empty folder), which loses nothing
// when it is removed.
bool stagedByChange(const QString& path, bool database, const QString& tag, MarkForm form = MarkForm::Current);
// Whether the marked folder at `path` stands in for no folder at all.
bool standsInForNone(const QString& path, const QString& tag);
// Removes the database or folder at `path` that carries the mark of the change `tag` (or was cut short
// before it held anything), the mark last: a database's journal files before the file, a folder's entries
// before its mark file. A removal cut short anywhere leaves what still shows it is the change's, for the
// next start to remove. A step (filechange.h) after each part removed that leaves something to remove.
void removeMarkedCopy(const QString& path, bool database, const QString& tag);
// Takes the mark out of the marked database or folder at `path`, on the disk before it returns. The open
// household database takes it out through its own connection, whose next write would otherwise put
// the page it caches back.
void removeMark(const QString& path, bool database, const QString& tag);

}  // namespace kv::files
