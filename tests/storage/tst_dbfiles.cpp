#include "platform/apperror.h"
#include "platform/convert.h"
#include "platform/form.h"
#include "security/password.h"
#include "session/globals.h"
#include "startup/settlechanges.h"
#include "startup/startup.h"
#include "storage/changemark.h"
#include "storage/dbfiles.h"
#include "storage/filecopy.h"
#include "storage/gathervfs.h"
#include "support/householdfiles.h"
#include "support/refusegroup.h"

#include <QApplication>
#include <QFile>
#include <QLockFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <csignal>
#include <functional>
#include <memory>
#include <set>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace kv;
using namespace kvtest;

namespace {

// A layer under the one the program copies databases through: while `armed`, it keeps what a staged copy
// (a name with ".new-") holds on the disk after each write to it, as a kill right after that write would
// leave it.
namespace watch {

bool armed = false;
std::vector<QByteArray> states;
// The permissions of the staged copy as each write goes in.
std::vector<unsigned> modes;
sqlite3_vfs* g_below = nullptr;
sqlite3_vfs g_vfs;

struct File {
    sqlite3_file base;
    sqlite3_file* real;
    char* path;
};
File* self(sqlite3_file* p) { return reinterpret_cast<File*>(p); }
const sqlite3_io_methods* below(sqlite3_file* p) { return self(p)->real->pMethods; }

int xClose(sqlite3_file* p) {
    const int rc = below(p)->xClose(self(p)->real);
    sqlite3_free(self(p)->path);
    return rc;
}
int xRead(sqlite3_file* p, void* d, int n, sqlite3_int64 o) { return below(p)->xRead(self(p)->real, d, n, o); }
int xWrite(sqlite3_file* p, const void* d, int n, sqlite3_int64 o) {
    const int rc = below(p)->xWrite(self(p)->real, d, n, o);
    if (armed && self(p)->path && QByteArray(self(p)->path).contains(".new-")) {
        QFile f(QString::fromUtf8(self(p)->path));
        if (f.open(QIODevice::ReadOnly)) states.push_back(f.readAll());
        struct stat st{};
        if (::stat(self(p)->path, &st) == 0) modes.push_back(st.st_mode & 07777);
    }
    return rc;
}
int xTruncate(sqlite3_file* p, sqlite3_int64 size) { return below(p)->xTruncate(self(p)->real, size); }
int xSync(sqlite3_file* p, int flags) { return below(p)->xSync(self(p)->real, flags); }
int xFileSize(sqlite3_file* p, sqlite3_int64* size) { return below(p)->xFileSize(self(p)->real, size); }
int xLock(sqlite3_file* p, int level) { return below(p)->xLock(self(p)->real, level); }
int xUnlock(sqlite3_file* p, int level) { return below(p)->xUnlock(self(p)->real, level); }
int xCheckReservedLock(sqlite3_file* p, int* out) { return below(p)->xCheckReservedLock(self(p)->real, out); }
int xFileControl(sqlite3_file* p, int op, void* arg) { return below(p)->xFileControl(self(p)->real, op, arg); }
int xSectorSize(sqlite3_file* p) { return below(p)->xSectorSize(self(p)->real); }
int xDeviceCharacteristics(sqlite3_file* p) { return below(p)->xDeviceCharacteristics(self(p)->real); }
const sqlite3_io_methods kMethods = {1,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* p, int flags, int* outFlags) {
    File* f = self(p);
    f->base.pMethods = nullptr;
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->path = name ? sqlite3_mprintf("%s", name) : nullptr;
    const int rc = g_below->xOpen(g_below, name, f->real, flags, outFlags);
    if (rc == SQLITE_OK) f->base.pMethods = &kMethods;
    else sqlite3_free(f->path);
    return rc;
}

// Puts the layer under the program's copying layer only: every other database opens as ever.
void install() {
    g_below = sqlite3_vfs_find(nullptr);
    g_vfs = *g_below;
    g_vfs.pNext = nullptr;
    g_vfs.zName = "kinvault-test-watch";
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_below->szOsFile;
    g_vfs.xOpen = xOpen;
    sqlite3_vfs_register(&g_vfs, 1);
    files::gather::name();
    sqlite3_vfs_register(g_below, 1);
}

}  // namespace watch

// While `armed`, the permissions of each attachment copy and of the folder it goes into, as its bytes go in:
// "<file mode> in <folder mode>".
namespace copies {

bool armed = false;
QStringList seen;

}  // namespace copies

}  // namespace

extern "C" ssize_t copy_file_range(int in, off64_t* inAt, int out, off64_t* outAt, size_t length, unsigned int flags) {
    if (copies::armed) {
        struct stat file{}, folder{};
        const QByteArray path = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(out)).symLinkTarget());
        if (::fstat(out, &file) == 0 && ::stat(QFile::encodeName(QFileInfo(QFile::decodeName(path)).path()).constData(), &folder) == 0)
            copies::seen << QStringLiteral("%1 in %2")
                                .arg(file.st_mode & 07777, 4, 8, QLatin1Char('0'))
                                .arg(folder.st_mode & 07777, 4, 8, QLatin1Char('0'));
    }
    return ::syscall(SYS_copy_file_range, in, inAt, out, outAt, length, flags);
}

namespace {

// Writes beyond `bytes` into any file fail, as on a full disk, while the object lives.
class DiskFull {
public:
    explicit DiskFull(qint64 bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

// What the program writes to its debug log while this lives; other messages go on as before.
class DebugLog {
public:
    DebugLog() {
        s_lines = &lines;
        QLoggingCategory::setFilterRules(QStringLiteral("kinvault.debug=true"));
        s_earlier = qInstallMessageHandler(keep);
    }
    ~DebugLog() {
        qInstallMessageHandler(s_earlier);
        QLoggingCategory::setFilterRules(QString());
        s_lines = nullptr;
    }
    QStringList lines;

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (s_lines && QLatin1String(context.category) == QLatin1String("kinvault")) s_lines->append(text);
        else if (s_earlier) s_earlier(type, context, text);
    }
    static inline QStringList* s_lines = nullptr;
    static inline QtMessageHandler s_earlier = nullptr;
};

qint64 treeBytes(const QString& root) {
    qint64 n = 0;
    for (const QByteArray& b : tree(root)) n += b.size();
    return n;
}

// Every row of every table of the open database.
QMap<QString, QVector<QVariantList>> allRows() {
    QMap<QString, QVector<QVariantList>> out;
    for (const QString& t : Db().tables()) out[t] = Db().rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QuoteName(t)));
    return out;
}

// What an operation that gives up must leave exactly as it was: every file of the program folder
// (backups included; no leftovers) and the open database with its rows.
struct Snapshot {
    QMap<QString, QByteArray> files;
    QStringList members;
    QString dbPath;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const TempProgramFolder& pf) { return {tree(pf.path()), gConnection ? members() : QStringList(), gsDbPath}; }

void addMember(const QString& name) { Db().execute(QStringLiteral("INSERT INTO Person (LegalName) VALUES (?)"), {name}); }

// "" checks nothing, a trailing "*" checks the start, "%P" stands for the program folder.
void checkText(const QString& actual, QString expected, const TempProgramFolder& pf) {
    if (expected.isEmpty()) return;
    expected.replace(QStringLiteral("%P"), pf.path());
    if (expected.endsWith(QLatin1Char('*'))) QVERIFY2(actual.startsWith(expected.chopped(1)), qPrintable(actual));
    else QCOMPARE(actual, expected);
}

// A window with unsaved work that refuses to close.
class StubbornForm : public Form {
public:
    StubbornForm() : Form(QStringLiteral("frmStubborn"), false) {}
    void Form_QueryUnload(int& cancel, int) override { cancel = 1; }
};

Form* openForm(const QString& name) {
    auto* f = new Form(name, false);
    f->Load();
    return f;
}

const QString kNotDatabase = QStringLiteral("-2147467259 - *");

// The sqlite3 shell as another program using a database: it runs `sql` and stays, holding whatever
// locks the statements left, until it is killed (as a crash would end it) or the object goes.
class OtherProgram {
public:
    OtherProgram(const QString& db, const QString& sql) {
        m_p.start(QStringLiteral("sqlite3"), {db});
        if (!m_p.waitForStarted()) return;
        m_p.write(sql.toUtf8() + "\n.print ready\n");
        QByteArray out;
        for (int i = 0; i < 100 && !out.contains("ready"); ++i)
            if (m_p.waitForReadyRead(100)) out += m_p.readAllStandardOutput();
        m_ready = out.contains("ready");
    }
    ~OtherProgram() { kill(); }
    bool ready() const { return m_ready; }
    void kill() {
        if (m_p.state() == QProcess::NotRunning) return;
        m_p.kill();
        m_p.waitForFinished();
    }

private:
    QProcess m_p;
    bool m_ready = false;
};

// A write of many rows that does not fit the other program's cache: part of it is already in the file,
// the original pages in its journal.
const QString kSpilledWrite = QStringLiteral(
    "PRAGMA cache_size=1; BEGIN; INSERT INTO Person (LegalName) SELECT 'Uncommitted ' || hex(randomblob(600)) "
    "FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 400) SELECT i FROM c);");

// Every file of a database, the shared-memory index (rebuilt by any reader) left out.
QMap<QString, QByteArray> databaseFiles(const QString& path) {
    QMap<QString, QByteArray> out;
    for (const char* s : {"", "-journal", "-wal"}) {
        QFile f(path + QLatin1String(s));
        if (f.open(QIODevice::ReadOnly)) out[QLatin1String(s)] = f.readAll();
    }
    return out;
}

QString integrity(const QString& path) {
    sqlite3* db = nullptr;
    QString result;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

// Boxes as scripted, with an action run while the box of the given title is open.
class BoxesWithAction : public ScriptedServices {
public:
    BoxesWithAction(QString title, std::function<void()> action)
        : m_before(&services()), m_title(std::move(title)), m_action(std::move(action)) {
        setServices(this);
    }
    ~BoxesWithAction() override { setServices(m_before); }
    int messageBox(const QString& text, int style, const QString& title) override {
        if (title == m_title && m_action) m_action();
        return ScriptedServices::messageBox(text, style, title);
    }

private:
    Services* m_before;
    QString m_title;
    std::function<void()> m_action;
};

// Staging and set-aside names of the program's file operations, in the program folder and "Backup".
QStringList workFiles(const TempProgramFolder& pf) {
    QStringList out;
    for (const QString& dir : {pf.path(), pf.path(QStringLiteral("Backup"))})
        for (const QString& n : QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (n.contains(QLatin1String(".new-")) || n.contains(QLatin1String(".old-")) || n.contains(QLatin1String(".intent")) ||
                n.endsWith(QLatin1String(".lock")))
                out << n;
    return out;
}

// The faults a test can put in an operation's way.
enum Fault {
    NoFault,
    AnswerNo,
    CancelDialog,
    MissingFile,
    TextFile,
    NoPersonTable,
    DiskFullDb,
    DiskFullFiles,
    ReadOnlyProgram,
    ReadOnlyAttachments,
    ReadOnlyBackup,
    OpenDatabase,
    StubbornWindow,
    NoSource,
    FolderIsAttachments,
    FolderLinksToProgram,
    ProgramInsideFolder,
    NameTaken,
    UnreadableAttachment
};

// The SQLite header's application id of a database file, read without changing it.
qint64 applicationId(const QString& path) {
    sqlite3* db = nullptr;
    qint64 id = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            id = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return id;
}

// A start-up stopped after `step` steps of its work on the household's files, as by a kill; false when
// it finished in fewer.
bool startStoppedAfter(int step) {
    StopAfterFileStep(step);
    bool stopped = false;
    try {
        tryStartUp();
    } catch (const FileStepsStopped&) {
        stopped = true;
    }
    StopAfterFileStep(0);
    return stopped;
}

// A household or backup set as a person finds it: the database's members and the attachment files.
struct OperationSet {
    QStringList members;
    QMap<QString, QByteArray> files;
    bool operator==(const OperationSet&) const = default;
};

}  // namespace

Q_DECLARE_METATYPE(Fault)

class TestDbFiles : public QObject {
    Q_OBJECT

    int windowFollows = 0;
    int personTextSelections = 0;

    void hooks() {
        windowFollows = personTextSelections = 0;
        MainWindow().databaseReplaced = [this] { ++windowFollows; };
        MainWindow().selectPersonText = [this] { ++personTextSelections; };
        gbLoggedIn = true;
    }

    // Members and attachments that must survive: a read-only binary document and a hidden file.
    void household(TempProgramFolder& pf) {
        hooks();
        fillHousehold(pf);
    }

    // A restore, a fresh start or a backup of a household with a kept sub-folder, a backup set to restore
    // and an older backup set, run whole or killed after a step.
    struct Operation {
        QString name;
        TestDbFiles* test;
        bool backup = name == QLatin1String("backup");

        void prepare(TempProgramFolder& pf) const {
            test->household(pf);
            writeFile(pf.path(QStringLiteral("Attachments/sub/kept.txt")), "sub-folders stay");
            makeDatabase(pf.path(QStringLiteral("Backup/x.mdb")), {QStringLiteral("Eve")});
            writeFile(pf.path(QStringLiteral("Backup/xAttachments/e.pdf")), binary(3), true);
            makeDatabase(pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")), {QStringLiteral("Old")});
            writeFile(pf.path(QStringLiteral("Backup/KinvaultBackupAttachments/old.pdf")), "older attachment");
        }
        bool run(TempProgramFolder& pf) const {
            pf.boxes.answer(vbYes);
            if (name == QLatin1String("restore")) pf.boxes.chooseFile(pf.path(QStringLiteral("Backup/x.mdb")));
            if (backup) pf.boxes.chooseFile(pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")));
            return name == QLatin1String("restore") ? OpenDB() : name == QLatin1String("fresh start") ? NewDB() : BackupDB();
        }
        // Prepared and run, killed after `step`.
        bool killedAfter(TempProgramFolder& pf, int step) const {
            prepare(pf);
            StopAfterFileStep(step);
            try {
                run(pf);
            } catch (const FileStepsStopped&) {
                return true;
            }
            return false;
        }
        QString database(const TempProgramFolder& pf) const {
            return backup ? pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")) : pf.path(QStringLiteral("Kinvault.mdb"));
        }
        QString folder(const TempProgramFolder& pf) const {
            return backup ? BackupSetFolder(database(pf)) : pf.path(QStringLiteral("Attachments"));
        }
        // The set the operation changes; a backup set without its database has no members.
        OperationSet now(const TempProgramFolder& pf) const {
            if (!backup) return {members(), tree(folder(pf))};
            QStringList names;
            if (QFileInfo::exists(database(pf)))
                for (const QVariantList& r :
                     Connection::open(database(pf))->rows(QStringLiteral("SELECT LegalName FROM Person ORDER BY ID")))
                    names << r[0].toString();
            return {names, tree(folder(pf))};
        }
        bool folderMarked(const TempProgramFolder& pf) const {
            return !QDir(folder(pf)).entryList({QStringLiteral(".kinvault*")}, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty();
        }
        // Whether a file of the set still carries a mark of a change: an application id in its database's
        // header, a file of the program's in its attachments folder.
        bool databaseMarked(const TempProgramFolder& pf) const {
            return QFileInfo::exists(database(pf)) && applicationId(database(pf)) != 0;
        }
        bool marked(const TempProgramFolder& pf) const { return databaseMarked(pf) || folderMarked(pf); }
        struct Whole {
            OperationSet oldSet, newSet;
            QStringList household;
            int steps = 0;
            bool markedAfter = false;
        };
        // The operation run whole: the set before and after, and the steps it took.
        Whole whole() const {
            Whole w;
            TempProgramFolder pf;
            prepare(pf);
            w.household = members();
            w.oldSet = now(pf);
            StopAfterFileStep(0);
            if (!run(pf)) return w;
            w.steps = FileStepsTaken();
            w.newSet = now(pf);
            w.markedAfter = marked(pf);
            return w;
        }
    };

    // The operations; with `removals`, each also with a part of its set (the attachments folder, a backup
    // set's database) removed by the person before the next start.
    static void operations(bool removals = false) {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("oldTitle");
        QTest::addColumn<QString>("newTitle");
        QTest::addColumn<QString>("removed");
        const auto add = [&](const char* name, const char* oldTitle, const char* newTitle) {
            QTest::newRow(name) << name << oldTitle << newTitle << QString();
            if (!removals) return;
            QTest::addRow("%s, its attachments folder removed", name) << name << oldTitle << newTitle << "folder";
            QTest::addRow("%s, its attachments folder replaced by the person's", name) << name << oldTitle << newTitle << "replaced";
            QTest::addRow("%s, its database replaced by the person's", name) << name << oldTitle << newTitle << "database replaced";
            if (QByteArray(name) == "backup") QTest::addRow("%s, its database removed", name) << name << oldTitle << newTitle << "database";
        };
        add("restore", "Database Not Restored", "Database Restored");
        add("fresh start", "No Changes Made", "");
        add("backup", "No Backup", "Backup Database Information");
    }

private slots:
    void initTestCase() { watch::install(); }

    void cleanup() {
        MainWindow() = MainWindowHooks{};
        SetSplashWait(nullptr);
        StopAfterFileStep(0);
    }

    void kilobytes_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << "0";
        QTest::newRow("one byte") << qint64(1) << "0";
        QTest::newRow("ten bytes") << qint64(10) << "0.01";
        QTest::newRow("half down to even") << qint64(128) << "0.12";
        QTest::newRow("half up to even") << qint64(384) << "0.38";
        QTest::newRow("one kilobyte") << qint64(1024) << "1";
        QTest::newRow("template size") << qint64(552960) << "540";
        QTest::newRow("large") << qint64(209715200) + 1000 << "204800.98";
    }
    void kilobytes() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(CStr(Kilobytes(bytes)), text);
    }

    void backupSetFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("suggested") << "/p/Backup/KinvaultBackup.mdb" << "/p/Backup/KinvaultBackupAttachments";
        QTest::newRow("two dots") << "/p/x.2024.mdb" << "/p/x.2024Attachments";
        QTest::newRow("dot in a folder only") << "/p.q/name" << "/p.q/nameAttachments";
        QTest::newRow("no base name") << "/p/.mdb" << "/p/Attachments";
    }
    void backupSetFolder() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(BackupSetFolder(path), folder);
    }

    void destroyingNeedsTheLogin_data() {
        QTest::addColumn<bool>("restore");
        QTest::newRow("fresh start") << false;
        QTest::newRow("restore") << true;
    }
    void destroyingNeedsTheLogin() {
        QFETCH(bool, restore);
        TempProgramFolder pf;
        household(pf);
        gbLoggedIn = false;
        const Snapshot before = snapshot(pf);
        QVERIFY(!(restore ? OpenDB() : NewDB()));
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Invalid Login")});
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("You cannot add, edit, or delete information because you have not logged in with the proper "
                                "password.\r\n\r\nYou must go to the Security category and select Login to log in properly."));
        QCOMPARE(pf.boxes.boxes[0].style, vbOKOnly | vbInformation);
        QVERIFY(pf.boxes.fileRequests.isEmpty());
        QVERIFY(snapshot(pf) == before);
    }

    void freshStart_data() {
        QTest::addColumn<bool>("withData");
        QTest::newRow("members and attachments") << true;
        QTest::newRow("empty Attachments folder") << false;
    }
    void freshStart() {
        QFETCH(bool, withData);
        TempProgramFolder pf;
        hooks();
        if (withData) {
            household(pf);
            writeFile(pf.path(QStringLiteral("Attachments/sub/kept.txt")), "sub-folders stay");
        }
        const QStringList entries = QDir(pf.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        openForm(QStringLiteral("MDIHost"));
        openForm(QStringLiteral("frmMarriage"));
        pf.boxes.answer(vbYes);
        QVERIFY(NewDB());

        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Fresh Start Confirmation"), QString()}));
        QCOMPARE(pf.boxes.boxes[0].style, vbYesNo | vbDefaultButton2);
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("Starting with a fresh database will destroy the database you have created thus far.  If you "
                                "want to save your current database, you should use the Backup function to save your current "
                                "database before you continue with this process.\r\n\r\nNOTE also that you must clear your "
                                "password if you have set one on your current database before you start this new database.  "
                                "If you do not clear your password you will be locked out of your new database.  Do you "
                                "still want to continue?"));
        QCOMPARE(pf.boxes.boxes[1].text, QStringLiteral("Your database, ") + pf.path(QStringLiteral("Kinvault.mdb")) +
                                             QStringLiteral(", has been created and is ready for use."));
        QCOMPARE(pf.boxes.boxes[1].style, int(vbOKOnly));
        QVERIFY(members().isEmpty());
        QCOMPARE(Db().path(), pf.path(QStringLiteral("Kinvault.mdb")));
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))).keys(),
                 withData ? (QStringList{QStringLiteral("sub/"), QStringLiteral("sub/kept.txt")}) : QStringList());
        QCOMPARE(windowFollows, 1);
        QVERIFY(FindForm(QStringLiteral("MDIHost")));
        QVERIFY(!FindForm(QStringLiteral("frmMarriage")));
        QCOMPARE(QDir(pf.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
        QVERIFY(pf.boxes.busyCalls > 0);
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void freshStartThatCannotFinishChangesNothing_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("answered No")
            << AnswerNo << "No Changes Made"
            << "No changes were made to your existing database.  It is recommended that you backup your existing database "
               "by using the Backup function before starting fresh unless you know that your existing database is worthless.";
        QTest::newRow("template missing") << MissingFile << "File Not Found" << "%P/Kinvault_Empty.mdb does not exist.";
        QTest::newRow("template is a text file") << TextFile << "NewDB Error" << kNotDatabase;
        QTest::newRow("template without Person") << NoPersonTable << "NewDB Error" << kNotDatabase;
        QTest::newRow("disk full") << DiskFullDb << "NewDB Error" << QString();
        QTest::newRow("read-only program folder") << ReadOnlyProgram << "NewDB Error" << QString();
        QTest::newRow("read-only Attachments") << ReadOnlyAttachments << "NewDB Error" << QString();
        QTest::newRow("window will not close") << StubbornWindow << "NewDB Error" << QString();
    }
    void freshStartThatCannotFinishChangesNothing() {
        QFETCH(Fault, fault);
        QFETCH(QString, title);
        QFETCH(QString, text);
        TempProgramFolder pf;
        household(pf);
        const QString templ = pf.path(QStringLiteral("Kinvault_Empty.mdb"));
        if (fault == MissingFile) QFile::remove(templ);
        if (fault == TextFile) writeFile(templ, "not a database\r\n");
        if (fault == NoPersonTable) {
            QFile::remove(templ);
            rawDatabase(templ, "CREATE TABLE Other (ID INTEGER PRIMARY KEY)");
        }
        if (fault == StubbornWindow) (new StubbornForm)->Load();
        pf.boxes.answer(fault == AnswerNo ? vbNo : vbYes);
        const Snapshot before = snapshot(pf);
        {
            std::unique_ptr<DiskFull> full(fault == DiskFullDb ? new DiskFull(100 * 1024) : nullptr);
            std::unique_ptr<ReadOnlyFolder> ro;
            if (fault == ReadOnlyProgram) ro.reset(new ReadOnlyFolder(pf.path()));
            if (fault == ReadOnlyAttachments) ro.reset(new ReadOnlyFolder(pf.path(QStringLiteral("Attachments"))));
            if (ro) QVERIFY(ro->holds());
            QVERIFY(!NewDB());
        }
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Fresh Start Confirmation"), title}));
        checkText(pf.boxes.boxes[1].text, text, pf);
        QVERIFY(snapshot(pf) == before);
        QCOMPARE(windowFollows, 0);
        QCOMPARE(pf.boxes.busyCalls > 0, fault != AnswerNo);
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void backupThenRestoreGivesBackEveryRowAndByte() {
        TempProgramFolder pf;
        household(pf);
        writeFile(pf.path(QStringLiteral("Attachments/Mar_2_1_1.txt")), "deed", true);
        const QString backup = pf.path(QStringLiteral("Backup/KinvaultBackup.mdb"));
        const QString folder = pf.path(QStringLiteral("Backup/KinvaultBackupAttachments"));

        pf.boxes.chooseFile(backup);
        pf.boxes.answer(vbYes);
        QVERIFY(BackupDB());
        QCOMPARE(titles(pf),
                 (QStringList{QStringLiteral("Backup Database Size Requirements"), QStringLiteral("Backup Database Information")}));
        const FileDialogRequest& saveAs = pf.boxes.fileRequests[0];
        QVERIFY(saveAs.save);
        QCOMPARE(saveAs.title, QString());
        QCOMPARE(saveAs.filter, QStringLiteral("Database Files (*.mdb)|*.mdb"));
        QCOMPARE(saveAs.filterIndex, 1);
        QCOMPARE(saveAs.initialDir, pf.path(QStringLiteral("Backup")));
        QCOMPARE(saveAs.fileName, pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")));
        const double dbKb = Kilobytes(QFileInfo(backup).size());
        const double attKb = Kilobytes(treeBytes(pf.path(QStringLiteral("Attachments"))));
        QCOMPARE(QFileInfo(backup).size(), QFileInfo(pf.path(QStringLiteral("Kinvault.mdb"))).size());
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("Your backup database and attachments will require ") + CStr(dbKb + attKb) +
                     QStringLiteral(" kilobytes of space on your backup medium.  The backup will not be successful if "
                                    "you do not have sufficient space.\r\n\r\nDo you want to continue?"));
        QCOMPARE(pf.boxes.boxes[1].text, QStringLiteral("Your backup database is:  ") + backup + QStringLiteral("\r\nIt contains ") +
                                             CStr(dbKb) + QStringLiteral(" kilobytes.\r\n\r\nYour attachments are contained in: ") +
                                             folder + QStringLiteral("\r\nThere are ") + CStr(attKb) +
                                             QStringLiteral(" kilobytes of attachments. "));
        QCOMPARE(pf.boxes.boxes[1].style, vbOKOnly | vbInformation);
        QCOMPARE(tree(folder), tree(pf.path(QStringLiteral("Attachments"))));

        const auto rows = allRows();
        const auto files = tree(pf.path(QStringLiteral("Attachments")));
        const auto backupSet = tree(pf.path(QStringLiteral("Backup")));
        addMember(QStringLiteral("Cy"));
        Db().execute(QStringLiteral("DELETE FROM Person WHERE LegalName = 'Bob'"));
        QFile::setPermissions(pf.path(QStringLiteral("Attachments/Mar_2_1_1.txt")), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(pf.path(QStringLiteral("Attachments/Mar_2_1_1.txt")));
        writeFile(pf.path(QStringLiteral("Attachments/new.txt")), "added after the backup");
        openForm(QStringLiteral("frmMarriage"));
        // A household kept private stays private: the folder and the file that replace it take its permissions.
        const auto privateMode =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QFile::setPermissions(pf.path(QStringLiteral("Attachments")), privateMode);
        QFile::setPermissions(pf.path(QStringLiteral("Kinvault.mdb")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        pf.boxes.clearBoxes();
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(backup);
        QVERIFY(OpenDB());
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Restore Database Confirmation"), QStringLiteral("Database Restored")}));
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("When you restore a database, the current database \r\nwill be destroyed.  If, for some "
                                "reason, you are wanting \r\nto restore a database and not lose the current database, \r\nyou "
                                "must backup the current database before continuing \r\nthis restore function.\r\n\r\nDo you "
                                "want to continue?"));
        QCOMPARE(pf.boxes.boxes[0].style, vbYesNo | vbDefaultButton2);
        QCOMPARE(pf.boxes.boxes[1].text, QStringLiteral("Your database, ") + backup + QStringLiteral(", has been restored as \r\n") +
                                             pf.path(QStringLiteral("Kinvault.mdb")) + QStringLiteral(", and is ready for use."));
        const FileDialogRequest& open = pf.boxes.fileRequests[1];
        QVERIFY(!open.save);
        QCOMPARE(open.title, QStringLiteral("Database to Restore"));
        QCOMPARE(open.filter, QStringLiteral("Database Files (*.mdb)|*.mdb"));
        QCOMPARE(open.initialDir, pf.path(QStringLiteral("Backup")));
        QCOMPARE(open.fileName, backup);   // the name last chosen in the dialog

        QCOMPARE(allRows(), rows);
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))), files);
        QCOMPARE(tree(pf.path(QStringLiteral("Backup"))), backupSet);
        QCOMPARE(QFile::permissions(pf.path(QStringLiteral("Attachments"))), privateMode);
        QCOMPARE(QFile::permissions(pf.path(QStringLiteral("Kinvault.mdb"))),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(windowFollows, 1);
        QVERIFY(!FindForm(QStringLiteral("frmMarriage")));
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void restore_data() {
        QTest::addColumn<bool>("backupFolder");
        QTest::addColumn<bool>("currentFiles");
        QTest::addColumn<bool>("olderSchema");
        QTest::addColumn<QString>("subFolder");   // "": none; "kept": the household's own, with a file; "set's": one in the set
        QTest::newRow("backup without attachments folder") << false << true << false << "";
        QTest::newRow("onto an empty Attachments folder") << true << false << false << "";
        QTest::newRow("backup of an older version") << true << true << true << "";
        // Whole copies say so: what stays beside them, or what a restore does not copy, is not measured.
        QTest::newRow("beside a kept sub-folder holding a file") << true << true << false << "kept";
        QTest::newRow("backup without attachments folder, beside a kept sub-folder") << false << true << false << "kept";
        QTest::newRow("backup whose folder holds a sub-folder") << true << true << false << "set's";
    }
    void restore() {
        QFETCH(bool, backupFolder);
        QFETCH(bool, currentFiles);
        QFETCH(bool, olderSchema);
        QFETCH(QString, subFolder);
        TempProgramFolder pf;
        hooks();
        if (currentFiles) household(pf);
        if (subFolder == QLatin1String("kept")) writeFile(pf.path(QStringLiteral("Attachments/sub/kept.txt")), binary(5));
        const QString backup = pf.path(QStringLiteral("Backup/Old.mdb"));
        if (olderSchema)
            rawDatabase(backup,
                        "CREATE TABLE Person (ID INTEGER PRIMARY KEY, LegalName TEXT);"
                        "INSERT INTO Person (LegalName) VALUES ('Dora');");
        else makeDatabase(backup, {QStringLiteral("Dora")});
        if (backupFolder) {
            writeFile(pf.path(QStringLiteral("Backup/OldAttachments/a.pdf")), binary(3), true);
            writeFile(pf.path(QStringLiteral("Backup/OldAttachments/b.txt")), "b");
        }
        auto expected = backupFolder ? tree(pf.path(QStringLiteral("Backup/OldAttachments"))) : QMap<QString, QByteArray>{};
        if (subFolder == QLatin1String("set's")) writeFile(pf.path(QStringLiteral("Backup/OldAttachments/inner/c.pdf")), binary(7));
        if (subFolder == QLatin1String("kept")) {
            expected[QStringLiteral("sub/")];
            expected[QStringLiteral("sub/kept.txt")] = binary(5);
        }
        const auto backupSet = tree(pf.path(QStringLiteral("Backup")));
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(backup);
        QVERIFY(OpenDB());
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Restore Database Confirmation"), QStringLiteral("Database Restored")}));
        QCOMPARE(members(), QStringList{QStringLiteral("Dora")});
        QVERIFY(Db().tables().contains(QStringLiteral("Marriage")));   // brought up to date
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))), expected);
        QCOMPARE(tree(pf.path(QStringLiteral("Backup"))), backupSet);   // the backup itself is only read
        QCOMPARE(windowFollows, 1);
    }

    void restoreThatCannotFinishChangesNothing_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("boxTitles");
        QTest::addColumn<QString>("text");
        const QString q = QStringLiteral("Restore Database Confirmation");
        const QString error = QStringLiteral("OpenDB Error");
        QTest::newRow("answered No") << AnswerNo << QStringList{q} << QString();
        QTest::newRow("dialog cancelled") << CancelDialog << QStringList{q, QStringLiteral("No Database Name")}
                                          << "No database name was selected to restore.";
        QTest::newRow("file not there") << MissingFile << QStringList{q, QStringLiteral("File Does Not Exist")}
                                        << "%P/Backup/x.mdb does not exist.  No database was opened.";
        QTest::newRow("text file named x.mdb") << TextFile << QStringList{q, error} << kNotDatabase;
        QTest::newRow("database without Person") << NoPersonTable << QStringList{q, error} << kNotDatabase;
        QTest::newRow("disk full copying the database") << DiskFullDb << QStringList{q, error} << QString();
        QTest::newRow("disk full copying attachments") << DiskFullFiles << QStringList{q, error} << QString();
        QTest::newRow("read-only program folder") << ReadOnlyProgram << QStringList{q, error} << QString();
        QTest::newRow("read-only Attachments") << ReadOnlyAttachments << QStringList{q, error} << QString();
        QTest::newRow("the open database")
            << OpenDatabase << QStringList{q, QStringLiteral("Database In Use")}
            << "%P/Kinvault.mdb is the database in use.  No database was opened.  Choose a backup database to restore.";
        QTest::newRow("window will not close") << StubbornWindow << QStringList{q, error} << QString();
        QTest::newRow("attachment named like a kept sub-folder") << NameTaken << QStringList{q, error} << QString();
    }
    void restoreThatCannotFinishChangesNothing() {
        QFETCH(Fault, fault);
        QFETCH(QStringList, boxTitles);
        QFETCH(QString, text);
        TempProgramFolder pf;
        household(pf);
        QString source = pf.path(QStringLiteral("Backup/x.mdb"));
        makeDatabase(source, {QStringLiteral("Eve")});
        writeFile(pf.path(QStringLiteral("Backup/xAttachments/e.pdf")), binary(fault == DiskFullFiles ? 2048 : 2));
        if (fault == MissingFile) QFile::remove(source);
        if (fault == TextFile) {
            QFile::remove(source);
            writeFile(source, "x.mdb is only text\r\n");
        }
        if (fault == NoPersonTable) {
            QFile::remove(source);
            rawDatabase(source, "CREATE TABLE Other (ID INTEGER PRIMARY KEY)");
        }
        if (fault == OpenDatabase) source = pf.path(QStringLiteral("Kinvault.mdb"));
        if (fault == NameTaken) {   // fails half-way, after the database and the old files have moved
            writeFile(pf.path(QStringLiteral("Backup/xAttachments/sub")), "a file");
            writeFile(pf.path(QStringLiteral("Attachments/sub/kept.txt")), "a folder");
        }
        if (fault == StubbornWindow) (new StubbornForm)->Load();
        pf.boxes.answer(fault == AnswerNo ? vbNo : vbYes);
        if (fault == CancelDialog) pf.boxes.cancelFileDialog();
        else pf.boxes.chooseFile(source);
        const Snapshot before = snapshot(pf);
        {
            std::unique_ptr<DiskFull> full;
            if (fault == DiskFullDb) full.reset(new DiskFull(100 * 1024));
            if (fault == DiskFullFiles) full.reset(new DiskFull(1024 * 1024));
            std::unique_ptr<ReadOnlyFolder> ro;
            if (fault == ReadOnlyProgram) ro.reset(new ReadOnlyFolder(pf.path()));
            if (fault == ReadOnlyAttachments) ro.reset(new ReadOnlyFolder(pf.path(QStringLiteral("Attachments"))));
            if (ro) QVERIFY(ro->holds());
            QVERIFY(!OpenDB());
        }
        QCOMPARE(titles(pf), boxTitles);
        checkText(pf.boxes.boxes.last().text, text, pf);
        QVERIFY(snapshot(pf) == before);
        QCOMPARE(windowFollows, 0);
        QCOMPARE(personTextSelections, fault == CancelDialog ? 1 : 0);
        QCOMPARE(pf.boxes.busyCalls > 0, fault != AnswerNo && fault != CancelDialog);
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void backup_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("olderSet");
        QTest::addColumn<bool>("attachments");
        QTest::addColumn<bool>("writeAheadLog");
        QTest::newRow("suggested name") << "KinvaultBackup.mdb" << "KinvaultBackup.mdb" << false << true << false;
        QTest::newRow("name without extension") << "Backup/Mine" << "Backup/Mine.mdb" << false << true << false;
        QTest::newRow("older set replaced completely")
            << "Backup/KinvaultBackup.mdb" << "Backup/KinvaultBackup.mdb" << true << true << false;
        QTest::newRow("no Attachments folder") << "Backup/KinvaultBackup.mdb" << "Backup/KinvaultBackup.mdb" << true << false << false;
        QTest::newRow("changes in a write-ahead log") << "Backup/w.mdb" << "Backup/w.mdb" << false << true << true;
    }
    void backup() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(bool, olderSet);
        QFETCH(bool, attachments);
        QFETCH(bool, writeAheadLog);
        TempProgramFolder pf;
        household(pf);
        writeFile(pf.path(QStringLiteral("Attachments/sub/inner.txt")), "copied with everything below");
        const QString backup = pf.path(written);
        const QString folder = BackupSetFolder(backup);
        if (olderSet) {
            writeFile(backup, "an older backup", true);
            writeFile(folder + QStringLiteral("/stale.txt"), "stale", true);
            writeFile(folder + QStringLiteral("/old/deep.txt"), "stale");
        }
        if (!attachments) QDir(pf.path(QStringLiteral("Attachments"))).removeRecursively();
        if (writeAheadLog) {
            Db().executeScript(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"));
            addMember(QStringLiteral("Only in the log"));
        }
        const auto rows = allRows();
        const QStringList entries =
            QDir(QFileInfo(backup).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        pf.boxes.chooseFile(pf.path(chosen));
        pf.boxes.answer(vbYes);
        QVERIFY(BackupDB());
        QCOMPARE(titles(pf),
                 (QStringList{QStringLiteral("Backup Database Size Requirements"), QStringLiteral("Backup Database Information")}));
        QCOMPARE(tree(folder), tree(pf.path(QStringLiteral("Attachments"))));
        QCOMPARE(QFileInfo::exists(folder), attachments);
        // Only the set's two names are new beside it: nothing temporary is left.
        QStringList expected = entries;
        expected << QFileInfo(backup).fileName();
        if (attachments) expected << QFileInfo(folder).fileName();
        else expected.removeAll(QFileInfo(folder).fileName());
        expected.removeDuplicates();
        expected.sort();
        QStringList actual = QDir(QFileInfo(backup).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        actual.sort();
        QCOMPARE(actual, expected);
        // The backup is a household database with every row, the log's included.
        const QString check = pf.path(QStringLiteral("check.mdb"));
        QVERIFY(QFile::copy(backup, check));
        QFile::setPermissions(check, QFile::ReadOwner | QFile::WriteOwner);
        gConnection = Connection::open(check);
        QCOMPARE(allRows(), rows);
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void backupThatCannotFinishWritesNothing_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("boxTitles");
        QTest::addColumn<QString>("text");
        const QString q = QStringLiteral("Backup Database Size Requirements");
        const QString set = QStringLiteral("Backup/KinvaultBackup.mdb");
        const QString invalid = QStringLiteral("Invalid Backup Name");
        QTest::newRow("dialog cancelled") << CancelDialog << set << QStringList{QStringLiteral("No Database Name")}
                                          << "No database name was selected for the backup database.";
        QTest::newRow("size question answered No")
            << AnswerNo << set << QStringList{q, QStringLiteral("No Backup")} << "No data was saved.";
        QTest::newRow("no source database") << NoSource << set << QStringList{QStringLiteral("No Source Database")}
                                            << "The original database does not exist.";
        QTest::newRow("disk full writing the database")
            << DiskFullDb << set << QStringList{q, QStringLiteral("BackupDB Error")} << "61 - *";
        QTest::newRow("disk full copying attachments")
            << DiskFullFiles << set << QStringList{q, QStringLiteral("SaveAttachments"), QStringLiteral("Backup Failure")}
            << "Your data was not completely copied.  There was probably not enough space on your backup disk.  Make more "
               "space available by deleting some files on your disk and try again.";
        QTest::newRow("read-only backup folder") << ReadOnlyBackup << set << QStringList{q, QStringLiteral("BackupDB Error")} << "70 - *";
        QTest::newRow("the open database") << OpenDatabase << "Kinvault.mdb" << QStringList{invalid} << "%P/Kinvault.mdb is a file*";
        QTest::newRow("folder would be Attachments")
            << FolderIsAttachments << ".mdb" << QStringList{invalid}
            << "The attachments of this backup would be kept in %P/Attachments, which holds the program or its own "
               "attachments.  Nothing was saved.  Choose a different name or folder for the backup database.";
        QTest::newRow("folder links to the program") << FolderLinksToProgram << "Backup/Home.mdb" << QStringList{invalid} << QString();
        QTest::newRow("program inside the folder") << ProgramInsideFolder << "Fam.mdb" << QStringList{invalid} << QString();
        // Names SQLite or the program keep beside a database: a backup there would be lost or taken for one.
        for (const char* name : {"Kinvault.mdb.intent", "Kinvault.mdb.lock", "Kinvault.mdb-journal", "Kinvault.mdb-wal",
                                 "Backup/Old.mdb-journal", "Backup/KinvaultBackup.mdb.old-0123456789abc"})
            QTest::addRow("named %s", name) << NoFault << name << QStringList{invalid}
                                            << QStringLiteral("%P/%1 is a file the program needs; a backup cannot replace it.*").arg(name);
        // A folder that is not there is named as chosen, not by a name the backup would make in it.
        QTest::newRow("a folder that does not exist") << NoFault << "Gone/bk.mdb" << QStringList{q, QStringLiteral("BackupDB Error")}
                                                      << "53 - '%P/Gone' does not exist.  Nothing was saved.";
        QTest::newRow("a file where the folder would be")
            << NoFault << "SplashDef.txt/bk.mdb" << QStringList{q, QStringLiteral("BackupDB Error")}
            << "57 - '%P/SplashDef.txt' is not a folder.  Nothing was saved.";
        // An attachment that cannot be read is named; no word about space, which is not what failed.
        QTest::newRow("an attachment that cannot be read")
            << UnreadableAttachment << set << QStringList{q, QStringLiteral("SaveAttachments")}
            << "70 - '%P/Attachments/secret.pdf' could not be copied: Permission denied";
    }
    void backupThatCannotFinishWritesNothing() {
        QFETCH(Fault, fault);
        QFETCH(QString, chosen);
        QFETCH(QStringList, boxTitles);
        QFETCH(QString, text);
        TempProgramFolder pf;
        household(pf);
        if (fault == DiskFullFiles) writeFile(pf.path(QStringLiteral("Attachments/big.bin")), binary(2048));
        writeFile(pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")), "the older backup");
        writeFile(pf.path(QStringLiteral("Backup/KinvaultBackupAttachments/old.pdf")), "older attachment", true);
        if (fault == NoSource) gsDbPath = pf.path(QStringLiteral("gone.mdb"));
        if (fault == FolderLinksToProgram) QVERIFY(QFile::link(pf.path(), pf.path(QStringLiteral("Backup/HomeAttachments"))));
        if (fault == ProgramInsideFolder) {
            QDir().mkpath(pf.path(QStringLiteral("FamAttachments/Kinvault/Attachments")));
            SetProgramFolder(pf.path(QStringLiteral("FamAttachments/Kinvault")));
        }
        if (fault == UnreadableAttachment) writeFile(pf.path(QStringLiteral("Attachments/secret.pdf")), "secret");
        if (fault == CancelDialog) pf.boxes.cancelFileDialog();
        else pf.boxes.chooseFile(pf.path(chosen));
        pf.boxes.answer(fault == AnswerNo ? vbNo : vbYes);
        const Snapshot before = snapshot(pf);
        {
            // Root reads anything; the file's mode holds while the override is dropped.
            if (fault == UnreadableAttachment) {
                QFile::setPermissions(pf.path(QStringLiteral("Attachments/secret.pdf")), QFileDevice::Permissions());
                if (geteuid() == 0) QVERIFY(setDacOverride(false));
            }
            auto restore = qScopeGuard([&] {
                if (fault != UnreadableAttachment) return;
                if (geteuid() == 0) setDacOverride(true);
                QFile::setPermissions(pf.path(QStringLiteral("Attachments/secret.pdf")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            });
            std::unique_ptr<DiskFull> full;
            // Only the very last bytes of the copy find no room.
            if (fault == DiskFullDb) full.reset(new DiskFull(QFileInfo(gsDbPath).size() - 1));
            if (fault == DiskFullFiles) full.reset(new DiskFull(1024 * 1024));
            std::unique_ptr<ReadOnlyFolder> ro(fault == ReadOnlyBackup ? new ReadOnlyFolder(pf.path(QStringLiteral("Backup"))) : nullptr);
            if (ro) QVERIFY(ro->holds());
            QVERIFY(!BackupDB());
        }
        QCOMPARE(titles(pf), boxTitles);
        checkText(pf.boxes.boxes.last().text, text, pf);
        QVERIFY(snapshot(pf) == before);
        QCOMPARE(personTextSelections, fault == CancelDialog ? 1 : 0);
        // The busy pointer shows once the backup begins: where it fails, its error box names what failed.
        QCOMPARE(pf.boxes.busyCalls > 0,
                 boxTitles.contains(QStringLiteral("BackupDB Error")) || boxTitles.contains(QStringLiteral("SaveAttachments")));
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    // A file listed for a copy that is gone when its turn comes was removed meanwhile, and is named so.
    void copyOfAVanishedFileNamesIt() {
        QTemporaryDir dir;
        const QString gone = dir.filePath(QStringLiteral("listed.pdf"));
        try {
            files::copyFile(gone, dir.filePath(QStringLiteral("copy.pdf")), files::CopyAccessFrom::Original);
            QFAIL("copied a file that is not there");
        } catch (const AppError& e) {
            QCOMPARE(e.number(), long(err::FileNotFound));
            QCOMPARE(e.description(), QStringLiteral("'%1' could not be copied: it is no longer there").arg(gone));
        }
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("copy.pdf"))));
    }

    void attachmentFoldersAreReplacedWhole() {
        TempProgramFolder pf;
        household(pf);
        const QString set = pf.path(QStringLiteral("Backup/s.mdb"));
        writeFile(pf.path(QStringLiteral("Backup/sAttachments/stale.txt")), "stale", true);
        SaveAttachments(set);
        QCOMPARE(tree(BackupSetFolder(set)), tree(pf.path(QStringLiteral("Attachments"))));

        writeFile(pf.path(QStringLiteral("Attachments/later.txt")), "later");
        writeFile(pf.path(QStringLiteral("Attachments/sub/kept.txt")), "sub-folders stay");
        CopyAttachments(set);
        auto expected = tree(BackupSetFolder(set));
        expected[QStringLiteral("sub/")];
        expected[QStringLiteral("sub/kept.txt")] = "sub-folders stay";
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))), expected);

        const Snapshot before = snapshot(pf);
        SaveAttachments(pf.path(QStringLiteral(".mdb")));
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Invalid Backup Name")});
        QVERIFY(snapshot(pf) == before);
    }

    // A restore reads the chosen file through SQLite and checks it whole before anything is renamed: what
    // another program committed is in the copy, what it has not committed never is, and a damaged file
    // changes nothing. The chosen file is only read.
    void restoreReadsTheSourceThroughSqlite_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("restored");   // the members restored; none: refused
        QTest::newRow("bit flips") << "flipped" << QStringList();
        QTest::newRow("cut short") << "cut" << QStringList();
        QTest::newRow("empty") << "empty" << QStringList();
        QTest::newRow("write in progress in another program") << "writing" << QStringList();
        QTest::newRow("change not yet written by another program") << "reserved" << QStringList{"Eve"};
        QTest::newRow("hot journal of a program that ended") << "hot journal" << QStringList{"Eve"};
        QTest::newRow("committed rows in the write-ahead log") << "wal" << QStringList{"Eve", "In the log"};
    }
    void restoreReadsTheSourceThroughSqlite() {
        QFETCH(QString, source);
        QFETCH(QStringList, restored);
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) QSKIP("the sqlite3 shell is not installed");
        TempProgramFolder pf;
        household(pf);
        QTemporaryDir elsewhere;
        const QString file = elsewhere.filePath(QStringLiteral("x.mdb"));
        makeDatabase(file, {QStringLiteral("Eve")});
        if (source == "cut")
            rawDatabase(file,
                        "INSERT INTO Person (LegalName) SELECT 'Member ' || hex(randomblob(300)) FROM "
                        "(WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 300) SELECT i FROM c)");
        writeFile(elsewhere.filePath(QStringLiteral("xAttachments/e.pdf")), binary(2));
        std::unique_ptr<OtherProgram> other;
        if (source == "flipped") {
            // The Person table's page claims far more entries than it holds.
            sqlite3* db = nullptr;
            sqlite3_open(file.toUtf8().constData(), &db);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = 'Person'", -1,
                               &st, nullptr);
            QVERIFY(sqlite3_step(st) == SQLITE_ROW);
            const qint64 offset = (sqlite3_column_int64(st, 0) - 1) * sqlite3_column_int64(st, 1) + 3;
            sqlite3_finalize(st);
            sqlite3_close(db);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(offset);
            f.write("\xff\xff");
        }
        if (source == "cut") {
            QFile f(file);
            QVERIFY(f.resize(f.size() / 2));
        }
        if (source == "empty") writeFile(file, QByteArray());
        if (source == "writing" || source == "hot journal") other.reset(new OtherProgram(file, kSpilledWrite));
        if (source == "reserved")
            other.reset(new OtherProgram(file, QStringLiteral("BEGIN; INSERT INTO Person (LegalName) VALUES ('Uncommitted');")));
        if (source == "wal")
            other.reset(new OtherProgram(file, QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                                                              "INSERT INTO Person (LegalName) VALUES ('In the log');")));
        if (other) QVERIFY(other->ready());
        if (source == "hot journal" || source == "wal") other->kill();
        if (source == "hot journal") QVERIFY(QFileInfo(file + QStringLiteral("-journal")).size() > 0);
        if (source == "wal") QVERIFY(QFileInfo(file + QStringLiteral("-wal")).size() > 0);

        const auto sourceFiles = databaseFiles(file);
        const Snapshot before = snapshot(pf);
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(file);
        const bool opened = OpenDB();
        QCOMPARE(databaseFiles(file), sourceFiles);
        QCOMPARE(workFiles(pf), QStringList());
        if (restored.isEmpty()) {
            QVERIFY(!opened);
            QCOMPARE(titles(pf), (QStringList{QStringLiteral("Restore Database Confirmation"), QStringLiteral("OpenDB Error")}));
            const QString text = pf.boxes.boxes.last().text;
            QVERIFY2(text.startsWith(QStringLiteral("-2147467259 - '") + file + QLatin1Char('\'')), qPrintable(text));
            QVERIFY(snapshot(pf) == before);
            return;
        }
        QVERIFY(opened);
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Restore Database Confirmation"), QStringLiteral("Database Restored")}));
        QCOMPARE(members(), restored);
        QCOMPARE(integrity(pf.path(QStringLiteral("Kinvault.mdb"))), QStringLiteral("ok"));
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))), tree(elsewhere.filePath(QStringLiteral("xAttachments"))));
    }

    // A database file cut short inside its last page reads as if the missing bytes were zeros, and may
    // pass every other check: a source whose length is not what its pages take is never restored.
    void cutShortSourceIsNeverRestored_data() {
        QTest::addColumn<int>("change");   // bytes taken from the end, or added when positive
        for (int cut : {1, 2, 16, 100}) QTest::addRow("%d bytes cut", cut) << -cut;
        QTest::newRow("one byte more") << 1;
    }
    void cutShortSourceIsNeverRestored() {
        QFETCH(int, change);
        TempProgramFolder pf;
        household(pf);
        const QString source = pf.path(QStringLiteral("Backup/cut.mdb"));
        makeDatabase(source, {QStringLiteral("Eve"), QStringLiteral("Fay")});
        QFile f(source);
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (change < 0) QVERIFY(f.resize(f.size() + change));
        else QVERIFY(f.seek(f.size()) && f.write(QByteArray(change, 'x')) == change);
        f.close();
        const Snapshot before = snapshot(pf);
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(source);
        QVERIFY(!OpenDB());
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Restore Database Confirmation"), QStringLiteral("OpenDB Error")}));
        checkText(pf.boxes.boxes.last().text, QStringLiteral("-2147467259 - '%P/Backup/cut.mdb' is damaged: its length*"), pf);
        QVERIFY(snapshot(pf) == before);
    }

    // A source kept with a write-ahead log on media nothing can be written to, without the index SQLite
    // keeps beside the log: it is read whole, the log's rows included, and the media stay as they were.
    void writeAheadLogSourceOnReadOnlyMedia() {
        TempProgramFolder pf;
        household(pf);
        QTemporaryDir medium;
        const QString live = medium.filePath(QStringLiteral("live.mdb")), source = medium.filePath(QStringLiteral("ro/w.mdb"));
        makeDatabase(live, {QStringLiteral("Eve")});
        sqlite3* writer = nullptr;
        QCOMPARE(sqlite3_open(live.toUtf8().constData(), &writer), SQLITE_OK);
        QCOMPARE(sqlite3_exec(writer,
                              "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                              "INSERT INTO Person (LegalName) VALUES ('In the log');",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QDir().mkpath(QFileInfo(source).absolutePath());
        // Copied while the writer still has its rows in the log only.
        QVERIFY(QFile::copy(live, source));
        QVERIFY(QFile::copy(live + QStringLiteral("-wal"), source + QStringLiteral("-wal")));
        sqlite3_close(writer);
        QVERIFY(QFileInfo(source + QStringLiteral("-wal")).size() > 0);
        const auto media = tree(medium.filePath(QStringLiteral("ro")));
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(source);
        {
            ReadOnlyFolder ro(medium.filePath(QStringLiteral("ro")));
            QVERIFY(ro.holds());
            QVERIFY(OpenDB());
        }
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Restore Database Confirmation"), QStringLiteral("Database Restored")}));
        QCOMPARE(members(), (QStringList{QStringLiteral("Eve"), QStringLiteral("In the log")}));
        QCOMPARE(tree(medium.filePath(QStringLiteral("ro"))), media);
    }

    // Enter in the File New and Restore questions answers No: one key never empties the household.
    void enterAnswersNoToTheDestroyingQuestions_data() {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("fresh start") << false << QStringList{QStringLiteral("Fresh Start Confirmation"), QStringLiteral("No Changes Made")};
        QTest::newRow("restore") << true << QStringList{QStringLiteral("Restore Database Confirmation")};
    }
    void enterAnswersNoToTheDestroyingQuestions() {
        QFETCH(bool, restore);
        QFETCH(QStringList, seen);
        TempProgramFolder pf;
        household(pf);
        const Snapshot before = snapshot(pf);
        // The real boxes, each answered with Enter as soon as it shows.
        QStringList shown;
        QTimer presser;
        QObject::connect(&presser, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown << box->windowTitle();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        presser.start(10);
        setServices(nullptr);
        const bool done = restore ? OpenDB() : NewDB();
        setServices(&pf.boxes);
        QVERIFY(!done);
        QCOMPARE(shown, seen);
        QVERIFY(pf.boxes.fileRequests.isEmpty());
        QVERIFY(snapshot(pf) == before);
    }

    // A restore, a fresh start or a backup killed after any of its steps: the next start-up finds the old
    // household (or backup set) or the new one, whole, with its own attachments, says which, and leaves
    // no staging file. Once the new one has been found, it is found after every later step. Killed while
    // its first record was being written, it leaves nothing that looks like a record: the next start finds
    // the old set without a box.
    // So also when the person removes a part of the set before that start (the attachments folder, a
    // backup's database). Where the part removed was the change's copy, an unfinished change is undone
    // whole, its set-aside part going back to the empty place; a committed one is completed wherever its
    // copies show it, but while any part it set aside stands, every one is kept and named (the old set,
    // whole), never put back beside the new set. A part that was no copy of the change was the person's to
    // remove, and the box does not claim it is there.
    // A folder or database of the person's put in the place of a part (the change's copy, the part it had
    // set aside, or the part it had not yet touched) is never replaced: the change is undone or completed
    // for the rest, the box says which and names the set-aside parts, and no box says the person's part
    // is as it was, ready for use or written completely. Nothing keeps a mark.
    void killedOperationLeavesOneWholeSet_data() { operations(true); }
    void killedOperationLeavesOneWholeSet() {
        QFETCH(QString, operation);
        QFETCH(QString, oldTitle);
        QFETCH(QString, newTitle);
        QFETCH(QString, removed);
        const Operation op{operation, this};
        const Operation::Whole whole = op.whole();
        QVERIFY(whole.steps > 0);
        QVERIFY(!(whole.newSet == whole.oldSet));
        QVERIFY(!whole.markedAfter);
        if (removed.isEmpty()) {
            TempProgramFolder pf;
            op.prepare(pf);
            StopWhileWritingRecord();
            QVERIFY_THROWS_EXCEPTION(FileStepsStopped, op.run(pf));
            pf.boxes.clearBoxes();
            startUp();
            QCOMPARE(titles(pf), QStringList());
            QVERIFY(op.now(pf) == whole.oldSet);
            endProgram();
            QCOMPARE(workFiles(pf), QStringList());
        }
        const bool database = removed.startsWith(QLatin1String("database"));
        const bool replaced = removed.endsWith(QLatin1String("replaced"));
        const QMap<QString, QByteArray> persons{{QStringLiteral("mine.txt"), "the person's own"}};
        const QStringList personsMembers{QStringLiteral("Mine")};
        // A set with the part the person removed (or replaced) as the person left it.
        const auto asLeft = [&](OperationSet s) {
            if (database) s.members = replaced ? personsMembers : QStringList();
            else s.files = replaced ? persons : QMap<QString, QByteArray>{};
            return s;
        };
        bool seenNew = false, seenOld = false, seenAside = false;
        for (int step = 1; step <= whole.steps; ++step) {
            const QByteArray at = QStringLiteral("step %1").arg(step).toUtf8();
            TempProgramFolder pf;
            QVERIFY2(op.killedAfter(pf, step), at.constData());
            const bool committed = pf.read(QStringLiteral("Kinvault.mdb.intent")).contains("\"committed\": true");
            // The part the person removes, whether it was the change's copy, and whether the set's other
            // part still showed the change.
            const QString part = removed.isEmpty() ? QString() : database ? op.database(pf) : op.folder(pf);
            const bool partThere = !part.isEmpty() && QFileInfo::exists(part);
            const bool partMarked = !removed.isEmpty() && (database ? op.databaseMarked(pf) : op.folderMarked(pf));
            const QString asideName = QFileInfo(part).fileName() + QStringLiteral(".old-*");
            const bool partAside = !removed.isEmpty() && !QDir(QFileInfo(part).path()).entryList({asideName}, QDir::AllEntries).isEmpty();
            const QString other = database ? op.folder(pf) : op.database(pf);
            const bool otherMarked = !removed.isEmpty() && (database ? op.folderMarked(pf) : op.databaseMarked(pf));
            const QString otherAside = QFileInfo(other).fileName() + QStringLiteral(".old-*");
            // The settling changes the other part where it shows the change, or, undone, where it goes back.
            const bool otherSettled = otherMarked || (!committed && !removed.isEmpty() &&
                                                      !QDir(QFileInfo(other).path()).entryList({otherAside}, QDir::AllEntries).isEmpty());
            const QStringList asidesBefore =
                removed.isEmpty()
                    ? QStringList()
                    : QDir(QFileInfo(part).path()).entryList({QStringLiteral("*.old-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
            if (database && partThere) QVERIFY(QFile::remove(part));
            if (!database && !removed.isEmpty()) QVERIFY(QDir(part).removeRecursively());
            if (replaced && database) makeDatabase(part, personsMembers);
            else if (replaced) writeFile(part + QStringLiteral("/mine.txt"), persons.first());
            pf.boxes.clearBoxes();
            startUp();
            const OperationSet found = op.now(pf);
            QVERIFY2(!op.marked(pf), at.constData());
            if (op.backup) QCOMPARE(members(), whole.household);
            // Committed, the new set is not whole while a part it set aside stands: they all stay. Undone, the
            // part set aside goes back only to an empty place.
            if (committed ? !asidesBefore.isEmpty() : partAside && replaced) {
                seenAside = true;
                QVERIFY2(found == asLeft(committed ? whole.newSet : whole.oldSet), at.constData());
                QCOMPARE(titles(pf).value(0), QStringLiteral("Change Record Set Aside"));
                const QString text = pf.boxes.boxes[0].text;
                const QString place = QFileInfo(part).path() + QLatin1Char('/');
                const QStringList asides = QDir(QFileInfo(part).path()).entryList({asideName}, QDir::AllEntries);
                QCOMPARE(asides.size(), partAside ? 1 : 0);
                for (const QString& a : committed ? asidesBefore : asides) QVERIFY2(text.contains(place + a), qPrintable(text));
                // The set-aside part is the one before the change.
                if (partAside && database)
                    QCOMPARE(Connection::open(place + asides[0])->scalar(QStringLiteral("SELECT LegalName FROM Person")).toString(),
                             whole.oldSet.members.value(0));
                else if (partAside) QCOMPARE(tree(place + asides[0]), whole.oldSet.files);
                const QString settled =
                    QStringLiteral("  The program ") + (committed ? QStringLiteral("completed") : QStringLiteral("undid")) +
                    QStringLiteral(" that change for ") + other + QStringLiteral(" and changed none of the other files.  ");
                QVERIFY2(text.contains(otherSettled ? settled : QStringLiteral("  The program changed none of the files.  ")),
                         qPrintable(text));
                endProgram();
                // Committed, the change keeps every copy it set aside, the old set whole; undone, the other
                // part has its own back.
                QStringList left = workFiles(pf);
                const QStringList record = left.filter(QStringLiteral("Kinvault.mdb.intent.unread-"));
                QStringList kept = (committed ? asidesBefore : asides) + record;
                left.sort();
                kept.sort();
                QVERIFY2(record.size() == 1 && left == kept, qPrintable(left.join(QLatin1Char(' '))));
                continue;
            }
            // The person's part stands as the person left it: one the change had not made, or, once nothing
            // set aside is left, one in the place of the change's copy.
            const bool asThePersonLeft = replaced || (partThere && (!partMarked || committed));
            const OperationSet oldSet = asThePersonLeft ? asLeft(whole.oldSet) : whole.oldSet;
            const OperationSet newSet = asThePersonLeft ? asLeft(whole.newSet) : whole.newSet;
            const bool isNew = found == newSet;
            QVERIFY2(isNew || found == oldSet, at.constData());
            QVERIFY2(!partMarked || committed || !isNew, at.constData());
            QVERIFY2(isNew || !seenNew, qPrintable(QStringLiteral("step %1 went back").arg(step)));
            seenNew = seenNew || isNew;
            seenOld = seenOld || !isNew;
            // A change completed without the database the person removed says it is not there; one the person
            // replaced, that what stands may not be the change's.
            const QString missing = (op.backup ? QStringLiteral("Backup Database ") : QStringLiteral("Database ")) +
                                    (replaced ? QStringLiteral("May Have Changed") : QStringLiteral("Missing"));
            QCOMPARE(titles(pf).value(0), isNew ? (database ? missing : newTitle) : oldTitle);
            // The person's attachments removed, the box does not say they are as they were.
            if (!op.backup && !isNew && removed == QLatin1String("folder") && partThere && !partMarked)
                QVERIFY2(!pf.boxes.boxes[0].text.contains(QStringLiteral("attachments")), qPrintable(pf.boxes.boxes[0].text));
            // Nor does any box say the person's part is the one the change left or found there.
            if (replaced) {
                const QStringList claims =
                    database
                        ? QStringList{QStringLiteral("Your database, ") + part + QStringLiteral(", and its attachments are as they were"),
                                      QStringLiteral("Your database, ") + part + QStringLiteral(", is as it was"),
                                      QStringLiteral("ready for use"),
                                      QStringLiteral("written completely"),
                                      QStringLiteral("before it is kept as it was"),
                                      QStringLiteral("its database, ") + part + QStringLiteral(", is kept as it was")}
                        : QStringList{QStringLiteral("its attachments are as they were"), QStringLiteral("before it is kept as it was"),
                                      QStringLiteral("its attachments folder, ") + part + QStringLiteral(", is kept as it was")};
                for (const RecordedBox& b : pf.boxes.boxes)
                    for (const QString& claim : claims) QVERIFY2(!b.text.contains(claim), qPrintable(at + ": " + b.text));
            }
            // Once the program has ended, not even its lock is left.
            endProgram();
            QCOMPARE(workFiles(pf), QStringList());
        }
        QVERIFY(seenOld && (removed.isEmpty() ? seenNew : seenAside));
    }

    // A change killed right after its commit, before it finished either entry, or once it had removed its
    // database's set-aside copy (a backup's earlier database), and one of its new copies then removed by
    // the person: that entry cannot be finished, and the set the change replaced may be the only whole one
    // left. Every copy the change still holds aside stays whole under its set-aside name (the other entry
    // loses only the change's mark and staged copy), the record is set aside, and its box names those copies
    // and says, as the disk shows, whether a database stands where the household opens.
    void committedChangeMissingANewCopyKeepsEveryOldCopy_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("database");        // the new database removed, else the new attachments folder
        QTest::addColumn<bool>("databaseAside");   // its database's set-aside copy still there
        QTest::newRow("restore, its database removed") << "restore" << true << true;
        QTest::newRow("fresh start, its database removed") << "fresh start" << true << true;
        QTest::newRow("restore, its attachments folder removed") << "restore" << false << true;
        QTest::newRow("backup, its database removed") << "backup" << true << true;
        QTest::newRow("restore, its database removed once its old one was gone") << "restore" << true << false;
        QTest::newRow("fresh start, its database removed once its old one was gone") << "fresh start" << true << false;
        QTest::newRow("backup, its database removed once the earlier one was gone") << "backup" << true << false;
    }
    void committedChangeMissingANewCopyKeepsEveryOldCopy() {
        QFETCH(QString, operation);
        QFETCH(bool, database);
        QFETCH(bool, databaseAside);
        const Operation op{operation, this};
        const Operation::Whole whole = op.whole();
        for (int step = 1;; ++step) {
            TempProgramFolder pf;
            QVERIFY2(op.killedAfter(pf, step), "no step ends at that point of the change");
            if (!pf.read(QStringLiteral("Kinvault.mdb.intent")).contains("\"committed\": true")) continue;
            const QString place = QFileInfo(op.database(pf)).path();
            const QString dbName = QFileInfo(op.database(pf)).fileName(), folderName = QFileInfo(op.folder(pf)).fileName();
            if (QDir(place).entryList({dbName + QStringLiteral(".old-*")}, QDir::AllEntries).isEmpty() == databaseAside) continue;
            // Everything under a set-aside name, with its bytes.
            const auto setAside = [&] {
                QMap<QString, QByteArray> out = tree(place);
                for (auto it = out.begin(); it != out.end();)
                    it = it.key().contains(QLatin1String(".old-")) ? std::next(it) : out.erase(it);
                return out;
            };
            const QStringList asides =
                QDir(place).entryList({QStringLiteral("*.old-*")}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
            QVERIFY2(asides.filter(dbName + QStringLiteral(".old-")).isEmpty() != databaseAside &&
                         asides.filter(folderName + QStringLiteral(".old-")).size() == 1,
                     qPrintable(asides.join(QLatin1Char(' '))));
            const QMap<QString, QByteArray> before = setAside();
            if (database) QVERIFY(QFile::remove(op.database(pf)));
            else QVERIFY(QDir(op.folder(pf)).removeRecursively());

            pf.boxes.clearBoxes();
            const bool householdGone = database && !op.backup;
            QCOMPARE(tryStartUp(), !householdGone);
            QVERIFY(!titles(pf).isEmpty());
            QCOMPARE(titles(pf).first(), QStringLiteral("Change Record Set Aside"));
            const QString text = pf.boxes.boxes[0].text;
            QCOMPARE(setAside(), before);
            for (const QString& a : asides) QVERIFY2(text.contains(place + QLatin1Char('/') + a), qPrintable(text));
            if (!op.backup) {
                const QString household = householdGone
                                              ? QStringLiteral("  No database stands at ") + pf.path(QStringLiteral("Kinvault.mdb")) +
                                                    QStringLiteral(" now, so the household cannot open as it stands.  ")
                                              : QStringLiteral("  The household opens as it stands, ");
                QVERIFY2(text.contains(household), qPrintable(text));
                QVERIFY2(householdGone != text.contains(QStringLiteral("opens as it stands")), qPrintable(text));
            }
            // The copies set aside are the set before the change, whole.
            const QString oldFolder = place + QLatin1Char('/') + asides.filter(folderName + QStringLiteral(".old-"))[0];
            QCOMPARE(tree(oldFolder), whole.oldSet.files);
            QVERIFY(!op.marked(pf));
            QCOMPARE(QDir(place).entryList({QStringLiteral("*.new-*")}, QDir::AllEntries | QDir::Hidden | QDir::System), QStringList());
            const QStringList records = QDir(pf.path()).entryList({QStringLiteral("Kinvault.mdb.intent*")}, QDir::Files | QDir::Hidden);
            QCOMPARE(records.size(), 1);
            QVERIFY2(records[0].startsWith(QStringLiteral("Kinvault.mdb.intent.unread-")), qPrintable(records[0]));
            endProgram();
            if (!databaseAside) break;
            const QString oldDatabase =
                place + QLatin1Char('/') + dbName + QStringLiteral(".old-") + oldFolder.section(QStringLiteral(".old-"), 1);
            QStringList oldMembers;
            for (const QVariantList& r : Connection::open(oldDatabase)->rows(QStringLiteral("SELECT LegalName FROM Person ORDER BY ID")))
                oldMembers << r[0].toString();
            QCOMPARE(oldMembers, op.backup ? QStringList{QStringLiteral("Old")} : whole.household);
            break;
        }
    }

    // A restore or fresh start killed once it had removed every copy it set aside, and the household's
    // database then removed by the person; or its record left once more after the start that finished it,
    // the database removed meanwhile. The start completes the change, and its box says that no database
    // stands where the household opens, never that one is ready for use.
    void finishedChangeWithoutItsDatabaseSaysSo_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("recordLeftAgain");
        QTest::addColumn<QString>("text");
        const QString restored =
            QStringLiteral("The restore of %P/Backup/x.mdb was completed, but no database stands at %P/Kinvault.mdb now.");
        const QString created = QStringLiteral("The fresh start was completed, but no database stands at %P/Kinvault.mdb now.");
        QTest::newRow("restore") << "restore" << false << restored;
        QTest::newRow("fresh start") << "fresh start" << false << created;
        QTest::newRow("restore, its record left once more") << "restore" << true << restored;
        QTest::newRow("fresh start, its record left once more") << "fresh start" << true << created;
    }
    void finishedChangeWithoutItsDatabaseSaysSo() {
        QFETCH(QString, operation);
        QFETCH(bool, recordLeftAgain);
        QFETCH(QString, text);
        const Operation op{operation, this};
        const Operation::Whole whole = op.whole();
        const QString record = QStringLiteral("Kinvault.mdb.intent");
        const auto aside = [](const TempProgramFolder& pf, const QString& name) {
            return !QDir(pf.path()).entryList({name + QStringLiteral(".old-*")}, QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty();
        };
        for (int step = 1;; ++step) {
            TempProgramFolder pf;
            QVERIFY2(op.killedAfter(pf, step), "no step ends once every copy set aside is gone");
            if (!pf.read(record).contains("\"committed\": true") || aside(pf, QStringLiteral("Kinvault.mdb")) ||
                aside(pf, QStringLiteral("Attachments")))
                continue;
            if (recordLeftAgain) {
                const QByteArray left = pf.read(record);
                pf.boxes.clearBoxes();
                startUp();
                endProgram();
                writeFile(pf.path(record), left);
            }
            QVERIFY(QFile::remove(op.database(pf)));
            pf.boxes.clearBoxes();
            QVERIFY(!tryStartUp());
            QVERIFY(!titles(pf).isEmpty());
            QCOMPARE(titles(pf).first(), QStringLiteral("Database Missing"));
            checkText(pf.boxes.boxes[0].text, text, pf);
            for (const RecordedBox& b : pf.boxes.boxes) QVERIFY2(!b.text.contains(QStringLiteral("ready for use")), qPrintable(b.text));
            // The change is complete for what stands: the new attachments, and nothing of the change left.
            QCOMPARE(tree(op.folder(pf)), whole.newSet.files);
            QVERIFY(!QFileInfo::exists(op.database(pf)));
            endProgram();
            QCOMPARE(workFiles(pf), QStringList());
            break;
        }
    }

    // A restore killed after any of its steps, and "SplashDef.txt" lost before the next start: the change
    // is settled before anything of a new household is laid out, so the person's database, set aside by
    // the restore, is never taken for a missing one and replaced by the empty template. That start ends
    // at the box that says the definition is missing; once it is back, the household opens old or new,
    // whole, and nothing of the change is left.
    void restoreIsSettledBeforeTheLayoutWhenTheDefinitionIsLost() {
        const Operation op{QStringLiteral("restore"), this};
        const Operation::Whole whole = op.whole();
        QVERIFY(whole.steps > 0);
        for (int step = 1; step <= whole.steps; ++step) {
            const QByteArray at = QStringLiteral("step %1").arg(step).toUtf8();
            TempProgramFolder pf;
            QVERIFY2(op.killedAfter(pf, step), at.constData());
            const QByteArray definition = pf.read(QStringLiteral("SplashDef.txt"));
            QVERIFY(QFile::remove(pf.path(QStringLiteral("SplashDef.txt"))));
            pf.boxes.clearBoxes();
            QVERIFY2(!tryStartUp(), at.constData());
            QCOMPARE(titles(pf).last(), QStringLiteral("Missing Splash Screen Values"));
            endProgram();
            QCOMPARE(workFiles(pf), QStringList());
            pf.write(QStringLiteral("SplashDef.txt"), definition);
            pf.boxes.clearBoxes();
            startUp();
            const OperationSet found = op.now(pf);
            QVERIFY2(found == whole.newSet || found == whole.oldSet, at.constData());
            QCOMPARE(titles(pf), QStringList());
            endProgram();
        }
    }

    // The record of an operation killed after any of its steps, left once more after the start that
    // settled it (as when the program ends after its settling finished the last entry, before the
    // record went): nothing is left to do. The next start removes the record, says how the change ended
    // as the first did, and changes nothing.
    void recordWithNothingLeftToSettleIsRemoved_data() { operations(); }
    void recordWithNothingLeftToSettleIsRemoved() {
        QFETCH(QString, operation);
        const Operation op{operation, this};
        const Operation::Whole whole = op.whole();
        QVERIFY(whole.steps > 0);
        QSet<bool> seen;
        for (int step = 1; step <= whole.steps; ++step) {
            const QByteArray at = QStringLiteral("step %1").arg(step).toUtf8();
            TempProgramFolder pf;
            QVERIFY2(op.killedAfter(pf, step), at.constData());
            const QString record = pf.path(QStringLiteral("Kinvault.mdb.intent"));
            const QByteArray left = pf.read(QStringLiteral("Kinvault.mdb.intent"));
            if (left.isEmpty()) continue;
            seen << left.contains("\"committed\": true");
            pf.boxes.clearBoxes();
            startUp();
            const QStringList settled = titles(pf);
            endProgram();
            const QMap<QString, QByteArray> after = tree(pf.path());
            writeFile(record, left);
            pf.boxes.clearBoxes();
            startUp();
            QCOMPARE(titles(pf), settled);
            endProgram();
            QCOMPARE(tree(pf.path()), after);
        }
        QCOMPARE(seen, (QSet<bool>{false, true}));
    }

    // The same operations killed after any of their steps, and the start-up that completes or undoes them
    // killed in turn after any of the entries it settled (the database, the attachments folder): the start
    // after that finishes the settling from where it stopped, whatever it had put back, and finds the old
    // set or the new one, whole, says which, and leaves neither a staging file nor a copy marked for the
    // change.
    void stoppedSettlingIsFinishedAtTheNextStart_data() { operations(); }
    void stoppedSettlingIsFinishedAtTheNextStart() {
        QFETCH(QString, operation);
        QFETCH(QString, oldTitle);
        QFETCH(QString, newTitle);
        const Operation op{operation, this};
        const Operation::Whole whole = op.whole();
        QVERIFY(whole.steps > 0);
        QVERIFY(!(whole.newSet == whole.oldSet));
        QVERIFY(!whole.markedAfter);
        int stops = 0;
        for (int step = 1; step <= whole.steps; ++step) {
            for (int entry = 1;; ++entry) {
                const QByteArray at = QStringLiteral("step %1, entry %2").arg(step).arg(entry).toUtf8();
                TempProgramFolder pf;
                QVERIFY2(op.killedAfter(pf, step), at.constData());
                pf.boxes.clearBoxes();
                if (!startStoppedAfter(entry)) break;   // settled in fewer steps
                ++stops;
                // The record goes with the last entry: a settling stopped before it leaves the record.
                QVERIFY2(QFileInfo::exists(pf.path(QStringLiteral("Kinvault.mdb.intent"))), at.constData());
                pf.boxes.clearBoxes();
                startUp();
                const OperationSet found = op.now(pf);
                const bool isNew = found == whole.newSet;
                QVERIFY2(isNew || found == whole.oldSet, at.constData());
                QCOMPARE(titles(pf), QStringList{isNew ? newTitle : oldTitle});
                QVERIFY2(!op.marked(pf), at.constData());
                if (op.backup) QCOMPARE(members(), whole.household);
                endProgram();
                QCOMPARE(workFiles(pf), QStringList());
            }
        }
        QVERIFY(stops > 0);
    }

    // The household grows between the size question and the copy (another connection writing, as
    // another program would): the backup is complete and sound, and reported as such.
    void backupWhileAnotherProgramWrites() {
        TempProgramFolder pf;
        household(pf);
        const QString backup = pf.path(QStringLiteral("Backup/KinvaultBackup.mdb"));
        BoxesWithAction boxes(QStringLiteral("Backup Database Size Requirements"), [&] {
            sqlite3* other = nullptr;
            sqlite3_open_v2(pf.path(QStringLiteral("Kinvault.mdb")).toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(other,
                         "INSERT INTO Person (LegalName) SELECT 'Later ' || hex(randomblob(300)) FROM "
                         "(WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 500) SELECT i FROM c)",
                         nullptr, nullptr, nullptr);
            sqlite3_close(other);
            writeFile(pf.path(QStringLiteral("Attachments/later.pdf")), binary(30));
        });
        boxes.chooseFile(backup);
        boxes.answer(vbYes);
        QVERIFY(BackupDB());
        QCOMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.boxes[1].title, QStringLiteral("Backup Database Information"));
        QVERIFY(boxes.boxes[1].text.contains(QStringLiteral("It contains ") + CStr(Kilobytes(QFileInfo(backup).size())) +
                                             QStringLiteral(" kilobytes.")));
        QCOMPARE(integrity(backup), QStringLiteral("ok"));
        QCOMPARE(Connection::open(backup)->scalar(QStringLiteral("SELECT count(*) FROM Person")).toInt(), 502);
        QCOMPARE(tree(BackupSetFolder(backup)), tree(pf.path(QStringLiteral("Attachments"))));
    }

    // The start's clean-up removes a staged copy only where it carries the mark of the change its name
    // tags, or was cut short before it held anything: copies left by a change killed before its record
    // reached the disk, in the household and in its "Backup" folder, with a database's journal files, and
    // a record cut short under its temporary name. A person's files and folders of the same form are kept:
    // in the household, beside a backup set and under a set's own names, a database of that name made by
    // someone else, bytes without a mark, a file under a record's name that is no record, whole or cut
    // short. So is a set-aside household without a record, and anything reached through a link ("Backup"
    // a link to another folder, or a staged name that is a link).
    void startUpRemovesOnlyMarkedCopies_data() {
        QTest::addColumn<bool>("linkedBackup");
        QTest::newRow("Backup a folder") << false;
        QTest::newRow("Backup a link to another folder") << true;
    }
    void startUpRemovesOnlyMarkedCopies() {
        QFETCH(bool, linkedBackup);
        TempProgramFolder pf;
        household(pf);
        QTemporaryDir elsewhere;
        if (linkedBackup) {
            QVERIFY(QDir(pf.path(QStringLiteral("Backup"))).removeRecursively());
            QVERIFY(QFile::link(elsewhere.path(), pf.path(QStringLiteral("Backup"))));
        }
        const QString tag = QStringLiteral("0123456789abc"), another = QStringLiteral("3w5e11264sgsf");
        const auto path = [&](const QString& name, const QString& t) { return pf.path(name + QStringLiteral(".new-") + t); };
        // A person's own files and folders.
        writeFile(pf.path(QStringLiteral("Kinvault.mdb.old-0000000000007f")), "a set-aside database");
        writeFile(path(QStringLiteral("Attachments"), tag) + QStringLiteral("/letters.pdf"), "a person's letters");
        writeFile(path(QStringLiteral("Kinvault.mdb"), another), binary(64));
        makeDatabase(pf.path(QStringLiteral("Backup/Trip.mdb")), {QStringLiteral("Trip")});
        writeFile(pf.path(QStringLiteral("Backup/TripAttachments/p.jpg")), binary(4));
        writeFile(path(QStringLiteral("Backup/TripAttachments"), tag) + QStringLiteral("/p.jpg"), binary(5));
        makeDatabase(path(QStringLiteral("Backup/Trip.mdb"), tag), {QStringLiteral("Someone")});
        writeFile(pf.path(QStringLiteral("Backup/Trip.new-york/plan.txt")), "a person's own folder");
        writeFile(pf.path(QStringLiteral("Backup/Notes.new-0123456789abcd")), "a tag one letter too long");
        writeFile(pf.path(QStringLiteral("Kinvault.mdb.intent.commit")), "notes, not a record");
        writeFile(elsewhere.filePath(QStringLiteral("kept/a.pdf")), "reached through a link");
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("kept")), path(QStringLiteral("Attachments"), another)));
        const QMap<QString, QByteArray> kept = tree(pf.path());
        // The program's copies, marked, in the "Backup" folder: reached through a link, they are kept too.
        const QString backupTag = QStringLiteral("00000000000zz");
        makeDatabase(path(QStringLiteral("Backup/KinvaultBackup.mdb"), backupTag), {QStringLiteral("Copied")});
        files::markDatabase(path(QStringLiteral("Backup/KinvaultBackup.mdb"), backupTag), backupTag);
        files::makeMarkedFolder(path(QStringLiteral("Backup/KinvaultBackupAttachments"), backupTag), backupTag);
        writeFile(path(QStringLiteral("Backup/KinvaultBackupAttachments"), backupTag) + QStringLiteral("/b.pdf"), binary(8));
        writeFile(path(QStringLiteral("Backup/Cut.mdb"), backupTag), QByteArray());
        const QMap<QString, QByteArray> keptElsewhere = tree(elsewhere.path());
        // The program's copies, marked, in the household.
        const QString stagedTag = QStringLiteral("000000000001a");
        makeDatabase(path(QStringLiteral("Kinvault.mdb"), stagedTag), {QStringLiteral("Staged")});
        files::markDatabase(path(QStringLiteral("Kinvault.mdb"), stagedTag), stagedTag);
        writeFile(path(QStringLiteral("Kinvault.mdb"), stagedTag) + QStringLiteral("-journal"), "journal");
        files::makeMarkedFolder(path(QStringLiteral("Attachments"), stagedTag), stagedTag);
        writeFile(path(QStringLiteral("Attachments"), stagedTag) + QStringLiteral("/a.pdf"), binary(8), true);
        writeFile(pf.path(QStringLiteral("Kinvault.mdb.intent.tmp")), "{");
        startUp();
        QVERIFY(pf.boxes.boxes.isEmpty());
        endProgram();
        QCOMPARE(tree(pf.path()), kept);
        if (linkedBackup) QCOMPARE(tree(elsewhere.path()), keptElsewhere);
    }

    // The start's clean-up stopped after any of its steps, as by a kill, while it removes the staged copies
    // of a change that no record names: a folder of attachments and a database with its journal file. A
    // copy's mark is the last of it to go, so what is left still shows it is the change's, and the next
    // start removes the rest; nothing else is touched.
    void stoppedCleanUpIsFinishedAtTheNextStart() {
        int stops = 0;
        for (int step = 1;; ++step) {
            const QByteArray at = QStringLiteral("step %1").arg(step).toUtf8();
            TempProgramFolder pf;
            household(pf);
            const QMap<QString, QByteArray> kept = tree(pf.path());
            const QString tag = QStringLiteral("000000000001a");
            const QString database = pf.path(QStringLiteral("Kinvault.mdb.new-") + tag);
            const QString folder = pf.path(QStringLiteral("Backup/KinvaultBackupAttachments.new-") + tag);
            makeDatabase(database, {QStringLiteral("Staged")});
            files::markDatabase(database, tag);
            writeFile(database + QStringLiteral("-journal"), "journal");
            files::makeMarkedFolder(folder, tag);
            for (int i = 0; i < 5; ++i) writeFile(folder + QStringLiteral("/%1.pdf").arg(i), binary(1), i == 2);
            writeFile(folder + QStringLiteral("/sub/inner.pdf"), binary(1));
            pf.boxes.clearBoxes();
            if (!startStoppedAfter(step)) break;
            ++stops;
            pf.boxes.clearBoxes();
            startUp();
            QVERIFY2(pf.boxes.boxes.isEmpty(), at.constData());
            endProgram();
            QVERIFY2(tree(pf.path()) == kept,
                     qPrintable(QString::fromUtf8(at) + QLatin1Char(' ') + tree(pf.path()).keys().join(QLatin1Char(' '))));
        }
        // After the database's journal file, and after each entry of the folder.
        QCOMPARE(stops, 7);
    }

    // Staged copies the start's clean-up cannot remove (the backup folder write-protected): each failure is
    // written to the debug log and shown to no one, the clean-up goes on to the other leftovers, and the
    // household opens as usual. What stays still carries its mark, and a later start removes it.
    void leftoverThatCannotBeRemovedIsSteppedOver() {
        TempProgramFolder pf;
        household(pf);
        const QMap<QString, QByteArray> kept = tree(pf.path());
        const QString tag = QStringLiteral("000000000001a");
        const QString here = pf.path(QStringLiteral("Kinvault.mdb.new-") + tag);
        const QString database = pf.path(QStringLiteral("Backup/KinvaultBackup.mdb.new-") + tag);
        const QString folder = pf.path(QStringLiteral("Backup/KinvaultBackupAttachments.new-") + tag);
        // Removed after the backup folder's copies: a journal whose writing was cut short.
        const QString record = pf.path(QStringLiteral("Kinvault.mdb.intent.tmp"));
        for (const QString& path : {here, database}) {
            makeDatabase(path, {QStringLiteral("Staged")});
            files::markDatabase(path, tag);
        }
        writeFile(database + QStringLiteral("-journal"), "journal");
        files::makeMarkedFolder(folder, tag);
        writeFile(folder + QStringLiteral("/a.pdf"), binary(1));
        writeFile(record, "{");
        pf.boxes.clearBoxes();

        {
            DebugLog log;
            ReadOnlyFolder ro(pf.path(QStringLiteral("Backup")));
            QVERIFY(ro.holds());
            int shown = 0;
            QVERIFY(tryStartUp(&shown));
            QCOMPARE(shown, 1);
            QVERIFY2(pf.boxes.boxes.isEmpty(), qPrintable(titles(pf).join(QLatin1Char('/'))));
            QVERIFY(!QFileInfo::exists(here));
            QVERIFY(!QFileInfo::exists(record));
            QVERIFY(files::carriesMark(database, true, tag));
            QVERIFY(QFileInfo::exists(database + QStringLiteral("-journal")));
            QVERIFY(QFileInfo(folder).isDir());
            QCOMPARE(log.lines.filter(database).size(), 1);
            QCOMPARE(log.lines.filter(folder).size(), 1);
            QCOMPARE(log.lines.size(), 2);
        }

        startUp();
        QVERIFY(pf.boxes.boxes.isEmpty());
        endProgram();
        QVERIFY2(tree(pf.path()) == kept, qPrintable(tree(pf.path()).keys().join(QLatin1Char(' '))));
    }

    // A restore killed after its commit, before it finished, and the household opened over it in that
    // state (as when its finishing failed and the new household opened all the same): a backup later in
    // the run finishes the change first, and the open database loses its mark for good, also after the
    // next write through its connection.
    void openDatabaseLosesItsMarkForGood() {
        const Operation op{QStringLiteral("restore"), this};
        const QString record = QStringLiteral("Kinvault.mdb.intent");
        for (int step = 1;; ++step) {
            TempProgramFolder pf;
            QVERIFY(op.killedAfter(pf, step));
            if (!pf.read(record).contains("\"committed\": true")) continue;
            const QString database = pf.path(QStringLiteral("Kinvault.mdb"));
            QVERIFY(applicationId(database) != 0);
            gConnection = Connection::open(database);
            pf.boxes.clearBoxes();
            for (const int answer : {vbYes, vbOK, vbOK}) pf.boxes.answer(answer);
            pf.boxes.chooseFile(pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")));
            QVERIFY(BackupDB());
            QCOMPARE(titles(pf), (QStringList{QStringLiteral("Backup Database Size Requirements"), QStringLiteral("Database Restored"),
                                              QStringLiteral("Backup Database Information")}));
            QVERIFY(!QFileInfo::exists(pf.path(record)));
            addMember(QStringLiteral("Later"));
            gConnection.reset();
            QCOMPARE(applicationId(database), 0);
            break;
        }
    }

    // A database's mark tells changes apart: among a few thousand changes' tags, no two give one mark.
    void marksTellChangesApart() {
        TempProgramFolder pf;
        const QString path = pf.path(QStringLiteral("marked.mdb"));
        makeDatabase(path, {});
        QSet<qint64> marks;
        QRandomGenerator random(20261214);
        const int tags = 3000;
        for (int i = 0; i < tags; ++i) {
            files::markDatabase(path, QString::number(random.generate64(), 36).rightJustified(13, QLatin1Char('0')));
            marks << applicationId(path);
        }
        QCOMPARE(marks.size(), tags);
        QVERIFY(!marks.contains(0));
    }

    // A backup to a stick killed while it copies the database, after any write of the copy (or before its
    // first): the copy carries the change's mark from its first bytes, so the next start removes it with
    // the rest of the change, and the older backup set on the stick is as it was, byte for byte.
    void backupCutDuringItsDatabaseCopyLeavesNothing() {
        int cuts = 0;
        for (int write = -1;; ++write) {
            const QByteArray at = QStringLiteral("write %1").arg(write).toUtf8();
            TempProgramFolder pf;
            household(pf);
            // A household large enough for its copy to take several writes.
            Db().executeScript(
                QStringLiteral("INSERT INTO Person (LegalName) SELECT 'Member ' || hex(randomblob(400)) FROM "
                               "(WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 600) SELECT i FROM c)"));
            QTemporaryDir stick;
            const QString backup = stick.filePath(QStringLiteral("KinvaultBackup.mdb"));
            makeDatabase(backup, {QStringLiteral("Old")});
            writeFile(stick.filePath(QStringLiteral("KinvaultBackupAttachments/old.pdf")), "older attachment");
            const QMap<QString, QByteArray> older = tree(stick.path());
            pf.boxes.answer(vbYes);
            pf.boxes.chooseFile(backup);
            watch::states.clear();
            watch::armed = true;
            // Stopped once the copy is whole, before anything else is staged.
            StopAfterFileStep(2);
            QVERIFY_THROWS_EXCEPTION(FileStepsStopped, BackupDB());
            watch::armed = false;
            if (write >= int(watch::states.size())) break;
            const QStringList staged =
                QDir(stick.path()).entryList({QStringLiteral("KinvaultBackup.mdb.new-*")}, QDir::Files | QDir::Hidden | QDir::System);
            QCOMPARE(staged.size(), 1);
            // What the disk held when the copy was cut: nothing yet, or all up to that write.
            writeFile(stick.filePath(staged[0]), write < 0 ? QByteArray() : watch::states[size_t(write)]);
            ++cuts;
            pf.boxes.clearBoxes();
            startUp();
            QCOMPARE(titles(pf), QStringList{QStringLiteral("No Backup")});
            QVERIFY2(tree(stick.path()) == older,
                     qPrintable(QString::fromUtf8(at) + QLatin1Char(' ') + tree(stick.path()).keys().join(QLatin1Char(' '))));
            endProgram();
        }
        QVERIFY(cuts > 3);
    }

    // While another running copy of the program changes the files, a start-up leaves its journal and
    // staged files alone and does not open the household: a start is refused by the copy's lock, and a
    // program that claimed the household before that copy took the lock (it found none to be had) does
    // not settle the change under it. Once the copy has gone, the next start-up settles them.
    void startUpLeavesAnotherCopysChangeAlone() {
        TempProgramFolder pf;
        household(pf);
        const Snapshot before = snapshot(pf);
        makeDatabase(pf.path(QStringLiteral("Backup/x.mdb")), {QStringLiteral("Eve")});
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(pf.path(QStringLiteral("Backup/x.mdb")));
        StopAfterFileStep(3);
        QVERIFY_THROWS_EXCEPTION(FileStepsStopped, OpenDB());
        const QStringList working = workFiles(pf);
        QVERIFY(working.contains(QStringLiteral("Kinvault.mdb.intent")));
        {
            QLockFile otherCopy(pf.path(QStringLiteral("Kinvault.mdb.lock")));
            QVERIFY(otherCopy.tryLock(0));
            pf.boxes.clearBoxes();
            QVERIFY(!tryStartUp());
            QVERIFY(!gConnection);
            QCOMPARE(titles(pf), QStringList{QStringLiteral("Household In Use")});
            pf.boxes.clearBoxes();
            QVERIFY(!SettleUnfinishedChanges());
            QCOMPARE(titles(pf), QStringList{QStringLiteral("Unfinished Change Left Alone")});
            QCOMPARE(pf.boxes.boxes[0].text,
                     QStringLiteral("Another copy of the program is changing the household's files.  An unfinished change "
                                    "of those files was found and left as it is, and the household was not opened.  Start "
                                    "the program again when the other copy has finished."));
            QStringList withLock = working + QStringList{QStringLiteral("Kinvault.mdb.lock")};
            withLock.sort();
            QCOMPARE(workFiles(pf), withLock);
        }
        pf.boxes.clearBoxes();
        startUp();
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Database Not Restored")});
        QCOMPARE(members(), before.members);
        endProgram();
        QCOMPARE(workFiles(pf), QStringList());
    }

    // Every copy of the household's database a change makes opens to nobody but this account from its first
    // page, and the attachments it copies lie in folders of this account's alone while they are written. Whole,
    // it opens to nobody who cannot open what it copies where it stands (a backup: the household's database; a
    // restore or start-up restore: the set's; a fresh start: the template), a class that a folder in front of
    // that keeps out included, and it is no wider than the database it replaces (a backup: an earlier backup).
    // Never set-ID bits, always readable and writable by its owner.
    void everyCopyIsThisAccountsAloneUntilWhole_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("into");       // the backup's folder in the household folder
        QTest::addColumn<int>("folderMode");     // of the backup's folder, or of the set's ("Backup"); 0: as made
        QTest::addColumn<int>("householdFolder");  // the household folder's mode
        QTest::addColumn<int>("householdMode");  // the household database's mode; 0: none stands
        QTest::addColumn<int>("other");          // an earlier backup at the backup's name, the set restored or the template
        QTest::addColumn<int>("expected");
        QTest::newRow("backup into a folder others may read") << "backup" << "Stick" << 0755 << 0700 << 0600 << 0 << 0600;
        QTest::newRow("backup into a folder every account writes") << "backup" << "Shared" << 01777 << 0700 << 0600 << 0 << 0600;
        QTest::newRow("backup into the household's Backup folder") << "backup" << "Backup" << 0 << 0700 << 0600 << 0 << 0600;
        QTest::newRow("backup of a household others may read") << "backup" << "Stick" << 0755 << 0755 << 0644 << 0 << 0644;
        QTest::newRow("backup of a household others may read behind a private folder")
            << "backup" << "Stick" << 0755 << 0700 << 0644 << 0 << 0600;
        QTest::newRow("backup of it into a folder every account writes") << "backup" << "Shared" << 01777 << 0700 << 0644 << 0 << 0600;
        QTest::newRow("backup of a household behind a folder its group enters") << "backup" << "Stick" << 0755 << 0750 << 0644 << 0 << 0640;
        QTest::newRow("backup over the person's own private backup") << "backup" << "Backup" << 0 << 0755 << 0640 << 0600 << 0600;
        QTest::newRow("backup over a backup others may read") << "backup" << "Backup" << 0 << 0755 << 0600 << 0644 << 0600;
        QTest::newRow("backup of a household with set-ID bits") << "backup" << "Stick" << 0755 << 0750 << 06640 << 0 << 0640;
        QTest::newRow("backup of a household its owner may only read") << "backup" << "Stick" << 0755 << 0755 << 0400 << 0 << 0600;
        QTest::newRow("restore of a set others may read") << "restore" << "" << 0 << 0755 << 0600 << 0644 << 0600;
        QTest::newRow("restore into a household with set-ID bits") << "restore" << "" << 0 << 0750 << 02640 << 0644 << 0640;
        QTest::newRow("restore of a set behind a private folder") << "restore" << "" << 0700 << 0755 << 0644 << 0644 << 0600;
        QTest::newRow("fresh start") << "fresh start" << "" << 0 << 0750 << 0640 << 0644 << 0640;
        QTest::newRow("fresh start behind a private folder") << "fresh start" << "" << 0 << 0700 << 0644 << 0644 << 0600;
        QTest::newRow("fresh start from a private template") << "fresh start" << "" << 0 << 0755 << 0644 << 0600 << 0600;
        QTest::newRow("start-up restore") << "start-up restore" << "" << 0 << 0750 << 0 << 0640 << 0640;
        QTest::newRow("start-up restore of a set with set-ID bits") << "start-up restore" << "" << 0 << 0755 << 0 << 04644 << 0644;
        QTest::newRow("start-up restore of a set behind a private folder") << "start-up restore" << "" << 0700 << 0755 << 0 << 0644 << 0600;
        QTest::newRow("start-up restore beside an unusable database") << "start-up restore" << "" << 0 << 0755 << 0600 << 0644 << 0600;
    }
    void everyCopyIsThisAccountsAloneUntilWhole() {
        QFETCH(QString, operation);
        QFETCH(QString, into);
        QFETCH(int, folderMode);
        QFETCH(int, householdFolder);
        QFETCH(int, householdMode);
        QFETCH(int, other);
        QFETCH(int, expected);
        const mode_t umaskWas = ::umask(022);
        const auto restoreUmask = qScopeGuard([&] { ::umask(umaskWas); });
        const bool startUp = operation == QLatin1String("start-up restore");
        TempProgramFolder pf(!startUp);
        QCOMPARE(::chmod(QFile::encodeName(pf.path()).constData(), mode_t(householdFolder)), 0);
        const QString database = pf.path(QStringLiteral("Kinvault.mdb"));
        if (startUp) {
            pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef());
            SetSplashWait([](double) {});
            MainWindow().show = [] {};
            if (householdMode) pf.write(QStringLiteral("Kinvault.mdb"), "damaged");
        } else {
            household(pf);
            writeFile(pf.path(QStringLiteral("Attachments/sub/inner.txt")), "below a sub-folder");
        }
        const auto mode = [](const QString& path) {
            struct stat st{};
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        if (householdMode) QCOMPARE(::chmod(QFile::encodeName(database).constData(), mode_t(householdMode)), 0);
        if (householdMode) QCOMPARE(mode(database), householdMode);
        QString result = database, set = pf.path(QStringLiteral("Backup/x.mdb"));
        if (operation == QLatin1String("backup")) {
            QVERIFY(QDir(pf.path()).mkpath(into));
            if (folderMode) QCOMPARE(::chmod(QFile::encodeName(pf.path(into)).constData(), mode_t(folderMode)), 0);
            result = pf.path(into + QStringLiteral("/KinvaultBackup.mdb"));
            if (other) makeDatabase(result, {QStringLiteral("Old")});
            if (other) QCOMPARE(::chmod(QFile::encodeName(result).constData(), mode_t(other)), 0);
            pf.boxes.chooseFile(result);
        } else if (operation != QLatin1String("fresh start")) {
            makeDatabase(set, {QStringLiteral("Eve")});
            writeFile(pf.path(QStringLiteral("Backup/xAttachments/e.pdf")), binary(3));
            QCOMPARE(::chmod(QFile::encodeName(set).constData(), mode_t(other)), 0);
            if (folderMode) QCOMPARE(::chmod(QFile::encodeName(pf.path(QStringLiteral("Backup"))).constData(), mode_t(folderMode)), 0);
            if (startUp) pf.boxes.answer(vbOK);
            pf.boxes.chooseFile(set);
        } else {
            QCOMPARE(::chmod(QFile::encodeName(pf.path(QStringLiteral("Kinvault_Empty.mdb"))).constData(), mode_t(other)), 0);
        }
        pf.boxes.answer(vbYes);
        watch::modes.clear();
        copies::seen.clear();
        watch::armed = copies::armed = true;
        const bool done = operation == QLatin1String("backup")        ? BackupDB()
                          : operation == QLatin1String("restore")     ? OpenDB()
                          : operation == QLatin1String("fresh start") ? NewDB()
                                                                      : Main();
        watch::armed = copies::armed = false;
        QVERIFY2(done, qPrintable(titles(pf).join(QStringLiteral(", "))));

        QVERIFY(!watch::modes.empty());
        QCOMPARE(std::set<unsigned>(watch::modes.begin(), watch::modes.end()), std::set<unsigned>{0600});
        QCOMPARE(mode(result), expected);
        if (operation == QLatin1String("backup") || operation == QLatin1String("restore")) {
            QVERIFY(!copies::seen.isEmpty());
            QCOMPARE(QSet<QString>(copies::seen.begin(), copies::seen.end()), QSet<QString>{QStringLiteral("0600 in 0700")});
        }
    }

    // A backup made in a family's shared folder, whose files take another group, opens to no account of that
    // group that could not open the household: its database, its attachments folder and every folder and file
    // in it take the group of what they copy, or, where the system refuses, their group gets no more than every
    // other account. Nor is a backup wider than the one it replaces: an earlier backup of another group lets
    // neither group in, and one reached through a link is the file the link leads to.
    void aBackupOpensToNoOtherGroup_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("householdFolder");
        QTest::addColumn<int>("householdMode");
        QTest::addColumn<QString>("earlier");     // what stands at the backup's name: "", "another group's", "a link"
        QTest::addColumn<int>("expected");        // the database's mode; its attachment files and folders alike
        QTest::addColumn<bool>("householdsGroup");
        QTest::newRow("the household's group given") << false << 0750 << 0640 << "" << 0640 << true;
        QTest::newRow("refused, a household its group may read") << true << 0750 << 0640 << "" << 0600 << false;
        QTest::newRow("refused, a household every account may read") << true << 0755 << 0644 << "" << 0644 << false;
        QTest::newRow("over an earlier backup of another group") << false << 0750 << 0640 << "another group's" << 0600 << true;
        QTest::newRow("over a link to a private file") << false << 0755 << 0644 << "a link" << 0600 << true;
    }
    void aBackupOpensToNoOtherGroup() {
        QFETCH(bool, refused);
        QFETCH(int, householdFolder);
        QFETCH(int, householdMode);
        QFETCH(QString, earlier);
        QFETCH(int, expected);
        QFETCH(bool, householdsGroup);
        TempProgramFolder pf;
        household(pf);
        const auto path = [&](const QString& name) { return QFile::encodeName(pf.path(name)); };
        const QByteArray database = path(QStringLiteral("Kinvault.mdb"));
        QVERIFY(QDir().mkpath(pf.path(QStringLiteral("Shared"))));
        struct stat db{};
        QCOMPARE(::stat(database.constData(), &db), 0);
        const gid_t family = db.st_gid + 4242;
        // A family's shared folder: what is made in it takes the folder's group.
        if (::chown(path(QStringLiteral("Shared")).constData(), static_cast<uid_t>(-1), family) != 0)
            QSKIP("a folder of another group is made by the privileged user");
        QCOMPARE(::chmod(path(QStringLiteral("Shared")).constData(), 02775), 0);
        QCOMPARE(::chmod(path(QString()).constData(), mode_t(householdFolder)), 0);
        QCOMPARE(::chmod(database.constData(), mode_t(householdMode)), 0);
        // The household's attachments as open as its database, a sub-folder with them.
        writeFile(pf.path(QStringLiteral("Attachments/sub/inner.pdf")), "below a sub-folder");
        const int fileMode = householdMode & 0666, folderMode = fileMode | ((fileMode & 0444) >> 2);
        for (const QString& f : QDir(pf.path(QStringLiteral("Attachments"))).entryList(QDir::Files))
            QCOMPARE(::chmod(path(QStringLiteral("Attachments/") + f).constData(), mode_t(fileMode)), 0);
        QCOMPARE(::chmod(path(QStringLiteral("Attachments/sub/inner.pdf")).constData(), mode_t(fileMode)), 0);
        for (const QString& f : {QStringLiteral("Attachments/sub"), QStringLiteral("Attachments")})
            QCOMPARE(::chmod(path(f).constData(), mode_t(folderMode)), 0);
        const QString backup = pf.path(QStringLiteral("Shared/KinvaultBackup.mdb"));
        if (earlier == QLatin1String("another group's")) {
            makeDatabase(backup, {QStringLiteral("Old")});
            QCOMPARE(::chmod(QFile::encodeName(backup).constData(), 0640), 0);
            QCOMPARE(::chown(QFile::encodeName(backup).constData(), static_cast<uid_t>(-1), family), 0);
        } else if (earlier == QLatin1String("a link")) {
            makeDatabase(pf.path(QStringLiteral("private.mdb")), {QStringLiteral("Old")});
            QCOMPARE(::chmod(path(QStringLiteral("private.mdb")).constData(), 0600), 0);
            QVERIFY(QFile::link(pf.path(QStringLiteral("private.mdb")), backup));
        }
        pf.boxes.chooseFile(backup);
        pf.boxes.answer(vbYes);
        refuseGroup = refused;
        const bool done = BackupDB();
        refuseGroup = false;
        QVERIFY(done);
        const auto made = [](const QString& p) {
            struct stat st{};
            if (::lstat(QFile::encodeName(p).constData(), &st) != 0) st.st_mode = 0;
            return st;
        };
        QCOMPARE(int(made(backup).st_mode & 07777), expected);
        QCOMPARE(made(backup).st_gid == db.st_gid, householdsGroup);
        if (!earlier.isEmpty()) return;
        // The attachments: each as the database beside it, files without the search bit.
        const QString set = BackupSetFolder(backup);
        for (const QString& f : {QStringLiteral("/Per_1_1_1.pdf"), QStringLiteral("/sub/inner.pdf"), QStringLiteral("/sub"), QString()}) {
            const struct stat st = made(set + f);
            const int want = S_ISDIR(st.st_mode) ? expected | ((expected & 0444) >> 2) : expected & 0666;
            QVERIFY2(int(st.st_mode & 07777) == want && (st.st_gid == db.st_gid) == householdsGroup,
                     qPrintable(QStringLiteral("%1 %2 group %3").arg(f).arg(st.st_mode & 07777, 4, 8).arg(st.st_gid)));
        }
    }

    // Which classes of a file's readers the folders in front of it keep out: a class that lacks the search bit
    // of one of them, or may lack it, is out. A folder of another group or account may hold members of either
    // class; what its own bits let through decides, and where a class may meet either answer, it is out.
    void whatTheFoldersInFrontKeepOut_data() {
        QTest::addColumn<QList<int>>("modes");    // the folders from the outermost down to the file's
        QTest::addColumn<QList<int>>("owners");   // 0: the file's account and group, 1: another group, 2: another account
        QTest::addColumn<int>("expected");
        QTest::newRow("open folders") << QList<int>{0755, 0755} << QList<int>{0, 0} << 0;
        QTest::newRow("a private folder") << QList<int>{0755, 0700} << QList<int>{0, 0} << 077;
        QTest::newRow("a private folder further out") << QList<int>{0700, 0755} << QList<int>{0, 0} << 077;
        QTest::newRow("a folder its group enters") << QList<int>{0755, 0750} << QList<int>{0, 0} << 007;
        QTest::newRow("a folder only others enter") << QList<int>{0755, 0705} << QList<int>{0, 0} << 070;
        QTest::newRow("a folder another group enters") << QList<int>{0755, 0750} << QList<int>{0, 1} << 077;
        QTest::newRow("a folder every account enters, of another group") << QList<int>{0755, 0755} << QList<int>{0, 1} << 0;
        QTest::newRow("a folder others enter, not its own group") << QList<int>{0755, 0705} << QList<int>{0, 1} << 077;
        QTest::newRow("another account's folder every account enters") << QList<int>{0711, 0755} << QList<int>{2, 0} << 0;
        QTest::newRow("another account's folder it may not enter itself") << QList<int>{0055, 0755} << QList<int>{2, 0} << 077;
    }
    void whatTheFoldersInFrontKeepOut() {
        QFETCH(QList<int>, modes);
        QFETCH(QList<int>, owners);
        QFETCH(int, expected);
        QTemporaryDir base;
        QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        QString folder = base.path();
        const uid_t account = ::geteuid();
        const gid_t group = ::getegid();
        for (qsizetype i = 0; i < modes.size(); ++i) {
            folder += QStringLiteral("/f%1").arg(i);
            QVERIFY(QDir().mkdir(folder));
            const QByteArray at = QFile::encodeName(folder);
            if (owners[i] && ::chown(at.constData(), owners[i] == 2 ? account + 4242 : uid_t(-1), group + 4242) != 0)
                QSKIP("a folder of another account or group is made by the privileged user");
            QCOMPARE(::chmod(at.constData(), mode_t(modes[i])), 0);
        }
        // Through a link, the folders the file really stands in.
        const QString link = base.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(folder, link));
        for (const QString& f : {folder, link}) QCOMPARE(files::keptOut(f, account, group), unsigned(expected));
    }

    // A disk that keeps no permissions (a memory stick's FAT) refuses every copy its bits and group: the backup
    // is made all the same, each of its files and folders as it was made, this account's alone.
    void aBackupOntoADiskWithoutPermissionsIsMade() {
        TempProgramFolder pf;
        household(pf);
        writeFile(pf.path(QStringLiteral("Attachments/sub/inner.pdf")), "below a sub-folder");
        QCOMPARE(::chmod(QFile::encodeName(pf.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(pf.path(QStringLiteral("Kinvault.mdb"))).constData(), 0644), 0);
        const QString backup = pf.path(QStringLiteral("Stick/KinvaultBackup.mdb"));
        QVERIFY(QDir().mkpath(pf.path(QStringLiteral("Stick"))));
        pf.boxes.chooseFile(backup);
        pf.boxes.answer(vbYes);
        refuseBits = true;
        const bool done = BackupDB();
        refuseBits = false;
        QVERIFY2(done, qPrintable(titles(pf).join(QStringLiteral(", "))));
        QCOMPARE(titles(pf),
                 (QStringList{QStringLiteral("Backup Database Size Requirements"), QStringLiteral("Backup Database Information")}));
        QCOMPARE(tree(BackupSetFolder(backup)).keys().size(), tree(pf.path(QStringLiteral("Attachments"))).keys().size());
        const QString set = BackupSetFolder(backup);
        for (const QString& f :
             {backup, set, set + QStringLiteral("/sub"), set + QStringLiteral("/sub/inner.pdf"), set + QStringLiteral("/Per_1_1_1.pdf")}) {
            struct stat st{};
            QCOMPARE(::stat(QFile::encodeName(f).constData(), &st), 0);
            QVERIFY2((st.st_mode & 077) == 0, qPrintable(QStringLiteral("%1 %2").arg(f).arg(st.st_mode & 07777, 4, 8)));
        }
    }

    // A copy that fails lets go of its file: the room it took is free again as soon as the box shows, and the disk
    // can be taken out. A backup onto a disk with room for the database but not for an attachment fails, and no
    // file of the backup is still held open.
    void aFailedCopyLetsGoOfItsFile() {
        TempProgramFolder pf;
        household(pf);
        writeFile(pf.path(QStringLiteral("Attachments/scan.pdf")), binary(1600));
        const QString backup = pf.path(QStringLiteral("Stick/KinvaultBackup.mdb"));
        QVERIFY(QDir().mkpath(pf.path(QStringLiteral("Stick"))));
        pf.boxes.chooseFile(backup);
        pf.boxes.answer(vbYes);
        // Files of no more than a megabyte, as on a small stick.
        struct rlimit was{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &was), 0);
        const struct rlimit small{1 << 20, was.rlim_max};
        const auto signalWas = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool done = BackupDB();
        ::setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, signalWas);
        QVERIFY(!done);
        QVERIFY(!titles(pf).isEmpty());
        for (const QFileInfo& fd :
             QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            const QString held = fd.symLinkTarget();
            QVERIFY2(!held.startsWith(pf.path()) || QFileInfo::exists(held), qPrintable(held));
        }
    }

    // A copy of a file that carries an access list, or that stands behind a folder that carries one, opens to its
    // owner alone: the list may keep out, or let in, anyone of either class. No copy carries an access list, also
    // where the folder it is made in passes its own on.
    void anAccessListLeavesTheCopyToItsOwner_data() {
        QTest::addColumn<QString>("where");   // what carries the list
        QTest::addColumn<int>("expected");    // the backup's database and attachment files
        QTest::newRow("a folder in front of the household") << "household folder" << 0600;
        QTest::newRow("the household's database and attachments") << "files" << 0600;
        QTest::newRow("the folder the backup is made in, for what is made in it") << "backup folder" << 0644;
    }
    void anAccessListLeavesTheCopyToItsOwner() {
        QFETCH(QString, where);
        QFETCH(int, expected);
        TempProgramFolder pf;
        household(pf);
        writeFile(pf.path(QStringLiteral("Attachments/sub/inner.pdf")), "below a sub-folder");
        const auto at = [&](const QString& name) { return QFile::encodeName(pf.path(name)); };
        QCOMPARE(::chmod(at(QString()).constData(), 0755), 0);
        for (const QString& f :
             {QStringLiteral("Kinvault.mdb"), QStringLiteral("Attachments/Per_1_1_1.pdf"), QStringLiteral("Attachments/sub/inner.pdf")})
            QCOMPARE(::chmod(at(f).constData(), 0644), 0);
        for (const QString& f : {QStringLiteral("Attachments"), QStringLiteral("Attachments/sub")})
            QCOMPARE(::chmod(at(f).constData(), 0755), 0);
        QVERIFY(QDir().mkpath(pf.path(QStringLiteral("Stick"))));
        QCOMPARE(::chmod(at(QStringLiteral("Stick")).constData(), 0755), 0);
        constexpr unsigned kNamed = 65532;
        bool set = true;
        if (where == QLatin1String("household folder")) {
            // A home others may enter, but one account may not.
            set = setAccessList(pf.path(), "system.posix_acl_access", {{kUser, 0, kNamed}}, 05, 05, 05);
        } else if (where == QLatin1String("files")) {
            // Readable by one account more than the bits say; they show the list's mask as the group's.
            for (const QString& f : {QStringLiteral("Kinvault.mdb"), QStringLiteral("Attachments/Per_1_1_1.pdf")}) {
                QCOMPARE(::chmod(at(f).constData(), 0600), 0);
                set = set && setAccessList(pf.path(f), "system.posix_acl_access", {{kUser, 04, kNamed}}, 0, 04, 0, 06);
            }
        } else {
            set = setAccessList(pf.path(QStringLiteral("Stick")), "system.posix_acl_default", {{kUser, 07, kNamed}}, 05, 07, 05);
        }
        if (!set) QSKIP("this disk keeps no access lists");
        const QString backup = pf.path(QStringLiteral("Stick/KinvaultBackup.mdb"));
        pf.boxes.chooseFile(backup);
        pf.boxes.answer(vbYes);
        QVERIFY2(BackupDB(), qPrintable(titles(pf).join(QStringLiteral(", "))));
        const QString set_ = BackupSetFolder(backup);
        for (const QString& f : {backup, set_ + QStringLiteral("/Per_1_1_1.pdf"), set_ + QStringLiteral("/sub/inner.pdf"),
                                 set_ + QStringLiteral("/sub"), set_}) {
            struct stat st{};
            QCOMPARE(::stat(QFile::encodeName(f).constData(), &st), 0);
            const int want = S_ISDIR(st.st_mode) ? expected | ((expected & 0444) >> 2) : expected & 0666;
            // Beside the household's files that carry a list, the others are as open as their bits say.
            const bool listed = where != QLatin1String("files") || f == backup || f.endsWith(QStringLiteral("Per_1_1_1.pdf"));
            const int wanted = listed ? want : S_ISDIR(st.st_mode) ? 0755 : 0644;
            QVERIFY2(int(st.st_mode & 07777) == wanted, qPrintable(QStringLiteral("%1 %2").arg(f).arg(st.st_mode & 07777, 4, 8)));
            QVERIFY2(::getxattr(QFile::encodeName(f).constData(), "system.posix_acl_access", nullptr, 0) < 0, qPrintable(f));
            QVERIFY2(::getxattr(QFile::encodeName(f).constData(), "system.posix_acl_default", nullptr, 0) < 0, qPrintable(f));
        }
    }

    // A restore or fresh start puts the household's "Attachments" and its own sub-folders back around the same files:
    // each keeps its whole mode (the sticky bit; the set-group-ID bit where it keeps its group; never set-user-ID),
    // its group and its access lists, whatever keeps the household's folder closed to others. Where the disk refuses
    // a list, that folder opens to its owner alone; where the system refuses a group, that group gets no more than
    // every other account, and no set-group-ID bit.
    void theHouseholdsOwnSubFoldersKeepTheirModes_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("refused");   // "", "lists", "group"
        for (const char* operation : {"restore", "fresh start"}) {
            QTest::addRow("%s", operation) << operation << "";
            QTest::addRow("%s, the disk refusing access lists", operation) << operation << "lists";
            QTest::addRow("%s, the system refusing another group", operation) << operation << "group";
        }
    }
    void theHouseholdsOwnSubFoldersKeepTheirModes() {
        QFETCH(QString, operation);
        QFETCH(QString, refused);
        const Operation op{operation, this};
        TempProgramFolder pf;
        op.prepare(pf);
        const auto at = [&](const QString& name) { return QFile::encodeName(pf.path(name)); };
        const QStringList folders{QStringLiteral("sub"), QStringLiteral("sticky"), QStringLiteral("shared"), QStringLiteral("setuid"),
                                  QStringLiteral("listed")};
        for (const QString& f : folders) writeFile(pf.path(QStringLiteral("Attachments/%1/doc.txt").arg(f)), f.toUtf8());
        struct stat st{};
        QCOMPARE(::stat(at(QStringLiteral("Attachments")).constData(), &st), 0);
        const gid_t own = st.st_gid, family = st.st_gid + 4242;
        // A family's folder in front of the household: its members reach the files "Attachments" lets every account
        // read; and a family folder inside it, whose files take the family's group.
        if (::chown(at(QString()).constData(), uid_t(-1), family) != 0 ||
            ::chown(at(QStringLiteral("Attachments/shared")).constData(), uid_t(-1), family) != 0)
            QSKIP("a folder of another group is made by the privileged user");
        QCOMPARE(::chmod(at(QString()).constData(), 0750), 0);
        const QMap<QString, int> modes{{QString(), 0755},        {QStringLiteral("sub"), 0755},   {QStringLiteral("sticky"), 01777},
                                       {QStringLiteral("shared"), 02750}, {QStringLiteral("setuid"), 04755}, {QStringLiteral("listed"), 0700}};
        for (auto it = modes.cbegin(); it != modes.cend(); ++it)
            QCOMPARE(::chmod(at(QStringLiteral("Attachments/") + it.key()).constData(), mode_t(it.value())), 0);
        // One account more may read it, and its own group nothing: the bits show the list's mask as the group's.
        constexpr unsigned kNamed = 65534;
        const QString listed = pf.path(QStringLiteral("Attachments/listed"));
        if (!setAccessList(listed, "system.posix_acl_access", {{kUser, 05, kNamed}}, 0, 05, 0) ||
            !setAccessList(listed, "system.posix_acl_default", {{kUser, 05, kNamed}}, 0, 05, 0))
            QSKIP("this disk keeps no access lists");
        const auto list = [](const QString& path, const char* name) {
            QByteArray out(256, Qt::Uninitialized);
            const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), name, out.data(), size_t(out.size()));
            out.truncate(n < 0 ? 0 : n);
            return out;
        };
        const QByteArray access = list(listed, "system.posix_acl_access"), defaults = list(listed, "system.posix_acl_default");
        QVERIFY(!access.isEmpty() && !defaults.isEmpty());

        refuseLists = refused == QLatin1String("lists");
        refuseGroup = refused == QLatin1String("group");
        const bool done = op.run(pf);
        refuseLists = refuseGroup = false;
        QVERIFY2(done, qPrintable(titles(pf).join(QStringLiteral(", "))));

        const bool listKept = refused != QLatin1String("lists"), groupKept = refused != QLatin1String("group");
        const QMap<QString, int> expected{{QString(), 0755},
                                          {QStringLiteral("sub"), 0755},
                                          {QStringLiteral("sticky"), 01777},
                                          {QStringLiteral("shared"), groupKept ? 02750 : 0700},
                                          {QStringLiteral("setuid"), 0755},
                                          {QStringLiteral("listed"), listKept ? 0750 : 0700}};
        // Every folder that is not as it was, with its mode and group.
        QStringList wrong;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QString folder = QStringLiteral("Attachments/") + it.key();
            QCOMPARE(::stat(at(folder).constData(), &st), 0);
            const gid_t group = it.key() == QLatin1String("shared") && groupKept ? family : own;
            if (int(st.st_mode & 07777) != it.value() || st.st_gid != group)
                wrong << QStringLiteral("%1 %2 group %3").arg(folder).arg(st.st_mode & 07777, 4, 8).arg(st.st_gid);
        }
        // The list itself, not one the bits make: the folder's own group still reads nothing.
        if (list(listed, "system.posix_acl_access") != (listKept ? access : QByteArray())) wrong << QStringLiteral("access list");
        if (list(listed, "system.posix_acl_default") != (listKept ? defaults : QByteArray())) wrong << QStringLiteral("default list");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
        for (const QString& f : folders)
            QCOMPARE(pf.read(QStringLiteral("Attachments/%1/doc.txt").arg(f)), f.toUtf8());
        QCOMPARE(pf.read(QStringLiteral("Attachments/sub/kept.txt")), QByteArray("sub-folders stay"));
    }

    void startupRestore_data() {
        QTest::addColumn<QByteArray>("current");   // the unusable database; empty for none
        QTest::newRow("no database") << QByteArray();
        QTest::newRow("unusable database kept aside") << QByteArray("damaged\r\n");
    }
    void startupRestore() {
        QFETCH(QByteArray, current);
        TempProgramFolder pf(false);
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef(HashPassword(QStringLiteral("pw"))));
        int shown = 0;
        SetSplashWait([](double) {});
        MainWindow().show = [&] { ++shown; };
        if (!current.isEmpty()) pf.write(QStringLiteral("Kinvault.mdb"), current);
        const QString backup = pf.path(QStringLiteral("Backup/KinvaultBackup.mdb"));
        makeDatabase(backup, {QStringLiteral("Fay")});
        const QByteArray backupBytes = pf.read(QStringLiteral("Backup/KinvaultBackup.mdb"));
        pf.boxes.answer(vbOK);
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(backup);
        QVERIFY(Main());
        QVERIFY(!gbLoggedIn);   // the start-up restore needs no login
        QCOMPARE(titles(pf), (QStringList{QString(), QStringLiteral("Restore Database Confirmation"), QString()}));
        QCOMPARE(pf.boxes.boxes[1].text,
                 QStringLiteral("When you restore a database, the current database will be destroyed.  If, for some reason, "
                                "you are wanting to restore a database and not lose the current database, you must backup "
                                "the current database before continuing this restore function.\r\n\r\nDo you want to continue?"));
        QCOMPARE(pf.boxes.boxes[2].text, QStringLiteral("Your database, ") + backup + QStringLiteral(", has been restored as ") +
                                             pf.path(QStringLiteral("Kinvault.mdb")) + QStringLiteral(", and is ready for use."));
        QCOMPARE(pf.boxes.fileRequests[0].title, QStringLiteral("Database to Restore"));
        QCOMPARE(pf.boxes.fileRequests[0].initialDir, pf.path(QStringLiteral("Backup")));
        QCOMPARE(pf.boxes.fileRequests[0].fileName, QString());
        QCOMPARE(shown, 1);
        QCOMPARE(members(), QStringList{QStringLiteral("Fay")});
        QCOMPARE(gsDbPath, pf.path(QStringLiteral("Kinvault.mdb")));
        QCOMPARE(pf.read(QStringLiteral("Backup/KinvaultBackup.mdb")), backupBytes);
        const QStringList kept = QDir(pf.path()).entryList({QStringLiteral("Kinvault-unusable-*.mdb")});
        QCOMPARE(kept.size(), current.isEmpty() ? 0 : 1);
        if (!current.isEmpty()) QCOMPARE(pf.read(kept[0]), current);
        QCOMPARE(QDir(pf.path()).entryList({QStringLiteral("Kinvault.mdb*")}), QStringList{QStringLiteral("Kinvault.mdb")});
    }

    void startupRestoreThatCannotFinishEndsTheProgram_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("title");
        QTest::newRow("declined") << AnswerNo << "Restore Database Confirmation";
        QTest::newRow("dialog cancelled") << CancelDialog << "No Database Name";
        QTest::newRow("file not there") << MissingFile << "File Does Not Exist";
        QTest::newRow("text file chosen") << TextFile << "OpenDB Error";
        QTest::newRow("read-only program folder") << ReadOnlyProgram << "OpenDB Error";
    }
    void startupRestoreThatCannotFinishEndsTheProgram() {
        QFETCH(Fault, fault);
        QFETCH(QString, title);
        TempProgramFolder pf(false);
        int shown = 0;
        SetSplashWait([](double) {});
        MainWindow().show = [&] { ++shown; };
        pf.write(QStringLiteral("Kinvault.mdb"), "damaged");
        const QString source = pf.path(QStringLiteral("Backup/b.mdb"));
        if (fault == TextFile) writeFile(source, "text");
        else if (fault != MissingFile) makeDatabase(source, {QStringLiteral("Gus")});
        pf.boxes.answer(vbOK);
        pf.boxes.answer(fault == AnswerNo ? vbNo : vbYes);
        if (fault == CancelDialog) pf.boxes.cancelFileDialog();
        else pf.boxes.chooseFile(source);
        const Snapshot before = snapshot(pf);
        {
            std::unique_ptr<ReadOnlyFolder> ro(fault == ReadOnlyProgram ? new ReadOnlyFolder(pf.path()) : nullptr);
            if (ro) QVERIFY(ro->holds());
            QVERIFY(!Main());
        }
        QCOMPARE(pf.boxes.boxes.last().title, title);
        QCOMPARE(shown, 0);
        QVERIFY(!gConnection);
        QVERIFY(snapshot(pf) == before);
        QVERIFY(Forms().isEmpty());
    }
};

QTEST_MAIN(TestDbFiles)
#include "tst_dbfiles.moc"
