#include "startup/settlechanges.h"

#include "platform/apperror.h"
#include "platform/services.h"
#include "startup/refusals.h"
#include "storage/householdlock.h"
#include "storage/journal.h"
#include "storage/paths.h"
#include "storage/recovery.h"

#include <optional>

namespace kv {

namespace {

// An empty record recorded nothing begun.
bool changeLeftUnfinished() { return files::existsNoFollow(files::journalPath()) && !files::emptyRecord(files::journalPath()); }

}  // namespace

bool UnsettleableChangeKeepsClosed(const files::HouseholdLock& lock) {
    if (lock.state() != files::HouseholdLock::State::Failed || !changeLeftUnfinished()) return false;
    ShowLockObstacle(lock);
    return true;
}

bool SettleUnfinishedChanges() {
    files::HouseholdLock lock;
    if (!lock.held()) {
        // Without a change pending, a household whose lock cannot be made opens, and every change of its
        // files says why it cannot run.
        if (!changeLeftUnfinished()) return true;
        if (UnsettleableChangeKeepsClosed(lock)) return false;
        // Another copy of the program is at work on the files: they stay as they are, and the household is
        // not opened half changed; the change is finished or settled by the time of a later start.
        MsgBox(QStringLiteral("Another copy of the program is changing the household's files.  An unfinished change of "
                              "those files was found and left as it is, and the household was not opened.  Start the "
                              "program again when the other copy has finished."),
               vbOKOnly | vbInformation, QStringLiteral("Unfinished Change Left Alone"));
        return false;
    }
    try {
        if (!files::settleLeftChanges()) {
            // A record that could be neither followed nor set aside (its box said so) stays for the next
            // start; what it names may be half changed, so the household is not opened over it.
            ShowRecordNotSettled(files::journalPath());
            return false;
        }
    } catch (const std::exception& e) {
        // The journal stays, and so does everything it names, for the next try.
        ShowErrorBox(e, QStringLiteral("Main Error"));
        // A restore or fresh start neither completed nor undone leaves the household neither old nor new:
        // opened so, what is added to it would be lost when the change is settled. A backup's change
        // leaves the household itself as it was.
        QString why;
        const std::optional<files::Journal> pending = changeLeftUnfinished() ? files::readJournal(files::journalPath(), why) : std::nullopt;
        if (pending && pending->kind != files::kBackup) {
            ShowHalfChanged(e);
            return false;
        }
        return true;
    }
    // The changes are settled and the household is whole: the clean-up steps over whatever it meets.
    files::removeLeftovers();
    return true;
}

}  // namespace kv
