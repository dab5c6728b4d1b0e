/*
 * Checks the bench's household generator. One test builds the default household with seed 7 and
 * checks its counts, that member names are unique, that marriages point at members and carry
 * well-shaped dates, that each attachment row matches a marriage and a file on disk, and that the
 * support files exist. The other test builds two small households with seed 3 and one with seed 4.
 * It then compares digests of their database contents and of one attachment file, so a generator
 * that is not deterministic for a seed, or that ignores the seed, fails.
 */
#include "household.h"

#include "db/connection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kvbench;

namespace {

QByteArray digest(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Every row of every table; the stored copies' folder is where the household lies, so it is left out.
QByteArray contentDigest(const QString& folder) {
    auto c = kv::Connection::open(folder + QStringLiteral("/Kinvault.mdb"));
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Each table name goes into the hash before its rows, and each value is followed by a 0x1f
    // byte, so ["ab","c"] and ["a","bc"] hash differently. Rows are read in rowid order so the
    // digest does not depend on the order a query happens to return them.
    for (const QString& t : c->tables()) {
        h.addData(t.toUtf8());
        for (const QVariantList& row : c->rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(kv::QuoteName(t))))
            for (const QVariant& v : row) h.addData(v.toString().remove(folder).toUtf8() + '\x1f');
    }
    return h.result();
}

}  // namespace

class TestHousehold : public QObject {
    Q_OBJECT
private slots:
    // With no HouseholdSize given, the household must have 200 members, 100000 records, 20000
    // marriages and 2000 attachments.
    void theHouseholdTheBenchPromises() {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath(QStringLiteral("h"));
        const HouseholdReport r = MakeHousehold(folder, 7);
        QCOMPARE(r.members, qint64(200));
        QCOMPARE(r.records, qint64(100000));
        QCOMPARE(r.marriages, qint64(20000));
        QCOMPARE(r.attachments, qint64(2000));

        // The program opens it as its own: the schema is complete and nothing needs adding.
        auto c = kv::Connection::open(folder + QStringLiteral("/Kinvault.mdb"));
        // 200 distinct legal names among 200 members means no two members share a name.
        QCOMPARE(c->scalar(QStringLiteral("SELECT count(DISTINCT LegalName) FROM Person")).toInt(), 200);
        QVERIFY(r.tables >= 50);
        QCOMPARE(c->scalar(QStringLiteral("SELECT count(*) FROM Marriage WHERE PersonID NOT IN (SELECT ID FROM Person)")).toInt(), 0);
        // This is a shape check, not a calendar check: GLOB tests each character position, so
        // 1999-12-31 passes and 31/12/1999 fails.
        QCOMPARE(
            c->scalar(QStringLiteral("SELECT count(*) FROM Marriage WHERE \"Date\" NOT GLOB '[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]'"))
                .toInt(),
            0);

        // Every attachment row names a marriage by its owner and ID, and its file is there.
        const auto rows =
            c->rows(QStringLiteral("SELECT a.BugNum, a.fileName, m.PersonID, m.ID FROM Attachments a "
                                   "LEFT JOIN Marriage m ON a.BugNum = 'Mar_' || m.PersonID || '_' || m.ID"));
        // The LEFT JOIN keeps an attachment with no matching marriage as a row with null marriage
        // columns, so the count stays 2000 and the null check below catches it. BugNum Mar_12_3
        // matches the marriage of person 12 with ID 3.
        QCOMPARE(rows.size(), 2000);
        // An attachment file is named by its BugNum, an underscore, a number and one of four
        // extensions, as in Mar_12_3_1.pdf; the startsWith check ties each file to its own row's
        // BugNum.
        const QRegularExpression file(QStringLiteral("^Mar_\\d+_\\d+_\\d+\\.(pdf|txt|jpg|doc)$"));
        for (const QVariantList& row : rows) {
            QVERIFY2(!row[2].isNull(), qPrintable(row[0].toString()));
            QVERIFY(file.match(row[1].toString()).hasMatch());
            QVERIFY(row[1].toString().startsWith(row[0].toString() + QLatin1Char('_')));
            QVERIFY(QFile::exists(folder + QStringLiteral("/Attachments/") + row[1].toString()));
        }
        // The folder must hold exactly as many files as there are attachment rows.
        QCOMPARE(QDir(folder + QStringLiteral("/Attachments")).entryList(QDir::Files).size(), 2000);
        QVERIFY(QFile(folder + QStringLiteral("/SplashDef.txt")).exists());
        QVERIFY(QFile(folder + QStringLiteral("/Kinvault_Empty.mdb")).exists());
    }

    void theSameSeedGivesTheSameHousehold() {
        QTemporaryDir tmp;
        const HouseholdSize small{20, 3000, 600, 50};
        MakeHousehold(tmp.filePath(QStringLiteral("a")), 3, small);
        MakeHousehold(tmp.filePath(QStringLiteral("b")), 3, small);
        MakeHousehold(tmp.filePath(QStringLiteral("c")), 4, small);
        const QByteArray a = contentDigest(tmp.filePath(QStringLiteral("a")));
        QCOMPARE(a, contentDigest(tmp.filePath(QStringLiteral("b"))));
        QVERIFY(a != contentDigest(tmp.filePath(QStringLiteral("c"))));
        // The first file by name in a's attachments is compared with the file of the same name in
        // b.
        const QString doc = QDir(tmp.filePath(QStringLiteral("a/Attachments"))).entryList(QDir::Files).value(0);
        QCOMPARE(digest(tmp.filePath(QStringLiteral("a/Attachments/")) + doc),
                 digest(tmp.filePath(QStringLiteral("b/Attachments/")) + doc));
    }
};

QTEST_MAIN(TestHousehold)
#include "tst_household.moc"
