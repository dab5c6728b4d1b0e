#include "storage/dbfiles.h"

#include "core/globals.h"
#include "core/shared.h"
#include "platform/apperror.h"
#include "platform/services.h"
#include "storage/filechange.h"
#include "storage/filecopy.h"
#include "storage/flowparts.h"
#include "storage/journal.h"
#include "storage/paths.h"

#include <QDir>
#include <QRegularExpression>

namespace kv {

using namespace files;

namespace {

// Tells the person, after a start-up settled a change, which household or backup set is there now.
void reportSettled(const Journal& j) {
    if (j.swaps.empty()) return;
    const Swap& first = j.swaps.front();
    if (j.kind == kBackup) {
        if (j.committed)
            MsgBox(QStringLiteral("Your backup database is:  ") + shown(first.target) + kCrLf
                       + QStringLiteral("It was written completely before the program ended."),
                   vbOKOnly | vbInformation, QStringLiteral("Backup Database Information"));
        else
            MsgBox(QStringLiteral("The backup to ") + shown(first.target)
                       + (first.had ? QStringLiteral(" did not finish.  The backup that was there before it is kept as it was.")
                                    : QStringLiteral(" did not finish.  No data was saved.")),
                   vbOKOnly | vbInformation, QStringLiteral("No Backup"));
        return;
    }
    // A restore of the attachments alone has no database among its swaps.
    const QString database = ProgramPath(kDbName);
    bool hadDatabase = true;
    for (const Swap& s : j.swaps)
        if (s.database) hadDatabase = s.had;
    if (j.committed) {
        if (j.kind == kFreshStart) MsgBox(createdText(database));
        else
            MsgBox(restoredText(j.source, database, j.kind == kRestore ? kCrLf : QString()), vbOKOnly | vbInformation,
                   QStringLiteral("Database Restored"));
        return;
    }
    const QString what = j.kind == kFreshStart ? QStringLiteral("The fresh start") : QStringLiteral("The restore of ") + shown(j.source);
    const QString kept = hadDatabase ? QStringLiteral("  Your database, ") + shown(database)
                                           + QStringLiteral(", and its attachments are as they were before it.")
                                     : QStringLiteral("  No database was restored.");
    MsgBox(what + QStringLiteral(" did not finish.") + kept, vbOKOnly | vbInformation,
           j.kind == kFreshStart ? QStringLiteral("No Changes Made") : QStringLiteral("Database Not Restored"));
}

// Staging files that no journal names: from a copy killed before the journal was written, or from an
// older version of the program. Set-aside versions (".old-") are never removed here: without a journal
// nothing tells whether one is the only copy of a household.
void removeLeftovers() noexcept {
    static const QRegularExpression staging(QStringLiteral("^(.+)\\.new-[0-9a-z]+(-journal|-wal|-shm)?$"));
    const QString backup = ProgramPath(QStringLiteral("Backup"));
    for (const QString& dir : {ProgramFolder(), backup}) {
        for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QRegularExpressionMatch m = staging.match(fi.fileName());
            if (!m.hasMatch()) continue;
            if (dir == backup || m.captured(1) == kDbName || m.captured(1) == kAttachments) removeTree(fi.filePath());
        }
    }
    removeTree(journalPath() + QStringLiteral(".tmp"));
}

}  // namespace

void RecoverHouseholdFiles() {
    FilesLock lock;
    // Another copy of the program is at work (or nothing can be written here): its files stay as they are.
    if (!lock.tryLock()) return;
    try {
        if (existsNoFollow(journalPath())) {
            const Journal j = readJournal();
            settle(j);
            removeJournal();
            reportSettled(j);
        }
    } catch (const std::exception& e) {
        // The journal stays, and so does everything it names, for the next try.
        ShowErrorBox(e, QStringLiteral("Main Error"));
        return;
    }
    removeLeftovers();
}

}  // namespace kv
