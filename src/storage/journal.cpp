#include "storage/journal.h"

#include "core/globals.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cerrno>

namespace kv::files {

QString journalPath() { return ProgramPath(kDbName + QStringLiteral(".intent")); }

// Written whole (a new file synced, then renamed over the old one) and synced, so that after a crash it
// is either the old journal or the new one.
void writeJournal(const Journal& j) {
    QJsonArray swaps;
    for (const Swap& s : j.swaps)
        swaps.append(QJsonObject{{QStringLiteral("target"), s.target}, {QStringLiteral("staged"), s.staged},
                                 {QStringLiteral("aside"), s.aside}, {QStringLiteral("database"), s.database},
                                 {QStringLiteral("had"), s.had}, {QStringLiteral("keep"), s.keep}});
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("kind"), j.kind}, {QStringLiteral("source"), j.source},
                                                       {QStringLiteral("committed"), j.committed}, {QStringLiteral("swaps"), swaps}})
                                 .toJson();
    const QString path = journalPath();
    const QString temporary = path + QStringLiteral(".tmp");
    const QString what = QStringLiteral("'%1' could not be written").arg(shown(path));
    QFile f(temporary);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throwFileError(f, errno, what);
    if (f.write(bytes) != bytes.size()) {
        const int code = errno;
        f.close();
        removeTree(temporary);
        throwFileError(f, code, what);
    }
    try {
        syncFile(f, what);
        f.close();
        renameOrThrow(temporary, path);
    } catch (...) {
        removeTree(temporary);
        throw;
    }
    syncFolder(ProgramFolder());
}

// The journal left in the program folder; an unreadable one names nothing.
Journal readJournal() {
    QFile f(journalPath());
    Journal j;
    if (!f.open(QIODevice::ReadOnly)) return j;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    j.kind = o.value(QStringLiteral("kind")).toString();
    j.source = o.value(QStringLiteral("source")).toString();
    j.committed = o.value(QStringLiteral("committed")).toBool();
    for (const QJsonValue& v : o.value(QStringLiteral("swaps")).toArray()) {
        const QJsonObject s = v.toObject();
        Swap w{s.value(QStringLiteral("target")).toString(), s.value(QStringLiteral("staged")).toString(),
               s.value(QStringLiteral("aside")).toString(), s.value(QStringLiteral("database")).toBool(),
               s.value(QStringLiteral("had")).toBool(), s.value(QStringLiteral("keep")).toBool()};
        // A journal names only paths the program made; one that does not is not followed.
        const bool asideBeside = w.keep ? QFileInfo(w.aside).absolutePath() == QFileInfo(w.target).absolutePath()
                                        : w.aside.startsWith(w.target + kOldTag);
        if (w.target.isEmpty() || !w.staged.startsWith(w.target + kNewTag) || !asideBeside) continue;
        j.swaps.push_back(w);
    }
    return j;
}

void removeJournal() {
    removeTree(journalPath());
    syncFolder(ProgramFolder());
}

void removeSet(const QString& path, bool database) {
    if (database) removeDatabaseSet(path);
    else removeTree(path);
}

// Before the commit: the target gets its old version back and whatever the change made goes.
void undoSwap(const Swap& s) {
    if (existsNoFollow(s.aside)) {
        // Set aside: what stands at the target now (its journal files included) is the new version.
        removeSet(s.target, s.database);
        if (s.database) moveDatabaseSetBack(s.aside, s.target);
        else renameOrThrow(s.aside, s.target);
    } else {
        // Journal files may have gone aside before the file itself did.
        if (s.database)
            for (const QString& sib : kDbSiblings.mid(1))
                if (existsNoFollow(s.aside + sib)) renameOrThrow(s.aside + sib, s.target + sib);
        // Where nothing stood, the new version took an empty place.
        if (!s.had && !existsNoFollow(s.staged)) removeSet(s.target, s.database);
    }
    removeSet(s.staged, s.database);
}

// After the commit: what was set aside goes, unless it is kept (an empty file is not worth keeping).
void finishSwap(const Swap& s) {
    removeSet(s.staged, s.database);
    if (s.keep && !(s.database && QFileInfo(s.aside).size() == 0)) return;
    removeSet(s.aside, s.database);
}

// Completes a committed change or undoes one that was not.
void settle(const Journal& j) {
    if (j.committed) {
        for (const Swap& s : j.swaps) finishSwap(s);
        return;
    }
    for (auto it = j.swaps.rbegin(); it != j.swaps.rend(); ++it) undoSwap(*it);
    QSet<QString> folders;
    for (const Swap& s : j.swaps) folders.insert(QFileInfo(s.target).absolutePath());
    for (const QString& f : folders) syncFolder(f);
}


}  // namespace kv::files
