#include "storage/paths.h"

#include "session/globals.h"
#include "storage/dbfiles.h"
#include "storage/exporttarget.h"
#include "storage/heldvfs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <functional>
#include <optional>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace kv::files {

std::filesystem::path fsPath(const QString& p) { return std::filesystem::path(p.toStdU16String()); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

bool existsNoFollow(const QString& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(fsPath(path), ec));
}

bool isPlainName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QChar());
}

namespace {

constexpr int kTagLength = 13;
// 2^64 - 1 in base 36: no tag the program makes is larger.
const QString kLargestTag = QStringLiteral("3w5e11264sgsf");

const QRegularExpression& stagingPattern() {
    static const QRegularExpression re(QStringLiteral("\\.(new|old)-[0-9a-z]{13}(-journal|-wal|-shm)?$"));
    return re;
}

}  // namespace

QString newTag() {
    // 64 random bits in base 36 fill 13 places.
    return QString::number(QRandomGenerator::global()->generate64(), 36).rightJustified(kTagLength, QLatin1Char('0'));
}

bool isTag(const QString& text) {
    if (text.size() != kTagLength) return false;
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))) return false;
    // Digits sort before letters, as their values do.
    return text <= kLargestTag;
}

QString stagedName(const QString& path, const QString& tag) { return path + kNewTag + tag; }
QString asideName(const QString& path, const QString& tag) { return path + kOldTag + tag; }

bool isStagingName(const QString& name) { return stagingPattern().match(name).hasMatch(); }

namespace {

// `path` as the system reaches it: what exists is resolved by the system (each link where it stands,
// then ".."); a part that does not exist yet is named as written below its resolved folder. A link that
// leads to nothing names the file a write through it would make.
QString resolvedFrom(const QString& path, int hops) {
    if (QFileInfo::exists(path)) {
        std::error_code ec;
        const std::filesystem::path real = std::filesystem::canonical(fsPath(path), ec);
        if (!ec) return QDir::fromNativeSeparators(QString::fromStdU16String(real.u16string()));
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return path;
    const QString name = path.mid(slash + 1);
    const QString above = path.left(slash);
    if (hops < 40 && !name.isEmpty() && QFileInfo(path).isSymLink()) {
        std::error_code ec;
        const QString target = QString::fromStdU16String(std::filesystem::read_symlink(fsPath(path), ec).u16string());
        if (!ec && !target.isEmpty())
            return resolvedFrom(QDir::isAbsolutePath(target) ? target : above + QLatin1Char('/') + target, hops + 1);
    }
    if (above.isEmpty() || (slash == 2 && above.endsWith(QLatin1Char(':')))) return QDir::cleanPath(path);
    const QString folder = resolvedFrom(above, hops);
    if (name.isEmpty() || name == QLatin1String(".")) return folder;
    // The folder holds no link any more: its ".." is the folder above it.
    if (name == QLatin1String("..")) return QFileInfo(folder).path();
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace

QString resolvedPath(const QString& path) {
    const QString p = QDir::fromNativeSeparators(path);
    // Made absolute without cleaning: "link/.." is the folder above the link's target, not the link's.
    return resolvedFrom(QDir::isAbsolutePath(p) ? p : QDir::currentPath() + QLatin1Char('/') + p, 0);
}

bool samePath(const QString& a, const QString& b) { return resolvedPath(a).compare(resolvedPath(b), kPathCase) == 0; }

// True when `path` is `folder` or lies below it.
bool within(const QString& path, const QString& folder) {
    const QString p = resolvedPath(path), f = resolvedPath(folder);
    return p.compare(f, kPathCase) == 0 || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'), kPathCase);
}

// A backup set folder is deleted and rewritten: never the program's attachments, the program or above.
bool unsafeBackupFolder(const QString& folder) {
    const QString attachments = ProgramPath(kAttachments);
    return within(folder, attachments) || within(ProgramFolder(), folder);
}

namespace {

constexpr QRegularExpression::PatternOptions kNameCase =
    kPathCase == Qt::CaseSensitive ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption;

// A tag of the program's form, captured; a time, "yyyyMMdd-hhmmss" with a count after it when that name was
// taken.
const QString kTagForm = QStringLiteral("([0-9a-z]{13})");
const QString kTimeForm = QStringLiteral("\\d{8}-\\d{6}(?:-\\d+)?");

// What follows the name of a database in the names of its change record: the record, unsynced, committed,
// waiting for a backup's folder (with the change's tag, captured), or set aside as unreadable.
QString recordSuffixForm() {
    return QStringLiteral("\\.intent(?:\\.tmp|\\.commit|(?:-") + kTagForm + QStringLiteral(")?(?:\\.unread-") + kTimeForm +
           QStringLiteral(")?)");
}

// Every name the program keeps directly in the household folder, exactly as it makes them: the database
// with SQLite's names beside it and the staged and set-aside copies a change makes of it; the lock; the
// change record, unsynced, committed, waiting for a backup's folder, or set aside as unreadable; the
// staged and set-aside copies of the attachments folder; a database kept as unusable; the definition
// file; the template with SQLite's names beside it. A tag is one of the program's; a time is
// "yyyyMMdd-hhmmss", with a count after it when that name was taken.
bool householdName(const QString& name) {
    static const QList<QRegularExpression> forms = [] {
        const QString sqlite = QStringLiteral("(?:-journal|-wal|-shm)?");
        const QString db = QRegularExpression::escape(kDbName);
        const QStringList patterns{
            db + QStringLiteral("(?:\\.(?:new|old)-") + kTagForm + QStringLiteral(")?") + sqlite,
            db + QStringLiteral("\\.lock"),
            db + recordSuffixForm(),
            QRegularExpression::escape(kAttachments) + QStringLiteral("\\.(?:new|old)-") + kTagForm,
            QRegularExpression::escape(kUnusablePrefix) + kTimeForm + QStringLiteral("\\.mdb") + sqlite,
            QRegularExpression::escape(kSplashDefName),
            QRegularExpression::escape(kTemplateName) + sqlite,
        };
        QList<QRegularExpression> out;
        for (const QString& p : patterns) out << QRegularExpression(QRegularExpression::anchoredPattern(p), kNameCase);
        return out;
    }();
    for (const QRegularExpression& re : forms) {
        const QRegularExpressionMatch m = re.match(name);
        if (m.hasMatch()) return m.captured(1).isEmpty() || isTag(m.captured(1));
    }
    return false;
}

// The database whose change record `name` names, as the program names a record beside a household's
// database; "" when it names none.
QString recordsDatabaseName(const QString& name) {
    static const QRegularExpression record(QRegularExpression::anchoredPattern(QStringLiteral("(.+)") + recordSuffixForm()), kNameCase);
    const QRegularExpressionMatch m = record.match(name);
    if (!m.hasMatch() || (!m.captured(2).isEmpty() && !isTag(m.captured(2)))) return QString();
    return m.captured(1);
}

// The copy of the attachments folder a change stages or sets aside.
bool attachmentsCopy(const QString& name) { return name.startsWith(kAttachments, kPathCase) && householdName(name); }

// The program's files outside the household folder's own names: the installed template and definition
// file, and the open database with SQLite's names beside it, wherever it is.
QStringList installedAndOpen() {
    QStringList out{InstallPath(kTemplateName), InstallPath(kSplashDefName)};
    if (!gsDbPath.isEmpty())
        for (const QString& s : kDbSiblings) out << gsDbPath + s;
    return out;
}

// By its real path: an installed file, the open database with SQLite's names beside it, or one of the
// names the program keeps in the household folder.
bool ownByName(const QString& real) {
    for (const QString& p : installedAndOpen())
        if (real.compare(resolvedPath(p), kPathCase) == 0) return true;
    const QFileInfo fi(real);
    return fi.absolutePath().compare(resolvedPath(ProgramFolder()), kPathCase) == 0 && householdName(fi.fileName());
}

// What SQLite answers on whether the database at `real` has a "Person" table. SQLite reads it as a file
// nobody changes ("immutable"): it takes no lock, rolls back no journal and makes no -wal or -shm beside it.
// With `held`, the file held open there is read, whatever the name leads to meanwhile.
enum class PersonTable { Found, Absent, Unread };
PersonTable personTable(const QString& real, int held = -1) {
    const QByteArray uri = QByteArrayLiteral("file://") + (real.startsWith(QLatin1Char('/')) ? "" : "/") +
                           QUrl::toPercentEncoding(real, QByteArrayLiteral("/:")) + QByteArrayLiteral("?immutable=1");
    sqlite3* db = nullptr;
    PersonTable found = PersonTable::Unread;
    if (held >= 0 && !held::name()) return found;
    const int opened = held >= 0 ? sqlite3_open_v2(held::nameFor(held).constData(), &db, SQLITE_OPEN_READONLY, held::name())
                                 : sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (opened == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Person'", -1, &st, nullptr) == SQLITE_OK) {
            const int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) found = PersonTable::Found;
            if (rc == SQLITE_DONE) found = PersonTable::Absent;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return found;
}

// The first bytes of a file, as many as it has up to `size`; false when it cannot be read.
bool readHead(const QString& path, qint64 size, QByteArray& head) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    head.resize(size);
    const qint64 got = f.read(head.data(), size);
    if (got < 0) return false;
    head.truncate(got);
    return true;
}

// Pages of the database at `real` that a read of the file alone misses: a write-ahead log beside it, or
// a journal of a change under way or cut short (a finished change zeroes its journal's header or takes
// the journal away). Each is known by its first bytes; one that cannot be read may be either.
bool partOutsideTheFile(const QString& real) {
    const auto begins = [](const QString& path, const QList<QByteArray>& heads) {
        if (QFileInfo(path).size() <= 0) return false;
        QByteArray head;
        return !readHead(path, heads.first().size(), head) || heads.contains(head);
    };
    return begins(real + QStringLiteral("-wal"), {QByteArrayLiteral("\x37\x7f\x06\x82"), QByteArrayLiteral("\x37\x7f\x06\x83")}) ||
           begins(real + QStringLiteral("-journal"), {QByteArrayLiteral("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7")});
}

// A backup set's database: a household database, with its attachments folder beside it or without. A
// file of the person's that only shares the set's name before its extension is no part of the set.
bool backupSetDatabase(const QString& path) { return QFileInfo(path).fileName().contains(QLatin1Char('.')) && householdDatabase(path); }

// How many characters of `name` name one of the files SQLite keeps beside a database ("-journal", "-wal",
// "-shm"): 0 when it ends in none of them.
qsizetype journalSuffix(const QString& name) {
    for (const QString& s : kDbSiblings.mid(1))
        if (name.endsWith(s, kPathCase)) return s.size();
    return 0;
}

// Whether the entry `name` of `folder`, a folder in or below the household's Backup folder, belongs to a
// backup set: a staged or set-aside copy a change made, a set's database or a name SQLite keeps beside
// it, or a set's attachments folder.
bool backupSetEntry(const QString& folder, const QString& name) {
    if (isStagingName(name)) return true;
    if (backupSetDatabase(folder + QLatin1Char('/') + name.chopped(journalSuffix(name)))) return true;
    if (!name.endsWith(kAttachments, kPathCase)) return false;
    for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (QFileInfo(BackupSetFolder(n)).fileName().compare(name, kPathCase) == 0 && backupSetDatabase(folder + QLatin1Char('/') + n))
            return true;
    return false;
}

// By its real path: a stored copy in the household's attachments folder (or in a change's copy of it),
// or a file of a backup set in the household's Backup folder, however deep.
bool storedOrBackupByName(const QString& real) {
    if (within(real, ProgramPath(kAttachments))) return true;
    const QString household = resolvedPath(ProgramFolder()) + QLatin1Char('/');
    if (real.startsWith(household, kPathCase) && attachmentsCopy(real.mid(household.size()).section(QLatin1Char('/'), 0, 0))) return true;
    QString folder = resolvedPath(ProgramPath(kBackupFolder));
    if (!real.startsWith(folder + QLatin1Char('/'), kPathCase)) return false;
    for (const QString& name : real.mid(folder.size() + 1).split(QLatin1Char('/'))) {
        if (backupSetEntry(folder, name)) return true;
        folder += QLatin1Char('/') + name;
    }
    return false;
}

// The device and number of the file at `path`, every link followed; none when nothing is there.
std::optional<FileIdentity> identityAt(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
#else
    const QFileInfo fi(path);
    if (!fi.exists()) return std::nullopt;
    return FileIdentity{0, qHash(fi.canonicalFilePath())};
#endif
}

// Whether the file `chosen` is one the program keeps, compared as a file (its device
// and number on it), not by its name: a hard link, or another letter case on a disk that ignores case,
// is the same file. With `storedAndBackups` the stored copies and the backup sets count too.
bool sameFileAsKept(const FileIdentity& chosen, bool storedAndBackups) {
    const auto same = [&](const QString& p) {
        const std::optional<FileIdentity> kept = identityAt(p);
        return kept && *kept == chosen;
    };
    const auto anyBelow = [&](const QString& folder) {
        for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();)
            if (same(it.next())) return true;
        return false;
    };
    for (const QString& p : installedAndOpen())
        if (same(p)) return true;
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& fi : QDir(ProgramFolder()).entryInfoList(all)) {
        if (householdName(fi.fileName()) && same(fi.filePath())) return true;
        if (storedAndBackups && attachmentsCopy(fi.fileName()) && fi.isDir() && !fi.isSymLink() && anyBelow(fi.filePath())) return true;
    }
    if (!storedAndBackups) return false;
    if (anyBelow(ProgramPath(kAttachments))) return true;
    const std::function<bool(const QString&)> backups = [&](const QString& folder) {
        for (const QFileInfo& fi : QDir(folder).entryInfoList(all)) {
            if (backupSetEntry(folder, fi.fileName())) {
                if (same(fi.filePath()) || (fi.isDir() && !fi.isSymLink() && anyBelow(fi.filePath()))) return true;
            } else if (fi.isDir() && !fi.isSymLink() && backups(fi.filePath())) {
                return true;
            }
        }
        return false;
    };
    return backups(ProgramPath(kBackupFolder));
}

}  // namespace

namespace {

// SQLite opens a database only where the name of its journal beside it fits in its longest path.
bool engineTakesReal(const QString& real) {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    qsizetype companion = 0;
    for (const QString& s : kDbSiblings) companion = std::max(companion, s.toUtf8().size());
    return vfs && real.toUtf8().size() + companion <= vfs->mxPathname;
}

}  // namespace

// SQLite measures the path with every link resolved.
bool databaseEngineTakes(const QString& path) { return engineTakesReal(resolvedPath(path)); }

bool householdFits(const QString& realFolder) { return engineTakesReal(realFolder + QLatin1Char('/') + kDbName); }

TooLongFor databaseEngineTakesFolder(const QString& folder) {
    // Each database the program opens there, under its own name and a change's staged and set-aside names
    // for it (the largest tag is the longest): the longest of them is whichever it is, never a length
    // written down beside the names. The template is only ever read, under its own name.
    const QDir household(folder);
    const auto takes = [](const QString& database) {
        for (const QString& name : {database, stagedName(database, kLargestTag), asideName(database, kLargestTag)})
            if (!databaseEngineTakes(name)) return false;
        return true;
    };
    if (!takes(household.filePath(kDbName)) || !databaseEngineTakes(household.filePath(kTemplateName))) return TooLongFor::Database;
    if (!takes(household.filePath(kBackupFolder + QLatin1Char('/') + kBackupName))) return TooLongFor::Backup;
    return TooLongFor::None;
}

namespace {

const QByteArray kSqliteMagic("SQLite format 3\0", 16);

// What the first bytes of the file at `real` and SQLite's look into it tell; `head` is false when it
// cannot be read. With `held`, SQLite reads the file held open there.
DatabaseLook lookAt(const QString& real, bool readable, const QByteArray& head, int held = -1) {
    if (!readable) return DatabaseLook::Unseen;
    // A file of the person's; SQLite takes an empty file with a write-ahead log beside it for an empty
    // database and removes the log.
    if (head != kSqliteMagic) return DatabaseLook::None;
    if (!databaseEngineTakes(real)) return DatabaseLook::Unseen;
    switch (personTable(real, held)) {
    case PersonTable::Found: return DatabaseLook::Household;
    case PersonTable::Unread: return DatabaseLook::Unseen;
    case PersonTable::Absent: break;
    }
    // Its tables may be in what lies beside it.
    return partOutsideTheFile(real) ? DatabaseLook::Unseen : DatabaseLook::None;
}

}  // namespace

DatabaseLook lookForHouseholdDatabase(const QString& path) {
    const QString real = resolvedPath(path);
    // Nothing there, a folder, or a pipe or a device, whose reading could wait: no database.
    if (!QFileInfo(real).isFile()) return DatabaseLook::None;
    QByteArray head;
    const bool readable = readHead(real, kSqliteMagic.size(), head);
    return lookAt(real, readable, head);
}

DatabaseLook lookForHouseholdDatabase(const ExportTarget& target) {
    // A name that cannot be followed to its end leads to what nobody can tell.
    if (!target.reached()) return DatabaseLook::Unseen;
    if (!target.exists() || !target.plainFile()) return DatabaseLook::None;
    QByteArray head;
    const bool readable = target.head(kSqliteMagic.size(), head);
    return lookAt(target.end(), readable, head, target.heldFile());
}

bool householdDatabase(const QString& path) { return lookForHouseholdDatabase(path) == DatabaseLook::Household; }

QString companionsDatabase(const QString& path) {
    const QString real = resolvedPath(path);
    const QString name = QFileInfo(real).fileName();
    const qsizetype suffix = journalSuffix(name);
    if (suffix > 0 && name.size() > suffix) return real.chopped(suffix);
    return recordsDatabase(real);
}

QString recordsDatabase(const QString& path) {
    const QString real = resolvedPath(path);
    const QString recordOf = recordsDatabaseName(QFileInfo(real).fileName());
    return recordOf.isEmpty() ? QString() : QFileInfo(real).path() + QLatin1Char('/') + recordOf;
}

bool ownFile(const QString& path) {
    const QString real = resolvedPath(path);
    if (ownByName(real)) return true;
    const std::optional<FileIdentity> id = identityAt(real);
    return id && sameFileAsKept(*id, false);
}

bool keptForHousehold(const ExportTarget& target) {
    const QString& real = target.end();
    return ownByName(real) || storedOrBackupByName(real) || (target.exists() && sameFileAsKept(target.identity(), true));
}

bool backupMayNotReplace(const QString& path) {
    if (ownFile(path)) return true;
    const QString name = QFileInfo(path).fileName();
    // SQLite would take a file named like a database's journal for one, and a change's tagged names are
    // removed when it ends.
    for (const QString& s : kDbSiblings.mid(1))
        if (name.endsWith(s)) return true;
    return isStagingName(name);
}

}  // namespace kv::files

namespace kv {

QString BackupSetFolder(const QString& path) {
    const QString p = QDir::fromNativeSeparators(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    QString name = p.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return p.left(slash + 1) + name + files::kAttachments;
}

}  // namespace kv
