#include "db/connection.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace kv;
using kvtest::TestDb;

// A file this build brought up to date is not compared with the schema again at every open; a file whose
// layout changed since, by anyone, or that an older build made (no stamp) is compared and brought up to
// date as before.
class TestLayoutStamp : public QObject {
    Q_OBJECT
private slots:
    void anUnchangedFileIsNotComparedAgain() {
        TestDb db;
        QVERIFY(!db.conn().upgrade());
        db.conn().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (1, 'Kept')"));
        db.reopen();
        QVERIFY(!db.conn().upgrade());
        QCOMPARE(db.conn().scalar(QStringLiteral("SELECT MarriedTo FROM Marriage")).toString(), QStringLiteral("Kept"));
    }

    // The template a new household's database is copied from is stamped as it stands: the first open of a
    // new household compares nothing and leaves the file as it was.
    void aNewHouseholdFromTheTemplateIsNotCompared() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kinvault.mdb"));
        QVERIFY(QFile::copy(QStringLiteral(KV_INSTALL_DIR "/Kinvault_Empty.mdb"), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const auto bytes = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        QVERIFY(!before.isEmpty());
        // The stamp as shipped, read from the file's header (the user version, big-endian at byte 60): open
        // compares a file whose stamp is not this build's and stamps it anew.
        const qint64 shipped = qFromBigEndian<qint32>(before.constData() + 60);
        {
            auto c = Connection::open(path);
            QCOMPARE(c->scalar(QStringLiteral("PRAGMA user_version")).toLongLong(), shipped);
        }
        QVERIFY(bytes() == before);
    }

    void aChangedOrOlderFileIsBroughtUpToDate_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a table dropped since") << "DROP TABLE CoverPage";
        QTest::newRow("a column dropped since") << "ALTER TABLE Marriage DROP COLUMN Comment";
        QTest::newRow("an index dropped since") << "DROP INDEX Marriage_PersonID";
        QTest::newRow("an older build's file") << "PRAGMA user_version = 0";
        QTest::newRow("another build's stamp") << "PRAGMA user_version = 12345";
    }
    void aChangedOrOlderFileIsBroughtUpToDate() {
        QFETCH(QString, change);
        TestDb db;
        const auto layout = [&] { return db.conn().rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")); };
        const auto before = layout();
        db.conn().execute(change);
        QVERIFY(db.conn().upgrade());
        QCOMPARE(db.conn().tables().contains(QStringLiteral("CoverPage")), true);
        QVERIFY(db.conn().columns(QStringLiteral("Marriage")).contains(QStringLiteral("Comment")));
        QCOMPARE(layout().size(), before.size());
        // Stamped again: the next open compares nothing.
        db.reopen();
        QVERIFY(!db.conn().upgrade());
    }
};

QTEST_MAIN(TestLayoutStamp)
#include "tst_layoutstamp.moc"
