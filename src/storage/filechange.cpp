#include "storage/filechange.h"

#include "storage/dbfiles.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QFileInfo>
#include <QSet>

namespace kv::files {

namespace {

int g_stopAfter = 0;
int g_steps = 0;
bool g_stopped = false;

}  // namespace

void stepDone() {
    ++g_steps;
    if (g_stopAfter > 0 && g_steps == g_stopAfter) {
        g_stopAfter = 0;
        g_stopped = true;
        throw FileStepsStopped{};
    }
}

FileChange::FileChange(const QString& kind, const QString& source) {
    m_lock.lock();
    // A change an earlier failure could not undo is settled before another one begins.
    if (existsNoFollow(journalPath())) {
        settle(readJournal());
        removeJournal();
    }
    m_journal.kind = kind;
    m_journal.source = source;
}

FileChange::~FileChange() {
    // Stopped by a test as by a kill: nothing is cleaned up.
    if (g_stopped) {
        g_stopped = false;
        return;
    }
    undo();
}

Swap FileChange::add(const QString& target, bool database, const QString& keepAs) {
    Swap s;
    s.target = target;
    s.database = database;
    s.had = existsNoFollow(target);
    s.staged = freeName(target, kNewTag);
    s.aside = keepAs.isEmpty() ? freeName(target, kOldTag) : keepAs;
    s.keep = !keepAs.isEmpty();
    m_journal.swaps.push_back(s);
    return s;
}

void FileChange::begin() {
    writeJournal(m_journal);
    m_begun = true;
    stepDone();
}

void FileChange::swap() {
    QSet<QString> folders;
    for (const Swap& s : m_journal.swaps) {
        folders.insert(QFileInfo(s.target).absolutePath());
        if (existsNoFollow(s.target)) {
            if (s.database) moveDatabaseSet(s.target, s.aside);
            else renameOrThrow(s.target, s.aside);
            stepDone();
        }
        if (existsNoFollow(s.staged)) {
            renameOrThrow(s.staged, s.target);
            stepDone();
        }
    }
    for (const QString& f : folders) syncFolder(f);
}

void FileChange::commit() {
    m_journal.committed = true;
    try {
        writeJournal(m_journal);
    } catch (...) {
        // The journal on the disk still says the change is to be undone, and so it is.
        m_journal.committed = false;
        throw;
    }
    stepDone();
}

void FileChange::finish() {
    for (const Swap& s : m_journal.swaps) {
        finishSwap(s);
        stepDone();
    }
    removeJournal();
    m_begun = false;
}

void FileChange::undo() noexcept {
    if (!m_begun || m_journal.committed) return;
    m_begun = false;
    try {
        settle(m_journal);
        removeJournal();
    } catch (...) {
    }
}

}  // namespace kv::files

namespace kv {

void StopAfterFileStep(int step) {
    files::g_stopAfter = step;
    files::g_steps = 0;
    files::g_stopped = false;
}

int FileStepsTaken() { return files::g_steps; }

}  // namespace kv
