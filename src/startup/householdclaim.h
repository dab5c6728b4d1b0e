#pragma once
#include <memory>

// When the household opens, and when a start is refused. Every rule of it is here, in the order a start
// meets them. A start that ends on any refusal or failure, before the main window runs, exits with a status other
// than 0 (Start, startup.h); a normal end through the main window exits with 0.
//
// 0. A folder the database engine can keep the household in (HouseholdClaim::take, first): one whose path is too
//    long for it is refused ("Household Not Opened"), and nothing there is made or touched.
//    Nor one another account may have put its own files in, or may swap for one of its own: an account outside
//    this account and its groups (every account, or a group the person is not in, by the bits or an access list)
//    may write in the household folder, sticky or not, or may write its database and reach it, or may move what is
//    in a folder on the way to it that has no sticky bit. Nor one this account may not write: a folder or database
//    of another account, a read-only one, one on a write-protected disk. Each is found through the folder held,
//    before any file of the household is looked for, and before anything is made in a folder on the way: the box
//    ("Household Not Opened") names what it is about, and gives a command only where this account owns what the
//    command changes and it is no folder shared by design (the sticky bit, as the temporary folder has); else it
//    says to keep the household in a folder of the person's own, naming the usual place. Nothing is made or
//    changed.
// 1. One program per household (HouseholdClaim::take, before anything of the household is read or made).
//    The start takes the household's lock and the household's name (householdserver.h), which every
//    account and every temporary folder of the computer reaches. A lock another process holds, or a name
//    a running program holds, refuses the start ("Household In Use"); the running program comes forward
//    when it runs under the same account. The name also refuses where the lock cannot tell: its file
//    removed under a running program, a folder at its name, a lock file another account cannot read.
// 2. Nothing opened half changed, and nothing laid out over a change (SettleUnfinishedChanges,
//    settlechanges.h, the first step of the start-up): a restore, fresh start or backup that a program
//    ending meanwhile left unfinished is completed or undone before anything of the household is made or
//    opened. Where that cannot be done (no lock can be made at its name, the folder cannot be written or
//    its disk is full just now, a record that cannot be followed cannot be set aside either), the
//    household stays closed: "Household Not Opened" says what stands in the way and a step that gets it
//    open. Where another running copy is changing the files, they are left to it: "Unfinished Change
//    Left Alone".
// 3. Otherwise the household is laid out and opens, without a lock where none can be made: its name then
//    refuses a second start, and every later change of its files says why it cannot run. A layout that
//    cannot make one of its files or folders (a full disk, an installation file that cannot be read) keeps the
//    household closed: "Household Not Opened" gives the reason.
namespace kv {

namespace files {
class HouseholdLock;
}
class HouseholdServer;

// This program's hold on its household folder for the whole run: its lock, where one can be made, and the
// household's name, which later starts ask. Another household folder starts as usual.
class HouseholdClaim {
public:
    HouseholdClaim();
    ~HouseholdClaim();
    HouseholdClaim(const HouseholdClaim&) = delete;
    HouseholdClaim& operator=(const HouseholdClaim&) = delete;

    // Claims the household folder now set, or refuses the start with a box (rules 0 and 1, and rule 2 where
    // no lock can settle a change left unfinished): false then.
    bool take();
    // Whether the household's lock is held; a household whose lock cannot be made is claimed without it.
    bool holdsLock() const { return m_lock != nullptr; }

private:
    std::unique_ptr<files::HouseholdLock> m_lock;
    std::unique_ptr<HouseholdServer> m_server;
};

}  // namespace kv
