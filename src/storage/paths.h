#pragma once
#include <QString>
#include <QStringList>
#include <filesystem>

// The names of the household's files and the rules for the paths the file code may write.
namespace kv::files {

inline const QString kDbName = QStringLiteral("Kinvault.mdb");
inline const QString kTemplateName = QStringLiteral("Kinvault_Empty.mdb");
inline const QString kAttachments = QStringLiteral("Attachments");
inline const QString kNewTag = QStringLiteral(".new-");
inline const QString kOldTag = QStringLiteral(".old-");
// The files SQLite may keep beside a database; they travel with it.
inline const QStringList kDbSiblings = {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

std::filesystem::path fsPath(const QString& p);
// A path as the person reads it in a box.
QString shown(const QString& path);

bool existsNoFollow(const QString& path);
// A name beside `base` that nothing uses yet: base + tag + random letters.
QString freeName(const QString& base, const QString& tag);

// The path with every link resolved, also for a file or folder that does not exist yet.
QString resolvedPath(const QString& path);
bool samePath(const QString& a, const QString& b);
// True when `path` is `folder` or lies below it.
bool within(const QString& path, const QString& folder);
// A backup set folder is deleted and rewritten: never the program's attachments, the program or above.
bool unsafeBackupFolder(const QString& folder);
// The open database, the template and "SplashDef.txt", which no backup may replace.
bool protectedFile(const QString& path);

}  // namespace kv::files
