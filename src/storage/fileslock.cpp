/*
 * Takes the lock file beside the household's database without waiting, and turns a failure into an
 * AppError that tells a lock held elsewhere apart from one that cannot be made.
 */
#include "storage/fileslock.h"

#include "core/globals.h"
#include "platform/apperror.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

namespace kv::files {

FilesLock::FilesLock() : m_path(ProgramPath(kDbName + QStringLiteral(".lock"))), m_lock(m_path) {
    // Held as long as its process lives, however long a backup takes.
    m_lock.setStaleLockTime(0);
}

// A timeout of 0 tries once and returns at once, never waiting for another holder.
bool FilesLock::tryLock() { return m_lock.tryLock(0); }

void FilesLock::lock() {
    if (tryLock()) return;
    // Only LockFailedError means another process holds it; a permission or unknown error means the
    // file itself could not be made.
    if (m_lock.error() == QLockFile::LockFailedError)
        throw AppError(kPathFileAccess, QStringLiteral("Another copy of the program is changing the household's files.  "
                                                       "Try again when it has finished."));
    throw AppError(err::PermissionDenied, QStringLiteral("'%1' could not be created.").arg(shown(m_path)));
}

}  // namespace kv::files
