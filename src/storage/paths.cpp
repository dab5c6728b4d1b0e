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

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// The path with every link resolved, also for a file or folder that does not exist yet.
QString resolvedPath(const QString& path) {
    QFileInfo fi(path);
    // A link that leads to nothing names the file a write through it would make.
    for (int hops = 0; !fi.exists() && fi.isSymLink() && hops < 40; ++hops) fi.setFile(fi.symLinkTarget());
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

bool ownFile(const QString& path) {
    const QString real = resolvedPath(path);
    QStringList elsewhere{InstallPath(kTemplateName), InstallPath(kSplashDefName)};
    if (!gsDbPath.isEmpty())
        for (const QString& s : kDbSiblings) elsewhere << gsDbPath + s;
    for (const QString& p : elsewhere)
        if (!p.isEmpty() && real.compare(resolvedPath(p), kPathCase) == 0) return true;
    const QFileInfo fi(real);
    if (fi.absolutePath().compare(resolvedPath(ProgramFolder()), kPathCase) != 0) return false;
    const QString name = fi.fileName();
    const auto is = [&](const QString& own) { return name.compare(own, kPathCase) == 0; };
    const auto bears = [&](const QString& own) {
        return is(own) || name.startsWith(own + QLatin1Char('.'), kPathCase) || name.startsWith(own + QLatin1Char('-'), kPathCase);
    };
    // The database with its journals, lock, change records and staged names, all of which bear its name.
    return bears(kDbName) || bears(kTemplateName) || is(kSplashDefName) || isStagingName(name) ||
           name.startsWith(kUnusablePrefix, kPathCase);
}

bool protectedFile(const QString& path) {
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
