#include "storage/paths.h"

#include "session/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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
    return true;
}

QString stagedName(const QString& path, const QString& tag) { return path + kNewTag + tag; }
QString asideName(const QString& path, const QString& tag) { return path + kOldTag + tag; }

bool isStagingName(const QString& name) { return stagingPattern().match(name).hasMatch(); }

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
    for (const QString& p : {gsDbPath, ProgramPath(kDbName), ProgramPath(kTemplateName), ProgramPath(kSplashDefName),
                             InstallPath(kTemplateName), InstallPath(kSplashDefName)})
        if (!p.isEmpty() && samePath(path, p)) return true;
    const QString name = QFileInfo(path).fileName();
    // SQLite would take a file named like a database's journal for one, and a change's tagged names are
    // removed when it ends.
    for (const QString& s : kDbSiblings.mid(1))
        if (name.endsWith(s)) return true;
    if (isStagingName(name)) return true;
    // Beside the household's database: its journal, its lock and whatever else bears its name.
    if (samePath(QFileInfo(path).absolutePath(), ProgramFolder())) {
        for (const QString& own : {kDbName, kTemplateName})
            if (name.startsWith(own + QLatin1Char('.')) || name.startsWith(own + QLatin1Char('-'))) return true;
        if (name.startsWith(kUnusablePrefix)) return true;
    }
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
