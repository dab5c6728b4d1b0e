#include "storage/recovery.h"

#include "platform/apperror.h"
#include "platform/log.h"
#include "platform/services.h"
#include "session/globals.h"
#include "storage/changemark.h"
#include "storage/dbfiles.h"
#include "storage/filecopy.h"
#include "storage/flowparts.h"
#include "storage/householdlock.h"
#include "storage/journal.h"
#include "storage/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <filesystem>
#include <optional>

namespace kv::files {

namespace {

// Whether a database file stands at `path`, one the household or a backup set could open.
bool databaseStands(const QString& path) { return QFileInfo(path).isFile(); }

// What stands of the backup set that was there before an undone backup: kept as it was only where each of
// its parts is that part again, for the person may have removed one meanwhile, or put something else in
// its place.
QString earlierBackup(const Journal& j, const std::vector<Stands>& stands) {
    QStringList kept, gone, other;
    for (std::size_t i = 0; i < j.swaps.size(); ++i) {
        const Swap& s = j.swaps[i];
        if (!s.had) continue;
        const QString part = s.database ? QStringLiteral("its database") : QStringLiteral("its attachments folder");
        const QString at = shown(j.target(s));
        if (stands[i] == Stands::Itself) kept << part + QStringLiteral(", ") + at + QStringLiteral(", is kept as it was");
        else if (stands[i] == Stands::Nothing) gone << part + QStringLiteral(", ") + at + QStringLiteral(", is not there now");
        else other << QStringLiteral("what stands at ") + at + QStringLiteral(" now may not be ") + part;
    }
    if (kept.isEmpty() && gone.isEmpty() && other.isEmpty()) return QStringLiteral("No data was saved.");
    if (gone.isEmpty() && other.isEmpty()) return QStringLiteral("The backup that was there before it is kept as it was.");
    if (kept.isEmpty() && other.isEmpty()) return QStringLiteral("The backup that was there before it is not there now.");
    return QStringLiteral("Of the backup that was there before it, ") + (kept + gone + other).join(QStringLiteral(", but ")) +
           QLatin1Char('.');
}

// Tells the person, after a change left unfinished was settled, which household or backup set is there now,
// as the disk shows it: the person may have removed a part of it meanwhile, or put something else in its
// place. `stands` tells, for each entry, whether what stands is the version the settling was to leave.
void reportSettled(const Journal& j, const std::vector<Stands>& stands) {
    const Swap& first = j.swaps.front();
    if (j.kind == kBackup) {
        const QString backup = shown(j.target(first));
        if (j.committed && stands.front() == Stands::Itself)
            MsgBox(QStringLiteral("Your backup database is:  ") + backup + kCrLf +
                       QStringLiteral("It was written completely before the program ended."),
                   vbOKOnly | vbInformation, QStringLiteral("Backup Database Information"));
        else if (j.committed)
            MsgBox(QStringLiteral("The backup to ") + backup + QStringLiteral(" was completed, but ") +
                       (stands.front() == Stands::Nothing
                            ? backup + QStringLiteral(" is not there now.")
                            : QStringLiteral("what stands at ") + backup + QStringLiteral(" now may not be the backup database it wrote.")),
                   vbOKOnly | vbExclamation,
                   stands.front() == Stands::Nothing ? QStringLiteral("Backup Database Missing")
                                                     : QStringLiteral("Backup Database May Have Changed"));
        else
            MsgBox(QStringLiteral("The backup to ") + backup + QStringLiteral(" did not finish.  ") + earlierBackup(j, stands),
                   vbOKOnly | vbInformation, QStringLiteral("No Backup"));
        return;
    }
    // A restore of the attachments alone has no database among its swaps.
    const QString database = ProgramPath(kDbName);
    const auto standing = [&](bool isDatabase) {
        for (std::size_t i = 0; i < j.swaps.size(); ++i)
            if (j.swaps[i].database == isDatabase) return stands[i];
        // An entry the change did not name was not touched by it.
        return isDatabase ? (databaseStands(database) ? Stands::Itself : Stands::Nothing)
                          : (QFileInfo(ProgramPath(kAttachments)).isDir() ? Stands::Itself : Stands::Nothing);
    };
    const QString what = j.kind == kFreshStart ? QStringLiteral("The fresh start") : QStringLiteral("The restore of ") + shown(j.source);
    if (j.committed) {
        if (standing(true) == Stands::Itself) {
            if (j.kind == kFreshStart) MsgBox(createdText(database));
            else
                MsgBox(restoredText(j.source, database, j.kind == kRestore ? kCrLf : QString()), vbOKOnly | vbInformation,
                       QStringLiteral("Database Restored"));
        } else {
            MsgBox(what + QStringLiteral(" was completed, but ") +
                       (standing(true) == Stands::Nothing
                            ? QStringLiteral("no database stands at ") + shown(database) + QStringLiteral(" now.")
                            : QStringLiteral("what stands at ") + shown(database) + QStringLiteral(" now may not be the database it ") +
                                  (j.kind == kFreshStart ? QStringLiteral("created.") : QStringLiteral("restored."))),
                   vbOKOnly | vbExclamation,
                   standing(true) == Stands::Nothing ? QStringLiteral("Database Missing") : QStringLiteral("Database May Have Changed"));
        }
        return;
    }
    // Undone, an entry is as it was before the change where what stands is that entry: put back, or never
    // moved. Attachments the person removed or replaced meanwhile are not claimed.
    QString kept;
    switch (standing(true)) {
    case Stands::Nothing: kept = QStringLiteral("  No database was restored."); break;
    case Stands::Other:
        kept = QStringLiteral("  What stands at ") + shown(database) + QStringLiteral(" now may not be your database as it was before it.");
        break;
    case Stands::Itself:
        kept = QStringLiteral("  Your database, ") + shown(database) +
               (standing(false) == Stands::Itself ? QStringLiteral(", and its attachments are as they were before it.")
                                                  : QStringLiteral(", is as it was before it."));
        break;
    }
    MsgBox(what + QStringLiteral(" did not finish.") + kept, vbOKOnly | vbInformation,
           j.kind == kFreshStart ? QStringLiteral("No Changes Made") : QStringLiteral("Database Not Restored"));
}

// A backup's folder is there when the folder is and holds one of the change's own names: an empty folder
// where a removed disk was mounted is not the backup's.
bool placeIsThere(const Journal& j) {
    if (j.kind != kBackup) return true;
    if (!QFileInfo(j.place()).isDir()) return false;
    for (const Swap& s : j.swaps)
        if (existsNoFollow(j.target(s)) || existsNoFollow(j.staged(s)) || existsNoFollow(j.aside(s))) return true;
    return false;
}

// Says what stands where while a backup's folder cannot be found, or holds nothing of the backup (the empty
// folder where a removed disk belongs, or one whose backup files the person removed), and what happens
// when it is back.
void reportAbsent(const Journal& j) {
    const Swap& first = j.swaps.front();
    const QString backup = shown(j.target(first)), folder = shown(j.place());
    const bool folderThere = QFileInfo(j.place()).isDir();
    QString text;
    if (folderThere) {
        text = (j.committed ? QStringLiteral("The backup to ") + backup + QStringLiteral(" was completed, but ")
                            : QStringLiteral("The backup to ") + backup + QStringLiteral(" did not finish, and ")) +
               folder + QStringLiteral(" holds nothing of it now") +
               (first.had ? QStringLiteral(", nor the backup that was there before it") : QString()) +
               QStringLiteral(" (a disk that was removed?).  Nothing there was changed.  If that folder is on a disk that was removed, ") +
               (j.committed ? QStringLiteral("the earlier backup's files beside it (their names end in ") + kOldTag + j.tag +
                                  QStringLiteral(") are removed")
                            : QStringLiteral("the backup is undone")) +
               QStringLiteral(" when the program starts with that disk in place again.");
    } else if (j.committed) {
        text = QStringLiteral("Your backup database is:  ") + backup + kCrLf +
               QStringLiteral("It was written completely before the program ended, but ") + folder +
               QStringLiteral(" cannot be found now.  The earlier backup's files beside it (their names end in ") + kOldTag + j.tag +
               QStringLiteral(") are removed when the program starts with that folder in place again.");
    } else {
        text = QStringLiteral("The backup to ") + backup + QStringLiteral(" did not finish, and ") + folder +
               QStringLiteral(" cannot be found now (a disk that was removed?).  Nothing there was changed.  Until it is back, ") + backup +
               QStringLiteral(" may be an unfinished copy");
        text += first.had ? QStringLiteral(" and the backup that was there before it may be named ") + shown(j.aside(first)) +
                                QStringLiteral(
                                    ".  When the program starts with that folder in place again, the earlier backup is put "
                                    "back under its own name.")
                          : QStringLiteral(
                                ".  When the program starts with that folder in place again, the unfinished copy is "
                                "removed.");
    }
    MsgBox(text, vbOKOnly | vbInformation, folderThere ? QStringLiteral("Backup Not Found") : QStringLiteral("Backup Folder Not Found"));
}

// A journal that fails a check, or is not followed whole, is renamed, never removed, and the person told,
// with the entries settled on their own (`changed`, completed when `committed`, else undone) and the
// set-aside names it gives that stand on the disk (an earlier version may be there): the files it names
// then stand as the change left them, which may be partly old and partly new, and a household opens as
// it stands only where its database does. `kind` is the change's, where the record tells it. False when
// it could not be renamed.
bool setAside(const QString& path, const QString& why, const QStringList& left = {}, const QString& kind = QString(),
              const QStringList& changed = {}, bool committed = false) {
    const QString base = path + QStringLiteral(".unread-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = base;
    for (int n = 2; existsNoFollow(aside); ++n) aside = base + QStringLiteral("-%1").arg(n);
    std::error_code ec;
    std::filesystem::rename(fsPath(path), fsPath(aside), ec);
    syncFolder(QFileInfo(path).absolutePath());
    QString text = QStringLiteral("The program found a record of an unfinished change of its files, ") + shown(path) +
                   QStringLiteral(", that it cannot follow: ") + why + QLatin1Char('.');
    if (left.isEmpty() && changed.isEmpty()) {
        text += QStringLiteral("  Nothing was changed.");
    } else {
        const QString settled = committed ? QStringLiteral("completed") : QStringLiteral("undid");
        text += (changed.isEmpty() ? QStringLiteral("  The program changed none of the files.  ")
                                   : QStringLiteral("  The program ") + settled + QStringLiteral(" that change for ") +
                                         changed.join(QStringLiteral(", ")) + QStringLiteral(" and changed none of the other files.  ")) +
                (kind == kBackup ? QStringLiteral("The backup set stays as it stands, which may be partly the earlier backup and partly "
                                                  "the new one.")
                 : databaseStands(ProgramPath(kDbName))
                     ? QStringLiteral("The household opens as it stands, which may be partly as it was before that change "
                                      "and partly as the change left it.")
                     : QStringLiteral("No database stands at ") + shown(ProgramPath(kDbName)) +
                           QStringLiteral(" now, so the household cannot open as it stands."));
        if (!left.isEmpty())
            text += QStringLiteral("  The files it names as set aside are left as they are, and may hold what was there before: ") +
                    left.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    text += ec ? QStringLiteral("  The record could not be set aside (") + QString::fromLocal8Bit(ec.message().c_str()) +
                     QStringLiteral(") and is left as it is.")
               : QStringLiteral("  The record was kept as ") + shown(aside) + QLatin1Char('.');
    MsgBox(text, vbOKOnly | vbExclamation, QStringLiteral("Change Record Set Aside"));
    return !ec;
}

// Follows one journal; `current`: the household's journal of the change under way, else a backup's
// journal waiting for its folder. Whatever stands at an entry's name is touched only while it carries
// the change's mark; a journal that would touch anything else is set aside. False when it could be
// neither followed nor set aside.
bool settleJournal(const QString& path, bool current) {
    // A kill cut its writing before anything was in it: nothing of its change had begun.
    if (emptyRecord(path)) {
        removeJournal(path);
        return true;
    }
    QString why;
    std::optional<Journal> earlier;
    const std::optional<Journal> j = readJournal(path, why, &earlier);
    if (!j) return earlier ? setAside(path, why, asideLeft(*earlier), earlier->kind) : setAside(path, why);
    if (!placeIsThere(*j)) {
        if (!current) return true;   // told when it began to wait
        renameOrThrow(path, pendingPath(j->tag));
        syncFolder(ProgramFolder());
        reportAbsent(*j);
        return true;
    }
    if (j->committed && nothingLeftToSettle(*j)) {
        // The program ended after its settling had finished every entry, before the record went: the
        // change is complete.
        removeJournal(path);
        reportSettled(*j, completedStands(*j));
        return true;
    }
    // Each entry that shows the change is settled on its own; a record not followed whole is set aside.
    const Settled done = settle(*j, path);
    if (!done.why.isEmpty()) return setAside(path, done.why, asideLeft(*j), j->kind, done.changed, j->committed);
    reportSettled(*j, done.stands);
    return true;
}

// One leftover of an unfinished change: `remove` removes it, and tells whether it was one. What cannot be
// removed (a write-protected folder) stays for a later start, which tries again; the failure goes to the
// debug log, and the other leftovers and the start go on.
template <class Remove> void removeLeftover(const QString& path, bool database, Remove&& remove) {
    try {
        if (remove() && anyOfSet(path, database))
            qCDebug(lcKinvault).noquote() << "a leftover of an unfinished change could not be removed, and stays for a later start:"
                                          << shown(path);
    } catch (const std::exception&) {
        LogCaught("removing a leftover of an unfinished change");
    }
}

}  // namespace

// Staged copies that no record names any more: from a change killed before its record reached the disk,
// or one whose record was set aside. A staged name of the program's exact form (a tag, no link) in the
// household or directly in its "Backup" folder is removed only while what stands there carries the mark
// of the change its name tags, in either form (or was cut short before it held anything): a copy cut
// short is the change's from its first bytes, and a person's file or folder of the same form is never
// the program's. A database's journal files go with it. Set-aside versions (".old-") are never removed
// here: without a record nothing tells whether one is the only copy of a household. A copy's mark is the
// last of it to go (a step after each part, which a test may stop like a kill).
void removeLeftovers() {
    static const QRegularExpression staging(QStringLiteral("^.+\\.new-([0-9a-z]{13})$"));
    const auto removeMarkedIn = [](const QString& dir) {
        for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QRegularExpressionMatch m = staging.match(fi.fileName());
            if (!m.hasMatch() || fi.isSymLink() || !isTag(m.captured(1)) || !(fi.isFile() || fi.isDir())) continue;
            const QString tag = m.captured(1), path = fi.filePath();
            const bool database = fi.isFile();
            removeLeftover(path, database, [&] {
                if (!stagedByChange(path, database, tag, MarkForm::Either)) return false;
                removeMarkedCopy(path, database, tag);
                return true;
            });
        }
    };
    removeMarkedIn(ProgramFolder());
    const QFileInfo backup(ProgramPath(kBackupFolder));
    if (backup.isDir() && !backup.isSymLink()) removeMarkedIn(backup.filePath());
    // A journal half written, or the committed one of a change that never reached its commit; a file of
    // another kind under those names is not one of them.
    for (const QString& path : {journalPath() + QStringLiteral(".tmp"), commitPath()})
        removeLeftover(path, false, [&] {
            if (!recordWriteLeft(path)) return false;
            removeTree(path);
            return true;
        });
}

bool settleLeftChanges() {
    const bool followed = !existsNoFollow(journalPath()) || settleJournal(journalPath(), true);
    for (const QString& p : pendingPaths()) settleJournal(p, false);
    return followed;
}

}  // namespace kv::files
