/*
 * Checks the options of the shared RecordScreen one at a time. Each option gets a small ScreenDesc
 * over a table made here: a kind filter that reloads at ShowMe, a child screen over one parent, a
 * family-wide screen with a jump list, a screen command that asks the main window for a child
 * screen, and a screen with no rows. Each test builds a Household fixture, then the tables, then
 * the screen through screenOf, which builds the RecordScreen from a describe function and loads
 * it. The tests then call the screen's click handlers and check the table rows, captions,
 * message-box titles and globals such as gvAttachmentKey.
 */
#include "chrome/registry.h"
#include "platform/controls.h"
#include "records/layout.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace kv;
using namespace kv::layout;
using kvtest::Household;

namespace {

// Small tables of their own, so the options are tried apart from any category.
void makeTables() {
    // KindRows carries PersonID and a "Type" column for the kind filter, and a State column behind
    // the mirrored state combo; the column name is quoted the same way in every statement below.
    Db().execute(
        QStringLiteral("CREATE TABLE KindRows (ID INTEGER PRIMARY KEY AUTOINCREMENT, PersonID INTEGER, \"Type\" INTEGER, "
                       "Item TEXT, State TEXT)"));
    // TypeID and ParentID are the two values request() puts on the child screen; the child test
    // expects both to be written into each row it adds.
    Db().execute(
        QStringLiteral("CREATE TABLE ChildRows (ID INTEGER PRIMARY KEY AUTOINCREMENT, TypeID INTEGER, ParentID INTEGER, "
                       "Item TEXT)"));
    // No person column here, which matches the family-wide scope of familyDesc: its rows belong to
    // no member.
    Db().execute(QStringLiteral("CREATE TABLE FamilyRows (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Phone TEXT)"));
    // Description is the text the parent screen puts after "Inventory of " when it asks for its
    // child screen.
    Db().execute(
        QStringLiteral("CREATE TABLE ParentRows (ID INTEGER PRIMARY KEY AUTOINCREMENT, PersonID INTEGER, Item TEXT, "
                       "Description TEXT)"));
}

// A kind-filtered screen that reads its rows at every ShowMe, with a state list.
ScreenDesc kindDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmKindRows");
    s.table = QStringLiteral("KindRows");
    s.captionPrefix = QStringLiteral("Loans Of -- ");
    s.keyPrefix = QStringLiteral("Knd_");
    s.addCaption = QStringLiteral("&Add");
    s.noOwnerEnd = QStringLiteral("loan can be created.");
    s.deleteText = QStringLiteral("Delete?");
    // Only rows with Type 3 are read, and a row added here is written with Type 3;
    // kindFilterAndShowMeReload checks both.
    s.kind.code = 3;
    // With this load path nothing is read when the screen loads, so RecordCount is 0 until the
    // first ShowMe.
    s.loadPath = LoadPath::ShowMe;
    s.loadErrorBox = false;
    // Field 0 is the hidden owner box, field 1 is bound to Item, and field 2 has no column of its
    // own: it mirrors combo 1, so it shows the State of the current row, for example "Ohio".
    s.fields = {
        Field(0, QString(), QStringLiteral("Owner:"), {.kind = FieldKind::Hidden, .frame = -1}),
        Field(1, QStringLiteral("Item"), QStringLiteral("Item:"),
              {.maxLength = 50, .frame = -1, .labelGeometry = {120, 900, 1200, 255}, .geometry = Box(1440, 900, 3000)}),
        Field(2, QString(), QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = -1, .labelGeometry = {120, 1300, 1200, 255}}),
    };
    // Combo 0 sits at the owner's place at the top; combo 1 is bound to State and fills field 2
    // through its mirror index. Its two fixed items are why the count stays 2 after every reload.
    s.combos = {
        Combo(0, QString(), 0, {.frame = -1, .geometry = ListBox(1440, 500, 3000)}),
        Combo(1, QStringLiteral("State"), 2,
              {.items = {QStringLiteral("Iowa"), QStringLiteral("Ohio")}, .mirror = 2, .frame = -1, .geometry = ListBox(1440, 1300, 3000)}),
    };
    // Runs last in every describe function here, after all fields and combos are set.
    CategoryLayout(s);
    return s;
}

// A child screen over one parent record.
ScreenDesc childDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmInventory");
    s.designCaption = QStringLiteral("Inventory");
    s.table = QStringLiteral("ChildRows");
    s.keyPrefix = QStringLiteral("Inv_");
    s.addCaption = QStringLiteral("&Add New Item");
    s.noOwnerEnd = QStringLiteral("item can be created.");
    s.deleteText = QStringLiteral("Delete?");
    // In Parent mode the rows are chosen by the type and parent IDs that request() writes, not by
    // the selected member.
    s.ownerMode = OwnerMode::Parent;
    s.loadPath = LoadPath::ShowMe;
    // Ordering by ID keeps rows in insert order, so the expected list is couch, then lamp.
    s.parentOrder = QStringLiteral("ID");
    // Makes Previous on the first row and Next on the last row each beep once; the child test
    // counts exactly 2.
    s.beepAtEnds = true;
    // While a row is added here, the family tree stays enabled.
    s.touchesTree = false;
    s.attachmentsHeading = AttachmentsHeading::Caption;
    // Owner and Location are unbound and locked. They show the parent's owner name and the
    // location passed in by request(), so Item in field 2 is the only column that is written.
    s.fields = {
        Field(0, QString(), QStringLiteral("Owner:"),
              {.frame = -1, .labelGeometry = {120, 500, 1200, 255}, .geometry = Box(1440, 500, 3000)}),
        Field(1, QString(), QStringLiteral("Location:"),
              {.maxLength = 50, .frame = -1, .labelGeometry = {120, 900, 1200, 255}, .geometry = Box(1440, 900, 3000)}),
        Field(2, QStringLiteral("Item"), QStringLiteral("Item:"),
              {.maxLength = 50, .frame = -1, .labelGeometry = {120, 1300, 1200, 255}, .geometry = Box(1440, 1300, 3000)}),
    };
    s.attachmentsGeometry = {5000, 500, 1635, 255};
    // Only the Item box comes before the shared tail of the tab order, because the other two boxes
    // are locked.
    s.tabOrder = QStringList{Txt(2)} + TabTail();
    CategoryLayout(s);
    return s;
}

// A family-wide screen with a jump list.
ScreenDesc familyDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmFamilyRows");
    s.designCaption = QStringLiteral("Contacts");
    s.table = QStringLiteral("FamilyRows");
    s.captionPrefix = QStringLiteral("Contacts");
    // With this off, the caption stays "Contacts" even while Ann is selected.
    s.captionNamesMember = false;
    s.keyPrefix = QStringLiteral("Con_");
    s.addCaption = QStringLiteral("&Add");
    s.deleteText = QStringLiteral("Delete?");
    // No owner and family-wide scope put no member ID into the attachment key: the key reads
    // "Con_0_" followed by the row ID.
    s.ownerMode = OwnerMode::None;
    s.scope = RowScope::FamilyWide;
    // The jump list and the rows follow Name order.
    s.orderColumn = QStringLiteral("Name");
    s.beepAtEnds = true;
    // A save with field 0 (Name) empty is refused with requiredTitle and requiredText instead of a
    // generic box.
    s.requiredField = 0;
    s.requiredTitle = QStringLiteral("No Contact Name");
    s.requiredText = QStringLiteral("No contact name has been entered.  No contact record can be created.");
    // The tree is disabled while a contact is added and enabled again only after the save goes
    // through, not when the add starts.
    s.treeLastOnSave = true;
    // Label text, label box and list box of the jump list, which is cbSelect on the screen.
    s.jumpList = JumpListDesc{QStringLiteral("Select a Contact:"), {120, 480, 2000, 255}, ListBox(2200, 480, 3000)};
    s.fields = {
        Field(0, QStringLiteral("Name"), QStringLiteral("Name:"),
              {.maxLength = 50, .frame = -1, .labelGeometry = {120, 900, 1200, 255}, .geometry = Box(1440, 900, 3000)}),
        Field(1, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = -1, .labelGeometry = {120, 1300, 1200, 255}, .geometry = Box(1440, 1300, 3000)}),
    };
    CategoryLayout(s);
    return s;
}

// A property screen that asks for its inventory.
ScreenDesc parentDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmParentRows");
    s.table = QStringLiteral("ParentRows");
    s.captionPrefix = QStringLiteral("Homes Of -- ");
    s.keyPrefix = QStringLiteral("Hom_");
    s.addCaption = QStringLiteral("&Add");
    s.noOwnerEnd = QStringLiteral("home can be created.");
    s.deleteText = QStringLiteral("Delete?");
    // One child request: the menu and toolbar command named from ChildScreen::Inventory, the
    // prefix of the child caption, and the tooltip checked below.
    s.childRequests = {{ChildScreen::Inventory, QStringLiteral("Inventory of "), QStringLiteral("Show House Inventory")}};
    // Sent as the type of each child request; the command test expects 1.
    s.parentTypeID = 1;
    s.fields = {
        Field(0, QString(), QStringLiteral("Owner:"), {.kind = FieldKind::Hidden, .frame = -1}),
        Field(1, QStringLiteral("Item"), QStringLiteral("Item:"),
              {.maxLength = 50, .frame = -1, .labelGeometry = {120, 900, 1200, 255}, .geometry = Box(1440, 900, 3000)}),
        Field(2, QStringLiteral("Description"), QStringLiteral("Description:"),
              {.frame = -1, .labelGeometry = {120, 1300, 1200, 255}, .geometry = Box(1440, 1300, 3000)}),
    };
    s.combos = {Combo(0, QString(), 0, {.frame = -1, .geometry = ListBox(1440, 500, 3000)})};
    CategoryLayout(s);
    return s;
}

// Works with any callable that returns a ScreenDesc, including the lambda in anEmptyScreenIsSafe.
// The screen is created with new and loaded at once; each test ends by calling Unload on it.
template <class Describe> RecordScreen* screenOf(Describe describe) {
    auto* s = new RecordScreen(describe());
    s->Load();
    return s;
}

// Opens a child screen for one parent as the main window does.
void request(RecordScreen* child, qint64 type, qint64 parent, qint64 owner, const QString& location) {
    SetText(child->txtFields[1], location);
    child->txtTypeID->setText(QString::number(type));
    child->txtParentID->setText(QString::number(parent));
    child->txtOwnerID->setText(QString::number(owner));
    child->ShowMe();
    child->Show();
}

// Reads the item column of every row by moving from the first row with Next. FamilyRows reads Name
// in field 0, a Parent-mode screen reads Item in field 2, and any other screen reads field 1. It
// ends on the first row again, so later checks start there. An empty recordset returns before any
// move, so no end beep is triggered.
QStringList items(RecordScreen* s) {
    QStringList out;
    if (s->rs().RecordCount() == 0) return out;
    s->cmdFirst_Click();
    for (int i = 0; i < s->rs().RecordCount(); ++i) {
        out << Text(s->txtFields[s->desc().table == QLatin1String("FamilyRows") ? 0 : (s->desc().ownerMode == OwnerMode::Parent ? 2 : 1)]);
        s->cmdNext_Click();
    }
    s->cmdFirst_Click();
    return out;
}

}  // namespace

// The options by which a category screen parts from the marriage screen's pattern, each on a small screen.
class TestEngineOptions : public QObject {
    Q_OBJECT
private slots:
    // A kind filter reads and writes only its kind; ShowMe reads the rows anew at every call, and an add in
    // progress is never read over.
    void kindFilterAndShowMeReload() {
        Household h;
        makeTables();
        const qint64 ann = h.id(QStringLiteral("Ann Smith"));
        // Rows of kinds 3, 4 and 3 for Ann: the kind-4 row must not be shown.
        for (int kind : {3, 4, 3})
            Db().execute(QStringLiteral("INSERT INTO KindRows (PersonID, \"Type\", Item, State) VALUES (?, ?, ?, 'Ohio')"),
                         {ann, kind, QStringLiteral("kind %1").arg(kind)});
        // Selects Ann so the screen reads her rows and names her in the caption.
        h.select(QStringLiteral("Ann Smith"));
        RecordScreen* s = screenOf(kindDesc);
        QCOMPARE(s->rs().RecordCount(), 0);   // nothing read before ShowMe
        s->ShowMe();
        s->Show();
        QCOMPARE(items(s), (QStringList{QStringLiteral("kind 3"), QStringLiteral("kind 3")}));
        QCOMPARE(s->Caption(), QStringLiteral("Loans Of -- Ann Smith"));
        QCOMPARE(s->cbFields[1]->count(), 2);
        // The mirror shows the first row's State, which every inserted row has as Ohio.
        QCOMPARE(Text(s->txtFields[2]), QStringLiteral("Ohio"));

        // A row added here is of the screen's kind.
        s->cmdAdd_Click();
        SetText(s->txtFields[1], QStringLiteral("new loan"));
        s->cmdUpdate_Click();
        QCOMPARE(Db().scalar(QStringLiteral("SELECT \"Type\" FROM KindRows WHERE Item = 'new loan'")).toInt(), 3);

        // Rows written meanwhile are read at the next ShowMe; the list holds each entry once.
        Db().execute(QStringLiteral("INSERT INTO KindRows (PersonID, \"Type\", Item) VALUES (?, 3, 'later')"), {ann});
        // Moving to the last row first shows that ShowMe goes back to row 1. The 4 rows are the
        // two kind-3 rows, "new loan" and "later".
        s->cmdLast_Click();
        s->ShowMe();
        QCOMPARE(s->rs().RecordCount(), 4);
        QCOMPARE(s->rs().AbsolutePosition(), 1);
        QCOMPARE(s->cbFields[1]->count(), 2);

        // An edit in progress keeps its typing: the screen says why and reads nothing.
        s->cmdEdit_Click();
        SetText(s->txtFields[1], QStringLiteral("typed"));
        // The vbOK answer is queued before the call that raises the "Screen Changes" box.
        h.boxes.clearBoxes();
        h.boxes.answer(vbOK);
        // Called while editing: the box is shown, the reload is skipped, and the typed text stays
        // in field 1.
        s->ShowMe();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QVERIFY(s->mbEditing);
        QCOMPARE(Text(s->txtFields[1]), QStringLiteral("typed"));
        s->cmdCancel_Click();
        s->Unload();
    }

    // A child screen shows one parent's rows, writes the parent into every row it adds, shows the parent's
    // owner, and beeps at both ends.
    void childScreenUnderTwoParents() {
        Household h;
        makeTables();
        const qint64 ann = h.id(QStringLiteral("Ann Smith")), bob = h.id(QStringLiteral("Bob Smith"));
        // Parent 7 has couch and lamp plus a TypeID 5 row that must be left out; parent 8 has only
        // tractor.
        Db().execute(
            QStringLiteral("INSERT INTO ChildRows (TypeID, ParentID, Item) VALUES (1, 7, 'couch'), (1, 7, 'lamp'), "
                           "(1, 8, 'tractor'), (5, 7, 'other kind')"));
        RecordScreen* s = screenOf(childDesc);
        request(s, 1, 7, ann, QStringLiteral("Main Street"));
        QCOMPARE(items(s), (QStringList{QStringLiteral("couch"), QStringLiteral("lamp")}));
        QCOMPARE(Text(s->txtFields[0]), QStringLiteral("Ann Smith"));
        QVERIFY(IsLocked(s->txtFields[0]) && IsLocked(s->txtFields[1]));
        // The key ends in 1, the ID the first inserted row (couch) gets in the fresh table, after
        // Ann's ID as owner.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("Inv_%1_1").arg(ann));
        // Beeps are reset, then Previous on the first row and Next after Last each add one.
        h.boxes.beeps = 0;
        s->cmdPrevious_Click();
        s->cmdLast_Click();
        s->cmdNext_Click();
        QCOMPARE(h.boxes.beeps, 2);

        s->cmdAdd_Click();
        QVERIFY(h.treeEnabled);   // the tree is never touched
        SetText(s->txtFields[2], QStringLiteral("rug"));
        s->cmdUpdate_Click();
        QCOMPARE(Db().scalar(QStringLiteral("SELECT TypeID || '/' || ParentID FROM ChildRows WHERE Item = 'rug'")).toString(),
                 QStringLiteral("1/7"));

        // Another parent: its rows alone, its owner's name.
        request(s, 1, 8, bob, QStringLiteral("Farm"));
        QCOMPARE(items(s), QStringList{QStringLiteral("tractor")});
        QCOMPARE(Text(s->txtFields[0]), QStringLiteral("Bob Smith"));
        QCOMPARE(Text(s->txtFields[1]), QStringLiteral("Farm"));

        // A parent whose owner is no member: Save refuses and writes nothing.
        request(s, 1, 8, 9999, QStringLiteral("Farm"));
        QCOMPARE(Text(s->txtFields[0]), QString());
        s->cmdAdd_Click();
        SetText(s->txtFields[2], QStringLiteral("orphan"));
        h.boxes.clearBoxes();
        h.boxes.answer(vbOK);
        s->cmdUpdate_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("No Family Member")});
        QCOMPARE(Db().scalar(QStringLiteral("SELECT count(*) FROM ChildRows WHERE Item = 'orphan'")).toInt(), 0);
        s->cmdCancel_Click();
        s->Unload();
    }

    // The jump list finds a row by its exact value, counts no typing as a change, and is refilled after a
    // save; the tree comes back only once the save is done.
    void jumpListSearch() {
        Household h;
        makeTables();
        // Both "baker" and "Baker" are present, so a lookup that ignored case could land on the
        // wrong row.
        for (const char* n : {"Carter", "baker", "Baker", "adams"})
            Db().execute(QStringLiteral("INSERT INTO FamilyRows (Name, Phone) VALUES (?, ?)"),
                         {QString::fromLatin1(n), QStringLiteral("phone of %1").arg(QString::fromLatin1(n))});
        h.select(QStringLiteral("Ann Smith"));
        RecordScreen* s = screenOf(familyDesc);
        s->Show();
        s->activateWindow();
        QCOMPARE(s->Caption(), QStringLiteral("Contacts"));
        QCOMPARE(s->cbSelect->count(), 4);
        // Shows the lower-case row only, because the lookup matches the exact value.
        s->cbSelect_Click(QStringLiteral("baker"));
        QCOMPARE(Text(s->txtFields[1]), QStringLiteral("phone of baker"));
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("Con_0_%1").arg(s->txtID->text()));   // no member in the key
        // A value that is in no row leaves the current row shown.
        s->cbSelect_Click(QStringLiteral("nobody"));
        QCOMPARE(Text(s->txtFields[1]), QStringLiteral("phone of baker"));

        // Typing into the jump list must not mark the screen changed, or moving away would ask
        // about unsaved changes.
        s->cbSelect->setFocus();
        QTest::keyClicks(s->cbSelect, QStringLiteral("Car"));
        QVERIFY(!s->bChange);

        // An empty name is refused with the screen's own box.
        s->cmdAdd_Click();
        QVERIFY(!h.treeEnabled);
        QVERIFY(!s->cbSelect->isEnabled());
        h.boxes.clearBoxes();
        h.boxes.answer(vbOK);
        // The save with an empty name is refused with the screen's own title.
        s->cmdUpdate_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("No Contact Name")});
        SetText(s->txtFields[0], QStringLiteral("Dunn"));
        s->cmdUpdate_Click();
        // After a save that goes through, the tree is enabled again and the jump list holds the
        // new name, 5 entries in all.
        QVERIFY(h.treeEnabled);
        QCOMPARE(s->cbSelect->count(), 5);
        QVERIFY(s->cbSelect->isEnabled());
        s->Unload();
    }

    // A screen's own command stands on the menu bar after Options and on the toolbar, is off while a row is
    // added or edited, and asks the main window for the child screen of the row shown.
    void screenCommandFollowsTheEditLayout() {
        Household h;
        makeTables();
        const qint64 ann = h.id(QStringLiteral("Ann Smith"));
        Db().execute(QStringLiteral("INSERT INTO ParentRows (PersonID, Item, Description) VALUES (?, 'home', 'Main Street')"), {ann});
        // Records each call the screen makes to the main window's child-screen hook.
        struct Request {
            ChildScreen which;
            QString cap, desc;
            qint32 type, parent, person;
        };
        std::vector<Request> requests;
        // Replaces the main window's hook so a request is only recorded here and opens no screen.
        MainWindow().showChildScreen = [&requests](ChildScreen w, const QString& c, const QString& d, qint32 t, qint32 p, qint32 o) {
            requests.push_back({w, c, d, t, p, o});
        };
        RecordScreen* s = screenOf(parentDesc);
        s->Show();
        QStringList bar;
        // The screen's command stands between &Options and &Window on the menu bar.
        for (QAction* a : s->MenuBarItems()) bar << a->text();
        QCOMPARE(bar, (QStringList{QStringLiteral("&File"), QStringLiteral("Edi&t"), QStringLiteral("&Options"),
                                   QStringLiteral("Inventory"), QStringLiteral("&Window"), QStringLiteral("&Help")}));
        // The menu item is named "m" plus the screen name, and the toolbar button "tb" plus the
        // screen name.
        QAction* item = s->commandItems.at(0);
        QCOMPARE(item->objectName(), QStringLiteral("mInventory"));
        QAction* tool = s->Toolbar1->findChild<QAction*>(QStringLiteral("tbInventory"));
        QVERIFY(tool);
        QCOMPARE(tool->toolTip(), QStringLiteral("Show House Inventory"));

        // The caption is the prefix followed by the row's Description, for example "Inventory of "
        // + "Main Street". The type is parentTypeID, the parent is the shown row's ID, and the
        // person is its owner.
        item->trigger();
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(requests[0].cap, QStringLiteral("Inventory of Main Street"));
        QCOMPARE(requests[0].desc, QStringLiteral("Main Street"));
        QCOMPARE(requests[0].type, 1);
        QCOMPARE(requests[0].parent, s->txtID->text().toInt());
        QCOMPARE(requests[0].person, qint32(ann));
        // The toolbar button sends the same request, so the count grows to 2.
        s->Toolbar1_ButtonClick(QStringLiteral("tbInventory"));
        QCOMPARE(requests.size(), size_t(2));

        // While editing, the menu command and the whole toolbar are off; Cancel turns the command
        // on again.
        s->cmdEdit_Click();
        QVERIFY(!item->isEnabled());
        QVERIFY(!s->Toolbar1->isEnabled());
        s->cmdCancel_Click();
        QVERIFY(item->isEnabled());
        s->Unload();
    }

    // On a screen that shows no row, every move, key and command does nothing and shows no error box.
    void anEmptyScreenIsSafe() {
        Household h;
        makeTables();
        // Logged out, so the empty screen, which may add only when logged in, stays in browse mode
        // with Add visible.
        gbLoggedIn = false;
        h.select(QStringLiteral("Ann Smith"));
        auto describe = [] {
            ScreenDesc s = kindDesc();
            // Reads at load instead of at ShowMe, and no rows are inserted, so the screen opens
            // empty.
            s.loadPath = LoadPath::FormLoad;
            s.emptyAddsOnlyWhenLoggedIn = true;
            return s;
        };
        RecordScreen* s = screenOf(describe);
        s->Show();
        QVERIFY(s->cmdAdd->isVisible());   // waits in browse
        h.boxes.clearBoxes();
        // Moves to the first or last row report false when there is no row.
        QVERIFY(!s->cmdFirst_Click());
        QVERIFY(!s->cmdLast_Click());
        s->cmdNext_Click();
        s->cmdPrevious_Click();
        for (int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown})
            QTest::keyClick(s, static_cast<Qt::Key>(key));
        s->mPrint_Click();
        s->mPrintAll_Click();
        s->mSave_Click();
        s->mSaveAll_Click();
        s->mAttachments_Click();
        // Logged in again, so Edit and Delete pass the login check and meet only the empty
        // recordset.
        gbLoggedIn = true;
        s->cmdEdit_Click();
        s->cmdDelete_Click();
        // On failure, the message lists the box titles that were raised.
        QVERIFY2(h.titles().isEmpty(), qPrintable(h.titles().join(QStringLiteral(", "))));
        QVERIFY(!s->mbEditing);
        QVERIFY(s->IsLoaded());
        s->Unload();
    }
};

// Creates the application and runs the slots in order; the moc include is needed because the class
// with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestEngineOptions)
#include "tst_engineoptions.moc"
