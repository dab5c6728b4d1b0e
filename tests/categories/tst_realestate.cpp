/*
 * Drives the property screens through the running interface and checks them against a data table
 * and the database: six real estate screens, retirement accounts, vehicles and other property,
 * plus the inventory, improvements and outbuildings screens a property opens. The screens() table
 * holds, per screen, its boxes with columns, limits and sample values, its check columns, printed
 * labels, captions, messages, attachment key prefix, a TypeID and the child screens it requests.
 * Each data-driven slot either walks that table or lists its own rows. A slot builds a fresh
 * Household, adds rows with addRow or SQL, and opens a screen from the tree, by form name or
 * through the main window's Show...Screen calls. It then clicks and types with QTest and compares
 * widget text, message box titles, gvAttachmentKey and stored values; slots that call showHost
 * finish by unloading the host.
 */
#include "categories/allscreens.h"
#include "chrome/printout.h"
#include "chrome/registry.h"
#include "dialogs/logindialogs.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "records/frmattach.h"
#include "records/recordscreen.h"
#include "security/password.h"
#include "security/splashdef.h"
#include "session/globals.h"
#include "support/categoryfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

using kvtest::Marks;
using kvtest::ShownBox;

// The member selected in most slots, who owns the rows they add, and whose name the screens are
// expected to show as owner and at the end of captions.
const QString Ann = QStringLiteral("Ann Smith");

// A box with a tool tip.
ShownBox tipped(int index, const char* column, int maxLength, const char* tip) {
    // Builds the box with the three-value brace form, so the sample values and kind keep whatever
    // ShownBox gives by default, then sets only the tip. eachScreenAsDescribed compares the tip
    // with the box's tool tip, and a box with no tip is compared with an empty one.
    ShownBox f{index, column, maxLength};
    f.tip = tip;
    return f;
}

// One child screen a property offers. Dropping the first letter of item gives the action's text
// and, after "tb", its toolbar button's name: "mInventory" gives "Inventory" and "tbInventory".
// The property's description follows prefix in the child's caption, and tip is that button's tool
// tip.
struct Request {
    const char* item;                // "mInventory"
    const char* prefix;              // "House Inventory of "
    const char* tip;
};

// The shared table of a screen with what these screens add to it.
struct ScreenTable : kvtest::ScreenTable {
    const char* caption;             // followed by the member's name
    // Text expected on the Add button, where & marks its accelerator.
    const char* add;
    // Attachment key prefix. gvAttachmentKey is expected as prefix, owner ID, underscore, row ID,
    // so "Hom_" with owner 1 and row 2 gives "Hom_1_2".
    const char* key;
    // Title and text of the box that refuses a save with no owner, compared by
    // checkNoOwnerRefused.
    const char* noOwnerTitle;
    const char* noOwnerText;
    // The delete confirmation text that checkDeleteQuestion expects.
    const char* question;
    // Written into child rows' TypeID for this kind of property. It stays zero for screens that
    // request no child screens, and childScreensOfEachProperty skips those rows.
    int typeID = 0;
    // In the order the menu items and the last toolbar buttons must show them.
    std::vector<Request> requests;
};

// Legal is the no-owner title of the property screens, and Member that of retirement accounts and
// vehicles. The child screens in eachChildScreenAsDescribed are expected to use the same text as
// Member.
const char* const Legal = "No Legal Owner";
const char* const Member = "No Family Member";

// Item names and tips shared by the rental, business, other, agricultural and undeveloped rows,
// where only the caption prefixes differ. The home row lists its two requests by hand, with other
// tips.
std::vector<Request> threeRequests(const char* inventory, const char* improvements, const char* outbuildings) {
    return {{"mInventory", inventory, "Show Inventory"},
            {"mImprovements", improvements, "Show Improvements"},
            {"mOutbuildings", outbuildings, "Show Outbuildings"}};
}

// Boxes of the agricultural and undeveloped screens, which differ only in the text limit and the
// column behind box 8. Box 6 is absent: in the agricultural tab order the combo cbFields_1 sits
// between boxes 5 and 7. With limit 0 the agricultural Description keeps 80 typed characters in
// typedValues, while 50 cuts the undeveloped one. Zip keeps its own limit of 10 in both.
std::vector<ShownBox> landBoxes(int limit, const char* acreage) {
    return {{1, "CurrentUsage", limit},
            {2, "Description", limit},
            {3, "Addr", limit},
            {4, "City", limit},
            {5, "County", limit},
            {7, "Zip", 10},
            {8, acreage, 0, "2.5", "2.500", 'n'},
            tipped(9, "OwnershipType", limit, "Sole, Shared, etc."),
            {10, "PurchasePrice", 0, "1234.5", "1,234.50", 'n'},
            {11, "DatePurchased", 0, "2003-01-02", "1/2/2003", 'd'},
            {12, "PurchasedFrom", limit},
            {13, "Realtor", limit},
            {14, "Contact", limit},
            {15, "RealtorPhone", limit},
            {16, "Comment"}};
}

// Printed labels shared by the two land screens, in print order. The last three correspond to the
// screens' three check columns.
const QStringList LandPrinted{"Owner:",
                              "Current Use:",
                              "Description:",
                              "Address:",
                              "City:",
                              "County:",
                              "State:",
                              "Zip:",
                              "Acreage:",
                              "Ownership Type:",
                              "Purchase Price:",
                              "Purchase Date:",
                              "Seller:",
                              "Realtor:",
                              "Realtor Contact:",
                              "Realtor Phone:",
                              "Comment/Land,Survey,Water Rights Documents Locs/CoOwners:",
                              "Survey",
                              "Mortgage",
                              "Water Rights"};

// One row per screen. The base part gives form, table, boxes, check columns and printed labels,
// and the rest fills this file's ScreenTable fields in declaration order. Sample pairs set a value
// beside the text its box is expected to show: 1234.5 with "1,234.50", 2003-01-02 with "1/2/2003",
// 99.999 with "100.00", 12.4 with "12". The vehicle ExpDate box has no kind and its sample is free
// text. The last three rows set no typeID or requests.
const std::vector<ScreenTable>& screens() {
    // clang-format off: one row per line, as a table reads
    static const std::vector<ScreenTable> all = {
        {{"frmHomesOwned", "HomeOwned",
          {tipped(1, "Type", 50, "Type:  House, Condo, Apt., etc."), {2, "Description", 50}, {3, "Addr", 50},
           {4, "Purpose", 50}, {5, "City", 50}, {7, "Zip", 10}, {8, "PurchasePrice", 50, "1234.5", "1,234.50", 'n'},
           {9, "DatePurchased", 0, "2003-01-02", "1/2/2003", 'd'}, {10, "DateBuilt", 0, "1998-12-31", "12/31/1998", 'd'},
           {11, "Construction", 50}, {12, "Appraiser", 50}, {13, "AppraisalDate", 0, "2010-06-15", "6/15/2010", 'd'},
           {14, "Appraisal", 0, "250000", "250,000.00", 'n'},
           tipped(15, "OwnershipType", 0, "Trust, Joint, Individual"), {16, "InsuranceCompany", 50},
           {17, "CoverageType", 50}, {18, "Comment"}},
          {"Survey"},
          {"Owner:", "Type:", "Description:", "Address:", "Purpose:", "City:", "State:", "Zip:", "Purchase Price:", "Date Purchased:",
           "Date Built:", "Construction:", "Appraiser:", "Appraisal Date:", "Appraisal:", "Ownership Type:", "Insurance Co.:",
           "Coverage Type:", "Comment/Home,Survey, Appraisal Documents Locs/CoOwners:", "Survey:"}},
         "Home Owned By -- ", "&Add New Home", "Hom_", Legal, "No legal owner has been entered.  No home can be created.",
         "Are you sure you want to delete this home?", 1,
         {{"mInventory", "House Inventory of ", "Show House Inventory"}, {"mImprovements", "House Improvements of ", "Show Home Improvements"}}},
        {{"frmRentals", "RentalRealEstate",
          {tipped(1, "Type", 50, "Type:  Commercial, House, Condo, Apt., etc."), {2, "Description", 50},
           {3, "Addr", 50}, {4, "City", 50}, {5, "County", 50}, {7, "Zip", 10}, {8, "LotSize", 0, "2.5", "2.500", 'n'},
           tipped(9, "OwnershipType", 50, "Sole, Shared, etc."), {10, "PurchasePrice", 0, "1234.5", "1,234.50", 'n'},
           {11, "DatePurchased", 0, "2003-01-02", "1/2/2003", 'd'}, {12, "PurchasedFrom", 50}, {13, "Realtor", 50},
           {14, "Contact", 50}, {15, "RealtorPhone", 50}, {16, "Comment"}},
          {"Survey", "Mortgage"},
          {"Owner:", "Type:", "Description:", "Address:", "City:", "County:", "State:", "Zip:", "Acreage:", "Ownership Type:",
           "Purchase Price:", "Purchase Date:", "Seller:", "Realtor:", "Realtor Contact:", "Realtor Phone:",
           "Comment/Rental,Survey Documents Locs/CoOwners:", "Survey", "Mortgage"}},
         "Rental Site Owned By -- ", "&Add New Rental", "Rnt_", Legal, "No legal owner has been entered.  No rental site can be created.",
         "Are you sure you want to delete this rental site?", 5,
         threeRequests("Rental Inventory of ", "Rental Improvements of ", "Rental Outbuildings of ")},
        {{"frmBusinessSite", "BusinessRealEstate",
          {tipped(1, "Type", 50, "Type of Business: Restaurant, Motel, etc."), {2, "Description", 50},
           {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "LotSize", 0, "0.25", "0.250", 'n'},
           tipped(8, "OwnershipType", 50, "Sole, Shared, etc."), {9, "PurchasePrice", 0, "1234.5", "1,234.50", 'n'},
           {10, "DatePurchased", 0, "2003-01-02", "1/2/2003", 'd'}, {11, "PurchasedFrom", 50}, {12, "Realtor", 50},
           {13, "Contact", 50}, {14, "RealtorPhone", 50}, {15, "Comment"}},
          {"Survey", "Mortgage"},
          {"Owner:", "Type:", "Description:", "Address:", "City:", "State:", "Zip:", "Lot Acreage:", "Ownership Type:",
           "Purchase Price:", "Purchase Date:", "Seller:", "Realtor:", "Realtor Contact:", "Realtor Phone:",
           "Comment/Land,Survey,Water Rights Documents Locs/CoOwners:", "Survey", "Mortgage"}},
         "Business Site Owned By -- ", "&Add New Business Site", "Bss_", Legal,
         "No legal owner has been entered.  No business site can be created.", "Are you sure you want to delete this business site?", 3,
         threeRequests("Business Inventory of ", "Improvements of ", "Outbuildings of ")},
        {{"frmOtherRealEstate", "OtherRealEstate",
          {tipped(1, "Type", 50, "Type:  House, Condo, Apt., etc."), {2, "Description", 50}, {3, "Addr", 50},
           {4, "City", 50}, {5, "County", 50}, {7, "Zip", 10}, {8, "LotSize", 0, "2.5", "2.500", 'n'},
           tipped(9, "OwnershipType", 50, "Sole, Shared, etc."), {10, "PurchasePrice", 0, "1234.5", "1,234.50", 'n'},
           {11, "DatePurchased", 0, "2003-01-02", "1/2/2003", 'd'}, {12, "CurrentUsage", 50}, {13, "PurchasedFrom", 50},
           {14, "Realtor", 50}, {15, "Contact", 50}, {16, "RealtorPhone", 50}, {17, "Comment"}},
          {"Survey", "Mortgage", "WaterRights"},
          {"Owner:", "Type:", "Description:", "Address:", "City:", "County:", "State:", "Zip:", "Acreage:", "Ownership Type:",
           "Purchase Price:", "Purchase Date:", "Current Usage:", "Seller:", "Realtor:", "Realtor Contact:", "Realtor Phone:",
           "Comment/Land,Survey,Water Rights Documents Locs/CoOwners:", "Survey", "Mortgage", "Water Rights"}},
         "Other Real Estate Site Owned By -- ", "&Add New Other Real Estate", "Ore_", Legal,
         "No legal owner has been entered.  No other real estate site can be created.",
         "Are you sure you want to delete this other real estate site?", 7,
         threeRequests("Inventory of ", "Improvements of ", "Outbuildings of ")},
        {{"frmAgSite", "AgRealEstate", landBoxes(0, "Acreage"), {"Survey", "Mortgage", "WaterRights"}, LandPrinted},
         "Agricultural Site Owned By -- ", "&Add New Ag Site", "Ags_", Legal,
         "No legal owner has been entered.  No agricultural site can be created.",
         "Are you sure you want to delete this agricultural site?", 4,
         threeRequests("Business Inventory of ", "Improvements of ", "Outbuildings of ")},
        {{"frmUndeveloped", "UndevelopedRealEstate", landBoxes(50, "LotSize"), {"Survey", "Mortgage", "WaterRights"}, LandPrinted},
         "Undeveloped Real Estate Site Owned By -- ", "&Add New Undeveloped Site", "Udv_", Legal,
         "No legal owner has been entered.  No undeveloped real estate site can be created.",
         "Are you sure you want to delete this undeveloped real estate site?", 6,
         threeRequests("Inventory of ", "Improvements of ", "Outbuildings of ")},
        {{"frmRetirementAccounts", "RetirementAccounts",
          {{1, "Payor", 50}, {2, "Type", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10}, {7, "Phone", 50}, {8, "Contact", 50},
           {9, "AccountNumber", 50}, {10, "YearsContributed", 0, "12.4", "12", 'n'}, {11, "Balance", 0, "1234.5", "1,234.50", 'n'},
           {12, "BalanceDate", 0, "2003-01-02", "1/2/2003", 'd'}, {13, "WithdrawalStartDate", 0, "2030-07-01", "7/1/2030", 'd'},
           {14, "Comment"}},
          {"Mortgaged", "CurrentlyWithdrawing"},
          {"Owner:", "Payor:", "Type:", "Address:", "City:", "State:", "Zip:", "Phone:", "Contact:", "Acct Number:",
           "Years Contributed:", "Balance:", "Balance Date:", "Withdrawal Start Date:", "Comment/Documents Location:", "Mortgaged",
           "Currently Withdrawing"}},
         "Retirement Accounts Information Of -- ", "&Add New Retirement Acct", "Rta_", Member,
         "No family member has been entered.  No retirement accounts information can be created.",
         "Are you sure you want to delete this retirement accounts information?"},
        {{"frmVehicles", "Vehicles",
          {{1, "Type", 50}, {2, "Make", 50}, {3, "Model", 50}, {4, "Year", 0, "1999", "1999", 'n'}, {5, "Color", 50}, {6, "VIN", 50},
           {7, "RegCounty", 50}, {9, "LicensePlate", 50}, {10, "ExpDate", 0, "June 2005", "June 2005"},
           {11, "StateTitleNumber", 50}, {12, "TitleHolder", 50}, {13, "Phone", 50}, {14, "Addr", 50}, {15, "City", 50},
           {17, "Zip", 10}, {18, "Comment"}},
          {"PaidFor", "TitlePossession"},
          {"Owner:", "Vehicle Type:", "Make:", "Model:", "Year:", "Color:", "VIN:", "County:", "State:", "License Plate:",
           "Exp. Date:", "State Title Number:", "Title Holder:", "Phone:", "Address:", "City:", "State:", "Zip:",
           "Comment/Documents Locations:", "Paid For", "Title Possession"}},
         "Vehicle Information Of -- ", "&Add New Vehicle", "Veh_", Member,
         "No family member has been entered.  No vehicle information can be created.",
         "Are you sure you want to delete this vehicle information?"},
        {{"frmOtherProperty", "OtherProperty",
          {tipped(1, "Type", 50, "Type:  Boat, Trailer, Snowmobile, etc."),
           {2, "PurchasePrice", 0, "1234.5", "1,234.50", 'n'}, {3, "DateAcquired", 0, "2003-01-02", "1/2/2003", 'd'},
           {4, "WhereAcquired", 50}, {5, "HowAcquired", 50}, {6, "Value", 0, "99.999", "100.00", 'n'},
           {7, "ValuationDate", 0, "2011-11-11", "11/11/2011", 'd'}, {8, "Location", 50}, {9, "Comment"}},
          {},
          {"Owner:", "Type:", "Price:", "Date Acquired:", "Where Acquired:", "How Acquired:", "Value:", "Valuation Date:",
           "Location:", "Comment/Documents Locations/Description:"}},
         "Other Property Owned By -- ", "&Add New Personal Property", "Otp_", Legal,
         "No legal owner has been entered.  No other property can be created.", "Are you sure you want to delete this other property?"},
    };
    // clang-format on
    return all;
}

// Looks the row up by form name with findScreen. The reference points into the function-static
// table, so it stays valid for the whole run.
const ScreenTable& screen(const QString& form) { return kvtest::findScreen(screens(), form); }

// The database table behind a form, read from its row in screens().
QString tableOf(const QString& form) { return QString::fromLatin1(screen(form).table); }

// Finds the box's position in txtFields and returns the label at the same position in lblLabels,
// so the two vectors must line up. A box not in txtFields gives an empty string.
QString label(QWidget* box, const RecordScreen* f) {
    for (size_t i = 0; i < f->txtFields.size(); ++i)
        if (f->txtFields[i] == box) return Text(f->lblLabels[i]);
    return QString();
}

// Taken as the ID of the row the last save wrote, which holds only while that save produced the
// table's largest ID.
qint64 lastID(const QString& table) { return Db().scalar(QStringLiteral("SELECT max(ID) FROM %1").arg(QuoteName(table))).toLongLong(); }

using kvtest::addRow;
using kvtest::open;
using kvtest::showHost;
using kvtest::stored;

// Reaches a screen by clicking its node in the main window's tree, the way a person does, where
// open() goes by form name.
RecordScreen* fromTree(MDIHost* host, const QString& form) { return kvtest::clickNode(host, kvtest::nodeOf(form), form); }

// Finds a screen's command action by object name, such as "mInventory", and returns null when none
// matches.
QAction* item(RecordScreen* f, const QString& name) {
    for (QAction* a : f->commandItems)
        if (a->objectName() == name) return a;
    return nullptr;
}

// A home's child screen as its menu item asks the main window for it.
RecordScreen* requestChild(MDIHost* host, const QString& form, const QString& caption, const QString& location, qint64 home, qint64 owner) {
    // A form name matches at most one of the three calls. Each passes 1 as the TypeID, the home
    // rows' typeID in screens(), and narrows the IDs to 32 bits, which still holds the 40000 of
    // eachChildScreenAsDescribed. An unknown name requests nothing, and the result is null when
    // FindForm gives no RecordScreen.
    if (form == QLatin1String("frmInventory")) host->ShowInventoryScreen(caption, location, 1, qint32(home), qint32(owner));
    if (form == QLatin1String("frmImprovements")) host->ShowImprovementsScreen(caption, location, 1, qint32(home), qint32(owner));
    if (form == QLatin1String("frmOutbuildings")) host->ShowOutbuildingsScreen(caption, location, 1, qint32(home), qint32(owner));
    return dynamic_cast<RecordScreen*>(FindForm(form));
}

// Leaves the focused box with Tab, as a person does.
void leave(QWidget* box) { QTest::keyClick(box, Qt::Key_Tab); }

// Adds one data row per screen in the table, fetched as "form" by eachScreenAsDescribed and
// theWholeCycle.
void addFormRows() { kvtest::addFormRows(screens()); }

}  // namespace

// The real estate, retirement, vehicle and other property screens, and the inventory, improvements and
// outbuildings screens of a property.
class TestRealEstate : public QObject {
    Q_OBJECT
private slots:
    // Registers the screens before the first slot, since every slot opens them by name, from the
    // tree or through the main window.
    void initTestCase() { RegisterAllScreens(); }

    // ------------------------------------------------------------ the nine screens of a member's property

    // What each screen shows, limits, prints and says.
    void eachScreenAsDescribed_data() { addFormRows(); }
    // Opens the screen on a stored row of Ann's and checks what needs no saving: each box shows
    // its column, the caption, Add text, key and owner, the tool tips, the child-screen actions,
    // the refusal of bad numbers and dates, the delete question and the no-owner refusal. A
    // message box the slot did not expect fails it at the end.
    void eachScreenAsDescribed() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h;
        h.select(Ann);
        const qint64 ann = h.id(Ann);
        const qint64 id = addRow(tableOf(form), ann);
        RecordScreen* f = nullptr;
        // The helper also returns, through f, the screen it opened, and every later step uses it.
        KV_CHECK(kvtest::checkEveryBoxShowsItsColumn(s, id, Marks::FromFirst, &f));
        QCOMPARE(f->Caption(), QString::fromLatin1(s.caption) + Ann);
        QCOMPARE(f->cmdAdd->text(), QString::fromLatin1(s.add));
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(QLatin1String(s.key)).arg(ann).arg(id));
        // cbFields[0] is the owner combo and shows the selected member.
        QCOMPARE(Text(f->cbFields[0]), Ann);
        for (const ShownBox& b : s.fields) QCOMPARE(f->txtFields[b.index]->toolTip(), QString::fromLatin1(b.tip ? b.tip : ""));

        // The child screens it asks for: a menu-bar item and a toolbar button each, in order.
        QStringList items, tips, wanted, wantedTips;
        // Each action becomes "objectName|text", so one comparison checks names, texts and order
        // together.
        for (QAction* a : f->commandItems) items << a->objectName() + QLatin1Char('|') + a->text();
        const QList<QAction*> bar = f->Toolbar1->actions();
        const qsizetype n = qsizetype(s.requests.size());
        // Only the last n toolbar actions are the child buttons. For the home n is 2: with ten
        // actions, indexes 8 and 9 are compared and index 7 must be tbSaveAll. With no requests n
        // is 0, tips stays empty, and the last action itself must be tbSaveAll.
        for (qsizetype i = bar.size() - n; i < bar.size(); ++i) tips << bar[i]->objectName() + QLatin1Char('|') + bar[i]->toolTip();
        for (const Request& r : s.requests) {
            // "mInventory".mid(1) is "Inventory", the expected menu text and, after "tb", the
            // expected button name.
            const QString name = QString::fromLatin1(r.item).mid(1);
            wanted << QString::fromLatin1(r.item) + QLatin1Char('|') + name;
            wantedTips << QStringLiteral("tb") + name + QLatin1Char('|') + QString::fromLatin1(r.tip);
        }
        QCOMPARE(items, wanted);
        QCOMPARE(tips, wantedTips);
        QCOMPARE(bar[bar.size() - n - 1]->objectName(), QStringLiteral("tbSaveAll"));

        // Number and date boxes refuse what they cannot take, under their own label.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QVERIFY(f->mbEditing);
        // While editing, every child-screen action is disabled.
        for (QAction* a : f->commandItems) QVERIFY(!a->isEnabled());
        for (const ShownBox& b : s.fields) {
            // Text boxes are skipped. A number box gets "12x" and any other kind gets "2/30/2005",
            // a day February lacks.
            if (b.kind == 't') continue;
            QWidget* box = f->txtFields[b.index];
            box->setFocus();
            SetText(box, b.kind == 'n' ? QStringLiteral("12x") : QStringLiteral("2/30/2005"));
            // The answer is set before Tab, so the refusal box is closed with OK when it appears.
            // Its title is "Invalid " plus the label without its colon, so "Purchase Price:" gives
            // "Invalid Purchase Price", and focus must stay in the box.
            h.boxes.answer(vbOK);
            leave(box);
            QCOMPARE(h.titles().last(), QStringLiteral("Invalid ") + label(box, f).chopped(1));
            QCOMPARE(QApplication::focusWidget(), box);
            // Emptied, the box lets focus go, so the next box can take it. Cancel then drops the
            // edit, and clearBoxes forgets the refusals before the delete and no-owner checks.
            SetText(box, QString());
            leave(box);
        }
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        h.boxes.clearBoxes();

        KV_CHECK(kvtest::checkDeleteQuestion(h, f, QString::fromLatin1(s.question)));
        KV_CHECK(kvtest::checkNoOwnerRefused(h, f, f->cbFields[0], QString::fromLatin1(s.noOwnerTitle), QString::fromLatin1(s.noOwnerText),
                                             tableOf(form)));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // From the tree on a household without such records: add, save, edit, cancel, print, export, save all,
    // attachments and delete.
    void theWholeCycle_data() { addFormRows(); }
    // Runs one record's full life from the tree on a household with no such rows. The screen opens
    // adding, with the tree and cmdAddNew disabled until the save. Every box, check box and combo
    // is filled and the stored values are read back. Then come edit and cancel, print and export,
    // the attachments dialog, and a delete that unloads the screen.
    void theWholeCycle() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        const QString table = tableOf(form);
        Household h;
        const qint64 ann = h.id(Ann);
        auto* host = showHost(Ann);
        auto* f = fromTree(host, form);
        QVERIFY(f && f->Visible() && f->mbAdding);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Add record"));
        QCOMPARE(Text(f->cbFields[0]), QStringLiteral("Ann Smith"));
        QVERIFY(!host->tvTree->isEnabled() && !host->cmdAddNew->isEnabled());

        // Text typed per box kind, with the stored form it must take. "12,345.5" is stored as
        // 12345.5 and "1/2/2003" as "2003-01-02". A box limited to 10 gets "K1A 0B1" so zip codes
        // fit. The others get their column name plus accented text with an apostrophe, such as
        // "Comment Ça d'Été", which must come back unchanged.
        auto typed = [](const ShownBox& b) {
            switch (b.kind) {
            case 'n': return QStringLiteral("12,345.5");
            case 'd': return QStringLiteral("1/2/2003");
            default: return b.maxLength == 10 ? QStringLiteral("K1A 0B1") : QString::fromLatin1(b.column) + QStringLiteral(" Ça d'Été");
            }
        };
        for (const ShownBox& b : s.fields) SetText(f->txtFields[b.index], typed(b));
        // Each check box is clicked once, so each check column must read 1 after the save.
        for (QCheckBox* c : f->chkFields) QTest::mouseClick(c, Qt::LeftButton);
        // Every combo but the owner's at index 0 is set to Ohio. A combo with a column must store
        // "Ohio", and one with an empty column is not looked up in the table.
        for (size_t k = 1; k < f->cbFields.size(); ++k) f->cbFields[k]->setCurrentIndex(f->cbFields[k]->findText(QStringLiteral("Ohio")));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        QVERIFY(!f->mbAdding && f->cmdAdd->isVisible() && host->tvTree->isEnabled() && host->cmdAddNew->isEnabled());
        // One record, because the household had none of this kind before the save.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));
        const qint64 id = lastID(table);
        QCOMPARE(stored(table, QStringLiteral("PersonID"), id).toLongLong(), ann);
        for (const ShownBox& b : s.fields) {
            const QVariant v = stored(table, QString::fromLatin1(b.column), id);
            // Numbers are compared as doubles and dates in ISO form, whatever their boxes showed;
            // text must match what was typed exactly.
            if (b.kind == 'n') QVERIFY2(v.toDouble() == 12345.5, b.column);
            else if (b.kind == 'd') QVERIFY2(v.toString() == QLatin1String("2003-01-02"), b.column);
            else QVERIFY2(v.toString() == typed(b), b.column);
        }
        for (const char* c : s.checks) QVERIFY2(stored(table, QString::fromLatin1(c), id).toInt() == 1, c);
        for (const ComboDesc& c : f->desc().combos)
            if (!c.column.isEmpty()) QCOMPARE(stored(table, c.column, id).toString(), QStringLiteral("Ohio"));

        // Edit, then Cancel: the row as it was.
        const ShownBox& first = s.fields.front();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        SetText(f->txtFields[first.index], QStringLiteral("changed"));
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(Text(f->txtFields[first.index]), typed(first));
        // Cancel must restore the box from the row and clear both the change flag and the edit
        // state, leaving the stored value as saved.
        QVERIFY(!f->bChange && !f->mbEditing);
        QCOMPARE(stored(table, QString::fromLatin1(first.column), id).toString(), typed(first));

        kvtest::Written written;
        KV_CHECK(kvtest::printAndExport(h, f, written));
        // The printed record is numbered and shows its owner as "Owner: - Ann Smith". The export
        // holds the typed text and ends with three CRLF pairs.
        QVERIFY(written.one.contains(QStringLiteral("1.  Owner: - Ann Smith")));
        QVERIFY(written.all.contains(typed(first)) && written.all.endsWith(QStringLiteral("\r\n\r\n\r\n")));

        // An attachment added in the dialog is counted; the dialog is headed with the owner.
        const QString key = QStringLiteral("%1%2_%3").arg(QLatin1String(s.key)).arg(ann).arg(id);
        // The callback inserts an Attachments row under the dialog's BugNum. Reading that BugNum
        // back equal to the key shows the dialog was opened on this record's key, and the label
        // must then count one.
        const kvtest::AttachSeen seen = kvtest::openAttachments(
            f, [](frmAttach& d) { Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum) VALUES (?, 1)"), {d.BugNum()}); });
        QCOMPARE(seen.heading, QStringLiteral("Name:  Ann Smith"));
        QCOMPARE(Db().scalar(QStringLiteral("SELECT BugNum FROM Attachments")).toString(), key);
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  1"));

        KV_CHECK(kvtest::deleteTheOnlyRow(h, f, table));
        // With its only row deleted, the screen is no longer loaded.
        QVERIFY(!f->IsLoaded());
        host->Unload();
    }

    // What is typed is stored as the screens' rules say, or refused with the box's message and nothing written.
    void typedValues_data() {
        // A row names a box by index and its column separately, with the typed text, the refusal
        // title (empty when accepted) and the stored value after. A refused value must leave the
        // new row's column null.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariant>("after");
        // A price typed "12,500.00" is stored as 12500.0, and "Jan 2 2003" as "2003-01-02".
        QTest::newRow("price with separators") << "frmHomesOwned" << 8 << "PurchasePrice" << "12,500.00" << "" << QVariant(12500.0);
        // Labels can differ from columns: rentals' LotSize is labelled "Acreage:", giving "Invalid
        // Acreage", and other property's PurchasePrice is "Price:", giving "Invalid Price".
        QTest::newRow("letters in an acreage") << "frmRentals" << 8 << "LotSize" << "2.5 acres" << "Invalid Acreage" << QVariant();
        QTest::newRow("impossible purchase date")
            << "frmBusinessSite" << 10 << "DatePurchased" << "2/30/2005" << "Invalid Purchase Date" << QVariant();
        QTest::newRow("purchase date spelled out")
            << "frmOtherRealEstate" << 11 << "DatePurchased" << "Jan 2 2003" << "" << QVariant("2003-01-02");
        QTest::newRow("letters in a value") << "frmOtherProperty" << 6 << "Value" << "ten" << "Invalid Value" << QVariant();
        QTest::newRow("letters in a price") << "frmOtherProperty" << 2 << "PurchasePrice" << "5 dollars" << "Invalid Price" << QVariant();
        // screens() shows 12.4 as "12" in this box, yet 12.5 typed here is stored as 12.5.
        QTest::newRow("years contributed") << "frmRetirementAccounts" << 10 << "YearsContributed" << "12.5" << "" << QVariant(12.5);
        // ExpDate has no number or date kind, so an impossible date inside free text is stored as
        // typed.
        QTest::newRow("expiry is any text") << "frmVehicles" << 10 << "ExpDate" << "2/30/2005 or so" << "" << QVariant("2/30/2005 or so");
        QTest::newRow("letters in a year") << "frmVehicles" << 4 << "Year" << "nineteen" << "Invalid Year" << QVariant();
        QTest::newRow("apostrophe and accents")
            << "frmHomesOwned" << 2 << "Description" << "Cabaña d'Été" << "" << QVariant("Cabaña d'Été");
        // 60 typed characters keep 50 under the undeveloped limit. The agricultural Description
        // has limit 0 and keeps all 80. "12345-67890" has 11 characters and loses the last to the
        // zip limit of 10.
        QTest::newRow("over fifty typed") << "frmUndeveloped" << 2 << "Description" << QString(60, QLatin1Char('x')) << ""
                                          << QVariant(QString(50, QLatin1Char('x')));
        QTest::newRow("no limit on the farm") << "frmAgSite" << 2 << "Description" << QString(80, QLatin1Char('y')) << ""
                                              << QVariant(QString(80, QLatin1Char('y')));
        QTest::newRow("zip over ten") << "frmAgSite" << 7 << "Zip" << "12345-67890" << "" << QVariant("12345-6789");
    }
    void typedValues() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QVariant, after);
        Household h;
        const QString table = tableOf(form);
        const qint64 id = addRow(table, h.id(Ann));
        // The screen opens on the row just added for Ann, and the expected refusal is passed along
        // with the box and the text.
        KV_CHECK(kvtest::editTypeAndSave(h, open(form), index, typed, refusal));
        if (refusal.isEmpty()) QCOMPARE(stored(table, column, id), after);
        else QVERIFY(stored(table, column, id).isNull());
    }

    // ------------------------------------------------------------ the real estate screens' requests

    // From a saved property each child screen it offers opens through the main window with its caption
    // and location, and shows that property's rows alone.
    void childScreensOfEachProperty_data() {
        // Only screens with a nonzero typeID offer child screens, so only the six real estate rows
        // become data rows.
        QTest::addColumn<QString>("form");
        for (const ScreenTable& s : screens())
            if (s.typeID) QTest::newRow(s.form) << QString::fromLatin1(s.form);
    }
    void childScreensOfEachProperty() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        const QString table = tableOf(form);
        Household h;
        const qint64 ann = h.id(Ann);
        // Two properties of Ann's. The screen shows the first, "Elm's Farm", in txtFields[2], the
        // Description box in all six rows.
        const qint64 mine = addRow(table, ann, QStringLiteral("Description"), QStringLiteral("Elm's Farm"));
        const qint64 other = addRow(table, ann, QStringLiteral("Description"), QStringLiteral("Other"));
        // A TypeID that differs from this screen's for every typeID from 1 to 7: 1 gives 2, 6
        // gives 7, and 7 wraps to 1.
        const QString otherKind = QString::number(s.typeID % 7 + 1);
        // Each child table gets three rows. One is under this property with this TypeID, one under
        // the other property, and one under this property with the other TypeID. The child must
        // show only 'mine', so it filters on parent and type together.
        for (const char* child : {"Inventory", "Improvements", "Outbuildings"})
            Db().execute(QStringLiteral("INSERT INTO %1 (TypeID, ParentID, \"Type\") VALUES (?1, ?2, 'mine'), (?1, ?3, 'other parent'), "
                                        "(?4, ?2, 'other kind')")
                             .arg(QLatin1String(child)),
                         {s.typeID, mine, other, otherKind});
        auto* host = showHost(Ann);
        auto* f = fromTree(host, form);
        QCOMPARE(Text(f->txtFields[2]), QStringLiteral("Elm's Farm"));
        for (const Request& r : s.requests) {
            const QString name = QString::fromLatin1(r.item).mid(1);
            // Each request is fired through its menu action. processEvents lets the main window
            // open the child before FindForm looks for "frm" plus the action's name.
            item(f, QString::fromLatin1(r.item))->trigger();
            QApplication::processEvents();
            auto* c = dynamic_cast<RecordScreen*>(FindForm(QStringLiteral("frm") + name));
            QVERIFY2(c && c->Visible(), r.item);
            // The caption is the request's prefix plus the property's description. The child shows
            // that description as its location and Ann as owner.
            QCOMPARE(c->Caption(), QString::fromLatin1(r.prefix) + QStringLiteral("Elm's Farm"));
            QCOMPARE(Text(c->txtFields[1]), QStringLiteral("Elm's Farm"));
            QCOMPARE(Text(c->txtFields[0]), QStringLiteral("Ann Smith"));
            QCOMPARE(c->rs().RecordCount(), 1);
            QCOMPARE(Text(c->txtFields[2]), QStringLiteral("mine"));
            // The prefix is the first three letters of the child's name, except Outbuildings,
            // which uses "Otb". Ann's ID 1 and child row 12 give "Inv_1_12".
            QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1_%2_%3")
                                                     .arg(name.left(1) == QLatin1String("O") ? QStringLiteral("Otb") : name.left(3))
                                                     .arg(ann)
                                                     .arg(c->txtID->text()));
            // Each child is unloaded before the next request opens.
            c->Unload();
        }
        // The toolbar button asks as its menu item does.
        f->Toolbar1_ButtonClick(QStringLiteral("tbInventory"));
        QVERIFY(FindForm(QStringLiteral("frmInventory")));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    // The agricultural screen's load puts the browse layout up, giving the add-member button back, and
    // its Edit selects the text of "Current Use:"; the undeveloped screen does neither. Both start the
    // edit in that first box.
    void theAgriculturalSitesOwnSteps_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("moves");
        QTest::newRow("agricultural") << "frmAgSite" << true;
        QTest::newRow("undeveloped") << "frmUndeveloped" << false;
    }
    void theAgriculturalSitesOwnSteps() {
        QFETCH(QString, form);
        QFETCH(bool, moves);
        Household h;
        addRow(tableOf(form), h.id(Ann), QStringLiteral("CurrentUsage"), QStringLiteral("Corn and hay"));
        // Cleared before open, so only the screen's load can set it again. The agricultural load
        // does; the undeveloped one must leave it false.
        h.addMemberEnabled = false;
        auto* f = open(form);
        QCOMPARE(h.addMemberEnabled, moves);
        // Focus starts in box 3, so reaching box 1 shows that Edit moves it there itself.
        f->txtFields[3]->setFocus();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f->txtFields[1]);
        QCOMPARE(SelectedText(f->txtFields[1]), moves ? QStringLiteral("Corn and hay") : QString());
    }

    // Tab walks the boxes in the order the screen gives, then the buttons, then the owner, and round again.
    void tabOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        const QStringList tail = kvtest::CommandButtons + QStringList{"cbFields_0"};
        // Turns a list of indexes into txtFields object names, such as "txtFields_2".
        auto t = [](std::initializer_list<int> indexes) { return kvtest::names("txtFields", indexes); };
        // Combos and check boxes sit among the text boxes where indexes are absent. In rentals
        // cbFields_1 fills index 6, chkFields_0 follows box 8 and chkFields_1 follows box 11. The
        // agricultural row has a third check box after the second, and other property has neither
        // combos nor checks.
        QTest::newRow("rentals") << "frmRentals"
                                 << t({1, 2, 3, 4, 5}) + QStringList{"cbFields_1"} + t({7, 8}) + QStringList{"chkFields_0"} +
                                        t({9, 10, 11}) + QStringList{"chkFields_1"} + t({12, 13, 14, 15, 16}) + tail;
        QTest::newRow("business") << "frmBusinessSite"
                                  << t({1, 2, 3, 4}) + QStringList{"cbFields_1"} + t({6, 7}) + QStringList{"chkFields_0"} + t({8, 9, 10}) +
                                         QStringList{"chkFields_1"} + t({11, 12, 13, 14, 15}) + tail;
        QTest::newRow("agricultural") << "frmAgSite"
                                      << t({1, 2, 3, 4, 5}) + QStringList{"cbFields_1"} + t({7, 8}) + QStringList{"chkFields_0"} +
                                             t({9, 10, 11}) + QStringList{"chkFields_1", "chkFields_2"} + t({12, 13, 14, 15, 16}) + tail;
        QTest::newRow("other property") << "frmOtherProperty" << t({1, 2, 3, 4, 5, 6, 7, 8, 9}) + tail;
    }
    void tabOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        Household h;
        // One row for Ann, so the screen opens on a record.
        addRow(tableOf(form), h.id(Ann));
        kvtest::checkTabOrder(h, form, order);
    }

    // ------------------------------------------------------------ the child screens

    // What each child screen shows, limits, prints and says.
    void eachChildScreenAsDescribed_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("inventory") << "frmInventory" << "Inv_" << "&Add New Item" << "Item Information" << "inventory information"
                                   << QStringList{"Person:", "Location:", "Type:", "Cost:", "Year Purchased:", "Comment:"};
        QTest::newRow("improvements") << "frmImprovements" << "Imp_" << "&Add New Improvement" << "Improvement Information"
                                      << "improvement information"
                                      << QStringList{"Owner:", "Location:", "Type:", "Cost:", "Year Completed:", "Comment:"};
        QTest::newRow("outbuildings") << "frmOutbuildings" << "Otb_" << "&Add New Outbuilding" << "Outbuilding Information"
                                      << "outbuilding information"
                                      << QStringList{"Person:", "Location:", "Type:", "Cost:", "Year Purchased:", "Comment:"};
    }
    void eachChildScreenAsDescribed() {
        QFETCH(QString, form);
        QFETCH(QString, key);
        QFETCH(QString, add);
        QFETCH(QString, frame);
        QFETCH(QString, noun);
        QFETCH(QStringList, printed);
        Household h;
        // Bob owns the home while showHost shows Ann, so the owner shown must come from the
        // request rather than the selected member.
        const qint64 bob = h.id(QStringLiteral("Bob Smith"));
        // "frmInventory".mid(3) gives "Inventory", the child's table.
        const QString table = form.mid(3);
        // Identifiers beyond 16 bits.
        Db().execute(QStringLiteral("INSERT INTO HomeOwned (ID, PersonID) VALUES (40000, ?)"), {bob});
        const qint64 home = 40000;
        // One child row under the home, with ID 70000 and a 60-character Type. Cost 1234.5 is
        // expected as "1,234.50", while YearPurchased 1999.5 is shown unformatted as "1999.5".
        Db().execute(QStringLiteral("INSERT INTO %1 (ID, TypeID, ParentID, \"Type\", Cost, YearPurchased, Description) "
                                    "VALUES (70000, 1, ?, ?, 1234.5, 1999.5, 'Leather')")
                         .arg(table),
                     {home, QString(60, QLatin1Char('T'))});
        auto* host = showHost(Ann);
        const QString location = QStringLiteral("The long lane's end, ") + QString(60, QLatin1Char('L'));
        // The same "House Inventory of " caption is passed for all three forms, and each screen
        // must show the caption it is given.
        const QString cap = QStringLiteral("House Inventory of ") + location;
        auto* f = requestChild(host, form, cap, location, home, bob);
        QVERIFY(f && f->Visible());
        f->activateWindow();
        QApplication::processEvents();
        QCOMPARE(f->Caption(), cap);
        QCOMPARE(f->cmdAdd->text(), add);
        QCOMPARE(f->frames[1]->title(), frame);
        QCOMPARE(Text(f->txtFields[0]), QStringLiteral("Bob Smith"));
        QCOMPARE(Text(f->txtFields[1]), location);       // shown whole, though only 50 can be typed
        QCOMPARE(Text(f->txtFields[2]), QString(60, QLatin1Char('T')));
        QCOMPARE(Text(f->txtFields[3]), QStringLiteral("1,234.50"));
        QCOMPARE(Text(f->txtFields[4]), QStringLiteral("1999.5"));
        QCOMPARE(Text(f->txtFields[5]), QStringLiteral("Leather"));
        // The Type box takes up to 60 characters.
        QCOMPARE(qobject_cast<QLineEdit*>(f->txtFields[2])->maxLength(), 60);
        QStringList labels;
        for (QLabel* l : f->lblLabels) labels << Text(l);
        QCOMPARE(labels, printed);
        // The Comment label, sixth in the list compared above, is hidden, while the owner's label
        // shows.
        QVERIFY(!f->lblLabels[5]->isVisibleTo(f));
        QCOMPARE(f->lblLabels[0]->isVisibleTo(f), true);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));
        // The key names the parent's owner; the attachments dialog is headed with the caption.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_70000").arg(key).arg(bob));
        QCOMPARE(kvtest::openAttachments(f).heading, cap);

        // Tab passes the owner and the location by.
        f->activateWindow();
        QApplication::processEvents();
        f->txtFields[2]->setFocus();
        QStringList walked;
        // Four Tabs from box 2 visit boxes 2 to 5 and then land on cmdClose, never reaching boxes
        // 0 and 1.
        for (int i = 0; i < 4; ++i) {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, (QStringList{"txtFields_2", "txtFields_3", "txtFields_4", "txtFields_5"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdClose"));

        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // Boxes 3 and 4, the cost and the year, refuse "1999a" under their own labels, such as
        // "Invalid Cost" and "Invalid Year Completed" on the improvements screen.
        for (int i : {3, 4}) {
            QWidget* box = f->txtFields[i];
            box->setFocus();
            SetText(box, QStringLiteral("1999a"));
            h.boxes.answer(vbOK);
            leave(box);
            QCOMPARE(h.titles().last(), QStringLiteral("Invalid ") + Text(f->lblLabels[i]).chopped(1));
            QCOMPARE(QApplication::focusWidget(), box);
            SetText(box, QString());
            leave(box);
        }
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        KV_CHECK(kvtest::checkDeleteQuestion(h, f, QStringLiteral("Are you sure you want to delete this %1?").arg(noun)));
        // An emptied owner box: nothing is stored.
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        SetText(f->txtFields[0], QString());
        SetText(f->txtFields[2], QStringLiteral("Lamp"));
        h.boxes.answer(vbOK);
        // The save is refused with the family-member title and a text naming this screen's noun.
        // The screen stays adding, and the table keeps only its 70000 row.
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles().last(), QStringLiteral("No Family Member"));
        QCOMPARE(h.boxes.boxes.back().text, QStringLiteral("No family member has been entered.  No %1 can be created.").arg(noun));
        QVERIFY(f->mbAdding);
        QCOMPARE(Db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(), 1);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    // The owner's name and the location only show what the opener put there, and nothing stores a change
    // of them: for a person who logged in (after the screen opened) and for one without a main password,
    // both stay locked through Add and Edit, can still be clicked into and copied from, and take no typing.
    void theOwnerAndLocationTakeNoTyping_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("password");
        QTest::newRow("inventory, logged in") << "frmInventory" << true;
        QTest::newRow("inventory, no main password") << "frmInventory" << false;
        QTest::newRow("improvements, logged in") << "frmImprovements" << true;
        QTest::newRow("outbuildings, no main password") << "frmOutbuildings" << false;
    }
    void theOwnerAndLocationTakeNoTyping() {
        QFETCH(QString, form);
        QFETCH(bool, password);
        Household h;
        // The splash definition is written with a hash of "pw" or with no password. Loading it
        // leaves the person logged in only when there is no password.
        h.write(QStringLiteral("SplashDef.txt"), Household::splashDef(password ? HashPassword(QStringLiteral("pw")) : QString()));
        QVERIFY(GetSplashValues());
        QCOMPARE(gbLoggedIn, !password);
        const qint64 bob = h.id(QStringLiteral("Bob Smith"));
        const qint64 home = addRow(QStringLiteral("HomeOwned"), bob, QStringLiteral("Description"), QStringLiteral("Cottage"));
        Db().execute(QStringLiteral("INSERT INTO %1 (TypeID, ParentID, \"Type\") VALUES (1, ?, 'Lamp')").arg(form.mid(3)), {home});
        auto* host = showHost(Ann);
        const QString location = QStringLiteral("Cottage");
        // The location doubles as the caption here.
        auto* f = requestChild(host, form, location, location, home, bob);
        QVERIFY(f && f->Visible());
        // Whatever this test finds, the screen goes before the household does.
        const auto unload = qScopeGuard([f, host] {
            f->bChange = false;
            host->Unload();
        });
        if (password) {
            // With a main password, the person logs in through the login screen only now, after
            // the child screen has opened.
            auto* login = FormInstance<frmLogin>();
            login->txtPassword->setText(QStringLiteral("pw"));
            login->cmdOK_Click();
            QVERIFY(gbLoggedIn);
        }
        f->activateWindow();
        // Keys go to the active window, so the slot waits until the child is active before
        // clicking and typing.
        QVERIFY(QTest::qWaitForWindowActive(f));
        const QStringList shown{QStringLiteral("Bob Smith"), location};
        // Both Add and Edit are tried, each closed again by Cancel.
        for (QPushButton* start : {f->cmdAdd, f->cmdEdit}) {
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY(f->mbAdding || f->mbEditing);
            for (int i : {0, 1}) {
                QWidget* box = f->txtFields[i];
                QVERIFY(IsLocked(box));
                QTest::mouseClick(box, Qt::LeftButton);
                QCOMPARE(QApplication::focusWidget(), box);
                // End, Backspace and typed text must all leave the box as shown. A click still
                // focuses it, and Ctrl+A still selects its whole text for copying.
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, Qt::Key_Backspace);
                QTest::keyClicks(box, QStringLiteral(" Living room"));
                QCOMPARE(Text(box), shown[i]);
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QCOMPARE(SelectedText(box), shown[i]);
            }
            QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        }
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // The child pattern once, on a home's inventory: rows written with their parent, beeps at both ends,
    // the screen reused for another home, a request that would lose typing refused, a parent gone.
    void theChildPattern() {
        Household h;
        const qint64 ann = h.id(Ann);
        // The cottage is added first and is the row the home screen shows first.
        const qint64 cottage = addRow(QStringLiteral("HomeOwned"), ann, QStringLiteral("Description"), QStringLiteral("Cottage"));
        const qint64 barn = addRow(QStringLiteral("HomeOwned"), ann, QStringLiteral("Description"), QStringLiteral("Barn"));
        // The barn gets one inventory row with TypeID 1 and one with TypeID 3, so only 'Tractor'
        // belongs to it as a home.
        Db().execute(QStringLiteral("INSERT INTO Inventory (TypeID, ParentID, \"Type\") VALUES (1, ?1, 'Tractor'), (3, ?1, 'not mine')"),
                     {barn});
        auto* host = showHost(Ann);
        auto* home = fromTree(host, QStringLiteral("frmHomesOwned"));
        QCOMPARE(Text(home->txtFields[2]), QStringLiteral("Cottage"));
        item(home, QStringLiteral("mInventory"))->trigger();
        auto* inv = dynamic_cast<RecordScreen*>(FindForm(QStringLiteral("frmInventory")));
        QVERIFY(inv && inv->Visible());
        // No rows yet: a new one is pending, the owner and the location shown.
        QVERIFY(inv->mbAdding);
        QCOMPARE(inv->lblStatus->text(), QStringLiteral("Add record"));
        QCOMPARE(Text(inv->txtFields[0]), QStringLiteral("Ann Smith"));
        QCOMPARE(Text(inv->txtFields[1]), QStringLiteral("Cottage"));
        QVERIFY(host->tvTree->isEnabled());                 // the child screens leave the tree alone
        // Cancel of that new row closes the screen; the next request opens it anew.
        QTest::mouseClick(inv->cmdCancel, Qt::LeftButton);
        QVERIFY(!inv->IsLoaded());
        item(home, QStringLiteral("mInventory"))->trigger();
        inv = dynamic_cast<RecordScreen*>(FindForm(QStringLiteral("frmInventory")));
        QVERIFY(inv && inv->mbAdding);
        // Add is clicked only when the screen is not already adding, as after the first save.
        // Empty cost and year are stored as null.
        auto addItem = [&](const QString& kind, const QString& cost, const QString& year) {
            if (!inv->mbAdding) QTest::mouseClick(inv->cmdAdd, Qt::LeftButton);
            kvtest::typeKeys(inv->txtFields[2], kind);
            SetText(inv->txtFields[3], cost);
            SetText(inv->txtFields[4], year);
            QTest::mouseClick(inv->cmdUpdate, Qt::LeftButton);
        };
        addItem(QStringLiteral("Couch"), QStringLiteral("1,250.00"), QStringLiteral("1999.5"));
        addItem(QStringLiteral("Zoë's lamp"), QString(), QString());
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        // Both rows carry TypeID 1 and the cottage as parent, and "1,250.00" is stored as 1250.0.
        QCOMPARE(Db().rows(
                     QStringLiteral("SELECT TypeID, ParentID, \"Type\", Cost, YearPurchased FROM Inventory WHERE ParentID = ? ORDER BY ID"),
                     {cottage}),
                 (QVector<QVariantList>{{qint64(1), cottage, QStringLiteral("Couch"), 1250.0, 1999.5},
                                        {qint64(1), cottage, QStringLiteral("Zoë's lamp"), QVariant(), QVariant()}}));
        QCOMPARE(inv->lblStatus->text(), QStringLiteral("Record: 1 of 2"));

        // Both ends beep and stay; Next past the end marks it.
        const int beeps = h.boxes.beeps;
        QVERIFY(inv->cmdPrevious_Click());
        QCOMPARE(h.boxes.beeps, beeps + 1);
        QCOMPARE(Text(inv->txtFields[2]), QStringLiteral("Couch"));
        inv->cmdNext_Click();
        QVERIFY(!inv->mbAtEnd);
        QVERIFY(inv->cmdNext_Click());
        QCOMPARE(h.boxes.beeps, beeps + 2);
        QVERIFY(inv->mbAtEnd);
        QCOMPARE(Text(inv->txtFields[2]), QStringLiteral("Zoë's lamp"));
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("Inv_%1_%2").arg(ann).arg(inv->txtID->text()));

        // Edit, then Cancel, comes back to the edited row.
        QTest::mouseClick(inv->cmdEdit, Qt::LeftButton);
        SetText(inv->txtFields[2], QStringLiteral("Desk"));
        QTest::mouseClick(inv->cmdCancel, Qt::LeftButton);
        QCOMPARE(Text(inv->txtFields[2]), QStringLiteral("Zoë's lamp"));

        // Typing not yet saved, or an edit under way: a request for the barn changes nothing and says why.
        home->cmdNext_Click();
        QCOMPARE(Text(home->txtFields[2]), QStringLiteral("Barn"));
        inv->txtFields[2]->setFocus();
        qobject_cast<QLineEdit*>(inv->txtFields[2])->end(false);   // the person clicks after the text
        QTest::keyClicks(inv->txtFields[2], QStringLiteral("!"));
        QVERIFY(inv->bChange);
        // The barn is requested twice, first with bare typing, then with Edit also pressed. Each
        // time only the "Screen Changes" box appears, and caption, parent ID, location and typed
        // text stay the cottage's.
        for (bool editing : {false, true}) {
            if (editing) QTest::mouseClick(inv->cmdEdit, Qt::LeftButton);
            h.boxes.clearBoxes();
            h.boxes.answer(vbOK);
            item(home, QStringLiteral("mInventory"))->trigger();
            QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
            QCOMPARE(inv->Caption(), QStringLiteral("House Inventory of Cottage"));
            QCOMPARE(inv->txtParentID->text(), QString::number(cottage));
            QCOMPARE(Text(inv->txtFields[1]), QStringLiteral("Cottage"));
            QCOMPARE(Text(inv->txtFields[2]), QStringLiteral("Zoë's lamp!"));
        }
        QTest::mouseClick(inv->cmdUpdate, Qt::LeftButton);
        // The kept change is saved under the cottage. The SQL literal doubles the apostrophe of
        // "Zoë's lamp!".
        QCOMPARE(Db().scalar(QStringLiteral("SELECT count(*) FROM Inventory WHERE ParentID = ? AND \"Type\" = 'Zoë''s lamp!'"), {cottage})
                     .toInt(),
                 1);

        // Another home: the same screen, its rows alone, its caption and location.
        item(home, QStringLiteral("mInventory"))->trigger();
        QCOMPARE(FindForm(QStringLiteral("frmInventory")), inv);
        QCOMPARE(inv->Caption(), QStringLiteral("House Inventory of Barn"));
        QCOMPARE(Text(inv->txtFields[1]), QStringLiteral("Barn"));
        QCOMPARE(inv->rs().RecordCount(), 1);
        QCOMPARE(Text(inv->txtFields[2]), QStringLiteral("Tractor"));
        QVERIFY(!inv->bChange && !inv->mbAdding);

        // The barn deleted meanwhile: nothing more is written for it.
        h.boxes.answer(vbYes);
        home->cmdDelete_Click();
        QTest::mouseClick(inv->cmdAdd, Qt::LeftButton);
        SetText(inv->txtFields[2], QStringLiteral("Plough"));
        h.boxes.clearBoxes();
        h.boxes.answer(vbOK);
        QTest::mouseClick(inv->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Property Deleted")});
        QCOMPARE(h.boxes.boxes.back().text, QStringLiteral("This property has been deleted.  No inventory information can be saved."));
        QVERIFY(inv->mbAdding);
        QCOMPARE(Db().scalar(QStringLiteral("SELECT count(*) FROM Inventory WHERE ParentID = ?"), {barn}).toInt(), 2);
        QTest::mouseClick(inv->cmdCancel, Qt::LeftButton);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }

    // A request whose load fails: the child screen says so under its own title and does not stay behind.
    void aFailedChildLoad() {
        Household h;
        const qint64 ann = h.id(Ann);
        const qint64 home = addRow(QStringLiteral("HomeOwned"), ann);
        auto* host = showHost(Ann);
        // Renaming Person makes the child's load fail. The only box is titled "ShowMe", no
        // improvements screen stays open, and the name is restored before the host unloads.
        Db().execute(QStringLiteral("ALTER TABLE Person RENAME TO Gone"));
        h.boxes.answer(vbOK);
        host->ShowImprovementsScreen(QStringLiteral("House Improvements of "), QString(), 1, qint32(home), qint32(ann));
        QApplication::processEvents();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("ShowMe")});
        QVERIFY(!FindForm(QStringLiteral("frmImprovements")));
        Db().execute(QStringLiteral("ALTER TABLE Gone RENAME TO Person"));
        host->Unload();
    }

    // A file made by an older build: the property tables had an ID and an owner alone, the inventory's
    // Type was a number. Opening it gives every column, and the inventory takes text.
    void anOlderFileGetsTheColumns() {
        Household h;
        // stubTable sets up the three property tables bare, and Improvements with ID, TypeID and
        // ParentID alone. A home row is stored before openDatabase, which must add every column
        // the screens' rows list and keep that row.
        for (const char* t : {"HomeOwned", "AgRealEstate", "Vehicles"}) kvtest::stubTable(Db(), QString::fromLatin1(t));
        kvtest::stubTable(Db(), QStringLiteral("Improvements"),
                          QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT, TypeID INTEGER, ParentID INTEGER"));
        Db().execute(QStringLiteral("INSERT INTO HomeOwned (PersonID) VALUES (?)"), {h.id(Ann)});
        h.openDatabase();
        for (const char* form : {"frmHomesOwned", "frmAgSite", "frmVehicles"})
            QCOMPARE(kvtest::missingColumns(Db().columns(tableOf(QString::fromLatin1(form))), screen(QString::fromLatin1(form))),
                     QStringList());
        // On opening, Improvements gains YearPurchased, and the stored home row is still there.
        QVERIFY(Db().columns(QStringLiteral("Improvements")).contains(QStringLiteral("YearPurchased")));
        QCOMPARE(Db().scalar(QStringLiteral("SELECT count(*) FROM HomeOwned")).toInt(), 1);
    }
};

// Builds a main that creates the QApplication the widgets need and runs every slot of
// TestRealEstate.
QTEST_MAIN(TestRealEstate)
#include "tst_realestate.moc"
