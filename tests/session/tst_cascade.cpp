/*
 * Checks DeleteFromAllTables, which removes one member's rows from every table that has a PersonID
 * column. Each test builds a TempProgramFolder, fills rows for two members through fillHousehold,
 * runs the cascade, and then counts rows table by table. memberTables picks the tables the
 * assertions treat as the cascade's. The second test adds a trigger that aborts deletes on one
 * table, then expects an exception, no open transaction, and every row still in place.
 */
#include "session/cascade.h"
#include "session/globals.h"
#include "support/programfolder.h"

#include <QTest>

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

// Every table of the household's schema that has the member column.
QStringList memberTables() {
    // The column match is case-sensitive, so a lower-case "personid" column does not count, and
    // tables named with the "MSys" prefix are skipped.
    QStringList out;
    for (const QString& t : Db().tables())
        if (!t.startsWith(QLatin1String("MSys")) && Db().columns(t).contains(QStringLiteral("PersonID"))) out << t;
    return out;
}

// With an empty where the query counts the whole table; the table name is quoted, and params bind
// any "?" in where.
qint64 count(const QString& table, const QString& where = QString(), const QVariantList& params = {}) {
    return Db().scalar(QStringLiteral("SELECT count(*) FROM %1 %2").arg(QuoteName(table), where), params).toLongLong();
}

// Members 12 and 13 each own one row in every member table; a lower-case column, an "MSys" table,
// the attachments and a child table hold rows that are never the cascade's.
void fillHousehold() {
    // Only PersonID is given, so every other column of each member table takes its default.
    for (const QString& t : memberTables())
        for (int member : {12, 13}) Db().execute(QStringLiteral("INSERT INTO %1 (PersonID) VALUES (?)").arg(QuoteName(t)), {member});
    // These rows must survive the cascade: Notes has the column only in lower case, MSysKept has
    // the skipped prefix, and the Attachments and Inventory rows refer to member 12 through other
    // columns.
    Db().executeScript(
        QStringLiteral("CREATE TABLE Notes (ID INTEGER PRIMARY KEY, personid INTEGER);"
                       "INSERT INTO Notes (personid) VALUES (12);"
                       "CREATE TABLE MSysKept (ID INTEGER PRIMARY KEY, PersonID INTEGER);"
                       "INSERT INTO MSysKept (PersonID) VALUES (12);"
                       "INSERT INTO Attachments (BugNum) VALUES ('Ksf_12_0');"
                       "INSERT INTO Inventory (ParentID, TypeID) VALUES (12, 1);"));
}

}  // namespace

class TestCascade : public QObject {
    Q_OBJECT
private slots:
    void deletesTheMembersRowsFromEveryMemberTable() {
        TempProgramFolder pf;
        fillHousehold();
        const QStringList tables = memberTables();
        // These tables must be among memberTables, so the loop below cannot pass over an empty or
        // wrong list.
        QVERIFY(tables.contains(QStringLiteral("Marriage")) && tables.contains(QStringLiteral("PIN_Password")) &&
                tables.contains(QStringLiteral("MedicalLog")));
        DeleteFromAllTables(QStringLiteral("PersonID"), 12);
        for (const QString& t : tables) {
            QVERIFY2(count(t, QStringLiteral("WHERE PersonID = 12")) == 0, qPrintable(t));
            QVERIFY2(count(t, QStringLiteral("WHERE PersonID = 13")) == 1, qPrintable(t));
        }
        // Each of these tables must hold exactly the one row fillHousehold added, so all four must
        // start out empty in a fresh folder.
        for (const QString& kept :
             {QStringLiteral("Notes"), QStringLiteral("MSysKept"), QStringLiteral("Attachments"), QStringLiteral("Inventory")})
            QVERIFY2(count(kept) == 1, qPrintable(kept));
        // A member without rows: nothing to delete, no error.
        DeleteFromAllTables(QStringLiteral("PersonID"), 99);
    }

    // A table that refuses its delete part way leaves every table as it was.
    void aFailureLeavesEveryTableAsItWas_data() {
        // An empty string stands for the first member table and "*last" for the last; any other
        // value is taken as a table name.
        QTest::addColumn<QString>("refusing");
        QTest::newRow("first table") << QString();
        QTest::newRow("middle table") << QStringLiteral("Marriage");
        QTest::newRow("last table") << QStringLiteral("*last");
    }
    void aFailureLeavesEveryTableAsItWas() {
        QFETCH(QString, refusing);
        TempProgramFolder pf;
        fillHousehold();
        const QStringList tables = memberTables();
        if (refusing.isEmpty()) refusing = tables.first();
        if (refusing == QLatin1String("*last")) refusing = tables.last();
        // SQLite's RAISE(ABORT) makes every DELETE on the chosen table fail before it removes a
        // row.
        Db().executeScript(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                               .arg(QuoteName(refusing)));
        QVERIFY_THROWS_EXCEPTION(std::exception, DeleteFromAllTables(QStringLiteral("PersonID"), 12));
        QVERIFY(!Db().inTransaction());
        // Tables deleted before the refusing one must have their member-12 row back, which shows
        // the whole cascade was rolled back.
        for (const QString& t : tables) QVERIFY2(count(t, QStringLiteral("WHERE PersonID = 12")) == 1, qPrintable(t));
    }
};

QTEST_MAIN(TestCascade)
#include "tst_cascade.moc"
