#include "chrome/printout.h"
#include "db/connection.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "session/globals.h"
#include "storage/householdlock.h"
#include "storage/journal.h"
#include "storage/paths.h"
#include "support/householdfiles.h"
#include "support/programfolder.h"
#include "support/testscreen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;
using kvtest::TempProgramFolder;
using kvtest::TestScreen;

namespace {

const QDate Today(2003, 1, 2);
const QString Header = QStringLiteral("     The Marriage\r\n     For 02-Jan-03\r\n\r\n");

QString lines(const QStringList& l) {
    QString out;
    for (const QString& s : l) out += s + QStringLiteral("\r\n");
    return out;
}
QString rep(char c, int n) { return QString(n, QLatin1Char(c)); }

// A printer whose every text fails with the given error.
class FailingPrinter : public Printer {
public:
    explicit FailingPrinter(long number) : m_number(number) {}
protected:
    void drawText(double, double, const QString&, const QFont&) override { throw AppError(m_number, QStringLiteral("Out of paper")); }
    void newPageImpl() override {}
    void endDocImpl() override {}
private:
    long m_number;
};

}  // namespace

class TestPrintout : public QObject {
    Q_OBJECT

private slots:
    // One item of the record text: "Notes:" gives a prefix of 19 characters for items 1 to 9 (first
    // line up to 66 characters of the value, a value of 61 or more is wrapped) and 20 from item 10 on.
    void wrapping_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");
        const QString p = QStringLiteral("      1.  Notes: - ");
        const QString in = rep(' ', 10);
        QTest::newRow("short") << 1 << "Notes:" << "Hello" << QStringList{p + "Hello", "     "};
        QTest::newRow("empty") << 1 << "Notes:" << "" << QStringList{p, "     "};
        QTest::newRow("three lines") << 1 << "Notes:" << "one\r\ntwo\r\nthree" << QStringList{p + "one", in + "two", in + "three", ""};
        QTest::newRow("empty line kept, break at the end adds none") << 1 << "Notes:" << "a\r\n\r\nb\r\n"
                                                                     << QStringList{p + "a", in, in + "b", ""};
        QTest::newRow("item 10 indents by eleven")
            << 10 << "Notes:" << "one\r\ntwo" << QStringList{"      10.  Notes: - one", rep(' ', 11) + "two", ""};
        QTest::newRow("60 characters still fit") << 1 << "Notes:" << rep('s', 60) << QStringList{p + rep('s', 60), "     "};
        QTest::newRow("wrap at the last blank")
            << 1 << "Notes:" << rep('x', 60) + " " + rep('y', 30) << QStringList{p + rep('x', 60) + " ", in + rep('y', 30), ""};
        QTest::newRow("fits but still broken at a blank")
            << 1 << "Notes:" << rep('x', 50) + " " + rep('y', 12) << QStringList{p + rep('x', 50) + " ", in + rep('y', 12), ""};
        QTest::newRow("blanks after the break dropped")
            << 1 << "Notes:" << rep('a', 65) + "    " + rep('b', 20) << QStringList{p + rep('a', 65) + " ", in + rep('b', 20), ""};
        QTest::newRow("hard breaks, last character kept")
            << 1 << "Notes:" << rep('z', 150) << QStringList{p + rep('z', 66), in + rep('z', 80), in + rep('z', 4), ""};
        QTest::newRow("single character after a wrap")
            << 1 << "Notes:" << rep('r', 66) + "s" << QStringList{p + rep('r', 66), in + "s", ""};
        QTest::newRow("line break in the window")
            << 1 << "Notes:" << "first line\r\n" + rep('q', 70) << QStringList{p + "first line", in + rep('q', 70), ""};
        // A break at the window's last position is not inside it: the look-back decides.
        QTest::newRow("line break at the window's end")
            << 1 << "Notes:" << rep('a', 60) + " aaaa\r\nb" << QStringList{p + rep('a', 60) + " ", in + "aaaa", in + "b", ""};
        // The next window ends 80 positions after the break's first character.
        QTest::newRow("window restarts at the break")
            << 1 << "Notes:" << "ab\r\n" + rep('q', 100) << QStringList{p + "ab", in + rep('q', 79), in + rep('q', 21), ""};
        QTest::newRow("single character after a line break")
            << 1 << "Notes:" << rep('r', 70) + "\r\ns" << QStringList{p + rep('r', 66), in + rep('r', 4), in + "s", ""};
        // The prefix leaves the value fewer than 20 positions and it has no blank there: the value
        // starts on the next line, without the indent.
        const QString longLabel = rep('L', 59) + ":";
        QTest::newRow("prefix too long") << 1 << longLabel << "abcdefghijklmnopqrstuvwxyz"
                                         << QStringList{"      1.  " + longLabel + " - ", "abcdefghijklmnopqrstuvwxyz", ""};
        // A character outside the basic plane counts as one and is never cut in two.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("wide character at a hard break")
            << 1 << "Notes:" << rep('x', 65) + smile + rep('y', 10) << QStringList{p + rep('x', 65) + smile, in + rep('y', 10), ""};
    }
    void wrapping() {
        QFETCH(int, number);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        std::vector<RecordTextItem> items(number - 1, RecordTextItem{QStringLiteral("F:"), QStringLiteral("x")});
        items.push_back({label, value});
        const QString text = RecordText(QStringLiteral("Marriage"), items, {}, RecordTextVariant::Print, Today);
        QVERIFY(text.startsWith(Header));
        const QString prefix = QStringLiteral("      %1.  ").arg(number);
        const qsizetype at = text.indexOf(QStringLiteral("\r\n") + prefix) + 2;
        QVERIFY(at > 1);
        // The item's lines, then the record text's closing empty line.
        QCOMPARE(text.mid(at), lines(expected) + QStringLiteral("\r\n"));
    }

    void variants_data() {
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("withChecks");
        QTest::addColumn<QString>("tail");       // what follows the item's separating line
        QTest::newRow("print") << false << true << lines({"      Divorced - Yes", "      Children - No", ""});
        QTest::newRow("export") << true << true << lines({"", "", "     Divorced - Yes", "     Children - No", ""});
        QTest::newRow("print, no check boxes") << false << false << lines({""});
        QTest::newRow("export, no check boxes") << true << false << lines({"", "", ""});
    }
    void variants() {
        QFETCH(bool, exported);
        QFETCH(bool, withChecks);
        QFETCH(QString, tail);
        std::vector<RecordTextCheck> checks;
        if (withChecks) checks = {{QStringLiteral("Divorced"), true}, {QStringLiteral("Children"), false}};
        const QString text = RecordText(QStringLiteral("Marriage"), {{QStringLiteral("Spouse:"), QStringLiteral("Ann")}}, checks,
                                        exported ? RecordTextVariant::Export : RecordTextVariant::Print, Today);
        QCOMPARE(text, Header + lines({"      1.  Spouse: - Ann", "     "}) + tail);
    }

    // A value far past 32,767 characters, with a line break past that mark too, prints and exports whole.
    void longValuePrintsAndExportsWhole() {
        TempProgramFolder pf;
        QString unbroken, words;
        for (int i = 0; i < 6600; ++i) unbroken += QString::number(i).rightJustified(5, QLatin1Char('0'));
        for (int i = 0; i < 1200; ++i) words += QStringLiteral("w%1 ").arg(i, 4, 10, QLatin1Char('0'));
        const QString value = unbroken + QStringLiteral("\r\n") + words;
        QVERIFY(value.size() > 40000);
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 2, 0);
        screen->SetCaption(QStringLiteral("Marriage"));
        SetText(screen->txtFields[0], QStringLiteral("Ann"));
        SetText(screen->txtFields[1], value);

        // The value's lines, with the label's prefix and the indents taken off, give the value back.
        const auto valueOf = [](const QStringList& lines) {
            const QString prefix = QStringLiteral("      2.  Field 1: - ");
            qsizetype first = 0;
            while (first < lines.size() && !lines[first].startsWith(prefix)) ++first;
            if (first == lines.size()) return QString();
            QString joined = lines[first].mid(prefix.size());
            for (qsizetype i = first + 1; i < lines.size() && lines[i].startsWith(rep(' ', 10)); ++i) {
                if (lines[i].size() > 90) return QStringLiteral("line too long");
                joined += lines[i].mid(10);
            }
            return joined;
        };

        CreatePrintDoc(*screen, Today);
        QVERIFY(pf.boxes.boxes.isEmpty());
        const PrintLog& log = *pf.boxes.printLog;
        QCOMPARE(log.documents, 1);
        QVERIFY(log.pages > 5);
        QStringList printed;
        for (int page = 1; page <= log.pages; ++page) printed += log.pageLines(page);
        QCOMPARE(valueOf(printed), unbroken + words);
        const QRegularExpression afterBreak(QStringLiteral("^ {10}w0000 "));
        QCOMPARE(printed.filter(afterBreak).size(), 1);   // the line break starts a line

        pf.boxes.chooseFile(pf.path(QStringLiteral("long.txt")));
        SaveFile(*screen, Today);
        QVERIFY(pf.boxes.boxes.isEmpty());
        const QStringList exported = QString::fromUtf8(pf.read(QStringLiteral("long.txt"))).split(QStringLiteral("\r\n"));
        QCOMPARE(valueOf(exported), unbroken + words);
        QCOMPARE(exported.filter(afterBreak).size(), 1);
    }

    void screenTextReadsEveryFieldAndCheckBox() {
        TempProgramFolder pf(false);
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 3, 3);
        screen->SetCaption(QStringLiteral("Marriage"));
        SetText(screen->txtFields[0], QStringLiteral("Ann"));
        SetText(screen->txtFields[1], QStringLiteral("one\r\ntwo"));   // multi-line box
        SetText(screen->txtFields[2], QStringLiteral("hidden"));
        screen->txtFields[2]->hide();
        screen->chkFields[0]->setChecked(true);
        screen->chkFields[2]->setTristate(true);
        screen->chkFields[2]->setCheckState(Qt::PartiallyChecked);
        const QString text = CreateFileDoc(*screen, Today);
        QCOMPARE(text, Header + lines({"      1.  Field 0: - Ann", "     ", "      2.  Field 1: - one", rep(' ', 10) + "two", "",
                                       "      3.  Field 2: - hidden", "     ", "", "", "     Check 0 - Yes", "     Check 1 - No",
                                       "     Check 2 - Yes", ""}));
        QCOMPARE(gsPrintDoc, text);
        QVERIFY(pf.boxes.boxes.isEmpty());

        // A field without its label cannot be rendered.
        delete screen->lblLabels[2];
        screen->lblLabels.pop_back();
        QCOMPARE(CreateFileDoc(*screen, Today), QString());
        QCOMPARE(pf.boxes.boxes.size(), 1);
        QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("CreateFileDoc Error"));
        QCOMPARE(pf.boxes.boxes[0].text, QStringLiteral("340 - Control array element '2' doesn't exist"));
    }

    void printDocIsOneJobInCourierNewBold() {
        TempProgramFolder pf(false);
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 2, 1);
        screen->SetCaption(QStringLiteral("Marriage"));
        SetText(screen->txtFields[0], QStringLiteral("Ann"));
        CreatePrintDoc(*screen, Today);
        QVERIFY(pf.boxes.boxes.isEmpty());
        const PrintLog& log = *pf.boxes.printLog;
        QCOMPARE(log.documents, 1);
        QCOMPARE(log.pages, 1);
        QVERIFY(gsPrintDoc.startsWith(QStringLiteral("     The Marriage\r\n")));
        QStringList printed = gsPrintDoc.split(QStringLiteral("\r\n"));
        printed.removeAll(QString());   // empty lines leave no ink
        QCOMPARE(log.pageLines(1), printed);
        for (const PrintedText& t : log.items) {
            QCOMPARE(t.fontName, QStringLiteral("Courier New"));
            QVERIFY(t.bold);
            QCOMPARE(t.fontSize, 10.0);
            QCOMPARE(t.x, 0.0);
        }
        // Six empty lines come first.
        RecordingPrinter measure;
        measure.FontName = QStringLiteral("Courier New");
        measure.FontBold = true;
        measure.FontSize = 10;
        QCOMPARE(log.items[0].y, 6 * measure.TextHeight());
    }

    void printDocWithoutPrinter() {
        TempProgramFolder pf(false);
        pf.boxes.noPrinter = true;
        auto* screen = new TestScreen;
        CreatePrintDoc(*screen, Today);
        QCOMPARE(pf.boxes.boxes.size(), 1);
        QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("No Printer"));
        QCOMPARE(pf.boxes.boxes[0].text,
                 QStringLiteral("No printer is configured for this computer so you will not be able to print anything."));
        QCOMPARE(pf.boxes.boxes[0].style, vbOKOnly | vbInformation);
        QVERIFY(pf.boxes.printLog->items.isEmpty());
    }

    void saveFile_data() {
        QTest::addColumn<QString>("chosen");     // under the program folder; empty: the dialog is cancelled
        QTest::addColumn<bool>("brokenScreen");  // a field without its label
        QTest::addColumn<QString>("box");        // title of the one box shown, or empty
        QTest::addColumn<bool>("written");
        QTest::newRow("new file") << "Export/new.txt" << false << "" << true;
        QTest::newRow("existing file replaced") << "Export/old.txt" << false << "" << true;
        QTest::newRow("a name as long as the system takes") << "Export/" + QString(251, QLatin1Char('n')) + ".txt" << false << "" << true;
        QTest::newRow("name differs in case only") << "Export/splashdef.txt" << false << "" << true;
        QTest::newRow("cancelled") << "" << false << "No Filename" << false;
        QTest::newRow("SplashDef.txt in any folder") << "Export/SplashDef.txt" << false << "Protected File" << false;
        QTest::newRow("the definition file by a link") << "Export/link.txt" << false << "Protected File" << false;
        QTest::newRow("the open database") << "Kinvault.mdb" << false << "Protected File" << false;
        QTest::newRow("the template") << "Attachments/../Kinvault_Empty.mdb" << false << "Protected File" << false;
        QTest::newRow("the installed template") << "Install/Kinvault_Empty.mdb" << false << "Protected File" << false;
        QTest::newRow("building failed keeps the file") << "Export/old.txt" << true << "CreateFileDoc Error" << false;
        QTest::newRow("missing folder") << "Nowhere/new.txt" << false << "SaveFile Error" << false;
    }
    void saveFile() {
        QFETCH(QString, chosen);
        QFETCH(bool, brokenScreen);
        QFETCH(QString, box);
        QFETCH(bool, written);
        TempProgramFolder pf;
        QDir(pf.path()).mkpath(QStringLiteral("Export"));
        pf.write(QStringLiteral("Export/old.txt"), "old content");
        pf.write(QStringLiteral("Export/SplashDef.txt"), "other program's definition");
        QVERIFY(QFile::link(pf.path(QStringLiteral("SplashDef.txt")), pf.path(QStringLiteral("Export/link.txt"))));
        // The installation every new household is made from.
        QDir(pf.path()).mkpath(QStringLiteral("Install"));
        pf.write(QStringLiteral("Install/Kinvault_Empty.mdb"), "installed template");
        SetInstallFolder(pf.path(QStringLiteral("Install")));
        const QString path = chosen.isEmpty() ? QString() : pf.path(chosen);
        const bool existed = !path.isEmpty() && QFile::exists(path);
        const QByteArray before = existed ? pf.read(chosen) : QByteArray();
        const QByteArray definition = pf.read(QStringLiteral("SplashDef.txt"));

        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 2, 1);
        screen->SetCaption(QStringLiteral("Marriage"));
        SetText(screen->txtFields[0], QString::fromUtf8("Zoë"));
        SetText(screen->txtFields[1], QStringLiteral("one\r\ntwo"));
        if (brokenScreen) screen->lblLabels.pop_back();
        // A name the dialog kept from an earlier use never counts.
        screen->cdDialog.fileName = pf.path(QStringLiteral("Export/earlier.txt"));
        if (path.isEmpty()) pf.boxes.cancelFileDialog();
        else pf.boxes.chooseFile(path);

        SaveFile(*screen, Today);

        QCOMPARE(pf.boxes.fileRequests.size(), 1);
        const FileDialogRequest& r = pf.boxes.fileRequests[0];
        QVERIFY(r.save);
        QCOMPARE(r.title, QStringLiteral("Save As"));
        QCOMPARE(r.filter, QStringLiteral("Text File (*.txt)|*.txt"));
        QCOMPARE(r.filterIndex, 1);
        QCOMPARE(r.defaultExt, QStringLiteral("txt"));
        QCOMPARE(r.initialDir, ExportFolder());
        QCOMPARE(pf.boxes.boxes.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) QCOMPARE(pf.boxes.boxes[0].title, box);
        // "SplashDef.txt" keeps the box's old words; any other file chosen is named.
        if (box == QLatin1String("Protected File"))
            QCOMPARE(pf.boxes.boxes[0].text,
                     (QFileInfo(path).fileName() == QLatin1String("SplashDef.txt")
                          ? QStringLiteral("SplashDef.txt is a protected file.")
                          : QDir::toNativeSeparators(path) + QStringLiteral(" is a file the program keeps for the household.")) +
                         QStringLiteral("  You are not allowed to overwrite it.  Select a different filename and you will be "
                                        "able to save your file and proceed."));
        if (box == QLatin1String("No Filename"))
            QCOMPARE(pf.boxes.boxes[0].text, QStringLiteral("No filename was specified.  No file was saved."));
        if (box == QLatin1String("SaveFile Error")) QVERIFY(pf.boxes.boxes[0].text.startsWith(QStringLiteral("76 - ")));

        QVERIFY(!QFile::exists(pf.path(QStringLiteral("Export/earlier.txt"))));
        QCOMPARE(pf.read(QStringLiteral("SplashDef.txt")), definition);
        if (written) {
            // UTF-8, CR LF line ends, the export text and one more line end.
            const QByteArray expected = (Header + lines({QString::fromUtf8("      1.  Field 0: - Zoë"), "     ", "      2.  Field 1: - one",
                                                         rep(' ', 10) + "two", "", "", "", "     Check 0 - No", "", ""}))
                                            .toUtf8();
            QCOMPARE(pf.read(chosen), expected);
        } else if (existed) {
            QCOMPARE(pf.read(chosen), before);
        } else if (!path.isEmpty()) {
            QVERIFY(!QFile::exists(path));
        }
    }

    // Save writes the record for the person alone where the household is theirs alone (its folder 0700, its
    // database 0600), whatever the umask, into a folder every account reads, new or in place of a file every
    // account reads.
    void saveFileIsAsPrivateAsTheHousehold_data() {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing a file every account reads") << true;
    }
    void saveFileIsAsPrivateAsTheHousehold() {
        QFETCH(bool, replacing);
        const mode_t mask = ::umask(022);
        const auto restore = qScopeGuard([mask] { ::umask(mask); });
        TempProgramFolder pf;
        QVERIFY(QFile::setPermissions(pf.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(pf.path(QStringLiteral("Kinvault.mdb")), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QDir(pf.path()).mkpath(QStringLiteral("Export")));
        const QString path = pf.path(QStringLiteral("Export/record.txt"));
        if (replacing) pf.write(QStringLiteral("Export/record.txt"), "an earlier save");
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 1, 0);
        screen->SetCaption(QStringLiteral("Marriage"));
        pf.boxes.chooseFile(path);
        SaveFile(*screen, Today);
        QCOMPARE(pf.boxes.boxes.size(), 0);
        QVERIFY(pf.read(QStringLiteral("Export/record.txt")).startsWith(Header.toUtf8()));
        struct stat st{};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(QString::number(st.st_mode & 07777, 8), QStringLiteral("600"));
    }

    // Every name the program keeps in the household folder is its own, whether the file is there or not:
    // the database and its journals, the lock (held, as while the program runs), the change record with
    // its committed, waiting and set-aside copies, staged and set-aside names, a database kept as
    // unusable, the definition file and the template. Save refuses each with "Protected File", by
    // another spelling of the path and through a link to the folder or to the file too, and the
    // household stays as it was: the file unchanged, or still not there.
    void exportNeverWritesTheProgramsOwnFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("there");
        QTest::addColumn<QString>("spelling");
        const QString tag = QStringLiteral("0123456789abc");
        const QStringList always{QStringLiteral("Kinvault.mdb"), QStringLiteral("SplashDef.txt"), QStringLiteral("Kinvault_Empty.mdb")};
        const QStringList either{QStringLiteral("Kinvault.mdb-journal"),
                                 QStringLiteral("Kinvault.mdb-wal"),
                                 QStringLiteral("Kinvault.mdb-shm"),
                                 QStringLiteral("Kinvault.mdb.lock"),
                                 QStringLiteral("Kinvault.mdb.intent"),
                                 QStringLiteral("Kinvault.mdb.intent.commit"),
                                 QStringLiteral("Kinvault.mdb.intent.tmp"),
                                 QStringLiteral("Kinvault.mdb.intent-") + tag,
                                 QStringLiteral("Kinvault.mdb.intent.unread-20260101-120000"),
                                 QStringLiteral("Kinvault.mdb.new-") + tag,
                                 QStringLiteral("Kinvault.mdb.old-") + tag + QStringLiteral("-wal"),
                                 QStringLiteral("Kinvault-unusable-20260101-120000.mdb")};
        for (const char* spelling : {"as it is", "another spelling", "a link to the folder", "a link to the file"}) {
            for (const QString& name : always) QTest::addRow("%s %s", qPrintable(name), spelling) << name << true << spelling;
            for (const QString& name : either)
                for (bool there : {true, false})
                    QTest::addRow("%s %s %s", qPrintable(name), there ? "there" : "not there", spelling) << name << there << spelling;
        }
    }
    void exportNeverWritesTheProgramsOwnFiles() {
        QFETCH(QString, name);
        QFETCH(bool, there);
        QFETCH(QString, spelling);
        TempProgramFolder pf;
        const QString own = pf.path(name);
        std::optional<files::HouseholdLock> lock;
        if (there && !QFileInfo::exists(own)) {
            if (name == QLatin1String("Kinvault.mdb.lock")) lock.emplace();
            else pf.write(name, "the program's own");
        }
        QCOMPARE(QFileInfo::exists(own), there);
        QString chosen = own;
        QDir(pf.path()).mkpath(QStringLiteral("Export"));
        if (spelling == QLatin1String("another spelling")) chosen = pf.path(QStringLiteral("Attachments/../") + name);
        if (spelling == QLatin1String("a link to the folder")) {
            QVERIFY(QFile::link(pf.path(), pf.path(QStringLiteral("Export/home"))));
            chosen = pf.path(QStringLiteral("Export/home/") + name);
        }
        if (spelling == QLatin1String("a link to the file")) {
            chosen = pf.path(QStringLiteral("Export/record.txt"));
            QVERIFY(QFile::link(own, chosen));
        }
        const auto before = kvtest::tree(pf.path());
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 1);
        pf.boxes.chooseFile(chosen);

        SaveFile(*screen, Today);

        QCOMPARE(pf.boxes.boxes.size(), 1);
        QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("Protected File"));
        QCOMPARE(kvtest::tree(pf.path()), before);
        QVERIFY(ExportMayNotWrite(chosen));
    }

    // Names that only resemble the program's own stay free for exports: beside the household, in a
    // folder of its own, or in the household under a name the program never keeps.
    void exportMayUseNamesLikeTheProgramsElsewhere_data() {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the lock's name in another folder") << "Export/Kinvault.mdb.lock";
        QTest::newRow("a journal's name in another folder") << "Export/Kinvault.mdb-journal";
        QTest::newRow("a name of the person's in the household") << "Kinvault notes.txt";
    }
    void exportMayUseNamesLikeTheProgramsElsewhere() {
        QFETCH(QString, chosen);
        TempProgramFolder pf;
        QDir(pf.path()).mkpath(QStringLiteral("Export"));
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 1);
        pf.boxes.chooseFile(pf.path(chosen));
        SaveFile(*screen, Today);
        QVERIFY(pf.boxes.boxes.isEmpty());
        QVERIFY(pf.read(chosen).startsWith("     The "));
    }

    // Exports write only the person's files. Refused, with "Protected File" naming the file as chosen and
    // the household left as it was: a stored copy; any file of a backup set in the household's Backup
    // folder (its database, also one whose attachments folder is gone, a file of that folder, SQLite's
    // names and the staged and set-aside names beside them); a name of the program's reached by ".."
    // through a link, which the system follows first; a hard link to a file the program keeps (a file
    // that exists is compared as a file, the rule that also catches another letter case on a disk that
    // ignores case); a household database wherever it stands, a backup on a stick or another household's,
    // left byte for byte as it was. Written, and written again by a second Save: names that only begin
    // like the program's, and the person's own files in the Backup folder, also one of a set's stem
    // beside it and a database of another program's. "SplashDef.txt" keeps the box's old words.
    void exportWritesOnlyThePersonsFiles_data() {
        QTest::addColumn<QString>("chosen");   // under the household folder; "outside/..." under a folder beside it
        QTest::addColumn<QString>("refusal");  // "named", "database", "SplashDef.txt", or "" when written
        const QString tag = QStringLiteral("0123456789abc");
        QTest::newRow("a stored copy") << "Attachments/Mar_3_17_1.pdf" << "named";
        QTest::newRow("a new name among the stored copies") << "Attachments/new.txt" << "named";
        QTest::newRow("a backup set's database") << "Backup/KinvaultBackup.mdb" << "named";
        QTest::newRow("a backup set's stored copy") << "Backup/KinvaultBackupAttachments/Mar_3_17_1.pdf" << "named";
        QTest::newRow("a new name in a backup set's folder") << "Backup/KinvaultBackupAttachments/new.txt" << "named";
        QTest::newRow("a backup set's journal, not there") << "Backup/KinvaultBackup.mdb-journal" << "named";
        QTest::newRow("a backup set's write-ahead log, not there") << "Backup/KinvaultBackup.mdb-wal" << "named";
        QTest::newRow("a backup set's staged database") << "Backup/KinvaultBackup.mdb.new-" + tag << "named";
        QTest::newRow("a backup set's set-aside folder") << "Backup/KinvaultBackupAttachments.old-" + tag << "named";
        QTest::newRow("a backup database whose folder is gone") << "Backup/Older.mdb" << "named";
        QTest::newRow("a backup set in a folder of Backup") << "Backup/2025/KinvaultBackupAttachments/Mar_3_17_1.pdf" << "named";
        QTest::newRow("the database's journal by '..' through a link") << "Export/att/../Kinvault.mdb-journal" << "named";
        QTest::newRow("the lock by '..' through a link") << "Export/att/../Kinvault.mdb.lock" << "named";
        QTest::newRow("a hard link to the database") << "Export/database.txt" << "named";
        QTest::newRow("a hard link to the template") << "Export/template.txt" << "named";
        QTest::newRow("a hard link to a stored copy") << "Export/deed.pdf" << "named";
        QTest::newRow("a hard link to a backup set's database") << "Export/backup.mdb" << "named";
        QTest::newRow("SplashDef.txt") << "SplashDef.txt" << "SplashDef.txt";
        QTest::newRow("SplashDef.txt by '..' through a link") << "Export/att/../SplashDef.txt" << "SplashDef.txt";
        QTest::newRow("a name that begins like the database's") << "Kinvault.mdb.txt" << "";
        QTest::newRow("the person's file that begins like the database's") << "Kinvault.mdb.notes.txt" << "";
        QTest::newRow("the database's name and more") << "Kinvault.mdbx" << "";
        QTest::newRow("the lock's name and more") << "Kinvault.mdb.lock.txt" << "";
        QTest::newRow("the definition file's name and more") << "SplashDef.txt.bak" << "";
        QTest::newRow("the template's name and more") << "Kinvault_Empty.mdb.txt" << "";
        QTest::newRow("a tag of another form") << "Kinvault.mdb.new-1" << "";
        QTest::newRow("a text file of the person's in Backup") << "Backup/notes.txt" << "";
        QTest::newRow("beside the household by '..' through a link") << "Export/att/../Kinvault.mdb.txt" << "";
        QTest::newRow("another letter case, on a disk that keeps case") << "KINVAULT.MDB" << "";
        QTest::newRow("a backup's database on a stick") << "outside/Stick/Trip.mdb" << "database";
        QTest::newRow("another household's database") << "outside/Neighbours/Kinvault.mdb" << "database";
        // Read without a trace: a reader of a database in this mode would leave a -wal and a -shm beside it.
        QTest::newRow("a household database in write-ahead mode") << "outside/Stick/Logged.mdb" << "database";
        QTest::newRow("a backup named with '#', '%' and '?'") << "outside/Stick/Trip #2 100%?.mdb" << "database";
        QTest::newRow("a person's export beside a set") << "Backup/KinvaultBackup.txt" << "";
        QTest::newRow("a person's file of a set's stem") << "Backup/KinvaultBackup.log" << "";
        QTest::newRow("another program's database in Backup") << "Backup/places.sqlite" << "";
    }
    void exportWritesOnlyThePersonsFiles() {
        QFETCH(QString, chosen);
        QFETCH(QString, refusal);
        TempProgramFolder pf;
        const files::HouseholdLock lock;   // held, as while the program runs
        const QDir home(pf.path());
        // A stored copy; in Backup a set, a set in a folder of its own, a database without its folder
        // and the person's notes; a file of the person's in the household.
        pf.write(QStringLiteral("Attachments/Mar_3_17_1.pdf"), "the deed");
        for (const QString& set : {QStringLiteral("Backup/"), QStringLiteral("Backup/2025/")}) {
            QVERIFY(home.mkpath(set + QStringLiteral("KinvaultBackupAttachments")));
            QVERIFY(QFile::copy(pf.path(QStringLiteral("Kinvault_Empty.mdb")), pf.path(set + QStringLiteral("KinvaultBackup.mdb"))));
            pf.write(set + QStringLiteral("KinvaultBackupAttachments/Mar_3_17_1.pdf"), "the deed, backed up");
        }
        QVERIFY(QFile::copy(pf.path(QStringLiteral("Kinvault_Empty.mdb")), pf.path(QStringLiteral("Backup/Older.mdb"))));
        pf.write(QStringLiteral("Backup/notes.txt"), "the person's notes");
        pf.write(QStringLiteral("Backup/KinvaultBackup.log"), "the person's log");
        kvtest::rawDatabase(pf.path(QStringLiteral("Backup/places.sqlite")), "CREATE TABLE places(url TEXT)");
        pf.write(QStringLiteral("Kinvault.mdb.notes.txt"), "the person's notes");
        // Beside the household: a backup set on a stick, and another household.
        QTemporaryDir outside;
        kvtest::makeDatabase(outside.filePath(QStringLiteral("Stick/Trip.mdb")), {QStringLiteral("Ann")});
        kvtest::writeFile(outside.filePath(QStringLiteral("Stick/TripAttachments/Mar_3_17_1.pdf")), "the deed, backed up");
        kvtest::makeDatabase(outside.filePath(QStringLiteral("Neighbours/Kinvault.mdb")), {QStringLiteral("Bob")});
        kvtest::makeDatabase(outside.filePath(QStringLiteral("Stick/Logged.mdb")), {QStringLiteral("Cy")});
        kvtest::rawDatabase(outside.filePath(QStringLiteral("Stick/Logged.mdb")), "PRAGMA journal_mode=WAL");
        kvtest::makeDatabase(outside.filePath(QStringLiteral("Stick/Trip #2 100%?.mdb")), {QStringLiteral("Di")});
        QVERIFY(home.mkpath(QStringLiteral("Export")));
        QVERIFY(QFile::link(pf.path(QStringLiteral("Attachments")), pf.path(QStringLiteral("Export/att"))));
        const std::pair<const char*, const char*> hardLinks[] = {{"Kinvault.mdb", "Export/database.txt"},
                                                                 {"Kinvault_Empty.mdb", "Export/template.txt"},
                                                                 {"Attachments/Mar_3_17_1.pdf", "Export/deed.pdf"},
                                                                 {"Backup/KinvaultBackup.mdb", "Export/backup.mdb"}};
        for (const auto& [own, link] : hardLinks) {
            std::error_code ec;
            std::filesystem::create_hard_link(files::fsPath(pf.path(QString::fromLatin1(own))),
                                              files::fsPath(pf.path(QString::fromLatin1(link))), ec);
            QVERIFY2(!ec, ec.message().c_str());
        }
        const QString beside = QStringLiteral("outside/");
        const QString path = chosen.startsWith(beside) ? outside.filePath(chosen.mid(beside.size())) : pf.path(chosen);
        const auto before = kvtest::tree(pf.path());
        const auto beforeOutside = kvtest::tree(outside.path());
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 1);
        pf.boxes.chooseFile(path);

        SaveFile(*screen, Today);

        QCOMPARE(ExportMayNotWrite(path), !refusal.isEmpty());
        if (refusal.isEmpty()) {
            QVERIFY(pf.boxes.boxes.isEmpty());
            QVERIFY(pf.read(chosen).startsWith("     The "));
            // The file written is the person's: the next Save writes it again.
            pf.write(chosen, "the person's first export");
            pf.boxes.chooseFile(path);
            SaveFile(*screen, Today);
            QVERIFY(pf.boxes.boxes.isEmpty());
            QVERIFY(pf.read(chosen).startsWith("     The "));
            return;
        }
        QCOMPARE(pf.boxes.boxes.size(), 1);
        QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("Protected File"));
        QCOMPARE(pf.boxes.boxes[0].style, vbOKOnly | vbInformation);
        QString what = QStringLiteral("SplashDef.txt is a protected file.");
        if (refusal == QLatin1String("named"))
            what = QDir::toNativeSeparators(path) + QStringLiteral(" is a file the program keeps for the household.");
        if (refusal == QLatin1String("database")) what = QDir::toNativeSeparators(path) + QStringLiteral(" is a household database.");
        QCOMPARE(pf.boxes.boxes[0].text, what + QStringLiteral("  You are not allowed to overwrite it.  Select a different filename and "
                                                               "you will be able to save your file and proceed."));
        QCOMPARE(kvtest::tree(pf.path()), before);
        QCOMPARE(kvtest::tree(outside.path()), beforeOutside);
    }

    // A file the program cannot look into is not taken for the person's. Refused, with "Protected File"
    // naming the file as chosen and everything left as it was: a household database at a path longer than
    // SQLite takes, one this account cannot read, and one whose tables are still only in its write-ahead
    // log, each as one that may be a household database; the journal of another household whose save was
    // cut short, its log index not there, that write-ahead log and the journal beside the database at the
    // long path, each as belonging to its database. Both households open whole afterwards: the one cut
    // short rolls its save back, the other finds its table in its log. Written: the person's text file at
    // the long path, and the names SQLite keeps beside a database given to a text file of the person's and
    // to another program's database.
    void exportRefusesWhatItCannotLookInto_data() {
        QTest::addColumn<QString>("chosen");    // under the folder beside the household; LONG stands for the long path
        QTest::addColumn<QString>("refusal");   // "may be", "of" and the database it belongs to, or "" when written
        QTest::newRow("a household database at a 600-character path") << "LONG/Kinvault.mdb" << "may be";
        QTest::newRow("a household database this account cannot read") << "Locked/Kinvault.mdb" << "may be";
        QTest::newRow("a household database with its tables only in its log") << "Fresh/Kinvault.mdb" << "may be";
        QTest::newRow("another household's journal, its save cut short") << "Neighbours/Kinvault.mdb-journal"
                                                                         << "of Neighbours/Kinvault.mdb";
        QTest::newRow("another household's log index, not there") << "Neighbours/Kinvault.mdb-shm" << "of Neighbours/Kinvault.mdb";
        QTest::newRow("the log of a database with its tables only there") << "Fresh/Kinvault.mdb-wal" << "of Fresh/Kinvault.mdb";
        QTest::newRow("the journal's name beside the database at the long path") << "LONG/Kinvault.mdb-journal" << "of LONG/Kinvault.mdb";
        QTest::newRow("the person's text file at the long path") << "LONG/notes.txt" << "";
        QTest::newRow("a journal's name beside the person's text file") << "Papers/notes.txt-journal" << "";
        QTest::newRow("a log's name beside another program's database") << "Papers/places.sqlite-wal" << "";
    }
    void exportRefusesWhatItCannotLookInto() {
        QFETCH(QString, chosen);
        QFETCH(QString, refusal);
        TempProgramFolder pf;
        QTemporaryDir outside;
        const QString base = QFileInfo(outside.path()).canonicalFilePath();
        // A folder whose databases' paths are 600 characters long, longer than SQLite takes.
        const qsizetype folderLength = 600 - QStringLiteral("/Kinvault.mdb").size();
        QString longFolder = base;
        while (longFolder.size() < folderLength)
            longFolder += QLatin1Char('/') + QString(std::min<qsizetype>(200, folderLength - longFolder.size() - 1), QLatin1Char('d'));
        QVERIFY(QDir().mkpath(longFolder));
        const auto at = [&](QString name) {
            return name.startsWith(QLatin1String("LONG/")) ? longFolder + name.mid(4) : base + '/' + name;
        };
        QCOMPARE(at(QStringLiteral("LONG/Kinvault.mdb")).size(), 600);
        // SQLite makes no database at such a path: it is made beside and moved there.
        kvtest::makeDatabase(at(QStringLiteral("Moved.mdb")), {QStringLiteral("Ann")});
        QVERIFY(QFile::rename(at(QStringLiteral("Moved.mdb")), at(QStringLiteral("LONG/Kinvault.mdb"))));
        kvtest::writeFile(at(QStringLiteral("LONG/notes.txt")), "the person's notes");
        kvtest::makeDatabase(at(QStringLiteral("Locked/Kinvault.mdb")), {QStringLiteral("Bob")});
        QVERIFY(QFile::setPermissions(at(QStringLiteral("Locked/Kinvault.mdb")), QFile::WriteOwner));
        // Another household killed in the middle of a save, its journal hot and half of the save written
        // into its database: taken as the files stand while the save runs.
        QStringList before;
        for (int i = 0; i < 40; ++i) before << QStringLiteral("Member %1 ").arg(i) + QString(2000, QLatin1Char('m'));
        kvtest::makeDatabase(at(QStringLiteral("Live/Kinvault.mdb")), before);
        const QByteArray unsaved = kvtest::tree(at(QStringLiteral("Live")))[QStringLiteral("Kinvault.mdb")];
        QVERIFY(QDir().mkpath(at(QStringLiteral("Neighbours"))));
        QVERIFY(QDir().mkpath(at(QStringLiteral("Fresh"))));
        {
            sqlite3* live = nullptr;
            QCOMPARE(sqlite3_open(at(QStringLiteral("Live/Kinvault.mdb")).toUtf8().constData(), &live), SQLITE_OK);
            QCOMPARE(sqlite3_exec(live, "PRAGMA cache_size=10; BEGIN; UPDATE Person SET LegalName = 'half written ' || LegalName", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
            for (const QString& name : {QStringLiteral("Kinvault.mdb"), QStringLiteral("Kinvault.mdb-journal")})
                QVERIFY(QFile::copy(at(QStringLiteral("Live/") + name), at(QStringLiteral("Neighbours/") + name)));
            sqlite3_close_v2(live);
            // A new household whose tables are only in its write-ahead log, as when its program was killed.
            sqlite3* fresh = nullptr;
            QCOMPARE(sqlite3_open(at(QStringLiteral("Live/New.mdb")).toUtf8().constData(), &fresh), SQLITE_OK);
            QCOMPARE(
                sqlite3_exec(fresh,
                             "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                             "CREATE TABLE Person (ID INTEGER PRIMARY KEY, LegalName TEXT); INSERT INTO Person (LegalName) VALUES ('Cy')",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
            for (const QString& s : {QString(), QStringLiteral("-wal")})
                QVERIFY(QFile::copy(at(QStringLiteral("Live/New.mdb") + s), at(QStringLiteral("Fresh/Kinvault.mdb") + s)));
            sqlite3_close_v2(fresh);
        }
        QVERIFY(QDir(at(QStringLiteral("Live"))).removeRecursively());
        // Part of the save is written into the database: only the journal holds what it was.
        QVERIFY(kvtest::tree(at(QStringLiteral("Neighbours")))[QStringLiteral("Kinvault.mdb")] != unsaved);
        kvtest::writeFile(at(QStringLiteral("Papers/notes.txt")), "the person's notes");
        kvtest::rawDatabase(at(QStringLiteral("Papers/places.sqlite")), "CREATE TABLE places(url TEXT)");
        const QString path = at(chosen);
        const auto beforeOutside = kvtest::tree(base);
        const auto beforeHome = kvtest::tree(pf.path());
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 1);
        pf.boxes.chooseFile(path);
        {
            // Root reads every file: it looks as another account would while the export runs.
            const bool dropped = geteuid() == 0 && kvtest::setDacOverride(false);
            if (geteuid() == 0 && !dropped) QSKIP("the file modes cannot be made to hold for the privileged user here");
            auto restore = qScopeGuard([&] {
                if (dropped) kvtest::setDacOverride(true);
            });
            SaveFile(*screen, Today);
            QCOMPARE(ExportMayNotWrite(path), !refusal.isEmpty());
        }

        if (refusal.isEmpty()) {
            QVERIFY(pf.boxes.boxes.isEmpty());
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().startsWith("     The "));
        } else {
            QCOMPARE(pf.boxes.boxes.size(), 1);
            QCOMPARE(pf.boxes.boxes[0].title, QStringLiteral("Protected File"));
            QCOMPARE(pf.boxes.boxes[0].style, vbOKOnly | vbInformation);
            const QString unseen = QStringLiteral(": the program cannot read all of it to tell.");
            QString what = QDir::toNativeSeparators(path) + QStringLiteral(" may be a household database") + unseen;
            if (refusal.startsWith(QLatin1String("of "))) {
                const QString database = QDir::toNativeSeparators(at(refusal.mid(3)));
                what = QDir::toNativeSeparators(path) + QStringLiteral(" belongs to ") +
                       (chosen.startsWith(QLatin1String("Neighbours/"))
                            ? QStringLiteral("the household database ") + database + QLatin1Char('.')
                            : database + QStringLiteral(", which may be a household database") + unseen);
            }
            QCOMPARE(pf.boxes.boxes[0].text, what + QStringLiteral("  You are not allowed to overwrite it.  Select a different filename "
                                                                   "and you will be able to save your file and proceed."));
            QCOMPARE(kvtest::tree(base), beforeOutside);
        }
        QCOMPARE(kvtest::tree(pf.path()), beforeHome);
        // Each household opens whole: the one cut short with its save rolled back, the other with its table.
        const auto names = [](const QString& database) {
            QStringList out;
            auto c = Connection::open(database);
            for (const QVariantList& r : c->rows(QStringLiteral("SELECT LegalName FROM Person ORDER BY ID"))) out << r[0].toString();
            return out;
        };
        QCOMPARE(names(at(QStringLiteral("Neighbours/Kinvault.mdb"))), before);
        QCOMPARE(names(at(QStringLiteral("Fresh/Kinvault.mdb"))), QStringList{QStringLiteral("Cy")});
    }

    // The name chosen is followed to its end once, as the system follows it. A chain of links longer than
    // the system follows, or a loop, leads to what nobody can tell: refused as a file that may be a household
    // database, wherever it ends (this household's database, another household's, the definition file, a
    // file of the person's). A chain the system follows is checked at its end, and writes that very file,
    // the links left as they were. The chains stand in a folder every account may write in.
    void exportFollowsTheNameToItsEndOnce_data() {
        QTest::addColumn<int>("links");        // in the chain named report.txt; 0: two links that lead to each other
        QTest::addColumn<QString>("end");      // "own": this household's database, "other": another's, "definition", "person"
        QTest::addColumn<QString>("refusal");  // "may be", "database", or "" when written
        QTest::newRow("85 links to this household's database") << 85 << "own" << "may be";
        QTest::newRow("85 links to another household's database") << 85 << "other" << "may be";
        QTest::newRow("85 links to the definition file") << 85 << "definition" << "may be";
        QTest::newRow("126 links to a file of the person's") << 126 << "person" << "may be";
        QTest::newRow("41 links to a file of the person's") << 41 << "person" << "may be";
        QTest::newRow("a loop") << 0 << "person" << "may be";
        QTest::newRow("40 links to another household's database") << 40 << "other" << "database";
        QTest::newRow("40 links to a file of the person's") << 40 << "person" << "";
    }
    void exportFollowsTheNameToItsEndOnce() {
        QFETCH(int, links);
        QFETCH(QString, end);
        QFETCH(QString, refusal);
        TempProgramFolder pf;
        QTemporaryDir outside;
        const QString shared = outside.filePath(QStringLiteral("Shared"));
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)));
        kvtest::makeDatabase(outside.filePath(QStringLiteral("Neighbours/Kinvault.mdb")), {QStringLiteral("Bob")});
        kvtest::writeFile(outside.filePath(QStringLiteral("Papers/notes.txt")), "the person's notes");
        const QString target = end == QLatin1String("own")          ? pf.path(QStringLiteral("Kinvault.mdb"))
                               : end == QLatin1String("other")      ? outside.filePath(QStringLiteral("Neighbours/Kinvault.mdb"))
                               : end == QLatin1String("definition") ? pf.path(QStringLiteral("SplashDef.txt"))
                                                                    : outside.filePath(QStringLiteral("Papers/notes.txt"));
        const QString chosen = shared + QStringLiteral("/report.txt");
        if (links == 0) {
            QVERIFY(QFile::link(shared + QStringLiteral("/back.txt"), chosen));
            QVERIFY(QFile::link(chosen, shared + QStringLiteral("/back.txt")));
        } else {
            kvtest::linkChain(chosen, target, links);
        }
        const auto beforeHome = kvtest::tree(pf.path());
        const auto beforeOutside = kvtest::tree(outside.path());
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 1);
        pf.boxes.chooseFile(chosen);

        SaveFile(*screen, Today);

        QCOMPARE(ExportMayNotWrite(chosen), !refusal.isEmpty());
        QCOMPARE(kvtest::tree(pf.path()), beforeHome);
        if (refusal.isEmpty()) {
            QVERIFY(pf.boxes.boxes.isEmpty());
            QVERIFY(kvtest::tree(outside.path())[QStringLiteral("Papers/notes.txt")].startsWith("     The "));
            // Only the end changed: every link is as it was.
            auto after = kvtest::tree(outside.path());
            after[QStringLiteral("Papers/notes.txt")] = beforeOutside[QStringLiteral("Papers/notes.txt")];
            QCOMPARE(after, beforeOutside);
            return;
        }
        QCOMPARE(kvtest::tree(outside.path()), beforeOutside);
        QCOMPARE(kvtest::titles(pf), QStringList{QStringLiteral("Protected File")});
        const QString what = refusal == QLatin1String("database")
                                 ? QStringLiteral(" is a household database.")
                                 : QStringLiteral(" may be a household database: the program cannot read all of it to tell.");
        QCOMPARE(pf.boxes.boxes[0].text, QDir::toNativeSeparators(chosen) + what +
                                             QStringLiteral("  You are not allowed to overwrite it.  Select a different filename and "
                                                            "you will be able to save your file and proceed."));
    }

    // A household's change record is the program's own beside its database, as its journals are, whether
    // one stands there or not. Where a record stands, its change holds every name it lists and the record's
    // own names, whether anything stands there now or not: a restore cut short between setting its database
    // aside and putting the new one in, or a backup of this household's waiting for its disk. A record that
    // stands alone is named as what it is. A record's names beside a file of the person's, or with no
    // database and no record, are the person's, and so is a name no record holds.
    void exportRefusesAHouseholdsChangeRecord_data() {
        QTest::addColumn<QString>("chosen");   // in the folder beside the household
        QTest::addColumn<QString>("what");     // what the box says of it, "%1" the folder beside, "%2" the household; "" when written
        const QString tag = QStringLiteral("0123456789abc");
        const QString ofNeighbours = QStringLiteral(" belongs to the household database %1/Neighbours/Kinvault.mdb.");
        const QString ofQuiet = QStringLiteral(" belongs to the household database %1/Quiet/Kinvault.mdb.");
        const QString record = QStringLiteral(" is the record of a change under way.");
        const QString heldByMoving = QStringLiteral(" is kept for a change under way, whose record is %1/Moving/Kinvault.mdb.intent.");
        const QString heldByBackup =
            QStringLiteral(" is kept for a change under way, whose record is %2/Kinvault.mdb.intent-") + tag + QLatin1Char('.');
        QTest::newRow("another household's record, its restore cut short") << "Neighbours/Kinvault.mdb.intent" << ofNeighbours;
        QTest::newRow("a household's record, not there") << "Quiet/Kinvault.mdb.intent" << ofQuiet;
        QTest::newRow("its record's temporary name") << "Quiet/Kinvault.mdb.intent.tmp" << ofQuiet;
        QTest::newRow("its committed record's name") << "Quiet/Kinvault.mdb.intent.commit" << ofQuiet;
        QTest::newRow("a backup's record waiting for its disk") << "Quiet/Kinvault.mdb.intent-0123456789abc" << ofQuiet;
        QTest::newRow("a record set aside") << "Quiet/Kinvault.mdb.intent.unread-20260101-120000" << ofQuiet;
        QTest::newRow("a record while its database is moved aside") << "Moving/Kinvault.mdb.intent" << record;
        QTest::newRow("a record standing alone") << "Stick/notes.intent" << record;
        QTest::newRow("the database a restore cut short set aside") << "Moving/Kinvault.mdb" << heldByMoving;
        QTest::newRow("its journal") << "Moving/Kinvault.mdb-journal" << heldByMoving;
        QTest::newRow("its record's temporary name while the record stands") << "Moving/Kinvault.mdb.intent.tmp" << heldByMoving;
        QTest::newRow("its attachments' staged name") << "Moving/Attachments.new-" + tag << heldByMoving;
        QTest::newRow("a backup's database, set aside while it waits for its disk") << "Stick/Trip.mdb" << heldByBackup;
        QTest::newRow("that backup's attachments' set-aside name") << "Stick/TripAttachments.old-" + tag << heldByBackup;
        const QString heldByNeighbours =
            QStringLiteral(" is kept for a change under way, whose record is %1/Neighbours/Kinvault.mdb.intent.");
        QTest::newRow("inside the attachments folder of a restore cut short") << "Neighbours/Attachments/notes.txt" << heldByNeighbours;
        QTest::newRow("deep inside it") << "Neighbours/Attachments/sub/deeper/notes.txt" << heldByNeighbours;
        QTest::newRow("inside its attachments' staged folder") << "Moving/Attachments.new-" + tag + "/notes.txt" << heldByMoving;
        QTest::newRow("inside a waiting backup's staged attachments on a stick")
            << "Stick/TripAttachments.new-" + tag + "/notes.txt" << heldByBackup;
        QTest::newRow("beside a listed folder whose name begins alike") << "Neighbours/Attachments2/notes.txt" << "";
        QTest::newRow("a name no record holds beside one") << "Moving/notes.txt" << "";
        QTest::newRow("a record's name beside the person's file") << "Papers/notes.txt.intent" << "";
        QTest::newRow("a record's name with neither database nor record") << "Papers/Kinvault.mdb.intent" << "";
    }
    void exportRefusesAHouseholdsChangeRecord() {
        QFETCH(QString, chosen);
        QFETCH(QString, what);
        TempProgramFolder pf;
        QTemporaryDir outside;
        const QString tag = QStringLiteral("0123456789abc");
        kvtest::makeDatabase(outside.filePath(QStringLiteral("Neighbours/Kinvault.mdb")), {QStringLiteral("Bob")});
        kvtest::makeDatabase(outside.filePath(QStringLiteral("Quiet/Kinvault.mdb")), {QStringLiteral("Cy")});
        kvtest::restoreCutShort(outside.filePath(QStringLiteral("Moving")), tag);
        kvtest::makeDatabase(outside.filePath(QStringLiteral("Stick/Trip.mdb.old-") + tag), {QStringLiteral("Ed")});
        kvtest::writeFile(outside.filePath(QStringLiteral("Papers/notes.txt")), "the person's notes");
        for (const QString& folder : {QStringLiteral("Neighbours/Attachments/sub/deeper"), QStringLiteral("Neighbours/Attachments2"),
                                      QStringLiteral("Moving/Attachments.new-") + tag, QStringLiteral("Stick/TripAttachments.new-") + tag})
            QVERIFY(QDir(outside.path()).mkpath(folder));
        // A restore's record, as the program writes it.
        files::Journal record;
        record.kind = files::kRestore;
        record.source = QStringLiteral("/media/stick/Trip.mdb");
        record.tag = tag;
        record.swaps = {files::Swap{QStringLiteral("Kinvault.mdb"), true, true, false},
                        files::Swap{QStringLiteral("Attachments"), false, true, false}};
        record.committed = true;
        files::writeJournal(record, outside.filePath(QStringLiteral("Neighbours/Kinvault.mdb.intent")));
        files::writeJournal(record, outside.filePath(QStringLiteral("Stick/notes.intent")));
        // This household's backup to a stick, cut short after setting its database aside, waiting for the stick.
        files::Journal backup;
        backup.kind = files::kBackup;
        backup.folder = QFileInfo(outside.path()).canonicalFilePath() + QStringLiteral("/Stick");
        backup.tag = tag;
        backup.swaps = {files::Swap{QStringLiteral("Trip.mdb"), true, true, false},
                        files::Swap{QStringLiteral("TripAttachments"), false, false, false}};
        files::writeJournal(backup, files::pendingPath(tag));
        const QString path = outside.filePath(chosen);
        const auto beforeOutside = kvtest::tree(outside.path());
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 1);
        pf.boxes.chooseFile(path);

        SaveFile(*screen, Today);

        QCOMPARE(ExportMayNotWrite(path), !what.isEmpty());
        if (what.isEmpty()) {
            QVERIFY(pf.boxes.boxes.isEmpty());
            QVERIFY(kvtest::tree(outside.path())[chosen].startsWith("     The "));
            return;
        }
        QCOMPARE(kvtest::tree(outside.path()), beforeOutside);
        QCOMPARE(kvtest::titles(pf), QStringList{QStringLiteral("Protected File")});
        QCOMPARE(pf.boxes.boxes[0].text,
                 QDir::toNativeSeparators(path) +
                     QString(what)
                         .replace(QStringLiteral("%1"), QDir::toNativeSeparators(QFileInfo(outside.path()).canonicalFilePath()))
                         .replace(QStringLiteral("%2"), QDir::toNativeSeparators(QFileInfo(pf.path()).canonicalFilePath())) +
                     QStringLiteral("  You are not allowed to overwrite it.  Select a different filename and you will be able to save "
                                    "your file and proceed."));
    }

    // The save dialog opens where the person keeps their own files: the desktop's documents folder (its
    // own name for it where the desktop has one), else the home folder.
    void exportDialogOpensWhereThePersonKeepsFiles_data() {
        QTest::addColumn<QString>("named");     // the desktop's documents folder, "" when it names none
        QTest::addColumn<QString>("made");      // the folder made under the home folder, "" none
        QTest::addColumn<QString>("expected");  // under the home folder
        QTest::newRow("Documents") << "" << "Documents" << "Documents";
        QTest::newRow("no documents folder") << "" << "" << "";
        QTest::newRow("the desktop's name for it") << "Papiers" << "Papiers" << "Papiers";
        QTest::newRow("the desktop's name for a folder not there") << "Papiers" << "Documents" << "";
    }
    void exportDialogOpensWhereThePersonKeepsFiles() {
        QFETCH(QString, named);
        QFETCH(QString, made);
        QFETCH(QString, expected);
        TempProgramFolder pf;
        QTemporaryDir person;
        const QDir home(person.path());
        QVERIFY(home.mkpath(QStringLiteral(".config")));
        if (!made.isEmpty()) QVERIFY(home.mkpath(made));
        if (!named.isEmpty()) {
            QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
            QVERIFY(dirs.open(QIODevice::WriteOnly));
            dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/" + named.toUtf8() + "\"\n");
        }
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", person.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        auto* screen = new TestScreen(QStringLiteral("frmMarriage"), 1);
        pf.boxes.cancelFileDialog();
        SaveFile(*screen, Today);
        const QString folder = ExportFolder();
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        if (oldConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");

        const QString want = expected.isEmpty() ? person.path() : home.filePath(expected);
        QCOMPARE(pf.boxes.fileRequests.size(), 1);
        QCOMPARE(pf.boxes.fileRequests[0].initialDir, want);
        QCOMPARE(folder, want);
    }

    void gridPageFrame() {
        ScopedScriptedServices boxes;
        auto log = std::make_shared<PrintLog>();
        RecordingPrinter printer(log);
        const QString title = QStringLiteral("Medical Log");
        PrintHeadings(printer, title, QStringLiteral("Date      Doctor"), 1);
        const double lineHeight = printer.TextHeight();
        const double titleX = printer.ScaleWidth() / 2 - printer.TextWidth(title) / 2;
        printer.Print(QStringLiteral("row"));
        PrintPageNumber(printer, 3);
        PrintHeadings(printer, title, QString(), 2);
        printer.Print(QStringLiteral("row 2"));
        PrintPageNumber(printer, 12);
        printer.EndDoc();
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(log->pages, 2);

        struct Expect {
            int page;
            QString text;
            double x, y;
            bool underline;
        };
        const QVector<Expect> expected = {
            {1, title, titleX, 1440, true},
            {1, QStringLiteral("Date      Doctor"), 0, 1440 + 4 * lineHeight, true},
            {1, QStringLiteral("row"), 0, 1440 + 6 * lineHeight, false},
            {1, QStringLiteral("-3-"), 5760, 14400, false},
            {2, title, titleX, 1440, true},
            // An empty heading line still takes its place.
            {2, QStringLiteral("row 2"), 0, 1440 + 6 * lineHeight, false},
            {2, QStringLiteral("-12-"), 5760, 14400, false},
        };
        QCOMPARE(log->items.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const PrintedText& t = log->items[i];
            QCOMPARE(t.page, expected[i].page);
            QCOMPARE(t.text, expected[i].text);
            QCOMPARE(t.x, expected[i].x);
            QCOMPARE(t.y, expected[i].y);
            QCOMPARE(t.underline, expected[i].underline);
            QCOMPARE(t.fontName, QStringLiteral("Courier New"));
            QVERIFY(t.bold);
            QCOMPARE(t.fontSize, 10.0);
        }
    }

    void gridPageFrameFailures_data() {
        QTest::addColumn<bool>("heading");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString noPrinter = QStringLiteral("No printer is configured for this computer so you will not be able to print anything.");
        QTest::newRow("heading, no printer") << true << 482 << "No Printer" << noPrinter;
        QTest::newRow("heading, other") << true << 57 << "PrintHeadings Error" << "57 - Out of paper";
        QTest::newRow("page number, no printer") << false << 482 << "No Printer" << noPrinter;
        QTest::newRow("page number, other") << false << 57 << "PrintPageNumber Error" << "57 - Out of paper";
    }
    void gridPageFrameFailures() {
        QFETCH(bool, heading);
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QString, text);
        ScopedScriptedServices boxes;
        FailingPrinter printer(number);
        if (heading) PrintHeadings(printer, QStringLiteral("Title"), QStringLiteral("Headings"), 1);
        else PrintPageNumber(printer, 1);
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].title, title);
        QCOMPARE(boxes.boxes[0].text, text);
    }
};

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
