/*
 * Checks frmKinsheaf, the member screen whose rows are the Person table. The tests cover a
 * first-run add, the required legal name, paging with beeps, one selected member, edits, deletes
 * that take the member's records in other tables, all-or-nothing failed deletes, closing of
 * dependent screens, the login guard, field checks, hyphens in the social security number, Close
 * and Esc, and the Save All export. Each test builds a Household fixture, opens the screen with
 * open(), drives its widgets with QTest, and checks the Person table, giPersonID, gvAttachmentKey
 * and what the fixture recorded of the selector, tree and boxes. Answers to message boxes are
 * queued on h.boxes before the click that raises them.
 */
#include "chrome/printout.h"
#include "chrome/registry.h"
#include "platform/controls.h"
#include "records/frmkinsheaf.h"
#include "records/frmmarriage.h"
#include "session/globals.h"
#include "session/shared.h"
#include "support/screenfixture.h"
#include "support/testscreen.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

const QString Ann = QStringLiteral("Ann Smith"), Bob = QStringLiteral("Bob Smith"), Cy = QStringLiteral("Cy Smith");

// Processes pending events after showing and activating, so focus and other queued work have
// settled before a test checks focusWidget or the first record.
frmKinsheaf* open() {
    auto* f = FormInstance<frmKinsheaf>();
    f->Show();
    f->activateWindow();
    QApplication::processEvents();
    return f;
}

// Field 0 is the legal name box, so this is the member the screen shows.
QString shown(frmKinsheaf* f) { return Text(f->txtFields[0]); }
qint64 count(const QString& sql, const QVariantList& params = {}) { return Db().scalar(sql, params).toLongLong(); }
qint64 members() { return count(QStringLiteral("SELECT count(*) FROM Person")); }
// A member's attachment key: prefix, member ID, then 0, for example "Ksf_5_0" for ID 5.
QString key(qint64 id) { return QStringLiteral("Ksf_%1_0").arg(id); }

// A screen of another category, showing the records of the named owner.
kvtest::TestScreen* ownerScreen(const QString& name, const QString& owner) {
    auto* s = new kvtest::TestScreen(name);
    SetText(s->cbFields[0], owner);
    s->txtOwnerID->setText(Db().scalar(QStringLiteral("SELECT ID FROM Person WHERE LegalName = ?"), {owner}).toString());
    return s;
}

// Records of Bob in three member tables, attachments under his key and a child row that has no
// member column; Ann has a marriage of her own.
void giveBobRecords(const Household& h) {
    const qint64 bob = h.id(Bob);
    Db().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, 'Ann spouse')"), {h.id(Ann)});
    Db().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, 'Bob spouse')"), {bob});
    Db().execute(QStringLiteral("INSERT INTO PIN_Password (PersonID, Account) VALUES (?, 'Bank')"), {bob});
    Db().execute(QStringLiteral("INSERT INTO MedicalLog (PersonID, Description) VALUES (?, 'Checkup')"), {bob});
    Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, fileName) VALUES (?, 'bob.pdf')"), {key(bob)});
    Db().execute(QStringLiteral("INSERT INTO Inventory (ParentID, TypeID, Description) VALUES (1, 1, 'Piano')"));
}

// Sums Bob's rows over the three member tables; 3 before a delete, 0 after one that goes through.
qint64 bobRecords(qint64 bob) {
    qint64 n = 0;
    for (const QString& t : {QStringLiteral("Marriage"), QStringLiteral("PIN_Password"), QStringLiteral("MedicalLog")})
        n += count(QStringLiteral("SELECT count(*) FROM %1 WHERE PersonID = ?").arg(t), {bob});
    return n;
}

}  // namespace

class TestKinsheaf : public QObject {
    Q_OBJECT
private slots:
    // Registers both forms under their form names once, before any test opens or looks them up.
    void initTestCase() {
        RegisterForm<frmKinsheaf>(QStringLiteral("frmKinsheaf"));
        RegisterForm<frmMarriage>(QStringLiteral("frmMarriage"));
    }

    void firstRunAddsTheFirstMember() {
        // No members, the first-run layout and gvAddNewMember together make the screen open
        // directly in an add for the whole family, with giPersonID 0 and key Ksf_0_0.
        Household h{QStringList()};
        h.personText.clear();
        h.firstRunLayout = true;
        gvAddNewMember = true;
        auto* f = open();
        QVERIFY(f->mbAdding && f->cmdUpdate->isVisible() && !f->cmdAdd->isVisible());
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Add record"));
        QCOMPARE(f->Caption(), QStringLiteral("Birth Information for Whole Family"));
        QCOMPARE(h.personText, QStringLiteral("Whole Family"));
        QCOMPARE(giPersonID, 0);
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("Ksf_0_0"));
        // The add-new-member flag is used up on opening, and Add Member stays off until the save.
        QVERIFY(!gvAddNewMember.toBool() && !h.addMemberEnabled);
        QCOMPARE(QApplication::focusWidget(), f->txtFields[0]);

        // The apostrophe shows that the name is stored and found again unchanged.
        QTest::keyClicks(f->txtFields[0], QStringLiteral("Ann O'Neil"));
        f->txtFields[2]->setFocus();
        QTest::keyClicks(f->txtFields[2], QStringLiteral("f"));
        f->txtFields[7]->setFocus();                                // leaving the sex box upcases it
        QCOMPARE(Text(f->txtFields[2]), QStringLiteral("F"));
        // Nine bare digits come back from the table as 123-45-6789, hyphenated while they are
        // typed.
        QTest::keyClicks(f->txtFields[7], QStringLiteral("123456789"));
        f->cbFields[0]->setCurrentIndex(f->cbFields[0]->findText(QStringLiteral("Ohio")));
        QCOMPARE(Text(f->txtFields[5]), QStringLiteral("Ohio"));   // the hidden mirror prints the state
        // The box at index 5 is stored in OrganDonorCard, which reads 1 below.
        QTest::mouseClick(f->chkFields[5], Qt::LeftButton);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);

        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        QVERIFY(!f->mbAdding && f->cmdAdd->isVisible());
        // After the save, the member joins the selector after "Whole Family", the first-run layout
        // ends and tree and Add Member come back.
        QCOMPARE(h.personEntries, (QStringList{QStringLiteral("Whole Family"), QStringLiteral("Ann O'Neil")}));
        QVERIFY(!h.firstRunLayout);
        QCOMPARE(h.imageRefreshes, 1);
        QVERIFY(h.treeEnabled && h.addMemberEnabled);
        const qint64 id = h.id(QStringLiteral("Ann O'Neil"));
        QCOMPARE(qint64(giPersonID), id);
        QCOMPARE(gvAttachmentKey.toString(), key(id));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));
        // Seq starts at 1, and the date left empty is stored as NULL, not as an empty string.
        const auto row = Db().rows(QStringLiteral("SELECT Seq, Sex, SocSecNum, BirthState, OrganDonorCard, BirthDate FROM Person"));
        QCOMPARE(row[0][0].toInt(), 1);
        QCOMPARE(row[0][1].toString(), QStringLiteral("F"));
        QCOMPARE(row[0][2].toString(), QStringLiteral("123-45-6789"));
        QCOMPARE(row[0][3].toString(), QStringLiteral("Ohio"));
        QCOMPARE(row[0][4].toInt(), 1);
        QVERIFY(row[0][5].isNull());
    }

    // Cancelling the add that a first run starts closes the screen, writes no member, and leaves
    // tree and Add Member enabled.
    void cancelOfTheFirstAddClosesTheScreen() {
        Household h{QStringList()};
        auto* f = open();
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QVERIFY(!f->IsLoaded());
        QVERIFY(h.treeEnabled && h.addMemberEnabled);
        QCOMPARE(members(), 0);
    }

    void aLegalNameIsRequired() {
        // The default Household has two members, so a refused save leaves 2 and one that goes
        // through makes 3.
        Household h;
        auto* f = open();
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("No Legal Name")});
        QCOMPARE(h.boxes.boxes[0].text,
                 QStringLiteral("No legal name has been entered.  We cannot add a family member without a name.  Just "
                                "enter the name in the Legal Name box and click the Save button and we can press on."));
        QVERIFY(f->mbAdding);
        QCOMPARE(members(), 2);
        // Three blanks count as a name; the new member's Seq is 3, one after the two existing
        // members.
        QTest::keyClicks(f->txtFields[0], QStringLiteral("   "));    // blanks are a name
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->mbAdding);
        QCOMPARE(members(), 3);
        QCOMPARE(count(QStringLiteral("SELECT Seq FROM Person WHERE LegalName = '   '")), 3);
    }

    void pagingMovesTheSelectedMember() {
        Household h({Ann, Bob, Cy});
        // Member order is Seq, then ID: Bob, Cy, Ann.
        Db().execute(QStringLiteral("UPDATE Person SET Seq = CASE LegalName WHEN ? THEN 3 ELSE 1 END"), {Ann});
        // Twelve attachments under Cy's key, so only Cy's label reads 12.
        for (int i = 0; i < 12; ++i) Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum) VALUES (?)"), {key(h.id(Cy))});
        auto* f = open();
        struct Step {
            bool (frmKinsheaf::*move)();
            QString member;
            int beeps;
        };
        // The first step has no move and checks the state right after opening. Every move returns
        // true even when it only beeps at an end.
        const Step steps[] = {
            {nullptr, Bob, 0},
            {&frmKinsheaf::cmdNext_Click, Cy, 0},
            {&frmKinsheaf::cmdNext_Click, Ann, 0},
            {&frmKinsheaf::cmdNext_Click, Ann, 1},         // past the end: beep, the last stays
            {&frmKinsheaf::cmdPrevious_Click, Cy, 1},
            {&frmKinsheaf::cmdFirst_Click, Bob, 1},
            {&frmKinsheaf::cmdPrevious_Click, Bob, 2},     // before the start: beep, the first stays
            {&frmKinsheaf::cmdLast_Click, Ann, 2},
        };
        for (const Step& s : steps) {
            if (s.move) QVERIFY((f->*s.move)());
            QCOMPARE(shown(f), s.member);
            QCOMPARE(qint64(giPersonID), h.id(s.member));
            QCOMPARE(gvAttachmentKey.toString(), key(h.id(s.member)));
            QCOMPARE(f->lblAttachments->text(), s.member == Cy ? QStringLiteral("Attachments:  12") : QStringLiteral("Attachments:  0"));
            QCOMPARE(h.boxes.beeps, s.beeps);
        }
        // Ends on Ann, the third of three, with the at-end flag set.
        QVERIFY(f->mbAtEnd);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 3 of 3"));
    }

    void oneSelectedMemberStaysSelected() {
        Household h({Ann, Bob});
        // With Bob selected, only his row is read, so both Next and Previous beep.
        h.select(Bob);
        auto* f = open();
        QCOMPARE(f->Caption(), QStringLiteral("Birth Information -- Bob Smith"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));
        f->cmdNext_Click();
        f->cmdPrevious_Click();
        QCOMPARE(h.boxes.beeps, 2);
        QCOMPARE(qint64(giPersonID), h.id(Bob));
        // A member added here joins the selector at the end of the family; the screen keeps Bob.
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        QTest::keyClicks(f->txtFields[0], Cy);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        QCOMPARE(shown(f), Bob);
        QCOMPARE(qint64(giPersonID), h.id(Bob));
        // Cy is appended to the selector and gets Seq 3, while the screen, giPersonID and the key
        // stay on Bob.
        QCOMPARE(h.personEntries.last(), Cy);
        QCOMPARE(count(QStringLiteral("SELECT Seq FROM Person WHERE LegalName = ?"), {Cy}), 3);
    }

    void anEditKeepsTheOrderAndTheSelector() {
        Household h;
        auto* f = open();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // An edit leaves the tree enabled.
        QVERIFY(f->mbEditing && h.treeEnabled);
        SelectAllText(f->txtFields[0]);
        QTest::keyClicks(f->txtFields[0], QStringLiteral("Ann O'Hara"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->mbEditing);
        // The edited member keeps her place (1 of 2) and her Seq of 1. The image is refreshed once
        // and the selector entry is renamed in place.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 2"));
        QCOMPARE(h.imageRefreshes, 1);
        // The selector's entry of that member is renamed with it.
        QCOMPARE(h.personEntries, (QStringList{QStringLiteral("Whole Family"), QStringLiteral("Ann O'Hara"), Bob}));
        // The quote in the SQL literal is doubled to match the apostrophe.
        QCOMPARE(count(QStringLiteral("SELECT Seq FROM Person WHERE LegalName = 'Ann O''Hara'")), 1);
    }

    void deleteTakesTheMembersRecords() {
        Household h({Ann, Bob, Cy});
        giveBobRecords(h);
        const qint64 bob = h.id(Bob);
        auto* marriages = FormInstance<frmMarriage>();
        auto* f = open();
        // Moves from Ann to Bob, the member to delete.
        f->cmdNext_Click();
        // The first answer is No: the box is shown, and all rows and records stay.
        h.boxes.answer(vbNo);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QCOMPARE(h.boxes.boxes[0].text, QStringLiteral("Are you sure you want to delete Bob Smith?"));
        // Enter alone answers No: the delete takes every record of the member with it.
        QVERIFY(h.boxes.boxes[0].style & vbDefaultButton2);
        QCOMPARE(members(), 3);
        QCOMPARE(bobRecords(bob), 3);

        h.boxes.answer(vbYes);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        // One confirmation for each click. After Yes, Bob's rows in the three tables are gone,
        // while Ann's marriage, the attachment and the Inventory row stay.
        QCOMPARE(h.titles(), QStringList(2, QStringLiteral("Delete Confirmation")));
        QCOMPARE(members(), 2);
        QCOMPARE(bobRecords(bob), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Marriage WHERE PersonID = ?"), {h.id(Ann)}), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Attachments")), 1);   // files stay with their rows
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Inventory")), 1);
        // The screen shows Cy, the member after Bob, with giPersonID, key and selector following.
        QCOMPARE(shown(f), Cy);                                  // the next member in member order
        QCOMPARE(qint64(giPersonID), h.id(Cy));
        QCOMPARE(gvAttachmentKey.toString(), key(h.id(Cy)));
        QCOMPARE(h.personEntries, (QStringList{QStringLiteral("Whole Family"), Ann, Cy}));
        QVERIFY(marriages->IsLoaded() && f->IsLoaded() && h.treeEnabled);
    }

    // A trigger refuses the delete, either on one record table or on the Person row itself.
    void aFailedDeleteKeepsEverything_data() {
        QTest::addColumn<QString>("refusing");
        QTest::newRow("a record table") << QStringLiteral("PIN_Password");
        QTest::newRow("the member's row") << QStringLiteral("Person");
    }
    void aFailedDeleteKeepsEverything() {
        QFETCH(QString, refusing);
        Household h({Ann, Bob, Cy});
        giveBobRecords(h);
        // The trigger raises an abort on any delete from the chosen table.
        Db().executeScript(
            QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;").arg(refusing));
        auto* f = open();
        f->cmdNext_Click();
        // Yes for the confirmation, then OK for the "Delete Error" box.
        h.boxes.answer(vbYes);
        h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QCOMPARE(h.titles(), (QStringList{QStringLiteral("Delete Confirmation"), QStringLiteral("Delete Error")}));
        // Even when only the Person delete is refused, Bob's records in the other tables remain,
        // so the delete is expected to hold or lose everything together.
        QCOMPARE(members(), 3);
        QCOMPARE(bobRecords(h.id(Bob)), 3);
        QCOMPARE(shown(f), Bob);
        QCOMPARE(f->rs().RecordCount(), 3);
        QCOMPARE(h.personEntries, (QStringList{QStringLiteral("Whole Family"), Ann, Bob, Cy}));
    }

    void deletingTheOnlyRowClosesTheMembersScreens() {
        Household h({Ann, Bob});
        giveBobRecords(h);
        // Bob alone is selected, so his is the screen's only row, and the marriage screen shows
        // him too.
        h.select(Bob);
        auto* marriages = FormInstance<frmMarriage>();
        QCOMPARE(Text(marriages->cbFields[0]), Bob);
        auto* annScreen = ownerScreen(QStringLiteral("frmAnnThings"), Ann);
        auto* bobScreen = ownerScreen(QStringLiteral("frmBobThings"), Bob);
        auto* f = open();
        h.boxes.answer(vbYes);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        // Deleting the only row closes this screen and every screen of Bob's. Ann's screen stays
        // open, and the tree is disabled.
        QVERIFY(!f->IsLoaded() && !marriages->IsLoaded() && !bobScreen->IsLoaded());
        QVERIFY(annScreen->IsLoaded());
        QVERIFY(!h.treeEnabled);
        QCOMPARE(h.personEntries, (QStringList{QStringLiteral("Whole Family"), Ann}));
        QCOMPARE(bobRecords(h.id(Bob)), 0);
        QCOMPARE(members(), 1);
    }

    void theLoginGuardsEveryChange() {
        Household h;
        gbLoggedIn = false;
        auto* f = open();
        // Logged out, the name box is locked and the check boxes are disabled.
        QVERIFY(IsLocked(f->txtFields[0]) && !f->chkFields[0]->isEnabled());
        for (QPushButton* b : {f->cmdAdd, f->cmdEdit, f->cmdDelete}) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList(3, QStringLiteral("Invalid Login")));
        QVERIFY(!f->mbAdding && !f->mbEditing);
        // An add begun while logged in is not saved once the login is gone.
        gbLoggedIn = true;
        // Access is applied again after logging back in; without this, Add would stay locked.
        SetFormAccess(*f);
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        QTest::keyClicks(f->txtFields[0], Cy);
        // The login is dropped between the start of the add and the save, so the save is refused
        // with a fourth "Invalid Login" box and the add stays open.
        gbLoggedIn = false;
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList(4, QStringLiteral("Invalid Login")));
        QVERIFY(f->mbAdding);
        QCOMPARE(members(), 2);
        // Three selector entries: "Whole Family" and the two members, with nothing added.
        QCOMPARE(h.personEntries.size(), 3);
    }

    void aFirstRunWithoutLoginAddsNothing() {
        // With no members and no login, the first-run add is refused as the screen opens; Close
        // still unloads it.
        Household h{QStringList()};
        gbLoggedIn = false;
        auto* f = open();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        QVERIFY(!f->mbAdding);
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
        QVERIFY(!f->IsLoaded());
        QCOMPARE(members(), 0);
    }

    void fieldChecks_data() {
        // box indexes txtFields: 1 is the birth date, 2 the sex and 7 the social security number.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refusal");      // title of the box, empty when accepted
        QTest::addColumn<QString>("after");
        const QString sex = QStringLiteral("Invalid Entry"), ssn = QStringLiteral("Invalid Social Security Number"),
                      date = QStringLiteral("Invalid Date");
        // Lower-case m and f are upcased when the box is left; any other letter or an empty box is
        // refused.
        QTest::newRow("sex m") << 2 << "m" << QString() << "M";
        QTest::newRow("sex f") << 2 << "f" << QString() << "F";
        QTest::newRow("sex M") << 2 << "M" << QString() << "M";
        QTest::newRow("sex x") << 2 << "x" << sex << "x";
        QTest::newRow("sex empty") << 2 << "" << sex << "";
        // Only the length decides here: 11 letters pass, while 10 and 12 characters, hyphens
        // included, are refused.
        QTest::newRow("ssn empty") << 7 << "" << QString() << "";
        QTest::newRow("ssn 11 letters") << 7 << "abcdefghijk" << QString() << "abcdefghijk";
        QTest::newRow("ssn 10") << 7 << "123-45-678" << ssn << "123-45-678";
        QTest::newRow("ssn 12") << 7 << "123-45-67890" << ssn << "123-45-67890";
        QTest::newRow("date") << 1 << "January 2, 2003" << QString() << "January 2, 2003";
        QTest::newRow("date empty") << 1 << "" << QString() << "";
        // April has 30 days, and no month 31 exists, so both dates are refused; a date spelled out
        // is accepted.
        QTest::newRow("date April 31") << 1 << "4/31/2001" << date << "4/31/2001";
        QTest::newRow("date month 31") << 1 << "31/31/2001" << date << "31/31/2001";
    }
    void fieldChecks() {
        QFETCH(int, box);
        QFETCH(QString, entry);
        QFETCH(QString, refusal);
        QFETCH(QString, after);
        Household h;
        auto* f = open();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QWidget* field = f->txtFields[box];
        field->setFocus();
        SetText(field, entry);
        // OK is queued only when a refusal box is expected.
        if (!refusal.isEmpty()) h.boxes.answer(vbOK);
        // Tab leaves the box and runs its check. On refusal, focus stays, and the entry is kept
        // and selected in full.
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(h.titles(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(QApplication::focusWidget() == field, !refusal.isEmpty());
        QCOMPARE(Text(field), after);
        if (!refusal.isEmpty()) QCOMPARE(SelectedText(field), entry);
        if (box == 2 && !refusal.isEmpty()) QCOMPARE(h.boxes.boxes[0].text, QStringLiteral("Invalid entry in the Sex field."));
        if (box == 7 && !refusal.isEmpty())
            QCOMPARE(h.boxes.boxes[0].text,
                     QStringLiteral("The SocSecNum: field has an error in it.  Check to see that all the numbers are there in "
                                    "the proper grouping and that there are no spaces between a hyphen and a number or "
                                    "between numbers within a group.\r\n\r\nBefore you Save or Cancel, you must enter the "
                                    "social security number correctly or delete the invalid entry."));
    }

    void socialSecurityHyphens_data() {
        // In keys, \b stands for Backspace and \x7f for Delete; the loop below turns them into
        // those keys.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nine digits") << "123456789" << "123-45-6789";
        QTest::newRow("typed with its hyphens") << "123-45-6789" << "123-45-6789";
        // A typed hyphen where one would be added is not doubled.
        QTest::newRow("the first hyphen typed") << "123-456789" << "123-45-6789";
        QTest::newRow("the second hyphen typed") << "12345-6789" << "123-45-6789";
        // "123" becomes "123-", and Backspace removes the hyphen. The typed "-" gives "123-"
        // again, and "45" is followed by the second hyphen at six characters.
        QTest::newRow("a hyphen after backspace") << "123\b-45" << "123-45-";
        // After Backspace takes the hyphen from "123-", the next digit goes straight after 3 and
        // no hyphen is added.
        QTest::newRow("backspace adds none") << "123\b4" << "1234";
        // Delete at the end of "123" removes nothing.
        QTest::newRow("delete adds none") << "123\b\x7f" << "123";
    }
    void socialSecurityHyphens() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        Household h;
        auto* f = open();
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        f->txtFields[7]->setFocus();
        for (QChar c : keys) {
            if (c == QLatin1Char('\b')) QTest::keyClick(f->txtFields[7], Qt::Key_Backspace);
            else if (c == QChar(0x7f)) QTest::keyClick(f->txtFields[7], Qt::Key_Delete);
            else QTest::keyClicks(f->txtFields[7], QString(c));
        }
        QCOMPARE(Text(f->txtFields[7]), expected);
    }

    void closeClosesEveryScreen() {
        Household h;
        auto* other = ownerScreen(QStringLiteral("frmAnnThings"), Ann);
        auto* f = open();
        f->txtFields[3]->setFocus();
        // Any typing marks the screen changed, so Close asks first.
        QTest::keyClicks(f->txtFields[3], QStringLiteral("x"));
        // No keeps both screens and the tree as they were.
        h.boxes.answer(vbNo);
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Close Confirmation")});
        QVERIFY(f->IsLoaded() && other->IsLoaded() && h.treeEnabled);
        h.boxes.answer(vbYes);
        f->txtFields[3]->setFocus();
        // Yes closes this screen and the other one without writing the typed text. BirthCity stays
        // NULL everywhere, and the person selector is cleared and focused.
        QTest::keyClick(f->txtFields[3], Qt::Key_Escape);       // Esc in browse mode is Close
        QCOMPARE(h.titles(), QStringList(2, QStringLiteral("Close Confirmation")));
        QVERIFY(!f->IsLoaded() && !other->IsLoaded());
        QVERIFY(!h.treeEnabled);
        QVERIFY(h.personText.isEmpty() && h.personFocused);
        QCOMPARE(members(), 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Person WHERE BirthCity IS NOT NULL")), 0);
    }

    void escWhileAddingDoesNothing() {
        Household h;
        auto* f = open();
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f->txtFields[0]);
        // Esc during an add raises no box and neither cancels nor closes.
        QTest::keyClick(f->txtFields[0], Qt::Key_Escape);
        QVERIFY(f->IsLoaded() && f->mbAdding);
        QVERIFY(h.boxes.boxes.isEmpty());
    }

    void saveAllWritesEveryMember() {
        Household h;
        auto* f = open();
        // On Bob, so the check at the end shows that Save All returns to the first member.
        f->cmdNext_Click();
        // The first Save All gets no file name back and is refused with "No File Name".
        h.boxes.answer(vbOK);
        f->mSaveAll_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("No File Name")});
        QCOMPARE(h.boxes.boxes[0].text, QStringLiteral("No file name was specified.  No file was saved."));
        const QString path = h.path(QStringLiteral("family.txt"));
        h.boxes.chooseFile(path);
        f->mSaveAll_Click();
        const FileDialogRequest& asked = h.boxes.fileRequests.last();
        QVERIFY(asked.save);
        QCOMPARE(asked.title, QStringLiteral("Save As"));
        QCOMPARE(asked.filter, QStringLiteral("Text File (*.txt)|*.txt"));
        QCOMPARE(asked.defaultExt, QStringLiteral("txt"));
        QCOMPARE(asked.initialDir, ExportFolder());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QCOMPARE(text.count(QStringLiteral("Legal Name:")), 2);
        QVERIFY(text.indexOf(Ann) < text.indexOf(Bob));
        // Both members are written in member order, Ann before Bob, and the file ends with three
        // CRLFs.
        QVERIFY(text.endsWith(QStringLiteral("\r\n\r\n\r\n")));
        QCOMPARE(shown(f), Ann);                                    // back on the first member
    }
};

// Creates the application and runs each slot; data-driven slots run once for each row of their
// _data function.
QTEST_MAIN(TestKinsheaf)
#include "tst_kinsheaf.moc"
