#include "platform/form.h"
#include "session/globals.h"
#include "startup/startup.h"
#include "storage/dbfiles.h"
#include "storage/householdlock.h"
#include "support/disksync.h"
#include "support/householdfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace kv;
using namespace kvtest;

namespace {

// What each record's temporary file held at the moment it was synced, while a test watches.
bool g_watchSyncs = false;
QList<QByteArray> g_recordsAtSync;

}  // namespace

// Every sync of the program passes here first: what a record's file holds when it is made durable is what a
// power cut right after leaves of it.
extern "C" int fsync(int fd) {
    if (g_watchSyncs) {
        char link[4096];
        const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), link, sizeof link - 1);
        if (n > 0 && QByteArray(link, n).endsWith(".intent.tmp")) {
            QFile f(QString::fromLocal8Bit(link, n));
            g_recordsAtSync << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable"));
        }
    }
    return kvtest::syncWithoutTheDisk(fd);
}

namespace {

const QString kTag = QStringLiteral("0123456789abc");
const QString kJournal = QStringLiteral("Kinvault.mdb.intent");

QJsonObject entry(const QString& name, bool database, bool had) {
    return {{QStringLiteral("name"), name},
            {QStringLiteral("database"), database},
            {QStringLiteral("had"), had},
            {QStringLiteral("keep"), false}};
}

// A journal of this program's form (format 2: of the version before marks).
QByteArray journal(const QString& kind, const QJsonArray& swaps, bool committed, const QString& folder = QString(),
                   const QString& tag = kTag, int format = 3) {
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), format},
                                     {QStringLiteral("kind"), kind},
                                     {QStringLiteral("source"), QStringLiteral("/elsewhere/x.mdb")},
                                     {QStringLiteral("folder"), folder},
                                     {QStringLiteral("tag"), tag},
                                     {QStringLiteral("committed"), committed},
                                     {QStringLiteral("swaps"), swaps}})
        .toJson();
}

// The journals in the household, and everything else in it.
QStringList journals(const TempProgramFolder& pf) {
    return QDir(pf.path()).entryList({kJournal + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}
QMap<QString, QByteArray> householdFiles(const TempProgramFolder& pf) {
    QMap<QString, QByteArray> files = tree(pf.path());
    for (auto it = files.begin(); it != files.end();) it = it.key().startsWith(kJournal) ? files.erase(it) : std::next(it);
    // The lock file says which program runs on the household, the one started by a test among them.
    files.remove(QStringLiteral("Kinvault.mdb.lock"));
    return files;
}

// Names a change of files gives what it stages and sets aside.
bool hasTaggedNames(const QString& root) {
    for (const QString& k : tree(root).keys())
        if (k.contains(QLatin1String(".new-")) || k.contains(QLatin1String(".old-"))) return true;
    return false;
}

// A database's members, read from the file; none when there is no file.
QStringList membersOf(const QString& path) {
    QStringList names;
    if (!QFileInfo::exists(path)) return names;
    for (const QVariantList& r : Connection::open(path)->rows(QStringLiteral("SELECT LegalName FROM Person ORDER BY ID")))
        names << r[0].toString();
    return names;
}

// A backup set as a person finds it: the database's members and the files of its attachments folder.
struct Set {
    QStringList members;
    QMap<QString, QByteArray> files;
    bool operator==(const Set&) const = default;
};
Set setAt(const QString& database) { return {membersOf(database), tree(BackupSetFolder(database))}; }
// The household's set: the open database's members and the files of its "Attachments".
Set householdSet(const QString& folder) { return {members(), tree(folder + QStringLiteral("/Attachments"))}; }

// A household with a backup set beside it, and the boxes of a restore of that set answered.
void prepareRestore(TempProgramFolder& pf) {
    gbLoggedIn = true;
    fillHousehold(pf);
    makeDatabase(pf.path(QStringLiteral("Backup/x.mdb")), {QStringLiteral("Eve")});
    writeFile(pf.path(QStringLiteral("Backup/xAttachments/e.pdf")), binary(3));
    pf.boxes.answer(vbYes);
    pf.boxes.chooseFile(pf.path(QStringLiteral("Backup/x.mdb")));
}

// A whole restore of that set: the household before and after it, and the steps it took.
struct WholeRestore {
    Set before, after;
    int steps = 0;
};
WholeRestore wholeRestore() {
    TempProgramFolder pf;
    prepareRestore(pf);
    WholeRestore r;
    r.before = householdSet(pf.path());
    StopAfterFileStep(0);
    if (OpenDB()) r.steps = FileStepsTaken();
    r.after = householdSet(pf.path());
    return r;
}

enum EntryKind { Bytes, Pipe, Folder, Link };

// The kinds of change record, as planted: where their entries are, and which.
enum Place { InHousehold, InBackupFolder, Outside };
struct PlantedKind {
    const char* name;
    QString kind;
    Place place;
    QStringList entries;   // a database's name ends in ".mdb"
    bool keep = false;
};
const std::vector<PlantedKind>& plantedKinds() {
    static const std::vector<PlantedKind> kinds{
        {"fresh start", QStringLiteral("fresh start"), InHousehold, {QStringLiteral("Kinvault.mdb"), QStringLiteral("Attachments")}},
        {"restore", QStringLiteral("restore"), InHousehold, {QStringLiteral("Kinvault.mdb"), QStringLiteral("Attachments")}},
        {"restore of the attachments alone", QStringLiteral("restore"), InHousehold, {QStringLiteral("Attachments")}},
        {"start-up restore", QStringLiteral("start-up restore"), InHousehold, {QStringLiteral("Kinvault.mdb")}, true},
        {"backup into a folder outside",
         QStringLiteral("backup"),
         Outside,
         {QStringLiteral("victim.mdb"), QStringLiteral("victimAttachments")}},
        {"backup of the attachments alone outside", QStringLiteral("backup"), Outside, {QStringLiteral("victimAttachments")}},
        {"backup into the household's Backup folder",
         QStringLiteral("backup"),
         InBackupFolder,
         {QStringLiteral("KinvaultBackup.mdb"), QStringLiteral("KinvaultBackupAttachments")}},
    };
    return kinds;
}

// What is planted beside the entries, under their set-aside names.
enum Shape { FirstEmptyPlaceholder, LastEmptyPlaceholder, EveryEmptyPlaceholder, SetAsideCopies, LinksAside, FullPlaceholder };

}  // namespace

Q_DECLARE_METATYPE(EntryKind)

class TestRecovery : public QObject {
    Q_OBJECT

    void run(TempProgramFolder& pf, const QString& backup) {
        pf.boxes.chooseFile(backup);
        pf.boxes.answer(vbYes);
        BackupDB();
    }

private slots:
    void cleanup() {
        MainWindow() = MainWindowHooks{};
        SetSplashWait(nullptr);
        StopAfterFileStep(0);
    }

    // A journal the start-up cannot trust is set aside, renamed and named in a box; one that is of the
    // program's form but names nothing the program made is followed without touching anything. Either
    // way every file outside the household, and the household itself, stays byte for byte as it was.
    void hostileJournalTouchesNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QByteArray>("content");   // %OUT: the folder outside, %REL: the same from the household
        QTest::addColumn<QString>("title");          // the box shown; "Change Record Set Aside": set aside
        QTest::addColumn<QStringList>("planted");    // empty files (folders: ending in "/") put in the folder outside
        const QString aside = QStringLiteral("Change Record Set Aside");
        const auto household = [](bool had) {
            return QJsonArray{entry(QStringLiteral("Kinvault.mdb"), true, had), entry(QStringLiteral("Attachments"), false, had)};
        };
        const QJsonArray victim{entry(QStringLiteral("victim.mdb"), true, false), entry(QStringLiteral("victimAttachments"), false, false)};
        const auto bytes = [](const char* text) { return QByteArray(text); };

        QTest::newRow("garbage") << kJournal << Bytes << QByteArray("\x00\xff{not json", 11) << aside << QStringList();
        QTest::newRow("an older version's whole paths")
            << kJournal << Bytes
            << bytes(
                   "{\"kind\": \"restore\", \"source\": \"/x.mdb\", \"committed\": false, \"swaps\": [{\"target\": "
                   "\"%OUT/victim.mdb\", \"staged\": \"%OUT/victim.mdb.new-1\", \"aside\": \"%OUT/victim.mdb.old-1\", "
                   "\"database\": true, \"had\": false, \"keep\": false}]}")
            << aside << QStringList();
        QTest::newRow("a whole path as a name")
            << kJournal << Bytes << journal(QStringLiteral("restore"), {entry(QStringLiteral("%OUT/victim.mdb"), true, false)}, false)
            << aside << QStringList();
        QTest::newRow("a name that climbs out")
            << kJournal << Bytes << journal(QStringLiteral("restore"), {entry(QStringLiteral("../victim.mdb"), true, false)}, false)
            << aside << QStringList();
        QTest::newRow("the household's names under another kind")
            << kJournal << Bytes << journal(QStringLiteral("clean up"), household(false), false) << aside << QStringList();
        QTest::newRow("a tag that is not the program's")
            << kJournal << Bytes << journal(QStringLiteral("restore"), household(true), false, QString(), QStringLiteral("/../../x"))
            << aside << QStringList();
        QTest::newRow("a backup folder that climbs out")
            << kJournal << Bytes << journal(QStringLiteral("backup"), victim, false, QStringLiteral("Backup/../%REL")) << aside
            << QStringList();
        QTest::newRow("a backup into the attachments")
            << kJournal << Bytes
            << journal(QStringLiteral("backup"),
                       {entry(QStringLiteral("x.mdb"), true, true), entry(QStringLiteral("xAttachments"), false, true)}, false,
                       QStringLiteral("Attachments"))
            << aside << QStringList();
        QTest::newRow("a backup named like a database's journal") << kJournal << Bytes
                                                                  << journal(QStringLiteral("backup"),
                                                                             {entry(QStringLiteral("Kinvault.mdb-journal"), true, false),
                                                                              entry(QStringLiteral("KinvaultAttachments"), false, false)},
                                                                             false, QStringLiteral("%OUT"))
                                                                  << aside << QStringList();
        QTest::newRow("far too large") << kJournal << Bytes
                                       << QByteArray(1 << 20, ' ') + journal(QStringLiteral("restore"), household(false), false) << aside
                                       << QStringList();
        QTest::newRow("a pipe") << kJournal << Pipe << QByteArray() << aside << QStringList();
        QTest::newRow("a folder") << kJournal << Folder << QByteArray("inside") << aside << QStringList();
        QTest::newRow("a link to a journal elsewhere")
            << kJournal << Link << journal(QStringLiteral("restore"), household(false), false) << aside << QStringList();
        QTest::newRow("garbage waiting for a backup folder")
            << kJournal + QLatin1Char('-') + kTag << Bytes << QByteArray("{[") << aside << QStringList();
        // Of the program's form, naming nothing it made and no set-aside copy: nothing is left to do, and
        // nothing is touched. One not committed is followed; one committed is a change whose settling
        // finished every entry before the program ended, and its record goes.
        QTest::newRow("a backup elsewhere that never reached it")
            << kJournal << Bytes << journal(QStringLiteral("backup"), victim, false, QStringLiteral("%OUT")) << "No Backup"
            << QStringList();
        QTest::newRow("a finished backup elsewhere")
            << kJournal << Bytes << journal(QStringLiteral("backup"), victim, true, QStringLiteral("%OUT")) << "Backup Database Information"
            << QStringList();
        QTest::newRow("a restore that never reached the household")
            << kJournal << Bytes << journal(QStringLiteral("restore"), household(false), false) << "Database Not Restored" << QStringList();
        QTest::newRow("a finished fresh start of another household")
            << kJournal << Bytes << journal(QStringLiteral("fresh start"), household(true), true) << "" << QStringList();
        // A backup may be written anywhere, so its record may name a folder outside: it is followed only
        // where the copies it tags there show the program made them (the set: the database and its
        // attachments folder). A copy planted beside someone's file is not enough.
        const QJsonArray victimHad{entry(QStringLiteral("victim.mdb"), true, true),
                                   entry(QStringLiteral("victimAttachments"), false, true)};
        const QString copy = QStringLiteral("victim.mdb.old-") + kTag;
        QTest::newRow("an unfinished backup elsewhere beside a planted set-aside copy")
            << kJournal << Bytes << journal(QStringLiteral("backup"), victimHad, false, QStringLiteral("%OUT")) << aside
            << QStringList{copy};
        QTest::newRow("a first backup elsewhere beside a planted placeholder")
            << kJournal << Bytes << journal(QStringLiteral("backup"), victim, false, QStringLiteral("%OUT")) << aside << QStringList{copy};
        QTest::newRow("a finished backup elsewhere beside a planted set-aside copy")
            << kJournal << Bytes << journal(QStringLiteral("backup"), victimHad, true, QStringLiteral("%OUT")) << aside
            << QStringList{copy};
        QTest::newRow("a backup elsewhere beside planted copies of the wrong kind")
            << kJournal << Bytes << journal(QStringLiteral("backup"), victimHad, false, QStringLiteral("%OUT")) << aside
            << QStringList{copy + QLatin1Char('/'), QStringLiteral("victimAttachments.old-") + kTag + QLatin1Char('/')};
        QTest::newRow("a record waiting for a backup folder beside a planted copy")
            << kJournal + QLatin1Char('-') + kTag << Bytes << journal(QStringLiteral("backup"), victimHad, false, QStringLiteral("%OUT"))
            << aside << QStringList{copy};
    }
    void hostileJournalTouchesNothing() {
        QFETCH(QString, file);
        QFETCH(EntryKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, title);
        QFETCH(QStringList, planted);
        TempProgramFolder pf;
        fillHousehold(pf);
        // Outside the household: files and folders by the names a journal could reach for.
        QTemporaryDir outside;
        makeDatabase(outside.filePath(QStringLiteral("victim.mdb")), {QStringLiteral("Zed")});
        writeFile(outside.filePath(QStringLiteral("victimAttachments/deed.pdf")), binary(3));
        makeDatabase(outside.filePath(QStringLiteral("Kinvault.mdb")), {QStringLiteral("Yan")});
        writeFile(outside.filePath(QStringLiteral("Attachments/will.pdf")), "will");
        for (const QString& p : planted) {
            if (p.endsWith(QLatin1Char('/'))) QVERIFY(QDir().mkpath(outside.filePath(p)));
            else writeFile(outside.filePath(p), QByteArray());
        }
        content.replace("%OUT", outside.path().toUtf8());
        content.replace("%REL", QDir(pf.path()).relativeFilePath(outside.path()).toUtf8());
        const QString path = pf.path(file);
        if (kind == Bytes) writeFile(path, content);
        if (kind == Pipe) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == Folder) writeFile(path + QStringLiteral("/inside"), content);
        if (kind == Link) {
            writeFile(outside.filePath(QStringLiteral("journal")), content);
            QVERIFY(QFile::link(outside.filePath(QStringLiteral("journal")), path));
        }
        const auto outsideBefore = tree(outside.path());
        const auto householdBefore = householdFiles(pf);
        const QStringList membersBefore = members();

        startUp();
        QCOMPARE(titles(pf), QStringList{title});
        QCOMPARE(tree(outside.path()), outsideBefore);
        QCOMPARE(householdFiles(pf), householdBefore);
        QCOMPARE(members(), membersBefore);
        const QStringList left = journals(pf);
        if (title != QLatin1String("Change Record Set Aside")) {
            QCOMPARE(left, QStringList());
            return;
        }
        // Renamed, not removed, and named in the box.
        QCOMPARE(left.size(), 1);
        QVERIFY2(left[0].startsWith(file + QStringLiteral(".unread-")), qPrintable(left[0]));
        QVERIFY(pf.boxes.boxes[0].text.contains(path));
        QVERIFY(pf.boxes.boxes[0].text.contains(pf.path(left[0])));
        if (kind == Bytes) QCOMPARE(tree(pf.path()).value(left[0]), content);
        // Nothing is asked of the person again at the next start.
        pf.boxes.clearBoxes();
        startUp();
        QVERIFY(pf.boxes.boxes.isEmpty());
    }

    // A change record planted in a household someone hands over, of any kind, committed or not, of this
    // version's form or the one before, beside copies planted under its set-aside names: an empty
    // placeholder beside one entry or beside each, copies with content, links to elsewhere, a placeholder
    // that is not empty. None of them is what the change would have made in the entry's own place, so
    // nothing shows the change was made there: the record is set aside, nothing of the household's,
    // outside it or where a link leads is removed or replaced, the household opens as it was, and the box
    // says that the program changed none of the files, that they stand as they are (a record of a change
    // cut short would leave them partly old, partly new) and names the copies left beside the entries.
    void plantedRecordRemovesNothing_data() {
        QTest::addColumn<int>("kind");   // in plantedKinds()
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("committed");
        QTest::addColumn<int>("format");
        const std::vector<std::pair<Shape, const char*>> shapes{{FirstEmptyPlaceholder, "one entry beside an empty placeholder"},
                                                                {LastEmptyPlaceholder, "the last entry beside an empty placeholder"},
                                                                {EveryEmptyPlaceholder, "every entry beside an empty placeholder"},
                                                                {SetAsideCopies, "set-aside copies with content"},
                                                                {LinksAside, "a link at each set-aside name"},
                                                                {FullPlaceholder, "a placeholder that is not empty"}};
        for (int k = 0; k < int(plantedKinds().size()); ++k) {
            const bool two = plantedKinds()[k].entries.size() == 2;
            for (const auto& [shape, what] : shapes) {
                if (!two && (shape == LastEmptyPlaceholder || shape == EveryEmptyPlaceholder)) continue;
                for (const bool committed : {false, true})
                    for (const int format : {3, 2})
                        QTest::addRow("%s, %s, %s, format %d", plantedKinds()[k].name, what, committed ? "committed" : "not committed",
                                      format)
                            << k << int(shape) << committed << format;
            }
        }
    }
    void plantedRecordRemovesNothing() {
        QFETCH(int, kind);
        QFETCH(int, shape);
        QFETCH(bool, committed);
        QFETCH(int, format);
        const PlantedKind& planted = plantedKinds()[kind];
        TempProgramFolder pf;
        fillHousehold(pf);
        QTemporaryDir outside, elsewhere;
        makeDatabase(outside.filePath(QStringLiteral("victim.mdb")), {QStringLiteral("Zed")});
        writeFile(outside.filePath(QStringLiteral("victimAttachments/deed.pdf")), binary(3));
        makeDatabase(pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")), {QStringLiteral("Old")});
        writeFile(pf.path(QStringLiteral("Backup/KinvaultBackupAttachments/old.pdf")), "older attachment");
        makeDatabase(elsewhere.filePath(QStringLiteral("other.mdb")), {QStringLiteral("Elsewhere")});
        writeFile(elsewhere.filePath(QStringLiteral("other/kept.pdf")), "elsewhere");
        const QString place = planted.place == InHousehold      ? pf.path()
                              : planted.place == InBackupFolder ? pf.path(QStringLiteral("Backup"))
                                                                : outside.path();

        const bool had = shape == SetAsideCopies || shape == LinksAside;
        QJsonArray swaps;
        QStringList copies;   // what is planted beside the entries
        for (int i = 0; i < planted.entries.size(); ++i) {
            const QString name = planted.entries[i];
            const bool database = name.endsWith(QLatin1String(".mdb"));
            swaps.append(QJsonObject{{QStringLiteral("name"), name},
                                     {QStringLiteral("database"), database},
                                     {QStringLiteral("had"), had},
                                     {QStringLiteral("keep"), planted.keep}});
            const QString aside = place + QLatin1Char('/') + name + QStringLiteral(".old-") + kTag;
            const bool last = i == planted.entries.size() - 1;
            const bool empty =
                shape == EveryEmptyPlaceholder || (shape == FirstEmptyPlaceholder && i == 0) || (shape == LastEmptyPlaceholder && last);
            if (empty && database) writeFile(aside, QByteArray());
            else if (empty) QVERIFY(QDir().mkpath(aside));
            else if (shape == SetAsideCopies && database) makeDatabase(aside, {QStringLiteral("Planted")});
            else if (shape == SetAsideCopies) writeFile(aside + QStringLiteral("/planted.pdf"), "planted");
            else if (shape == LinksAside)
                QVERIFY(QFile::link(elsewhere.filePath(database ? QStringLiteral("other.mdb") : QStringLiteral("other")), aside));
            else if (shape == FullPlaceholder && last) writeFile(database ? aside : aside + QStringLiteral("/x.pdf"), "not empty");
            else continue;
            copies << aside;
        }
        const QString folder = planted.place == InHousehold      ? QString()
                               : planted.place == InBackupFolder ? QStringLiteral("Backup")
                                                                 : place;
        writeFile(pf.path(kJournal), journal(planted.kind, swaps, committed, folder, kTag, format));

        const auto householdBefore = householdFiles(pf), outsideBefore = tree(outside.path()), elsewhereBefore = tree(elsewhere.path());
        const QStringList membersBefore = members();
        startUp();
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Change Record Set Aside")});
        QCOMPARE(householdFiles(pf), householdBefore);
        QCOMPARE(tree(outside.path()), outsideBefore);
        QCOMPARE(tree(elsewhere.path()), elsewhereBefore);
        QCOMPARE(members(), membersBefore);
        const QStringList left = journals(pf);
        QCOMPARE(left.size(), 1);
        QVERIFY2(left[0].startsWith(kJournal + QStringLiteral(".unread-")), qPrintable(left[0]));
        const QString text = pf.boxes.boxes[0].text;
        // The copies may be what was there before the change: the box does not say the household is as
        // it was, only that the program changed nothing.
        QVERIFY2(text.contains(QStringLiteral("  The program changed none of the files.  ")), qPrintable(text));
        QVERIFY2(text.contains(planted.place == InHousehold ? QStringLiteral("The household opens as it stands")
                                                            : QStringLiteral("The backup set stays as it stands")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Nothing was changed")) && !text.contains(QStringLiteral("as they were before")),
                 qPrintable(text));
        for (const QString& c : copies) QVERIFY2(text.contains(c), qPrintable(text));
    }

    // A fresh start committed by the version before, whose copies carry its shorter mark ("KV" and
    // sixteen bits of the tag), killed before it finished: the next start still completes it, and the
    // new household's database and attachments lose the mark.
    void changeMarkedInTheEarlierFormIsCompleted() {
        TempProgramFolder pf;
        fillHousehold(pf);
        gConnection.reset();
        const QString database = pf.path(QStringLiteral("Kinvault.mdb")), attachments = pf.path(QStringLiteral("Attachments"));
        QVERIFY(QFile::rename(database, database + QStringLiteral(".old-") + kTag));
        QVERIFY(QDir().rename(attachments, attachments + QStringLiteral(".old-") + kTag));
        makeDatabase(database, {QStringLiteral("Fresh")});
        rawDatabase(database, "PRAGMA application_id = 1263957319");   // the earlier mark of kTag
        writeFile(attachments + QStringLiteral("/.kinvault-change-") + kTag, "made for a change of files\n");
        writeFile(pf.path(kJournal),
                  journal(QStringLiteral("fresh start"),
                          {entry(QStringLiteral("Kinvault.mdb"), true, true), entry(QStringLiteral("Attachments"), false, true)}, true,
                          QString(), kTag, 3));
        startUp();
        QCOMPARE(titles(pf), QStringList{QString()});
        QCOMPARE(members(), QStringList{QStringLiteral("Fresh")});
        QCOMPARE(Db().scalar(QStringLiteral("PRAGMA application_id")).toLongLong(), 0);
        endProgram();
        QCOMPARE(journals(pf), QStringList());
        QCOMPARE(tree(attachments), (QMap<QString, QByteArray>{}));
        QVERIFY(!hasTaggedNames(pf.path()));
    }

    // A record counts once it is renamed into place after its sync: by then its bytes must be in the file,
    // not in a buffer of the program's, or a power cut leaves an empty record that recorded nothing.
    void recordIsWholeInItsFileWhenSynced() {
        TempProgramFolder pf;
        fillHousehold(pf);
        g_recordsAtSync.clear();
        g_watchSyncs = true;
        auto unwatch = qScopeGuard([] { g_watchSyncs = false; });
        run(pf, pf.path(QStringLiteral("Backup/KinvaultBackup.mdb")));
        unwatch.dismiss();
        g_watchSyncs = false;
        QCOMPARE(titles(pf),
                 (QStringList{QStringLiteral("Backup Database Size Requirements"), QStringLiteral("Backup Database Information")}));
        // The record the change begins with; its committed form is synced with the staged copies.
        QCOMPARE(g_recordsAtSync.size(), 1);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(g_recordsAtSync[0], &error);
        QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), g_recordsAtSync[0].constData());
        QCOMPARE(doc.object().value(QStringLiteral("kind")).toString(), QStringLiteral("backup"));
        QCOMPARE(doc.object().value(QStringLiteral("committed")).toBool(), false);
    }

    // A record left empty by a kill while it was written, as the version before wrote it, in place: it
    // recorded nothing begun. The next start removes it without a box, with the committed record prepared
    // beside it and the copies the change had staged, and the household opens as it was.
    void emptyRecordIsRemovedWithoutABox() {
        TempProgramFolder pf;
        fillHousehold(pf);
        const auto before = householdFiles(pf);
        const QStringList membersBefore = members();
        gConnection.reset();
        writeFile(pf.path(kJournal), QByteArray());
        writeFile(pf.path(kJournal + QStringLiteral(".commit")), QByteArray());
        writeFile(pf.path(QStringLiteral("Attachments.new-") + kTag + QStringLiteral("/.kinvault-change-") + kTag),
                  "made for a change of files\n");
        writeFile(pf.path(QStringLiteral("Attachments.new-") + kTag + QStringLiteral("/e.pdf")), binary(2));
        startUp();
        QCOMPARE(titles(pf), QStringList());
        QCOMPARE(members(), membersBefore);
        endProgram();
        QCOMPARE(householdFiles(pf), before);
        QCOMPARE(journals(pf), QStringList());
    }

    // A restore's record, not committed, planted with its copies: the change's marked copy at the staged
    // name and a folder at the set-aside name, while the household's "Attachments" is an empty folder.
    // An empty folder is the person's all the same: nothing is put back over it, the record is set aside,
    // and the folder at the set-aside name stays where it is.
    void emptyAttachmentsIsNotAPlaceToPutBack() {
        TempProgramFolder pf;
        fillHousehold(pf);
        const QString attachments = pf.path(QStringLiteral("Attachments"));
        QVERIFY(QDir(attachments).removeRecursively());
        QVERIFY(QDir().mkpath(attachments));
        writeFile(pf.path(QStringLiteral("Attachments.old-") + kTag + QStringLiteral("/planted.pdf")), "planted");
        writeFile(pf.path(QStringLiteral("Attachments.new-") + kTag + QStringLiteral("/.kinvault-change-") + kTag),
                  "made for a change of files\n");
        writeFile(pf.path(kJournal), journal(QStringLiteral("restore"), {entry(QStringLiteral("Attachments"), false, true)}, false));
        startUp();
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Change Record Set Aside")});
        QCOMPARE(tree(attachments), (QMap<QString, QByteArray>{}));
        QCOMPARE(tree(pf.path(QStringLiteral("Attachments.old-") + kTag)),
                 (QMap<QString, QByteArray>{{QStringLiteral("planted.pdf"), "planted"}}));
    }

    // A restore killed after any of its steps, and the household folder moved before the next start:
    // the journal goes with it and is settled where the household now is, whole; a household standing
    // where it was before is not reached.
    void movedHouseholdIsSettledWhereItNowIs() {
        const WholeRestore whole = wholeRestore();
        QVERIFY(whole.steps > 0);
        for (int step = 1; step <= whole.steps; ++step) {
            TempProgramFolder pf;
            prepareRestore(pf);
            StopAfterFileStep(step);
            QVERIFY_THROWS_EXCEPTION(FileStepsStopped, OpenDB());
            gConnection.reset();
            const QString moved = pf.path() + QStringLiteral("-moved");
            QVERIFY(QDir().rename(pf.path(), moved));
            SetProgramFolder(moved);
            // Where it was, another household now stands.
            makeDatabase(pf.path(QStringLiteral("Kinvault.mdb")), {QStringLiteral("Decoy")});
            writeFile(pf.path(QStringLiteral("Attachments/decoy.pdf")), "decoy");
            const auto decoy = tree(pf.path());
            pf.boxes.clearBoxes();
            startUp();
            const Set found = householdSet(moved);
            QVERIFY2(found == whole.before || found == whole.after, qPrintable(QStringLiteral("step %1").arg(step)));
            QCOMPARE(titles(pf).size(), 1);
            QCOMPARE(tree(pf.path()), decoy);
            QVERIFY(!hasTaggedNames(moved));
            gConnection.reset();
            QDir(moved).removeRecursively();
        }
    }

    // A restore stopped after any of its steps, and then no lock can be made at the lock's name: the next
    // start opens nothing and makes or changes nothing, in the household or where a link there leads, and
    // one box says what stands there and what to do. Once that is cleared, the start settles the change
    // and the household is whole, old or new. Without a change pending, such a household opens as ever. A
    // folder this account may not write in is met before the lock: the start says so, and without a change
    // pending it does not open either.
    void unsettledChangeKeepsTheHouseholdClosed_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("said");   // in the box (%LOCK: the lock's path, %HOME: the household's)
        QTest::newRow("a folder") << "folder" << "%LOCK is a folder, where the program keeps its lock file.";
        QTest::newRow("a link to nothing") << "dangling link"
                                           << "%LOCK is a link to %OUT/gone.lock, where the program keeps its lock file.";
        QTest::newRow("a link to a file") << "link" << "%LOCK is a link to %OUT/other.lock, where the program keeps its lock file.";
        QTest::newRow("a folder nothing can be written into")
            << "read-only"
            << "This account may not write in its folder, so nothing could be saved there.  Nothing was changed.  Let this account "
               "write in it (in a terminal: chmod u+rwx '%HOME'), then start the program again.";
    }
    void unsettledChangeKeepsTheHouseholdClosed() {
        QFETCH(QString, obstacle);
        QFETCH(QString, said);
        // Puts the obstacle in place; what it leaves to clear afterwards.
        const auto block = [&](const TempProgramFolder& pf, const QTemporaryDir& outside) -> std::function<void()> {
            const QString lock = pf.path(QStringLiteral("Kinvault.mdb.lock"));
            if (obstacle == QLatin1String("folder")) {
                writeFile(lock + QStringLiteral("/note.txt"), "someone's folder");
                return [lock] { QDir(lock).removeRecursively(); };
            }
            if (obstacle == QLatin1String("read-only")) {
                auto ro = std::make_shared<ReadOnlyFolder>(pf.path());
                return [ro]() mutable { ro.reset(); };
            }
            if (obstacle == QLatin1String("link")) writeFile(outside.filePath(QStringLiteral("other.lock")), "someone's file");
            QFile::link(outside.filePath(obstacle == QLatin1String("link") ? QStringLiteral("other.lock") : QStringLiteral("gone.lock")),
                        lock);
            return [lock] { QFile::remove(lock); };
        };
        int shown = 0;
        const auto start = [&] { return tryStartUp(&shown); };

        const WholeRestore whole = wholeRestore();
        QVERIFY(whole.steps > 0);
        for (int step = 1; step <= whole.steps; ++step) {
            const QByteArray at = QStringLiteral("step %1").arg(step).toUtf8();
            TempProgramFolder pf;
            prepareRestore(pf);
            StopAfterFileStep(step);
            QVERIFY_THROWS_EXCEPTION(FileStepsStopped, OpenDB());
            gConnection.reset();
            QTemporaryDir outside;
            std::function<void()> clear = block(pf, outside);
            const auto household = tree(pf.path()), elsewhere = tree(outside.path());
            pf.boxes.clearBoxes();
            shown = 0;
            QVERIFY2(!start(), at.constData());
            QCOMPARE(tree(pf.path()), household);
            QCOMPARE(tree(outside.path()), elsewhere);
            clear();
            QCOMPARE(titles(pf), QStringList{QStringLiteral("Household Not Opened")});
            const QString text = pf.boxes.boxes[0].text;
            QVERIFY2(text.startsWith(QStringLiteral("The household in ") + pf.path() + QStringLiteral(" was not opened.")),
                     qPrintable(text));
            QVERIFY2(text.contains(QString(said)
                                       .replace(QStringLiteral("%LOCK"), pf.path(QStringLiteral("Kinvault.mdb.lock")))
                                       .replace(QStringLiteral("%OUT"), outside.path())
                                       .replace(QStringLiteral("%HOME"), pf.path())),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("  Nothing was changed.  ")), qPrintable(text));
            QVERIFY(!gConnection);
            QCOMPARE(shown, 0);
            QVERIFY(Forms().isEmpty());

            // Cleared, the change is settled and the household opens whole.
            pf.boxes.clearBoxes();
            QVERIFY2(start(), at.constData());
            const Set found = householdSet(pf.path());
            QVERIFY2(found == whole.before || found == whole.after, at.constData());
            QCOMPARE(titles(pf).size(), 1);
            QCOMPARE(journals(pf), QStringList());
            QVERIFY(!hasTaggedNames(pf.path()));
        }

        // No change pending: the household opens, and the lock's name is left as it stands.
        TempProgramFolder pf;
        fillHousehold(pf);
        const QStringList before = members();
        QTemporaryDir outside;
        std::function<void()> clear = block(pf, outside);
        const auto elsewhere = tree(outside.path());
        pf.boxes.clearBoxes();
        shown = 0;
        if (obstacle == QLatin1String("read-only")) {
            QVERIFY(!start());
            clear();
            QCOMPARE(titles(pf), QStringList{QStringLiteral("Household Not Opened")});
            pf.boxes.clearBoxes();
            QVERIFY(start());
        } else {
            QVERIFY(start());
            clear();
        }
        QVERIFY(pf.boxes.boxes.isEmpty());
        QCOMPARE(shown, 1);
        QCOMPARE(members(), before);
        QCOMPARE(tree(outside.path()), elsewhere);
    }

    // A record the start cannot follow, in a folder that cannot be written just now (after the household was
    // claimed): it can be neither followed nor set aside, and what it names may be half changed, so the household
    // stays closed with a box that says how to get it open. Once the folder can be written, the record is set aside
    // and the household opens as it is.
    void recordThatCannotBeSetAsideKeepsTheHouseholdClosed() {
        TempProgramFolder pf;
        fillHousehold(pf);
        const QStringList before = members();
        gConnection.reset();
        writeFile(pf.path(kJournal), "not a record");
        writeFile(pf.path(QStringLiteral("Kinvault.mdb.lock")), QByteArray());
        if (!ReadOnlyFolder(pf.path()).holds()) QSKIP("a folder cannot be made read-only for this user");
        std::unique_ptr<ReadOnlyFolder> ro;
        int shown = 0;
        QVERIFY(!tryStartUp(&shown, [&] { ro = std::make_unique<ReadOnlyFolder>(pf.path()); }));
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Change Record Set Aside"), QStringLiteral("Household Not Opened")}));
        QVERIFY2(pf.boxes.boxes[1].text.contains(QStringLiteral("then start the program again: the record is set aside then")),
                 qPrintable(pf.boxes.boxes[1].text));
        QCOMPARE(shown, 0);
        QVERIFY(!gConnection);
        ro.reset();
        QCOMPARE(journals(pf), QStringList{kJournal});

        pf.boxes.clearBoxes();
        QVERIFY(tryStartUp(&shown));
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Change Record Set Aside")});
        QCOMPARE(shown, 1);
        QCOMPARE(members(), before);
    }

    // A restore stopped after any of its steps, and then its folder cannot be written to just after the household
    // was claimed (a stick's write protection): the lock is had, but the change can be neither completed nor undone.
    // The start says why and opens nothing, half changed or not; once the folder can be written again, the start
    // settles the change and the household is whole, old or new.
    void changeThatCannotBeSettledKeepsTheHouseholdClosed() {
        int shown = 0;
        const auto start = [&] { return tryStartUp(&shown); };
        const WholeRestore whole = wholeRestore();
        QVERIFY(whole.steps > 0);
        int closed = 0;
        for (int step = 1; step <= whole.steps; ++step) {
            const QByteArray at = QStringLiteral("step %1").arg(step).toUtf8();
            TempProgramFolder pf;
            prepareRestore(pf);
            StopAfterFileStep(step);
            QVERIFY_THROWS_EXCEPTION(FileStepsStopped, OpenDB());
            gConnection.reset();
            // A program killed keeps its lock file, which the next one takes over.
            writeFile(pf.path(QStringLiteral("Kinvault.mdb.lock")), QByteArray());
            if (!ReadOnlyFolder(pf.path()).holds()) QSKIP("a folder cannot be made read-only for this user");
            std::unique_ptr<ReadOnlyFolder> ro;
            pf.boxes.clearBoxes();
            shown = 0;
            if (tryStartUp(&shown, [&] { ro = std::make_unique<ReadOnlyFolder>(pf.path()); })) {
                // Nothing was left to change in the folder: the household is whole. What settling could
                // not remove from it (the record, a staged copy) goes at a later start.
                const Set found = householdSet(pf.path());
                QVERIFY2(found == whole.before || found == whole.after, at.constData());
                QCOMPARE(shown, 1);
                ro.reset();
            } else {
                ++closed;
                ro.reset();
                // The change's record stays for the next start; what settling it had already removed was
                // the version it was replacing.
                QVERIFY(!journals(pf).isEmpty());
                QVERIFY2(titles(pf).endsWith(QStringLiteral("Household Not Opened")), qPrintable(titles(pf).join(QLatin1Char('/'))));
                QVERIFY(!gConnection);
                QCOMPARE(shown, 0);
            }

            pf.boxes.clearBoxes();
            QVERIFY2(start(), at.constData());
            const Set found = householdSet(pf.path());
            QVERIFY2(found == whole.before || found == whole.after, at.constData());
            QCOMPARE(journals(pf), QStringList());
            QVERIFY(!hasTaggedNames(pf.path()));
        }
        QVERIFY(closed > 0);
    }

    // A lock file that no live program holds (empty after a power cut, garbage, or a program that ended)
    // is taken over: the start-up recovery runs, and a backup and a restore work.
    void lockNoProgramHoldsIsTakenOver_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("otherAccount");   // left by another account: this one may only read it
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("garbage") << QByteArray("\xff\xfe\x00 not a lock\n\n", 17) << false;
        QTest::newRow("a program that ended") << QByteArray("2147480000\nKinvault\nelsewhere\n") << false;
        QTest::newRow("another account's program that ended") << QByteArray("2147480000\nKinvault\nhere\n") << true;
    }
    void lockNoProgramHoldsIsTakenOver() {
        QFETCH(QByteArray, content);
        QFETCH(bool, otherAccount);
        if (otherAccount && geteuid() != 0) QSKIP("another account's file is made by the privileged user");
        TempProgramFolder pf;
        gbLoggedIn = true;
        fillHousehold(pf);
        const QStringList before = members();
        makeDatabase(pf.path(QStringLiteral("Backup/x.mdb")), {QStringLiteral("Eve")});
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(pf.path(QStringLiteral("Backup/x.mdb")));
        StopAfterFileStep(5);
        QVERIFY_THROWS_EXCEPTION(FileStepsStopped, OpenDB());
        const QString lock = pf.path(QStringLiteral("Kinvault.mdb.lock"));
        writeFile(lock, content);
        bool dropped = false;
        auto overrideBack = qScopeGuard([&] {
            if (dropped) setDacOverride(true);
        });
        if (otherAccount) {
            QVERIFY(::chown(QFile::encodeName(lock).constData(), 65534, 65534) == 0);
            QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0644) == 0);
            QVERIFY(dropped = setDacOverride(false));
        }

        pf.boxes.clearBoxes();
        startUp();
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Database Not Restored")});
        QCOMPARE(members(), before);
        QCOMPARE(journals(pf), QStringList());

        const QString backup = pf.path(QStringLiteral("Backup/KinvaultBackup.mdb"));
        pf.boxes.clearBoxes();
        run(pf, backup);
        QCOMPARE(titles(pf),
                 (QStringList{QStringLiteral("Backup Database Size Requirements"), QStringLiteral("Backup Database Information")}));
        Db().execute(QStringLiteral("DELETE FROM Person"));
        pf.boxes.clearBoxes();
        pf.boxes.answer(vbYes);
        pf.boxes.chooseFile(backup);
        QVERIFY(OpenDB());
        QCOMPARE(titles(pf), (QStringList{QStringLiteral("Restore Database Confirmation"), QStringLiteral("Database Restored")}));
        QCOMPARE(members(), before);
        endProgram();
        QVERIFY(!QFileInfo::exists(lock));
    }

    // A lock file removed under its holder, and made anew by a later program, is that program's: the first
    // holder's end leaves it where it is.
    void lockFileMadeAnewIsLeftToItsMaker() {
        TempProgramFolder pf;
        const QString path = pf.path(QStringLiteral("Kinvault.mdb.lock"));
        {
            files::HouseholdLock lock;
            QVERIFY(lock.held());
            QVERIFY(QFile::remove(path));
            writeFile(path, "4242\nKinvault\nhere\n");
        }
        QCOMPARE(pf.read(QStringLiteral("Kinvault.mdb.lock")), QByteArray("4242\nKinvault\nhere\n"));
    }

    // The lock is the system's lock on the open file, held as long as its holder lives: another process
    // cannot take it meanwhile, and the file says who holds it.
    void lockIsHeldByTheSystemAndSaysWho() {
        const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (flock.isEmpty()) QSKIP("the flock tool is not installed");
        TempProgramFolder pf;
        const QString path = pf.path(QStringLiteral("Kinvault.mdb.lock"));
        const auto tryFromAnotherProcess = [&] { return QProcess::execute(flock, {QStringLiteral("-n"), path, QStringLiteral("true")}); };
        {
            files::HouseholdLock lock;
            QVERIFY(lock.held());
            files::HouseholdLock again;   // within one process it is shared
            QVERIFY(again.held());
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(),
                     QByteArray::number(QCoreApplication::applicationPid()) + "\nKinvault\n" + QSysInfo::machineHostName().toUtf8() + '\n');
            QCOMPARE(tryFromAnotherProcess(), 1);
        }
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(tryFromAnotherProcess(), 0);
    }

    // A backup killed after any of its steps on a disk that is then removed: the next start says what
    // stands where and keeps the backup's journal until the disk is back; the start after that says
    // nothing; when the disk is back the backup set is found whole, old or new, under its own name.
    void backupOnARemovedDiskKeepsItsName_data() {
        QTest::addColumn<bool>("olderSet");
        QTest::newRow("over an older backup") << true;
        QTest::newRow("a first backup") << false;
    }
    void backupOnARemovedDiskKeepsItsName() {
        QFETCH(bool, olderSet);
        QTemporaryDir medium;
        const QString disk = medium.filePath(QStringLiteral("Stick")), away = medium.filePath(QStringLiteral("Stick-away"));
        const QString set = disk + QStringLiteral("/Backups/Family.mdb");
        auto prepare = [&](TempProgramFolder& pf) {
            QDir(disk).removeRecursively();
            QDir(away).removeRecursively();
            fillHousehold(pf);
            QDir().mkpath(disk + QStringLiteral("/Backups"));
            if (!olderSet) return;
            makeDatabase(set, {QStringLiteral("Old")});
            writeFile(BackupSetFolder(set) + QStringLiteral("/old.pdf"), "older attachment");
        };
        Set oldSet, newSet;
        int steps = 0;
        {
            TempProgramFolder pf;
            prepare(pf);
            oldSet = setAt(set);
            StopAfterFileStep(0);
            run(pf, set);
            steps = FileStepsTaken();
            newSet = setAt(set);
            QVERIFY(!(newSet == oldSet));
        }
        for (int step = 1; step <= steps; ++step) {
            const QString at = QStringLiteral("step %1").arg(step);
            TempProgramFolder pf;
            prepare(pf);
            StopAfterFileStep(step);
            QVERIFY_THROWS_EXCEPTION(FileStepsStopped, run(pf, set));
            QVERIFY(QDir().rename(disk, away));   // the disk is pulled out
            const auto onTheDisk = tree(away);

            pf.boxes.clearBoxes();
            startUp();
            QCOMPARE(titles(pf), QStringList{QStringLiteral("Backup Folder Not Found")});
            QVERIFY2(pf.boxes.boxes[0].text.contains(set), qPrintable(at));
            const QStringList waiting = journals(pf);
            QCOMPARE(waiting.size(), 1);
            QVERIFY2(waiting[0].startsWith(kJournal + QLatin1Char('-')), qPrintable(waiting[0]));
            pf.boxes.clearBoxes();
            startUp();
            QVERIFY2(pf.boxes.boxes.isEmpty(), qPrintable(at));
            QCOMPARE(tree(away), onTheDisk);

            QVERIFY(QDir().rename(away, disk));   // and back
            pf.boxes.clearBoxes();
            startUp();
            const Set found = setAt(set);
            QVERIFY2(found == oldSet || found == newSet, qPrintable(at));
            QCOMPARE(titles(pf),
                     QStringList{found == newSet ? QStringLiteral("Backup Database Information") : QStringLiteral("No Backup")});
            QVERIFY2(!hasTaggedNames(disk), qPrintable(at));
            QCOMPARE(journals(pf), QStringList());
        }
    }

    // A backup to a stick killed at its last step, once committed, or its record left once more after the
    // start that finished it; its database then removed from the stick. The start completes the backup,
    // and its box says the backup database is not there now, never that it was written completely. With
    // its attachments folder removed too, nothing of the backup is left: the record waits, as for a disk
    // that was removed, and the box says the folder holds nothing of it, never that it cannot be found.
    void finishedBackupWithoutItsDatabaseSaysSo_data() {
        QTest::addColumn<bool>("recordLeftAgain");
        QTest::addColumn<bool>("folderToo");
        QTest::newRow("stopped at its last step") << false << false;
        QTest::newRow("its record left once more") << true << false;
        QTest::newRow("stopped at its last step, its attachments folder removed too") << false << true;
    }
    void finishedBackupWithoutItsDatabaseSaysSo() {
        QFETCH(bool, recordLeftAgain);
        QFETCH(bool, folderToo);
        const auto prepare = [](TempProgramFolder& pf, const QString& set) {
            fillHousehold(pf);
            makeDatabase(set, {QStringLiteral("Old")});
            writeFile(BackupSetFolder(set) + QStringLiteral("/old.pdf"), "older attachment");
        };
        QMap<QString, QByteArray> newFolder;
        int steps = 0;
        {
            TempProgramFolder pf;
            QTemporaryDir stick;
            const QString set = stick.filePath(QStringLiteral("x.mdb"));
            prepare(pf, set);
            StopAfterFileStep(0);
            run(pf, set);
            steps = FileStepsTaken();
            newFolder = tree(BackupSetFolder(set));
        }
        QVERIFY(steps > 0);
        TempProgramFolder pf;
        QTemporaryDir stick;
        const QString set = stick.filePath(QStringLiteral("x.mdb"));
        prepare(pf, set);
        const QStringList household = members();
        StopAfterFileStep(steps);
        QVERIFY_THROWS_EXCEPTION(FileStepsStopped, run(pf, set));
        const QByteArray left = pf.read(kJournal);
        QVERIFY(left.contains("\"committed\": true"));
        QCOMPARE(QDir(stick.path()).entryList({QStringLiteral("x.mdb.old-*")}, QDir::AllEntries | QDir::Hidden), QStringList());
        if (recordLeftAgain) {
            pf.boxes.clearBoxes();
            startUp();
            QCOMPARE(titles(pf), QStringList{QStringLiteral("Backup Database Information")});
            writeFile(pf.path(kJournal), left);
        }
        QVERIFY(QFile::remove(set));
        if (folderToo) {
            QVERIFY(QDir(BackupSetFolder(set)).removeRecursively());
            pf.boxes.clearBoxes();
            startUp();
            QCOMPARE(titles(pf), QStringList{QStringLiteral("Backup Not Found")});
            const QString tag = QString::fromLatin1(left).section(QStringLiteral("\"tag\": \""), 1).section(QLatin1Char('"'), 0, 0);
            QCOMPARE(pf.boxes.boxes[0].text,
                     QStringLiteral("The backup to ") + set + QStringLiteral(" was completed, but ") + stick.path() +
                         QStringLiteral(" holds nothing of it now, nor the backup that was there before it (a disk "
                                        "that was removed?).  Nothing there was changed.  If that folder is on a "
                                        "disk that was removed, the earlier backup's files beside it (their names "
                                        "end in .old-") +
                         tag + QStringLiteral(") are removed when the program starts with that disk in place again."));
            QCOMPARE(journals(pf), QStringList{kJournal + QLatin1Char('-') + tag});
            QCOMPARE(members(), household);
            return;
        }
        pf.boxes.clearBoxes();
        startUp();
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Backup Database Missing")});
        QCOMPARE(pf.boxes.boxes[0].text, QStringLiteral("The backup to ") + set + QStringLiteral(" was completed, but ") + set +
                                             QStringLiteral(" is not there now."));
        QCOMPARE(QDir(stick.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("xAttachments")});
        QCOMPARE(tree(BackupSetFolder(set)), newFolder);
        QCOMPARE(members(), household);
        QCOMPARE(journals(pf), QStringList());
    }

    // A backup to a stick killed after any step before its commit, and a part of the backup that was there
    // before it (or both) removed from the stick, wherever the backup had left it: in its place, or under its
    // set-aside name. The start undoes the backup, and its box says which part of the earlier backup is
    // kept and which is not there now, never that the earlier backup is kept as it was. Where nothing of the
    // backup is left on the stick at all, the record waits, as for a disk that was removed, and its box says
    // that the folder is there and holds nothing of it, never that it cannot be found or that the earlier
    // backup will be put back.
    void undoneBackupMissingAPartOfTheEarlierSaysWhich_data() {
        QTest::addColumn<QString>("removed");   // "database", "folder" or "both" of the earlier backup
        QTest::addColumn<QString>("said");      // %D: the backup database, %F: its attachments folder, %S: the stick
        QTest::newRow("its attachments folder removed")
            << "folder"
            << "The backup to %D did not finish.  Of the backup that was there before it, its database, %D, is kept as it was, "
               "but its attachments folder, %F, is not there now.";
        QTest::newRow("its database removed")
            << "database"
            << "The backup to %D did not finish.  Of the backup that was there before it, its attachments folder, %F, is kept as "
               "it was, but its database, %D, is not there now.";
        QTest::newRow("its database and attachments folder removed")
            << "both" << "The backup to %D did not finish.  The backup that was there before it is not there now.";
    }
    void undoneBackupMissingAPartOfTheEarlierSaysWhich() {
        QFETCH(QString, removed);
        QFETCH(QString, said);
        bool seenInPlace = false, seenAside = false, seenNothingLeft = false;
        for (int step = 1;; ++step) {
            const QByteArray at = QStringLiteral("step %1").arg(step).toUtf8();
            TempProgramFolder pf;
            fillHousehold(pf);
            const QStringList household = members();
            QTemporaryDir stick;
            const QString set = stick.filePath(QStringLiteral("x.mdb")), folder = BackupSetFolder(set);
            const auto text = [&](QString t) {
                return t.replace(QStringLiteral("%D"), set)
                    .replace(QStringLiteral("%F"), folder)
                    .replace(QStringLiteral("%S"), stick.path());
            };
            makeDatabase(set, {QStringLiteral("Old")});
            writeFile(folder + QStringLiteral("/old.pdf"), "older attachment");
            StopAfterFileStep(step);
            QVERIFY_THROWS_EXCEPTION(FileStepsStopped, run(pf, set));
            if (pf.read(kJournal).contains("\"committed\": true")) break;
            // The earlier parts: under their set-aside names once the backup has put them there, else in their place.
            QStringList parts;
            if (removed != QLatin1String("folder")) parts << set;
            if (removed != QLatin1String("database")) parts << folder;
            for (const QString& part : parts) {
                const QStringList aside =
                    QDir(stick.path()).entryList({QFileInfo(part).fileName() + QStringLiteral(".old-*")}, QDir::AllEntries | QDir::Hidden);
                for (const QString& a : aside)
                    QVERIFY(QFileInfo(stick.filePath(a)).isDir() ? QDir(stick.filePath(a)).removeRecursively()
                                                                 : QFile::remove(stick.filePath(a)));
                if (aside.isEmpty()) QVERIFY(QFileInfo(part).isDir() ? QDir(part).removeRecursively() : QFile::remove(part));
                seenAside = seenAside || !aside.isEmpty();
                seenInPlace = seenInPlace || aside.isEmpty();
            }
            const bool nothingLeft = QDir(stick.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            seenNothingLeft = seenNothingLeft || nothingLeft;

            pf.boxes.clearBoxes();
            startUp();
            QCOMPARE(members(), household);
            if (nothingLeft) {
                QCOMPARE(titles(pf), QStringList{QStringLiteral("Backup Not Found")});
                QCOMPARE(pf.boxes.boxes[0].text,
                         text(QStringLiteral("The backup to %D did not finish, and %S holds nothing of it now, nor the backup that was "
                                             "there before it (a disk that was removed?).  Nothing there was changed.  If that folder "
                                             "is on a disk that was removed, the backup is undone when the program starts with that "
                                             "disk in place again.")));
                QCOMPARE(journals(pf).size(), 1);
                QVERIFY(QDir(stick.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
                continue;
            }
            QCOMPARE(titles(pf), QStringList{QStringLiteral("No Backup")});
            QCOMPARE(pf.boxes.boxes[0].text, text(said));
            for (const QString& part : parts) QVERIFY2(!QFileInfo::exists(part), at.constData());
            if (removed == QLatin1String("database"))
                QCOMPARE(tree(folder), (QMap<QString, QByteArray>{{QStringLiteral("old.pdf"), "older attachment"}}));
            if (removed == QLatin1String("folder")) QCOMPARE(membersOf(set), QStringList{QStringLiteral("Old")});
            QVERIFY2(!hasTaggedNames(stick.path()), at.constData());
            QCOMPARE(journals(pf), QStringList());
        }
        QVERIFY(seenInPlace && seenAside);
        QCOMPARE(seenNothingLeft, removed == QLatin1String("both"));
    }
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
