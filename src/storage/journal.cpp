#include "storage/journal.h"

#include "platform/apperror.h"
#include "session/globals.h"
#include "storage/dbfiles.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kv::files {

namespace {

constexpr int kFormat = 2;
const QString kIntent = QStringLiteral(".intent");

// The bytes of a journal, read without following a link and without waiting on anything that is not a
// plain file (a pipe would block the start for good).
std::optional<QByteArray> journalBytes(const QString& path, QString& why) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ELOOP ? QStringLiteral("it is a link") : QString::fromLocal8Bit(strerror(errno));
        return std::nullopt;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = QStringLiteral("it is not a plain file");
        return std::nullopt;
    }
    if (st.st_size > kJournalLimit) {
        ::close(fd);
        why = QStringLiteral("it is larger than a record of a change can be");
        return std::nullopt;
    }
    QByteArray bytes(kJournalLimit + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += n;
    }
    ::close(fd);
    if (total > kJournalLimit) {
        why = QStringLiteral("it is larger than a record of a change can be");
        return std::nullopt;
    }
    bytes.truncate(total);
    return bytes;
#else
    const QFileInfo fi(path);
    if (fi.isSymLink() || !fi.isFile()) {
        why = QStringLiteral("it is not a plain file");
        return std::nullopt;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = f.errorString();
        return std::nullopt;
    }
    QByteArray bytes = f.read(kJournalLimit + 1);
    if (bytes.size() > kJournalLimit) {
        why = QStringLiteral("it is larger than a record of a change can be");
        return std::nullopt;
    }
    return bytes;
#endif
}

// A backup's folder as a journal names it: inside the household without "..", or a whole clean path.
std::optional<QString> backupPlace(const QString& folder) {
    if (folder.isEmpty() || folder.contains(QChar())) return std::nullopt;
    if (QDir::isAbsolutePath(folder)) {
        if (QDir::cleanPath(folder) != folder) return std::nullopt;
        return folder;
    }
    if (QDir::cleanPath(folder) != folder || folder == QLatin1String(".") || folder == QLatin1String("..") ||
        folder.startsWith(QLatin1String("../")) || folder.contains(QLatin1String("/../")) || folder.endsWith(QLatin1String("/..")))
        return std::nullopt;
    return ProgramPath(folder);
}

// The entries each kind of change may name, in the order it names them.
bool householdSwapsFit(const Journal& j) {
    const auto is = [](const Swap& s, const QString& name, bool database, bool keep) {
        return s.name == name && s.database == database && s.keep == keep;
    };
    const auto& w = j.swaps;
    if (j.kind == kStartupRestore) return w.size() == 1 && is(w[0], kDbName, true, true);
    const bool whole = w.size() == 2 && is(w[0], kDbName, true, false) && is(w[1], kAttachments, false, false);
    if (j.kind == kFreshStart) return whole;
    // A restore, or the restore of the attachments alone.
    return whole || (w.size() == 1 && is(w[0], kAttachments, false, false));
}

bool backupSwapsFit(const Journal& j) {
    const auto& w = j.swaps;
    if (w.empty() || w.size() > 2) return false;
    const Swap& folder = w.back();
    // The same rules as when the backup was asked for: its attachments never where the program's are.
    if (folder.database || folder.keep || !isPlainName(folder.name) || protectedFile(j.target(folder)) ||
        unsafeBackupFolder(j.target(folder)))
        return false;
    if (w.size() == 1) return folder.name.endsWith(kAttachments);
    const Swap& db = w.front();
    return db.database && !db.keep && isPlainName(db.name) && db.name.contains(QLatin1Char('.')) && !protectedFile(j.target(db)) &&
           QFileInfo(BackupSetFolder(j.target(db))).fileName() == folder.name;
}

// Where the start-up restore keeps the database that would not open: it may still hold what a repair
// could save.
QString unusableName() {
    const QString base = ProgramPath(kUnusablePrefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    QString name = base + QStringLiteral(".mdb");
    for (int n = 2; existsNoFollow(name); ++n) name = base + QStringLiteral("-%1.mdb").arg(n);
    return name;
}

// Before the commit: the entry gets its old version back and whatever the change made goes.
void undoSwap(const Journal& j, const Swap& s) {
    const QString target = j.target(s), staged = j.staged(s), aside = j.aside(s);
    if (existsNoFollow(aside)) {
        // The change reached this entry: what stands at its name now (its journal files included) is the
        // new version, or nothing.
        removeSet(target, s.database);
        if (!s.had) removeSet(aside, s.database);   // the placeholder
        else if (s.database) moveDatabaseSetBack(aside, target);
        else renameOrThrow(aside, target);
    } else if (s.database) {
        // Journal files may have gone aside before the file itself did.
        for (const QString& sib : kDbSiblings.mid(1))
            if (existsNoFollow(aside + sib)) renameOrThrow(aside + sib, target + sib);
    }
    removeSet(staged, s.database);
}

// After the commit: what was set aside goes, unless it is kept (an empty file is not worth keeping).
void finishSwap(const Journal& j, const Swap& s) {
    const QString aside = j.aside(s);
    removeSet(j.staged(s), s.database);
    if (s.keep && s.database && QFileInfo(aside).size() > 0) {
        moveDatabaseSet(aside, unusableName());
        return;
    }
    removeSet(aside, s.database);
}

}  // namespace

QString Journal::place() const {
    if (folder.isEmpty()) return ProgramFolder();
    return backupPlace(folder).value_or(QString());
}
QString Journal::target(const Swap& s) const { return place() + QLatin1Char('/') + s.name; }
QString Journal::staged(const Swap& s) const { return stagedName(target(s), tag); }
QString Journal::aside(const Swap& s) const { return asideName(target(s), tag); }

QString journalPath() { return ProgramPath(kDbName + kIntent); }

QString commitPath() { return journalPath() + QStringLiteral(".commit"); }

QString pendingPath(const QString& tag) { return journalPath() + QLatin1Char('-') + tag; }

QStringList pendingPaths() {
    QStringList out;
    const QString prefix = kDbName + kIntent + QLatin1Char('-');
    for (const QString& n :
         QDir(ProgramFolder()).entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name))
        if (isTag(n.mid(prefix.size()))) out << ProgramPath(n);
    return out;
}

QString folderForJournal(const QString& folder) {
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString household = QDir::cleanPath(ProgramFolder());
    if (clean.startsWith(household + QLatin1Char('/'))) return clean.mid(household.size() + 1);
    return clean;
}

void writeJournal(const Journal& j, const QString& path, bool durable) {
    QJsonArray swaps;
    for (const Swap& s : j.swaps)
        swaps.append(QJsonObject{{QStringLiteral("name"), s.name},
                                 {QStringLiteral("database"), s.database},
                                 {QStringLiteral("had"), s.had},
                                 {QStringLiteral("keep"), s.keep}});
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("format"), kFormat},
                                                       {QStringLiteral("kind"), j.kind},
                                                       {QStringLiteral("source"), j.source},
                                                       {QStringLiteral("folder"), j.folder},
                                                       {QStringLiteral("tag"), j.tag},
                                                       {QStringLiteral("committed"), j.committed},
                                                       {QStringLiteral("swaps"), swaps}})
                                 .toJson();
    const QString what = QStringLiteral("'%1' could not be written").arg(shown(path));
    if (bytes.size() > kJournalLimit) throw AppError(kPathFileAccess, what + QStringLiteral(": the names in it are too long."));
    // Unsynced, it is written in place: until its caller syncs it, it is not relied on.
    const QString temporary = durable ? path + QStringLiteral(".tmp") : path;
    // A new file: whatever stood under the name (a link above all) is not written through.
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(fsPath(temporary), ec)))
        std::filesystem::remove(fsPath(temporary), ec);
    QFile f(temporary);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throwFileError(f, errno, what);
    if (f.write(bytes) != bytes.size()) {
        const int code = errno;
        f.close();
        removeTree(temporary);
        throwFileError(f, code, what);
    }
    if (!durable) return;
    try {
        syncFile(f, what);
        f.close();
        renameOrThrow(temporary, path);
    } catch (...) {
        removeTree(temporary);
        throw;
    }
    syncFolder(QFileInfo(path).absolutePath());
}

std::optional<Journal> readJournal(const QString& path, QString& why) {
    const std::optional<QByteArray> bytes = journalBytes(path, why);
    if (!bytes) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
    const QJsonObject o = doc.object();
    const auto isBool = [](const QJsonValue& v) { return v.isBool(); };
    Journal j;
    j.kind = o.value(QStringLiteral("kind")).toString();
    j.source = o.value(QStringLiteral("source")).toString();
    j.folder = o.value(QStringLiteral("folder")).toString();
    j.tag = o.value(QStringLiteral("tag")).toString();
    j.committed = o.value(QStringLiteral("committed")).toBool();
    const QJsonArray swaps = o.value(QStringLiteral("swaps")).toArray();
    bool fits = error.error == QJsonParseError::NoError && doc.isObject() && o.value(QStringLiteral("format")).toInt() == kFormat &&
                QStringList{kFreshStart, kRestore, kStartupRestore, kBackup}.contains(j.kind) && isTag(j.tag) &&
                isBool(o.value(QStringLiteral("committed"))) && o.value(QStringLiteral("source")).isString() &&
                o.value(QStringLiteral("folder")).isString() && !swaps.isEmpty() && swaps.size() <= 2;
    for (const QJsonValue& v : swaps) {
        const QJsonObject s = v.toObject();
        fits = fits && v.isObject() && s.value(QStringLiteral("name")).isString() && isBool(s.value(QStringLiteral("database"))) &&
               isBool(s.value(QStringLiteral("had"))) && isBool(s.value(QStringLiteral("keep")));
        j.swaps.push_back(Swap{s.value(QStringLiteral("name")).toString(), s.value(QStringLiteral("database")).toBool(),
                               s.value(QStringLiteral("had")).toBool(), s.value(QStringLiteral("keep")).toBool()});
    }
    if (!fits) {
        why = QStringLiteral("it is not a record this program wrote");
        return std::nullopt;
    }
    if (j.kind == kBackup) {
        const std::optional<QString> place = backupPlace(j.folder);
        fits = place && !within(*place, ProgramPath(kAttachments)) && backupSwapsFit(j);
    } else {
        fits = j.folder.isEmpty() && householdSwapsFit(j);
    }
    if (!fits) {
        why = QStringLiteral("it names files that are not the program's own");
        return std::nullopt;
    }
    return j;
}

void removeJournal(const QString& path, bool durable) {
    removeTree(path);
    if (durable) syncFolder(QFileInfo(path).absolutePath());
}

void removeSet(const QString& path, bool database) {
    if (database) removeDatabaseSet(path);
    else removeTree(path);
}

void settle(const Journal& j, bool durable) {
    if (j.committed) {
        for (const Swap& s : j.swaps) finishSwap(j, s);
    } else {
        for (auto it = j.swaps.rbegin(); it != j.swaps.rend(); ++it) undoSwap(j, *it);
    }
    if (durable) syncFolder(j.place());
}

}  // namespace kv::files
