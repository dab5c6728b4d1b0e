#pragma once
#include "storage/householdlock.h"
#include "storage/journal.h"

#include <QString>

namespace kv::files {

// One step of a file operation is done; a test may end the operation here as a kill would.
void stepDone();
// A change's record has its file made, nothing written into it yet; a test may end the operation here as
// a kill would.
void recordFileMade();

// One change of the household's files or of a backup set, whole or not at all: the journal is written
// before anything is staged, so whatever happens afterwards can be undone or completed, by the program
// itself on a failure or at the next start-up after a kill.
class FileChange {
public:
    // Takes the household's lock and settles whatever an earlier change left. `folder` is where the
    // change works: the household (empty), or the folder of a backup set.
    FileChange(const QString& kind, const QString& source, const QString& folder = QString());
    ~FileChange();
    FileChange(const FileChange&) = delete;
    FileChange& operator=(const FileChange&) = delete;

    struct Entry {
        QString target, staged;
        QString tag;   // the change's, for the mark its staged version carries (changemark.h)
    };
    // Names an entry of the change's folder that the change replaces, where its new version is to be
    // written, and the mark that version is to carry. With `keep` its old version is kept once the change
    // is done.
    Entry add(const QString& target, bool database, bool keep = false);
    void begin();
    // Every entry goes aside and its staged version, when one was made, takes its place.
    void swap();
    // From here on the change is completed, never undone.
    void commit();
    // The old versions go and the new ones lose their marks, one entry at a time.
    void finish();
    // Puts back the old versions; when that fails the journal stays for the next start-up.
    void undo() noexcept;

private:
    HouseholdLock m_lock;
    Journal m_journal;
    bool m_begun = false;
};

}  // namespace kv::files
