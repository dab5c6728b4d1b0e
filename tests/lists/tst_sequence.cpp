/*
 * Checks the Seq helpers on OrderedList, which names a table, an owner column and an owner value
 * so that maxSeq, ShiftForPosition and RenumberSeq touch only that owner's rows. Each test makes
 * its own TempProgramFolder before using Db(), inserts rows with chosen Seq values, calls the
 * helpers and reads the Seq values back in ID order, which is the order the rows were inserted.
 */
#include "lists/sequence.h"
#include "session/globals.h"
#include "support/programfolder.h"

#include <QTest>

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

// PIN_Password rows of a member: Seq values as given.
void addPins(int member, const QList<int>& seqs) {
    // Account is built from the member and the Seq, e.g. member 1 with Seq 2 gives "m1-2", so
    // every row can be told apart.
    for (int s : seqs)
        Db().execute(QStringLiteral("INSERT INTO PIN_Password (Seq, Account, PersonID) VALUES (?, ?, ?)"),
                     {s, QStringLiteral("m%1-%2").arg(member).arg(s), member});
}

// ID order rather than Seq order shows where each inserted row ended up.
QList<int> seqsOf(int member) {
    QList<int> out;
    for (const auto& r : Db().rows(QStringLiteral("SELECT Seq FROM PIN_Password WHERE PersonID = ? ORDER BY ID"), {member}))
        out << r.at(0).toInt();
    return out;
}

OrderedList pinsOf(int member) { return {QStringLiteral("PIN_Password"), QStringLiteral("PersonID"), member}; }

}  // namespace

class TestSequence : public QObject {
    Q_OBJECT
private slots:
    void oneMembersListLeavesTheOthersAlone() {
        TempProgramFolder pf;
        addPins(1, {1, 2, 3});
        addPins(2, {1, 2});
        QCOMPARE(pinsOf(1).maxSeq(Db()).toInt(), 3);
        QCOMPARE(pinsOf(2).maxSeq(Db()).toInt(), 2);
        // Member 3 has no rows, so the maximum comes back as a null QVariant.
        QVERIFY(pinsOf(3).maxSeq(Db()).isNull());
        // Makes room at position 1: member 1's Seq 1, 2, 3 become 2, 3, 4, so after the new row
        // with Seq 1 and the renumbering the list reads 2, 3, 4, 1 in ID order.
        ShiftForPosition(Db(), pinsOf(1), true, 0, 1);
        Db().execute(QStringLiteral("INSERT INTO PIN_Password (Seq, Account, PersonID) VALUES (1, 'new', 1)"));
        RenumberSeq(Db(), pinsOf(1));
        QCOMPARE(seqsOf(1), (QList<int>{2, 3, 4, 1}));
        QCOMPARE(seqsOf(2), (QList<int>{1, 2}));
        ShiftForPosition(Db(), pinsOf(1), false, 1, 3);           // the new row moves towards the end
        // The rows at 2 and 3 have moved down to 1 and 2 and the row at 4 stayed, so the new row
        // takes 3, giving 1, 2, 4, 3.
        Db().execute(QStringLiteral("UPDATE PIN_Password SET Seq = 3 WHERE Account = 'new'"));
        RenumberSeq(Db(), pinsOf(1));
        QCOMPARE(seqsOf(1), (QList<int>{1, 2, 4, 3}));
        QCOMPARE(seqsOf(2), (QList<int>{1, 2}));
    }

    void renumberingWritesOnlyRowsOutOfPlace() {
        TempProgramFolder pf;
        // Two rows share Seq 4, and 3 is missing.
        for (int s : {1, 2, 4, 4}) Db().execute(QStringLiteral("INSERT INTO AssetLiquidation (Seq, Asset) VALUES (?, 'a')"), {s});
        // The trigger adds one Writes row for each updated AssetLiquidation row, so counting
        // Writes counts the rows RenumberSeq rewrote.
        Db().executeScript(
            QStringLiteral("CREATE TABLE Writes (n INTEGER);"
                           "CREATE TRIGGER count_writes AFTER UPDATE ON AssetLiquidation BEGIN INSERT INTO Writes VALUES (1); END;"));
        // An empty owner column and a null owner value make the whole table one list.
        RenumberSeq(Db(), {QStringLiteral("AssetLiquidation"), QString(), QVariant()});
        // Only the third row, 4 to 3, is out of place; the second 4 is already in its place.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT count(*) FROM Writes")).toInt(), 1);
        QList<int> seqs;
        for (const auto& r : Db().rows(QStringLiteral("SELECT Seq FROM AssetLiquidation ORDER BY ID"))) seqs << r.at(0).toInt();
        QCOMPARE(seqs, (QList<int>{1, 2, 3, 4}));                  // equal numbers keep the order of their IDs
    }
};

QTEST_MAIN(TestSequence)
#include "tst_sequence.moc"
