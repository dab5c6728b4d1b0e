/*
 * Drives the asset-liquidation list screen and its edit dialog through their click handlers,
 * against rows seeded into AssetLiquidation for each case. It then checks the stored Seq order,
 * grid column 2, the current row and the message boxes that Household records. The ordering rows
 * trace how an add, edit or delete is expected to renumber Seq to 1..n. dialogChecks types into
 * the edit dialog's boxes and reads back the box title, the focus and Success. Other cases check
 * the member tree around adding, a save refused by a trigger, the unchanged list for any selected
 * member, the missing attachments, and the edit dialog's texts and the printed listing.
 */
#include "lists/frmassetliquidation.h"
#include "lists/listfixture.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "session/globals.h"
#include "support/screenfixture.h"

#include <QTest>

using namespace kv;
using kvtest::answerDialog;
using kvtest::gridColumn;
using kvtest::Household;
using kvtest::openList;

namespace {

using Edit = frmAssetLiqEdit;

// Assets r1, r2, ... with the given Seq values (0 for none).
void addAssets(const QList<int>& seqs) {
    // n names the assets r1, r2, ... in the order of seqs, whatever their Seq, so {2, 1} stores r1
    // at Seq 2 and r2 at Seq 1.
    int n = 1;
    // A zero becomes a null QVariant, so that row has no Seq at all rather than Seq 0.
    for (int s : seqs)
        Db().execute(QStringLiteral("INSERT INTO AssetLiquidation (Seq, Asset, Directions) VALUES (?, ?, ?)"),
                     {s ? QVariant(s) : QVariant(), QStringLiteral("r%1").arg(n++), QStringLiteral("sell")});
}

// The assets in Seq order, and whether Seq runs 1..n.
QStringList order(bool* numbered = nullptr) {
    QStringList out;
    int i = 1;
    bool ok = true;
    // ID breaks ties, so rows with equal or null Seq come back in insertion order.
    for (const auto& r : Db().rows(QStringLiteral("SELECT Asset, Seq FROM AssetLiquidation ORDER BY Seq, ID"))) {
        out << r.at(0).toString();
        // ok stays true only while each Seq is non-null and equals its 1-based place; for Seqs 1,
        // 2, 4 the third row fails because 4 is not 3.
        ok = ok && !r.at(1).isNull() && r.at(1).toInt() == i++;
    }
    // The flag is written only when a pointer is given, so callers that want just the order pass
    // nothing.
    if (numbered) *numbered = ok;
    return out;
}

// Makes the database abort any insert whose Asset is 'boom', so a save can fail after the dialog's
// own checks have passed.
void addTrap() {
    Db().execute(
        QStringLiteral("CREATE TRIGGER refuse_boom BEFORE INSERT ON AssetLiquidation WHEN NEW.Asset = 'boom' "
                       "BEGIN SELECT RAISE(ABORT, 'The asset was refused.'); END"));
}

}  // namespace

class TestAssetLiquidation : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the seeded Seqs, the action, the row made current first (0 leaves it where
    // the screen opened), the text typed into Sequence, the asset order expected afterwards and
    // the absolute position expected afterwards.
    void ordering_data() {
        QTest::addColumn<QList<int>>("seqs");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("current");
        const QList<int> five{1, 2, 3, 4, 5};
        // On an empty list a typed 7 is still expected to be stored as Seq 1, since the numbered
        // check needs the only row at 1.
        QTest::newRow("first entry takes 1") << QList<int>{} << "add" << 0 << "7" << QStringList{"new"} << 1;
        QTest::newRow("add at max+1 appends") << QList<int>{1, 2, 3} << "add" << 0 << "4" << QStringList{"r1", "r2", "r3", "new"} << 4;
        // Inserting at 1 moves r1..r5 to 2..6; after any add the expected current row is the last
        // one, 6 here, not the new asset's row.
        QTest::newRow("add at 1 of 5") << five << "add" << 0 << "1" << QStringList{"new", "r1", "r2", "r3", "r4", "r5"} << 6;
        QTest::newRow("add at 2 of 4, last row current")
            << QList<int>{1, 2, 3, 4} << "add" << 0 << "2" << QStringList{"r1", "new", "r2", "r3", "r4"} << 5;
        QTest::newRow("add at 0 goes first") << QList<int>{1, 2} << "add" << 0 << "0" << QStringList{"new", "r1", "r2"} << 3;
        QTest::newRow("add negative goes first") << QList<int>{1, 2} << "add" << 0 << "-3" << QStringList{"new", "r1", "r2"} << 3;
        // 2.5 rounds half to even to 2, so the new asset takes second place.
        QTest::newRow("fraction rounds half to even")
            << QList<int>{1, 2, 3} << "add" << 0 << "2.5" << QStringList{"r1", "new", "r2", "r3"} << 4;
        // Moving Seq 2 to 4 pulls r3 and r4 up by one; after any edit the expected current row is
        // 1.
        QTest::newRow("edit 2 of 5 to 4") << five << "edit" << 2 << "4" << QStringList{"r1", "r3", "r4", "r2", "r5"} << 1;
        QTest::newRow("edit 4 of 5 to 2") << five << "edit" << 4 << "2" << QStringList{"r1", "r4", "r2", "r3", "r5"} << 1;
        QTest::newRow("edit last to max+1 stays last") << five << "edit" << 5 << "6" << QStringList{"r1", "r2", "r3", "r4", "r5"} << 1;
        QTest::newRow("edit 1 of 3 to 3") << QList<int>{1, 2, 3} << "edit" << 1 << "3" << QStringList{"r2", "r3", "r1"} << 1;
        QTest::newRow("edit to 0 goes first") << QList<int>{1, 2, 3} << "edit" << 3 << "0" << QStringList{"r3", "r1", "r2"} << 1;
        QTest::newRow("edit in place") << QList<int>{1, 2, 3} << "edit" << 2 << "2" << QStringList{"r1", "r2", "r3"} << 1;
        // After a delete the expected current row is the one before the deleted row, 2 here;
        // deleting the first row, as in the last case, leaves 1.
        QTest::newRow("delete the middle of 5") << five << "delete" << 3 << "" << QStringList{"r1", "r2", "r4", "r5"} << 2;
        // Rows other parts left with gaps, repeats or no number are numbered 1..n by the next change.
        QTest::newRow("gaps closed by an edit") << QList<int>{1, 4, 9} << "edit" << 1 << "1" << QStringList{"r1", "r2", "r3"} << 1;
        // The null-Seq r1 is expected to come first and take Seq 1, and the new asset at 3 lands
        // after r3.
        QTest::newRow("a row without a number is numbered")
            << QList<int>{0, 1, 2} << "add" << 0 << "3" << QStringList{"r1", "r2", "r3", "new"} << 4;
        QTest::newRow("delete closes the gap it leaves") << QList<int>{1, 2} << "delete" << 1 << "" << QStringList{"r2"} << 1;
    }
    void ordering() {
        QFETCH(QList<int>, seqs);
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(int, current);
        Household h;
        addAssets(seqs);
        auto* f = openList<frmAssetLiquidation>();
        // Row 0 skips this, keeping the position the screen opened at.
        if (row) f->rs().SetAbsolutePosition(row);
        if (action == QLatin1String("delete")) {
            // Queues Yes for the confirmation that the delete is expected to show inside
            // cmdDelete_Click.
            h.boxes.answer(vbYes);
            f->cmdDelete_Click();
        } else {
            const bool adding = action == QLatin1String("add");
            // The answer must be armed before the click: the dialog opens modally inside the
            // click, and the zero-delay timer fires from its event loop.
            answerDialog<Edit>([typed, adding](Edit& d) {
                // Only an add sets an asset; an edit keeps the stored name, so the expected lists
                // still name r1..r5.
                if (adding) SetText(d.txtAsset, QStringLiteral("new"));
                SetText(d.txtSequence, typed);
            });
            adding ? f->cmdAdd_Click() : f->cmdEdit_Click();
        }
        bool numbered = false;
        QCOMPARE(order(&numbered), expected);
        QVERIFY(numbered);
        // The grid must show the list as read again, in the same order as the table.
        QCOMPARE(gridColumn(f, 2), expected);
        QCOMPARE(f->rs().AbsolutePosition(), current);
        // Besides the answered confirmation, no other box may have appeared.
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // An empty title means OK passes with no box; focus names the box expected to receive focus
    // with its whole text selected.
    void dialogChecks_data() {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("passes") << "2" << "Car" << "" << "";
        QTest::newRow("blanks around the number") << " 2 " << "Car" << "" << "";
        QTest::newRow("max+1") << "4" << "Car" << "" << "";
        QTest::newRow("zero") << "0" << "Car" << "" << "";
        QTest::newRow("negative") << "-2" << "Car" << "" << "";
        QTest::newRow("a blank is an asset") << "1" << " " << "" << "";
        // 4.5 rounds half to even to 4, which is within max+1 for three rows.
        QTest::newRow("4.5 rounds to 4") << "4.5" << "Car" << "" << "";
        // With both boxes empty only the number error appears, so the Sequence check is expected
        // to come before the Asset check.
        QTest::newRow("empty number first") << "" << "" << "Invalid Number Format" << "txtSequence";
        QTest::newRow("not a number") << "two" << "Car" << "Invalid Number Format" << "txtSequence";
        QTest::newRow("no asset") << "1" << "" << "Invalid Asset Information" << "txtAsset";
        QTest::newRow("max+2") << "5" << "Car" << "Sequence Number Too Large" << "txtSequence";
        // 5.5 rounds to 6, which is greater than 3 plus one.
        QTest::newRow("5.5 rounds to 6") << "5.5" << "Car" << "Sequence Number Too Large" << "txtSequence";
        // 1e12 is a number but lies beyond 32 bits; it is expected to surface as a critical OK
        // Error box, with no focus check.
        QTest::newRow("beyond 32 bits") << "1e12" << "Car" << "OK Error" << "";
    }
    void dialogChecks() {
        QFETCH(QString, sequence);
        QFETCH(QString, asset);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        Household h;
        // Three rows make the maximum 3, so 4 is the largest Sequence allowed.
        addAssets({1, 2, 3});
        auto* d = FormInstance<Edit>();
        d->Show();
        d->activateWindow();
        QApplication::processEvents();
        SetText(d->txtSequence, sequence);
        SetText(d->txtAsset, asset);
        // A single ampersand: after a successful OK it is expected to read back doubled, while a
        // refused OK leaves the text as typed.
        SetText(d->txtDirections, QStringLiteral("Call Al & Bo"));
        d->cmdOK_Click();
        QCOMPARE(h.titles(), title.isEmpty() ? QStringList() : QStringList{title});
        QCOMPARE(d->Success, title.isEmpty());
        // A pass closes the dialog with Success set; a refusal keeps it open for another try.
        QCOMPARE(d->isVisible(), !title.isEmpty());
        QCOMPARE(Text(d->txtDirections), title.isEmpty() ? QStringLiteral("Call Al && Bo") : QStringLiteral("Call Al & Bo"));
        if (!focus.isEmpty()) {
            QVERIFY(d->Box(focus)->hasFocus());
            QCOMPARE(SelectedText(d->Box(focus)), Text(d->Box(focus)));
        }
        // The message quotes the text as typed, so the 5.5 case shows 5.5 rather than 6.
        if (title == QLatin1String("Sequence Number Too Large"))
            QCOMPARE(h.boxes.boxes[0].text,
                     QStringLiteral("The number entered in the Sequence field, ") + sequence +
                         QStringLiteral(", is greater than the maximum number, 3, plus one.  Enter a smaller Sequence number."));
        if (title == QLatin1String("OK Error")) QCOMPARE(h.boxes.boxes[0].style, int(vbCritical));
    }

    // The tree state is read from inside the dialog, because during an add it is expected to be
    // disabled only while the dialog is open.
    void theTreeWhileAdding() {
        Household h;
        addAssets({1});
        auto* f = openList<frmAssetLiquidation>();
        bool treeDuringAdd = true, treeDuringEdit = false;
        answerDialog<Edit>([&](Edit& d) {
            treeDuringAdd = h.treeEnabled;
            SetText(d.txtSequence, QStringLiteral("2"));
            SetText(d.txtAsset, QStringLiteral("Boat"));
        });
        f->cmdAdd_Click();
        QVERIFY(!treeDuringAdd);
        QVERIFY(h.treeEnabled);                               // Save gives it back
        // false presses Cancel, so the edit changes no row.
        answerDialog<Edit>([&](Edit&) { treeDuringEdit = h.treeEnabled; }, false);
        f->cmdEdit_Click();
        QVERIFY(treeDuringEdit);                              // Edit leaves it alone
        // An empty fill is skipped by answerDialog, leaving only the Cancel.
        answerDialog<Edit>({}, false);
        f->cmdAdd_Click();
        QVERIFY(h.treeEnabled);                               // Cancel gives it back
        // Adding must also give back the add-member control along with the tree.
        QVERIFY(h.addMemberEnabled);
    }

    // Typing Seq 1 means r1..r3 are shifted before the insert that the trigger refuses.
    void aFailedSaveChangesNothing() {
        Household h;
        addAssets({1, 2, 3});
        addTrap();
        auto* f = openList<frmAssetLiquidation>();
        answerDialog<Edit>([](Edit& d) {
            SetText(d.txtSequence, QStringLiteral("1"));
            SetText(d.txtAsset, QStringLiteral("boom"));
        });
        f->cmdAdd_Click();
        // The shift already made is undone with the refused row.
        bool numbered = false;
        QCOMPARE(order(&numbered), (QStringList{"r1", "r2", "r3"}));
        QVERIFY(numbered);
        QCOMPARE(h.boxes.boxes.size(), 1);
        // An empty title means the box carries the database's description alone.
        QCOMPARE(h.boxes.boxes[0].title, QString());          // the description alone
        QVERIFY(h.boxes.boxes[0].text.contains(QStringLiteral("The asset was refused.")));
        // After the failure the screen stays in adding mode with Update shown and the tree still
        // disabled.
        QVERIFY(f->mbAdding && f->cmdUpdate->isVisibleTo(f));
        QVERIFY(!h.treeEnabled);
        // Update tries again with the kept texts: refused again, still nothing shifted.
        f->cmdUpdate_Click();
        QCOMPARE(order(), (QStringList{"r1", "r2", "r3"}));
        // Closing the window in any way gives the tree back.
        f->close();
        // Closing must unload the screen, give back the tree and leave no edit dialog open.
        QVERIFY(!f->IsLoaded());
        QVERIFY(h.treeEnabled);
        QVERIFY(!FindForm<Edit>());
    }

    void closeGivesTheTreeBack() {
        Household h;
        addAssets({1});
        auto* f = openList<frmAssetLiquidation>();
        // The tree is switched off first, so the check shows that Close itself gives it back.
        h.treeEnabled = false;
        f->cmdClose_Click();
        QVERIFY(h.treeEnabled);
        QVERIFY(!f->IsLoaded());
    }

    void sameListForEveryone_data() {
        QTest::addColumn<QString>("member");
        QTest::newRow("whole family") << "";
        QTest::newRow("one member") << "Ann Smith";
    }
    void sameListForEveryone() {
        QFETCH(QString, member);
        Household h;
        // Seeded as {2, 1}, so r2 is listed first with Seq 1, whichever member is selected.
        addAssets({2, 1});
        h.select(member);
        auto* f = openList<frmAssetLiquidation>();
        QCOMPARE(f->Caption(), QStringLiteral("Asset Liquidation Information"));
        QCOMPARE(gridColumn(f, 2), (QStringList{"r2", "r1"}));
        QCOMPARE(gridColumn(f, 1), (QStringList{"1", "2"}));
    }

    void noAttachmentsHere() {
        Household h;
        addAssets({1});
        // A marker value that opening this screen must leave untouched.
        gvAttachmentKey = QStringLiteral("untouched");
        auto* f = openList<frmAssetLiquidation>();
        QVERIFY(!f->lblAttachments && !f->mAttachments);
        QStringList keys;
        for (QAction* a : f->Toolbar1->actions())
            if (!a->isSeparator()) keys << a->objectName();
        // The exact toolbar keys, separators left out.
        QCOMPARE(keys, (QStringList{"tbNew", "tbOpen", "tbBackup", "tbCopy", "tbCut", "tbPaste", "tbPrint", "tbSave"}));
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("untouched"));
    }

    void editFillsAndPrints() {
        Household h;
        // The stored asset name holds a doubled ampersand.
        Db().execute(QStringLiteral("INSERT INTO AssetLiquidation (Seq, Asset, Directions) VALUES (1, 'House && land', 'Sell first')"));
        auto* f = openList<frmAssetLiquidation>();
        answerDialog<Edit>(
            [](Edit& d) {
                QCOMPARE(Text(d.txtSequence), QStringLiteral("1"));
                // The dialog is expected to show the doubled ampersand as one.
                QCOMPARE(Text(d.txtAsset), QStringLiteral("House & land"));
            },
            false);
        f->cmdEdit_Click();
        f->resize(800, 600);
        f->PrintGrid();
        const QStringList lines = kvtest::printedLines(h.boxes.printLog->pageLines(1));
        QCOMPARE(lines.at(0).trimmed(),
                 QStringLiteral("The Asset Liquidation Information Listing As Of ") + MediumDate(QDate::currentDate()));
        const std::vector<int> w = f->ListingWidths();
        QCOMPARE(w.size(), size_t(3));
        // Each heading is padded to its listing width plus one, after a ten-blank margin.
        QCOMPARE(lines.at(1), QString(10, QLatin1Char(' ')) + QStringLiteral("Seq").leftJustified(w[0] + 1) +
                                  QStringLiteral("Asset").leftJustified(w[1] + 1) + QStringLiteral("Directions").leftJustified(w[2] + 1));
        QCOMPARE(lines.at(2).simplified(), QStringLiteral("1 House & land Sell first"));
        // The printed cell shows one ampersand and two blanks, so it keeps the 13-character length
        // of the stored text.
        QVERIFY(lines.at(2).contains(QStringLiteral("House &  land")));
    }
};

QTEST_MAIN(TestAssetLiquidation)
#include "tst_assetliquidation.moc"
