/*
 * Tests program startup with Qt Test: text scrambling and password hashing, reading SplashDef.txt
 * into the globals and writing it back, the flow of Main() through the splash wait, database check
 * and error boxes, and the splash form layout. Each test builds a TempProgramFolder that holds the
 * files and records every message box in the order shown, and can queue answers for them. hooks()
 * swaps the splash wait and the main window's show for recorders so Main() runs without blocking.
 * QTest calls cleanup() after each test function to remove those hooks again.
 */
#include "core/frmsplash.h"
#include "core/globals.h"
#include "core/password.h"
#include "core/scrambler.h"
#include "core/splashdef.h"
#include "core/startup.h"
#include "platform/convert.h"
#include "platform/twips.h"
#include "support/programfolder.h"

#include <QFile>
#include <QImage>
#include <QTest>

using namespace kv;
using kvtest::TempProgramFolder;

class TestStartup : public QObject {
    Q_OBJECT

    double waited = -1;
    // Counts calls to the main window's show hook, so zero proves Main() stopped before the main
    // window appeared.
    int mainShown = 0;

    // Resets both recorders, where -1 in waited means the splash wait was never reached, then
    // installs lambdas that capture this; cleanup() clears them again.
    void hooks() {
        waited = -1;
        mainShown = 0;
        SetSplashWait([this](double s) { waited = s; });
        MainWindow().show = [this] { ++mainShown; };
    }
    // Box titles in the order the boxes were shown; the list is empty when no box appeared.
    static QStringList boxTitles(const TempProgramFolder& pf) {
        QStringList t;
        for (const auto& b : pf.boxes.boxes) t << b.title;
        return t;
    }

private slots:
    // Runs after every test function, so hooks set by one test never fire in the next.
    void cleanup() {
        SetSplashWait(nullptr);
        MainWindow() = MainWindowHooks{};
    }

    void scramblerIsItsOwnInverse() {
        const QString key = ScrambleKey();
        // Ten key characters match the i % 10 repeat checked below.
        QCOMPARE(key.size(), 10);
        QCOMPARE(Scrambled(QString()), QString());
        const QString text = QStringLiteral("Secret password 2026, é");
        const QString s = Scrambled(text);
        // Scrambling keeps the length, and applying it twice restores the text.
        QCOMPARE(s.size(), text.size());
        QCOMPARE(Scrambled(s), text);
        QVERIFY(Scrambled(QStringLiteral("PT")) != QStringLiteral("PT"));
        // Each code is the text code XOR the complement of the key code; the key repeats every ten.
        for (int i : {0, 9, 10, 20})
            QCOMPARE(AnsiCode(s[i]), AnsiCode(text[i]) ^ (AnsiCode(key[i % 10]) ^ 255));
        // Seven-bit texts never scramble into line breaks.
        for (QChar c : Scrambled(QStringLiteral("abcXYZ0123 !~"))) QVERIFY(AnsiCode(c) >= 128);
        // The caller's variables hold the result and the prepared key, as callers of old expected.
        QString t = QStringLiteral("PT"), k = key;
        // Both arguments change: t gets the scrambled text and k gets the complemented key.
        ScrambleText(t, k);
        QCOMPARE(t, Scrambled(QStringLiteral("PT")));
        // For example, code 65 in the key would become 65 ^ 255 = 190 in k.
        QCOMPARE(AnsiCode(k[0]), AnsiCode(key[0]) ^ 255);
    }

    // New values are salted hashes, while older scrambled values still verify; both kinds compare
    // case-sensitively, and an empty stored value accepts an empty password.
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

    // Each row writes one SplashDef.txt and states the expected result, any error box, and the
    // slogan, seconds and logged-in globals that follow.
    void definitionFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("box");            // title of the box shown, if any
        QTest::addColumn<QString>("slogan");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("loggedIn");
        // Only the first '=' splits key from value, so the slogan is "a=b"; an empty Value= line
        // is the only row that leaves gbLoggedIn true.
        QTest::newRow("last line ended") << QByteArray("Slogan=a=b\r\nValue=\r\n") << true << QString() << "a=b" << 0 << true;
        // A final line without a break is still read, and with no Value= line the user is not
        // logged in.
        QTest::newRow("no break at end") << QByteArray("Slogan=x\r\nSplash=5") << true << QString() << "x" << 5 << false;
        // Any blank line fails the file, but values read before it, such as the slogan, stay set.
        QTest::newRow("blank line") << QByteArray("Slogan=x\r\n\r\nValue=\r\n") << false << "Splash Screen Error" << "x" << 0 << false;
        QTest::newRow("two breaks at end") << QByteArray("Slogan=x\r\n\r\n") << false << "Splash Screen Error" << "x" << 0 << false;
        QTest::newRow("lower-case key") << QByteArray("companyname=x\r\n") << false << "Splash Screen Error" << QString() << 0 << false;
        QTest::newRow("blank before key") << QByteArray(" Slogan=x\r\n") << false << "Splash Screen Error" << QString() << 0 << false;
        QTest::newRow("empty slogan") << QByteArray("Slogan=\r\n") << true << QString() << QString() << 0 << false;
        // Halves round to even: 3.5 gives 4 and 2.5 gives 2.
        QTest::newRow("3.5 rounds up") << QByteArray("Splash=3.5\r\n") << true << QString() << QString() << 4 << false;
        QTest::newRow("2.5 rounds to even") << QByteArray("Splash=2.5\r\n") << true << QString() << QString() << 2 << false;
        // Only the leading number counts; text with no number reads as 0 and is no error.
        QTest::newRow("number then word") << QByteArray("Splash=7 seconds\r\n") << true << QString() << QString() << 7 << false;
        QTest::newRow("no number") << QByteArray("Splash=soon\r\n") << true << QString() << QString() << 0 << false;
        QTest::newRow("too large") << QByteArray("Splash=40000\r\n") << false << "GetSplashValues Error" << QString() << 0 << false;
        // Bare line feeds also end lines, and a repeated key keeps its last value.
        QTest::newRow("later line wins") << QByteArray("Slogan=a\nSlogan=b\n") << true << QString() << "b" << 0 << false;
        QTest::newRow("password set") << QByteArray("Value=$argon2id$v=19$x\r\n") << true << QString() << QString() << 0 << false;
        QTest::newRow("Windows-1252 bytes") << QByteArray("Slogan=caf\xe9\r\n") << true << QString() << QString::fromUtf8("café") << 0 << false;
    }
    // Each row starts from a fresh folder, so globals and boxes come only from that row's file.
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

    // Without the definition file Main() fails before any form is built, showing two boxes, and
    // the main window never appears.
    void missingDefinitionFileEndsTheProgram() {
        TempProgramFolder pf(false);
        hooks();
        QFile::remove(pf.path(QStringLiteral("SplashDef.txt")));
        QVERIFY(!Main());
        QCOMPARE(boxTitles(pf), (QStringList{QStringLiteral("No PDF File"), QStringLiteral("Missing Splash Screen Values")}));
        QCOMPARE(pf.boxes.boxes[0].text, pf.path(QStringLiteral("SplashDef.txt")) + QStringLiteral(" does not exist."));
        QCOMPARE(mainShown, 0);
        QVERIFY(Forms().isEmpty());
    }

    // Writes a hashed password, then re-reads the file into cleared globals to prove the written
    // values come back.
    void writerRoundTrip() {
        TempProgramFolder pf(false);
        QVERIFY(GetSplashValues());
        const QString stored = HashPassword(QStringLiteral("pw"));
        WriteSplashDef(stored);
        const QByteArray written = pf.read(QStringLiteral("SplashDef.txt"));
        QVERIFY(written.startsWith("CompanyName=Brindlemoor\r\nNameFontSize=21.75\r\n"));
        QVERIFY(written.endsWith("Value=" + stored.toUtf8() + "\r\nSplash=0\r\n"));
        // All 15 lines end in CRLF, the last being Splash=0.
        QCOMPARE(written.count("\r\n"), 15);
        // Globals are cleared and the folder set again, so the second read cannot see values left
        // by the first.
        ResetGlobals();
        SetProgramFolder(pf.path());
        QVERIFY(GetSplashValues());
        QCOMPARE(gsSupportPhone, QStringLiteral("555-0199"));
        // A non-empty stored hash means the user starts logged out.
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

    // Zero, a missing line or a non-number all give the default wait of 2 seconds; a negative
    // value is passed on unchanged.
    void splashDelay_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<double>("delay");
        QTest::newRow("zero") << QByteArray("Splash=0\r\n") << 2.0;
        QTest::newRow("missing") << QByteArray() << 2.0;
        QTest::newRow("not a number") << QByteArray("Splash=x\r\n") << 2.0;
        QTest::newRow("five") << QByteArray("Splash=5\r\n") << 5.0;
        QTest::newRow("negative") << QByteArray("Splash=-1\r\n") << -1.0;
    }
    // In this folder Main() succeeds, opens Kinvault.mdb there and closes the splash before the
    // main window shows.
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

    // A key press on the splash during the wait closes only the splash; the main window still
    // waits until the wait call returns.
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
    // The two queued answers are used in order: OK for the notice, then No for the restore
    // question, which ends Main().
    void unusableDatabaseOffersTheRestore() {
        QFETCH(QByteArray, content);
        TempProgramFolder pf(false);
        hooks();
        // An empty row leaves no database file at all.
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
    // The appended line replaces any earlier NameFontSize, since a later line wins; either a bad
    // size or a bad TheIcon.ico stops Main() with one Main Error box.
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
    // TheFullIcon.ico is shown only when TheIcon.ico is missing, and then the name and phone
    // labels stay empty.
    void splashLayout() {
        QFETCH(bool, icon);
        QFETCH(bool, full);
        QFETCH(bool, logoShown);
        QFETCH(bool, fullShown);
        TempProgramFolder pf(false);
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        // Both pictures are saved as the same 32 by 32 blue image in ICO format.
        if (icon) img.save(pf.path(QStringLiteral("TheIcon.ico")), "ICO");
        if (full) img.save(pf.path(QStringLiteral("TheFullIcon.ico")), "ICO");
        QVERIFY(GetSplashValues());
        auto* s = FormInstance<frmSplash>();
        s->Dress();
        QCOMPARE(!s->imgLogo->isHidden(), logoShown);
        QCOMPARE(!s->imgFullLogo->isHidden(), fullShown);
        QCOMPARE(s->lblCompanyName->text(), fullShown ? QString() : QStringLiteral("Brindlemoor"));
        QCOMPARE(s->lblPhone->text(), fullShown ? QString() : QStringLiteral("555-0100"));
        // The label reports 21.0 points for the NameFontSize read from the file.
        QCOMPARE(s->lblCompanyName->font().pointSizeF(), 21.0);
        QCOMPARE(s->lblTM->x(), s->lblProductName->x() + s->lblProductName->width() + tw(10));
        // The phone is placed below the slogan only while the labels are in use.
        if (!fullShown)
            QCOMPARE(s->lblPhone->y(), s->lblSlogan->y() + s->lblSlogan->height() + tw(200));
    }

    // With no slogan the phone moves up below the company name, keeping the same gap.
    void emptySloganPutsThePhoneUnderTheName() {
        TempProgramFolder pf(false);
        QVERIFY(GetSplashValues());
        gsSlogan.clear();
        auto* s = FormInstance<frmSplash>();
        s->Dress();
        QCOMPARE(s->lblPhone->y(), s->lblCompanyName->y() + s->lblCompanyName->height() + tw(200));
    }
};

// Q_OBJECT in this .cpp file needs the moc output included below it.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
