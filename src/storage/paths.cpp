#include "storage/paths.h"

#include "core/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace kv::files {

std::filesystem::path fsPath(const QString& p) { return std::filesystem::path(p.toStdU16String()); }

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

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
