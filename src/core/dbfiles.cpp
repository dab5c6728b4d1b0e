#include "core/dbfiles.h"

#include "core/globals.h"
#include "core/shared.h"
#include "platform/apperror.h"
#include "platform/convert.h"
#include "platform/form.h"
#include "platform/services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kv {

namespace {

const QString kDbName = QStringLiteral("Kinvault.mdb");
const QString kTemplateName = QStringLiteral("Kinvault_Empty.mdb");
const QString kAttachments = QStringLiteral("Attachments");
const QString kFilter = QStringLiteral("Database Files (*.mdb)|*.mdb");
const QString kCrLf = QStringLiteral("\r\n");
const QString kNewTag = QStringLiteral(".new-");
const QString kOldTag = QStringLiteral(".old-");
// The files SQLite may keep beside a database; they travel with it.
const QStringList kDbSiblings = {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// Error numbers of file failures, as the original platform numbered them.
constexpr long kDeviceIoError = 57;
constexpr long kDiskFull = 61;
constexpr long kPathFileAccess = 75;

// The name last chosen in the main window's database dialog during this run; restore and backup share it.
QString g_lastDialogName;

// ---------------------------------------------------------------- texts

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

const QString kNoDatabaseName = QStringLiteral("No Database Name");
const QString kBackupFailureText = QStringLiteral(
    "Your data was not completely copied.  There was probably not enough space on your backup disk.  Make more space "
    "available by deleting some files on your disk and try again.");

void showBackupFailure() { MsgBox(kBackupFailureText, vbOKOnly | vbCritical, QStringLiteral("Backup Failure")); }

void selectPersonText() {
    if (MainWindow().selectPersonText) MainWindow().selectPersonText();
}

void loadFamily() {
    if (MainWindow().loadFamily) MainWindow().loadFamily();
}

QString restoredText(const QString& source, const QString& database, const QString& between) {
    return QStringLiteral("Your database, ") + shown(source) + QStringLiteral(", has been restored as ") + between + shown(database)
        + QStringLiteral(", and is ready for use.");
}

QString createdText(const QString& database) {
    return QStringLiteral("Your database, ") + shown(database) + QStringLiteral(", has been created and is ready for use.");
}

// ---------------------------------------------------------------- steps a test can stop after

int g_stopAfter = 0;
int g_steps = 0;
bool g_stopped = false;

// One step of a file operation is done; a test may end the operation here as a kill would.
void stepDone() {
    ++g_steps;
    if (g_stopAfter > 0 && g_steps == g_stopAfter) {
        g_stopAfter = 0;
        g_stopped = true;
        throw FileStepsStopped{};
    }
}

// ---------------------------------------------------------------- files

std::filesystem::path fsPath(const QString& p) { return std::filesystem::path(p.toStdU16String()); }

long numberForErrno(int code) {
    switch (code) {
    case ENOSPC: case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return kDiskFull;
    case EACCES: case EPERM: case EROFS: return err::PermissionDenied;
    case ENOENT: return err::FileNotFound;
    case EEXIST: case ENOTEMPTY: return err::FileAlreadyExists;
    default: return kDeviceIoError;
    }
}

[[noreturn]] void throwFileError(int code, const QString& what, const QString& reason) {
    throw AppError(numberForErrno(code), what + QStringLiteral(": ") + reason);
}

[[noreturn]] void throwFileError(const QFileDevice& f, int code, const QString& what) {
    throwFileError(code, what, f.errorString());
}

[[noreturn]] void throwErrno(int code, const QString& what) {
    throwFileError(code, what, QString::fromLocal8Bit(strerror(code)));
}

// Forces the file's data to the disk, so a rename that follows never leaves an empty file after a crash.
void syncFile(QFile& f, const QString& what) {
#ifdef Q_OS_UNIX
    if (::fsync(f.handle()) != 0) throwErrno(errno, what);
#else
    Q_UNUSED(f);
    Q_UNUSED(what);
#endif
}

void syncFileAt(const QString& path) {
    QFile f(path);
    const QString what = QStringLiteral("'%1' could not be written to the disk").arg(shown(path));
    if (!f.open(QIODevice::ReadOnly)) throwFileError(f, errno, what);
    syncFile(f, what);
}

// Best effort: makes the renames in a folder durable.
void syncFolder(const QString& dir) noexcept {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(dir);
#endif
}

// Forces everything written below `path` to the disk: one sync of its file system where the system
// offers it (thousands of attachment files cost one sync, as `cp` followed by `sync` does), otherwise
// every file and folder on its own.
void syncTree(const QString& path) {
    const QString what = QStringLiteral("'%1' could not be written to the disk").arg(shown(path));
#if defined(Q_OS_LINUX)
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwErrno(errno, what);
    const int rc = ::syncfs(fd);
    const int code = errno;
    ::close(fd);
    if (rc != 0) throwErrno(code, what);
#elif defined(Q_OS_UNIX)
    const QFileInfo fi(path);
    if (fi.isDir() && !fi.isSymLink())
        for (const QFileInfo& e : QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (!e.isSymLink()) syncTree(e.filePath());
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throwErrno(errno, what);
    const int rc = ::fsync(fd);
    const int code = errno;
    ::close(fd);
    if (rc != 0) throwErrno(code, what);
#else
    Q_UNUSED(what);
#endif
}

// Removes a file or a folder with everything below it, read-only entries included; symbolic links are
// removed, never followed. Best effort: what cannot be removed stays. Only folders are made writable:
// a file's own mode does not keep it from going, and a file may have a second name (a hard link in a
// newer household folder) that must keep its mode.
void removeTree(const QString& path) noexcept {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fsPath(path);
    const fs::file_status st = fs::symlink_status(root, ec);
    if (!fs::exists(st)) return;
    if (fs::is_directory(st)) {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code e2;
            if (it->is_directory(e2) && !it->is_symlink(e2))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, e2);
        }
    }
#ifndef Q_OS_UNIX
    if (fs::is_regular_file(st)) fs::permissions(root, fs::perms::owner_write, fs::perm_options::add, ec);
#endif
    fs::remove_all(root, ec);
}

// Gives `to` the permissions of `from`, when `from` exists.
void copyMode(const QString& from, const QString& to) {
    std::error_code ec;
    const auto st = std::filesystem::status(fsPath(from), ec);
    if (ec) return;
    std::filesystem::permissions(fsPath(to), st.permissions(), ec);
    if (ec)
        throwFileError(ec.value(), QStringLiteral("'%1' could not be given the permissions of '%2'").arg(shown(to), shown(from)),
                       QString::fromLocal8Bit(ec.message().c_str()));
}

// Copies a file's bytes to a new file, which keeps the read-only mark when asked; returns the bytes
// copied. A copy that fails is removed.
qint64 copyFile(const QString& from, const QString& to, bool keepPermissions) {
    const QString what = QStringLiteral("'%1' could not be copied").arg(shown(from));
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        const int code = errno;
        throwFileError(in, code, what);
    }
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        const int code = errno;
        throwFileError(out, code, what);
    }
    qint64 total = 0;
    try {
        // One buffer for every file: a backup copies thousands of small attachments.
        static QByteArray buffer(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = in.read(buffer.data(), buffer.size());
            if (n < 0) {
                const int code = errno;
                throwFileError(in, code, what);
            }
            if (n == 0) break;
            if (out.write(buffer.constData(), n) != n) {
                const int code = errno;
                throwFileError(out, code, what);
            }
            total += n;
        }
        out.close();
        if (keepPermissions) copyMode(from, to);
    } catch (...) {
        out.close();
        removeTree(to);
        throw;
    }
    return total;
}

QFileInfoList filesIn(const QString& dir) {
    return QDir(dir).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
}

void makeFolder(const QString& path) {
    if (!QDir().mkdir(path)) throwErrno(errno, QStringLiteral("'%1' could not be created").arg(shown(path)));
}

// Copies a folder with everything below it into the existing folder `to`, for a backup set; returns the
// bytes copied.
qint64 copyTree(const QString& from, const QString& to) {
    qint64 total = 0;
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() && !fi.isSymLink()) {
            makeFolder(target);
            total += copyTree(fi.filePath(), target);
        } else if (fi.isFile()) {
            total += copyFile(fi.filePath(), target, true);
        }
    }
    return total;
}

// Puts `from` with everything below it at `to`: files as second names of the same data where the disk
// allows (copies elsewhere), folders with their permissions, symbolic links as links.
void linkTree(const QString& from, const QString& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(fsPath(from), ec);
    const QString what = QStringLiteral("'%1' could not be kept").arg(shown(from));
    if (fs::is_symlink(st)) {
        fs::copy_symlink(fsPath(from), fsPath(to), ec);
        if (ec) throwFileError(ec.value(), what, QString::fromLocal8Bit(ec.message().c_str()));
    } else if (fs::is_directory(st)) {
        makeFolder(to);
        for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            linkTree(fi.filePath(), to + QLatin1Char('/') + fi.fileName());
        copyMode(from, to);
    } else if (fs::is_regular_file(st)) {
        fs::create_hard_link(fsPath(from), fsPath(to), ec);
        if (ec) copyFile(from, to, true);
    }
}

void renameOrThrow(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec)
        throwFileError(ec.value(), QStringLiteral("'%1' could not be moved to '%2'").arg(shown(from), shown(to)),
                       QString::fromLocal8Bit(ec.message().c_str()));
}

bool existsNoFollow(const QString& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(fsPath(path), ec));
}

// A name beside `base` that nothing uses yet: base + tag + random letters.
QString freeName(const QString& base, const QString& tag) {
    for (;;) {
        const QString name = base + tag + QString::number(QRandomGenerator::global()->generate(), 36);
        bool used = false;
        for (const QString& s : kDbSiblings) used = used || existsNoFollow(name + s);
        if (!used) return name;
    }
}

qint64 folderBytes(const QString& dir) {
    qint64 total = 0;
    for (const QFileInfo& fi : QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (fi.isDir() && !fi.isSymLink()) total += folderBytes(fi.filePath());
        else if (fi.isFile()) total += fi.size();
    }
    return total;
}

qint64 centiKilobytes(qint64 bytes) {
    // bytes / 1024 * 100 == bytes * 25 / 256, exactly; the remainder decides the rounding.
    const qint64 n = bytes * 25;
    qint64 q = n / 256;
    const qint64 r = n % 256;
    if (r > 128 || (r == 128 && (q & 1))) ++q;
    return q;
}

QString kilobytesText(qint64 centi) { return CStr(static_cast<double>(centi) / 100.0); }

// A database file with the files SQLite keeps beside it; the journal files first, the file itself last,
// so that whenever the file has moved its journal files have moved with it.
void moveDatabaseSet(const QString& from, const QString& to) {
    for (qsizetype i = kDbSiblings.size() - 1; i >= 0; --i)
        if (existsNoFollow(from + kDbSiblings[i])) renameOrThrow(from + kDbSiblings[i], to + kDbSiblings[i]);
}

// Moving back: the file first, then its journal files, for the same reason.
void moveDatabaseSetBack(const QString& from, const QString& to) {
    for (const QString& s : kDbSiblings)
        if (existsNoFollow(from + s)) renameOrThrow(from + s, to + s);
}

void removeDatabaseSet(const QString& path) noexcept {
    for (const QString& s : kDbSiblings) removeTree(path + s);
}

// ---------------------------------------------------------------- paths that must not be written

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// The path with every link resolved, also for a file or folder that does not exist yet.
QString resolvedPath(const QString& path) {
    const QFileInfo fi(path);
    if (fi.exists()) return fi.canonicalFilePath();
    const QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return dir.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : dir + QLatin1Char('/') + fi.fileName();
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

bool protectedFile(const QString& path) {
    for (const QString& p : {gsDbPath, ProgramPath(kDbName), ProgramPath(kTemplateName), ProgramPath(QStringLiteral("SplashDef.txt")),
                             InstallPath(kTemplateName), InstallPath(QStringLiteral("SplashDef.txt"))})
        if (!p.isEmpty() && samePath(path, p)) return true;
    return false;
}

const QString kInvalidBackupName = QStringLiteral("Invalid Backup Name");

void showUnsafeFolder(const QString& folder) {
    MsgBox(QStringLiteral("The attachments of this backup would be kept in ") + shown(folder)
               + QStringLiteral(", which holds the program or its own attachments.  Nothing was saved.  Choose a "
                                "different name or folder for the backup database."),
           vbOKOnly | vbExclamation, kInvalidBackupName);
}

// ---------------------------------------------------------------- the journal of a change of files

// What a change does to one path: the new version is written to `staged` beside it; then the path is
// moved to `aside` and `staged` takes its place. Until the change is committed, `aside` is the old
// version and putting it back undoes the change; afterwards it is removed (or kept, with `keep`).
struct Swap {
    QString target, staged, aside;
    bool database = false;   // a database file, with the journal files SQLite keeps beside it
    bool had = false;        // the target existed when the change began
    bool keep = false;
};

const QString kFreshStart = QStringLiteral("fresh start");
const QString kRestore = QStringLiteral("restore");
const QString kStartupRestore = QStringLiteral("start-up restore");
const QString kBackup = QStringLiteral("backup");

struct Journal {
    QString kind;     // kFreshStart, kRestore, kStartupRestore or kBackup
    QString source;   // the database restored or the backup written, for the report
    std::vector<Swap> swaps;
    bool committed = false;
};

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

// Held while the household's or a backup set's files change, so that a second copy of the program
// starting meanwhile never takes the change for one a killed program left.
class FilesLock {
public:
    FilesLock() : m_path(ProgramPath(kDbName + QStringLiteral(".lock"))), m_lock(m_path) {
        // Held as long as its process lives, however long a backup takes.
        m_lock.setStaleLockTime(0);
    }
    bool tryLock() { return m_lock.tryLock(0); }
    void lock() {
        if (tryLock()) return;
        if (m_lock.error() == QLockFile::LockFailedError)
            throw AppError(kPathFileAccess, QStringLiteral("Another copy of the program is changing the household's files.  "
                                                           "Try again when it has finished."));
        throw AppError(err::PermissionDenied, QStringLiteral("'%1' could not be created.").arg(shown(m_path)));
    }

private:
    QString m_path;
    QLockFile m_lock;
};

// One change of the household's files or of a backup set, whole or not at all: the journal is written
// before anything is staged, so whatever happens afterwards can be undone or completed, by the program
// itself on a failure or at the next start-up after a kill.
class FileChange {
public:
    FileChange(const QString& kind, const QString& source) {
        m_lock.lock();
        // A change an earlier failure could not undo is settled before another one begins.
        if (existsNoFollow(journalPath())) {
            settle(readJournal());
            removeJournal();
        }
        m_journal.kind = kind;
        m_journal.source = source;
    }
    ~FileChange() {
        // Stopped by a test as by a kill: nothing is cleaned up.
        if (g_stopped) {
            g_stopped = false;
            return;
        }
        undo();
    }
    FileChange(const FileChange&) = delete;
    FileChange& operator=(const FileChange&) = delete;

    // Names the staged and the set-aside version of `target`; with `keepAs` the old version stays there.
    Swap add(const QString& target, bool database, const QString& keepAs = QString()) {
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

    void begin() {
        writeJournal(m_journal);
        m_begun = true;
        stepDone();
    }

    // Every target goes aside and its staged version, when one was made, takes its place.
    void swap() {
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

    // From here on the change is completed, never undone.
    void commit() {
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

    void finish() {
        for (const Swap& s : m_journal.swaps) {
            finishSwap(s);
            stepDone();
        }
        removeJournal();
        m_begun = false;
    }

    // Puts back the old versions; when that fails the journal stays for the next start-up.
    void undo() noexcept {
        if (!m_begun || m_journal.committed) return;
        m_begun = false;
        try {
            settle(m_journal);
            removeJournal();
        } catch (...) {
        }
    }

private:
    FilesLock m_lock;
    Journal m_journal;
    bool m_begun = false;
};

// Closes every window but the main window, before the database under them is replaced.
void closeOtherWindows() {
    for (FormBase* f : Forms())
        if (f->Name() != QLatin1String("MDIHost")) f->Unload();
    for (FormBase* f : Forms())
        if (f->Name() != QLatin1String("MDIHost"))
            throw AppError(err::DatabaseFailure,
                           QStringLiteral("The window %1 could not be closed.  No changes were made.").arg(f->Name()));
}

// ---------------------------------------------------------------- the layer a backup copy is written through

// SQLite writes a database one page at a time, which for a backup copy means tens of thousands of small
// writes. This layer gathers consecutive pages into writes of 64 KiB (the most the layer below takes in
// one call), which brings the online backup close to a plain file copy in speed.
namespace gather {

constexpr int kChunk = 1 << 16;

struct File {
    sqlite3_file base;
    sqlite3_file* real;      // the file of the layer below, placed right after this one
    char* buffer;
    sqlite3_int64 start;
    int length;
};

sqlite3_vfs* g_below = nullptr;
sqlite3_vfs g_vfs;
// The first failed write since it was last cleared. SQLite may ignore an error from an unlock or a
// close, where a gathered write can land, so the copy's writer asks here as well.
int g_failure = SQLITE_OK;
int g_failureErrno = 0;

void noteFailure(int rc) {
    if (rc != SQLITE_OK && g_failure == SQLITE_OK) {
        g_failure = rc;
        g_failureErrno = errno;
    }
}

File* self(sqlite3_file* p) { return reinterpret_cast<File*>(p); }
const sqlite3_io_methods* below(File* f) { return f->real->pMethods; }

int flush(File* f) {
    if (f->length == 0) return SQLITE_OK;
    const int rc = below(f)->xWrite(f->real, f->buffer, f->length, f->start);
    f->length = 0;
    noteFailure(rc);
    return rc;
}

int xClose(sqlite3_file* p) {
    File* f = self(p);
    const int rc = flush(f);
    const int closed = below(f)->xClose(f->real);
    sqlite3_free(f->buffer);
    return rc != SQLITE_OK ? rc : closed;
}
int xRead(sqlite3_file* p, void* data, int n, sqlite3_int64 offset) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xRead(self(p)->real, data, n, offset);
}
int xWrite(sqlite3_file* p, const void* data, int n, sqlite3_int64 offset) {
    File* f = self(p);
    if (f->length > 0 && offset == f->start + f->length && f->length + n <= kChunk) {
        std::memcpy(f->buffer + f->length, data, static_cast<size_t>(n));
        f->length += n;
        return SQLITE_OK;
    }
    const int rc = flush(f);
    if (rc != SQLITE_OK) return rc;
    if (!f->buffer) f->buffer = static_cast<char*>(sqlite3_malloc(kChunk));
    if (!f->buffer || n > kChunk) {
        const int direct = below(f)->xWrite(f->real, data, n, offset);
        noteFailure(direct);
        return direct;
    }
    std::memcpy(f->buffer, data, static_cast<size_t>(n));
    f->start = offset;
    f->length = n;
    return SQLITE_OK;
}
int xTruncate(sqlite3_file* p, sqlite3_int64 size) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xTruncate(self(p)->real, size);
}
int xSync(sqlite3_file* p, int flags) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xSync(self(p)->real, flags);
}
int xFileSize(sqlite3_file* p, sqlite3_int64* size) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xFileSize(self(p)->real, size);
}
int xLock(sqlite3_file* p, int level) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xLock(self(p)->real, level);
}
int xUnlock(sqlite3_file* p, int level) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xUnlock(self(p)->real, level);
}
int xCheckReservedLock(sqlite3_file* p, int* out) { return below(self(p))->xCheckReservedLock(self(p)->real, out); }
int xFileControl(sqlite3_file* p, int op, void* arg) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xFileControl(self(p)->real, op, arg);
}
int xSectorSize(sqlite3_file* p) { return below(self(p))->xSectorSize(self(p)->real); }
int xDeviceCharacteristics(sqlite3_file* p) { return below(self(p))->xDeviceCharacteristics(self(p)->real); }

// Version 1: no shared memory and no memory mapping, so the copy is written through xWrite only.
const sqlite3_io_methods kMethods = {1, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock,
                                     xCheckReservedLock, xFileControl, xSectorSize, xDeviceCharacteristics,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* p, int flags, int* outFlags) {
    File* f = self(p);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->buffer = nullptr;
    f->start = 0;
    f->length = 0;
    const int rc = g_below->xOpen(g_below, name, f->real, flags, outFlags);
    if (rc == SQLITE_OK) f->base.pMethods = &kMethods;
    return rc;
}

static_assert(sizeof(File) % 8 == 0, "the file below must stay aligned");

// The layer's name for sqlite3_open_v2; null (the default layer) when it cannot be set up.
const char* name() {
    static const char* registered = [] () -> const char* {
        g_below = sqlite3_vfs_find(nullptr);
        if (!g_below) return nullptr;
        g_vfs = *g_below;
        g_vfs.pNext = nullptr;
        g_vfs.zName = "kinvault-gather";
        g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_below->szOsFile;
        g_vfs.xOpen = xOpen;
        return sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK ? g_vfs.zName : nullptr;
    }();
    return registered;
}

}  // namespace gather

// The size the open database has as a file written by the online backup: its pages.
qint64 databaseBytes() {
    return Db().scalar(QStringLiteral("PRAGMA page_count")).toLongLong() * Db().scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
}

// ---------------------------------------------------------------- copying a database through SQLite

long numberForSqlite(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL: return kDiskFull;
    case SQLITE_READONLY: case SQLITE_PERM: return err::PermissionDenied;
    case SQLITE_CANTOPEN: return kPathFileAccess;
    case SQLITE_IOERR: return kDeviceIoError;
    default: return err::DatabaseFailure;
    }
}

qint64 pageSizeOf(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    qint64 size = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        size = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return size;
}

// A copy of a database's pages, or the reason its source could not be read.
struct PageCopy {
    int refused = SQLITE_OK;   // the source's own refusal: busy, locked, damaged, a hot journal
    qint64 bytes = 0;          // the bytes read: the pages the copy holds
};

// Copies every page of `source`'s main database to the new file `dest` with SQLite's online backup, all
// in one step under one read transaction, so the copy is one consistent state of the source: changes
// committed to a write-ahead log are in it, a write in progress elsewhere is waited for and never copied
// half. The copy is a new file that is thrown away on failure, so it is written without a journal; the
// caller syncs it. A failure of the copy's own file (a full disk) throws.
PageCopy copyPages(sqlite3* source, const QString& dest, const QString& what) {
    sqlite3* out = nullptr;
    auto closeOut = qScopeGuard([&] { sqlite3_close_v2(out); });
    auto fail = [&](int rc, const char* msg) {
        // Behind an I/O failure is the system's own reason, such as a full disk.
        const int code = gather::g_failure != SQLITE_OK ? gather::g_failureErrno : out ? sqlite3_system_errno(out) : 0;
        const int primary = rc & 0xff;
        const long number = code != 0 && (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)
                                ? numberForErrno(code)
                                : numberForSqlite(rc);
        throw AppError(number, what + QStringLiteral(": ") + QString::fromUtf8(msg ? msg : sqlite3_errstr(rc)));
    };
    gather::g_failure = SQLITE_OK;
    gather::g_failureErrno = 0;
    {
        // Made here, so that a folder that cannot be written is named as such.
        QFile f(dest);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) throwFileError(f, errno, what);
    }
    int rc = sqlite3_open_v2(dest.toUtf8().constData(), &out, SQLITE_OPEN_READWRITE, gather::name());
    if (rc != SQLITE_OK) fail(rc, out ? sqlite3_errmsg(out) : nullptr);
    rc = sqlite3_exec(out, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=16;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc, sqlite3_errmsg(out));
    sqlite3_backup* backup = sqlite3_backup_init(out, "main", source, "main");
    if (!backup) fail(sqlite3_errcode(out), sqlite3_errmsg(out));
    rc = sqlite3_backup_step(backup, -1);
    const qint64 pages = sqlite3_backup_pagecount(backup);
    const int finished = sqlite3_backup_finish(backup);
    if (gather::g_failure != SQLITE_OK) fail(gather::g_failure, nullptr);
    if (rc != SQLITE_DONE) {
        switch (rc & 0xff) {
        case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_NOTADB: case SQLITE_CORRUPT: case SQLITE_READONLY: case SQLITE_CANTOPEN:
            return PageCopy{rc, 0};
        default: fail(rc, nullptr);
        }
    }
    if (finished != SQLITE_OK) fail(finished, sqlite3_errmsg(out));
    const qint64 bytes = pages * pageSizeOf(out);
    rc = sqlite3_close(out);
    out = nullptr;
    if (rc != SQLITE_OK) fail(rc, nullptr);
    if (gather::g_failure != SQLITE_OK) fail(gather::g_failure, nullptr);
    return PageCopy{SQLITE_OK, bytes};
}

// What was read of a database and what its copy holds.
struct StagedDatabase {
    qint64 read = 0;
    qint64 written = 0;
};

AppError refusal(int rc, const QString& name) {
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return AppError(err::DatabaseFailure, QStringLiteral("'%1' is being changed by another program.  Try again when that "
                                                             "program has finished with it.").arg(name));
    return AppError(err::DatabaseFailure,
                    QStringLiteral("'%1' is not a household database or is damaged: %2").arg(name, QString::fromUtf8(sqlite3_errstr(rc))));
}

// Identifies a file's content: its size and the time it was last written.
using FileStamp = std::pair<std::uintmax_t, std::filesystem::file_time_type>;
FileStamp stampOf(const QString& path) {
    std::error_code ec;
    return {std::filesystem::file_size(fsPath(path), ec), std::filesystem::last_write_time(fsPath(path), ec)};
}

// A source with a hot journal beside it (a program writing it ended in the middle of a change) is read
// as SQLite reads it: the file and its journal are copied under the staged name and opening the copy
// rolls the unfinished change back. The source itself is only read; false when it changed meanwhile.
bool copyRollingBack(const QString& source, const QString& staged, const QString& name) {
    const QString journal = source + QStringLiteral("-journal");
    const FileStamp file = stampOf(source), log = stampOf(journal);
    copyFile(source, staged, false);
    copyFile(journal, staged + QStringLiteral("-journal"), false);
    if (stampOf(source) != file || stampOf(journal) != log) return false;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(staged.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const int closed = sqlite3_close(db);
    if (rc == SQLITE_OK) rc = closed;
    if (rc != SQLITE_OK) throw refusal(rc, name);
    return true;
}

// A copy is used only when SQLite finds every page and index of it sound. A copy of a database kept
// with a write-ahead log is stored as one file, like the household's own.
void checkWhole(const QString& staged, const QString& name) {
    sqlite3* db = nullptr;
    auto closeDb = qScopeGuard([&] { sqlite3_close_v2(db); });
    int rc = sqlite3_open_v2(staged.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    QStringList found;
    if (rc == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
        while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (rc == SQLITE_OK) rc = sqlite3_finalize(st);
    }
    if (rc != SQLITE_OK)
        throw AppError(err::DatabaseFailure, QStringLiteral("'%1' is not a household database or is damaged: %2")
                                                 .arg(name, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))));
    if (found != QStringList{QStringLiteral("ok")})
        throw AppError(err::DatabaseFailure, QStringLiteral("'%1' is damaged: %2").arg(name, found.value(0)));
}

// Writes a checked copy of the database `source` to `staged` (see copyPages) and syncs it: the copy is
// checked whole, must be a household database and is brought to the program's schema. `like` lends it
// its permissions. The source is only read.
StagedDatabase stageDatabase(const QString& source, const QString& staged, const QString& like) {
    const QString name = shown(source);
    sqlite3* src = nullptr;
    PageCopy copy;
    copy.refused = sqlite3_open_v2(source.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    if (copy.refused == SQLITE_OK) {
        sqlite3_busy_timeout(src, 2000);
        try {
            copy = copyPages(src, staged, QStringLiteral("The copy of %1 could not be written").arg(name));
        } catch (...) {
            sqlite3_close_v2(src);
            throw;
        }
    }
    sqlite3_close_v2(src);
    if (copy.refused == SQLITE_READONLY_ROLLBACK) {
        removeDatabaseSet(staged);
        copy.refused = copyRollingBack(source, staged, name) ? SQLITE_OK : SQLITE_BUSY;
        copy.bytes = QFileInfo(staged).size();
    }
    if (copy.refused != SQLITE_OK) throw refusal(copy.refused, name);
    StagedDatabase out{copy.bytes, QFileInfo(staged).size()};
    checkWhole(staged, name);
    try {
        Connection::open(staged);
    } catch (const AppError& e) {
        throw AppError(e.number(), QString(e.description()).replace(staged, name));
    }
    if (existsNoFollow(like)) {
        // The household's file keeps its permissions, but always opens for writing.
        copyMode(like, staged);
        std::error_code ec;
        std::filesystem::permissions(fsPath(staged), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    }
    syncFileAt(staged);
    return out;
}

// The new "Attachments" folder of a restore or a fresh start at `staged`: the files directly in `from`
// (none when it is empty or does not exist) and, as ever, the sub-folders of the current folder, which
// stay; they get second names rather than copies where the disk allows. It takes the current folder's
// permissions. A current folder its owner may not write in is not replaced.
void stageAttachments(const QString& from, const QString& staged, const QString& current) {
    const QFileInfo now(current);
    if (now.isDir() && !now.permissions().testFlag(QFile::WriteOwner))
        throw AppError(err::PermissionDenied, QStringLiteral("'%1' is read-only.").arg(shown(current)));
    makeFolder(staged);
    if (!from.isEmpty() && QFileInfo(from).isDir())
        for (const QFileInfo& fi : filesIn(from)) copyFile(fi.filePath(), staged + QLatin1Char('/') + fi.fileName(), true);
    if (now.isDir()) {
        for (const QFileInfo& fi : QDir(current).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString target = staged + QLatin1Char('/') + fi.fileName();
            if (existsNoFollow(target))
                throw AppError(err::FileAlreadyExists, QStringLiteral("'%1' would replace the folder '%2'.")
                                                           .arg(fi.fileName(), shown(fi.filePath())));
            linkTree(fi.filePath(), target);
        }
        copyMode(current, staged);
    }
    syncTree(staged);
}

// Stages the new household, closes the other windows and the database, swaps the files and opens the
// new database. On any failure the old files are back and the old database is open again.
void replaceHousehold(FileChange& change, const std::function<void()>& stage) {
    const QString target = ProgramPath(kDbName);
    const bool hadConnection = gConnection != nullptr;
    bool closed = false;
    try {
        stage();
        closeOtherWindows();
        gConnection.reset();
        closed = true;
        change.swap();
        gConnection = Connection::open(target);
        stepDone();
        change.commit();
    } catch (const FileStepsStopped&) {
        throw;
    } catch (...) {
        if (closed) gConnection.reset();
        change.undo();
        if (closed && hadConnection) {
            try {
                gConnection = Connection::open(target);
            } catch (...) {
            }
        }
        throw;
    }
    gsDbName = kDbName;
    gsDbPath = target;
    change.finish();
}

// ---------------------------------------------------------------- writing a backup set

// The open database copied to `staged` (see copyPages) and synced; the program's own unsaved change is
// never in it.
StagedDatabase stageLiveDatabase(const QString& staged, const QString& backup) {
    if (QFileInfo(backup).isDir()) throw AppError(kPathFileAccess, QStringLiteral("'%1' is a folder.").arg(shown(backup)));
    Connection& live = Db();
    // Within a change that is not yet saved the copy would hold half of it.
    if (live.inTransaction())
        throw AppError(err::DatabaseFailure, QStringLiteral("A change is still being saved.  No backup was made."));
    const QString what = QStringLiteral("The backup database %1 could not be written").arg(shown(backup));
    // Reading the live file through a memory map spares a system call per page; it is switched off again.
    const qint64 mapped = live.scalar(QStringLiteral("PRAGMA mmap_size")).toLongLong();
    live.executeScript(QStringLiteral("PRAGMA mmap_size=%1").arg(databaseBytes()));
    auto unmap = qScopeGuard([&] {
        try {
            live.executeScript(QStringLiteral("PRAGMA mmap_size=%1").arg(mapped));
        } catch (...) {
        }
    });
    const PageCopy copy = copyPages(live.handle(), staged, what);
    if (copy.refused != SQLITE_OK) throw AppError(numberForSqlite(copy.refused), what + QStringLiteral(": ") + sqlite3_errstr(copy.refused));
    syncFileAt(staged);
    return {copy.bytes, QFileInfo(staged).size()};
}

// A copy of the "Attachments" folder with everything below it at `staged`, synced; none when the program
// has no "Attachments" folder (the set then has none either). Returns the bytes read and those the copy holds.
std::pair<qint64, qint64> stageBackupFolder(const QString& folder, const QString& staged) {
    if (existsNoFollow(folder) && !QFileInfo(folder).isDir())
        throw AppError(err::FileAlreadyExists, QStringLiteral("'%1' is a file, not a folder.").arg(shown(folder)));
    const QString attachments = ProgramPath(kAttachments);
    if (!QFileInfo(attachments).isDir()) return {0, 0};
    makeFolder(staged);
    const qint64 read = copyTree(attachments, staged);
    copyMode(attachments, staged);
    syncTree(staged);
    return {read, folderBytes(staged)};
}

FileDialogRequest databaseDialog(bool save) {
    FileDialogRequest r;
    r.save = save;
    r.filter = kFilter;
    r.filterIndex = 1;
    r.initialDir = ProgramFolder();
    return r;
}

// The path chosen in a dialog; empty when none was chosen.
QString chosenPath(const FileDialogResult& r) { return r.cancelled ? QString() : r.path; }

QString restoreQuestion() {
    return QStringList{QStringLiteral("When you restore a database, the current database "),
                       QStringLiteral("will be destroyed.  If, for some reason, you are wanting "),
                       QStringLiteral("to restore a database and not lose the current database, "),
                       QStringLiteral("you must backup the current database before continuing "),
                       QStringLiteral("this restore function."), QString(), QStringLiteral("Do you want to continue?")}
        .join(kCrLf);
}

void showFileDoesNotExist(const QString& path) {
    MsgBox(shown(path) + QStringLiteral(" does not exist.  No database was opened."), vbOKOnly | vbInformation,
           QStringLiteral("File Does Not Exist"));
}

// Where the start-up restore keeps the database that would not open: it may still hold what a repair
// could save.
QString unusableName() {
    const QString base = ProgramPath(QStringLiteral("Kinvault-unusable-%1")
                                         .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"))));
    QString name = base + QStringLiteral(".mdb");
    for (int n = 2; existsNoFollow(name); ++n) name = base + QStringLiteral("-%1.mdb").arg(n);
    return name;
}

}  // namespace

// ---------------------------------------------------------------- public

void StopAfterFileStep(int step) {
    g_stopAfter = step;
    g_steps = 0;
    g_stopped = false;
}

int FileStepsTaken() { return g_steps; }

QString BackupSetFolder(const QString& path) {
    const QString p = QDir::fromNativeSeparators(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    QString name = p.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return p.left(slash + 1) + name + kAttachments;
}

double Kilobytes(qint64 bytes) { return static_cast<double>(centiKilobytes(bytes)) / 100.0; }

bool NewDB() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return false;
    }
    if (MsgBox(QStringLiteral("Starting with a fresh database will destroy the database you have created thus far.  If "
                              "you want to save your current database, you should use the Backup function to save your "
                              "current database before you continue with this process.")
                   + kCrLf + kCrLf
                   + QStringLiteral("NOTE also that you must clear your password if you have set one on your current "
                                    "database before you start this new database.  If you do not clear your password you "
                                    "will be locked out of your new database.  Do you still want to continue?"),
               vbYesNo, QStringLiteral("Fresh Start Confirmation"))
        != vbYes) {
        MsgBox(QStringLiteral("No changes were made to your existing database.  It is recommended that you backup your "
                              "existing database by using the Backup function before starting fresh unless you know that "
                              "your existing database is worthless."),
               vbOKOnly | vbInformation, QStringLiteral("No Changes Made"));
        return false;
    }
    std::optional<BusyPointer> busy(std::in_place);
    try {
        const QString templ = ProgramPath(kTemplateName);
        if (!QFileInfo(templ).isFile()) {
            busy.reset();
            MsgBox(shown(templ) + QStringLiteral(" does not exist."), vbOKOnly | vbInformation, QStringLiteral("File Not Found"));
            return false;
        }
        FileChange change(kFreshStart, templ);
        const Swap db = change.add(ProgramPath(kDbName), true);
        const Swap files = change.add(ProgramPath(kAttachments), false);
        change.begin();
        replaceHousehold(change, [&] {
            stageDatabase(templ, db.staged, db.target);
            stepDone();
            stageAttachments(QString(), files.staged, files.target);   // no files: the attachment files go
            stepDone();
        });
    } catch (const std::exception& e) {
        busy.reset();
        ShowErrorBox(e, QStringLiteral("NewDB Error"));
        return false;
    }
    busy.reset();
    MsgBox(createdText(gsDbPath));
    loadFamily();
    return true;
}

bool OpenDB() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return false;
    }
    if (MsgBox(restoreQuestion(), vbYesNo, QStringLiteral("Restore Database Confirmation")) != vbYes) return false;

    FileDialogRequest request = databaseDialog(false);
    request.title = QStringLiteral("Database to Restore");
    request.fileName = g_lastDialogName;
    const QString source = chosenPath(services().fileDialog(request));
    if (source.isEmpty()) {
        MsgBox(QStringLiteral("No database name was selected to restore."), vbOKOnly | vbInformation, kNoDatabaseName);
        selectPersonText();
        return false;
    }
    g_lastDialogName = source;

    std::optional<BusyPointer> busy(std::in_place);
    qint64 folderCenti = 0;
    StagedDatabase staged;
    try {
        const QString folder = BackupSetFolder(source);
        if (QFileInfo(folder).isDir()) folderCenti = centiKilobytes(folderBytes(folder));
        if (!QFileInfo(source).isFile()) {
            busy.reset();
            showFileDoesNotExist(source);
            return false;
        }
        if (samePath(source, ProgramPath(kDbName))) {
            // Restoring the open database over itself would only lose its attachments.
            busy.reset();
            MsgBox(shown(source) + QStringLiteral(" is the database in use.  No database was opened.  Choose a backup "
                                                  "database to restore."),
                   vbOKOnly | vbInformation, QStringLiteral("Database In Use"));
            return false;
        }
        FileChange change(kRestore, source);
        const Swap db = change.add(ProgramPath(kDbName), true);
        const Swap files = change.add(ProgramPath(kAttachments), false);
        change.begin();
        replaceHousehold(change, [&] {
            staged = stageDatabase(source, db.staged, db.target);
            stepDone();
            stageAttachments(folder, files.staged, files.target);
            stepDone();
        });
    } catch (const std::exception& e) {
        busy.reset();
        ShowErrorBox(e, QStringLiteral("OpenDB Error"));
        return false;
    }
    const qint64 attachmentsCenti = centiKilobytes(folderBytes(ProgramPath(kAttachments)));
    busy.reset();
    if (attachmentsCenti == folderCenti && centiKilobytes(staged.written) == centiKilobytes(staged.read))
        MsgBox(restoredText(source, gsDbPath, kCrLf), vbOKOnly | vbInformation, QStringLiteral("Database Restored"));
    else
        showBackupFailure();
    loadFamily();
    return true;
}

bool BackupDB() {
    FileDialogRequest request = databaseDialog(true);
    request.initialDir = ProgramPath(QStringLiteral("Backup"));
    request.fileName = ProgramPath(QStringLiteral("KinvaultBackup.mdb"));
    QString backup = chosenPath(services().fileDialog(request));
    if (backup.isEmpty()) {
        MsgBox(QStringLiteral("No database name was selected for the backup database."), vbOKOnly | vbInformation, kNoDatabaseName);
        selectPersonText();
        return false;
    }
    g_lastDialogName = backup;
    if (!QFileInfo(backup).fileName().contains(QLatin1Char('.'))) backup += QStringLiteral(".mdb");

    const QString folder = BackupSetFolder(backup);
    if (protectedFile(backup)) {
        MsgBox(shown(backup) + QStringLiteral(" is a file the program needs; a backup cannot replace it.  Nothing was "
                                              "saved.  Choose a different name or folder for the backup database."),
               vbOKOnly | vbExclamation, kInvalidBackupName);
        return false;
    }
    if (unsafeBackupFolder(folder)) {
        showUnsafeFolder(folder);
        return false;
    }

    std::optional<BusyPointer> busy;
    try {
        const QString attachments = ProgramPath(kAttachments);
        const qint64 attachmentsCenti = QFileInfo(attachments).isDir() ? centiKilobytes(folderBytes(attachments)) : 0;
        if (!QFileInfo(gsDbPath).isFile()) {
            MsgBox(QStringLiteral("The original database does not exist."), vbOKOnly | vbInformation,
                   QStringLiteral("No Source Database"));
            return false;
        }
        // The pages the backup will hold: the file's size, also while changes wait in a write-ahead log.
        const qint64 databaseCenti = centiKilobytes(databaseBytes());
        if (MsgBox(QStringLiteral("Your backup database and attachments will require ")
                       + kilobytesText(databaseCenti + attachmentsCenti)
                       + QStringLiteral(" kilobytes of space on your backup medium.  The backup will not be successful if "
                                        "you do not have sufficient space.")
                       + kCrLf + kCrLf + QStringLiteral("Do you want to continue?"),
                   vbYesNo, QStringLiteral("Backup Database Size Requirements"))
            != vbYes) {
            MsgBox(QStringLiteral("No data was saved."), vbOKOnly | vbInformation, QStringLiteral("No Backup"));
            return false;
        }

        busy.emplace();
        FileChange change(kBackup, backup);
        const Swap db = change.add(backup, true);
        const Swap files = change.add(folder, false);
        change.begin();
        const StagedDatabase copied = stageLiveDatabase(db.staged, backup);
        stepDone();
        std::pair<qint64, qint64> folderCopy;
        try {
            folderCopy = stageBackupFolder(folder, files.staged);
            stepDone();
        } catch (const FileStepsStopped&) {
            throw;
        } catch (const std::exception& e) {
            // Nothing of the new set is kept; the old set stays as it was.
            change.undo();
            busy.reset();
            ShowErrorBox(e, QStringLiteral("SaveAttachments"));
            showBackupFailure();
            return false;
        }
        // What was written against what was read, each in one pass: the household may grow meanwhile
        // (another program writing), which is no failure of the copy.
        if (copied.written != copied.read || folderCopy.second != folderCopy.first) {
            change.undo();
            busy.reset();
            showBackupFailure();
            return false;
        }
        change.swap();
        change.commit();
        change.finish();
        busy.reset();
        MsgBox(QStringLiteral("Your backup database is:  ") + shown(backup) + kCrLf + QStringLiteral("It contains ")
                   + kilobytesText(centiKilobytes(copied.written)) + QStringLiteral(" kilobytes.") + kCrLf + kCrLf
                   + QStringLiteral("Your attachments are contained in: ") + shown(folder) + kCrLf
                   + QStringLiteral("There are ") + kilobytesText(centiKilobytes(folderCopy.second))
                   + QStringLiteral(" kilobytes of attachments. "),
               vbOKOnly | vbInformation, QStringLiteral("Backup Database Information"));
        return true;
    } catch (const std::exception& e) {
        // Unlike the original's silent end, the person learns that no backup was made.
        busy.reset();
        ShowErrorBox(e, QStringLiteral("BackupDB Error"));
        return false;
    }
}

void CopyAttachments(const QString& sPath) {
    try {
        FileChange change(kRestore, sPath);
        const Swap files = change.add(ProgramPath(kAttachments), false);
        change.begin();
        stageAttachments(BackupSetFolder(sPath), files.staged, files.target);
        change.swap();
        change.commit();
        change.finish();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("CopyAttachments"));
    }
}

void SaveAttachments(const QString& vPath) {
    const QString folder = BackupSetFolder(vPath);
    if (unsafeBackupFolder(folder)) {
        showUnsafeFolder(folder);
        return;
    }
    try {
        FileChange change(kBackup, folder);
        const Swap files = change.add(folder, false);
        change.begin();
        stageBackupFolder(folder, files.staged);
        change.swap();
        change.commit();
        change.finish();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("SaveAttachments"));
    }
}

bool StartupRestore() {
    MsgBox(QStringLiteral("No Kinvault database was found.  You must restore a database in order to proceed."));
    if (FormBase* splash = FindForm(QStringLiteral("frmSplash"))) splash->Unload();
    if (MsgBox(QStringLiteral("When you restore a database, the current database will be destroyed.  If, for some "
                              "reason, you are wanting to restore a database and not lose the current database, you must "
                              "backup the current database before continuing this restore function.")
                   + kCrLf + kCrLf + QStringLiteral("Do you want to continue?"),
               vbYesNo, QStringLiteral("Restore Database Confirmation"))
        != vbYes)
        return false;
    FileDialogRequest request = databaseDialog(false);
    request.title = QStringLiteral("Database to Restore");
    const QString source = chosenPath(services().fileDialog(request));
    if (source.isEmpty()) {
        MsgBox(QStringLiteral("No database name was selected to restore."), vbOKOnly | vbInformation, kNoDatabaseName);
        return false;
    }
    if (!QFileInfo(source).isFile()) {
        showFileDoesNotExist(source);
        return false;
    }
    try {
        FileChange change(kStartupRestore, source);
        // The file that would not open may still hold what a repair could save: it is kept aside.
        const Swap db = change.add(ProgramPath(kDbName), true, unusableName());
        change.begin();
        replaceHousehold(change, [&] {
            stageDatabase(source, db.staged, db.target);
            stepDone();
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("OpenDB Error"));
        return false;
    }
    MsgBox(restoredText(source, gsDbPath, QString()));
    return true;
}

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
