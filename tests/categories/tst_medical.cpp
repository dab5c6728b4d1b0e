/*
 * Tests the contacts, doctors, funeral, legal and shot-records screens by driving each one as a
 * user would and checking the database, the widgets and the message boxes together. A static table
 * describes every screen: its table, which box shows which column, its check boxes and its labels,
 * and whether its rows belong to the whole family or to one member. Small helpers insert rows into
 * the right table, read stored values back and list a combo box's items. Each slot builds a fresh
 * Household fixture, opens a screen directly or through a node of the main window's tree, acts on
 * it, and then compares. Most slots end by requiring that no message box appeared that the fixture
 * was not told to expect. initTestCase registers the screens, and that must happen before any slot
 * opens a form.
 */
#include "categories/allscreens.h"
#include "chrome/printout.h"
#include "chrome/registry.h"
#include "lists/frmmedicallog.h"
#include "lists/listfixture.h"
#include "mainwindow/mdihost.h"
#include "platform/controls.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "support/categoryfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

using kvtest::Marks;
using kvtest::ShownBox;

// The member that member screens are given as owner; h.id(Ann) is the PersonID their rows carry,
// and select(Ann) puts the name into the captions.
const QString Ann = QStringLiteral("Ann Smith");

// The shared table of a screen, and whether its rows are the whole family's rather than a member's.
struct ScreenTable : kvtest::ScreenTable {
    // True for Contacts and Doctors. Their first column is Name rather than a member's PersonID,
    // their captions name no member, and their attachment keys use 0 in place of a member id.
    bool familyWide;
};

// Built once on first use and shared by every slot and data function. A gap in a screen's box
// indexes is a drop-down rather than a text box: Contacts skips 4, its "State:" label, which
// tabOrder lists as cbFields_0 between txtFields 3 and 5. Date entries pair a stored value with
// what the screen shows, such as "2003-01-02" shown as "1/2/2003".
const std::vector<ScreenTable>& screens() {
    // clang-format off: one row per line, as a table reads
    static const std::vector<ScreenTable> all = {
        {{"frmContacts", "Contacts",
          {{0, "Name"}, {1, "Addr", 50}, {2, "Relationship", 50}, {3, "City", 50}, {5, "Zip", 10}, {6, "Email", 50},
           {7, "HomePhone", 50}, {8, "OfficePhone", 50}, {9, "Fax", 50}, {10, "CellPhone", 50}, {11, "EmergencyPhone", 50},
           {12, "Comment"}},
          {},
          {"Contact:", "Address:", "Relationship:", "City:", "State:", "Zip:", "Email:", "Home:", "Office:", "Fax:", "Cell:",
           "Emergency:", "Comment:"}},
         true},
        {{"frmDoctors", "Doctors",
          {{0, "Name"}, {1, "Clinic", 50}, {2, "PracticeType", 50}, {3, "AddrLine", 50}, {4, "City", 50}, {6, "Zip", 10},
           {7, "OfficePhone", 50}, {8, "EmergencyPhone", 50}, {9, "Fax", 50}, {10, "Comment"}},
          {},
          {"Doctor:", "Clinic:", "Type:", "Address:", "City:", "State:", "Zip:", "Office:", "Emergency:", "Fax:", "Comment:"}},
         true},
        {{"frmFuneral", "Funeral",
          {{1, "Mortuary", 50}, {2, "Phone", 50}, {3, "MortAddrLine1", 50}, {4, "MortCity", 50}, {6, "MortZip", 10},
           {7, "BodyDisposition", 50}, {8, "Cemetery", 50}, {9, "PlotLoc", 50}, {10, "AddrLine1", 50}, {11, "City", 50},
           {13, "Zip", 10}, {14, "PlotDeedsLoc"}, {15, "Comment"}},
          {"BurialInsurance", "PrePaidPlan", "LongTermCare"},
          {"Family Member:", "Mortuary:", "Phone:", "Address:", "City:", "State:", "Zip:", "Burial Type:", "Cemetery:", "Plot Loc:",
           "Address:", "City:", "State:", "Zip:", "Plot Deeds Location:", "Comment, Obituary, Headstone:", "Insurance:",
           "Prepaid Plan:", "Perpetual Care:"}},
         false},
        {{"frmLegal", "LegalInfo",
          {{1, "TrustDate", 0, "2003-01-02", "1/2/2003"}, {2, "WillLastChangedDate", 0, "2010-12-31", "12/31/2010"}, {3, "TrustsLoc"},
           {4, "WillLoc"}, {5, "PattName", 50}, {6, "PattAddr1", 50}, {7, "PattPhone", 50}, {8, "PattCity", 50}, {10, "PattZip", 10},
           {11, "Comment"}},
          {"AnyTrusts", "HaveWill", "PowerOfAttorney", "Sued", "SuitSettled", "CurrentlySuing", "InvolvedInLawsuits"},
          {"Person:", "Trust Date:", "Will Date:", "Trust Location:", "Will Location:", "Power of Attorney Name:", "Address:",
           "Phone:", "City:", "State:", "Zip:", "Comment/Will and Trust Attorneys:", "Trusts:", "Have Will:",
           "Power of Attorney Given:", "Sued:", "Suit Settled:", "Currently Suing:", "Other Lawsuits:"}},
         false},
        {{"frmShotRecords", "ShotRecords",
          {{1, "HIBDate", 50, "spring 1990", "spring 1990"}, {2, "HEPADate", 50}, {3, "HEPBDate", 50}, {4, "TWINRIXDate", 50},
           {5, "PNEUMOVAXDate", 50}, {6, "PREVNARDate", 50}, {7, "DTDate", 50}, {8, "MMRDate", 50}, {9, "IPVDate", 50},
           {10, "VARICELLADate", 50}, {11, "COMVAXDate", 50}, {12, "SMALLPOXDate", 50, "2003-01-02", "2003-01-02"}, {13, "Comment"}},
          {"ChickenPox", "Diphtheria", "Hepatitis", "Malaria", "Measles", "Mumps", "Pneumonia", "Polio", "Rubella", "ScarletFever",
           "Tonsillitis", "Tuberculosis", "Typhoid", "WhoopingCough"},
          {"Family Member:", "HIB:", "Hepatitus A:", "Hepatitus B:", "TWINRIX:", "PNEUMOVAX:", "PREVNAR:", "DT:", "MMR:", "IPV:",
           "VARICELLA", "COMVAX:", "SMALLPOX:", "Comment/Shot Record Location/Other Illnesses:", "Chicken Pox", "Diphtheria",
           "Hepatitis", "Malaria", "Measles", "Mumps", "Pneumonia", "Polio", "Rubella ", "Scarlet Fever", "Tonsillitis",
           "Tuberculosis", "Typhoid", "Whooping Cough"}},
         false},
    };
    // clang-format on
    return all;
}

// Looks up the table entry by form name; every helper below goes through it, so a form missing
// from screens() cannot be used by them.
const ScreenTable& screen(const QString& form) { return kvtest::findScreen(screens(), form); }

QString table(const QString& form) { return QString::fromLatin1(screen(form).table); }
// Counts every row of the form's table, not only Ann's.
int rows(const QString& form) { return kvtest::rowCount(table(form)); }

// One row of the form's table: Ann's on a member's screen, a named one on a family-wide screen.
qint64 addRow(const Household& h, const QString& form, const QString& column = QString(), const QVariant& value = QVariant()) {
    // Picks the owning column by screen kind: Name with "Somebody" on family-wide screens,
    // PersonID with Ann's id on member screens.
    const bool wide = screen(form).familyWide;
    const QString first = wide ? QStringLiteral("Name") : QStringLiteral("PersonID");
    const QVariant firstValue = wide ? QVariant(QStringLiteral("Somebody")) : QVariant(h.id(Ann));
    // With no column, only the owner is written. Naming the owner column itself writes the given
    // value in place of the default; for example, addRow(h, "frmFuneral", "PersonID", 9) stores
    // PersonID 9.
    if (column.isEmpty() || column == first) return kvtest::insertRow(table(form), {first}, {column.isEmpty() ? firstValue : value});
    // Any other column is written next to the default owner, so the row still belongs to Ann or
    // carries a name. The value returned is what the tests later use as the row's ID.
    return kvtest::insertRow(table(form), {first, column}, {firstValue, value});
}

QVariant stored(const QString& form, const QString& column, qint64 id) { return kvtest::stored(table(form), column, id); }

using kvtest::open;

// Each contact gets City "City n", counting from 1 in the order given, so rows of equal name can
// be told apart after a pick.
void contacts(const QStringList& names) {
    int n = 0;
    for (const QString& name : names)
        Db().execute(QStringLiteral("INSERT INTO Contacts (Name, City) VALUES (?, ?)"), {name, QStringLiteral("City %1").arg(++n)});
}

// Item texts in the box's own order, which is the order the jump list shows.
QStringList entries(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// One data row per entry of screens(), in table order, feeding the "form" column that the slots
// fetch.
void addFormRows() { kvtest::addFormRows(screens()); }

}  // namespace

// What the contacts, doctors, funeral, legal and shot records screens add to the record-screen engine.
class TestMedical : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any slot, so every form name is registered before open() or clickNode()
    // needs it.
    void initTestCase() { RegisterAllScreens(); }

    void everyBoxShowsItsColumn_data() { addFormRows(); }
    void everyBoxShowsItsColumn() {
        QFETCH(QString, form);
        Household h;
        // The row added here is the one the check reads the boxes against.
        KV_CHECK(kvtest::checkEveryBoxShowsItsColumn(screen(form), addRow(h, form), Marks::FromSecond));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // One row per screen with every fixed text that screen shows: caption, attachment key prefix,
    // Add button text, the refusal box's title and text, and the delete question.
    void theTextsOfEachScreen_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("refusalTitle");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("question");
        QTest::newRow("contacts") << "frmContacts" << "Contacts" << "Con_" << "&Add New Contact" << "No Contact Name"
                                  << "No contact name has been entered.  No contact record can be created."
                                  << "Are you sure you want to delete this contact?";
        QTest::newRow("doctors") << "frmDoctors" << "Doctors" << "Doc_" << "&Add New Doctor" << "No Doctor Name"
                                 << "No doctor name has been entered.  No doctor record can be created."
                                 << "Are you sure you want to delete this doctor?";
        // Member screens put the selected member's name after " -- " in the caption, which is why
        // the slot selects Ann first.
        QTest::newRow("funeral") << "frmFuneral" << "Funeral Information Of -- Ann Smith" << "Fun_" << "&Add New Funeral Info"
                                 << "No Family Member"
                                 << "No family member has been entered.  No funeral information can be created."
                                 << "Are you sure you want to delete this funeral information?";
        QTest::newRow("legal") << "frmLegal" << "Legal Information Of -- Ann Smith" << "Lgl_" << "&Add New Legal Info"
                               << "No Family Member" << "No family member has been entered.  No legal information can be created."
                               << "Are you sure you want to delete this legal information?";
        QTest::newRow("shot records") << "frmShotRecords" << "Shot Records/Medical History Of -- Ann Smith" << "SRM_"
                                      << "&Add New Medical Info" << "No Family Member"
                                      << "No family member has been entered.  No shot records/medical history information can be created."
                                      << "Are you sure you want to delete this shot records/medical history information?";
    }
    void theTextsOfEachScreen() {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, prefix);
        QFETCH(QString, add);
        QFETCH(QString, refusalTitle);
        QFETCH(QString, refusal);
        QFETCH(QString, question);
        Household h;
        // Selecting Ann makes her the owner whose name the member screens' captions and keys use.
        h.select(Ann);
        const bool wide = screen(form).familyWide;
        // The single row that the screen opens on, so the attachment key can be predicted.
        const qint64 id = addRow(h, form);
        auto* f = open(form);
        QCOMPARE(f->Caption(), caption);
        QCOMPARE(f->cmdAdd->text(), add);
        // A row of the whole family is keyed by no member, so its documents follow it under any selection.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(prefix).arg(wide ? 0 : h.id(Ann)).arg(id));
        KV_CHECK(kvtest::checkDeleteQuestion(h, f, question));
        // Nothing named: the name box of a family-wide screen, else the owner.
        KV_CHECK(kvtest::checkNoOwnerRefused(h, f, wide ? static_cast<QWidget*>(f->txtFields[0]) : f->cbFields[0], refusalTitle, refusal,
                                             table(form)));
        // After the refusal the screen is still adding, so the tree stays disabled.
        QVERIFY(!h.treeEnabled);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Each screen from its node on a household with no rows of it: add, save, edit, cancel, print,
    // export, save all, attachments, delete.
    void wholeCycle_data() {
        // node is the tree node number clicked, probe the index of the text box typed into, and
        // column the table column that box writes.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("node");
        QTest::addColumn<int>("probe");
        QTest::addColumn<QString>("column");
        QTest::newRow("contacts at the root") << "frmContacts" << 83 << 0 << "Name";
        QTest::newRow("doctors") << "frmDoctors" << 69 << 0 << "Name";
        QTest::newRow("funeral") << "frmFuneral" << 74 << 1 << "Mortuary";
        // The legal screen appears under two tree nodes, and both rows must run the whole cycle
        // alike.
        QTest::newRow("legal under financial") << "frmLegal" << 57 << 5 << "PattName";
        QTest::newRow("legal in case of loss") << "frmLegal" << 75 << 5 << "PattName";
        QTest::newRow("shot records") << "frmShotRecords" << 71 << 1 << "HIBDate";
    }
    // The household starts with no rows of the form, so reaching the screen from its node puts it
    // straight into adding.
    void wholeCycle() {
        QFETCH(QString, form);
        QFETCH(int, node);
        QFETCH(int, probe);
        QFETCH(QString, column);
        Household h;
        const bool wide = screen(form).familyWide;
        auto* host = kvtest::showHost();
        auto* f = kvtest::clickNode(host, node, form);
        QVERIFY(f && f->IsLoaded());
        QVERIFY(f->mbAdding);
        // While adding, the tree is disabled until the save or cancel ends the add.
        QVERIFY(!host->tvTree->isEnabled());
        // A family-wide screen with no rows has nothing in its jump list yet.
        if (wide) QCOMPARE(f->cbSelect->count(), 0);
        // Member screens will not save without an owner, so the owner drop-down is filled before
        // typing.
        if (!wide) SetText(f->cbFields[0], QStringLiteral("Ann Smith"));
        QTest::keyClicks(f->txtFields[probe], QStringLiteral("First"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->mbAdding);
        QCOMPARE(rows(form), 1);
        const qint64 id = f->txtID->text().toLongLong();
        QCOMPARE(stored(form, column, id).toString(), QStringLiteral("First"));
        // The one saved row is both the current row and the only one.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));
        QVERIFY(host->tvTree->isEnabled());
        // Saving a family-wide row refills the jump list, here with the probe text because the
        // probe is the name box.
        if (wide) QCOMPARE(entries(f->cbSelect), QStringList{QStringLiteral("First")});

        // An edit that is saved reaches the table, while a second edit ended by Cancel restores
        // both the box and the stored value.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        SelectAllText(f->txtFields[probe]);
        QTest::keyClicks(f->txtFields[probe], QStringLiteral("Second"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(stored(form, column, id).toString(), QStringLiteral("Second"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        SelectAllText(f->txtFields[probe]);
        QTest::keyClicks(f->txtFields[probe], QStringLiteral("Thrown away"));
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(Text(f->txtFields[probe]), QStringLiteral("Second"));
        QCOMPARE(stored(form, column, id).toString(), QStringLiteral("Second"));

        // Printed lines read "label - value", the same shape as "State: - Ohio" in the funeral
        // test.
        const QString line = Text(f->lblLabels[probe]) + QStringLiteral(" - Second");
        kvtest::Written written;
        // Fills written with the printed page, the single-record export and the export of all
        // records.
        KV_CHECK(kvtest::printAndExport(h, f, written));
        QVERIFY(written.page.contains(QStringLiteral("Second")));
        QVERIFY(written.one.contains(line));
        QVERIFY(written.all.contains(line));
        const kvtest::AttachSeen seen = kvtest::openAttachments(f);
        // The attachments dialog must use the same key as gvAttachmentKey in theTextsOfEachScreen.
        QCOMPARE(seen.key, QStringLiteral("%1%2_%3").arg(f->desc().keyPrefix).arg(wide ? 0 : h.id(Ann)).arg(id));
        // The family-wide screens leave the dialog its own heading.
        QCOMPARE(seen.heading, wide ? QStringLiteral("Name: ") + gsPersonName : QStringLiteral("Name:  Ann Smith"));

        // Deleting the only row unloads the screen and gives the tree back.
        KV_CHECK(kvtest::deleteTheOnlyRow(h, f, table(form)));
        QVERIFY(!f->IsLoaded());
        QVERIFY(host->tvTree->isEnabled());
        host->Unload();
    }

    // The jump list: every name in the screen's order (as people read names, case aside), duplicates too;
    // a pick shows the first row of exactly that name, case and all, with its attachment count.
    void jumpListFindsTheFirstExactName() {
        Household h;
        // Inserted as bob (City 1, id 1), Bob (City 2), Adams (City 3), Bob (City 4); ids follow
        // insertion in a fresh table.
        contacts({QStringLiteral("bob"), QStringLiteral("Bob"), QStringLiteral("Adams"), QStringLiteral("Bob")});
        auto* f = open(QStringLiteral("frmContacts"));
        // Sorted without regard to case, with rows of equal name kept in their insertion order.
        // The screen's record order is the same, so the position in the list equals the record
        // number.
        QCOMPARE(entries(f->cbSelect), (QStringList{"Adams", "bob", "Bob", "Bob"}));
        QCOMPARE(Text(f->txtFields[0]), QStringLiteral("Adams"));
        // The name is shown selected on opening.
        QCOMPARE(SelectedText(f->txtFields[0]), QStringLiteral("Adams"));
        // Key 'Con_0_1' is the attachment key of row id 1, the lower-case bob, so only that row
        // counts one attachment.
        Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum, fileName) VALUES ('Con_0_1', 1, 'x.pdf')"));
        // "bob" must not match the two "Bob" rows: City 1 and record 2 prove the exact-case row
        // was found.
        emit f->cbSelect->textActivated(QStringLiteral("bob"));
        QCOMPARE(Text(f->txtFields[3]), QStringLiteral("City 1"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 2 of 4"));
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  1"));
        // Item 2 is "Bob". Of the two rows with that name, the first in record order is City 2
        // (record 3), not City 4.
        emit f->cbSelect->textActivated(f->cbSelect->itemText(2));
        QCOMPARE(Text(f->txtFields[3]), QStringLiteral("City 2"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 3 of 4"));
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  0"));
        // Typing in it searches nothing and changes nothing.
        f->cbSelect->setFocus();
        // Typed text and Return do not search; City 2 stays and bChange stays false, so nothing
        // counts as edited.
        QTest::keyClicks(f->cbSelect, QStringLiteral("adams"));
        QTest::keyClick(f->cbSelect, Qt::Key_Return);
        f->txtFields[3]->setFocus();
        QCOMPARE(Text(f->txtFields[3]), QStringLiteral("City 2"));
        QVERIFY(!f->bChange);
        f->cbSelect->setFocus();
        // Arrow keys change the current item, and that counts as a pick: item 3 leads to record 4.
        QTest::keyClick(f->cbSelect, Qt::Key_Down);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 4 of 4"));
        // A choice from the dropped list is a pick.
        f->cbSelect->showPopup();
        QAbstractItemView* list = f->cbSelect->view();
        list->setCurrentIndex(list->model()->index(1, 0));
        // Return on item 1 of the open popup picks "bob", which is record 2.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 2 of 4"));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Save's own order: the name is required, the new row shows the first name, the jump list is filled
    // again and the tree comes back as the very last step.
    void saveOfAFamilyWideRow() {
        Household h;
        contacts({QStringLiteral("Carl")});
        auto* f = open(QStringLiteral("frmContacts"));
        struct Call {
            bool on;
            QStringList list;
            bool browse;
            QString status;
        };
        std::vector<Call> calls;
        // Replaces the main window's tree switch with a recorder. It keeps the jump list, the
        // browse state and the status at the moment of each call, so the test can see what was
        // already done when the tree came back.
        MainWindow().setTreeEnabled = [&](bool on) {
            h.treeEnabled = on;
            calls.push_back({on, entries(f->cbSelect), f->cmdAdd->isVisible(), f->lblStatus->text()});
        };
        f->cmdAdd_Click();
        // Adding locks both the tree and the jump list.
        QVERIFY(!h.treeEnabled && !f->cbSelect->isEnabled());
        // A write that fails keeps the row being added and the tree taken; Cancel gives it back.
        Db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Contacts BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QTest::keyClicks(f->txtFields[0], QStringLiteral("Anna"));
        // Answers the error box that the failed write raises.
        h.boxes.answer(vbOK);
        f->cmdUpdate_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Update Error")});
        QVERIFY(f->mbAdding && !h.treeEnabled);
        // Cancel after a failed write must still give back the tree and the list and show the row
        // from before, Carl.
        f->cmdCancel_Click();
        QVERIFY(h.treeEnabled && f->cbSelect->isEnabled());
        QCOMPARE(Text(f->txtFields[0]), QStringLiteral("Carl"));
        Db().execute(QStringLiteral("DROP TRIGGER refuse"));

        f->cmdAdd_Click();
        QTest::keyClicks(f->txtFields[0], QStringLiteral("Anna"));
        // Only the calls made by this save are counted.
        calls.clear();
        f->cmdUpdate_Click();
        // One call only, and it already sees the refilled list, the browse buttons and the new
        // status, which proves the tree comes back after everything else.
        QCOMPARE(calls.size(), size_t(1));
        QVERIFY(calls[0].on && calls[0].browse);
        QCOMPARE(calls[0].list, (QStringList{"Anna", "Carl"}));
        QCOMPARE(calls[0].status, QStringLiteral("Record: 1 of 2"));
        QCOMPARE(Text(f->txtFields[0]), QStringLiteral("Anna"));

        // A renamed row stays where it was; the list takes the new order and still finds it.
        f->cmdNext_Click();
        f->cmdEdit_Click();
        SetText(f->txtFields[0], QStringLiteral("Aaron"));
        f->cmdUpdate_Click();
        QCOMPARE(entries(f->cbSelect), (QStringList{"Aaron", "Anna"}));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 2 of 2"));
        f->cmdFirst_Click();
        // Picking Aaron from record 1 still finds it at record 2.
        emit f->cbSelect->textActivated(QStringLiteral("Aaron"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 2 of 2"));
        // A delete fills the list again.
        h.boxes.answer(vbYes);
        f->cmdDelete_Click();
        // The deleted Aaron is gone from the refilled list.
        QCOMPARE(entries(f->cbSelect), QStringList{"Anna"});
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Whoever is selected, every row is shown; every run past either end beeps.
    void familyWideRowsBeepAtEitherEnd() {
        Household h;
        // A member is selected, yet the family-wide screen ignores that choice for its caption and
        // rows.
        h.select(QStringLiteral("Bob Smith"));
        contacts({QStringLiteral("One"), QStringLiteral("Two")});
        auto* f = open(QStringLiteral("frmContacts"));
        QCOMPARE(f->Caption(), QStringLiteral("Contacts"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 2"));
        // Previous at the first row beeps once and stays.
        f->cmdPrevious_Click();
        QCOMPARE(h.boxes.beeps, 1);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 2"));
        // Next from row 1 moves without a beep; the next one runs past the end and beeps, making
        // two.
        f->cmdNext_Click();
        QCOMPARE(h.boxes.beeps, 1);
        f->cmdNext_Click();
        QCOMPARE(h.boxes.beeps, 2);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 2 of 2"));
        QCOMPARE(Text(f->txtFields[0]), QStringLiteral("Two"));
        QCOMPARE(f->findChild<QAction*>(QStringLiteral("tbOpen"))->toolTip(), QStringLiteral("Open database"));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // The medical log reads the doctors anew at each opening: a new, renamed or deleted doctor is seen
    // there, apostrophe and all.
    void theMedicalLogSeesTheDoctors() {
        Household h;
        auto* f = open(QStringLiteral("frmDoctors"));
        // With no doctors yet the screen opens adding.
        QVERIFY(f->mbAdding);
        // The apostrophe checks that the name survives being written and read back on both
        // screens.
        QTest::keyClicks(f->txtFields[0], QStringLiteral("Dr. O'Brien"));
        f->cmdUpdate_Click();
        const qint64 doctor = f->txtID->text().toLongLong();
        // Registers the dialog handler before the click, since the dialog opens inside
        // cmdAdd_Click, and returns the doctor names the dialog offered.
        auto offered = [](frmMedicalLog* log) {
            QStringList seen;
            kvtest::answerDialog<frmMedLogEdit>([&seen](frmMedLogEdit& d) { seen = entries(d.cbDoctorName); }, false);
            log->cmdAdd_Click();
            return seen;
        };
        auto* log = kvtest::openList<frmMedicalLog>();
        QCOMPARE(offered(log), QStringList{"Dr. O'Brien"});
        kvtest::answerDialog<frmMedLogEdit>([](frmMedLogEdit& d) {
            SetText(d.cbPatientName, QStringLiteral("Ann Smith"));
            SetText(d.cbDoctorName, QStringLiteral("Dr. O'Brien"));
            SetText(d.txtStartDate, QStringLiteral("1/2/2003"));
        });
        log->cmdAdd_Click();
        // The log row stores the doctor's ID, not the name, so a rename shows through the join.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT MedicalID FROM MedicalLog")).toLongLong(), doctor);
        log->Unload();

        f->cmdEdit_Click();
        SetText(f->txtFields[0], QStringLiteral("Dr. O'Brien Jr."));
        f->cmdUpdate_Click();
        log = kvtest::openList<frmMedicalLog>();
        // Column 4 of the log's grid shows the doctor's current name, read again at this opening.
        QCOMPARE(kvtest::gridColumn(log, 4), QStringList{"Dr. O'Brien Jr."});
        QCOMPARE(offered(log), QStringList{"Dr. O'Brien Jr."});
        log->Unload();

        h.boxes.answer(vbYes);
        f->cmdDelete_Click();
        log = kvtest::openList<frmMedicalLog>();
        // After the doctor is deleted the log row remains with an empty doctor name, and the
        // dialog offers no doctors.
        QCOMPARE(kvtest::gridColumn(log, 4), QStringList{""});
        QCOMPARE(offered(log), QStringList());
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // What can be typed into every text box is stored and shown back as typed, up to its limit.
    void everyTextBoxKeepsWhatIsTyped_data() { addFormRows(); }
    void everyTextBoxKeepsWhatIsTyped() {
        QFETCH(QString, form);
        Household h;
        const qint64 id = addRow(h, form);
        auto* f = open(form);
        f->cmdEdit_Click();
        std::vector<std::pair<const FieldDesc*, QString>> typed;
        for (const FieldDesc& fd : f->desc().fields) {
            // Only text and memo boxes are typed into; check boxes and drop-downs are skipped.
            if (fd.kind != FieldKind::Text && fd.kind != FieldKind::Memo) continue;
            // Every box gets its own text because the index is included. For index 1, "Zoë
            // O'Neil-Ångström 1 " is 22 characters, so four copies make 88.
            const QString text = QStringLiteral("Zoë O'Neil-Ångström %1 ").arg(fd.index).repeated(4);
            // Focus and select-all make the typing replace the row's current value.
            f->txtFields[fd.index]->setFocus();
            SelectAllText(f->txtFields[fd.index]);
            kvtest::typeKeys(f->txtFields[fd.index], text);
            // The expected text is cut at the box's limit, so 88 typed characters in a box limited
            // to 50 keep the first 50. A limit of 0 means the whole text is expected.
            typed.push_back({&fd, fd.maxLength ? text.left(fd.maxLength) : text});
        }
        f->cmdUpdate_Click();
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        QVERIFY(!f->mbEditing);
        // Each box is checked both in the table and on the screen after the save.
        for (const auto& [fd, text] : typed) {
            QVERIFY2(stored(form, fd->column, id).toString() == text, qPrintable(fd->column));
            QVERIFY2(Text(f->txtFields[fd->index]) == text, qPrintable(fd->column));
        }
    }

    // A name of blanks is a name; only an empty one is refused.
    void aNameOfBlanksIsStored() {
        Household h;
        auto* f = open(QStringLiteral("frmContacts"));
        // Three blanks are not empty, so the add is saved rather than refused.
        QTest::keyClicks(f->txtFields[0], QStringLiteral("   "));
        f->cmdUpdate_Click();
        QVERIFY(!f->mbAdding);
        QCOMPARE(Db().scalar(QStringLiteral("SELECT Name FROM Contacts")).toString(), QStringLiteral("   "));
        QCOMPARE(entries(f->cbSelect), QStringList{"   "});
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    void anOwnerWithAnApostropheAndAccents() {
        // The household holds exactly these two members, so the owner drop-down offers a name with
        // an accent and an apostrophe.
        Household h({QStringLiteral("Zoë O'Neil"), QStringLiteral("Bob Smith")});
        auto* f = open(QStringLiteral("frmFuneral"));
        SetText(f->cbFields[0], QStringLiteral("Zoë O'Neil"));
        QTest::keyClicks(f->txtFields[1], QStringLiteral("Hill's"));
        f->cmdUpdate_Click();
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        // The owner is stored as the member's id, found from the accented name.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT PersonID FROM Funeral")).toLongLong(), h.id(QStringLiteral("Zoë O'Neil")));
        QCOMPARE(Text(f->cbFields[0]), QStringLiteral("Zoë O'Neil"));
        // The key prefix for the funeral screen is "Fun_", followed by the owner id and then the
        // row id.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("Fun_%1_%2").arg(h.id(QStringLiteral("Zoë O'Neil"))).arg(f->txtID->text()));
    }

    // The mortuary's and the cemetery's states are two lists, each with its own column and printed place.
    void theFuneralHasAStateForEachAddress() {
        Household h;
        // MortState feeds drop-down 1 (mortuary) and State feeds drop-down 2 (cemetery).
        Db().execute(QStringLiteral("INSERT INTO Funeral (PersonID, MortState, State) VALUES (?, 'Ohio', 'Texas')"), {h.id(Ann)});
        auto* f = open(QStringLiteral("frmFuneral"));
        QCOMPARE(f->cbFields[1]->currentText(), QStringLiteral("Ohio"));
        QCOMPARE(f->cbFields[2]->currentText(), QStringLiteral("Texas"));
        const QString text = CreateFileDoc(*f);
        QVERIFY(text.indexOf(QStringLiteral("State: - Ohio")) >= 0);
        // In print, the mortuary's state comes before the cemetery's.
        QVERIFY(text.indexOf(QStringLiteral("State: - Ohio")) < text.indexOf(QStringLiteral("State: - Texas")));
        // A new row saved without a choice takes the first state in both.
        f->cmdAdd_Click();
        // Add sets both state drop-downs to the first entry of the state list.
        QCOMPARE(f->cbFields[1]->currentText(), QStringLiteral("Alabama"));
        QCOMPARE(f->cbFields[2]->currentText(), QStringLiteral("Alabama"));
        f->cmdUpdate_Click();
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        // The newest row is found by the highest ID.
        QCOMPARE(Db().rows(QStringLiteral("SELECT MortState, State FROM Funeral ORDER BY ID DESC")).front(),
                 (QVariantList{QStringLiteral("Alabama"), QStringLiteral("Alabama")}));
    }

    // While adding, leaving any of the funeral's three drop-downs checks the owner typed.
    void leavingAnyDropDownChecksTheOwner_data() {
        QTest::addColumn<int>("combo");
        QTest::newRow("owner") << 0;
        QTest::newRow("mortuary state") << 1;
        QTest::newRow("cemetery state") << 2;
    }
    void leavingAnyDropDownChecksTheOwner() {
        QFETCH(int, combo);
        Household h;
        auto* f = open(QStringLiteral("frmFuneral"));
        // "Nobody" is not a household member, so leaving the box must raise the no-match box.
        SetText(f->cbFields[0], QStringLiteral("Nobody"));
        f->cbFields[combo]->setFocus();
        h.boxes.answer(vbOK);
        // Tab goes to whichever widget actually has focus, because an editable drop-down may pass
        // focus to its own editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("No Matching Family Member")});
        // After the refusal, focus returns to the drop-down or to its editor.
        QVERIFY(f->cbFields[combo]->hasFocus() || f->cbFields[combo]->isAncestorOf(QApplication::focusWidget()));
    }

    // The legal screen's two dates: empty is stored as nothing, a date as a date, anything else is
    // refused on leaving the box; the other date is written again unchanged.
    void legalDates_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariant>("after");
        // A date written out in words is accepted and stored in year-month-day form.
        QTest::newRow("trust date spelled out") << 1 << "TrustDate" << "January 2, 2003" << "" << QVariant("2003-01-02");
        QTest::newRow("trust date a word") << 1 << "TrustDate" << "someday" << "Invalid Trust Date" << QVariant();
        QTest::newRow("impossible will date") << 2 << "WillLastChangedDate" << "2/30/2005" << "Invalid Will Date" << QVariant();
        QTest::newRow("will date emptied") << 2 << "WillLastChangedDate" << "" << "" << QVariant();
        // A two-digit year is read as 2005.
        QTest::newRow("will date short year") << 2 << "WillLastChangedDate" << "3/4/05" << "" << QVariant("2005-03-04");
    }
    void legalDates() {
        QFETCH(int, index);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QVariant, after);
        Household h;
        Db().execute(
            QStringLiteral("INSERT INTO LegalInfo (PersonID, TrustDate, WillLastChangedDate) VALUES (?, '1999-05-06', '2001-01-01')"),
            {h.id(Ann)});
        KV_CHECK(kvtest::editTypeAndSave(h, open(QStringLiteral("frmLegal")), index, typed, refusal));
        const auto row = Db().rows(QStringLiteral("SELECT TrustDate, WillLastChangedDate FROM LegalInfo")).front();
        // The value the edited column had before, which a refused entry must leave alone.
        const QVariant before = index == 1 ? QVariant("1999-05-06") : QVariant("2001-01-01");
        if (refusal.isEmpty()) {
            // Row columns are TrustDate, then WillLastChangedDate. For index 1, row[0] is the
            // edited date and row[1] the other; for index 2 it is the reverse.
            QCOMPARE(row[index - 1], after);
            QCOMPARE(row[2 - index], index == 1 ? QVariant("2001-01-01") : QVariant("1999-05-06"));
        } else {
            // A refused date is not written, so the old value stays.
            QCOMPARE(row[index - 1], before);
        }
    }

    // Both "Legal Matters" nodes bring up the one screen, which keeps its row; the dates follow the rows.
    void legalFromTwoNodesAndItsDates() {
        Household h;
        // Two of Ann's rows; the screen shows stored dates as month/day/year.
        for (const char* date : {"2003-01-02", "2004-02-03"})
            Db().execute(QStringLiteral("INSERT INTO LegalInfo (PersonID, TrustDate) VALUES (?, ?)"),
                         {h.id(Ann), QString::fromLatin1(date)});
        auto* host = kvtest::showHost();
        auto* f = kvtest::clickNode(host, 57, QStringLiteral("frmLegal"));
        QVERIFY(f);
        // The second row's trust date, 2004-02-03, shows as 2/3/2004.
        f->cmdNext_Click();
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("2/3/2004"));
        // The other legal node brings back the same form instance, still on record 2.
        host->tvTree_NodeClick(75);
        QCOMPARE(FindForm(QStringLiteral("frmLegal")), f);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 2 of 2"));
        // What an add typed goes with its Cancel.
        f->cmdAdd_Click();
        SetText(f->txtFields[1], QStringLiteral("5/6/2007"));
        f->cmdCancel_Click();
        // Cancel drops the typed date and shows the current row again.
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("2/3/2004"));
        f->cmdPrevious_Click();
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("1/2/2003"));
        // The power of attorney's name is "Name:" on the screen and its full label in print.
        QVERIFY(!f->lblLabels[5]->isVisible());
        bool nameShown = false;
        for (QLabel* l : f->frames[2]->findChildren<QLabel*>()) nameShown |= l->text() == QLatin1String("Name:") && l->isVisible();
        QVERIFY(nameShown);
        QVERIFY(CreateFileDoc(*f).contains(QStringLiteral("Power of Attorney Name: - ")));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    // Opened for a member without shot records by someone not logged in: browse, no row, no message.
    // Logged in later, Add starts adding.
    void shotRecordsWithNoRowAndNoLogin() {
        Household h;
        // Only Bob has a shot-records row; Ann, selected later, has none.
        Db().execute(QStringLiteral("INSERT INTO ShotRecords (PersonID, HIBDate) VALUES (?, 'Bob''s')"),
                     {h.id(QStringLiteral("Bob Smith"))});
        // Not logged in, the screen opens to browse instead of adding and shows no message.
        gbLoggedIn = false;
        auto* host = kvtest::showHost();
        h.select(Ann);
        auto* f = kvtest::clickNode(host, 71, QStringLiteral("frmShotRecords"));
        QVERIFY(f && f->IsLoaded());
        QVERIFY(!f->mbAdding && f->cmdAdd->isVisible());
        QCOMPARE(Text(f->txtFields[1]), QString());
        QCOMPARE(f->mnuHelp->text(), QStringLiteral("Contents and Indexq"));
        QVERIFY(h.boxes.boxes.isEmpty());
        // Nothing to move to, print or export (the engine's rule for a screen with no row).
        f->cmdNext_Click();
        f->Toolbar1_ButtonClick(QStringLiteral("tbPrintAll"));
        QCOMPARE(h.boxes.printLog->documents, 0);
        QVERIFY(h.boxes.boxes.isEmpty());
        gbLoggedIn = true;
        // Once logged in, the same Add button starts adding.
        f->cmdAdd_Click();
        QVERIFY(f->mbAdding);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    // A file written before these screens had their columns gains them on opening, and keeps its rows.
    void anOlderFileGainsTheColumns() {
        Household h;
        const QStringList tables{"Contacts", "Doctors", "Funeral", "LegalInfo", "ShotRecords"};
        for (const QString& t : tables) {
            // Each table is recreated with only its key (and Name or PersonID), plus one row with
            // ID 7, so opening must add every other column.
            kvtest::stubTable(Db(), t,
                              t == QLatin1String("Contacts")  ? QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT")
                              : t == QLatin1String("Doctors") ? QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT")
                                                              : QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT, PersonID INTEGER"));
            Db().execute(QStringLiteral("INSERT INTO %1 (ID) VALUES (7)").arg(t));
        }
        // Opening the database is the step that adds the missing columns.
        h.openDatabase();
        for (const ScreenTable& s : screens()) {
            QCOMPARE(kvtest::missingColumns(Db().columns(QString::fromLatin1(s.table)), s), QStringList());
            // The stub's single row survives the change.
            QCOMPARE(rows(QString::fromLatin1(s.form)), 1);
        }
        // Opening also creates the Contacts_Name index, exactly once.
        QVERIFY(Db().scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Contacts_Name'")).toInt() == 1);
    }

    // Tab walks the fields row by row, then the buttons, then (with an owner) the owner, and round again.
    void tabOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // The command buttons' names in their tab order, shared with other screens.
        const QStringList buttons = kvtest::CommandButtons;
        using kvtest::names;
        // Contacts tabs from the jump list to boxes 0, 1, 3, then the state drop-down, then Zip
        // (5) before Relationship (2).
        QTest::newRow("contacts") << "frmContacts"
                                  << QStringList{"cbSelect"} + names("txtFields", {0, 1, 3}) + QStringList{"cbFields_0"} +
                                         names("txtFields", {5, 2, 6, 7, 8, 9, 10, 11, 12}) + buttons;
        QTest::newRow("doctors") << "frmDoctors"
                                 << QStringList{"cbSelect"} + names("txtFields", {0, 1, 2, 3, 4}) + QStringList{"cbFields_0"} +
                                        names("txtFields", {6, 7, 8, 9, 10}) + buttons;
        // Member screens start at their first field and tab to the owner drop-down only after the
        // buttons, then back round to the start.
        QTest::newRow("funeral") << "frmFuneral"
                                 << names("txtFields", {1, 2, 3, 4}) + QStringList{"cbFields_1"} + names("txtFields", {6, 7}) +
                                        names("chkFields", {0, 1, 2}) + names("txtFields", {8, 9, 10, 11}) + QStringList{"cbFields_2"} +
                                        names("txtFields", {13, 14, 15}) + buttons + QStringList{"cbFields_0"};
        QTest::newRow("legal") << "frmLegal"
                               << QStringList{"chkFields_0", "txtFields_1", "chkFields_1"} + names("txtFields", {2, 3, 4, 5}) +
                                      QStringList{"chkFields_2"} + names("txtFields", {6, 7, 8}) +
                                      QStringList{"cbFields_1", "txtFields_10"} + names("chkFields", {3, 4, 5, 6}) +
                                      QStringList{"txtFields_11"} + buttons + QStringList{"cbFields_0"};
        QTest::newRow("shot records") << "frmShotRecords"
                                      << names("txtFields", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) +
                                             names("chkFields", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) +
                                             QStringList{"txtFields_13"} + buttons + QStringList{"cbFields_0"};
    }
    void tabOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        Household h;
        addRow(h, form);
        // Opens the form on the added row and walks Tab, comparing each widget with the expected
        // order.
        kvtest::checkTabOrder(h, form, order);
    }
};

QTEST_MAIN(TestMedical)
#include "tst_medical.moc"
