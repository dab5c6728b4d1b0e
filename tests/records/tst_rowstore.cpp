#include "platform/controls.h"
#include "records/frmmarriage.h"
#include "session/globals.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

// Marriages of one member, "<first name> spouse 1" to n, in ID order.
void marry(const Household& h, const QString& member, int n) {
    for (int i = 1; i <= n; ++i)
        Db().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, ?)"),
                     {h.id(member), member.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" spouse %1").arg(i)});
}

frmMarriage* openMarriages() {
    auto* f = FormInstance<frmMarriage>();
    f->Show();
    QApplication::processEvents();
    return f;
}

QString spouseShown(frmMarriage* f) { return Text(f->txtFields[1]); }

// The IDs of the screen's set in its order, read without moving the screen.
QList<qint64> setOrder(const Recordset& rs) {
    QList<qint64> ids;
    for (int i = 0; i < rs.RecordCount(); ++i) ids << rs.ValueAt(i, rs.ColumnIndex(QStringLiteral("ID"))).toLongLong();
    return ids;
}

// The IDs a fresh read of the selection gives, in the screen's order.
QList<qint64> fileOrder(const QString& member, const Household& h) {
    QString sql = QStringLiteral("SELECT Marriage.ID FROM Person INNER JOIN Marriage ON Person.ID = Marriage.PersonID");
    QVariantList params;
    if (!member.isEmpty()) {
        sql += QStringLiteral(" WHERE Marriage.PersonID = ?");
        params << h.id(member);
    }
    QList<qint64> ids;
    for (const QVariantList& r : Db().rows(sql + QStringLiteral(" ORDER BY Person.Seq, Marriage.ID"), params)) ids << r[0].toLongLong();
    return ids;
}

}  // namespace

// What a record screen keeps of its rows: a bounded number of read rows, every other row read again
// from the file when it is shown; a saved add takes its place in the screen's order.
class TestRowStore : public QObject {
    Q_OBJECT
private slots:
    void aDroppedRowIsShownAgainWithTheFilesValues() {
        Household h;
        marry(h, QStringLiteral("Ann Smith"), 12);
        auto* f = openMarriages();
        f->rs().SetReadRowLimit(4);
        for (int i = 2; i <= 12; ++i) {
            QVERIFY(f->cmdNext_Click());
            QCOMPARE(spouseShown(f), QStringLiteral("Ann spouse %1").arg(i));
            QVERIFY(f->rs().RowsHeld() <= 4);
        }
        // Changed in the file behind the screen's back: the first row is no longer held, so it shows
        // the file's value.
        Db().execute(QStringLiteral("UPDATE Marriage SET MarriedTo = 'Changed in the file' WHERE MarriedTo = 'Ann spouse 1'"));
        QVERIFY(f->cmdFirst_Click());
        QCOMPARE(spouseShown(f), QStringLiteral("Changed in the file"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 12"));
        // Walked again, every row shows its own values.
        for (int i = 2; i <= 12; ++i) {
            QVERIFY(f->cmdNext_Click());
            QCOMPARE(spouseShown(f), QStringLiteral("Ann spouse %1").arg(i));
        }
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Bob comes first in the family's order; the new row goes where a full read would put it, or leaves
    // the set when the selection does not hold it.
    void aSavedAddTakesItsPlaceInTheOrder_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("owner");
        QTest::newRow("whole family, first member") << "" << "Bob Smith";
        QTest::newRow("whole family, last member") << "" << "Ann Smith";
        QTest::newRow("member, own row") << "Bob Smith" << "Bob Smith";
        QTest::newRow("member, another's row") << "Bob Smith" << "Ann Smith";
    }
    void aSavedAddTakesItsPlaceInTheOrder() {
        QFETCH(QString, selected);
        QFETCH(QString, owner);
        Household h;
        Db().execute(QStringLiteral("UPDATE Person SET Seq = 3 WHERE LegalName = 'Ann Smith'"));
        marry(h, QStringLiteral("Ann Smith"), 3);
        marry(h, QStringLiteral("Bob Smith"), 2);
        h.select(selected);
        auto* f = openMarriages();
        f->cmdNext_Click();
        f->cmdAdd_Click();
        SetText(f->cbFields[0], owner);
        f->txtFields[1]->setFocus();
        QTest::keyClicks(f->txtFields[1], QStringLiteral("New spouse"));
        f->cmdUpdate_Click();
        QVERIFY(!f->mbAdding);
        const QList<qint64> expected = fileOrder(selected, h);
        QCOMPARE(setOrder(f->rs()), expected);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of %1").arg(expected.size()));
        QCOMPARE(f->txtID->text(), QString::number(expected.front()));
        // Every row of the set shows its own values when walked.
        for (int i = 1; i < expected.size(); ++i) {
            QVERIFY(f->cmdNext_Click());
            QCOMPARE(f->txtID->text(), QString::number(expected[i]));
        }
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }
};

QTEST_MAIN(TestRowStore)
#include "tst_rowstore.moc"
