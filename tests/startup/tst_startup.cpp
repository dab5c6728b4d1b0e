#include "dialogs/frmsplash.h"
#include "platform/convert.h"
#include "platform/twips.h"
#include "security/password.h"
#include "security/scrambler.h"
#include "security/splashdef.h"
#include "session/globals.h"
#include "session/household.h"
#include "startup/householdclaim.h"
#include "startup/householdserver.h"
#include "startup/startup.h"
#include "storage/dbfiles.h"
#include "storage/householdfolder.h"
#include "support/householdfiles.h"
#include "support/programfolder.h"
#include "support/refusegroup.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace kv;
using kvtest::TempProgramFolder;

class TestStartup : public QObject {
    Q_OBJECT

    double waited = -1;
    int mainShown = 0;

    void hooks() {
        waited = -1;
        mainShown = 0;
        SetSplashWait([this](double s) { waited = s; });
        MainWindow().show = [this] { ++mainShown; };
    }
    // Every file below a folder with its size, time and permissions.
    static QStringList snapshot(const QString& folder) {
        QStringList out;
        for (QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo fi(it.next());
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(fi.filePath())
                       .arg(fi.size())
                       .arg(fi.lastModified().toMSecsSinceEpoch())
                       .arg(int(fi.permissions()));
        }
        out.sort();
        return out;
    }
    static QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList boxTitles(const TempProgramFolder& pf) {
        QStringList t;
        for (const auto& b : pf.boxes.boxes) t << b.title;
        return t;
    }
    static bool canRunAsAnotherAccount() { return geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty(); }
    // Runs the name holder under the account nobody, with a home of its own.
    static void asAnotherAccount(QProcess& p, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                       QStringLiteral("--clear-groups"), QStringLiteral(KV_NAMEHOLDER)} +
                                               args);
    }
    // The most memory the process has held so far, in bytes.
    static qint64 memoryPeak(const QString& process) {
        for (const QByteArray& line : readFile(QStringLiteral("/proc/%1/status").arg(process)).split('\n'))
            if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        return -1;
    }
    // A start on `home` in this process is refused within a few seconds, with the one box that says so.
    static bool refusedPromptly(const TempProgramFolder& pf, const QString& home) {
        SetProgramFolder(home);
        QElapsedTimer took;
        took.start();
        bool taken;
        {
            HouseholdClaim second;
            taken = second.take();
        }
        if (!taken && took.elapsed() < 5000 && boxTitles(pf) == QStringList{QStringLiteral("Household In Use")}) return true;
        qWarning() << "taken" << taken << "after" << took.elapsed() << "ms with" << boxTitles(pf);
        return false;
    }
    // A household laid out as a first start lays it out, but with a definition file whose splash takes no time
    // (a negative Splash): a program started on it opens the household as soon as its start allows.
    static bool layOutWithoutSplashWait(const QString& home) {
        const QString database = home + QStringLiteral("/Kinvault.mdb");
        if (!QDir().mkpath(home) || !QFile::copy(kvtest::BuiltInstallFolder() + QStringLiteral("/Kinvault_Empty.mdb"), database))
            return false;
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        QFile def(home + QStringLiteral("/SplashDef.txt"));
        return def.open(QIODevice::WriteOnly) && def.write(TempProgramFolder::splashDef(QString(), false) + "Splash=-1\r\n") > 0;
    }
    // The permission bits of what `path` leads to; -1 where nothing is there.
    static int mode(const QString& path) {
        struct stat st{};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    // The usual place of a household, as a program started with runProgram names it.
    inline static const QString kUsualPlace = QStringLiteral("/nonexistent/.local/share/Kinvault");
    // How a run of the program ended: its exit status (-1 where it did not end by itself), and its boxes.
    struct Ended {
        int status = -1;
        QList<QJsonObject> boxes;
        QStringList titles() const {
            QStringList t;
            for (const QJsonObject& b : boxes) t << b.value(QStringLiteral("title")).toString();
            return t;
        }
    };
    // Runs the program itself, its boxes scripted, on the household folder `folder`, as this account or as the account
    // nobody, with a home that is not there.
    static Ended runProgram(const QString& folder, bool asNobody = false) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
        env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.remove(QStringLiteral("KINVAULT_FOLDER"));
        p.setProcessEnvironment(env);
        const QStringList args{QStringLiteral("--folder"), folder};
        if (asNobody)
            p.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                           QStringLiteral("--clear-groups"), QStringLiteral(KV_SCRIPTED_PROGRAM)} +
                                                   args);
        else p.start(QStringLiteral(KV_SCRIPTED_PROGRAM), args);
        Ended ended;
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return ended;
        }
        if (p.exitStatus() == QProcess::NormalExit) ended.status = p.exitCode();
        for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
            if (!line.isEmpty()) ended.boxes << QJsonDocument::fromJson(line).object();
        return ended;
    }
    static qint64 descriptorsOf(const QString& process) {
        return QDir(QStringLiteral("/proc/%1/fd").arg(process)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    }

private slots:
    void cleanup() {
        SetSplashWait(nullptr);
        MainWindow() = MainWindowHooks{};
    }

    void scramblerIsItsOwnInverse() {
        const QString key = ScrambleKey();
        QCOMPARE(key.size(), 10);
        QCOMPARE(Scrambled(QString()), QString());
        const QString text = QStringLiteral("Secret password 2026, é");
        const QString s = Scrambled(text);
        QCOMPARE(s.size(), text.size());
        QCOMPARE(Scrambled(s), text);
        QVERIFY(Scrambled(QStringLiteral("PT")) != QStringLiteral("PT"));
        // Each code is the text code XOR the complement of the key code; the key repeats every ten.
        for (int i : {0, 9, 10, 20}) QCOMPARE(AnsiCode(s[i]), AnsiCode(text[i]) ^ (AnsiCode(key[i % 10]) ^ 255));
        // Seven-bit texts never scramble into line breaks.
        for (QChar c : Scrambled(QStringLiteral("abcXYZ0123 !~"))) QVERIFY(AnsiCode(c) >= 128);
        // The caller's variables hold the result and the prepared key, as callers of old expected.
        QString t = QStringLiteral("PT"), k = key;
        ScrambleText(t, k);
        QCOMPARE(t, Scrambled(QStringLiteral("PT")));
        QCOMPARE(AnsiCode(k[0]), AnsiCode(key[0]) ^ 255);
    }

    void passwordsAreHashedAndOldValuesStillRead() {
        const QString h = HashPassword(QStringLiteral("Großmutter"));
        QVERIFY(IsPasswordHash(h));
        QVERIFY(!h.contains(QStringLiteral("Großmutter")));
        QVERIFY(VerifyPassword(h, QStringLiteral("Großmutter")));
        QVERIFY(!VerifyPassword(h, QStringLiteral("großmutter")));
        QVERIFY(HashPassword(QStringLiteral("x")) != HashPassword(QStringLiteral("x")));   // salted
        QVERIFY(VerifyPassword(Scrambled(QStringLiteral("old")), QStringLiteral("old")));
        QVERIFY(!VerifyPassword(Scrambled(QStringLiteral("old")), QStringLiteral("Old")));
        QVERIFY(VerifyPassword(QString(), QString()));
    }

    void definitionFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("box");            // title of the box shown, if any
        QTest::addColumn<QString>("slogan");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("last line ended") << QByteArray("Slogan=a=b\r\nValue=\r\n") << true << QString() << "a=b" << 0 << true;
        QTest::newRow("no break at end") << QByteArray("Slogan=x\r\nSplash=5") << true << QString() << "x" << 5 << false;
        QTest::newRow("blank line") << QByteArray("Slogan=x\r\n\r\nValue=\r\n") << false << "Splash Screen Error" << "x" << 0 << false;
        QTest::newRow("two breaks at end") << QByteArray("Slogan=x\r\n\r\n") << false << "Splash Screen Error" << "x" << 0 << false;
        QTest::newRow("lower-case key") << QByteArray("companyname=x\r\n") << false << "Splash Screen Error" << QString() << 0 << false;
        QTest::newRow("blank before key") << QByteArray(" Slogan=x\r\n") << false << "Splash Screen Error" << QString() << 0 << false;
        QTest::newRow("empty slogan") << QByteArray("Slogan=\r\n") << true << QString() << QString() << 0 << false;
        QTest::newRow("3.5 rounds up") << QByteArray("Splash=3.5\r\n") << true << QString() << QString() << 4 << false;
        QTest::newRow("2.5 rounds to even") << QByteArray("Splash=2.5\r\n") << true << QString() << QString() << 2 << false;
        QTest::newRow("number then word") << QByteArray("Splash=7 seconds\r\n") << true << QString() << QString() << 7 << false;
        QTest::newRow("no number") << QByteArray("Splash=soon\r\n") << true << QString() << QString() << 0 << false;
        QTest::newRow("too large") << QByteArray("Splash=40000\r\n") << false << "GetSplashValues Error" << QString() << 0 << false;
        QTest::newRow("later line wins") << QByteArray("Slogan=a\nSlogan=b\n") << true << QString() << "b" << 0 << false;
        QTest::newRow("password set") << QByteArray("Value=$argon2id$v=19$x\r\n") << true << QString() << QString() << 0 << false;
        QTest::newRow("Windows-1252 bytes") << QByteArray("Slogan=caf\xe9\r\n") << true << QString() << QString::fromUtf8("café") << 0
                                            << false;
    }
    void definitionFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QFETCH(QString, box);
        QFETCH(QString, slogan);
        QFETCH(int, seconds);
        QFETCH(bool, loggedIn);
        TempProgramFolder pf(false);
        pf.write(QStringLiteral("SplashDef.txt"), content);
        QCOMPARE(GetSplashValues(), ok);
        QCOMPARE(boxTitles(pf), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(gsSlogan, slogan);
        QCOMPARE(giSplashSeconds, seconds);
        QCOMPARE(gbLoggedIn, loggedIn);
    }

    // A household whose definition file went missing (a folder with neither file is a new household,
    // which the first start lays out).
    void missingDefinitionFileEndsTheProgram() {
        TempProgramFolder pf(true);
        hooks();
        QFile::remove(pf.path(QStringLiteral("SplashDef.txt")));
        QVERIFY(!Main());
        QCOMPARE(boxTitles(pf), (QStringList{QStringLiteral("No PDF File"), QStringLiteral("Missing Splash Screen Values")}));
        QCOMPARE(pf.boxes.boxes[0].text, pf.path(QStringLiteral("SplashDef.txt")) + QStringLiteral(" does not exist."));
        QCOMPARE(mainShown, 0);
        QVERIFY(Forms().isEmpty());
    }

    void writerRoundTrip() {
        TempProgramFolder pf(false);
        QVERIFY(GetSplashValues());
        const QString stored = HashPassword(QStringLiteral("pw"));
        WriteSplashDef(stored);
        const QByteArray written = pf.read(QStringLiteral("SplashDef.txt"));
        QVERIFY(written.startsWith("CompanyName=Brindlemoor\r\nNameFontSize=21.75\r\n"));
        QVERIFY(written.endsWith("Value=" + stored.toUtf8() + "\r\nSplash=0\r\n"));
        QCOMPARE(written.count("\r\n"), 15);
        ResetGlobals();
        SetProgramFolder(pf.path());
        QVERIFY(GetSplashValues());
        QCOMPARE(gsSupportPhone, QStringLiteral("555-0199"));
        QVERIFY(!gbLoggedIn);
        QVERIFY(VerifyPassword(gsMainPassword, QStringLiteral("pw")));
        // Without a Splash= line none is written.
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef(QString(), false));
        ResetGlobals();
        SetProgramFolder(pf.path());
        QVERIFY(GetSplashValues());
        WriteSplashDef(QString());
        QVERIFY(!pf.read(QStringLiteral("SplashDef.txt")).contains("Splash="));
    }

    void splashDelay_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<double>("delay");
        QTest::newRow("zero") << QByteArray("Splash=0\r\n") << 2.0;
        QTest::newRow("missing") << QByteArray() << 2.0;
        QTest::newRow("not a number") << QByteArray("Splash=x\r\n") << 2.0;
        QTest::newRow("five") << QByteArray("Splash=5\r\n") << 5.0;
        QTest::newRow("negative") << QByteArray("Splash=-1\r\n") << -1.0;
    }
    void splashDelay() {
        QFETCH(QByteArray, line);
        QFETCH(double, delay);
        TempProgramFolder pf(true);
        hooks();
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef(QString(), false) + line);
        QVERIFY(Main());
        QCOMPARE(waited, delay);
        QCOMPARE(mainShown, 1);
        QVERIFY(gConnection);
        QCOMPARE(gsDbPath, pf.path(QStringLiteral("Kinvault.mdb")));
        QVERIFY(!FindForm(QStringLiteral("frmSplash")));   // the splash is gone
        QVERIFY(pf.boxes.boxes.isEmpty());
    }

    void keyDuringTheWaitClosesOnlyTheSplash() {
        TempProgramFolder pf(true);
        hooks();
        bool splashGone = false;
        SetSplashWait([&](double s) {
            auto* splash = FindForm<frmSplash>();
            QVERIFY(splash && splash->isVisible());
            QTest::keyClick(splash, Qt::Key_Space);
            splashGone = !FindForm(QStringLiteral("frmSplash"));
            QCOMPARE(mainShown, 0);   // the wait goes on
            waited = s;
        });
        QVERIFY(Main());
        QVERIFY(splashGone);
        QCOMPARE(waited, 2.0);
        QCOMPARE(mainShown, 1);
    }

    void unusableDatabaseOffersTheRestore_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("text file") << QByteArray("not a database\r\n");
    }
    void unusableDatabaseOffersTheRestore() {
        QFETCH(QByteArray, content);
        TempProgramFolder pf(false);
        hooks();
        if (!content.isEmpty()) pf.write(QStringLiteral("Kinvault.mdb"), content);
        pf.boxes.answer(vbOK);
        pf.boxes.answer(vbNo);   // declining the restore ends the program
        QVERIFY(!Main());
        QCOMPARE(boxTitles(pf), (QStringList{QString(), QStringLiteral("Restore Database Confirmation")}));
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("No Kinvault database was found.  You must restore a database in order to proceed."));
        QCOMPARE(mainShown, 0);
        QVERIFY(!FindForm(QStringLiteral("frmSplash")));
        // Nothing was written over the broken file.
        if (!content.isEmpty()) QCOMPARE(pf.read(QStringLiteral("Kinvault.mdb")), content);
        else QVERIFY(!QFile::exists(pf.path(QStringLiteral("Kinvault.mdb"))));
    }

    void badStartValuesStopWithMainError_data() {
        QTest::addColumn<QByteArray>("fontSize");
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("empty font size") << QByteArray("NameFontSize=\r\n") << QByteArray();
        QTest::newRow("word font size") << QByteArray("NameFontSize=big\r\n") << QByteArray();
        QTest::newRow("unreadable picture") << QByteArray() << QByteArray("not a picture");
    }
    void badStartValuesStopWithMainError() {
        QFETCH(QByteArray, fontSize);
        QFETCH(QByteArray, picture);
        TempProgramFolder pf(true);
        hooks();
        pf.write(QStringLiteral("SplashDef.txt"), TempProgramFolder::splashDef() + fontSize);
        if (!picture.isEmpty()) pf.write(QStringLiteral("TheIcon.ico"), picture);
        QVERIFY(!Main());
        QCOMPARE(boxTitles(pf), QStringList{QStringLiteral("Main Error")});
        QCOMPARE(mainShown, 0);
        QVERIFY(!FindForm(QStringLiteral("frmSplash")));
    }

    void splashLayout_data() {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("logoShown");
        QTest::addColumn<bool>("fullShown");
        QTest::newRow("both") << true << true << true << false;
        QTest::newRow("full only") << false << true << false << true;
        QTest::newRow("neither") << false << false << false << false;
    }
    void splashLayout() {
        QFETCH(bool, icon);
        QFETCH(bool, full);
        QFETCH(bool, logoShown);
        QFETCH(bool, fullShown);
        TempProgramFolder pf(false);
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        if (icon) img.save(pf.path(QStringLiteral("TheIcon.ico")), "ICO");
        if (full) img.save(pf.path(QStringLiteral("TheFullIcon.ico")), "ICO");
        QVERIFY(GetSplashValues());
        auto* s = FormInstance<frmSplash>();
        s->Dress();
        QCOMPARE(!s->imgLogo->isHidden(), logoShown);
        QCOMPARE(!s->imgFullLogo->isHidden(), fullShown);
        QCOMPARE(s->lblCompanyName->text(), fullShown ? QString() : QStringLiteral("Brindlemoor"));
        QCOMPARE(s->lblPhone->text(), fullShown ? QString() : QStringLiteral("555-0100"));
        QCOMPARE(s->lblCompanyName->font().pointSizeF(), 21.0);
        QCOMPARE(s->lblTM->x(), s->lblProductName->x() + s->lblProductName->width() + tw(10));
        if (!fullShown) QCOMPARE(s->lblPhone->y(), s->lblSlogan->y() + s->lblSlogan->height() + tw(200));
    }

    // --folder wins over KINVAULT_FOLDER, which wins over the per-user data folder; the folder is made
    // absolute; other arguments are left alone.
    void householdFolderChoice_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("environment");    // KINVAULT_FOLDER
        QTest::addColumn<QString>("expected");       // "" when refused; BASE stands for a temporary folder
        const QString stick = QStringLiteral("BASE/stick");
        QTest::newRow("per-user data folder") << QStringList() << QString() << QStringLiteral("BASE/data/Kinvault");
        QTest::newRow("environment") << QStringList() << QStringLiteral("BASE/env") << QStringLiteral("BASE/env");
        QTest::newRow("--folder wins") << QStringList{QStringLiteral("--folder"), stick} << QStringLiteral("BASE/env") << stick;
        QTest::newRow("--folder=") << QStringList{QStringLiteral("--folder=BASE/stick")} << QString() << stick;
        QTest::newRow("relative") << QStringList{QStringLiteral("--folder"), QStringLiteral("rel/../copy")} << QString()
                                  << QStringLiteral("CWD/copy");
        QTest::newRow("other arguments") << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                        QStringLiteral("--folder"), stick}
                                         << QString() << stick;
        QTest::newRow("no folder") << QStringList{QStringLiteral("--folder")} << QString() << QString();
        QTest::newRow("empty folder") << QStringList{QStringLiteral("--folder=")} << QString() << QString();
    }
    void householdFolderChoice() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        QTemporaryDir base;
        const auto fill = [&](QString text) {
            return text.replace(QStringLiteral("BASE"), base.path()).replace(QStringLiteral("CWD"), QDir::currentPath());
        };
        const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldChosen = qgetenv("KINVAULT_FOLDER");
        qputenv("XDG_DATA_HOME", (base.path() + QStringLiteral("/data")).toUtf8());
        qputenv("KINVAULT_FOLDER", fill(environment).toUtf8());
        QStringList args{QStringLiteral("Kinvault")};
        for (const QString& a : arguments) args << fill(a);
        QString folder, error;
        const bool ok = ChooseHouseholdFolder(args, folder, error);
        qputenv("XDG_DATA_HOME", oldData);
        qputenv("KINVAULT_FOLDER", oldChosen);
        QCOMPARE(ok, !expected.isEmpty());
        if (ok) QCOMPARE(folder, fill(expected));
        else QVERIFY(error.contains(QStringLiteral("--folder DIR")));
    }

    // The first start lays out a new household from the installation (read-only, as a system-wide one
    // is); a second start keeps every file the household has; nothing is written beside the executable.
    void firstStartLaysOutTheHousehold() {
        TempProgramFolder pf(false);
        hooks();
        QTemporaryDir install;
        for (const QString& name : {QStringLiteral("Kinvault_Empty.mdb"), QStringLiteral("SplashDef.txt")}) {
            QVERIFY(QFile::copy(kvtest::BuiltInstallFolder() + QLatin1Char('/') + name, install.filePath(name)));
            QFile::setPermissions(install.filePath(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        SetInstallFolder(install.path());
        const QStringList installed = snapshot(install.path());
        const QString home = pf.path(QStringLiteral("stick/Kinvault"));
        SetProgramFolder(home);

        HouseholdClaim claim;
        QVERIFY(claim.take());
        QVERIFY(Main());
        QCOMPARE(mainShown, 1);
        QCOMPARE(gsDbPath, home + QStringLiteral("/Kinvault.mdb"));
        for (const QString& name : {QStringLiteral("Kinvault_Empty.mdb"), QStringLiteral("Attachments"), QStringLiteral("Backup")})
            QVERIFY2(QFileInfo::exists(home + QLatin1Char('/') + name), qPrintable(name));
        QCOMPARE(readFile(home + QStringLiteral("/SplashDef.txt")), readFile(install.filePath(QStringLiteral("SplashDef.txt"))));
        Db().execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES ('Ann Smith', 1)"));
        const QByteArray ownDef = TempProgramFolder::splashDef(QString(), false);
        pf.write(QStringLiteral("stick/Kinvault/SplashDef.txt"), ownDef);

        gConnection.reset();
        QVERIFY(Main());
        QCOMPARE(mainShown, 2);
        QCOMPARE(Db().scalar(QStringLiteral("SELECT LegalName FROM Person")).toString(), QStringLiteral("Ann Smith"));
        QCOMPARE(readFile(home + QStringLiteral("/SplashDef.txt")), ownDef);
        QCOMPARE(snapshot(install.path()), installed);
        QVERIFY(pf.boxes.boxes.isEmpty());
    }

    // What the program makes for a household is its owner's alone, whatever the umask: the household folder
    // and each missing folder above it (the desktop's per-user data folders included), "Attachments" and
    // "Backup" 0700, a new household's database and "SplashDef.txt" 0600. A folder the person names that stands
    // keeps its mode, and a household that stands keeps the modes the person gave it.
    void aNewHouseholdIsItsOwnersAlone_data() {
        QTest::addColumn<QString>("where");     // "data folder", "--folder made", "--folder standing", "household standing"
        QTest::addColumn<int>("umask");
        QTest::newRow("the per-user data folder, none of it made yet") << "data folder" << 022;
        QTest::newRow("a --folder not yet made") << "--folder made" << 022;
        QTest::newRow("a --folder that stands open to others") << "--folder standing" << 022;
        QTest::newRow("a household that stands") << "household standing" << 022;
        QTest::newRow("the per-user data folder, with no umask") << "data folder" << 0;
        QTest::newRow("a --folder not yet made, with an umask that takes the owner's bits") << "--folder made" << 0377;
    }
    void aNewHouseholdIsItsOwnersAlone() {
        QFETCH(QString, where);
        QFETCH(int, umask);
        TempProgramFolder pf(false);
        hooks();
        // A home folder other accounts may enter, as many systems make it.
        const QString home = pf.path(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        QCOMPARE(::chmod(QFile::encodeName(home).constData(), 0755), 0);
        QString folder = home + QStringLiteral("/a/b/Kinvault");
        QStringList made{home + QStringLiteral("/a"), home + QStringLiteral("/a/b"), folder};
        QMap<QString, int> kept;
        if (where == QLatin1String("data folder")) {
            folder = home + QStringLiteral("/.local/share/Kinvault");
            made = {home + QStringLiteral("/.local"), home + QStringLiteral("/.local/share"), folder};
        } else if (where != QLatin1String("--folder made")) {
            QVERIFY(QDir().mkpath(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
            made = QStringList();
            kept[folder] = 0755;
        }
        if (where == QLatin1String("household standing")) {
            kvtest::makeDatabase(folder + QStringLiteral("/Kinvault.mdb"), {QStringLiteral("Ann")});
            kvtest::writeFile(folder + QStringLiteral("/SplashDef.txt"), TempProgramFolder::splashDef());
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/Attachments")));
            for (const auto& [name, bits] :
                 {std::pair{QStringLiteral("/Kinvault.mdb"), 0644}, std::pair{QStringLiteral("/SplashDef.txt"), 0640},
                  std::pair{QStringLiteral("/Attachments"), 0755}}) {
                QCOMPARE(::chmod(QFile::encodeName(folder + name).constData(), mode_t(bits)), 0);
                kept[folder + name] = bits;
            }
            made << folder + QStringLiteral("/Backup");
        } else {
            made << folder + QStringLiteral("/Attachments") << folder + QStringLiteral("/Backup");
        }

        const QByteArray data = qgetenv("XDG_DATA_HOME"), chosen = qgetenv("KINVAULT_FOLDER"), homeWas = qgetenv("HOME");
        const mode_t umaskWas = ::umask(mode_t(umask));
        const auto restore = qScopeGuard([&] {
            ::umask(umaskWas);
            qputenv("XDG_DATA_HOME", data);
            qputenv("KINVAULT_FOLDER", chosen);
            qputenv("HOME", homeWas);
        });
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("KINVAULT_FOLDER");
        qputenv("HOME", QFile::encodeName(home));
        QStringList arguments{QStringLiteral("Kinvault")};
        if (where != QLatin1String("data folder")) arguments << QStringLiteral("--folder") << folder;
        QString chosenFolder, error;
        QVERIFY(ChooseHouseholdFolder(arguments, chosenFolder, error));
        QCOMPARE(chosenFolder, folder);
        SetProgramFolder(chosenFolder);
        HouseholdClaim claim;
        QVERIFY(claim.take());
        QVERIFY(Main());
        QCOMPARE(mainShown, 1);

        QCOMPARE(mode(home), 0755);
        for (const QString& f : made) QVERIFY2(mode(f) == 0700, qPrintable(QStringLiteral("%1 %2").arg(f).arg(mode(f), 4, 8)));
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            QVERIFY2(mode(it.key()) == it.value(), qPrintable(QStringLiteral("%1 %2").arg(it.key()).arg(mode(it.key()), 4, 8)));
        if (where != QLatin1String("household standing"))
            for (const QString& f : {QStringLiteral("/Kinvault.mdb"), QStringLiteral("/SplashDef.txt")})
                QVERIFY2(mode(folder + f) == 0600, qPrintable(QStringLiteral("%1 %2").arg(f).arg(mode(folder + f), 4, 8)));
    }

    // One running program per household. With the program running on a household, a second start on it
    // is refused with a box after the running one came forward; another household folder starts, in
    // this process and as a program of its own. Once the first has been killed, the lock it left is
    // taken over.
    void secondStartOnAHouseholdInUseIsRefused() {
        TempProgramFolder pf(false);
        QTemporaryDir dir;
        const QString held = dir.filePath(QStringLiteral("Held")), other = dir.filePath(QStringLiteral("Other"));
        const QString program = kvtest::BuiltInstallFolder() + QStringLiteral("/Kinvault");
        // Running once it holds the household's lock, which names its process.
        const auto runningOn = [&](QProcess& p, const QString& folder) {
            p.start(program, {QStringLiteral("--folder"), folder});
            if (!p.waitForStarted()) return false;
            const QByteArray pid = QByteArray::number(p.processId()) + '\n';
            return QTest::qWaitFor([&] { return readFile(folder + QStringLiteral("/Kinvault.mdb.lock")).startsWith(pid); }, 30000);
        };
        QProcess first, third;
        auto killBoth = qScopeGuard([&] {
            for (QProcess* p : {&first, &third}) {
                p->kill();
                p->waitForFinished();
            }
        });
        QVERIFY(runningOn(first, held));

        SetProgramFolder(held);
        {
            HouseholdClaim second;
            QVERIFY(!second.take());
        }
        QCOMPARE(boxTitles(pf), QStringList{QStringLiteral("Household In Use")});
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("The household in ") + held +
                     QStringLiteral(" is already open in the program, whose window was brought forward.  One household is kept "
                                    "by one running program at a time.  To open another household, start the program with "
                                    "--folder and that household's folder."));
        QCOMPARE(first.state(), QProcess::Running);

        SetProgramFolder(other);
        {
            HouseholdClaim mine;
            QVERIFY(mine.take());
        }
        QVERIFY(runningOn(third, other));
        QCOMPARE(pf.boxes.boxes.size(), 1);

        first.kill();
        first.waitForFinished();
        QVERIFY(QFileInfo::exists(held + QStringLiteral("/Kinvault.mdb.lock")));
        SetProgramFolder(held);
        HouseholdClaim again;
        QVERIFY(again.take());
        QCOMPARE(pf.boxes.boxes.size(), 1);
    }

    // One program per household whatever happens to its lock, for every account and every temporary
    // folder: no lock can be made (a folder stands at the lock's name), that folder is taken away once the
    // first has started, the first's lock file is removed under it, or it cannot be read by the second.
    // The second start is the same account's, another account's, or the same account's with another
    // temporary folder (a terminal and a desktop launcher). The second program never opens the household
    // while the first runs (it lays out nothing and opens nothing: it waits at its box); once the first
    // has been killed, a start of the second's kind opens it.
    void secondProgramNeverOpensWhileTheFirstRuns_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("who");
        QTest::newRow("a folder at the lock's name") << "folder stays" << "same";
        QTest::newRow("a folder at the lock's name, taken away") << "folder" << "same";
        QTest::newRow("the lock file removed under the first") << "removed" << "same";
        QTest::newRow("another account") << "stays" << "account";
        QTest::newRow("another account, the lock file removed") << "removed" << "account";
        QTest::newRow("another account, a folder at the lock's name") << "folder stays" << "account";
        QTest::newRow("another account, the first's lock file unreadable to it") << "unreadable" << "account";
        QTest::newRow("another temporary folder, the lock file removed") << "removed" << "tmpdir";
        QTest::newRow("another temporary folder, a folder at the lock's name") << "folder stays" << "tmpdir";
    }
    void secondProgramNeverOpensWhileTheFirstRuns() {
        QFETCH(QString, way);
        QFETCH(QString, who);
        const bool otherAccount = who == QLatin1String("account");
        if (otherAccount && (geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()))
            QSKIP("another account's program needs the privileged user and setpriv");
        const uid_t nobody = 65534;
        TempProgramFolder pf(false);
        QTemporaryDir dir;
        // Every account may reach the household, as in a folder two accounts share.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        const QString home = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/Home");
        const QString lock = home + QStringLiteral("/Kinvault.mdb.lock");
        QVERIFY(QDir().mkpath(way.startsWith(QLatin1String("folder")) ? lock : home));
        QVERIFY(layOutWithoutSplashWait(home));
        const QString program = kvtest::BuiltInstallFolder() + QStringLiteral("/Kinvault");
        const QString database = home + QStringLiteral("/Kinvault.mdb");
        const auto holdsDatabase = [&](const QProcess& p) {
            for (const QFileInfo& fd : QDir(QStringLiteral("/proc/%1/fd").arg(p.processId())).entryInfoList(QDir::System | QDir::Files))
                if (fd.symLinkTarget() == database) return true;
            return false;
        };
        // The other account's program runs with a home of its own; the other temporary folder is one of
        // the same account's.
        const QString otherHome = dir.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(otherHome));
        if (otherAccount) QVERIFY(::chown(QFile::encodeName(otherHome).constData(), nobody, nobody) == 0);
        const auto start = [&](QProcess& p, bool second) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (second && who == QLatin1String("tmpdir")) {
                env.insert(QStringLiteral("TMPDIR"), otherHome);
                p.setProcessEnvironment(env);
            }
            if (second && otherAccount) {
                env.insert(QStringLiteral("HOME"), otherHome);
                env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherHome);
                env.insert(QStringLiteral("TMPDIR"), otherHome);
                p.setProcessEnvironment(env);
                p.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                    QStringLiteral("--clear-groups"), program, QStringLiteral("--folder"), home});
            } else {
                p.start(program, {QStringLiteral("--folder"), home});
            }
            return p.waitForStarted();
        };
        QProcess first, second, third;
        auto killAll = qScopeGuard([&] {
            for (QProcess* p : {&first, &second, &third}) {
                p->kill();
                p->waitForFinished();
            }
        });
        QElapsedTimer took;
        took.start();
        QVERIFY(start(first, false));
        QVERIFY(QTest::qWaitFor([&] { return holdsDatabase(first); }, 60000));
        const qint64 firstOpened = took.elapsed();

        if (way == QLatin1String("folder")) QVERIFY(QDir(lock).removeRecursively());
        if (way == QLatin1String("removed")) QVERIFY(QFile::remove(lock));
        // As on a disk without file modes to let another account read it.
        if (way == QLatin1String("unreadable")) QVERIFY(QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner));
        if (otherAccount) {
            // The household's files are the other account's too; the lock file stays the first's.
            for (QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
                 it.hasNext();) {
                const QString path = it.next();
                if (path != lock) QVERIFY(::lchown(QFile::encodeName(path).constData(), nobody, nobody) == 0);
            }
            QVERIFY(::chown(QFile::encodeName(home).constData(), nobody, nobody) == 0);
        }
        // What every start lays out, taken away: a second start that went on would make it again at once.
        QVERIFY(QDir(home + QStringLiteral("/Backup")).removeRecursively());
        QVERIFY(start(second, true));
        const bool wentOn = QTest::qWaitFor(
            [&] {
                return holdsDatabase(second) || QFileInfo::exists(home + QStringLiteral("/Backup")) || second.state() != QProcess::Running;
            },
            int(firstOpened) + 5000);
        QVERIFY(!wentOn);
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        first.waitForFinished();
        second.kill();
        second.waitForFinished();
        QVERIFY(start(third, true));
        QVERIFY(QTest::qWaitFor([&] { return holdsDatabase(third); }, 60000));
    }

    // Every account reaches the household's name, so what comes through it is untrusted. A name held by a
    // program of another account that trickles bytes, floods them, answers "came forward" or says nothing:
    // the start is refused within a few seconds, reads next to nothing, and its box does not say a window
    // came forward, since none of this account's did.
    void aNameHeldByAnotherAccountRefusesPromptly_data() {
        QTest::addColumn<QString>("behaviour");
        QTest::newRow("a byte now and then, never a newline") << "trickle";
        QTest::newRow("bytes as fast as they go") << "flood";
        QTest::newRow("says it came forward") << "cameforward";
        QTest::newRow("says nothing") << "silent";
    }
    void aNameHeldByAnotherAccountRefusesPromptly() {
        QFETCH(QString, behaviour);
        if (!canRunAsAnotherAccount()) QSKIP("another account's program needs the privileged user and setpriv");
        TempProgramFolder pf(false);
        const QString home = pf.path(QStringLiteral("Home"));
        QVERIFY(QDir().mkpath(home));
        QProcess holder;
        auto stop = qScopeGuard([&] {
            holder.kill();
            holder.waitForFinished();
        });
        asAnotherAccount(holder, {QStringLiteral("hold"), HouseholdServer::nameOf(home), behaviour});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine(), QByteArray("listening\n"));

        const qint64 peak = memoryPeak(QStringLiteral("self"));
        QVERIFY(refusedPromptly(pf, home));
        QVERIFY2(memoryPeak(QStringLiteral("self")) - peak < (32 << 20),
                 qPrintable(QString::number(memoryPeak(QStringLiteral("self")) - peak)));
        QVERIFY2(pf.boxes.boxes[0].text.contains(QStringLiteral(" is already open in the program.  One household")),
                 qPrintable(pf.boxes.boxes[0].text));
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/Kinvault.mdb")));
    }

    // A running program bears what comes through its name: connections held open by the hundred, of
    // another account or its own, and bytes by the hundred mebibytes from another account leave it with a
    // handful of descriptors more and its memory as it was; a later start is still refused, and the
    // program still comes forward for its own account.
    void aRunningProgramBearsWhatComesThroughItsName_data() {
        QTest::addColumn<bool>("otherAccount");
        QTest::newRow("another account") << true;
        QTest::newRow("its own account") << false;
    }
    void aRunningProgramBearsWhatComesThroughItsName() {
        QFETCH(bool, otherAccount);
        if (otherAccount && !canRunAsAnotherAccount()) QSKIP("another account's program needs the privileged user and setpriv");
        TempProgramFolder pf(false);
        const QString home = pf.path(QStringLiteral("Home"));
        QVERIFY(layOutWithoutSplashWait(home));
        QProcess first, crowd, feeder;
        auto stop = qScopeGuard([&] {
            for (QProcess* p : {&first, &crowd, &feeder}) {
                p->kill();
                p->waitForFinished();
            }
        });
        first.start(kvtest::BuiltInstallFolder() + QStringLiteral("/Kinvault"), {QStringLiteral("--folder"), home});
        QVERIFY(first.waitForStarted());
        const QByteArray pid = QByteArray::number(first.processId()) + '\n';
        QVERIFY(QTest::qWaitFor([&] { return readFile(home + QStringLiteral("/Kinvault.mdb.lock")).startsWith(pid); }, 30000));
        const QString proc = QString::number(first.processId());
        // Settled: its database open and its window shown.
        const QString database = home + QStringLiteral("/Kinvault.mdb");
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QFileInfo& fd : QDir(QStringLiteral("/proc/%1/fd").arg(proc)).entryInfoList(QDir::System | QDir::Files))
                    if (fd.symLinkTarget() == database) return true;
                return false;
            },
            60000));
        QTest::qWait(1000);
        const qint64 descriptors = descriptorsOf(proc), memory = memoryPeak(proc);
        const QStringList name{HouseholdServer::nameOf(home)};
        const auto run = [&](QProcess& p, const QStringList& args) {
            if (otherAccount) asAnotherAccount(p, args);
            else p.start(QStringLiteral(KV_NAMEHOLDER), args);
        };

        run(crowd, QStringList{QStringLiteral("crowd")} + name + QStringList{QStringLiteral("1100")});
        QVERIFY(crowd.waitForReadyRead(30000));
        QVERIFY(crowd.readLine().startsWith("crowded "));
        QTest::qWait(500);
        QVERIFY2(descriptorsOf(proc) - descriptors < 16, qPrintable(QString::number(descriptorsOf(proc) - descriptors)));
        if (otherAccount) {
            run(feeder, QStringList{QStringLiteral("feed")} + name + QStringList{QStringLiteral("256")});
            QVERIFY(feeder.waitForFinished(60000));
            QTest::qWait(500);
            QVERIFY2(memoryPeak(proc) - memory < (32 << 20), qPrintable(QString::number(memoryPeak(proc) - memory)));
        }
        QCOMPARE(first.state(), QProcess::Running);

        // The crowd still there, a later start of this account (once the few it heard had their time) is
        // refused and sees the program come forward.
        QTest::qWait(2500);
        QVERIFY(refusedPromptly(pf, home));
        QVERIFY2(pf.boxes.boxes[0].text.contains(QStringLiteral(", whose window was brought forward.")),
                 qPrintable(pf.boxes.boxes[0].text));
        crowd.closeWriteChannel();
        QVERIFY(crowd.waitForFinished(10000));
    }

    // A change of the household's files is pending and no lock can be made: the box names what stands in
    // the way and a step that gets the household open. A disk with no room for one more file is a full
    // disk, not a write-protected one; a lock file of another account that this one cannot even read is
    // named with its account. Once that is cleared, the household is claimed. A write-protected disk is met
    // before the lock: this account may not write in the household's folder there.
    void lockObstacleIsNamedWithItsStep_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("said");   // %LOCK: the lock's path
        QTest::addColumn<QString>("step");
        QTest::newRow("a disk with no file left to make")
            << "full" << "its lock file, %LOCK, cannot be made because the disk that holds it is full (No space left on device)."
            << "  Make room on that disk (delete files that are not needed there, or empty the wastebasket), then start the "
               "program again.";
        QTest::newRow("a write-protected disk")
            << "read-only" << "This account may not write in its folder: the disk that holds it is write-protected."
            << "  Turn its write protection off (the switch of a memory stick), then start the program again.";
        QTest::newRow("another account's lock file")
            << "account" << "its lock file, %LOCK, belongs to the account nobody and cannot be read from this account (Permission denied)."
            << "  Start the program from that account.  Or, when no program of that account is using the household, delete "
               "that file (it holds nothing of the household), then start the program again.";
    }
    void lockObstacleIsNamedWithItsStep() {
        QFETCH(QString, obstacle);
        QFETCH(QString, said);
        QFETCH(QString, step);
        if (geteuid() != 0) QSKIP("the obstacles are made by the privileged user");
        TempProgramFolder pf(false);
        const QString home = pf.path(QStringLiteral("Home"));
        QVERIFY(QDir().mkpath(home));
        const QByteArray where = QFile::encodeName(home);
        const QString lock = home + QStringLiteral("/Kinvault.mdb.lock");
        const auto pending = [&] {
            QFile f(home + QStringLiteral("/Kinvault.mdb.intent"));
            return f.open(QIODevice::WriteOnly) && f.write("{}") == 2;
        };
        std::function<void()> clear;
        auto clearAtEnd = qScopeGuard([&] {
            if (clear) clear();
        });
        if (obstacle == QLatin1String("account")) {
            QVERIFY(pending());
            QFile f(lock);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.close();
            QVERIFY(::chown(QFile::encodeName(lock).constData(), 65534, 65534) == 0);
            QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0600) == 0);
            QVERIFY(kvtest::setDacOverride(false));
            clear = [&] {
                kvtest::setDacOverride(true);
                QFile::remove(lock);
            };
        } else {
            // The household alone on a disk of its own: two files' room, or written only while it is made. Its
            // folder is closed to other accounts, as a disk's own folder is (tmpfs's would let them all write).
            if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1m,nr_inodes=2,mode=0755") != 0)
                QSKIP("a disk cannot be mounted here");
            clear = [&] { ::umount(where.constData()); };
            QVERIFY(pending());
            if (obstacle == QLatin1String("read-only"))
                QVERIFY(::mount("tmpfs", where.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0);
        }
        SetProgramFolder(home);
        {
            HouseholdClaim claim;
            QVERIFY(!claim.take());
        }
        QCOMPARE(boxTitles(pf), QStringList{QStringLiteral("Household Not Opened")});
        const QString text = pf.boxes.boxes[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("The household in ") + home + QStringLiteral(" was not opened.  ")), qPrintable(text));
        QVERIFY2(text.contains(QString(said).replace(QStringLiteral("%LOCK"), lock) + QStringLiteral("  Nothing was changed.") + step),
                 qPrintable(text));
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/Kinvault.mdb")));

        if (obstacle == QLatin1String("full")) {
            // The step works: room made, the household is claimed with its lock.
            QVERIFY(QFile::remove(home + QStringLiteral("/Kinvault.mdb.intent")));
            HouseholdClaim claim;
            QVERIFY(claim.take());
            QVERIFY(claim.holdsLock());
        }
    }

    // A household folder that cannot be made (a file stands in its way) ends the start with one box, whether the
    // claim makes it or the layout finds it gone after the claim.
    void aHouseholdFolderThatCannotBeMadeEndsTheStart_data() {
        QTest::addColumn<bool>("claimed");
        QTest::newRow("as the household is claimed") << true;
        QTest::newRow("as the household is laid out") << false;
    }
    void aHouseholdFolderThatCannotBeMadeEndsTheStart() {
        QFETCH(bool, claimed);
        TempProgramFolder pf(false);
        hooks();
        pf.write(QStringLiteral("taken"), "a file where the folder would be");
        SetProgramFolder(pf.path(QStringLiteral("taken/Kinvault")));
        pf.boxes.answer(vbOK);
        if (claimed) {
            HouseholdClaim claim;
            QVERIFY(!claim.take());
        } else {
            QVERIFY(!Main());
        }
        QCOMPARE(boxTitles(pf), QStringList{QStringLiteral("Household Folder")});
        QCOMPARE(pf.boxes.boxes[0].text, QStringLiteral("The household folder ") + pf.path(QStringLiteral("taken/Kinvault")) +
                                             QStringLiteral(" cannot be made.  Choose another one with --folder."));
        QCOMPARE(pf.read(QStringLiteral("taken")), QByteArray("a file where the folder would be"));
        QCOMPARE(mainShown, 0);
    }

    // A household another account may have slipped its own files into, or may swap for its own, is not opened: an
    // account outside this account and its groups may write in its folder (every account, sticky or not, or a group
    // this account is not in, by its bits or its access list), or may write its database and reach it, or may move
    // what is in a folder on the way to it that has no sticky bit. Nor is one this account may not write: a folder or
    // database of another account, or a read-only one of its own. The box names what it is about; it gives the
    // command only where this account owns what the command changes and it is no folder shared by design (the sticky
    // bit, as the temporary folder has), and else names the usual place for a folder of the person's own. The start
    // ends with a failing status, and nothing in the folder is made or changed: no lock, no layout, no settle, no
    // folder made where none stood. A household shared with one of this account's groups opens, by the bits or by an
    // access list, also in a folder another account made; so does a database every account may write behind a folder
    // that keeps them out, and a household in this account's private folder in the temporary folder. Root writes
    // everything, so the program runs as the account nobody where this account may not write; the other account is
    // then root.
    void aHouseholdAnotherAccountMayWriteIsNotOpened_data() {
        // asNobody: the program runs as the account nobody. where: "family" (in a sticky folder), "link" (the same,
        // reached through a link beside it), "tmp" (the temporary folder itself), "behind" (in a folder every account
        // may write, not sticky), "link behind" (that, reached through a link in the sticky folder), "private" (a
        // folder of this account's alone in the temporary folder). othersOwn:
        // the folder and its files are the other account's; othersGroup: of a group the program's account is not in.
        // folderMode: 0, not made; databaseMode: 0, an empty folder. listed: an access list on the folder lets
        // another account ("account") or this account's group ("group") write. why: the box's text after the
        // household is named; "" where it opens.
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("othersOwn");
        QTest::addColumn<bool>("othersGroup");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("databaseMode");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("why");
        const QString everyAccount = QStringLiteral(
            "Every account of this computer may write in its folder, so another account may have put files of its own there.  "
            "Nothing in the folder was changed.  ");
        const QString closeFolder = QStringLiteral(
            "Check that the files in it are your own, close the folder to other accounts (in a terminal: chmod %1-w '%F'), then "
            "start the program again.");
        const QString ownFolder = QStringLiteral(
            "Keep the household in a folder of your own, such as the usual place, %U (start the program with --folder and that "
            "folder).");
        const QString otherAccount = QStringLiteral(
            "This account may not write in its folder, which belongs to the account root, so nothing could be saved there.  "
            "Nothing was changed.  Start the program from that account to open a household there.  Otherwise, keep the "
            "household in a folder of your own, such as the usual place, %U (start the program with --folder and that folder).");
        const QString onTheWay = QStringLiteral(
            "Every account of this computer may move or replace what is in the folder %P, on the way to it, so another account "
            "could put a folder of its own in place of the household's.  Nothing was changed.  Close that folder to other "
            "accounts (in a terminal: chmod o-w '%P'), then start the program again.");
        QTest::newRow("a folder another account made first, open to every account")
            << false << "family" << true << true << 0777 << 0666 << "" << everyAccount + ownFolder;
        QTest::newRow("a sticky folder another account made, open to every account")
            << false << "family" << true << true << 01777 << 0644 << "" << everyAccount + ownFolder;
        QTest::newRow("this account's folder, open to every account")
            << false << "family" << false << false << 0757 << 0600 << "" << everyAccount + closeFolder.arg(QLatin1Char('o'));
        QTest::newRow("this account's folder, open to every account, reached through a link")
            << false << "link" << false << false << 0757 << 0600 << "" << everyAccount + closeFolder.arg(QLatin1Char('o'));
        QTest::newRow("a database every account may write and reach")
            << false << "family" << false << false << 0755 << 0666 << ""
            << QStringLiteral(
                   "Every account of this computer may change its database, %D, so another account may have changed it.  Nothing "
                   "in the folder was changed.  Close the database to other accounts (in a terminal: chmod o-w '%D'), then start "
                   "the program again.");
        QTest::newRow("the temporary folder itself") << false << "tmp" << false << false << 0 << 0 << "" << everyAccount + ownFolder;
        QTest::newRow("the temporary folder itself, as another account")
            << true << "tmp" << false << false << 0 << 0 << "" << everyAccount + ownFolder;
        QTest::newRow("a folder of a group this account is not in")
            << false << "family" << false << true << 02770 << 0660 << ""
            << QStringLiteral(
                   "The accounts of the group %G, which this account is not in, may write in its folder, so another account may "
                   "have put files of its own there.  Nothing in the folder was changed.  ") +
                   closeFolder.arg(QLatin1Char('g'));
        QTest::newRow("a database of a group this account is not in")
            << false << "family" << false << true << 0755 << 0660 << ""
            << QStringLiteral(
                   "The accounts of the group %G, which this account is not in, may change its database, %D, so another account "
                   "may have changed it.  Nothing in the folder was changed.  Close the database to other accounts (in a "
                   "terminal: chmod g-w '%D'), then start the program again.");
        QTest::newRow("a folder whose access list lets another account write in it")
            << false << "family" << false << false << 0750 << 0600 << "account"
            << QStringLiteral(
                   "Other accounts of this computer, named in its permissions, may write in its folder, so another account may "
                   "have put files of its own there.  Nothing in the folder was changed.  ") +
                   closeFolder.arg(QLatin1Char('g'));
        QTest::newRow("a household behind a folder every account may write in, without the sticky bit")
            << false << "behind" << false << false << 0700 << 0600 << "" << onTheWay;
        QTest::newRow("a household reached through a link to a folder behind such a folder")
            << false << "link behind" << false << false << 0700 << 0600 << "" << onTheWay;
        QTest::newRow("a household not yet made behind such a folder") << false << "behind" << false << false << 0 << 0 << "" << onTheWay;
        QTest::newRow("another account's folder, empty") << true << "family" << true << true << 0755 << 0 << "" << otherAccount;
        QTest::newRow("another account's folder, holding its household")
            << true << "family" << true << true << 0755 << 0600 << "" << otherAccount;
        QTest::newRow("this account's read-only folder")
            << true << "family" << false << false << 0555 << 0644 << ""
            << QStringLiteral(
                   "This account may not write in its folder, so nothing could be saved there.  Nothing was changed.  Let this "
                   "account write in it (in a terminal: chmod u+rwx '%F'), then start the program again.");
        QTest::newRow("this account's read-only database")
            << true << "family" << false << false << 0755 << 0444 << ""
            << QStringLiteral(
                   "This account may not change its database, %D, so nothing typed could be saved.  Nothing was changed.  Let this "
                   "account change it (in a terminal: chmod u+rw '%D'), then start the program again.");
        QTest::newRow("a household shared with a group") << false << "family" << false << false << 02770 << 0660 << "" << "";
        QTest::newRow("a household of this account's group that another account made")
            << false << "family" << true << false << 02770 << 0660 << "" << "";
        QTest::newRow("a household its access list shares with this account's group")
            << false << "family" << false << false << 0750 << 0600 << "group" << "";
        QTest::newRow("a database every account may write, behind a private folder")
            << false << "family" << false << false << 0700 << 0666 << "" << "";
        QTest::newRow("a household in this account's private folder in the temporary folder")
            << false << "private" << false << false << 0700 << 0600 << "" << "";
    }
    void aHouseholdAnotherAccountMayWriteIsNotOpened() {
        QFETCH(bool, asNobody);
        QFETCH(QString, where);
        QFETCH(bool, othersOwn);
        QFETCH(bool, othersGroup);
        QFETCH(int, folderMode);
        QFETCH(int, databaseMode);
        QFETCH(QString, listed);
        QFETCH(QString, why);
        if ((asNobody || othersOwn || othersGroup) && !canRunAsAnotherAccount())
            QSKIP("another account's files are made, and its program run, by the privileged user with setpriv");
        TempProgramFolder pf(false);
        hooks();
        // The account the program runs as, and the other one; each has a group of its own number.
        const unsigned runner = asNobody ? 65534 : geteuid(), other = asNobody ? 0 : 65534;
        const unsigned owner = othersOwn ? other : runner, group = othersGroup ? other : (asNobody ? 65534 : getegid());
        // In a folder every account may write, as the system's temporary folder is.
        QCOMPARE(::chmod(QFile::encodeName(pf.path()).constData(), 01777), 0);
        QTemporaryDir privateFolder;
        const QString onTheWay = pf.path(QStringLiteral("open"));
        const QString home = where == QLatin1String("tmp")             ? QStringLiteral("/tmp")
                             : where == QLatin1String("behind")        ? onTheWay + QStringLiteral("/family")
                             : where == QLatin1String("private")       ? privateFolder.path()
                             : where.startsWith(QLatin1String("link")) ? pf.path(QStringLiteral("link"))
                                                                       : pf.path(QStringLiteral("family"));
        // Where the household's folder really is; the box names it as the program was told.
        const QString folder = where == QLatin1String("link")          ? pf.path(QStringLiteral("family"))
                               : where == QLatin1String("link behind") ? onTheWay + QStringLiteral("/family")
                                                                       : home;
        const QString database = home + QStringLiteral("/Kinvault.mdb");
        if (where.endsWith(QLatin1String("behind"))) {
            QVERIFY(QDir().mkpath(onTheWay));
            QCOMPARE(::chmod(QFile::encodeName(onTheWay).constData(), 0777), 0);
        }
        if (folderMode != 0) {
            QVERIFY(QDir().mkpath(folder));
            QStringList made{folder};
            if (databaseMode != 0) {
                kvtest::makeDatabase(folder + QStringLiteral("/Kinvault.mdb"), {QStringLiteral("Planted")});
                kvtest::writeFile(folder + QStringLiteral("/SplashDef.txt"), TempProgramFolder::splashDef());
                QCOMPARE(::chmod(QFile::encodeName(folder + QStringLiteral("/Kinvault.mdb")).constData(), mode_t(databaseMode)), 0);
                QCOMPARE(::chmod(QFile::encodeName(folder + QStringLiteral("/SplashDef.txt")).constData(), 0600), 0);
                made << folder + QStringLiteral("/Kinvault.mdb") << folder + QStringLiteral("/SplashDef.txt");
            }
            for (const QString& f : made) QCOMPARE(::chown(QFile::encodeName(f).constData(), owner, group), 0);
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)), 0);
            if (!listed.isEmpty()) {
                // Beside its bits, the folder lets another account, or this account's group, write in it.
                const bool account = listed == QLatin1String("account");
                if (!kvtest::setAccessList(folder, "system.posix_acl_access",
                                           {{account ? kvtest::kUser : kvtest::kGroup, 07, account ? 65534u : unsigned(getegid())}}, 05, 07,
                                           0))
                    QSKIP("the disk of the temporary folder keeps no access lists");
            }
        }
        if (folder != home) QVERIFY(QFile::link(folder, home));
        // What a start could make there: for the temporary folder, its own names only, which other programs leave alone.
        const QStringList names{QStringLiteral("Kinvault.mdb"),       QStringLiteral("Kinvault.mdb.lock"), QStringLiteral("SplashDef.txt"),
                                QStringLiteral("Kinvault_Empty.mdb"), QStringLiteral("Attachments"),       QStringLiteral("Backup")};
        const auto picture = [&] {
            QStringList out;
            if (where == QLatin1String("tmp")) {
                for (const QString& name : names) out << name + (QFileInfo::exists(home + QLatin1Char('/') + name) ? " stands" : " absent");
                return out;
            }
            return snapshot(home) << QStringLiteral("%1 %2").arg(mode(home), 0, 8).arg(QFileInfo(home).ownerId());
        };
        const QStringList before = picture();
        if (where == QLatin1String("tmp") && before.filter(QStringLiteral(" stands")).size() > 0)
            QSKIP("the temporary folder holds a file of a household's name already");

        if (why.isEmpty()) {
            // As the program starts on it.
            SetProgramFolder(home);
            HouseholdClaim claim;
            const std::optional<int> ended = Start(claim);
            QVERIFY2(!ended, qPrintable(boxTitles(pf).join(QStringLiteral(", "))));
            QCOMPARE(mainShown, 1);
            QCOMPARE(Db().scalar(QStringLiteral("SELECT LegalName FROM Person")).toString(), QStringLiteral("Planted"));
            return;
        }
        const Ended run = runProgram(home, asNobody);
        QCOMPARE(run.titles(), QStringList{QStringLiteral("Household Not Opened")});
        const struct group* groupEntry = ::getgrgid(other);
        QString text = QStringLiteral("The household in ") + home + QStringLiteral(" was not opened.  ") + why;
        text.replace(QStringLiteral("%F"), home)
            .replace(QStringLiteral("%D"), database)
            .replace(QStringLiteral("%P"), onTheWay)
            .replace(QStringLiteral("%U"), kUsualPlace)
            .replace(QStringLiteral("%G"), groupEntry ? QString::fromLocal8Bit(groupEntry->gr_name) : QString::number(other));
        QCOMPARE(run.boxes[0].value(QStringLiteral("text")).toString(), text);
        QCOMPARE(run.boxes[0].value(QStringLiteral("style")).toInt(), vbOKOnly | vbExclamation);
        QCOMPARE(run.status, kStartEnded);
        QCOMPARE(picture(), before);
        QCOMPARE(QFileInfo::exists(home), folderMode != 0 || where == QLatin1String("tmp"));
    }

    // A layout that cannot make a file of the household (its disk full) says so in a box, with the reason, and the
    // start ends there: no box follows about a file the layout did not make.
    void aLayoutThatCannotMakeItsFilesSaysWhy() {
        if (geteuid() != 0) QSKIP("a disk is mounted by the privileged user");
        TempProgramFolder pf(false);
        hooks();
        const QString home = pf.path(QStringLiteral("Home"));
        QVERIFY(QDir().mkpath(home));
        const QByteArray where = QFile::encodeName(home);
        // A disk with room for the lock, not for the template.
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0) QSKIP("a disk cannot be mounted here");
        const auto unmount = qScopeGuard([&] { ::umount(where.constData()); });
        SetProgramFolder(home);
        HouseholdClaim claim;
        QCOMPARE(Start(claim), std::optional<int>(kStartEnded));
        QCOMPARE(boxTitles(pf), QStringList{QStringLiteral("Household Not Opened")});
        const QString text = pf.boxes.boxes[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("The household in ") + home +
                                 QStringLiteral(" was not opened.  Its files could not all be laid out: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(home + QStringLiteral("/Kinvault_Empty.mdb")) && text.contains(QStringLiteral("No space left on device")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(
                     ".  Make sure the household's folder can be written to and its disk has room, then start the program again.")),
                 qPrintable(text));
        QCOMPARE(mainShown, 0);
        QVERIFY(!gConnection);
    }

    // Every start that ends before the main window runs ends the program with a failing status, whatever ended it:
    // another program keeping the household, the start-up restore declined, the start-up values missing or unusable.
    void aStartThatEndsExitsWithAFailingStatus_data() {
        QTest::addColumn<QString>("household");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("another program keeps the household") << "in use" << QStringList{QStringLiteral("Household In Use")};
        QTest::newRow("the start-up restore declined")
            << "no database" << QStringList{QString(), QStringLiteral("Restore Database Confirmation")};
        QTest::newRow("no start-up values") << "no definition"
                                            << QStringList{QStringLiteral("No PDF File"), QStringLiteral("Missing Splash Screen Values")};
        QTest::newRow("a start-up value that cannot be used") << "bad value" << QStringList{QStringLiteral("Main Error")};
    }
    void aStartThatEndsExitsWithAFailingStatus() {
        QFETCH(QString, household);
        QFETCH(QStringList, titles);
        TempProgramFolder pf(false);
        const QString home = pf.path(QStringLiteral("Home"));
        QVERIFY(layOutWithoutSplashWait(home));
        QProcess first;
        auto stop = qScopeGuard([&] {
            first.kill();
            first.waitForFinished();
        });
        if (household == QLatin1String("in use")) {
            first.start(kvtest::BuiltInstallFolder() + QStringLiteral("/Kinvault"), {QStringLiteral("--folder"), home});
            QVERIFY(first.waitForStarted());
            const QByteArray pid = QByteArray::number(first.processId()) + '\n';
            QVERIFY(QTest::qWaitFor([&] { return readFile(home + QStringLiteral("/Kinvault.mdb.lock")).startsWith(pid); }, 30000));
        }
        if (household == QLatin1String("no database")) QVERIFY(QFile::remove(home + QStringLiteral("/Kinvault.mdb")));
        if (household == QLatin1String("no definition")) QVERIFY(QFile::remove(home + QStringLiteral("/SplashDef.txt")));
        if (household == QLatin1String("bad value"))
            pf.write(QStringLiteral("Home/SplashDef.txt"),
                     TempProgramFolder::splashDef(QString(), false) + "Splash=-1\r\nNameFontSize=big\r\n");

        const Ended run = runProgram(home);
        QCOMPARE(run.titles(), titles);
        QCOMPARE(run.status, kStartEnded);
    }

    // A first start on a disk that keeps no permissions (a memory stick's FAT: each folder takes the mount's mode,
    // and a change of bits or group is refused) lays the household out and opens it, whether the person made its
    // folder first or not: what it makes stays as the disk makes it, and each refusal is logged with its path and
    // the reason.
    void aFirstStartOnADiskWithoutPermissionsOpens_data() {
        QTest::addColumn<bool>("folderStands");
        QTest::newRow("a folder not yet made") << false;
        QTest::newRow("a folder the person made") << true;
    }
    void aFirstStartOnADiskWithoutPermissionsOpens() {
        QFETCH(bool, folderStands);
        TempProgramFolder pf(false);
        hooks();
        const QString home = pf.path(QStringLiteral("stick/Kinvault"));
        if (folderStands) QVERIFY(QDir().mkpath(home));
        static QStringList logged;
        logged.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("kinvault.debug=true"));
        const QtMessageHandler was = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { logged << m; });
        const mode_t umaskWas = ::umask(022);
        const auto restore = qScopeGuard([&] {
            kvtest::refuseBits = false;
            kvtest::diskFolderMode = 0;
            ::umask(umaskWas);
            qInstallMessageHandler(was);
            QLoggingCategory::setFilterRules(QString());
        });
        kvtest::diskFolderMode = 0755;
        kvtest::refuseBits = true;
        SetProgramFolder(home);
        HouseholdClaim claim;
        const bool opened = claim.take() && Main();
        kvtest::refuseBits = false;
        QVERIFY2(opened, qPrintable(boxTitles(pf).join(QStringLiteral(", "))));
        QCOMPARE(mainShown, 1);
        QVERIFY(pf.boxes.boxes.isEmpty());
        for (const QString& name : {QStringLiteral("Kinvault.mdb"), QStringLiteral("SplashDef.txt"), QStringLiteral("Kinvault_Empty.mdb"),
                                    QStringLiteral("Attachments"), QStringLiteral("Backup")})
            QVERIFY2(QFileInfo::exists(home + QLatin1Char('/') + name), qPrintable(name));
        struct stat made{};
        QCOMPARE(::stat(QFile::encodeName(home + QStringLiteral("/Attachments")).constData(), &made), 0);
        QCOMPARE(int(made.st_mode & 07777), 0755);
        const QString refusal = home + QStringLiteral("/Attachments -- Operation not permitted");
        QVERIFY2(!logged.filter(refusal).isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));
    }

    // The bits a folder made for this account alone needs land on the folder made, through its handle: a link
    // another account put at its name just before changes nothing where it leads.
    void aLinkPutInPlaceOfANewFolderChangesNothingElse() {
        TempProgramFolder pf(false);
        hooks();
        const QString own = pf.path(QStringLiteral("own.txt")), home = pf.path(QStringLiteral("Kinvault"));
        pf.write(QStringLiteral("own.txt"), "the person's own");
        QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0644), 0);
        // An umask that takes the owner's own bits: the folder made needs its bits given.
        const mode_t umaskWas = ::umask(0377);
        const auto restore = qScopeGuard([&] {
            ::umask(umaskWas);
            kvtest::beforeChangingBits = nullptr;
        });
        kvtest::beforeChangingBits = [&] {
            QVERIFY(QFile::rename(home, home + QStringLiteral(".moved")));
            QVERIFY(QFile::link(own, home));
        };
        SetProgramFolder(home);
        {
            HouseholdClaim claim;
            claim.take();
        }
        ::umask(umaskWas);
        QVERIFY(!kvtest::beforeChangingBits);
        QCOMPARE(mode(own), 0644);
        QCOMPARE(mode(home + QStringLiteral(".moved")), 0700);
    }

    // A first start removes nothing of the person's: files at names beside the ones it lays out stay as they were.
    void aFirstStartKeepsThePersonsFilesBesideItsOwn() {
        TempProgramFolder pf(false);
        hooks();
        const QString home = pf.path(QStringLiteral("Kinvault"));
        const QStringList names{QStringLiteral("Kinvault.mdb.new"), QStringLiteral("SplashDef.txt.new"),
                                QStringLiteral("Kinvault_Empty.mdb.new")};
        for (const QString& name : names) kvtest::writeFile(home + QLatin1Char('/') + name, "the person's own " + name.toUtf8());
        SetProgramFolder(home);
        HouseholdClaim claim;
        QVERIFY(claim.take());
        QVERIFY(Main());
        QVERIFY(QFileInfo::exists(home + QStringLiteral("/Kinvault.mdb")));
        for (const QString& name : names) QCOMPARE(readFile(home + QLatin1Char('/') + name), "the person's own " + name.toUtf8());
    }

    // A household folder whose path SQLite cannot take for the household's databases (their journals
    // beside them included) is not opened, whatever it holds: a box says its path is too long, for what
    // (the household's database, or the backups in its Backup folder where the database fits), and what
    // to do (move the folder, or, where there is none, choose a shorter path); nothing in it is laid out,
    // settled or replaced, no restore is offered, and the program ends. At the longest path that fits, the
    // household opens, a backup to the name the dialog proposes in its Backup folder (the longest database
    // name the program makes there) and a fresh start, which writes its copy of the database beside it
    // under a longer name, finish; one character more, the backup's copy could not be made.
    void aHouseholdFolderWithATooLongPathIsRefused_data() {
        QTest::addColumn<int>("length");  // of the folder's path, every link resolved
        QTest::addColumn<QString>("holds");  // "household", "change" (a household and an unfinished change), "nothing", "absent"
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("why");  // what the program cannot keep there
        const QString database = QStringLiteral("which cannot keep the household's database there.");
        const QString backups = QStringLiteral("which cannot make backups in the household's Backup folder there.");
        QTest::newRow("a household at 495 characters") << 495 << "household" << false << database;
        QTest::newRow("a household with an unfinished change") << 495 << "change" << false << database;
        QTest::newRow("an empty folder") << 495 << "nothing" << false << database;
        QTest::newRow("a folder not yet made") << 495 << "absent" << false << database;
        QTest::newRow("a folder not yet made at 512 characters") << 512 << "absent" << false << database;
        QTest::newRow("a household whose database's copies fit but not the backup's") << 473 << "household" << false << backups;
        QTest::newRow("a household one character too long") << 461 << "household" << false << backups;
        QTest::newRow("a folder not yet made, one character too long") << 461 << "absent" << false << backups;
        QTest::newRow("a household at the longest path that fits") << 460 << "household" << true << QString();
    }
    void aHouseholdFolderWithATooLongPathIsRefused() {
        QFETCH(int, length);
        QFETCH(QString, holds);
        QFETCH(bool, opens);
        QFETCH(QString, why);
        TempProgramFolder pf(false);
        hooks();
        QString home = QFileInfo(pf.path()).canonicalFilePath();
        while (home.size() < length)
            home += QLatin1Char('/') + QString(std::min<qsizetype>(200, length - home.size() - 1), QLatin1Char('h'));
        QCOMPARE(home.size(), length);
        if (holds != QLatin1String("absent")) QVERIFY(QDir().mkpath(home));
        if (holds == QLatin1String("household") || holds == QLatin1String("change")) {
            // SQLite makes no database at a path it cannot take: it is made beside and moved there.
            kvtest::makeDatabase(pf.path(QStringLiteral("made.mdb")), {QStringLiteral("Ann")});
            QVERIFY(QFile::rename(pf.path(QStringLiteral("made.mdb")), home + QStringLiteral("/Kinvault.mdb")));
            kvtest::writeFile(home + QStringLiteral("/SplashDef.txt"), TempProgramFolder::splashDef());
        }
        if (holds == QLatin1String("change")) kvtest::writeFile(home + QStringLiteral("/Kinvault.mdb.intent"), "{}");
        SetProgramFolder(home);
        const QStringList before = snapshot(home);

        // As the program starts: the household is claimed, then opened.
        HouseholdClaim claim;
        const bool started = claim.take() && Main();

        if (opens) {
            QVERIFY(started);
            QCOMPARE(mainShown, 1);
            QCOMPARE(Db().scalar(QStringLiteral("SELECT LegalName FROM Person")).toString(), QStringLiteral("Ann"));
            const QString backup = home + QStringLiteral("/Backup/KinvaultBackup.mdb");
            QVERIFY(QDir().mkpath(home + QStringLiteral("/Backup")));
            pf.boxes.chooseFile(backup);
            for (const int answer : {vbYes, vbOK}) pf.boxes.answer(answer);
            QVERIFY(BackupDB());
            QCOMPARE(pf.boxes.fileRequests.last().fileName, backup);
            QCOMPARE(Connection::open(backup)->scalar(QStringLiteral("SELECT LegalName FROM Person")).toString(), QStringLiteral("Ann"));
            pf.boxes.clearBoxes();
            pf.boxes.answer(vbYes);
            QVERIFY(NewDB());
            QCOMPARE(boxTitles(pf), (QStringList{QStringLiteral("Fresh Start Confirmation"), QString()}));
            QCOMPARE(Db().scalar(QStringLiteral("SELECT count(*) FROM Person")).toInt(), 0);
            return;
        }
        QVERIFY(!started);
        QCOMPARE(boxTitles(pf), QStringList{QStringLiteral("Household Not Opened")});
        QCOMPARE(pf.boxes.boxes[0].style, vbOKOnly | vbExclamation);
        const QString step = holds == QLatin1String("absent")
                                 ? QStringLiteral(
                                       "The folder does not exist, and none was made.  Start the program with --folder and a "
                                       "folder with a shorter path.")
                                 : QStringLiteral(
                                       "Nothing in the folder was changed.  Move the folder, with everything in it, to a place "
                                       "with a shorter path, then start the program with --folder and the folder's new path.");
        QCOMPARE(pf.boxes.boxes[0].text, QStringLiteral("The household in ") + home +
                                             QStringLiteral(" was not opened.  The path of its folder is too long for the program, ") +
                                             why + QStringLiteral("  ") + step);
        QCOMPARE(snapshot(home), before);
        QCOMPARE(QFileInfo::exists(home), holds != QLatin1String("absent"));
        QCOMPARE(mainShown, 0);
        QVERIFY(!gConnection);
        QVERIFY(Forms().isEmpty());
    }

    void emptySloganPutsThePhoneUnderTheName() {
        TempProgramFolder pf(false);
        QVERIFY(GetSplashValues());
        gsSlogan.clear();
        auto* s = FormInstance<frmSplash>();
        s->Dress();
        QCOMPARE(s->lblPhone->y(), s->lblCompanyName->y() + s->lblCompanyName->height() + tw(200));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
