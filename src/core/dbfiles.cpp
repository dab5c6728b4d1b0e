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
#include <QRandomGenerator>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <filesystem>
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

// Forces the file's data to the disk, so a rename that follows never leaves an empty file after a crash.
void syncFile(QFile& f, const QString& what) {
#ifdef Q_OS_UNIX
    if (::fsync(f.handle()) != 0) {
        const int code = errno;
        throwFileError(code, what, QString::fromLocal8Bit(strerror(code)));
    }
#else
    Q_UNUSED(f);
    Q_UNUSED(what);
#endif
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

// Removes a file or a folder with everything below it, read-only entries included; symbolic links are
// removed, never followed. Best effort: what cannot be removed stays.
void removeTree(const QString& path) noexcept {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root = fsPath(path);
    if (!fs::exists(fs::symlink_status(root, ec))) return;
    if (fs::is_directory(fs::symlink_status(root, ec))) {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code e2;
            if (!it->is_symlink(e2)) fs::permissions(it->path(), fs::perms::owner_write | fs::perms::owner_read
                                                     | (it->is_directory(e2) ? fs::perms::owner_exec : fs::perms::none),
                                                     fs::perm_options::add, e2);
        }
    } else if (!fs::is_symlink(fs::symlink_status(root, ec))) {
        fs::permissions(root, fs::perms::owner_write, fs::perm_options::add, ec);
    }
    fs::remove_all(root, ec);
}

// Copies a file's bytes to a new file; the copy keeps the read-only mark when asked. A copy that is to
// replace the household's own files is synced to the disk first. A copy that fails is removed.
void copyFile(const QString& from, const QString& to, bool keepPermissions, bool sync) {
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
        }
        if (sync) syncFile(out, what);
        out.close();
        if (keepPermissions) {
            std::error_code ec;
            std::filesystem::permissions(fsPath(to), std::filesystem::status(fsPath(from), ec).permissions(), ec);
            if (ec) throwFileError(ec.value(), what, QString::fromLocal8Bit(ec.message().c_str()));
        }
    } catch (...) {
        out.close();
        removeTree(to);
        throw;
    }
}

QFileInfoList filesIn(const QString& dir) {
    return QDir(dir).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Copies a folder with everything below it into the existing folder `to`, for a backup set.
void copyTree(const QString& from, const QString& to) {
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString target = to + QLatin1Char('/') + fi.fileName();
        if (fi.isDir() && !fi.isSymLink()) {
            if (!QDir().mkdir(target)) {
                const int code = errno;
                throwFileError(code, QStringLiteral("'%1' could not be created").arg(shown(target)),
                               QString::fromLocal8Bit(strerror(code)));
            }
            copyTree(fi.filePath(), target);
        } else if (fi.isFile()) {
            copyFile(fi.filePath(), target, true, false);
        }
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

QString makeFreeFolder(const QString& base, const QString& tag) {
    for (;;) {
        const QString name = freeName(base, tag);
        if (QDir().mkdir(name)) return name;
        const int code = errno;
        if (code != EEXIST) throwFileError(code, QStringLiteral("'%1' could not be created").arg(shown(name)),
                                           QString::fromLocal8Bit(strerror(code)));
    }
}

QString makeFreeFile(const QString& base, const QString& tag) {
    for (;;) {
        const QString name = freeName(base, tag);
        QFile f(name);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return name;
        const int code = errno;
        if (code != EEXIST) throwFileError(f, code, QStringLiteral("'%1' could not be created").arg(shown(name)));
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

// ---------------------------------------------------------------- renames undone on failure

// The renames of one replacement; undone in reverse order unless kept.
class Renames {
public:
    ~Renames() { undo(); }
    void move(const QString& from, const QString& to) {
        renameOrThrow(from, to);
        m_done.push_back({from, to});
    }
    void keep() { m_done.clear(); }
    void undo() noexcept {
        while (!m_done.empty()) {
            std::error_code ec;
            std::filesystem::rename(fsPath(m_done.back().second), fsPath(m_done.back().first), ec);
            m_done.pop_back();
        }
    }

private:
    std::vector<std::pair<QString, QString>> m_done;
};

void moveDatabaseSet(Renames& renames, const QString& from, const QString& to) {
    for (const QString& s : kDbSiblings)
        if (existsNoFollow(from + s)) renames.move(from + s, to + s);
}

void removeDatabaseSet(const QString& path) noexcept {
    for (const QString& s : kDbSiblings) removeTree(path + s);
}

// Closes every window but the main window, before the database under them is replaced.
void closeOtherWindows() {
    for (FormBase* f : Forms())
        if (f->Name() != QLatin1String("MDIHost")) f->Unload();
    for (FormBase* f : Forms())
        if (f->Name() != QLatin1String("MDIHost"))
            throw AppError(err::DatabaseFailure,
                           QStringLiteral("The window %1 could not be closed.  No changes were made.").arg(f->Name()));
}

// ---------------------------------------------------------------- replacing the database and attachments

// One replacement of the open database and/or the attachment files. The new files are first copied
// beside the old ones and checked; apply() then renames them into place, keeping the old files aside
// until the new database has opened, and puts everything back when any step fails.
class Replacement {
public:
    ~Replacement() {
        if (!m_stagedDb.isEmpty()) removeDatabaseSet(m_stagedDb);
        if (!m_stagedFiles.isEmpty()) removeTree(m_stagedFiles);
    }

    // Copies `source` beside the database and checks that the copy opens as a household database
    // (which also brings it to the program's schema). The source itself is only read.
    void stageDatabase(const QString& source) {
        const QString copy = freeName(ProgramPath(kDbName), QStringLiteral(".new-"));
        copyFile(source, copy, false, true);
        m_stagedDb = copy;
        m_stagedDbBytes = QFileInfo(m_stagedDb).size();
        try {
            Connection::open(m_stagedDb);
        } catch (const AppError& e) {
            throw AppError(e.number(), QString(e.description()).replace(m_stagedDb, shown(source)));
        }
    }
    qint64 stagedDatabaseBytes() const { return m_stagedDbBytes; }

    // The files directly in `folder` become the attachment files; none when it does not exist.
    void stageAttachments(const QString& folder) {
        m_stagedFiles = makeFreeFolder(ProgramPath(kAttachments), QStringLiteral(".new-"));
        if (QFileInfo(folder).isDir())
            for (const QFileInfo& fi : filesIn(folder)) copyFile(fi.filePath(), m_stagedFiles + QLatin1Char('/') + fi.fileName(), true, true);
    }

    // Puts what was staged in place and opens the new database. On failure the old files are back,
    // the old database is open again and the error is passed on. A replaced database is deleted, or
    // kept under `keepOldAs` when it is not empty.
    void apply(const QString& keepOldAs = QString()) {
        const QString target = ProgramPath(kDbName);
        const QString attachments = ProgramPath(kAttachments);
        const bool hadConnection = gConnection != nullptr;
        Renames renames;
        QString oldDb, oldFiles;
        bool madeAttachments = false, newDbInPlace = false;
        try {
            if (!m_stagedDb.isEmpty()) {
                gConnection.reset();
                oldDb = freeName(target, QStringLiteral(".old-"));
                moveDatabaseSet(renames, target, oldDb);
                renames.move(m_stagedDb, target);
                newDbInPlace = true;
                gConnection = Connection::open(target);
            }
            if (!m_stagedFiles.isEmpty()) {
                if (!QFileInfo(attachments).isDir()) {
                    if (!QDir().mkdir(attachments)) {
                        const int code = errno;
                        throwFileError(code, QStringLiteral("'%1' could not be created").arg(shown(attachments)),
                                       QString::fromLocal8Bit(strerror(code)));
                    }
                    madeAttachments = true;
                }
                oldFiles = makeFreeFolder(attachments, QStringLiteral(".old-"));
                for (const QFileInfo& fi : filesIn(attachments)) renames.move(fi.filePath(), oldFiles + QLatin1Char('/') + fi.fileName());
                for (const QFileInfo& fi : filesIn(m_stagedFiles)) renames.move(fi.filePath(), attachments + QLatin1Char('/') + fi.fileName());
            }
        } catch (...) {
            if (!m_stagedDb.isEmpty()) gConnection.reset();
            // A failed open may leave a journal beside the new file; it must not meet the old one.
            if (newDbInPlace)
                for (const QString& s : kDbSiblings.mid(1)) removeTree(target + s);
            renames.undo();
            if (!oldFiles.isEmpty()) QDir().rmdir(oldFiles);   // empty again after the undo
            if (madeAttachments) QDir().rmdir(attachments);
            if (hadConnection && !gConnection) {
                try {
                    gConnection = Connection::open(target);
                } catch (...) {
                }
            }
            throw;
        }
        renames.keep();
        syncFolder(ProgramFolder());
        syncFolder(attachments);
        if (!m_stagedDb.isEmpty()) {
            gsDbName = kDbName;
            gsDbPath = target;
        }
        m_stagedDb.clear();
        if (!oldDb.isEmpty()) {
            if (keepOldAs.isEmpty() || QFileInfo(oldDb).size() == 0) {
                removeDatabaseSet(oldDb);
            } else if (!existsNoFollow(keepOldAs)) {
                // Kept under its plain name when that fails.
                Renames keepRenames;
                try {
                    moveDatabaseSet(keepRenames, oldDb, keepOldAs);
                    keepRenames.keep();
                } catch (...) {
                }
            }
        }
        if (!oldFiles.isEmpty()) removeTree(oldFiles);
    }

private:
    QString m_stagedDb;
    qint64 m_stagedDbBytes = 0;
    QString m_stagedFiles;
};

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

// ---------------------------------------------------------------- writing a backup set

long numberForSqlite(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL: return kDiskFull;
    case SQLITE_READONLY: case SQLITE_PERM: return err::PermissionDenied;
    case SQLITE_CANTOPEN: return kPathFileAccess;
    case SQLITE_IOERR: return kDeviceIoError;
    default: return err::DatabaseFailure;
    }
}

// A backup set written beside its old version, then renamed into place; an unfinished one is removed
// and leaves the old set as it was.
class BackupSetWriter {
public:
    BackupSetWriter(QString database, QString folder) : m_database(std::move(database)), m_folder(std::move(folder)) {}
    ~BackupSetWriter() {
        if (!m_stagedDb.isEmpty()) removeDatabaseSet(m_stagedDb);
        if (!m_stagedFolder.isEmpty()) removeTree(m_stagedFolder);
    }

    // Copies the open database with SQLite's online backup, all pages in one step, so the copy is never
    // torn by the program's own writes. The copy is a new file that is thrown away on failure, so it
    // needs no journal. It is not synced: an interrupted backup never touches the household's database.
    void stageDatabase() {
        if (QFileInfo(m_database).isDir())
            throw AppError(kPathFileAccess, QStringLiteral("'%1' is a folder.").arg(shown(m_database)));
        Connection& live = Db();
        // Within a change that is not yet saved the copy would hold half of it.
        if (live.inTransaction())
            throw AppError(err::DatabaseFailure, QStringLiteral("A change is still being saved.  No backup was made."));
        m_stagedDb = makeFreeFile(m_database, QStringLiteral(".new-"));
        sqlite3* dest = nullptr;
        auto closeDest = qScopeGuard([&] { sqlite3_close_v2(dest); });
        const QString what = QStringLiteral("The backup database %1 could not be written").arg(shown(m_database));
        auto fail = [&](int rc, const char* msg) {
            // Behind an I/O failure is the system's own reason, such as a full disk.
            const int code = gather::g_failure != SQLITE_OK ? gather::g_failureErrno : dest ? sqlite3_system_errno(dest) : 0;
            const int primary = rc & 0xff;
            const long number = code != 0 && (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)
                                    ? numberForErrno(code)
                                    : numberForSqlite(rc);
            throw AppError(number, what + QStringLiteral(": ") + QString::fromUtf8(msg ? msg : sqlite3_errstr(rc)));
        };
        gather::g_failure = SQLITE_OK;
        gather::g_failureErrno = 0;
        int rc = sqlite3_open_v2(m_stagedDb.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE, gather::name());
        if (rc != SQLITE_OK) fail(rc, dest ? sqlite3_errmsg(dest) : nullptr);
        rc = sqlite3_exec(dest, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=16;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(rc, sqlite3_errmsg(dest));
        // Reading the live file through a memory map spares a system call per page; it is switched off again.
        const qint64 mapped = live.scalar(QStringLiteral("PRAGMA mmap_size")).toLongLong();
        live.executeScript(QStringLiteral("PRAGMA mmap_size=%1").arg(databaseBytes()));
        auto unmap = qScopeGuard([&] {
            try {
                live.executeScript(QStringLiteral("PRAGMA mmap_size=%1").arg(mapped));
            } catch (...) {
            }
        });
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", live.handle(), "main");
        if (!backup) fail(sqlite3_errcode(dest), sqlite3_errmsg(dest));
        rc = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) fail(rc, nullptr);
        if (finished != SQLITE_OK) fail(finished, sqlite3_errmsg(dest));
        rc = sqlite3_close(dest);
        dest = nullptr;
        if (rc != SQLITE_OK) fail(rc, nullptr);
        if (gather::g_failure != SQLITE_OK) fail(gather::g_failure, nullptr);
    }

    // Copies the "Attachments" folder with everything below it, when it exists.
    void stageFolder() {
        if (existsNoFollow(m_folder) && !QFileInfo(m_folder).isDir())
            throw AppError(err::FileAlreadyExists, QStringLiteral("'%1' is a file, not a folder.").arg(shown(m_folder)));
        const QString attachments = ProgramPath(kAttachments);
        m_copyFolder = QFileInfo(attachments).isDir();
        m_stagedFolder = makeFreeFolder(m_folder, QStringLiteral(".new-"));
        if (m_copyFolder) copyTree(attachments, m_stagedFolder);
    }

    // Renames what was staged into place; the replaced files are deleted afterwards.
    void apply() {
        Renames renames;
        QString oldDb, oldFolder;
        if (!m_stagedDb.isEmpty()) {
            if (existsNoFollow(m_database)) renames.move(m_database, oldDb = freeName(m_database, QStringLiteral(".old-")));
            renames.move(m_stagedDb, m_database);
        }
        if (!m_stagedFolder.isEmpty()) {
            if (existsNoFollow(m_folder)) renames.move(m_folder, oldFolder = freeName(m_folder, QStringLiteral(".old-")));
            if (m_copyFolder) renames.move(m_stagedFolder, m_folder);
        }
        renames.keep();
        m_stagedDb.clear();
        if (m_copyFolder) m_stagedFolder.clear();
        if (!oldDb.isEmpty()) removeTree(oldDb);
        if (!oldFolder.isEmpty()) removeTree(oldFolder);
    }

private:
    QString m_database, m_folder;
    QString m_stagedDb, m_stagedFolder;
    bool m_copyFolder = false;
};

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

}  // namespace

// ---------------------------------------------------------------- public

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
        Replacement replacement;
        replacement.stageDatabase(templ);
        replacement.stageAttachments(QString());   // no files: the attachment files go
        closeOtherWindows();
        replacement.apply();
    } catch (const std::exception& e) {
        busy.reset();
        ShowErrorBox(e, QStringLiteral("NewDB Error"));
        return false;
    }
    busy.reset();
    MsgBox(QStringLiteral("Your database, ") + shown(gsDbPath) + QStringLiteral(", has been created and is ready for use."));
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
    qint64 folderCenti = 0, sourceCenti = 0, copiedCenti = 0;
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
        sourceCenti = centiKilobytes(QFileInfo(source).size());
        Replacement replacement;
        replacement.stageAttachments(folder);
        replacement.stageDatabase(source);
        copiedCenti = centiKilobytes(replacement.stagedDatabaseBytes());
        closeOtherWindows();
        replacement.apply();
    } catch (const std::exception& e) {
        busy.reset();
        ShowErrorBox(e, QStringLiteral("OpenDB Error"));
        return false;
    }
    const qint64 attachmentsCenti = centiKilobytes(folderBytes(ProgramPath(kAttachments)));
    busy.reset();
    if (attachmentsCenti == folderCenti && copiedCenti == sourceCenti)
        MsgBox(QStringLiteral("Your database, ") + shown(source) + QStringLiteral(", has been restored as ") + kCrLf
                   + shown(gsDbPath) + QStringLiteral(", and is ready for use."),
               vbOKOnly | vbInformation, QStringLiteral("Database Restored"));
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
        BackupSetWriter writer(backup, folder);
        writer.stageDatabase();
        try {
            writer.stageFolder();
        } catch (const std::exception& e) {
            // Nothing of the new set is kept; the old set stays as it was.
            busy.reset();
            ShowErrorBox(e, QStringLiteral("SaveAttachments"));
            showBackupFailure();
            return false;
        }
        writer.apply();
        const qint64 backupCenti = centiKilobytes(QFileInfo(backup).size());
        const qint64 folderCenti = QFileInfo(folder).isDir() ? centiKilobytes(folderBytes(folder)) : 0;
        busy.reset();
        if (folderCenti != attachmentsCenti || backupCenti != databaseCenti) {
            showBackupFailure();
            return false;
        }
        MsgBox(QStringLiteral("Your backup database is:  ") + shown(backup) + kCrLf + QStringLiteral("It contains ")
                   + kilobytesText(databaseCenti) + QStringLiteral(" kilobytes.") + kCrLf + kCrLf
                   + QStringLiteral("Your attachments are contained in: ") + shown(folder) + kCrLf
                   + QStringLiteral("There are ") + kilobytesText(attachmentsCenti)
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
        Replacement replacement;
        replacement.stageAttachments(BackupSetFolder(sPath));
        replacement.apply();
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
        BackupSetWriter writer(vPath, folder);
        writer.stageFolder();
        writer.apply();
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
        Replacement replacement;
        replacement.stageDatabase(source);
        closeOtherWindows();
        // The file that would not open may still hold what a repair could save: it is kept aside.
        replacement.apply(ProgramPath(QStringLiteral("Kinvault-unusable-%1.mdb")
                                          .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")))));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("OpenDB Error"));
        return false;
    }
    MsgBox(QStringLiteral("Your database, ") + shown(source) + QStringLiteral(", has been restored as ") + shown(gsDbPath)
           + QStringLiteral(", and is ready for use."));
    return true;
}

}  // namespace kv
