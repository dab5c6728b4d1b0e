/*
 * Drives the family-sequence screen, which reorders the household's members, through its Edit
 * click and edit dialog, then checks Person.Seq, grid column 2, the current row, the status label,
 * the tree and the boxes. Household seeds the named members and setSeqs then overwrites their Seq
 * by LegalName.
 */
#include "lists/frmfamilysequence.h"
#include "lists/listfixture.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "session/globals.h"
#include "support/screenfixture.h"

#include <QTest>

using namespace kv;
using kvtest::answerDialog;
using kvtest::gridColumn;
using kvtest::Household;
using kvtest::openList;

namespace {

using Edit = frmFamilySeqEdit;
// A case that seeds fewer Seqs uses only the first names of this list.
const QStringList kFour{"m1", "m2", "m3", "m4"};

// Members m1, m2, ... with the given Seq values (0 for none).
void setSeqs(const QList<int>& seqs) {
    // Members are found by the names m1, m2, ..., so this only affects members created with those
    // names; a zero is stored as a null Seq.
    int n = 1;
    for (int s : seqs)
        Db().execute(QStringLiteral("UPDATE Person SET Seq = ? WHERE LegalName = ?"),
                     {s ? QVariant(s) : QVariant(), QStringLiteral("m%1").arg(n++)});
}

// The members in Seq order, and whether Seq runs 1..n.
QStringList order(bool* numbered = nullptr) {
    QStringList out;
    int i = 1;
    bool ok = true;
    for (const auto& r : Db().rows(QStringLiteral("SELECT LegalName, Seq FROM Person ORDER BY Seq, ID"))) {
        out << r.at(0).toString();
        // Only an unbroken 1..n run with no null keeps ok true.
        ok = ok && !r.at(1).isNull() && r.at(1).toInt() == i++;
    }
    if (numbered) *numbered = ok;
    return out;
}

}  // namespace

class TestFamilySequence : public QObject {
    Q_OBJECT
private slots:
    // row is the position made current before Edit, typed is the new Sequence, and expected is the
    // member order afterwards.
    void renumbering_data() {
        QTest::addColumn<QList<int>>("seqs");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        const QList<int> four{1, 2, 3, 4};
        QTest::newRow("2 moved to 4") << four << 2 << "4" << QStringList{"m1", "m3", "m4", "m2"};
        QTest::newRow("3 moved to 1") << four << 3 << "1" << QStringList{"m3", "m1", "m2", "m4"};
        QTest::newRow("0 goes first") << four << 4 << "0" << QStringList{"m4", "m1", "m2", "m3"};
        QTest::newRow("negative goes first") << four << 2 << "-5" << QStringList{"m2", "m1", "m3", "m4"};
        QTest::newRow("max+1 goes last") << four << 1 << "5" << QStringList{"m2", "m3", "m4", "m1"};
        // 2.5 rounds to 2, so m1 moves to second place.
        QTest::newRow("a half rounds to even") << four << 1 << "2.5" << QStringList{"m2", "m1", "m3", "m4"};
        // Only three members with Seqs 1, 2 and 4: editing m1 in place still renumbers m3 to 3.
        QTest::newRow("in place, a deleted member's gap closed") << QList<int>{1, 2, 4} << 1 << "1" << QStringList{"m1", "m2", "m3"};
        // m3 at Seq 1 leads; m1 and m2 share Seq 2 and are numbered 2 and 3 in their listed order.
        QTest::newRow("repeats numbered in listed order") << QList<int>{2, 2, 1} << 1 << "1" << QStringList{"m3", "m1", "m2"};
        // Row 1 is expected to hold m3, the member with no Seq; typing 3 moves it last, and m1 and
        // m2 keep 1 and 2.
        QTest::newRow("a member without a position moved last") << QList<int>{1, 2, 0} << 1 << "3" << QStringList{"m1", "m2", "m3"};
    }
    void renumbering() {
        QFETCH(QList<int>, seqs);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        // Household is given as many members as the case has Seqs.
        Household h(kFour.mid(0, seqs.size()));
        setSeqs(seqs);
        auto* f = openList<frmFamilySequence>();
        f->rs().SetAbsolutePosition(row);
        answerDialog<Edit>([typed](Edit& d) { SetText(d.txtSequence, typed); });
        f->cmdEdit_Click();
        bool numbered = false;
        QCOMPARE(order(&numbered), expected);
        QVERIFY(numbered);
        QCOMPARE(gridColumn(f, 2), expected);
        QCOMPARE(f->rs().AbsolutePosition(), 1);
        // Whatever row was edited, the first record is current afterwards and the status label
        // says so.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(h.treeEnabled);
        QVERIFY(h.boxes.boxes.isEmpty());
    }

    void dialogChecks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        // With four members the maximum is 4, so 5 passes and 6 is refused.
        QTest::newRow("max+1 passes") << "5" << "";
        QTest::newRow("blanks around pass") << " 2 " << "";
        QTest::newRow("empty") << "" << "Invalid Number Format";
        QTest::newRow("not a number") << "second" << "Invalid Number Format";
        QTest::newRow("max+2") << "6" << "Sequence Number Too Large";
    }
    void dialogChecks() {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        Household h(kFour);
        auto* d = FormInstance<Edit>();
        d->Show();
        d->activateWindow();
        QApplication::processEvents();
        SetText(d->txtSequence, typed);
        d->cmdOK_Click();
        QCOMPARE(h.titles(), title.isEmpty() ? QStringList() : QStringList{title});
        QCOMPARE(d->Success, title.isEmpty());
        QCOMPARE(d->isVisible(), !title.isEmpty());
        if (!title.isEmpty()) {
            QVERIFY(d->txtSequence->hasFocus());
            // The whole text is expected to be selected after a refusal.
            QCOMPARE(SelectedText(d->txtSequence), typed);
        }
        if (title == QLatin1String("Sequence Number Too Large"))
            QCOMPARE(h.boxes.boxes[0].text,
                     QStringLiteral("The number entered in the Sequence field, 6, is greater than the maximum number, "
                                    "4, plus one.  Enter a smaller Sequence number."));
    }

    // The screen only edits: no Add or Delete, the name and number for reference only and kept as stored.
    void onlyEdits() {
        // The name and the number are stored with doubled ampersands; the dialog is expected to
        // show single ones, and the save must write them back unchanged.
        Household h({QStringLiteral("Ann && Bob"), QStringLiteral("Cy")});
        Db().execute(QStringLiteral("UPDATE Person SET SocSecNum = '12 && 3' WHERE Seq = 1"));
        auto* f = openList<frmFamilySequence>();
        QCOMPARE(f->Caption(), QStringLiteral("Family Sequence Information"));
        QVERIFY(!f->cmdAdd->isVisibleTo(f) && !f->cmdDelete->isVisibleTo(f) && !f->lblAttachments);
        QCOMPARE(f->cmdEdit->x(), tw(5760));
        f->cmdAdd_Click();
        f->cmdDelete_Click();
        // Calling the hidden Add and Delete handlers directly still changes no row.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT COUNT(*) FROM Person")).toInt(), 2);
        answerDialog<Edit>([](Edit& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Family Sequence Edit Screen"));
            QVERIFY(!d.txtLegalName->isEnabled() && !d.txtSocSecNum->isEnabled());
            QCOMPARE(Text(d.txtLegalName), QStringLiteral("Ann & Bob"));
            QCOMPARE(Text(d.txtSocSecNum), QStringLiteral("12 & 3"));
            SetText(d.txtSequence, QStringLiteral("2"));
        });
        f->cmdEdit_Click();
        QCOMPARE(order(), (QStringList{"Cy", "Ann && Bob"}));
        QCOMPARE(Db().scalar(QStringLiteral("SELECT SocSecNum FROM Person WHERE LegalName = 'Ann && Bob'")).toString(),
                 QStringLiteral("12 && 3"));
        // Cy's null SocSecNum must stay null after the save, not become empty text.
        QVERIFY(Db().scalar(QStringLiteral("SELECT SocSecNum FROM Person WHERE LegalName = 'Cy'")).isNull());
        // After the save Edit shows again and Update is hidden.
        QVERIFY(f->cmdEdit->isVisibleTo(f) && !f->cmdUpdate->isVisibleTo(f));
        QVERIFY(h.boxes.boxes.isEmpty());
    }

    void cancelAndRefusals_data() {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("members");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("cancelled") << true << true << QStringList();
        QTest::newRow("not logged in") << false << true << QStringList{"Invalid Login"};
        QTest::newRow("no members") << true << false << QStringList{"No Entries"};
    }
    void cancelAndRefusals() {
        QFETCH(bool, loggedIn);
        QFETCH(bool, members);
        QFETCH(QStringList, titles);
        // An empty list gives a household with no members, which Edit is expected to refuse with
        // No Entries.
        Household h(members ? kFour : QStringList());
        gbLoggedIn = loggedIn;
        auto* f = openList<frmFamilySequence>();
        QCOMPARE(f->lblStatus->text(), members ? QStringLiteral("Record: 1") : QStringLiteral("Record: 0"));
        if (members) f->rs().SetAbsolutePosition(3);
        // The tree is switched off, so later checks show which step gives it back.
        h.treeEnabled = false;
        // In the refusal cases no dialog is expected to open; answerDialog then finds none and
        // does nothing.
        answerDialog<Edit>([](Edit& d) { SetText(d.txtSequence, QStringLiteral("1")); }, false);
        f->cmdEdit_Click();
        QCOMPARE(h.titles(), titles);
        QCOMPARE(order(), members ? kFour : QStringList());
        if (titles.isEmpty()) {
            QVERIFY(h.treeEnabled);                           // Cancel gives the tree back
            // Cancel returns to the first record even though row 3 was current.
            QCOMPARE(f->rs().AbsolutePosition(), 1);
        }
        f->cmdClose_Click();
        // Close gives back the tree in every case, including the refusals.
        QVERIFY(h.treeEnabled);
        QVERIFY(!f->IsLoaded());
    }
};

QTEST_MAIN(TestFamilySequence)
#include "tst_familysequence.moc"
