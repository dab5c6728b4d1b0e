#include "db/connection.h"
#include "lists/frmassetliquidation.h"
#include "lists/frmmedicallog.h"
#include "lists/listfixture.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "session/globals.h"
#include "support/screenfixture.h"

#include <QTest>

using namespace kv;
using kvtest::Household;
using kvtest::openList;

namespace {

// Every cell the grid shows, row by row.
QList<QStringList> gridCells(const ListScreen* f) {
    QList<QStringList> rows;
    for (int r = 0; r < f->gridModel->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < f->gridModel->columnCount(); ++c) {
            const QModelIndex i = f->gridModel->index(r, c);
            cells << i.data().toString();
            // The tip shows the whole text, and the grid changes nothing by itself.
            if (i.data(Qt::ToolTipRole).toString() != cells.last() || (i.flags() & Qt::ItemIsEditable)) return {};
        }
        rows << cells;
    }
    return rows;
}

// The listing lines of the rows the grid shows (its listed columns 1 to the last), each row followed by
// an empty line as in the exported text.
QStringList listingOfGrid(const ListScreen* f) {
    QStringList lines;
    for (const QStringList& row : gridCells(f)) lines << RowLines(row.mid(1), f->ListingWidths()) << QString();
    return lines;
}

QStringList nonBlank(const QStringList& lines) { return kvtest::printedLines(lines); }

}  // namespace

// The list screens' grid: the rows of the list statement in its order, each cell as the screen has always
// shown it (dates M/D/YYYY, a gone name empty, " && " as stored), the current row followed both ways, and
// the printed and exported listing made of the same cells.
class TestListGrid : public QObject {
    Q_OBJECT
private slots:
    void showsPrintsAndExportsTheSameCells() {
        Household h;
        Db().execute(QStringLiteral("INSERT INTO Doctors (ID, Name) VALUES (5, 'Dr. Jones')"));
        // Stored out of ID order: the grid lists them by ID.
        const char* insert =
            "INSERT INTO MedicalLog (ID, PersonID, MedicalID, TreatmentStartDate, TreatmentEndDate, Description) "
            "VALUES (?, ?, ?, ?, ?, ?)";
        Db().execute(QString::fromLatin1(insert), {30, 999, 5, QVariant(), QVariant(), QString()});
        Db().execute(QString::fromLatin1(insert),
                     {10, h.id(QStringLiteral("Ann Smith")), 5, QStringLiteral("2003-01-02"), QVariant(), QStringLiteral("Flu && rest")});
        Db().execute(QString::fromLatin1(insert),
                     {20, h.id(QStringLiteral("Bob Smith")), 12, QVariant(), QStringLiteral("2004-12-31"),
                      QStringLiteral("A long description that wraps over several lines of its column in the listing")});
        auto* f = openList<frmMedicalLog>();
        f->resize(900, 600);
        QCOMPARE(f->gridModel->columnCount(), 6);
        QStringList headers;
        for (int c = 0; c < 6; ++c) headers << f->gridModel->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"ID", "LegalName", "StartDate", "EndDate", "Doctor", "Description"}));
        const QList<QStringList> cells = {
            {"10", "Ann Smith", "1/2/2003", "", "Dr. Jones", "Flu && rest"},
            {"20", "Bob Smith", "", "12/31/2004", "", "A long description that wraps over several lines of its column in the listing"},
            {"30", "", "", "", "Dr. Jones", ""},
        };
        QCOMPARE(gridCells(f), cells);
        QCOMPARE(f->gridModel->item(1, 3)->text(), QStringLiteral("12/31/2004"));

        // The current row follows the grid and the grid follows the current row.
        f->grdDataGrid->setCurrentIndex(f->gridModel->index(2, 1));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 3"));
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("MRec_30_0"));
        f->cmdPrevious_Click();
        QCOMPARE(f->grdDataGrid->currentIndex().row(), 1);
        QCOMPARE(f->GridText(5), cells[1][5]);

        const QStringList rows = listingOfGrid(f);
        QVERIFY(rows.size() > 6);                           // the long description wraps
        QVERIFY(rows.join(QLatin1Char('\n')).contains(QStringLiteral("Flu &  rest")));
        const QStringList text = f->BuildGridText(QDate(2024, 3, 5)).split(QStringLiteral("\r\n"));
        QCOMPARE(text.mid(4), QStringList(rows) << QString());    // the last line ends too
        f->PrintGrid();
        QCOMPARE(nonBlank(h.boxes.printLog->pageLines(1)).mid(2), nonBlank(rows) << QStringLiteral("-1-"));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // The grid keeps a bounded number of read rows; a row dropped from them shows what the file holds.
    void aDroppedRowShowsTheFilesValues() {
        Household h;
        Db().execute(QStringLiteral("INSERT INTO Doctors (ID, Name) VALUES (5, 'Dr. Jones')"));
        for (int i = 1; i <= 6; ++i)
            Db().execute(QStringLiteral("INSERT INTO MedicalLog (PersonID, MedicalID, Description) VALUES (?, 5, ?)"),
                         {h.id(QStringLiteral("Ann Smith")), QStringLiteral("Entry %1").arg(i)});
        auto* f = openList<frmMedicalLog>();
        f->rs().SetReadRowLimit(2);
        QCOMPARE(kvtest::gridColumn(f, 5), (QStringList{"Entry 1", "Entry 2", "Entry 3", "Entry 4", "Entry 5", "Entry 6"}));
        QVERIFY(f->rs().RowsHeld() <= 2);
        Db().execute(QStringLiteral("UPDATE MedicalLog SET Description = 'Changed in the file' WHERE Description = 'Entry 2'"));
        QCOMPARE(f->gridModel->item(1, 5)->text(), QStringLiteral("Changed in the file"));
        // Replaced under the screen, as a fresh start or a restore does before the screen closes: a cell
        // not held shows nothing, and painting it raises nothing.
        gConnection = Connection::open(gConnection->path());
        QCOMPARE(f->gridModel->index(4, 5).data().toString(), QString());
        f->grdDataGrid->viewport()->repaint();
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // A save shows the list as read again: a row moved in the order shows in its new place, and every
    // other cell as stored.
    void aSaveShowsTheListReadAgain() {
        Household h;
        for (int i = 1; i <= 4; ++i)
            Db().execute(QStringLiteral("INSERT INTO AssetLiquidation (Seq, Asset, Directions) VALUES (?, ?, ?)"),
                         {i, QStringLiteral("Asset %1").arg(i), QStringLiteral("Sell %1").arg(i)});
        auto* f = openList<frmAssetLiquidation>();
        QCOMPARE(kvtest::gridColumn(f, 2), (QStringList{"Asset 1", "Asset 2", "Asset 3", "Asset 4"}));
        kvtest::answerDialog<frmAssetLiqEdit>([](frmAssetLiqEdit& d) {
            SetText(d.txtSequence, QStringLiteral("3"));
            SetText(d.txtDirections, QStringLiteral("Keep & share"));
        });
        f->cmdEdit_Click();
        QCOMPARE(kvtest::gridColumn(f, 2), (QStringList{"Asset 2", "Asset 3", "Asset 1", "Asset 4"}));
        QCOMPARE(kvtest::gridColumn(f, 1), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(kvtest::gridColumn(f, 3), (QStringList{"Sell 2", "Sell 3", "Keep && share", "Sell 4"}));
        QCOMPARE(f->grdDataGrid->currentIndex().row(), 0);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }
};

QTEST_MAIN(TestListGrid)
#include "tst_listgrid.moc"
