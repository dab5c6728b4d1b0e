/*
 * Exercises the Recordset cursor, Binding of Qt widgets to its fields, Connection opening and
 * upgrading, Transaction nesting and the compiled-statement cache against a temporary household
 * database. Before each slot, init makes a new TestDb holding only the two people Ann and Bob and
 * no marriages. Most slots add rows with addMarriages, open the join through open, and then drive
 * the set with moves, edits and saves. Errors are checked by number through errorOf, and stored
 * results are read back with plain SQL on the same connection, so each check sees what reached the
 * file and not only what the set shows.
 */
#include "db/binding.h"
#include "db/recordset.h"
#include "platform/apperror.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace kv;
using kvtest::TestDb;

// Fixture holding one TestDb per slot; ann and bob keep the person IDs that addPerson returned for
// that database, so tests bind them rather than assuming fixed values.
class TestRecordset : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDb> db;
    qint64 ann = 0, bob = 0;

    // Marriages 1..n for Ann, in ID order.
    void addMarriages(int n) {
        // Inserts with bound values, so the row with the higher i also gets the higher ID and the
        // join's ORDER BY shows "Spouse 1" first; tests predict the text at each position from
        // this.
        for (int i = 1; i <= n; ++i)
            db->conn().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, ?)"),
                               {ann, QStringLiteral("Spouse %1").arg(i)});
    }
    // The connection has to be set before Open; the ORDER BY Person.Seq, Marriage.ID fixes the row
    // order that positions and bookmarks are checked against.
    void open(Recordset& rs) {
        rs.setConnection(&db->conn());
        rs.Open(
            QStringLiteral("SELECT Marriage.* FROM Person INNER JOIN Marriage ON Person.ID = Marriage.PersonID "
                           "ORDER BY Person.Seq, Marriage.ID"));
    }
    // Reads through Field, so it throws NoCurrentRecord on a hole, BOF or EOF, just as Field does,
    // and it returns a pending value if one has been set.
    QString shown(Recordset& rs) { return rs.Field(QStringLiteral("MarriedTo")).toString(); }
    // Returns the AppError number thrown by f, or 0 when f returns normally; exceptions of any
    // other type pass through to QtTest.
    static long errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const AppError& e) {
            return e.number();
        }
        return 0;
    }

private slots:
    // Replacing the unique_ptr destroys the previous slot's database, so no rows or schema changes
    // carry over between slots or data rows.
    void init() {
        db = std::make_unique<TestDb>();
        ann = db->addPerson(QStringLiteral("Ann"), 1);
        bob = db->addPerson(QStringLiteral("Bob"), 2);
    }

    // Zero, one and three rows cover the empty set, a set whose first and last rows are the same
    // row, and a set with a middle.
    void endsAndPositions_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }
    void endsAndPositions() {
        QFETCH(int, rows);
        addMarriages(rows);
        Recordset rs;
        open(rs);
        QCOMPARE(rs.RecordCount(), rows);
        // An empty set is BOF and EOF at once, and every move or field read on it throws instead
        // of quietly staying put.
        QCOMPARE(rs.IsBOF(), rows == 0);
        QCOMPARE(rs.IsEOF(), rows == 0);
        if (rows == 0) {
            QCOMPARE(errorOf([&] { rs.MoveFirst(); }), err::NoCurrentRecord);
            QCOMPARE(errorOf([&] { rs.MoveLast(); }), err::NoCurrentRecord);
            QCOMPARE(errorOf([&] { rs.Field(QStringLiteral("MarriedTo")); }), err::NoCurrentRecord);
            return;
        }
        // AbsolutePosition counts from 1 and reads -1 past the end; with rows = 3, two MoveNext
        // calls reach "Spouse 3" at position 3, a third gives EOF and -1, and a fourth throws.
        QCOMPARE(rs.AbsolutePosition(), 1);
        for (int i = 1; i < rows; ++i) rs.MoveNext();
        QCOMPARE(shown(rs), QStringLiteral("Spouse %1").arg(rows));
        QCOMPARE(rs.AbsolutePosition(), rows);
        rs.MoveNext();
        QVERIFY(rs.IsEOF());
        QCOMPARE(rs.AbsolutePosition(), -1);
        QCOMPARE(errorOf([&] { rs.MoveNext(); }), err::NoCurrentRecord);
        rs.MoveLast();
        QCOMPARE(rs.AbsolutePosition(), rows);
        rs.MoveFirst();
        // The first MovePrevious from the first row lands on BOF without error; only a move past
        // BOF throws.
        rs.MovePrevious();
        QVERIFY(rs.IsBOF());
        QCOMPARE(errorOf([&] { rs.MovePrevious(); }), err::NoCurrentRecord);
    }

    void deleteLeavesAHoleThenMovesOn() {
        addMarriages(3);
        Recordset rs;
        open(rs);
        rs.MoveNext();
        // Takes the third row's bookmark and steps back, so the Delete below removes the middle
        // row while the bookmark of the row after it is known.
        const int third = [&] {
            rs.MoveNext();
            int b = rs.Bookmark();
            rs.MovePrevious();
            return b;
        }();
        rs.Delete();   // the middle row
        // A deleted row leaves a hole in its place: Field throws, yet the set is not at EOF and
        // MoveNext goes on to the following row.
        QCOMPARE(errorOf([&] { rs.Field(QStringLiteral("MarriedTo")); }), err::NoCurrentRecord);
        QVERIFY(!rs.IsEOF());
        rs.MoveNext();
        QCOMPARE(shown(rs), QStringLiteral("Spouse 3"));
        QCOMPARE(rs.Bookmark(), third);          // bookmarks survive a delete
        QCOMPARE(rs.RecordCount(), 2);
        // With the hole still in the set, deleting the last row leaves nothing after the current
        // position, so MoveNext ends at EOF.
        rs.Delete();   // the last row: MoveNext runs past the end
        rs.MoveNext();
        QVERIFY(rs.IsEOF());
        rs.MoveLast();
        QCOMPARE(shown(rs), QStringLiteral("Spouse 1"));
        rs.Delete();   // the only row
        rs.MoveNext();
        // Once every row is deleted, MoveLast finds no record, and the zero count shows that each
        // Delete was written to the table.
        QCOMPARE(errorOf([&] { rs.MoveLast(); }), err::NoCurrentRecord);
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM Marriage")).toInt(), 0);
    }

    void addCancelAndSave() {
        addMarriages(2);
        Recordset rs;
        open(rs);
        rs.MoveNext();
        const int second = rs.Bookmark();
        // The unsaved row already counts in RecordCount (2 becomes 3); CancelUpdate drops it,
        // returns to the bookmark that was current, and writes nothing.
        rs.AddNew();
        QVERIFY(rs.IsAdding());
        QCOMPARE(rs.RecordCount(), 3);
        rs.SetField(QStringLiteral("MarriedTo"), QStringLiteral("O'Brien"));
        rs.CancelUpdate();
        QCOMPARE(rs.RecordCount(), 2);
        QCOMPARE(rs.Bookmark(), second);          // back on the row current before the add
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM Marriage")).toInt(), 2);

        // A deleted row's ID never comes back.
        const qint64 lastId = db->conn().scalar(QStringLiteral("SELECT max(ID) FROM Marriage")).toLongLong();
        rs.MoveLast();
        rs.Delete();
        rs.AddNew();
        rs.SetField(QStringLiteral("PersonID"), bob);
        rs.SetField(QStringLiteral("MarriedTo"), QStringLiteral("O'Brien"));
        // Entered as "1/2/2003", the date is stored as the text "2003-01-02" and read back by
        // Field as a QDate, so the first number is the month.
        rs.SetField(QStringLiteral("Date"), QStringLiteral("1/2/2003"));
        rs.Update();
        QVERIFY(!rs.IsAdding());
        QVERIFY(rs.Field(QStringLiteral("ID")).toLongLong() > lastId);
        const auto row =
            db->conn().rows(QStringLiteral("SELECT MarriedTo, \"Date\" FROM Marriage WHERE ID = ?"), {rs.Field(QStringLiteral("ID"))});
        QCOMPARE(row.front()[0].toString(), QStringLiteral("O'Brien"));
        QCOMPARE(row.front()[1].toString(), QStringLiteral("2003-01-02"));
        QCOMPARE(rs.Field(QStringLiteral("Date")).toDate(), QDate(2003, 1, 2));
    }

    void pendingValuesAreDroppedByAnyMove() {
        addMarriages(2);
        Recordset rs;
        open(rs);
        // A pending value shows at once through Field, but the MoveNext and MovePrevious after it
        // drop it, and the row reads as stored again.
        rs.SetField(QStringLiteral("MarriedTo"), QStringLiteral("typed"));
        QCOMPARE(shown(rs), QStringLiteral("typed"));
        rs.MoveNext();
        rs.MovePrevious();
        QCOMPARE(shown(rs), QStringLiteral("Spouse 1"));
        rs.AddNew();
        // Moving off an unsaved AddNew row drops that row, and the table keeps its two rows.
        rs.MoveFirst();                            // an unsaved new row disappears
        QCOMPARE(rs.RecordCount(), 2);
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM Marriage")).toInt(), 2);
    }

    void valuesAreConvertedOrRefused() {
        addMarriages(1);
        db->conn().execute(QStringLiteral("ALTER TABLE Marriage ADD COLUMN Amount REAL"));
        Recordset rs;
        open(rs);
        // A number text with a thousands separator is converted before storing: "12,500.00"
        // becomes the REAL 12500.0, and typeof confirms it was not stored as text.
        rs.SetField(QStringLiteral("Amount"), QStringLiteral("12,500.00"));
        rs.Update();
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT Amount FROM Marriage")).toDouble(), 12500.0);
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT typeof(Amount) FROM Marriage")).toString(), QStringLiteral("real"));
        rs.SetField(QStringLiteral("MarriedTo"), QStringLiteral("changed"));
        rs.SetField(QStringLiteral("Amount"), QStringLiteral("abc"));
        // A value that cannot be converted refuses the whole Update, so the MarriedTo change set
        // with it is not written either.
        QCOMPARE(errorOf([&] { rs.Update(); }), err::TypeMismatch);
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT MarriedTo FROM Marriage")).toString(), QStringLiteral("Spouse 1"));
        // An empty QString sets the column to NULL rather than failing conversion; the impossible
        // date "2/30/2005" is refused with the same TypeMismatch.
        rs.SetField(QStringLiteral("Amount"), QString());
        rs.SetField(QStringLiteral("Date"), QStringLiteral("2/30/2005"));
        QCOMPARE(errorOf([&] { rs.Update(); }), err::TypeMismatch);
        rs.SetField(QStringLiteral("Date"), QString());
        rs.Update();
        QVERIFY(db->conn().scalar(QStringLiteral("SELECT Amount FROM Marriage")).isNull());
    }

    void requeryShowsTheFirstRowAndNotifies() {
        addMarriages(2);
        Recordset rs;
        int moves = 0;
        // The listener is called once by Open, once by MoveLast and once by Requery, giving the 3
        // checked below.
        rs.addMoveListener([&] { ++moves; });
        open(rs);
        QCOMPARE(moves, 1);
        rs.MoveLast();
        db->conn().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, 'New')"), {bob});
        // Requery runs the query again, so the row inserted meanwhile is counted, and the set
        // returns to position 1.
        rs.Requery();
        QCOMPARE(rs.RecordCount(), 3);
        QCOMPARE(rs.AbsolutePosition(), 1);
        QCOMPARE(moves, 3);
    }

    void aStoredTextLongerThanItsBoxIsShownWhole() {
        addMarriages(2);
        // Sixty characters are stored, ten more than the line edit's limit, to check that binding
        // does not cut the stored text when it fills the control.
        const QString stored(60, QLatin1Char('n'));
        db->conn().execute(QStringLiteral("UPDATE Marriage SET MarriedTo = ? WHERE ID = 1"), {stored});
        Recordset rs;
        open(rs);
        Binding b(rs);
        QLineEdit name;
        name.setMaxLength(50);
        b.bind(&name, QStringLiteral("MarriedTo"));
        QCOMPARE(name.text(), stored);             // a cut text would be stored cut by the next edit
        name.setCursorPosition(0);
        QTest::keyClick(&name, Qt::Key_Delete);
        rs.Update();
        // Deleting the first character and saving stores the other 59 characters, so no part of
        // the stored text was lost on the way through the widget.
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT MarriedTo FROM Marriage WHERE ID = 1")).toString(), stored.mid(1));
        rs.MoveNext();                             // the limit still holds for typing
        name.selectAll();
        // On a new row the 50 limit applies to typing: 60 keystrokes over a selection leave 50
        // characters.
        QTest::keyClicks(&name, QString(60, QLatin1Char('x')));
        QCOMPARE(name.text().size(), 50);
    }

    void bindingWritesOnlyWhatChanged() {
        addMarriages(2);
        db->conn().execute(QStringLiteral("ALTER TABLE Marriage ADD COLUMN Amount REAL"));
        db->conn().execute(QStringLiteral("UPDATE Marriage SET Amount = 1234.5, Status = 'Married'"));
        Recordset rs;
        open(rs);
        Binding b(rs);
        QLineEdit name, amount;
        QComboBox status;
        status.addItems({QStringLiteral("--"), QStringLiteral("Married"), QStringLiteral("Divorced")});
        b.bind(&name, QStringLiteral("MarriedTo"));
        // The format applies only to what is shown: 1234.5 reads as "1,234.50" in the edit.
        b.bind(&amount, QStringLiteral("Amount"), QStringLiteral("#,##0.00"));
        b.bind(&status, QStringLiteral("Status"));
        QCOMPARE(amount.text(), QStringLiteral("1,234.50"));
        QCOMPARE(status.currentText(), QStringLiteral("Married"));
        // Filling the controls from a row sets no pending value, so an Update made now would write
        // nothing.
        QVERIFY(!rs.HasPending());                 // showing a row is not a change
        // The cursor starts at 0, so a long text shows from its beginning; End followed by "X"
        // gives "Spouse 1X".
        QCOMPARE(name.cursorPosition(), 0);        // a shown text is read from its start
        QTest::keyClick(&name, Qt::Key_End);
        QTest::keyClicks(&name, QStringLiteral("X"));
        // Index 2 of the combo items is "Divorced", which the check after Update expects in
        // Status.
        status.setCurrentIndex(2);
        QVERIFY(rs.HasPending());
        rs.Update();
        const auto row = db->conn().rows(QStringLiteral("SELECT MarriedTo, Amount, Status FROM Marriage WHERE ID = 1")).front();
        QCOMPARE(row[0].toString(), QStringLiteral("Spouse 1X"));
        // The Amount edit was never touched, so the REAL stays 1234.5 instead of the formatted
        // text being written back.
        QCOMPARE(row[1].toDouble(), 1234.5);       // untouched: never written back as "1,234.50"
        QCOMPARE(row[2].toString(), QStringLiteral("Divorced"));

        // Typing then moving drops the typing; the next row shows its own values.
        QTest::keyClicks(&name, QStringLiteral("Y"));
        rs.MoveNext();
        QCOMPARE(name.text(), QStringLiteral("Spouse 2"));
        rs.MovePrevious();
        QCOMPARE(name.text(), QStringLiteral("Spouse 1X"));

        // A control cut loose keeps its text and no longer follows the rows.
        b.unbind(&name);
        rs.MoveNext();
        QCOMPARE(name.text(), QStringLiteral("Spouse 1X"));
        QVERIFY(!rs.HasPending());
        // The set has two rows, so this move goes past the end, and the controls still bound show
        // empty text.
        rs.MoveNext();                             // past the end: bound controls go empty
        QCOMPARE(amount.text(), QString());
    }

    // Cases: a path that does not exist, an empty file, a text file, and a file that starts with
    // the SQLite header string but has no valid database after it.
    void openRefusesWhatIsNotAHouseholdFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("CompanyName=x\r\nthis is not a database\r\n") << true;
        // The explicit size of 38 copies the embedded NUL and the rest of the literal, including
        // its terminating NUL; the const char* constructor would stop at the first NUL.
        QTest::newRow("garbage after header") << QByteArray("SQLite format 3\0garbagegarbagegarbage", 38).append(QByteArray(4096, 'x'))
                                              << true;
    }
    void openRefusesWhatIsNotAHouseholdFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        const QString path = db->folder() + QStringLiteral("/x.mdb");
        if (create) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // Each case fails with DatabaseFailure rather than opening or starting a new database.
        QCOMPARE(errorOf([&] { Connection::open(path); }), err::DatabaseFailure);
        // Only in the missing case: the failed open has left no file behind.
        if (!create) QVERIFY(!QFile::exists(path));   // never creates a file
    }

    void openRefusesADatabaseWithoutMembersAndUpgradesAnOldOne() {
        const QString other = db->folder() + QStringLiteral("/other.mdb");
        {
            // The scope closes this connection before open reads the file; a database with no
            // Person table is refused with DatabaseFailure even though create made the rest.
            auto c = Connection::create(other);
            c->execute(QStringLiteral("DROP TABLE Person"));
        }
        QCOMPARE(errorOf([&] { Connection::open(other); }), err::DatabaseFailure);

        // An older file: a table missing, a column missing; its rows stay.
        db->conn().execute(QStringLiteral("DROP TABLE CoverPage"));
        // Rebuilds Marriage with only three of its columns through CREATE TABLE AS and a rename,
        // mimicking a table from an older layout.
        db->conn().execute(QStringLiteral("CREATE TABLE M2 AS SELECT ID, PersonID, MarriedTo FROM Marriage"));
        db->conn().execute(QStringLiteral("DROP TABLE Marriage"));
        db->conn().execute(QStringLiteral("ALTER TABLE M2 RENAME TO Marriage"));
        db->conn().execute(QStringLiteral("INSERT INTO Marriage (ID, PersonID, MarriedTo) VALUES (1, ?, 'Kept')"), {ann});
        // Reopening upgrades the file: CoverPage is back, DivorceDate is added, and the row
        // inserted into the cut-down table keeps its value.
        db->reopen();
        QVERIFY(db->conn().tables().contains(QStringLiteral("CoverPage")));
        QVERIFY(db->conn().columns(QStringLiteral("Marriage")).contains(QStringLiteral("DivorceDate")));
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT MarriedTo FROM Marriage")).toString(), QStringLiteral("Kept"));
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM LUStates")).toInt(), 51);
    }

    // A table an older build declared with another kind of column is made anew: the rows, their IDs,
    // the ID counter, a column of its own and the indexes stay, and the column now takes what it is for.
    void upgradeRetypesAColumnDeclaredAsAnotherKind() {
        auto& c = db->conn();
        c.execute(QStringLiteral("DROP TABLE Inventory"));
        // Type and YearPurchased are declared INTEGER, and Extra is a column the build's schema
        // does not have.
        c.execute(
            QStringLiteral("CREATE TABLE Inventory (ID INTEGER PRIMARY KEY AUTOINCREMENT, TypeID INTEGER, ParentID INTEGER, "
                           "YearPurchased INTEGER, Cost REAL, \"Type\" INTEGER, Description TEXT, Extra TEXT)"));
        c.execute(
            QStringLiteral("INSERT INTO Inventory (ID, TypeID, ParentID, YearPurchased, \"Type\", Extra) VALUES "
                           "(3, 1, 4, 1999, 12, 'kept'), (9, 1, 4, NULL, NULL, NULL)"));
        // Inserting ID 9 and deleting it leaves the AUTOINCREMENT counter at 9 with only row 3
        // present; the row added later gets ID 10, showing that the counter survived the rebuild.
        c.execute(QStringLiteral("DELETE FROM Inventory WHERE ID = 9"));
        db->reopen();
        auto& u = db->conn();
        QCOMPARE(u.scalar(QStringLiteral("SELECT type FROM pragma_table_info('Inventory') WHERE name = 'Type'")).toString(),
                 QStringLiteral("TEXT"));
        QCOMPARE(u.scalar(QStringLiteral("SELECT type FROM pragma_table_info('Inventory') WHERE name = 'YearPurchased'")).toString(),
                 QStringLiteral("REAL"));
        // Existing values are converted to the new column types: 1999 becomes 1999.0 in
        // YearPurchased and 12 becomes "12" in Type, while Extra keeps "kept".
        QCOMPARE(u.rows(QStringLiteral("SELECT ID, TypeID, ParentID, YearPurchased, \"Type\", Extra FROM Inventory")),
                 (QVector<QVariantList>{{qint64(3), qint64(1), qint64(4), 1999.0, QStringLiteral("12"), QStringLiteral("kept")}}));
        QVERIFY(u.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Inventory'")).toInt() >=
                3);
        // No table named kv_old_Inventory is left in the file after the rebuild.
        QVERIFY(!u.tables().contains(QStringLiteral("kv_old_Inventory")));
        Recordset rs;
        rs.setConnection(&u);
        rs.Open(QStringLiteral("SELECT * FROM Inventory"));
        rs.AddNew();
        rs.SetField(QStringLiteral("Type"), QStringLiteral("Couch"));
        // "1999.5" is now accepted for the REAL column; UpdateBatch writes the added row.
        rs.SetField(QStringLiteral("YearPurchased"), QStringLiteral("1999.5"));
        rs.UpdateBatch();
        QCOMPARE(u.rows(QStringLiteral("SELECT ID, \"Type\", YearPurchased FROM Inventory WHERE ID > 3")),
                 (QVector<QVariantList>{{qint64(10), QStringLiteral("Couch"), 1999.5}}));
        // Opening it again changes nothing more.
        db->reopen();
        // A second reopen leaves the two rows as they are, with nothing added and nothing lost.
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM Inventory")).toInt(), 2);
    }

    void transactionsRollBackWhole() {
        addMarriages(1);
        try {
            Transaction tx(db->conn());
            db->conn().execute(QStringLiteral("DELETE FROM Marriage"));
            // The inner commit does not make the work stick; the throw leaves the outer
            // Transaction uncommitted, and its destruction rolls back both deletes.
            Transaction inner(db->conn());
            db->conn().execute(QStringLiteral("DELETE FROM Person"));
            inner.commit();
            throw AppError(1, QStringLiteral("stop"));
        } catch (const AppError&) {}
        // Both tables keep their rows, so neither the Marriage delete nor the Person delete
        // committed by the inner Transaction remains.
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM Marriage")).toInt(), 1);
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM Person")).toInt(), 2);
    }

    // A set opened by its IDs shows the same rows in the same order, reads each row when it is used, and
    // adds, changes and deletes like any other; a row deleted meanwhile by someone else reads as nothing.
    void keyedSetReadsRowsWhenUsed() {
        addMarriages(3);
        db->conn().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, 'Bob''s spouse')"), {bob});
        Recordset rs(&db->conn());
        // Only IDs come from the query, and rows of Marriage are read by ID; ordering by Seq DESC
        // puts Bob's row first.
        rs.OpenKeyed(QStringLiteral("SELECT Marriage.ID FROM Person INNER JOIN Marriage ON Person.ID = Marriage.PersonID "
                                    "ORDER BY Person.Seq DESC, Marriage.ID"),
                     {}, QStringLiteral("Marriage"));
        QCOMPARE(rs.RecordCount(), 4);
        QCOMPARE(shown(rs), QStringLiteral("Bob's spouse"));
        rs.MoveNext();
        QCOMPARE(shown(rs), QStringLiteral("Spouse 1"));
        // Written after opening, read when first shown.
        db->conn().execute(QStringLiteral("UPDATE Marriage SET MarriedTo = 'late' WHERE MarriedTo = 'Spouse 3'"));
        rs.MoveLast();
        QCOMPARE(shown(rs), QStringLiteral("late"));

        rs.SetField(QStringLiteral("MarriedTo"), QStringLiteral("changed"));
        rs.Update();
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM Marriage WHERE MarriedTo = 'changed'")).toInt(), 1);
        rs.AddNew();
        rs.SetField(QStringLiteral("PersonID"), ann);
        rs.SetField(QStringLiteral("MarriedTo"), QStringLiteral("added"));
        rs.Update();
        QCOMPARE(shown(rs), QStringLiteral("added"));
        QVERIFY(rs.Field(QStringLiteral("ID")).toLongLong() > 0);
        rs.MoveFirst();
        // The first row is Bob's, so deleting it removes his only marriage from the table, as the
        // count checks.
        rs.Delete();
        QCOMPARE(db->conn().scalar(QStringLiteral("SELECT count(*) FROM Marriage WHERE PersonID = ?"), {bob}).toInt(), 0);

        // Requery reruns the ID query: three of Ann's rows plus the added one make 4, and the
        // first row is now "Spouse 1".
        rs.Requery();
        QCOMPARE(rs.RecordCount(), 4);
        QCOMPARE(shown(rs), QStringLiteral("Spouse 1"));
        // "Spouse 2" has not been read since the Requery, so after it is deleted elsewhere the
        // next row reads as NULL rather than throwing.
        db->conn().execute(QStringLiteral("DELETE FROM Marriage WHERE MarriedTo = 'Spouse 2'"));
        rs.MoveNext();
        QVERIFY(rs.Field(QStringLiteral("MarriedTo")).isNull());
    }

    // A statement compiled once is lent to one user at a time: the same text run inside a run of it gets
    // its own, one lent is never pushed out, a value bound once is never bound again, and many texts in turn
    // are all still run right.
    void compiledStatementsAreLentOneAtATime() {
        Connection& c = db->conn();
        const QString all = QStringLiteral("SELECT ID FROM Person ORDER BY ID");
        // Keeps the compiled "all" statement lent out and half run; the c.rows call with the same
        // text must get a statement of its own and not reset this one.
        Statement outer(c, all);
        QVERIFY(outer.step());
        QCOMPARE(outer.value(0).toLongLong(), ann);
        QCOMPARE(c.rows(all).size(), 2);
        // Many other texts pass through the cache while this one is lent and half run.
        for (int i = 0; i < 200; ++i) QCOMPARE(c.scalar(QStringLiteral("SELECT %1 + ?").arg(i), {1}).toInt(), i + 1);
        QVERIFY(outer.step());
        QCOMPARE(outer.value(0).toLongLong(), bob);
        QVERIFY(!outer.step());

        QCOMPARE(c.scalar(QStringLiteral("SELECT ?"), {5}).toInt(), 5);
        // A statement compiled earlier with 5 bound to it, run again with no values, gives NULL,
        // so a binding is not left over from an earlier run.
        QVERIFY(c.scalar(QStringLiteral("SELECT ?")).isNull());
        for (int i = 0; i < 200; ++i) QCOMPARE(c.scalar(QStringLiteral("SELECT %1 + ?").arg(i), {1}).toInt(), i + 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT LegalName FROM Person WHERE ID = ?"), {bob}).toString(), QStringLiteral("Bob"));
    }

    // A search of a keyed set finds what Field would read on each row: a row read keeps the value it was
    // read with, a pending value counts, a row gone since the set was opened reads as nothing, and the
    // search itself leaves the current row and its pending value alone.
    void findFirstSeesWhatTheRowsRead_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        const QString to = QStringLiteral("MarriedTo");
        // Positions of the rows in ID order are 1 Bob, 2 bob, 3 NULL, 4 Cy, 5 Eve, 6 Fay, 7 Bob;
        // FindFirst returns the first matching position, so "Bob" gives 1, not 7.
        QTest::newRow("exact") << to << "Bob" << 1;
        QTest::newRow("case counts") << to << "bob" << 2;
        QTest::newRow("empty is null") << to << "" << 3;
        QTest::newRow("as read") << to << "Cy" << 4;
        // Row 4 was read as "Cy" before it was changed to "Dee" in the table, so "Cy" matches it
        // and "Dee" finds nothing.
        QTest::newRow("changed after reading") << to << "Dee" << -1;
        // Row 5 is deleted before it is ever read, so it reads as NULL: "Eve" finds nothing, and
        // an empty PersonID text matches it at 5.
        QTest::newRow("gone") << to << "Eve" << -1;
        QTest::newRow("pending") << to << "Gus" << 6;
        // Row 6 holds the pending "Gus", so "Gus" matches there and the stored "Fay" does not.
        QTest::newRow("replaced by pending") << to << "Fay" << -1;
        QTest::newRow("none") << to << "Nobody" << -1;
        QTest::newRow("number column") << "PersonID" << "ANN" << 1;
        QTest::newRow("number column, none") << "PersonID" << "BOB" << -1;
        QTest::newRow("number column, gone") << "PersonID" << "" << 5;
    }
    void findFirstSeesWhatTheRowsRead() {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(int, position);
        // The data rows carry placeholders, which are swapped here for the IDs that the current
        // database gave Ann and Bob.
        text.replace(QLatin1String("ANN"), QString::number(ann)).replace(QLatin1String("BOB"), QString::number(bob));
        for (const QVariant& name : QVariantList{QStringLiteral("Bob"), QStringLiteral("bob"), QVariant(), QStringLiteral("Cy"),
                                                 QStringLiteral("Eve"), QStringLiteral("Fay"), QStringLiteral("Bob")})
            db->conn().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, ?)"), {ann, name});
        Recordset rs(&db->conn());
        rs.OpenKeyed(QStringLiteral("SELECT ID FROM Marriage ORDER BY ID"), {}, QStringLiteral("Marriage"));
        // Reading row 4 here fixes the value it keeps ("Cy") before the UPDATE and DELETE below
        // change the table.
        rs.SetAbsolutePosition(4);
        QCOMPARE(shown(rs), QStringLiteral("Cy"));
        db->conn().execute(QStringLiteral("UPDATE Marriage SET MarriedTo = 'Dee' WHERE MarriedTo = 'Cy'"));
        db->conn().execute(QStringLiteral("DELETE FROM Marriage WHERE MarriedTo = 'Eve'"));
        rs.SetAbsolutePosition(6);
        rs.SetField(QStringLiteral("MarriedTo"), QStringLiteral("Gus"));

        QCOMPARE(rs.FindFirst(column, text), position);
        // The search leaves the set on row 6 with its pending value still shown.
        QCOMPARE(rs.AbsolutePosition(), 6);
        QCOMPARE(shown(rs), QStringLiteral("Gus"));
    }
};

// QTEST_MAIN supplies main for the slots, and the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(TestRecordset)
#include "tst_recordset.moc"
