#include "storage/filechange.h"

#include "platform/apperror.h"
#include "platform/log.h"
#include "session/globals.h"
#include "storage/changemark.h"
#include "storage/dbfiles.h"
#include "storage/filecopy.h"
#include "storage/paths.h"
#include "storage/recovery.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace kv::files {

namespace {

int g_stopAfter = 0;
int g_steps = 0;
bool g_stopped = false;
bool g_stopInRecord = false;

}  // namespace

void stepDone() {
    ++g_steps;
    if (g_stopAfter > 0 && g_steps == g_stopAfter) {
        g_stopAfter = 0;
        g_stopped = true;
        throw FileStepsStopped{};
    }
}

void recordFileMade() {
    if (!g_stopInRecord) return;
    g_stopInRecord = false;
    g_stopped = true;
    throw FileStepsStopped{};
}

FileChange::FileChange(const QString& kind, const QString& source, const QString& folder) {
    m_lock.require();
    // A change an earlier failure could not undo is settled before another one begins.
    if (!settleLeftChanges())
        throw AppError(kPathFileAccess, QStringLiteral("An unfinished change of the household's files could not be settled.  "
                                                       "Nothing was changed."));
    m_journal.kind = kind;
    m_journal.source = source;
    m_journal.folder = folder.isEmpty() ? QString() : folderForJournal(folder);
    m_journal.tag = newTag();
    // A backup into a folder that is not there: the box names the folder chosen, before the change makes
    // any name of its own in it.
    const QString place = m_journal.place();
    if (!QFileInfo(place).isDir())
        throw existsNoFollow(place)
            ? AppError(numberForErrno(ENOTDIR), QStringLiteral("'%1' is not a folder.  Nothing was saved.").arg(shown(place)))
            : AppError(numberForErrno(ENOENT), QStringLiteral("'%1' does not exist.  Nothing was saved.").arg(shown(place)));
}

FileChange::~FileChange() {
    // Stopped by a test as by a kill: nothing is cleaned up.
    if (g_stopped) {
        g_stopped = false;
        return;
    }
    undo();
}

FileChange::Entry FileChange::add(const QString& target, bool database, bool keep) {
    const QFileInfo fi(target);
    if (QDir::cleanPath(fi.absolutePath()) != QDir::cleanPath(m_journal.place()))
        throw AppError(kPathFileAccess, QStringLiteral("'%1' lies outside the folder being changed.").arg(shown(target)));
    m_journal.swaps.push_back(Swap{fi.fileName(), database, existsNoFollow(target), keep, fileStamp(target)});
    // A tag whose names are all free, for every entry.
    for (bool used = true; used;) {
        used = false;
        for (const Swap& s : m_journal.swaps)
            used = used || anyOfSet(m_journal.staged(s), s.database) || anyOfSet(m_journal.aside(s), s.database);
        if (used) m_journal.tag = newTag();
    }
    return {m_journal.target(m_journal.swaps.back()), m_journal.staged(m_journal.swaps.back()), m_journal.tag};
}

void FileChange::begin() {
    // The journal is on the disk, whole, before anything it names is made: a write cut short leaves only
    // its temporary name. The committed journal is written once everything is staged and synced with it,
    // before the first entry is replaced (swap), and the commit only renames it into place.
    writeJournal(m_journal, journalPath());
    m_begun = true;
    // Where no folder stands, a marked placeholder holds its set-aside name: a backup's folder that holds
    // nothing else of the change yet (a first backup) still shows it is the one, and not an empty folder
    // where a removed disk was mounted.
    for (const Swap& s : m_journal.swaps) {
        if (s.had || s.database) continue;
        makeMarkedFolder(m_journal.aside(s), m_journal.tag);
    }
    stepDone();
}

void FileChange::swap() {
    // The committed journal stamps each staged version: once its mark is out, it is still told from
    // anything put in its place.
    for (Swap& s : m_journal.swaps) s.made = fileStamp(m_journal.staged(s));
    Journal committed = m_journal;
    committed.committed = true;
    writeJournal(committed, commitPath(), false);
    // Nothing replaces an entry before the journal, the placeholders and every staged version are on the
    // disk: one sync for each file system they are on.
    QStringList written{commitPath()};
    for (const Swap& s : m_journal.swaps) written << m_journal.staged(s);
    syncAll(written);
    syncFolder(ProgramFolder());
    syncFolder(m_journal.place());
    for (const Swap& s : m_journal.swaps) {
        const QString target = m_journal.target(s), staged = m_journal.staged(s), aside = m_journal.aside(s);
        if (anyOfSet(target, s.database)) {
            // The file's name is freed first: until then its journal files stand beside it.
            if (s.database) moveDatabaseFileFirst(target, aside);
            else renameOrThrow(target, aside);
            stepDone();
        }
        if (existsNoFollow(staged)) {
            renameOrThrow(staged, target);
            stepDone();
        }
    }
    syncFolder(m_journal.place());
}

void FileChange::commit() {
    m_journal.committed = true;
    try {
        renameOrThrow(commitPath(), journalPath());
        syncFolder(ProgramFolder());
    } catch (...) {
        // The journal on the disk still says the change is to be undone, and so it is.
        m_journal.committed = false;
        throw;
    }
    stepDone();
}

void FileChange::finish() {
    const QString why = settle(m_journal, journalPath()).why;
    m_begun = false;
    // What stands in the way stays with the journal, for the next start to set aside and tell.
    if (!why.isEmpty())
        throw AppError(kPathFileAccess, QStringLiteral("The change of the household's files could not be finished: %1.").arg(why));
}

void FileChange::undo() noexcept {
    if (!m_begun || m_journal.committed) return;
    m_begun = false;
    try {
        removeTree(commitPath());
        settle(m_journal, journalPath());
    } catch (const FileStepsStopped&) {
        // Stopped by a test as by a kill: what is left is settled at the next start-up.
    } catch (...) {
        // The journal stays; the next start settles what this undo could not.
        LogCaught("undoing a change of the household's files");
    }
}

}  // namespace kv::files

namespace kv {

void StopAfterFileStep(int step) {
    files::g_stopAfter = step;
    files::g_steps = 0;
    files::g_stopped = false;
    files::g_stopInRecord = false;
}

void StopWhileWritingRecord() {
    StopAfterFileStep(0);
    files::g_stopInRecord = true;
}

int FileStepsTaken() { return files::g_steps; }

}  // namespace kv
