/*
 * Checks the household database file operations against a temporary program folder whose message
 * boxes and file dialogs are scripted through pf.boxes. The operations are fresh start (NewDB),
 * restore (OpenDB, and at start-up through Main), backup (BackupDB) and the attachment-folder
 * copies. Each test queues answers and file choices before the call, then checks the titles and
 * texts shown, the rows and files left afterwards, and counters kept by main-window hooks. Fault
 * tests take a Snapshot after setup and inject one fault: a file-size cap, a read-only folder, an
 * unusable source or a window that refuses to close. They then require the snapshot unchanged.
 * cleanup clears the hooks and the splash callback after every test, so lambdas holding a test's
 * locals never outlive it.
 */
#include "core/dbfiles.h"
#include "core/globals.h"
#include "core/password.h"
#include "core/startup.h"
#include "platform/convert.h"
#include "platform/form.h"
#include "support/programfolder.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <csignal>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

// Writes beyond `bytes` into any file fail, as on a full disk, while the object lives.
class DiskFull {
public:
    explicit DiskFull(qint64 bytes) {
        // SIGXFSZ would end the process on the first write past the limit; with it ignored, that
        // write fails with an error that the code under test has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // The old limits are kept so that the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit drops, and it counts file size, so any single file stops growing at
        // `bytes`; DiskFull(100 * 1024) lets each file reach 100 KB. The hard limit stays as it
        // was, which lets the destructor raise the soft limit again.
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Tests scope each DiskFull in its own block, so the checks and snapshots after the block run
    // without the cap.
    ~DiskFull() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    // Limits in force before the constructor lowered them.
    rlimit m_old{};
};

#ifdef Q_OS_LINUX
// Root writes anywhere through its override of file modes; the test drops it from this thread meanwhile.
bool setDacOverride(bool on) {
    // The version 3 header uses two 32-bit data words, and a pid of 0 selects the calling thread.
    // CAP_DAC_OVERRIDE is below 32, so it lives in the first word.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    // Either syscall failing returns false, so ReadOnlyFolder then records no drop and never tries
    // to turn the override back on.
    if (syscall(SYS_capget, &header, data) != 0) return false;
    // Only the effective set changes; the permitted set keeps the capability, which is what lets a
    // later call switch it back on.
    if (on) data[0].effective |= 1u << CAP_DAC_OVERRIDE;
    else data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    return syscall(SYS_capset, &header, data) == 0;
}
#else
// Without Linux capabilities there is nothing to drop, so root runs cannot make a folder read-only
// and the holds() check fails the test instead.
bool setDacOverride(bool) { return false; }
#endif

// A folder nothing can be written into while the object lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path)) {
        // Owner read and execute stay, so the folder can still be listed and its files opened, but
        // nothing can be created, renamed or removed inside it.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
        // Root ignores file modes, so only an effective uid of 0 drops the override; m_dropped
        // records whether that worked.
        m_dropped = geteuid() == 0 && setDacOverride(false);
    }
    ~ReadOnlyFolder() {
        // The override comes back first, and then owner write is restored. Group and other get no
        // access afterwards.
        if (m_dropped) setDacOverride(true);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    }
    bool holds() const {
        QFile probe(m_path + QStringLiteral("/probe"));
        // NewOnly plus WriteOnly creates a fresh file; failure means the fault really holds for
        // this process.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        // A probe that got created is removed again, so that the folder's contents, and any
        // snapshot of them, stay as they were.
        probe.remove();
        return false;
    }

private:
    QString m_path;
    bool m_dropped = false;
};

// Every entry below a folder: files with their bytes (read-only ones marked), folders with "/".
QMap<QString, QByteArray> tree(const QString& root) {
    QMap<QString, QByteArray> out;
    // Hidden and system entries count, so files like ".index" are compared too. Without
    // FollowSymlinks the iterator lists a link but does not walk into it.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi = it.fileInfo();
        // Keys are relative to root, so two trees in different places compare equal when their
        // contents match.
        QString key = QDir(root).relativeFilePath(p);
        if (fi.isSymLink()) {
            // A link is recorded by its target with an empty value; operator[] alone inserts the
            // entry.
            out[key + QStringLiteral(" -> ") + fi.symLinkTarget()];
        } else if (fi.isDir()) {
            // Folders appear as "name/" with empty bytes, so an empty folder still counts as a
            // difference.
            out[key + QLatin1Char('/')];
        } else {
            // The read-only mark goes into the key, so a change of permission alone makes two
            // trees differ.
            if (!(fi.permissions() & QFile::WriteOwner)) key += QStringLiteral(" (read-only)");
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            out[key] = f.readAll();
        }
    }
    return out;
}

qint64 treeBytes(const QString& root) {
    qint64 n = 0;
    // Only file contents add to the sum; folders and links hold empty values. binary(40) alone
    // contributes 40960 bytes.
    for (const QByteArray& b : tree(root)) n += b.size();
    return n;
}

// Every row of every table of the open database.
QMap<QString, QVector<QVariantList>> allRows() {
    QMap<QString, QVector<QVariantList>> out;
    // Ordering by rowid keeps each table's list in a stable order, so two reads of the same data
    // compare equal; QuoteName guards table names used as identifiers.
    for (const QString& t : Db().tables()) out[t] = Db().rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QuoteName(t)));
    return out;
}

QStringList members() {
    QStringList out;
    // Legal names in ID order; these stand for the whole database in Snapshot.
    for (const QVariantList& r : Db().rows(QStringLiteral("SELECT LegalName FROM Person ORDER BY ID"))) out << r[0].toString();
    return out;
}

// What an operation that gives up must leave exactly as it was: every file of the program folder
// (backups included; no leftovers) and the open database with its rows.
struct Snapshot {
    // Tree of the whole program folder, as returned by tree().
    QMap<QString, QByteArray> files;
    // Members of the open database, or empty when no connection is open.
    QStringList members;
    // The global database path, so an operation that gives up must not switch databases either.
    QString dbPath;
    // The defaulted comparison compares all three fields in declaration order.
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const TempProgramFolder& pf) {
    // members() is called only when gConnection is set, so start-up tests with no open database
    // can still take snapshots.
    return {tree(pf.path()), gConnection ? members() : QStringList(), gsDbPath};
}

// The name goes in as a bound parameter, so "Ann O'Brien" needs no quoting.
void addMember(const QString& name) { Db().execute(QStringLiteral("INSERT INTO Person (LegalName) VALUES (?)"), {name}); }

void writeFile(const QString& path, const QByteArray& bytes, bool readOnly = false) {
    // Missing parent folders are created first, so callers can name files deep inside Backup or
    // Attachments.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // QVERIFY in a void helper returns only from the helper; QTest still records the failure for
    // the running test.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    // Read-only files get read for everyone and write for no one, which tree() reports as "
    // (read-only)".
    if (readOnly) f.setPermissions(QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
}

QByteArray binary(int kilobytes) {
    QByteArray b;
    // Bytes follow (i * 7 + i / 256) & 0xff: i = 0 gives 0, i = 1 gives 7, i = 256 gives 1793 &
    // 0xff = 1. The result holds zero bytes and is kilobytes * 1024 long, so any copy treated as
    // text would show up.
    for (int i = 0; i < kilobytes * 1024; ++i) b.append(static_cast<char>((i * 7 + i / 256) & 0xff));
    return b;
}

// Goes straight to SQLite, so the file gets only the given SQL and none of the program's schema.
// Return codes are ignored; a test that relies on the file checks the outcome itself.
void rawDatabase(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A household database at `path` with the given members.
void makeDatabase(const QString& path, const QStringList& names) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The empty household template from the built install folder gives the file the full current
    // schema.
    QFile::copy(kvtest::BuiltInstallFolder() + QStringLiteral("/Kinvault_Empty.mdb"), path);
    // The copy is made owner-writable before it is opened for inserts.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    auto c = Connection::open(path);
    // Each name becomes one Person row in list order, so members() later returns them in the same
    // order.
    for (const QString& n : names) c->execute(QStringLiteral("INSERT INTO Person (LegalName) VALUES (?)"), {n});
}

QStringList titles(const TempProgramFolder& pf) {
    QStringList t;
    // Titles of every box shown so far, in order; untitled boxes give empty strings.
    for (const auto& b : pf.boxes.boxes) t << b.title;
    return t;
}

// "" checks nothing, a trailing "*" checks the start, "%P" stands for the program folder.
void checkText(const QString& actual, QString expected, const TempProgramFolder& pf) {
    if (expected.isEmpty()) return;
    // %P is replaced before the star check, so "%P/Kinvault.mdb is a file*" checks that the text
    // starts with the program folder's own Kinvault.mdb path.
    expected.replace(QStringLiteral("%P"), pf.path());
    // On a mismatch QVERIFY2 prints the actual text.
    if (expected.endsWith(QLatin1Char('*'))) QVERIFY2(actual.startsWith(expected.chopped(1)), qPrintable(actual));
    else QCOMPARE(actual, expected);
}

// A window with unsaved work that refuses to close.
class StubbornForm : public Form {
public:
    StubbornForm() : Form(QStringLiteral("frmStubborn"), false) {}
    // Every unload attempt is cancelled, so an operation that must close all windows first has to
    // give up.
    void Form_QueryUnload(int& cancel, int) override { cancel = 1; }
};

Form* openForm(const QString& name) {
    // The form is created and loaded so that the operation under test has a window to close; tests
    // then look it up with FindForm.
    auto* f = new Form(name, false);
    f->Load();
    return f;
}

// Only the error number and its separator are compared, via the trailing star of checkText.
const QString kNotDatabase = QStringLiteral("-2147467259 - *");

// The faults a test can put in an operation's way.
enum Fault { NoFault, AnswerNo, CancelDialog, MissingFile, TextFile, NoPersonTable, DiskFullDb, DiskFullFiles,
             ReadOnlyProgram, ReadOnlyAttachments, ReadOnlyBackup, OpenDatabase, StubbornWindow, NoSource,
             FolderIsAttachments, FolderLinksToProgram, ProgramInsideFolder, NameTaken };

}  // namespace

// Registers Fault so it can be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Fault)

class TestDbFiles : public QObject {
    Q_OBJECT

    int familyLoads = 0;
    // Counts calls to the selectPersonText hook; the cancelled-dialog cases expect exactly one and
    // every other case none.
    int personTextSelections = 0;

    // Resets both counters and installs counting hooks, so each test sees only its own calls.
    void hooks() {
        familyLoads = personTextSelections = 0;
        MainWindow().loadFamily = [this] { ++familyLoads; };
        MainWindow().selectPersonText = [this] { ++personTextSelections; };
        // Destroying operations refuse to run without a login (see destroyingNeedsTheLogin), so
        // tests start logged in.
        gbLoggedIn = true;
    }

    // Members and attachments that must survive: a read-only binary document and a hidden file.
    void household(TempProgramFolder& pf) {
        hooks();
        for (const QString& n : {QStringLiteral("Ann O'Brien"), QStringLiteral("Bob")}) addMember(n);
        // The row names the same file that the folder holds, so the database and the Attachments
        // folder agree.
        Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum, fileName) VALUES ('Per_1_1', 1, 'Per_1_1_1.pdf')"));
        writeFile(pf.path(QStringLiteral("Attachments/Per_1_1_1.pdf")), binary(40), true);
        writeFile(pf.path(QStringLiteral("Attachments/.index")), "hidden");
    }

private slots:
    void cleanup() {
        // Hook lambdas capture `this` or a test's locals by reference, such as `shown` in the
        // start-up tests; resetting them keeps a dangling capture out of the next test.
        MainWindow() = MainWindowHooks{};
        SetSplashWait(nullptr);
    }

    void kilobytes_data() {
        // The rows expect bytes / 1024 rounded to two places with ties to even, and no trailing
        // zeros. 128 / 1024 = 0.125 gives 0.12 and 384 / 1024 = 0.375 gives 0.38. 10 / 1024 ≈
        // 0.0098 gives 0.01, and 209716200 / 1024 ≈ 204800.977 gives 204800.98.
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
        // The set folder is the chosen path without its last extension plus "Attachments":
        // "/p/x.2024.mdb" drops only ".mdb", a dot in a folder name is left alone, and "/p/.mdb"
        // has no base name left, so its folder is "/p/Attachments".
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
        // The household was made while logged in; only the operation itself runs logged out.
        gbLoggedIn = false;
        const Snapshot before = snapshot(pf);
        // Both operations must refuse before any dialog: one Invalid Login box, no file request
        // and no change to files or rows.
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
        // Top-level names are taken before the call and compared after it, so a fresh start must
        // leave no temporary or side files in the program folder.
        const QStringList entries = QDir(pf.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        openForm(QStringLiteral("MDIHost"));
        openForm(QStringLiteral("frmMarriage"));
        // One Yes answers the confirmation; the second, untitled box reports success and needs no
        // queued answer.
        pf.boxes.answer(vbYes);
        QVERIFY(NewDB());

        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Fresh Start Confirmation"), QString()}));
        QCOMPARE(pf.boxes.boxes[0].style, int(vbYesNo));
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("Starting with a fresh database will destroy the database you have created thus far.  If you "
                                "want to save your current database, you should use the Backup function to save your current "
                                "database before you continue with this process.\r\n\r\nNOTE also that you must clear your "
                                "password if you have set one on your current database before you start this new database.  "
                                "If you do not clear your password you will be locked out of your new database.  Do you "
                                "still want to continue?"));
        QCOMPARE(pf.boxes.boxes[1].text, QStringLiteral("Your database, ") + pf.path(QStringLiteral("Kinvault.mdb"))
                                             + QStringLiteral(", has been created and is ready for use."));
        QCOMPARE(pf.boxes.boxes[1].style, int(vbOKOnly));
        QVERIFY(members().isEmpty());
        QCOMPARE(Db().path(), pf.path(QStringLiteral("Kinvault.mdb")));
        // Files in Attachments go, read-only ones included, but sub-folders and everything in them
        // stay; with no data the folder ends empty.
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))).keys(),
                 withData ? (QStringList{QStringLiteral("sub/"), QStringLiteral("sub/kept.txt")}) : QStringList());
        QCOMPARE(familyLoads, 1);
        // MDIHost stays open while frmMarriage is closed.
        QVERIFY(FindForm(QStringLiteral("MDIHost")));
        QVERIFY(!FindForm(QStringLiteral("frmMarriage")));
        QCOMPARE(QDir(pf.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
        // The busy indicator must have been used and left balanced, with every start matched by an
        // end.
        QVERIFY(pf.boxes.busyCalls > 0);
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void freshStartThatCannotFinishChangesNothing_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("answered No") << AnswerNo << "No Changes Made"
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
        // Template faults change the copy in the program folder, which is the path that the
        // expected "File Not Found" text names.
        const QString templ = pf.path(QStringLiteral("Kinvault_Empty.mdb"));
        if (fault == MissingFile) QFile::remove(templ);
        if (fault == TextFile) writeFile(templ, "not a database\r\n");
        if (fault == NoPersonTable) {
            QFile::remove(templ);
            // A real SQLite file with no Person table; the rows expect the same not-a-database
            // error as the text file.
            rawDatabase(templ, "CREATE TABLE Other (ID INTEGER PRIMARY KEY)");
        }
        if (fault == StubbornWindow) (new StubbornForm)->Load();
        pf.boxes.answer(fault == AnswerNo ? vbNo : vbYes);
        // The snapshot is taken after all setup, so only the operation's own changes can break
        // equality.
        const Snapshot before = snapshot(pf);
        {
            // Every file is capped at 100 KB while NewDB runs.
            std::unique_ptr<DiskFull> full(fault == DiskFullDb ? new DiskFull(100 * 1024) : nullptr);
            std::unique_ptr<ReadOnlyFolder> ro;
            if (fault == ReadOnlyProgram) ro.reset(new ReadOnlyFolder(pf.path()));
            if (fault == ReadOnlyAttachments) ro.reset(new ReadOnlyFolder(pf.path(QStringLiteral("Attachments"))));
            // Makes sure the fault is real: with root unable to drop its override, the test stops
            // here instead of passing for nothing.
            if (ro) QVERIFY(ro->holds());
            QVERIFY(!NewDB());
        }
        // The second box is the failure message whose title the row gives.
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Fresh Start Confirmation"), title}));
        checkText(pf.boxes.boxes[1].text, text, pf);
        QVERIFY(snapshot(pf) == before);
        QCOMPARE(familyLoads, 0);
        // Answering No stops before any work begins, so only then is the busy indicator never
        // used.
        QCOMPARE(pf.boxes.busyCalls > 0, fault != AnswerNo);
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void backupThenRestoreGivesBackEveryRowAndByte() {
        TempProgramFolder pf;
        household(pf);
        writeFile(pf.path(QStringLiteral("Attachments/Mar_2_1_1.txt")), "deed", true);
        const QString backup = pf.path(QStringLiteral("Backup/KinvaultBackup.mdb"));
        const QString folder = pf.path(QStringLiteral("Backup/KinvaultBackupAttachments"));

        // BackupDB first asks for the file and then asks the size question, so the choice and the
        // Yes are queued before the call.
        pf.boxes.chooseFile(backup);
        pf.boxes.answer(vbYes);
        QVERIFY(BackupDB());
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Backup Database Size Requirements"),
                                         QStringLiteral("Backup Database Information")}));
        // The save dialog opens in Backup and suggests KinvaultBackup.mdb inside the program
        // folder.
        const FileDialogRequest& saveAs = pf.boxes.fileRequests[0];
        QVERIFY(saveAs.save);
        QCOMPARE(saveAs.title, QString());
        QCOMPARE(saveAs.filter, QStringLiteral("Database Files (*.mdb)|*.mdb"));
        QCOMPARE(saveAs.filterIndex, 1);
        QCOMPARE(saveAs.initialDir, pf.path(QStringLiteral("Backup")));
        QCOMPARE(saveAs.fileName, pf.path(QStringLiteral("KinvaultBackup.mdb")));
        // Expected sizes are worked out after the backup from the same files: the backup matches
        // the database byte for byte, and the attachments count only file bytes.
        const double dbKb = Kilobytes(QFileInfo(backup).size());
        const double attKb = Kilobytes(treeBytes(pf.path(QStringLiteral("Attachments"))));
        QCOMPARE(QFileInfo(backup).size(), QFileInfo(pf.path(QStringLiteral("Kinvault.mdb"))).size());
        // The size question shows the sum of the database and attachment kilobytes, as CStr prints
        // it.
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("Your backup database and attachments will require ") + CStr(dbKb + attKb)
                     + QStringLiteral(" kilobytes of space on your backup medium.  The backup will not be successful if "
                                      "you do not have sufficient space.\r\n\r\nDo you want to continue?"));
        QCOMPARE(pf.boxes.boxes[1].text, QStringLiteral("Your backup database is:  ") + backup + QStringLiteral("\r\nIt contains ")
                                             + CStr(dbKb) + QStringLiteral(" kilobytes.\r\n\r\nYour attachments are contained in: ")
                                             + folder + QStringLiteral("\r\nThere are ") + CStr(attKb)
                                             + QStringLiteral(" kilobytes of attachments. "));
        QCOMPARE(pf.boxes.boxes[1].style, vbOKOnly | vbInformation);
        // The set folder mirrors Attachments exactly, read-only marks and the hidden file
        // included.
        QCOMPARE(tree(folder), tree(pf.path(QStringLiteral("Attachments"))));

        // State at backup time, which the restore has to bring back.
        const auto rows = allRows();
        const auto files = tree(pf.path(QStringLiteral("Attachments")));
        const auto backupSet = tree(pf.path(QStringLiteral("Backup")));
        // After the backup a member is added, another is removed, a read-only attachment is
        // deleted, a new file appears and a window opens; the restore must undo every one.
        addMember(QStringLiteral("Cy"));
        Db().execute(QStringLiteral("DELETE FROM Person WHERE LegalName = 'Bob'"));
        QFile::setPermissions(pf.path(QStringLiteral("Attachments/Mar_2_1_1.txt")), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(pf.path(QStringLiteral("Attachments/Mar_2_1_1.txt")));
        writeFile(pf.path(QStringLiteral("Attachments/new.txt")), "added after the backup");
        openForm(QStringLiteral("frmMarriage"));

        // Boxes are cleared so indices start at zero again; file requests are not, so the restore
        // dialog is the second one.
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
        QCOMPARE(pf.boxes.boxes[0].style, int(vbYesNo));
        QCOMPARE(pf.boxes.boxes[1].text, QStringLiteral("Your database, ") + backup + QStringLiteral(", has been restored as \r\n")
                                             + pf.path(QStringLiteral("Kinvault.mdb")) + QStringLiteral(", and is ready for use."));
        const FileDialogRequest& open = pf.boxes.fileRequests[1];
        QVERIFY(!open.save);
        QCOMPARE(open.title, QStringLiteral("Database to Restore"));
        QCOMPARE(open.filter, QStringLiteral("Database Files (*.mdb)|*.mdb"));
        QCOMPARE(open.initialDir, pf.path());
        QCOMPARE(open.fileName, backup);   // the name last chosen in the dialog

        // Rows, attachments and the backup set itself must all match what was recorded.
        QCOMPARE(allRows(), rows);
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))), files);
        QCOMPARE(tree(pf.path(QStringLiteral("Backup"))), backupSet);
        QCOMPARE(familyLoads, 1);
        // The window opened after the backup has been closed by the restore.
        QVERIFY(!FindForm(QStringLiteral("frmMarriage")));
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void restore_data() {
        QTest::addColumn<bool>("backupFolder");
        QTest::addColumn<bool>("currentFiles");
        QTest::addColumn<bool>("olderSchema");
        QTest::newRow("backup without attachments folder") << false << true << false;
        QTest::newRow("onto an empty Attachments folder") << true << false << false;
        QTest::newRow("backup of an older version") << true << true << true;
    }
    void restore() {
        QFETCH(bool, backupFolder);
        QFETCH(bool, currentFiles);
        QFETCH(bool, olderSchema);
        TempProgramFolder pf;
        hooks();
        if (currentFiles) household(pf);
        const QString backup = pf.path(QStringLiteral("Backup/Old.mdb"));
        if (olderSchema)
            rawDatabase(backup, "CREATE TABLE Person (ID INTEGER PRIMARY KEY, LegalName TEXT);"
                                "INSERT INTO Person (LegalName) VALUES ('Dora');");
        else
            makeDatabase(backup, {QStringLiteral("Dora")});
        if (backupFolder) {
            writeFile(pf.path(QStringLiteral("Backup/OldAttachments/a.pdf")), binary(3), true);
            writeFile(pf.path(QStringLiteral("Backup/OldAttachments/b.txt")), "b");
        }
        const auto backupSet = tree(pf.path(QStringLiteral("Backup")));
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(backup);
        QVERIFY(OpenDB());
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Restore Database Confirmation"), QStringLiteral("Database Restored")}));
        QCOMPARE(members(), QStringList{QStringLiteral("Dora")});
        // The Marriage table exists only because the restore upgraded the older schema.
        QVERIFY(Db().tables().contains(QStringLiteral("Marriage")));   // brought up to date
        // Attachments become exactly the backup's set folder; with no set folder they end empty,
        // and the current household's files are gone.
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))),
                 backupFolder ? tree(pf.path(QStringLiteral("Backup/OldAttachments"))) : (QMap<QString, QByteArray>{}));
        QCOMPARE(tree(pf.path(QStringLiteral("Backup"))), backupSet);   // the backup itself is only read
        // The family is reloaded exactly once after the restore.
        QCOMPARE(familyLoads, 1);
    }

    void restoreThatCannotFinishChangesNothing_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QStringList>("boxTitles");
        QTest::addColumn<QString>("text");
        // Every row starts with the confirmation box; the ones that pass it add one more box with
        // its own title.
        const QString q = QStringLiteral("Restore Database Confirmation");
        const QString error = QStringLiteral("OpenDB Error");
        QTest::newRow("answered No") << AnswerNo << QStringList{q} << QString();
        QTest::newRow("dialog cancelled") << CancelDialog << QStringList{q, QStringLiteral("No Database Name")}
                                          << "No database name was selected to restore.";
        // The source is removed after the snapshot's setup, so the dialog returns a path that no
        // longer exists.
        QTest::newRow("file not there") << MissingFile << QStringList{q, QStringLiteral("File Does Not Exist")}
                                        << "%P/Backup/x.mdb does not exist.  No database was opened.";
        QTest::newRow("text file named x.mdb") << TextFile << QStringList{q, error} << kNotDatabase;
        QTest::newRow("database without Person") << NoPersonTable << QStringList{q, error} << kNotDatabase;
        QTest::newRow("disk full copying the database") << DiskFullDb << QStringList{q, error} << QString();
        QTest::newRow("disk full copying attachments") << DiskFullFiles << QStringList{q, error} << QString();
        QTest::newRow("read-only program folder") << ReadOnlyProgram << QStringList{q, error} << QString();
        QTest::newRow("read-only Attachments") << ReadOnlyAttachments << QStringList{q, error} << QString();
        QTest::newRow("the open database") << OpenDatabase << QStringList{q, QStringLiteral("Database In Use")}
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
        // Under DiskFullFiles the attachment is 2048 KB against a 1 MB cap, so the database copy
        // fits but the attachment copy does not.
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
        // Choosing the live database has to be refused as the database in use.
        if (fault == OpenDatabase) source = pf.path(QStringLiteral("Kinvault.mdb"));
        if (fault == NameTaken) {   // fails half-way, after the database and the old files have moved
            // The backup holds a file named "sub", while a kept sub-folder of Attachments has the
            // same name, so the restore cannot put the file in place.
            writeFile(pf.path(QStringLiteral("Backup/xAttachments/sub")), "a file");
            writeFile(pf.path(QStringLiteral("Attachments/sub/kept.txt")), "a folder");
        }
        if (fault == StubbornWindow) (new StubbornForm)->Load();
        pf.boxes.answer(fault == AnswerNo ? vbNo : vbYes);
        if (fault == CancelDialog) pf.boxes.cancelFileDialog();
        else pf.boxes.chooseFile(source);
        // Answers are queued before the snapshot, and pf.boxes is not part of it.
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
        // The last box carries the failure text, or the confirmation when answered No, where the
        // row checks no text.
        checkText(pf.boxes.boxes.last().text, text, pf);
        QVERIFY(snapshot(pf) == before);
        QCOMPARE(familyLoads, 0);
        QCOMPARE(personTextSelections, fault == CancelDialog ? 1 : 0);
        // The busy indicator runs only once work has begun, so not when the user answers No or
        // cancels the dialog.
        QCOMPARE(pf.boxes.busyCalls > 0, fault != AnswerNo && fault != CancelDialog);
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void backup_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("olderSet");
        QTest::addColumn<bool>("attachments");
        QTest::addColumn<bool>("writeAheadLog");
        // Rows cover a name without ".mdb" getting the extension, an older read-only set being
        // replaced in full, a missing Attachments folder and changes held only in a write-ahead
        // log.
        QTest::newRow("suggested name") << "KinvaultBackup.mdb" << "KinvaultBackup.mdb" << false << true << false;
        QTest::newRow("name without extension") << "Backup/Mine" << "Backup/Mine.mdb" << false << true << false;
        QTest::newRow("older set replaced completely") << "Backup/KinvaultBackup.mdb" << "Backup/KinvaultBackup.mdb" << true << true << false;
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
            // The older set has a read-only backup file, a read-only stale attachment and a nested
            // folder; none of it may survive.
            writeFile(backup, "an older backup", true);
            writeFile(folder + QStringLiteral("/stale.txt"), "stale", true);
            writeFile(folder + QStringLiteral("/old/deep.txt"), "stale");
        }
        if (!attachments) QDir(pf.path(QStringLiteral("Attachments"))).removeRecursively();
        if (writeAheadLog) {
            // WAL mode with automatic checkpoints off keeps the new member only in the log file,
            // so a plain copy of the database file would miss it.
            Db().executeScript(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"));
            addMember(QStringLiteral("Only in the log"));
        }
        const auto rows = allRows();
        // Names beside the backup before the call; afterwards only the set's own names may be
        // added.
        const QStringList entries = QDir(QFileInfo(backup).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        pf.boxes.chooseFile(pf.path(chosen));
        pf.boxes.answer(vbYes);
        QVERIFY(BackupDB());
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Backup Database Size Requirements"),
                                         QStringLiteral("Backup Database Information")}));
        QCOMPARE(tree(folder), tree(pf.path(QStringLiteral("Attachments"))));
        // With no Attachments folder the set folder must not exist at all, even where an older set
        // had one.
        QCOMPARE(QFileInfo::exists(folder), attachments);
        // Only the set's two names are new beside it: nothing temporary is left.
        QStringList expected = entries;
        expected << QFileInfo(backup).fileName();
        if (attachments) expected << QFileInfo(folder).fileName();
        else expected.removeAll(QFileInfo(folder).fileName());
        // removeDuplicates handles the older set, whose names were already listed.
        expected.removeDuplicates();
        expected.sort();
        QStringList actual = QDir(QFileInfo(backup).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        actual.sort();
        QCOMPARE(actual, expected);
        // The backup is a household database with every row, the log's included.
        const QString check = pf.path(QStringLiteral("check.mdb"));
        // The copy is checked instead of the backup itself, so that opening it cannot change the
        // backup's bytes.
        QVERIFY(QFile::copy(backup, check));
        QFile::setPermissions(check, QFile::ReadOwner | QFile::WriteOwner);
        // Switches the global connection to the copy, which allRows then reads, so the log's row
        // has to be inside the backup file.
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
        QTest::newRow("size question answered No") << AnswerNo << set << QStringList{q, QStringLiteral("No Backup")}
                                                   << "No data was saved.";
        QTest::newRow("no source database") << NoSource << set << QStringList{QStringLiteral("No Source Database")}
                                            << "The original database does not exist.";
        QTest::newRow("disk full writing the database") << DiskFullDb << set << QStringList{q, QStringLiteral("BackupDB Error")}
                                                        << "61 - *";
        QTest::newRow("disk full copying attachments") << DiskFullFiles << set
            << QStringList{q, QStringLiteral("SaveAttachments"), QStringLiteral("Backup Failure")}
            << "Your data was not completely copied.  There was probably not enough space on your backup disk.  Make more "
               "space available by deleting some files on your disk and try again.";
        QTest::newRow("read-only backup folder") << ReadOnlyBackup << set << QStringList{q, QStringLiteral("BackupDB Error")}
                                                 << "70 - *";
        QTest::newRow("the open database") << OpenDatabase << "Kinvault.mdb" << QStringList{invalid} << "%P/Kinvault.mdb is a file*";
        QTest::newRow("folder would be Attachments") << FolderIsAttachments << ".mdb" << QStringList{invalid}
            << "The attachments of this backup would be kept in %P/Attachments, which holds the program or its own "
               "attachments.  Nothing was saved.  Choose a different name or folder for the backup database.";
        QTest::newRow("folder links to the program") << FolderLinksToProgram << "Backup/Home.mdb" << QStringList{invalid} << QString();
        QTest::newRow("program inside the folder") << ProgramInsideFolder << "Fam.mdb" << QStringList{invalid} << QString();
    }
    void backupThatCannotFinishWritesNothing() {
        QFETCH(Fault, fault);
        QFETCH(QString, chosen);
        QFETCH(QStringList, boxTitles);
        QFETCH(QString, text);
        TempProgramFolder pf;
        household(pf);
        // Under DiskFullFiles a 2048 KB attachment meets the 1 MB cap.
        if (fault == DiskFullFiles) writeFile(pf.path(QStringLiteral("Attachments/big.bin")), binary(2048));
        writeFile(pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")), "the older backup");
        // An older set already exists; a backup that gives up must leave it untouched.
        writeFile(pf.path(QStringLiteral("Backup/KinvaultBackupAttachments/old.pdf")), "older attachment", true);
        // Pointing gsDbPath at a file that does not exist gives "No Source Database".
        if (fault == NoSource) gsDbPath = pf.path(QStringLiteral("gone.mdb"));
        if (fault == FolderLinksToProgram)
            QVERIFY(QFile::link(pf.path(), pf.path(QStringLiteral("Backup/HomeAttachments"))));
        if (fault == ProgramInsideFolder) {
            QDir().mkpath(pf.path(QStringLiteral("FamAttachments/Kinvault/Attachments")));
            // Moves the program folder inside FamAttachments, which is the set folder for Fam.mdb,
            // so replacing that folder would take the program with it.
            SetProgramFolder(pf.path(QStringLiteral("FamAttachments/Kinvault")));
        }
        if (fault == CancelDialog) pf.boxes.cancelFileDialog();
        else pf.boxes.chooseFile(pf.path(chosen));
        pf.boxes.answer(fault == AnswerNo ? vbNo : vbYes);
        const Snapshot before = snapshot(pf);
        {
            std::unique_ptr<DiskFull> full;
            // Only the very last bytes of the copy find no room.
            if (fault == DiskFullDb) full.reset(new DiskFull(QFileInfo(gsDbPath).size() - 1));
            if (fault == DiskFullFiles) full.reset(new DiskFull(1024 * 1024));
            // Only the Backup folder becomes read-only; the program folder stays writable.
            std::unique_ptr<ReadOnlyFolder> ro(fault == ReadOnlyBackup ? new ReadOnlyFolder(pf.path(QStringLiteral("Backup"))) : nullptr);
            if (ro) QVERIFY(ro->holds());
            QVERIFY(!BackupDB());
        }
        QCOMPARE(titles(pf), boxTitles);
        checkText(pf.boxes.boxes.last().text, text, pf);
        // The older set, the program folder and the open database all stay as they were.
        QVERIFY(snapshot(pf) == before);
        QCOMPARE(personTextSelections, fault == CancelDialog ? 1 : 0);
        // Only faults met while copying use the busy indicator; name checks, the size question and
        // the source check come before it.
        QCOMPARE(pf.boxes.busyCalls > 0, fault == DiskFullDb || fault == DiskFullFiles || fault == ReadOnlyBackup);
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void attachmentFoldersAreReplacedWhole() {
        TempProgramFolder pf;
        household(pf);
        const QString set = pf.path(QStringLiteral("Backup/s.mdb"));
        // A read-only stale file must be removed when the set is saved.
        writeFile(pf.path(QStringLiteral("Backup/sAttachments/stale.txt")), "stale", true);
        SaveAttachments(set);
        QCOMPARE(tree(BackupSetFolder(set)), tree(pf.path(QStringLiteral("Attachments"))));

        writeFile(pf.path(QStringLiteral("Attachments/later.txt")), "later");
        writeFile(pf.path(QStringLiteral("Attachments/sub/kept.txt")), "sub-folders stay");
        // Copying the set back removes later.txt, which the set does not hold, but keeps the
        // sub-folder and its file.
        CopyAttachments(set);
        auto expected = tree(BackupSetFolder(set));
        // operator[] inserts the folder with the empty value that tree() gives folders.
        expected[QStringLiteral("sub/")];
        expected[QStringLiteral("sub/kept.txt")] = "sub-folders stay";
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments"))), expected);

        const Snapshot before = snapshot(pf);
        // A name of ".mdb" points the set folder at the program's own Attachments, which must be
        // refused with nothing changed.
        SaveAttachments(pf.path(QStringLiteral(".mdb")));
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Invalid Backup Name")});
        QVERIFY(snapshot(pf) == before);
    }

    void startupRestore_data() {
        QTest::addColumn<QByteArray>("current");   // the unusable database; empty for none
        QTest::newRow("no database") << QByteArray();
        QTest::newRow("unusable database kept aside") << QByteArray("damaged\r\n");
    }
    void startupRestore() {
        QFETCH(QByteArray, current);
        TempProgramFolder pf(false);
        // SplashDef.txt carries a hashed password for "pw"; the restore still runs without a
        // login.
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef(HashPassword(QStringLiteral("pw"))));
        int shown = 0;
        // A no-op splash callback keeps the start-up waiting out of the way.
        SetSplashWait([](double) {});
        MainWindow().show = [&] { ++shown; };
        // An unusable current database, when given, must be moved aside and kept, not overwritten.
        if (!current.isEmpty()) pf.write(QStringLiteral("Kinvault.mdb"), current);
        const QString backup = pf.path(QStringLiteral("Backup/KinvaultBackup.mdb"));
        makeDatabase(backup, {QStringLiteral("Fay")});
        const QByteArray backupBytes = pf.read(QStringLiteral("Backup/KinvaultBackup.mdb"));
        // The first box is answered OK and the confirmation Yes, in the order Main shows them.
        pf.boxes.answer(vbOK);
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(backup);
        QVERIFY(Main());
        QVERIFY(!gbLoggedIn);   // the start-up restore needs no login
        QCOMPARE(titles(pf), (QStringList{QString(), QStringLiteral("Restore Database Confirmation"), QString()}));
        // The start-up confirmation has no embedded line breaks, unlike the one shown from the
        // menu.
        QCOMPARE(pf.boxes.boxes[1].text,
                 QStringLiteral("When you restore a database, the current database will be destroyed.  If, for some reason, "
                                "you are wanting to restore a database and not lose the current database, you must backup "
                                "the current database before continuing this restore function.\r\n\r\nDo you want to continue?"));
        QCOMPARE(pf.boxes.boxes[2].text, QStringLiteral("Your database, ") + backup + QStringLiteral(", has been restored as ")
                                             + pf.path(QStringLiteral("Kinvault.mdb")) + QStringLiteral(", and is ready for use."));
        QCOMPARE(pf.boxes.fileRequests[0].title, QStringLiteral("Database to Restore"));
        QCOMPARE(pf.boxes.fileRequests[0].initialDir, pf.path());
        // At start-up the dialog suggests no file name.
        QCOMPARE(pf.boxes.fileRequests[0].fileName, QString());
        QCOMPARE(shown, 1);
        QCOMPARE(members(), QStringList{QStringLiteral("Fay")});
        QCOMPARE(gsDbPath, pf.path(QStringLiteral("Kinvault.mdb")));
        QCOMPARE(pf.read(QStringLiteral("Backup/KinvaultBackup.mdb")), backupBytes);
        // The unusable file is kept beside the new database under a Kinvault-unusable- name with
        // its bytes unchanged.
        const QStringList kept = QDir(pf.path()).entryList({QStringLiteral("Kinvault-unusable-*.mdb")});
        QCOMPARE(kept.size(), current.isEmpty() ? 0 : 1);
        if (!current.isEmpty()) QCOMPARE(pf.read(kept[0]), current);
        // The pattern also matches journal or log siblings, so only Kinvault.mdb itself may
        // remain.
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
        // The damaged current database must still be in place after every failure.
        pf.write(QStringLiteral("Kinvault.mdb"), "damaged");
        const QString source = pf.path(QStringLiteral("Backup/b.mdb"));
        // A plain text file stands for a chosen backup that is not a database; MissingFile creates
        // nothing.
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
            // Main must return false without ever showing the main window.
            QVERIFY(!Main());
        }
        QCOMPARE(pf.boxes.boxes.last().title, title);
        QCOMPARE(shown, 0);
        // No database is left open, and every form has been closed.
        QVERIFY(!gConnection);
        QVERIFY(snapshot(pf) == before);
        QVERIFY(Forms().isEmpty());
    }
};

// Runs every private slot of TestDbFiles, with each _data slot feeding the rows of its test.
QTEST_MAIN(TestDbFiles)
#include "tst_dbfiles.moc"
