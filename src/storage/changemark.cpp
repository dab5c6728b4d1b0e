#include "storage/changemark.h"

#include "platform/apperror.h"
#include "session/globals.h"
#include "storage/filechange.h"
#include "storage/filecopy.h"
#include "storage/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kv::files {

namespace {

// The SQLite header: its first 100 bytes begin with these 16, and bytes 68 to 71 hold the application id.
constexpr int kHeaderSize = 100;
constexpr qint64 kApplicationIdAt = 68;
const QByteArray kSqliteMagic("SQLite format 3\0", 16);
// The earlier form: "KV" in the upper half of the id; no other program's registered id begins so.
constexpr quint32 kShortMarkPrefix = 0x4b560000;
// The top bit: ids of other programs are mostly letters, which leave it clear, and a mark is never 0.
constexpr quint32 kMarkBit = 0x80000000;

const QString kFolderMark = QStringLiteral(".kinvault-change-");
const QByteArray kNone("stands in for no folder\n");
const QByteArray kMade("made for a change of files\n");

QString folderMark(const QString& folder, const QString& tag) { return folder + QLatin1Char('/') + kFolderMark + tag; }

#ifdef Q_OS_UNIX
bool readHeader(int fd, char* header) { return ::pread(fd, header, kHeaderSize, 0) == kHeaderSize; }
#endif

// The application id in the header of the database file at `path`; none when it is no database file.
std::optional<quint32> applicationId(const QString& path) {
    char header[kHeaderSize];
#ifdef Q_OS_UNIX
    const int fd = openPlainFile(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    const bool read = readHeader(fd, header);
    ::close(fd);
    if (!read) return std::nullopt;
#else
    const QFileInfo fi(path);
    if (fi.isSymLink() || !fi.isFile()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.read(header, kHeaderSize) != kHeaderSize) return std::nullopt;
#endif
    if (QByteArray::fromRawData(header, kSqliteMagic.size()) != kSqliteMagic) return std::nullopt;
    return qFromBigEndian<quint32>(header + kApplicationIdAt);
}

// Writes the application id into the header of the database file at `path`, which no program has open.
void writeApplicationId(const QString& path, quint32 id, bool durable) {
    const QString what = QStringLiteral("'%1' could not be marked").arg(shown(path));
    uchar bytes[4];
    qToBigEndian(id, bytes);
#ifdef Q_OS_UNIX
    const int fd = openPlainFile(path, O_RDWR);
    if (fd < 0) throwErrno(errno, what);
    char header[kHeaderSize];
    int code = 0;
    if (!readHeader(fd, header) || QByteArray::fromRawData(header, kSqliteMagic.size()) != kSqliteMagic) code = EINVAL;
    else if (::pwrite(fd, bytes, sizeof bytes, kApplicationIdAt) != sizeof bytes || (durable && ::fsync(fd) != 0)) code = errno;
    ::close(fd);
    if (code != 0) throwErrno(code, what);
#else
    Q_UNUSED(durable);
    QFile f(path);
    if (QFileInfo(path).isSymLink() || !f.open(QIODevice::ReadWrite)) throwFileError(f, errno, what);
    if (f.read(kSqliteMagic.size()) != kSqliteMagic || !f.seek(kApplicationIdAt) ||
        f.write(reinterpret_cast<const char*>(bytes), sizeof bytes) != sizeof bytes)
        throwFileError(f, errno, what);
#endif
}

bool isRealFolder(const QString& path) {
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::symlink_status(fsPath(path), ec));
}

bool isEmptyPlainFile(const QString& path) {
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(fsPath(path), ec);
    return std::filesystem::is_regular_file(st) && std::filesystem::file_size(fsPath(path), ec) == 0 && !ec;
}

bool isEmptyRealFolder(const QString& path) {
    std::error_code ec;
    return isRealFolder(path) && std::filesystem::is_empty(fsPath(path), ec) && !ec;
}

}  // namespace

quint32 databaseMark(const QString& tag, MarkForm form) {
    const quint64 n = tag.toULongLong(nullptr, 36);
    if (form == MarkForm::Short) return kShortMarkPrefix | static_cast<quint32>((n ^ (n >> 16) ^ (n >> 32) ^ (n >> 48)) & 0xffff);
    return kMarkBit | static_cast<quint32>((n ^ (n >> 31) ^ (n >> 62)) & 0x7fffffff);
}

void markDatabase(const QString& path, const QString& tag) { writeApplicationId(path, databaseMark(tag), false); }

Handle makeMarkedFolder(const QString& path, const QString& tag, bool standsInForNone) {
    Handle made = makeOwnFolder(path);
    try {
        const QString mark = folderMark(path, tag);
        QFile f(mark);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throwFileError(f, errno, QStringLiteral("'%1' could not be made").arg(shown(mark)));
        const QByteArray text = standsInForNone ? kNone : kMade;
        if (f.write(text) != text.size()) throwFileError(f, errno, QStringLiteral("'%1' could not be written").arg(shown(mark)));
    } catch (...) {
        removeTree(path);   // made just now, and holding nothing else
        throw;
    }
    return made;
}

bool carriesMark(const QString& path, bool database, const QString& tag, MarkForm form) {
    if (database) {
        const std::optional<quint32> id = applicationId(path);
        if (form == MarkForm::Either) return id == databaseMark(tag, MarkForm::Current) || id == databaseMark(tag, MarkForm::Short);
        return id == databaseMark(tag, form);
    }
    std::error_code ec;
    return isRealFolder(path) && std::filesystem::is_regular_file(std::filesystem::symlink_status(fsPath(folderMark(path, tag)), ec));
}

bool stagedByChange(const QString& path, bool database, const QString& tag, MarkForm form) {
    return carriesMark(path, database, tag, form) || (database ? isEmptyPlainFile(path) : isEmptyRealFolder(path));
}

bool standsInForNone(const QString& path, const QString& tag) {
    if (!carriesMark(path, false, tag)) return false;
    QFile f(folderMark(path, tag));
    return f.open(QIODevice::ReadOnly) && f.read(kNone.size() + 1) == kNone;
}

void removeMarkedCopy(const QString& path, bool database, const QString& tag) {
    if (database) {
        bool journals = false;
        for (const QString& sib : kDbSiblings.mid(1)) {
            journals = journals || existsNoFollow(path + sib);
            removeTree(path + sib);
        }
        if (journals) stepDone();
        removeTree(path);
        return;
    }
    if (!isRealFolder(path)) {
        removeTree(path);
        return;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(fsPath(path), fs::perms::owner_all, fs::perm_options::add, ec);
    const QString mark = QFileInfo(folderMark(path, tag)).fileName();
    for (const QFileInfo& fi : QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (fi.fileName() == mark) continue;
        removeTree(fi.filePath());
        stepDone();
    }
    removeTree(folderMark(path, tag));
    removeTree(path);
}

void removeMark(const QString& path, bool database, const QString& tag) {
    if (database) {
        if (gConnection && samePath(gConnection->path(), path)) {
            // Within a change not yet saved the mark would go with it when it is undone.
            if (gConnection->inTransaction())
                throw AppError(err::DatabaseFailure, QStringLiteral("A change is still being saved.  Try again when it is saved."));
            gConnection->executeScript(QStringLiteral("PRAGMA application_id=0"));
            return;
        }
        writeApplicationId(path, 0, true);
        return;
    }
    // A folder that keeps its files from being changed (a copy of read-only attachments) lets go of the
    // mark, and keeps its permissions.
    namespace fs = std::filesystem;
    const QString name = folderMark(path, tag);
    const fs::path mark = fsPath(name);
    std::error_code ec;
    if (!fs::remove(mark, ec) && ec == std::errc::permission_denied) {
        const fs::perms was = fs::status(fsPath(path), ec).permissions();
        fs::permissions(fsPath(path), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove(mark, ec);
        std::error_code back;
        fs::permissions(fsPath(path), was, back);
    }
    if (ec)
        throwFileError(ec.value(), QStringLiteral("'%1' could not be removed").arg(shown(name)),
                       QString::fromLocal8Bit(ec.message().c_str()));
    syncFolder(path);
}

}  // namespace kv::files
