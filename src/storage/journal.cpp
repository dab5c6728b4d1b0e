#include "storage/journal.h"

#include "platform/apperror.h"
#include "session/globals.h"
#include "storage/changemark.h"
#include "storage/dbfiles.h"
#include "storage/exporttarget.h"
#include "storage/filechange.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif

namespace kv::files {

namespace {

// Format 3 marked every copy it staged too, a database in a shorter form; the copies of format 2 carry no
// mark.
constexpr int kFormat = kJournalFormat;
constexpr int kShortMarkFormat = 3;
constexpr int kEarlierFormat = 2;
const QString kIntent = QStringLiteral(".intent");

// The bytes of a journal, read without following a link and without waiting on anything that is not a
// plain file (a pipe would block the start for good).
std::optional<QByteArray> journalBytes(const QString& path, QString& why) {
#ifdef Q_OS_UNIX
    struct stat st{};
    const int fd = openPlainFile(path, O_RDONLY, &st);
    if (fd < 0) {
        why = errno == ELOOP    ? QStringLiteral("it is a link")
              : errno == EINVAL ? QStringLiteral("it is not a plain file")
                                : QString::fromLocal8Bit(strerror(errno));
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
    if (folder.database || folder.keep || !isPlainName(folder.name) || backupMayNotReplace(j.target(folder)) ||
        unsafeBackupFolder(j.target(folder)))
        return false;
    if (w.size() == 1) return folder.name.endsWith(kAttachments);
    const Swap& db = w.front();
    return db.database && !db.keep && isPlainName(db.name) && db.name.contains(QLatin1Char('.')) && !backupMayNotReplace(j.target(db)) &&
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

// What stands at an entry's names, read before anything of it is touched.
struct EntryState {
    bool ours = false;         // the change's marked copy stands at the entry's name
    bool placeholder = false;  // the change's marked placeholder holds the set-aside name
    bool old = false;          // something else stands at the set-aside name: the old version, if the change's
    bool moved = false;        // nothing at the entry's name, its old version aside, the change's copy staged
    bool vacant = false;       // nothing of the entry at its name, and at the set-aside name one of its kind
};

MarkForm markForm(const Journal& j) { return j.format == kShortMarkFormat ? MarkForm::Short : MarkForm::Current; }
bool marked(const Journal& j, const QString& path, bool database) { return carriesMark(path, database, j.tag, markForm(j)); }
// The change's own copy at an entry's staged name, whole or cut short.
bool stagedHere(const Journal& j, const Swap& s) { return stagedByChange(j.staged(s), s.database, j.tag, markForm(j)); }

EntryState stateOf(const Journal& j, const Swap& s) {
    const QString target = j.target(s), aside = j.aside(s);
    EntryState e;
    e.ours = marked(j, target, s.database);
    e.placeholder = !s.database && marked(j, aside, false);
    e.old = !e.placeholder && existsNoFollow(aside);
    if (!e.ours && e.old && !existsNoFollow(target)) {
        // Set aside while the change's copy waited to take its place, or while it went back; or its place
        // emptied since, by whatever removed the change's copy there. What is put back is a file or folder
        // of the entry's own kind, never a link; where no mark shows the change set it aside, only into a
        // place that holds nothing of the entry, a database's journal files included.
        const QFileInfo fi(aside);
        const bool ownKind = !fi.isSymLink() && (s.database ? fi.isFile() : fi.isDir());
        e.moved = ownKind && marked(j, j.staged(s), s.database);
        e.vacant = ownKind && !anyOfSet(target, s.database);
    }
    return e;
}

// Why the entry is not to be settled on its own (empty when it is): see Settled::why.
QString whyEntryNotFollowed(const Journal& j, const Swap& s, const EntryState& e) {
    if (!e.old || e.ours || (!j.committed && (e.moved || e.vacant))) return {};
    const QString aside = shown(j.aside(s)), target = shown(j.target(s));
    const bool there = existsNoFollow(j.target(s));
    if (j.committed)
        return QStringLiteral("it would remove ") + aside +
               (there ? QStringLiteral(", yet ") + target + QStringLiteral(" beside it is not the copy that change made")
                      : QStringLiteral(", and nothing stands at ") + target + QStringLiteral(" to show that change was made"));
    return QStringLiteral("it would put ") + aside + QStringLiteral(" back at ") + target +
           (there ? QStringLiteral(", where what stands is not the copy that change made")
                  : QStringLiteral(", and nothing shows that change set it aside"));
}

// Puts the set-aside version back where nothing stands: a database's journal files before the file, so that no journal ever comes to stand
// beside a file that is not its own; a name that is taken is never written over.
void putBack(const QString& aside, const QString& target, bool database) {
    const QStringList parts = database ? QStringList{kDbSiblings.mid(1) + QStringList{QString()}} : QStringList{QString()};
    for (const QString& sib : parts) {
        if (!existsNoFollow(aside + sib)) continue;
        if (existsNoFollow(target + sib))
            throw AppError(
                err::FileAlreadyExists,
                QStringLiteral("'%1' cannot be put back: '%2' stands in its place.").arg(shown(aside + sib), shown(target + sib)));
        renameOrThrow(aside + sib, target + sib);
    }
}

// Removes a file (with its database siblings) or a folder.
void removeSet(const QString& path, bool database) {
    if (database) removeDatabaseSet(path);
    else removeTree(path);
}

// Why the record is not followed whole (empty when it is): see Settled::why.
QString whyNotFollowed(const Journal& j) {
    bool showsChange = false;
    const Swap* unshown = nullptr;   // an entry whose copy does not show the change
    QString asideStands;             // a set-aside version that still stands
    for (const Swap& s : j.swaps) {
        const EntryState e = stateOf(j, s);
        showsChange = showsChange || e.ours;
        const QString why = whyEntryNotFollowed(j, s, e);
        if (!why.isEmpty()) return why;
        if (!e.ours && !unshown) unshown = &s;
        if (e.old && asideStands.isEmpty()) asideStands = j.aside(s);
    }
    if (!j.committed) return {};
    if (!showsChange)
        return QStringLiteral("none of the files it names carries the mark of that change: it was finished before, or never made here");
    // Every set-aside version goes before any mark does: a copy without the mark beside one that still
    // stands was removed or replaced since, and the new set is not whole.
    if (unshown && !asideStands.isEmpty()) {
        const QString target = shown(j.target(*unshown));
        return QStringLiteral("it would remove ") + shown(asideStands) +
               (existsNoFollow(j.target(*unshown))
                    ? QStringLiteral(", yet nothing shows that ") + target + QStringLiteral(" is the copy that change made")
                    : QStringLiteral(", and nothing stands at ") + target + QStringLiteral(" to show that change was made"));
    }
    return {};
}

// Before the commit: the entry gets its old version back and the change's copy goes. The copy first goes
// back to its staged name, so that until the old version is in place again, the copy still shows what
// the change did. True when the entry's name or its set-aside name changed.
bool undoEntry(const Journal& j, const Swap& s, const EntryState& e) {
    const QString target = j.target(s), staged = j.staged(s), aside = j.aside(s);
    bool changed = true;
    if (e.ours && e.old) {
        if (anyOfSet(staged, s.database)) removeMarkedCopy(target, s.database, j.tag);
        else if (s.database) moveDatabaseSet(target, staged);
        else renameOrThrow(target, staged);
        putBack(aside, target, s.database);
    } else if (e.ours) {
        removeMarkedCopy(target, s.database, j.tag);
    } else if (e.moved || e.vacant) {
        putBack(aside, target, s.database);
    } else {
        changed = false;
    }
    if (e.placeholder) removeMarkedCopy(aside, false, j.tag);
    if (stagedHere(j, s)) removeMarkedCopy(staged, s.database, j.tag);
    return changed;
}

// After the commit, first: the staged copy and the placeholder go, and so does what was set aside, unless
// it is kept (an empty file is not worth keeping, and with `keepAside` it stays as it is). The mark stays
// in the new version: it shows the copy is the change's until every set-aside version is gone.
void removeAside(const Journal& j, const Swap& s, const EntryState& e, bool keepAside) {
    const QString aside = j.aside(s);
    if (stagedHere(j, s)) removeMarkedCopy(j.staged(s), s.database, j.tag);
    if (e.placeholder) removeMarkedCopy(aside, false, j.tag);
    if (!e.ours || keepAside || !anyOfSet(aside, s.database)) return;
    if (s.keep && s.database && QFileInfo(aside).size() > 0) moveDatabaseSet(aside, unusableName());
    else removeSet(aside, s.database);
    syncFolder(j.place());
    // The mark stays while the old version does: it is what lets the next start finish the entry.
    if (anyOfSet(aside, s.database)) throw AppError(kPathFileAccess, QStringLiteral("'%1' could not be removed.").arg(shown(aside)));
}

// After the commit, last: the mark leaves the new version, or the folder that stood in for none goes. True
// when the entry's name changed.
bool removeMarkOf(const Journal& j, const Swap& s, const EntryState& e) {
    if (!e.ours) return false;   // finished already
    const QString target = j.target(s);
    if (!s.database && standsInForNone(target, j.tag)) removeMarkedCopy(target, false, j.tag);
    else removeMark(target, s.database, j.tag);
    return true;
}

// What stands at an entry's name where no mark can show it: the entry itself where one of its own kind
// stands, never a link, and, where `stamp` is given, that very file or folder; where no stamp tells, a
// database counts only where it is one.
Stands standsUnmarked(const Journal& j, const Swap& s, const QString& stamp) {
    const QString target = j.target(s);
    if (!existsNoFollow(target)) return Stands::Nothing;
    const QFileInfo fi(target);
    if (fi.isSymLink() || !(s.database ? fi.isFile() : fi.isDir())) return Stands::Other;
    if (!stamp.isEmpty()) return fileStamp(target) == stamp ? Stands::Itself : Stands::Other;
    return !s.database || householdDatabase(target) ? Stands::Itself : Stands::Other;
}

// How every record this program writes begins: its keys come sorted, "committed" first.
const QByteArray kRecordStart("{\n    \"committed\": ");

// A journal read from `bytes` that is of one of the given formats and passes every check.
std::optional<Journal> parseJournal(const QByteArray& bytes, std::initializer_list<int> formats, QString& why) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject o = doc.object();
    const auto isBool = [](const QJsonValue& v) { return v.isBool(); };
    Journal j;
    j.kind = o.value(QStringLiteral("kind")).toString();
    j.source = o.value(QStringLiteral("source")).toString();
    j.folder = o.value(QStringLiteral("folder")).toString();
    j.tag = o.value(QStringLiteral("tag")).toString();
    j.committed = o.value(QStringLiteral("committed")).toBool();
    j.format = o.value(QStringLiteral("format")).toInt();
    const QJsonArray swaps = o.value(QStringLiteral("swaps")).toArray();
    bool fits = error.error == QJsonParseError::NoError && doc.isObject() &&
                std::find(formats.begin(), formats.end(), j.format) != formats.end() &&
                QStringList{kFreshStart, kRestore, kStartupRestore, kBackup}.contains(j.kind) && isTag(j.tag) &&
                isBool(o.value(QStringLiteral("committed"))) && o.value(QStringLiteral("source")).isString() &&
                o.value(QStringLiteral("folder")).isString() && !swaps.isEmpty() && swaps.size() <= 2;
    for (const QJsonValue& v : swaps) {
        const QJsonObject s = v.toObject();
        // A record written before entries kept their stamps has none.
        static const QRegularExpression stampForm(QStringLiteral("^([0-9]{1,20}-[0-9]{1,20}\\.[0-9]{1,9})?$"));
        const auto isStamp = [](const QJsonValue& v) {
            return v.isUndefined() || (v.isString() && stampForm.match(v.toString()).hasMatch());
        };
        const QJsonValue stamp = s.value(QStringLiteral("stamp")), made = s.value(QStringLiteral("made"));
        fits = fits && v.isObject() && s.value(QStringLiteral("name")).isString() && isBool(s.value(QStringLiteral("database"))) &&
               isBool(s.value(QStringLiteral("had"))) && isBool(s.value(QStringLiteral("keep"))) && isStamp(stamp) && isStamp(made);
        j.swaps.push_back(Swap{s.value(QStringLiteral("name")).toString(), s.value(QStringLiteral("database")).toBool(),
                               s.value(QStringLiteral("had")).toBool(), s.value(QStringLiteral("keep")).toBool(), stamp.toString(),
                               made.toString()});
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
                                 {QStringLiteral("keep"), s.keep},
                                 {QStringLiteral("stamp"), s.stamp},
                                 {QStringLiteral("made"), s.made}});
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
    recordFileMade();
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

std::optional<Journal> readJournal(const QString& path, QString& why, std::optional<Journal>* earlier) {
    const std::optional<QByteArray> bytes = journalBytes(path, why);
    if (!bytes) return std::nullopt;
    std::optional<Journal> j = parseJournal(*bytes, {kFormat, kShortMarkFormat}, why);
    if (j) return j;
    QString notEarlier;
    std::optional<Journal> old = parseJournal(*bytes, {kEarlierFormat}, notEarlier);
    if (old)
        why = QStringLiteral(
            "it was written by an earlier version of the program, which marked none of the copies it made, so nothing shows which "
            "of the files it names that change made");
    if (earlier) *earlier = std::move(old);
    return std::nullopt;
}

bool emptyRecord(const QString& path) {
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(fsPath(path), ec);
    return std::filesystem::is_regular_file(st) && std::filesystem::file_size(fsPath(path), ec) == 0 && !ec;
}

bool holdsChangeRecord(const ExportTarget& target) {
    QByteArray head;
    return !recordsDatabase(target.end()).isEmpty() && target.head(kRecordStart.size(), head) && head == kRecordStart;
}

namespace {

// The names a record's change holds for its entries, as far as the record reads as one: none where it does not.
QStringList namesListed(const QByteArray& bytes, const QString& recordFolder) {
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    const QString tag = o.value(QStringLiteral("tag")).toString(), folder = o.value(QStringLiteral("folder")).toString();
    const QJsonArray swaps = o.value(QStringLiteral("swaps")).toArray();
    if (!isTag(tag) || folder.contains(QChar()) || swaps.size() > 2) return {};
    const QString place =
        folder.isEmpty() ? recordFolder : resolvedPath(QDir::isAbsolutePath(folder) ? folder : recordFolder + QLatin1Char('/') + folder);
    QStringList out;
    for (const QJsonValue& v : swaps) {
        const QString name = v.toObject().value(QStringLiteral("name")).toString();
        if (!isPlainName(name)) continue;
        const QString entry = place + QLatin1Char('/') + name;
        const QStringList beside = v.toObject().value(QStringLiteral("database")).toBool() ? kDbSiblings : QStringList{QString()};
        for (const QString& version : {entry, stagedName(entry, tag), asideName(entry, tag)})
            for (const QString& sib : beside) out << version + sib;
    }
    return out;
}

}  // namespace

bool StandingRecord::holds(const QString& real) const {
    if (recordsDatabase(real).compare(folder + QLatin1Char('/') + database, kPathCase) == 0) return true;
    // A folder the change lists is its own with everything below it: a file written inside goes with it.
    return std::any_of(names.begin(), names.end(), [&](const QString& n) {
        return n.compare(real, kPathCase) == 0 || real.startsWith(n + QLatin1Char('/'), kPathCase);
    });
}

namespace {

// The database whose change is under way, where `name` is a name its record stands under (the record, the
// committed one, or a backup's waiting for its disk): not one still being written, nor one set aside as
// unreadable. "" otherwise.
QString liveRecordsDatabase(const QString& name) {
    const qsizetype at = name.lastIndexOf(kIntent);
    if (at <= 0) return {};
    const QString rest = name.mid(at + kIntent.size());
    const bool live = rest.isEmpty() || rest == QLatin1String(".commit") || (rest.startsWith(QLatin1Char('-')) && isTag(rest.mid(1)));
    return live ? name.left(at) : QString();
}

}  // namespace

std::vector<StandingRecord> recordsStandingFor(const QString& real) {
    // Read no further than a folder of the person's holds records: a folder full of such names is no household.
    constexpr int kMostRecords = 64;
    std::vector<StandingRecord> out;
    // A record lists names in its own folder, and a folder it lists holds everything below it: the records
    // of every folder above `real` count where a household's database could stand. This household's
    // records list the folder of a backup elsewhere.
    QStringList folders;
    for (QString folder = QFileInfo(real).path();;) {
        if (householdFits(folder)) folders << folder;
        const QString up = QFileInfo(folder).path();
        if (up == folder) break;
        folder = up;
    }
    if (!ProgramFolder().isEmpty() && !folders.contains(resolvedPath(ProgramFolder()), kPathCase)) folders << resolvedPath(ProgramFolder());
    for (const QString& folder : folders) {
        int read = 0;
        for (const QString& name :
             QDir(folder).entryList({QLatin1Char('*') + kIntent + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
            const QString database = liveRecordsDatabase(name);
            if (database.isEmpty()) continue;
            if (++read > kMostRecords) break;
            const QString path = folder + QLatin1Char('/') + name;
            QString why;
            const std::optional<QByteArray> bytes = journalBytes(path, why);
            if (bytes && bytes->startsWith(kRecordStart)) out.push_back({path, folder, database, namesListed(*bytes, folder)});
        }
    }
    return out;
}

bool recordWriteLeft(const QString& path) {
    QString why;
    const std::optional<QByteArray> bytes = journalBytes(path, why);
    if (!bytes) return false;
    // A power cut may leave the unsynced bytes of a new file as zeros.
    if (std::all_of(bytes->begin(), bytes->end(), [](char c) { return c == 0; })) return true;
    return bytes->startsWith(kRecordStart) || kRecordStart.startsWith(*bytes);
}

void removeJournal(const QString& path, bool durable) {
    removeTree(path);
    if (durable) syncFolder(QFileInfo(path).absolutePath());
}

QString fileStamp(const QString& path) {
#ifdef Q_OS_LINUX
    const QByteArray name = QFile::encodeName(path);
    struct statx st{};
    if (::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &st) != 0 || !(st.stx_mask & STATX_INO) ||
        !(st.stx_mask & STATX_BTIME))
        return {};
    // FAT and exFAT, a memory stick's, number a file anew whenever the system reads it in again.
    constexpr long kFat = 0x4d44, kExFat = 0x2011bab0;
    struct statfs fs{};
    if (::statfs(name.constData(), &fs) != 0 || static_cast<long>(fs.f_type) == kFat || static_cast<long>(fs.f_type) == kExFat) return {};
    return QStringLiteral("%1-%2.%3").arg(st.stx_ino).arg(st.stx_btime.tv_sec).arg(st.stx_btime.tv_nsec);
#else
    Q_UNUSED(path);
    return {};
#endif
}

bool anyOfSet(const QString& path, bool database) {
    if (!database) return existsNoFollow(path);
    for (const QString& sib : kDbSiblings)
        if (existsNoFollow(path + sib)) return true;
    return false;
}

bool nothingLeftToSettle(const Journal& j) {
    for (const Swap& s : j.swaps) {
        const EntryState e = stateOf(j, s);
        if (e.ours || e.placeholder || e.old || stagedHere(j, s)) return false;
    }
    return asideLeft(j).isEmpty();
}

Settled settle(const Journal& j, const QString& record) {
    Settled out;
    out.why = whyNotFollowed(j);
    // A committed change one of whose entries cannot be finished leaves a set that is not the new one
    // whole: the versions it set aside are all that is left of the old one, and they stay, every one.
    const bool keepAside = j.committed && !out.why.isEmpty();
    const auto entries = static_cast<qsizetype>(j.swaps.size());
    // Each entry by what it shows itself when its turn comes: the others' settling touches none of its
    // names. One left as it stands loses only the change's own staged copy, which holds nothing else.
    const auto settleable = [&](const Swap& s, const EntryState& e) {
        if (whyEntryNotFollowed(j, s, e).isEmpty()) return true;
        if (stagedHere(j, s)) removeMarkedCopy(j.staged(s), s.database, j.tag);
        return false;
    };
    if (j.committed) {
        // A completion: every set-aside version first, then the marks, the database's last. So no set-aside
        // version goes once a new copy has lost its mark, and the database shows the change until the
        // record goes.
        for (const Swap& s : j.swaps) {
            const EntryState e = stateOf(j, s);
            // Without the mark, the copy's stamp tells. Where the record has none, a database without the
            // mark was not finished before (its mark goes last, with the record): it is not the change's
            // copy; a folder without it may have been.
            out.stands.push_back(e.ours                             ? Stands::Itself
                                 : !s.made.isEmpty() || !s.database ? standsUnmarked(j, s, s.made)
                                 : existsNoFollow(j.target(s))      ? Stands::Other
                                                                    : Stands::Nothing);
            if (settleable(s, e)) removeAside(j, s, e, keepAside);
            stepDone();
        }
        std::vector<qsizetype> order;
        for (const bool database : {false, true})
            for (qsizetype i = 0; i < entries; ++i)
                if (j.swaps[i].database == database) order.push_back(i);
        for (qsizetype n = 0; n < entries; ++n) {
            const Swap& s = j.swaps[order[n]];
            const EntryState e = stateOf(j, s);
            if (settleable(s, e) && removeMarkOf(j, s, e)) out.changed << shown(j.target(s));
            if (n < entries - 1) stepDone();
        }
    } else {
        out.stands.resize(j.swaps.size());
        for (qsizetype n = 0; n < entries; ++n) {
            // An undo goes back through the entries, the last first.
            const qsizetype i = entries - 1 - n;
            const Swap& s = j.swaps[i];
            const EntryState e = stateOf(j, s);
            const bool settled = settleable(s, e);
            if (settled && undoEntry(j, s, e)) out.changed << shown(j.target(s));
            // What it put back is the entry as it was; elsewhere the stamp it had tells. Where there
            // was none, whatever stands now is not the entry as it was.
            const bool putBack = settled && ((e.ours && e.old) || e.moved || e.vacant);
            out.stands[i] = !s.had    ? (existsNoFollow(j.target(s)) ? Stands::Other : Stands::Nothing)
                            : putBack ? Stands::Itself
                                      : standsUnmarked(j, s, s.stamp);
            if (n < entries - 1) stepDone();
        }
    }
    syncFolder(j.place());
    // The last entry and the record go together: a committed record left behind its settled entries
    // would show nothing of its change, and be set aside. It goes once they are on the disk. A record
    // not followed whole stays, to be set aside.
    if (out.why.isEmpty()) removeJournal(record);
    return out;
}

std::vector<Stands> completedStands(const Journal& j) {
    std::vector<Stands> out;
    for (const Swap& s : j.swaps) out.push_back(standsUnmarked(j, s, s.made));
    return out;
}

QStringList asideLeft(const Journal& j) {
    QStringList out;
    for (const Swap& s : j.swaps)
        for (const QString& sib : s.database ? kDbSiblings : QStringList{QString()})
            if (existsNoFollow(j.aside(s) + sib)) out << shown(j.aside(s) + sib);
    return out;
}

}  // namespace kv::files
