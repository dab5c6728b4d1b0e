#pragma once
#include <QString>

namespace kv::files {

// The household's lock, "Kinvault.mdb.lock": held by the running program for its whole run, and by every
// change of the household's or a backup set's files, so that no second program changes them at the same
// time or takes a change under way for one a killed program left. It is a lock of the system on the open
// file, which ends with the process that holds it: a lock file that no live program holds (empty after a
// power cut, or garbage) is simply taken over. Its content, the holder's process and machine, is written
// and synced for the person who looks. Within one process the lock is shared: taking it again while it is
// held only counts. A lock file this account cannot write (another account's) is locked through a reading
// opening: the lock still says whether a program holds it. A program removes at its end only the lock file
// that is still its own, never one a later program made after its own was removed.
class HouseholdLock {
public:
    enum class State { Held, HeldElsewhere, Failed };

    // Tries to take the lock of the household folder now set, without waiting.
    HouseholdLock();
    ~HouseholdLock();
    HouseholdLock(const HouseholdLock&) = delete;
    HouseholdLock& operator=(const HouseholdLock&) = delete;

    // What kept a lock from being made (state Failed): something other than a file at the lock's name, a
    // file of another account this account cannot even read, a disk that cannot lock, a full or
    // write-protected disk, or a folder this account cannot write into.
    enum class Obstacle { None, Folder, Link, NotAFile, OtherAccount, CannotLock, DiskFull, ReadOnlyDisk, CannotMake };

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    Obstacle obstacle() const { return m_obstacle; }
    // The system's reason why the lock could not be taken; where a link at its name leads.
    QString reason() const { return m_error; }
    QString linkTarget() const { return m_linkTarget; }
    // The account that owns the lock file (obstacle OtherAccount).
    QString owner() const { return m_owner; }
    // Throws the error a change of files reports when the lock is not held.
    void require() const;
    QString path() const { return m_path; }

private:
    QString m_path;
    State m_state = State::Failed;
    Obstacle m_obstacle = Obstacle::None;
    QString m_error;
    QString m_linkTarget;
    QString m_owner;
};

}  // namespace kv::files
