#include "storage/dbimage.h"

#include "platform/apperror.h"
#include "platform/log.h"
#include "session/globals.h"
#include "storage/changemark.h"
#include "storage/filecopy.h"
#include "storage/gathervfs.h"
#include "storage/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <filesystem>
#include <functional>

namespace kv::files {

// The size the open database has as a file written by the online backup: its pages.
qint64 databaseBytes() {
    return Db().scalar(QStringLiteral("PRAGMA page_count")).toLongLong() * Db().scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
}

namespace {

long numberForSqlite(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL: return kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM: return err::PermissionDenied;
    case SQLITE_CANTOPEN: return kPathFileAccess;
    case SQLITE_IOERR: return kDeviceIoError;
    default: return err::DatabaseFailure;
    }
}

qint64 pragmaNumber(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return value;
}

qint64 pageSizeOf(sqlite3* db) { return pragmaNumber(db, "PRAGMA page_size"); }

// A copy of a database's pages, or the reason its source could not be read.
struct PageCopy {
    int refused = SQLITE_OK;   // the source's own refusal: busy, locked, damaged, a hot journal
    qint64 bytes = 0;          // the bytes read: the pages the copy holds
};

// Copies every page of `source`'s main database to the new file `dest` with SQLite's online backup, all
// in one step under one read transaction, so the copy is one consistent state of the source: changes
// committed to a write-ahead log are in it, a write in progress elsewhere is waited for and never copied
// half. The copy is a new file that is thrown away on failure, so it is written without a journal; the
// caller syncs it. From its first page on it carries `mark` (changemark.h), kept at every write, so that a
// copy cut short is known for the change's. A failure of the copy's own file (a full disk) throws.
PageCopy copyPages(sqlite3* source, const QString& dest, const QString& what, quint32 mark) {
    sqlite3* out = nullptr;
    auto closeOut = qScopeGuard([&] { sqlite3_close_v2(out); });
    auto fail = [&](int rc, const char* msg) {
        // Behind an I/O failure is the system's own reason, such as a full disk.
        const int code = gather::failure() != SQLITE_OK ? gather::failureErrno() : out ? sqlite3_system_errno(out) : 0;
        const int primary = rc & 0xff;
        const long number = code != 0 && (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)
                                ? numberForErrno(code)
                                : numberForSqlite(rc);
        throw AppError(number, what + QStringLiteral(": ") + QString::fromUtf8(msg ? msg : sqlite3_errstr(rc)));
    };
    gather::clearFailure();
    {
        // Made here, so that a folder that cannot be written is named as such; for this account alone, as
        // it holds the household from its first page (its caller gives it its bits once it is whole).
        QFile f(dest);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) throwFileError(f, errno, what);
    }
    const gather::KeptMark kept(mark);
    int rc = sqlite3_open_v2(dest.toUtf8().constData(), &out, SQLITE_OPEN_READWRITE, gather::name());
    if (rc != SQLITE_OK) fail(rc, out ? sqlite3_errmsg(out) : nullptr);
    // The first page written is an empty database's, with the mark.
    rc = sqlite3_exec(out,
                      QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=16; PRAGMA application_id=%1;")
                          .arg(static_cast<qint32>(mark))
                          .toUtf8()
                          .constData(),
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc, sqlite3_errmsg(out));
    sqlite3_backup* backup = sqlite3_backup_init(out, "main", source, "main");
    if (!backup) fail(sqlite3_errcode(out), sqlite3_errmsg(out));
    rc = sqlite3_backup_step(backup, -1);
    const qint64 pages = sqlite3_backup_pagecount(backup);
    const int finished = sqlite3_backup_finish(backup);
    if (gather::failure() != SQLITE_OK) fail(gather::failure(), nullptr);
    if (rc != SQLITE_DONE) {
        switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN: return PageCopy{rc, 0};
        default: fail(rc, nullptr);
        }
    }
    if (finished != SQLITE_OK) fail(finished, sqlite3_errmsg(out));
    const qint64 bytes = pages * pageSizeOf(out);
    rc = sqlite3_close(out);
    out = nullptr;
    if (rc != SQLITE_OK) fail(rc, nullptr);
    if (gather::failure() != SQLITE_OK) fail(gather::failure(), nullptr);
    // The disk writes the pages while the attachments are copied, rather than all at the final sync.
    startWriting(dest);
    return PageCopy{SQLITE_OK, bytes};
}

AppError refusal(int rc, const QString& name) {
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return AppError(err::DatabaseFailure, QStringLiteral("'%1' is being changed by another program.  Try again when that "
                                                             "program has finished with it.")
                                                  .arg(name));
    return AppError(err::DatabaseFailure,
                    QStringLiteral("'%1' is not a household database or is damaged: %2").arg(name, QString::fromUtf8(sqlite3_errstr(rc))));
}

// Identifies a file's content: its size and the time it was last written.
using FileStamp = std::pair<std::uintmax_t, std::filesystem::file_time_type>;
FileStamp stampOf(const QString& path) {
    std::error_code ec;
    return {std::filesystem::file_size(fsPath(path), ec), std::filesystem::last_write_time(fsPath(path), ec)};
}

bool inWalMode(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        wal = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower() == "wal";
    sqlite3_finalize(st);
    return wal;
}

// A database file cut short reads as if its missing bytes were zeros, which may pass every other check:
// its length must be what its pages take (while a write-ahead log holds pages, at least whole pages).
// Asked within a read transaction of `db` on `file`, so that nothing changes the file meanwhile.
void checkLength(sqlite3* db, const QString& file, const QString& name) {
    const qint64 pageSize = pageSizeOf(db), pages = pragmaNumber(db, "PRAGMA page_count");
    const qint64 length = QFileInfo(file).size();
    const bool whole = pageSize > 0 && (inWalMode(db) ? length % pageSize == 0 : length == pages * pageSize);
    if (!whole)
        throw AppError(err::DatabaseFailure, QStringLiteral("'%1' is damaged: its length, %2 bytes, does not fit its pages; it may "
                                                            "have been cut short.")
                                                 .arg(name)
                                                 .arg(length));
}

// A source that SQLite cannot read in place is read from a copy, as SQLite would read it: with a hot
// journal beside it (a program writing it ended in the middle of a change), opening the copy rolls the
// unfinished change back; kept with a write-ahead log on media that cannot be written and without the
// index SQLite keeps beside such a log, the copy can be given one. The file and its `log` are copied to
// `clean`, a scratch file outside the household's and the backup's folders, which is left read as one
// file. The source itself is only read; false when it changed meanwhile.
bool copyWithLog(const QString& source, const QString& clean, const QString& name, const QString& log) {
    const FileStamp file = stampOf(source), logStamp = stampOf(source + log);
    copyFile(source, clean, CopyAccessFrom::None);
    copyFile(source + log, clean + log, CopyAccessFrom::None);
    if (stampOf(source) != file || stampOf(source + log) != logStamp) return false;
    sqlite3* db = nullptr;
    auto closeDb = qScopeGuard([&] { sqlite3_close_v2(db); });
    int rc = sqlite3_open_v2(clean.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw refusal(rc, name);
    checkLength(db, clean, name);
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_close(db);
    db = nullptr;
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

// The pages of the database `source` copied to `staged`, marked with `mark`, under one read transaction
// in which the file's length is checked too: what was measured is what is copied. `name` names the
// source in what is told.
PageCopy readAndCopy(const QString& source, const QString& staged, const QString& name, quint32 mark) {
    sqlite3* src = nullptr;
    PageCopy copy;
    copy.refused = sqlite3_open_v2(source.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    if (copy.refused == SQLITE_OK) {
        sqlite3_extended_result_codes(src, 1);
        sqlite3_busy_timeout(src, 2000);
        copy.refused = sqlite3_exec(src, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (copy.refused == SQLITE_OK) {
            try {
                checkLength(src, source, name);
                copy = copyPages(src, staged, QStringLiteral("The copy of %1 could not be written").arg(name), mark);
            } catch (...) {
                sqlite3_close_v2(src);
                throw;
            }
        }
    }
    sqlite3_close_v2(src);
    return copy;
}

// A copy of the database `source` at `staged`, marked with `mark`: checked whole, a household database,
// brought to the program's schema.
StagedDatabase copyChecked(const QString& source, const QString& staged, quint32 mark) {
    const QString name = shown(source);
    PageCopy copy = readAndCopy(source, staged, name, mark);
    const int primary = copy.refused & 0xff;
    const bool hotJournal = copy.refused == SQLITE_READONLY_ROLLBACK;
    const bool logOnReadOnlyMedia =
        !hotJournal && (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY) && QFileInfo(source + QStringLiteral("-wal")).isFile();
    if (hotJournal || logOnReadOnlyMedia) {
        removeDatabaseSet(staged);
        QTemporaryDir scratch;
        if (!scratch.isValid())
            throw AppError(kPathFileAccess, QStringLiteral("The copy of %1 could not be written: %2").arg(name, scratch.errorString()));
        const QString clean = scratch.filePath(QStringLiteral("copy.mdb"));
        if (copyWithLog(source, clean, name, hotJournal ? QStringLiteral("-journal") : QStringLiteral("-wal")))
            copy = readAndCopy(clean, staged, name, mark);
        else copy.refused = SQLITE_BUSY;
    }
    if (copy.refused != SQLITE_OK) throw refusal(copy.refused, name);
    StagedDatabase out{copy.bytes, QFileInfo(staged).size()};
    checkWhole(staged, name);
    try {
        Connection::open(staged);
    } catch (const AppError& e) {
        throw AppError(e.number(), QString(e.description()).replace(staged, name));
    }
    return out;
}

// The open database copied to `staged`.
StagedDatabase copyLive(const QString& staged, const QString& backup, quint32 mark) {
    if (QFileInfo(backup).isDir()) throw AppError(kPathFileAccess, QStringLiteral("'%1' is a folder.").arg(shown(backup)));
    Connection& live = Db();
    // Within a change that is not yet saved the copy would hold half of it.
    if (live.inTransaction()) throw AppError(err::DatabaseFailure, QStringLiteral("A change is still being saved.  No backup was made."));
    const QString what = QStringLiteral("The backup database %1 could not be written").arg(shown(backup));
    // Reading the live file through a memory map spares a system call per page; it is switched off again.
    const qint64 mapped = live.scalar(QStringLiteral("PRAGMA mmap_size")).toLongLong();
    live.executeScript(QStringLiteral("PRAGMA mmap_size=%1").arg(databaseBytes()));
    auto unmap = qScopeGuard([&] {
        try {
            live.executeScript(QStringLiteral("PRAGMA mmap_size=%1").arg(mapped));
        } catch (...) {
            LogCaught("switching the database's memory map off after a backup");
        }
    });
    const PageCopy copy = copyPages(live.handle(), staged, what, mark);
    if (copy.refused != SQLITE_OK)
        throw AppError(numberForSqlite(copy.refused), what + QStringLiteral(": ") + sqlite3_errstr(copy.refused));
    return {copy.bytes, QFileInfo(staged).size()};
}

// Runs `stage`, which writes a copy of a database to `staged`, a name the change found free, marked from
// its first page; the mark is written once more when it is whole, should the copy have been made without
// the layer that keeps it. Whole, it takes the bits and group of a copy of `from`, no wider than what stands
// at `replaced` (giveCopyAccess). A copy that fails is removed: it was made here, and is no one's.
StagedDatabase stagedAndMarked(const QString& staged, const QString& tag, const QString& from, const QString& replaced,
                               const std::function<StagedDatabase()>& stage) {
    if (existsNoFollow(staged))
        throw AppError(err::FileAlreadyExists, QStringLiteral("'%1' is in the way of the copy.").arg(shown(staged)));
    try {
        const StagedDatabase out = stage();
        markDatabase(staged, tag);
        // A database the program opens again is always its owner's to write.
        giveCopyAccess(staged, from, replaced, OwnerAccess::ReadWrite);
        return out;
    } catch (...) {
        removeDatabaseSet(staged);
        throw;
    }
}

}  // namespace

// Writes a checked copy of the database `source` to `staged` (see copyPages): the copy is checked whole, must be a household database and
// is brought to the program's schema. It opens to nobody who cannot open `source` where it stands, nor the
// database at `replaced`. The source is only read.
StagedDatabase stageDatabase(const QString& source, const QString& staged, const QString& replaced, const QString& tag) {
    return stagedAndMarked(staged, tag, source, replaced, [&] { return copyChecked(source, staged, databaseMark(tag)); });
}

// The open database copied to `staged` (see copyPages), not yet synced; the program's own unsaved change
// is never in it.
StagedDatabase stageLiveDatabase(const QString& staged, const QString& backup, const QString& tag) {
    // As private as the household's database where it stands, no wider than an earlier backup it replaces.
    return stagedAndMarked(staged, tag, Db().path(), backup, [&] { return copyLive(staged, backup, databaseMark(tag)); });
}

}  // namespace kv::files
