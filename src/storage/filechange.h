#pragma once
#include "storage/fileslock.h"
#include "storage/journal.h"

#include <QString>

namespace kv::files {

// One step of a file operation is done; a test may end the operation here as a kill would.
void stepDone();

// One change of the household's files or of a backup set, whole or not at all: the journal is written
// before anything is staged, so whatever happens afterwards can be undone or completed, by the program
// itself on a failure or at the next start-up after a kill.
class FileChange {
public:
    FileChange(const QString& kind, const QString& source);
    ~FileChange();
    FileChange(const FileChange&) = delete;
    FileChange& operator=(const FileChange&) = delete;

    // Names the staged and the set-aside version of `target`; with `keepAs` the old version stays there.
    Swap add(const QString& target, bool database, const QString& keepAs = QString());
    void begin();
    // Every target goes aside and its staged version, when one was made, takes its place.
    void swap();
    // From here on the change is completed, never undone.
    void commit();
    void finish();
    // Puts back the old versions; when that fails the journal stays for the next start-up.
    void undo() noexcept;

private:
    FilesLock m_lock;
    Journal m_journal;
    bool m_begun = false;
};

}  // namespace kv::files
