#pragma once
#include "support/programfolder.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// What the tests of the household's files share: pictures of folders, files and databases made to
// order, a folder nothing can be written into, and a start-up as after a kill.
namespace kvtest {

// Every entry below a folder: files with their bytes (read-only ones marked), folders with "/", links
// with their target, anything else (a pipe) by its kind, never opened.
QMap<QString, QByteArray> tree(const QString& root);

void writeFile(const QString& path, const QByteArray& bytes, bool readOnly = false);
// A chain of `links` symbolic links from `first` to `end`: each but the last leads to the next beside it
// (`first` with ".1", ".2" ... after its name), the last to `end`.
void linkChain(const QString& first, const QString& end, int links);
// Bytes of a binary document, `kilobytes` long.
QByteArray binary(int kilobytes);
// Runs `sql` on a database file of SQLite's own making.
void rawDatabase(const QString& path, const char* sql);
// A household database at `path` with the given members.
void makeDatabase(const QString& path, const QStringList& names);
// Another household at `folder` whose restore was cut short between setting its database aside and putting
// the new one in: its change record stands, its database lies at its set-aside name under the
// change's tag, and nothing stands at the database's name.
void restoreCutShort(const QString& folder, const QString& tag = QStringLiteral("0123456789abc"));
// The legal names of the open database's members, in order of their IDs.
QStringList members();
QStringList titles(const TempProgramFolder& pf);

// Members and attachments that must survive: two members (one with an apostrophe), a read-only binary
// document and a hidden file.
void fillHousehold(const TempProgramFolder& pf);

// Start-up as after a kill: the household claimed, the splash, the recovery of the files, the database, the
// main window.
// tryStartUp tells whether the household was opened, and counts the main window's showings in `shown`; `claimed`
// runs once the household is claimed, before the start-up (what happens to its files just then).
bool tryStartUp(int* shown = nullptr, const std::function<void()>& claimed = {});
void startUp();
// The program started last ends: its household is let go, its database closed and its windows unloaded.
void endProgram();

// The privileged user's override of file modes (for reading and writing), off (false) or on again for
// this thread.
bool setDacOverride(bool on);

// Access list entries' tags, as Linux stores them: a named account, a named group.
constexpr unsigned kUser = 0x02;
constexpr unsigned kGroup = 0x08;

// Gives `path` the access list `name` (its own, or a folder's default for what is made in it): the owner's,
// group's and others' entries from `owner`, `group` and `others` (permission bits 0 to 7), the named entries
// (tag, bits, id) and a mask of `mask`. False where the disk keeps none.
bool setAccessList(const QString& path, const char* name, const QList<std::array<unsigned, 3>>& named, unsigned group, unsigned mask,
                   unsigned others, unsigned owner = 07);

// A folder nothing can be written into while the object lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path);
    ~ReadOnlyFolder();
    bool holds() const;

private:
    QString m_path;
    bool m_dropped = false;
};

}  // namespace kvtest
