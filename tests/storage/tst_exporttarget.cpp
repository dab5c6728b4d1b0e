#include "platform/apperror.h"
#include "session/globals.h"
#include "storage/exporttarget.h"
#include "support/disksync.h"
#include "support/householdfiles.h"
#include "support/refusegroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace kv;
using namespace kvtest;

namespace {

// While a test watches: the disk is taken for one that cannot make unnamed files; the first sync ends the
// program as a kill would; and just before and after the n-th trade of two names, what another program does
// then ("before 1", "after 1").
bool g_noUnnamedFiles = false;
bool g_killAtSync = false;
int g_trades = 0;
std::function<void(const QString&)> g_aroundTrade;
// Just before the export looks again at what its own folder holds (the n-th look), what another program does.
int g_ownLooks = 0;
std::function<void(int)> g_beforeOwnLook;
}  // namespace

// The system calls an export makes pass here first.
extern "C" int openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if ((flags & O_PATH) && g_beforeOwnLook && QByteArray(path) == "file") g_beforeOwnLook(++g_ownLooks);
    if (g_noUnnamedFiles && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, folder, path, flags, mode));
}

extern "C" int fsync(int fd) {
    if (g_killAtSync) ::raise(SIGKILL);
    return kvtest::syncWithoutTheDisk(fd);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    const bool trade = (flags & RENAME_EXCHANGE) && g_aroundTrade;
    if (trade) g_aroundTrade(QStringLiteral("before %1").arg(++g_trades));
    const int rc = static_cast<int>(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
    if (trade && rc == 0) g_aroundTrade(QStringLiteral("after %1").arg(g_trades));
    return rc;
}

namespace {

// Rows of a new file and of a file replaced, each where the disk makes unnamed files and where it does not.
void newOrReplacedRows() {
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("unnamed");
    for (bool unnamed : {true, false})
        for (bool replaced : {true, false})
            QTest::addRow("%s, %s", replaced ? "replacing a file" : "a new file", unnamed ? "unnamed" : "no unnamed files")
                << replaced << unnamed;
}

// A household whose database the exports take their access from: its folder of `folderMode`, its database (none
// where `dbMode` is 0), both of `group`; the program's folder points at it while it lives.
class Household {
public:
    Household(mode_t folderMode, mode_t dbMode, gid_t group = ::getegid()) {
        const QByteArray folder = QFile::encodeName(m_dir.path()), db = QFile::encodeName(database());
        if (dbMode) writeFile(database(), "the household's records");
        m_made = ::chown(folder.constData(), static_cast<uid_t>(-1), group) == 0 && ::chmod(folder.constData(), folderMode) == 0 &&
                 (!dbMode || (::chown(db.constData(), static_cast<uid_t>(-1), group) == 0 && ::chmod(db.constData(), dbMode) == 0));
        SetProgramFolder(m_dir.path());
    }
    ~Household() { SetProgramFolder(QString()); }
    Household(const Household&) = delete;
    Household& operator=(const Household&) = delete;
    // False where its group or modes could not be given.
    bool made() const { return m_made; }
    QString database() const { return m_dir.filePath(QStringLiteral("Kinvault.mdb")); }

private:
    QTemporaryDir m_dir;
    bool m_made = false;
};

// The permission bits and group of the file at `path`.
std::pair<unsigned, gid_t> accessOf(const QString& path) {
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {~0u, 0};
    return {unsigned(st.st_mode & 07777), st.st_gid};
}

// Writes `bytes` through the target; the error's description, or "" when it was written.
QString writeThrough(const files::ExportTarget& target, const QByteArray& bytes) {
    try {
        target.write(bytes);
        return {};
    } catch (const AppError& e) {
        return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
    }
}

}  // namespace

class TestExportTarget : public QObject {
    Q_OBJECT

    // Unless a test makes its own: a household every account may read, so that the file replaced decides.
    std::optional<Household> household;

private slots:
    void init() { household.emplace(0755, 0644); }
    void cleanup() { household.reset(); }

    // Whatever is turned between the look and the write (by anything else on the computer), the write goes
    // to the file looked at, or nowhere: a link turned to another file leaves that file alone, a folder on
    // the way turned into a link leaves the folder it now leads to alone, and where another file came to
    // stand at the end's name (or the file went) nothing is written and what stands there stays. Nothing of
    // the write is left beside it.
    void theWriteGoesToTheFileLookedAt_data() {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<bool>("written");   // into the file looked at
        QTest::newRow("the chosen link turned to another household's database") << "link" << true;
        QTest::newRow("a folder on the way turned into a link") << "folder" << true;
        QTest::newRow("another file renamed over the one looked at") << "renamed over" << false;
        QTest::newRow("the file looked at removed") << "removed" << false;
        QTest::newRow("a link put where nothing stood") << "link where none" << false;
        QTest::newRow("a file put where nothing stood") << "file where none" << false;
    }
    void theWriteGoesToTheFileLookedAt() {
        QFETCH(QString, turn);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString base = QFileInfo(dir.path()).canonicalFilePath();
        const QString victim = base + QStringLiteral("/Neighbours/Kinvault.mdb");
        makeDatabase(victim, {QStringLiteral("Bob")});
        const QString papers = base + QStringLiteral("/Papers"), mine = papers + QStringLiteral("/notes.txt");
        const bool none = turn.endsWith(QLatin1String("where none"));
        if (!none) writeFile(mine, "the person's notes");
        else QVERIFY(QDir().mkpath(papers));
        QString chosen = mine;
        if (turn == QLatin1String("link")) {
            chosen = base + QStringLiteral("/report.txt");
            QVERIFY(QFile::link(mine, chosen));
        }
        const files::ExportTarget target(chosen);
        QVERIFY(target.reached());
        QCOMPARE(target.end(), mine);
        QCOMPARE(target.exists(), !none);

        const QString moved = base + QStringLiteral("/Papers-moved");
        if (turn == QLatin1String("link")) {
            QVERIFY(QFile::remove(chosen));
            QVERIFY(QFile::link(victim, chosen));
        } else if (turn == QLatin1String("folder")) {
            QVERIFY(QFile::rename(papers, moved));
            QVERIFY(QFile::link(base + QStringLiteral("/Neighbours"), papers));
            writeFile(base + QStringLiteral("/Neighbours/notes.txt"), "the neighbours' notes");
        } else if (turn == QLatin1String("renamed over")) {
            writeFile(base + QStringLiteral("/other.txt"), "another file");
            QVERIFY(::rename(QFile::encodeName(base + QStringLiteral("/other.txt")).constData(), QFile::encodeName(mine).constData()) == 0);
        } else if (turn == QLatin1String("removed")) {
            QVERIFY(QFile::remove(mine));
        } else if (turn == QLatin1String("link where none")) {
            QVERIFY(QFile::link(victim, mine));
        } else if (turn == QLatin1String("file where none")) {
            writeFile(mine, "a file that came meanwhile");
        }
        const auto before = tree(base);

        const QString error = writeThrough(target, "the export");

        auto expected = before;
        if (written) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            expected[turn == QLatin1String("folder") ? QStringLiteral("Papers-moved/notes.txt") : QStringLiteral("Papers/notes.txt")] =
                "the export";
        } else {
            QCOMPARE(error, QStringLiteral("75 - Path/File access error: ") + QDir::toNativeSeparators(chosen) +
                                QStringLiteral(" (another file came to stand at its name while it was being saved; nothing was written)"));
        }
        QCOMPARE(tree(base), expected);
    }

    // As far as the system follows and no further: the end of 40 links is reached and written, links left as
    // they were; 41 links or a loop lead to what nobody can tell. A link that leads to nothing yet names the
    // new file a write makes.
    void theNameIsFollowedAsTheSystemFollowsIt_data() {
        QTest::addColumn<int>("links");   // 0: two links that lead to each other
        QTest::addColumn<bool>("end");    // the end stands before the write
        QTest::addColumn<bool>("reached");
        QTest::newRow("40 links") << 40 << true << true;
        QTest::newRow("41 links") << 41 << true << false;
        QTest::newRow("a loop") << 0 << true << false;
        QTest::newRow("a link to nothing yet") << 1 << false << true;
    }
    void theNameIsFollowedAsTheSystemFollowsIt() {
        QFETCH(int, links);
        QFETCH(bool, end);
        QFETCH(bool, reached);
        QTemporaryDir dir;
        const QString base = QFileInfo(dir.path()).canonicalFilePath();
        const QString last = base + QStringLiteral("/Papers/notes.txt"), chosen = base + QStringLiteral("/Shared/report.txt");
        QVERIFY(QDir().mkpath(base + QStringLiteral("/Papers")));
        if (end) writeFile(last, "the person's notes");
        if (links == 0) {
            QVERIFY(QDir().mkpath(base + QStringLiteral("/Shared")));
            QVERIFY(QFile::link(base + QStringLiteral("/Shared/back.txt"), chosen));
            QVERIFY(QFile::link(chosen, base + QStringLiteral("/Shared/back.txt")));
        } else {
            linkChain(chosen, last, links);
        }
        const files::ExportTarget target(chosen);
        QCOMPARE(target.reached(), reached);
        if (!reached) return;
        QCOMPARE(target.end(), last);
        const auto before = tree(base);
        QCOMPARE(writeThrough(target, "the export"), QString());
        auto expected = before;
        expected[QStringLiteral("Papers/notes.txt")] = "the export";
        QCOMPARE(tree(base), expected);
    }

    // The new file opens to nobody who could not open the file it replaces, from its first byte: while it is
    // written nothing new stands beside the file, or, on a disk that cannot make unnamed files, only a folder
    // no other account can enter. Once whole it has the replaced file's permission bits and none of its
    // set-ID bits; a new file has the household database's, whatever the umask.
    void theNewFileIsThePersonsAloneUntilWhole_data() { newOrReplacedRows(); }
    void theNewFileIsThePersonsAloneUntilWhole() {
        QFETCH(bool, replaced);
        QFETCH(bool, unnamed);
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        if (replaced) {
            writeFile(notes, "the person's private notes");
            QVERIFY(::chmod(QFile::encodeName(notes).constData(), 06604) == 0);
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const mode_t mask = ::umask(027);
        g_noUnnamedFiles = !unnamed;
        const auto restore = qScopeGuard([&] {
            ::umask(mask);
            g_noUnnamedFiles = false;
        });
        QStringList beside;
        int chunks = 0;
        const files::ExportTarget target(notes);
        target.write([&]() -> QByteArray {
            if (++chunks == 1) return "the export, ";
            if (chunks > 2) return {};
            // While it is written, after its first bytes.
            for (const QFileInfo& fi : QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                if (before.contains(fi.fileName())) continue;
                struct stat st{};
                ::lstat(QFile::encodeName(fi.filePath()).constData(), &st);
                beside << QStringLiteral("%1 %2 %3")
                              .arg(S_ISDIR(st.st_mode) ? "folder" : "file")
                              .arg(st.st_mode & 0777, 0, 8)
                              .arg(st.st_uid == ::geteuid() ? "mine" : "another's");
            }
            return "whole";
        });
        QCOMPARE(beside, unnamed ? QStringList() : QStringList{QStringLiteral("folder 700 mine")});
        QCOMPARE(tree(dir.path()), (QMap<QString, QByteArray>{{QStringLiteral("notes.txt"), "the export, whole"}}));
        struct stat st{};
        QVERIFY(::stat(QFile::encodeName(notes).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, replaced ? 0604u : 0644u);
    }

    // A replaced file of another group, the household's: the new file takes that group, or, where the system
    // refuses, its group gets what every other account has, no more and no less.
    void theReplacedFilesGroupGetsNoMoreThanItHad_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("was");
        QTest::addColumn<int>("expected");
        QTest::newRow("given") << false << 0640 << 0640;
        QTest::newRow("refused, a file every account writes") << true << 0666 << 0666;
        QTest::newRow("refused, a file its group writes") << true << 0664 << 0644;
        QTest::newRow("refused, a file its group may read") << true << 0640 << 0600;
    }
    void theReplacedFilesGroupGetsNoMoreThanItHad() {
        QFETCH(bool, refused);
        QFETCH(int, was);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        writeFile(notes, "another account's shared notes");
        const QByteArray path = QFile::encodeName(notes);
        if (::chown(path.constData(), static_cast<uid_t>(-1), ::getegid() + 4242) != 0 ||
            !household.emplace(0755, 0666, ::getegid() + 4242).made())
            QSKIP("a file of another group is made by the privileged user");
        QVERIFY(::chmod(path.constData(), mode_t(was)) == 0);
        refuseGroup = refused;
        const auto restore = qScopeGuard([] { refuseGroup = false; });
        QCOMPARE(writeThrough(files::ExportTarget(notes), "the export"), QString());
        struct stat st{};
        QVERIFY(::stat(path.constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), expected);
        QCOMPARE(st.st_gid == ::getegid() + 4242, !refused);
    }

    // What an export writes opens to nobody who cannot open the household's database, whatever the umask: the
    // database's bits and group, less what a folder in front of it keeps out, its owner's alone where an access
    // list may say more or the database cannot be looked at, never wider than the file it replaces, always its
    // owner's to read and write; and it carries no access list of the folder it is written in. A disk that keeps
    // no permissions leaves it as it was made, written all the same.
    void anExportIsAsPrivateAsTheHousehold_data() {
        QTest::addColumn<int>("folder");     // the household folder's mode
        QTest::addColumn<int>("database");   // its database's mode; 0: none there
        QTest::addColumn<bool>("shared");    // the household, and the file replaced, of another group
        QTest::addColumn<QString>("list");   // what carries an access list: "", "database", "export folder"
        QTest::addColumn<int>("replaced");   // the mode of the file replaced; 0: a new file; -1: a link that leads nowhere
        QTest::addColumn<bool>("refused");   // the disk keeps no permissions
        QTest::addColumn<int>("expected");
        QTest::newRow("a household the program made") << 0700 << 0600 << false << "" << 0 << false << 0600;
        QTest::newRow("a household the program made, replacing a file every account reads")
            << 0700 << 0600 << false << "" << 0644 << false << 0600;
        QTest::newRow("a household its group may read") << 0750 << 0640 << false << "" << 0 << false << 0640;
        QTest::newRow("a household shared with a group") << 02770 << 0660 << true << "" << 0 << false << 0660;
        QTest::newRow("a household shared with a group, replacing a file its group reads")
            << 02770 << 0660 << true << "" << 0640 << false << 0640;
        QTest::newRow("replacing a private file") << 0755 << 0640 << false << "" << 0600 << false << 0600;
        QTest::newRow("a database with an access list") << 0755 << 0640 << false << "database" << 0 << false << 0600;
        QTest::newRow("no database to look at") << 0755 << 0 << false << "" << 0 << false << 0600;
        QTest::newRow("through a link that leads nowhere") << 0755 << 0644 << false << "" << -1 << false << 0600;
        QTest::newRow("an export folder that passes its access list on") << 0755 << 0644 << false << "export folder" << 0 << false << 0644;
        QTest::newRow("a disk that keeps no permissions, replacing a file") << 0755 << 0644 << false << "" << 0644 << true << 0600;
    }
    void anExportIsAsPrivateAsTheHousehold() {
        QFETCH(int, folder);
        QFETCH(int, database);
        QFETCH(bool, shared);
        QFETCH(QString, list);
        QFETCH(int, replaced);
        QFETCH(bool, refused);
        QFETCH(int, expected);
        const gid_t group = shared ? ::getegid() + 4242 : ::getegid();
        if (!household.emplace(mode_t(folder), mode_t(database), group).made())
            QSKIP("a household of another group is made by the privileged user");
        QTemporaryDir exports;
        QVERIFY(::chmod(QFile::encodeName(exports.path()).constData(), 0755) == 0);
        const QString notes = exports.filePath(QStringLiteral("notes.txt"));
        // What the name leads to, and the file written.
        const QString written = replaced < 0 ? exports.filePath(QStringLiteral("elsewhere.txt")) : notes;
        if (replaced < 0) {
            QVERIFY(QFile::link(written, notes));
        } else if (replaced) {
            writeFile(notes, "the person's notes");
            QVERIFY(::chown(QFile::encodeName(notes).constData(), static_cast<uid_t>(-1), group) == 0);
            QVERIFY(::chmod(QFile::encodeName(notes).constData(), mode_t(replaced)) == 0);
        }
        constexpr unsigned kNamed = 65532;
        if (list == QLatin1String("database") &&
            !setAccessList(household->database(), "system.posix_acl_access", {{kUser, 04, kNamed}}, 04, 04, 0, 06))
            QSKIP("this disk keeps no access lists");
        if (list == QLatin1String("export folder") &&
            !setAccessList(exports.path(), "system.posix_acl_default", {{kUser, 07, kNamed}}, 05, 07, 05))
            QSKIP("this disk keeps no access lists");
        const mode_t mask = ::umask(022);
        refuseBits = refused;
        const auto restore = qScopeGuard([&] {
            ::umask(mask);
            refuseBits = false;
        });
        QCOMPARE(writeThrough(files::ExportTarget(notes), "the export"), QString());
        refuseBits = false;
        QCOMPARE(tree(exports.path()).value(QFileInfo(written).fileName()), QByteArray("the export"));
        const auto [bits, its] = accessOf(written);
        QCOMPARE(QString::number(bits, 8), QString::number(expected, 8));
        QCOMPARE(its, refused ? ::getegid() : group);
        QVERIFY(::getxattr(QFile::encodeName(written).constData(), "system.posix_acl_access", nullptr, 0) < 0);
    }

    // Every name the system takes can be written, new or replaced: the new file's own name is never longer.
    void everyNameTheSystemTakesIsWritten_data() { newOrReplacedRows(); }
    void everyNameTheSystemTakesIsWritten() {
        QFETCH(bool, replaced);
        QFETCH(bool, unnamed);
        QTemporaryDir dir;
        const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".txt");
        if (replaced) writeFile(dir.filePath(name), "old");
        g_noUnnamedFiles = !unnamed;
        const auto restore = qScopeGuard([] { g_noUnnamedFiles = false; });
        QCOMPARE(writeThrough(files::ExportTarget(dir.filePath(name)), "the export"), QString());
        QCOMPARE(tree(dir.path()), (QMap<QString, QByteArray>{{name, "the export"}}));
    }

    // An export killed at any moment leaves nothing beside the person's file, which stays as it was.
    void aKilledExportLeavesNothingBeside_data() {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("atSync");
        for (bool replaced : {true, false})
            for (bool atSync : {false, true})
                QTest::addRow("%s, killed %s", replaced ? "replacing a file" : "a new file", atSync ? "at its sync" : "while it writes")
                    << replaced << atSync;
    }
    void aKilledExportLeavesNothingBeside() {
        QFETCH(bool, replaced);
        QFETCH(bool, atSync);
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        if (replaced) writeFile(notes, "the person's notes");
        const auto before = tree(dir.path());
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            g_killAtSync = atSync;
            try {
                int chunks = 0;
                files::ExportTarget(notes).write([&]() -> QByteArray {
                    if (++chunks == 1) return QByteArray(64 * 1024, 'x');
                    if (!atSync) ::raise(SIGKILL);
                    return {};
                });
            } catch (...) {}
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(tree(dir.path()), before);
    }

    // Another program that saves the same name by renaming its new version over it (a sync program, an
    // editor) keeps every save: where it saved after the look (here just before the export trades names with
    // the file it looked at), the export writes nothing, its file goes, the latest save stands at the name,
    // and a save the export held aside when a later one came stays, named in the box.
    void anotherProgramsSavesAreNeverRemoved_data() {
        QTest::addColumn<QStringList>("saves");   // the moments around the trades of names the other program saves at
        QTest::addColumn<QString>("kept");        // the save kept in the export's folder; "" for none
        QTest::addColumn<QString>("latest");
        QTest::newRow("a save just before the trade") << QStringList{"before 1"} << "" << "save 0";
        QTest::newRow("and one between the trade and the trade back") << QStringList{"before 1", "after 1"} << "save 0" << "save 1";
        QTest::newRow("and one after the trade back") << QStringList{"before 1", "after 2"} << "" << "save 1";
        QTest::newRow("and one after the trade and after the trade back")
            << QStringList{"before 1", "after 1", "after 2"} << "save 1" << "save 2";
    }
    void anotherProgramsSavesAreNeverRemoved() {
        QFETCH(QStringList, saves);
        QFETCH(QString, kept);
        QFETCH(QString, latest);
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("notes.txt")), incoming = dir.filePath(QStringLiteral("incoming"));
        writeFile(notes, "the person's notes");
        int saved = 0;
        const auto save = [&] {
            writeFile(incoming, "save " + QByteArray::number(saved++));
            QVERIFY(::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(notes).constData()) == 0);
        };
        const files::ExportTarget target(notes);
        g_trades = 0;
        g_aroundTrade = [&](const QString& moment) {
            if (saves.contains(moment)) save();
        };
        const auto restore = qScopeGuard([] { g_aroundTrade = nullptr; });

        const QString error = writeThrough(target, "the export");

        QMap<QString, QByteArray> expected{{QStringLiteral("notes.txt"), latest.toUtf8()}};
        QString keptAt;
        for (const QString& entry : QDir(dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            keptAt = dir.filePath(entry + QStringLiteral("/notes.txt"));
            expected[entry + QLatin1Char('/')];
            expected[entry + QStringLiteral("/notes.txt")] = kept.toUtf8();
        }
        QCOMPARE(tree(dir.path()), expected);
        QVERIFY2(keptAt.isEmpty() == kept.isEmpty(), qPrintable(error));
        const QString prefix = QStringLiteral("75 - Path/File access error: ") + QDir::toNativeSeparators(notes);
        QCOMPARE(error, kept.isEmpty() ? prefix + QStringLiteral(" (another file came to stand at its name while it was being saved; "
                                                                 "nothing was written)")
                                       : prefix +
                                             QStringLiteral(" (another program saved it again while it was being saved; its "
                                                            "latest save stands, nothing was written, and its earlier save was "
                                                            "kept as ") +
                                             QDir::toNativeSeparators(keptAt) + QLatin1Char(')'));
    }

    // What the export finds in its own folder goes only where it is the file the export replaced: a file put
    // there meanwhile (by another program of the person's) stays, with the folder.
    void onlyTheReplacedFileGoesFromTheExportsFolder() {
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        writeFile(notes, "the person's notes");
        writeFile(dir.filePath(QStringLiteral("elsewhere.txt")), "another program's file");
        QString own;
        // The first look tells the export it holds the file it replaced; before the second, as it goes to
        // remove it, another file comes in its place.
        g_ownLooks = 0;
        g_beforeOwnLook = [&](int look) {
            if (look != 2) return;
            own = QDir(dir.path()).entryList({QStringLiteral(".kinvault-export-*")}, QDir::Dirs | QDir::Hidden).value(0);
            QVERIFY(::rename(QFile::encodeName(dir.filePath(QStringLiteral("elsewhere.txt"))).constData(),
                             QFile::encodeName(dir.filePath(own + QStringLiteral("/file"))).constData()) == 0);
        };
        const auto restore = qScopeGuard([] { g_beforeOwnLook = nullptr; });
        QCOMPARE(writeThrough(files::ExportTarget(notes), "the export"), QString());
        QVERIFY(!own.isEmpty());
        QCOMPARE(tree(dir.path()), (QMap<QString, QByteArray>{{QStringLiteral("notes.txt"), "the export"},
                                                              {own + QLatin1Char('/'), {}},
                                                              {own + QStringLiteral("/file"), "another program's file"}}));
    }

    // A file replaced keeps the permissions the person gave it; a read-only one is not written, nor a folder.
    void aReplacedFileKeepsItsModeAndAReadOnlyOneStays() {
        QTemporaryDir dir;
        const QString notes = dir.filePath(QStringLiteral("notes.txt")), locked = dir.filePath(QStringLiteral("locked.txt"));
        writeFile(notes, "old");
        QVERIFY(QFile::setPermissions(notes, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        writeFile(locked, "kept", true);
        QCOMPARE(writeThrough(files::ExportTarget(notes), "new"), QString());
        QCOMPARE(tree(dir.path()).value(QStringLiteral("notes.txt")), QByteArray("new"));
        QCOMPARE(QFile::permissions(notes) & ~QFileDevice::Permissions(0x0f00),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        const files::ExportTarget readOnly(locked);
        QVERIFY(readOnly.readOnly());
        QVERIFY(writeThrough(readOnly, "new").startsWith(QStringLiteral("75 - Path/File access error: ")));
        QVERIFY(writeThrough(files::ExportTarget(dir.path()), "new").startsWith(QStringLiteral("75 - Path/File access error: ")));
        QVERIFY(writeThrough(files::ExportTarget(dir.filePath(QStringLiteral("nowhere/new.txt"))), "new")
                    .startsWith(QStringLiteral("76 - Path not found: ")));
        // Nothing of the writes is left beside the files.
        QCOMPARE(tree(dir.path()).keys(), (QStringList{QStringLiteral("locked.txt (read-only)"), QStringLiteral("notes.txt")}));
    }

    // In a folder every account writes in and whose sticky bit keeps each one's entries its own, a link
    // another account left is not followed, as the system would not follow it: the file it leads to stays.
    void aLinkAnotherAccountLeftInASharedFolderIsNotFollowed() {
        if (geteuid() != 0) QSKIP("a link of another account is made by the privileged user");
        QTemporaryDir dir;
        const QString shared = dir.filePath(QStringLiteral("Shared")), mine = dir.filePath(QStringLiteral("mine.txt"));
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        writeFile(mine, "the person's own file");
        const QString chosen = shared + QStringLiteral("/report.txt");
        QVERIFY(QFile::link(mine, chosen));
        QVERIFY(::lchown(QFile::encodeName(chosen).constData(), 65534, 65534) == 0);
        const files::ExportTarget target(chosen);
        QVERIFY(writeThrough(target, "the export").startsWith(QStringLiteral("75 - Path/File access error: ")));
        QCOMPARE(tree(dir.path()).value(QStringLiteral("mine.txt")), QByteArray("the person's own file"));
    }
};

QTEST_MAIN(TestExportTarget)
#include "tst_exporttarget.moc"
