#pragma once
#include <QString>
#include <memory>

class QLocalServer;

// When the household opens, and when a start is refused. Every rule of it is here, in the order a start
// meets them:
//
// 1. One program per household (HouseholdClaim::take, before anything of the household is read or made).
//    The start takes the household's lock and asks the household's server whether a program runs there,
//    also when the lock was free: a lock file can be removed under a running program, and a program that
//    found no lock to be had (a folder at its name) runs without one. A lock another process holds, or a
//    program that answers, refuses the start ("Household In Use"); the running program comes forward.
// 2. Nothing opened half changed. A restore, fresh start or backup that a program ending meanwhile left
//    unfinished is completed or undone before the database opens (SettleUnfinishedChanges, after the
//    splash). Where that cannot be done (no lock can be made at its name, the folder cannot be written
//    or its disk is full just now, a record that cannot be followed cannot be set aside either), the
//    household stays closed: "Household Not Opened" says what stands in the way and a step that gets it
//    open. Where another running copy is changing the files, they are
//    left to it: "Unfinished Change Left Alone".
// 3. Otherwise the household opens, without a lock where none can be made: its server is then what
//    refuses a second start, and every later change of its files says why it cannot run.
namespace kv {

namespace files {
class HouseholdLock;
}

// This program's hold on its household folder for the whole run: its lock, where one can be made, and the
// household's server, which later starts ask. Another household folder starts as usual.
class HouseholdClaim {
public:
    HouseholdClaim();
    ~HouseholdClaim();
    HouseholdClaim(const HouseholdClaim&) = delete;
    HouseholdClaim& operator=(const HouseholdClaim&) = delete;

    // Claims the household folder now set, or refuses the start with a box (rules 1 and 2): false then.
    bool take();
    // Whether the household's lock is held; a household whose lock cannot be made is claimed without it.
    bool holdsLock() const { return m_lock != nullptr; }

private:
    // Listens for later starts on the household: they ask it to come forward, and are refused by its answer.
    void listen();

    std::unique_ptr<files::HouseholdLock> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

// Completes or undoes what a change of the household's files left unfinished, with the boxes that tell
// the person, and removes staging files nothing names any more (rule 2). False, after a box saying why,
// when the household must stay closed.
bool SettleUnfinishedChanges();

}  // namespace kv
