#include "records/layout.h"

namespace kv {

using namespace layout;

// The homes a member rents, their rent and landlord; each opens the inventory of the home it shows.
ScreenDesc frmHomesRentedDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmHomesRented");
    s.designCaption = QStringLiteral("Rent");
    s.table = QStringLiteral("HomeRented");
    s.captionPrefix = QStringLiteral("Home Rented By -- ");
    s.keyPrefix = QStringLiteral("Hrn_");
    s.addCaption = QStringLiteral("&Add New Home");
    s.noOwnerTitle = QStringLiteral("No Renter");
    s.noOwnerText = QStringLiteral("No renter has been entered.  No rented home can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this rented home?");
    s.childRequests = {{ChildScreen::Inventory, QStringLiteral("Rental Inventory of "), QStringLiteral("Show House Inventory")}};
    s.parentTypeID = 2;
    s.descriptionField = 2;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Rental Information"), {180, 1500, 7755, 3105}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Documents Locations"), {180, 4770, 7755, 1605}},
    };
    const QString none;
    const auto T = FieldKind::Text;
    constexpr double L = 1740, LW = 1600;
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5),
                 r6 = RowTop(6), r7 = RowTop(7);
    s.fields = {
        {1, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 1515),
         none, QStringLiteral("Type:  House, Condo, Apt., etc.")},
        {2, QStringLiteral("Description"), QStringLiteral("Description:"), 50, T, 1, LabelBefore(4440, r0, 1140), Box(4440, r0, 3195)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r1, LW), Box(L, r1, 5895)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, CityWidth)},
        {5, none, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4275, r2, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6540, r2, 360), Box(6540, r2, 1095)},
        {7, QStringLiteral("RentalAmount"), QStringLiteral("Rent:"), 0, FieldKind::Number, 1, LabelBefore(L, r3, LW), Box(L, r3, 1155),
         QStringLiteral("#,##0.00")},
        {8, QStringLiteral("HowWhenPaid"), QStringLiteral("When Paid:"), 50, T, 1, LabelBefore(4080, r3, 1125), Box(4080, r3, 975),
         none, QStringLiteral("Weekly, Monthly, Yearly")},
        {9, QStringLiteral("LengthOfLease"), QStringLiteral("Length of Lease:"), 50, T, 1, LabelBefore(6540, r3, 1440), Box(6540, r3, 1095)},
        {10, QStringLiteral("LandLord"), QStringLiteral("Landlord:"), 50, T, 1, LabelBefore(L, r4, LW), Box(L, r4, 3315)},
        {11, QStringLiteral("LLPhone"), QStringLiteral("Phone:"), 50, T, 1, LabelBefore(5880, r4, 700), Box(5880, r4, 1755)},
        {12, QStringLiteral("LLAddr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r5, LW), Box(L, r5, 5895)},
        {13, QStringLiteral("LLCity"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r6, LW), Box(L, r6, CityWidth)},
        {14, none, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4275, r6, 480), {}},
        {15, QStringLiteral("LLZip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6540, r6, 360), Box(6540, r6, 1095)},
        {16, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Locations:"), 0, FieldKind::Memo, 2, {},
         Box(120, 240, 7515, 1245), none, none, true},
    };
    s.combos = {
        {1, QStringLiteral("State"), 5, {}, StatesQuery, 5, 1, ListBox(4275, r2 - 15, 1845)},
        {2, QStringLiteral("LLState"), 14, {}, StatesQuery, 14, 1, ListBox(4275, r6 - 15, 1845)},
    };
    CheckDesc sublease{0, QStringLiteral("CanBeSubleased"), QStringLiteral("Can Be Subleased:"), 1, CheckBox(300, r7 + 15, 2025)};
    CheckDesc insurance{1, QStringLiteral("RenterInsurance"), QStringLiteral("Has Renter Insurance:"), 1, CheckBox(3600, r7 + 15, 2445)};
    sublease.captionLeft = insurance.captionLeft = true;
    s.checks = {sublease, insurance};
    OwnerRow(s, QStringLiteral("Renter:"), QStringLiteral("Renter Information"));
    CategoryLayout(s);
    s.buttonRow.addWidth = 2835;
    s.loadErrorBox = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12),
                             Txt(13), Cb(2), Txt(15), Chk(0), Chk(1), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
