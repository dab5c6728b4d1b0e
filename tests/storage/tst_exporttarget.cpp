#include "platform/apperror.h"
#include "storage/exporttarget.h"
#include "support/householdfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;
using namespace kvtest;

namespace {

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

private slots:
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
