#pragma once
#include <QLockFile>
#include <QString>

namespace kv::files {

// Held while the household's or a backup set's files change, so that a second copy of the program
// starting meanwhile never takes the change for one a killed program left.
class FilesLock {
public:
    FilesLock();
    bool tryLock();
    // Throws when another copy holds the lock or it cannot be made.
    void lock();

private:
    QString m_path;
    QLockFile m_lock;
};

}  // namespace kv::files
