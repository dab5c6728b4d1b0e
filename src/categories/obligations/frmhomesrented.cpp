/*
 * Builds the rented-home screen's descriptor over table HomeRented, filling one ScreenDesc and
 * returning it by value. Sixteen fields, two state combos and two checks are placed by explicit
 * coordinates in two frames: rental and landlord details in the first, the comment memo in the
 * second. OwnerRow and CategoryLayout run only after all controls are set, then a few values are
 * overridden and the tab order is set last, ending in TabTail().
 */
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
    // This screen sets a full no-owner title and text, where the loan, tax and social security
    // screens set only noOwnerEnd.
    s.noOwnerTitle = QStringLiteral("No Renter");
    s.noOwnerText = QStringLiteral("No renter has been entered.  No rented home can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this rented home?");
    // The single child request here is the inventory screen.
    s.childRequests = {{ChildScreen::Inventory, QStringLiteral("Rental Inventory of "), QStringLiteral("Show House Inventory")}};
    s.parentTypeID = 2;
    // 2 matches the index of the Description field below.
    s.descriptionField = 2;
    // In each two-frame obligation screen the second frame's first number is the first frame's two
    // numbers plus 165, and its own two numbers sum to 6375. Here 1500 + 3105 + 165 = 4770 and
    // 4770 + 1605 = 6375, so growing one frame means shrinking the other.
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Rental Information"), FrameAt(1500, 3105)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Documents Locations"), FrameAt(4770, 1605)},
    };
    // Passed as the column of the two Mirror State fields; the column names "State" and "LLState"
    // are given on the combos that mirror them.
    const QString none;
    // L is the x shared by the left column's boxes, and LW is the label width passed with it to
    // LabelBefore.
    constexpr double L = 1740, LW = 1600;
    // With L at 1740 this is 1920, so the city box ends at 3660.
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    // Eight rows: the checks sit 15 below r7, and the combos 15 above r2 and r6.
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5), r6 = RowTop(6),
                 r7 = RowTop(7);
    // Field indices are what Txt(n) in the tab order and the combos' mirror values refer to. The
    // last box on each row ends at 7635, for example 1740 + 5895, 4440 + 3195, 5880 + 1755 and
    // 6540 + 1095.
    s.fields = {
        Field(1, QStringLiteral("Type"), QStringLiteral("Type:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(L, r0, LW),
               .geometry = Box(L, r0, 1515),
               .toolTip = QStringLiteral("Type:  House, Condo, Apt., etc.")}),
        Field(2, QStringLiteral("Description"), QStringLiteral("Description:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(4440, r0, 1080), .geometry = Box(4440, r0, 3195)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 5895)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, CityWidth)}),
        Field(5, none, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(4275, r2, 480)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6540, r2, 360), .geometry = Box(6540, r2, 1095)}),
        Field(7, QStringLiteral("RentalAmount"), QStringLiteral("Rent:"),
              {.kind = FieldKind::Number,
               .frame = 1,
               .labelGeometry = LabelBefore(L, r3, LW),
               .geometry = Box(L, r3, 1155),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(8, QStringLiteral("HowWhenPaid"), QStringLiteral("When Paid:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(4080, r3, 1125),
               .geometry = Box(4080, r3, 975),
               .toolTip = QStringLiteral("Weekly, Monthly, Yearly")}),
        Field(9, QStringLiteral("LengthOfLease"), QStringLiteral("Length of Lease:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(6540, r3, 1380), .geometry = Box(6540, r3, 1095)}),
        Field(10, QStringLiteral("LandLord"), QStringLiteral("Landlord:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r4, LW), .geometry = Box(L, r4, 3315)}),
        Field(11, QStringLiteral("LLPhone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5880, r4, 700), .geometry = Box(5880, r4, 1755)}),
        Field(12, QStringLiteral("LLAddr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r5, LW), .geometry = Box(L, r5, 5895)}),
        Field(13, QStringLiteral("LLCity"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r6, LW), .geometry = Box(L, r6, CityWidth)}),
        Field(14, none, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(4275, r6, 480)}),
        Field(15, QStringLiteral("LLZip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6540, r6, 360), .geometry = Box(6540, r6, 1095)}),
        Field(16, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Locations:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(1245), .printOnly = true}),
    };
    // Each combo sits at the x of its row's State label, 4275, and names the Mirror field on that
    // row (5 or 14) both as its third argument and as its mirror.
    s.combos = {
        Combo(1, QStringLiteral("State"), 5,
              {.itemsQuery = StatesQuery, .mirror = 5, .frame = 1, .geometry = ListBox(4275, r2 - 15, 1845)}),
        Combo(2, QStringLiteral("LLState"), 14,
              {.itemsQuery = StatesQuery, .mirror = 14, .frame = 1, .geometry = ListBox(4275, r6 - 15, 1845)}),
    };
    // Indices 0 and 1 are what Chk(0) and Chk(1) in the tab order refer to.
    CheckDesc sublease = Check(0, QStringLiteral("CanBeSubleased"), QStringLiteral("Can Be Subleased:"),
                               {.frame = 1, .geometry = CheckBox(300, r7 + 15, 2025)});
    CheckDesc insurance = Check(1, QStringLiteral("RenterInsurance"), QStringLiteral("Has Renter Insurance:"),
                                {.frame = 1, .geometry = CheckBox(3600, r7 + 15, 2445)});
    // The chained assignment sets both checks' captionLeft to true after they are built.
    sublease.captionLeft = insurance.captionLeft = true;
    // The assignment copies the two checks, so this line must come after the captionLeft change to
    // carry it.
    s.checks = {sublease, insurance};
    OwnerRow(s, QStringLiteral("Renter:"), QStringLiteral("Renter Information"));
    CategoryLayout(s);
    // Set after CategoryLayout, so it replaces any width CategoryLayout left there.
    s.buttonRow.addWidth = 2835;
    s.loadErrorBox = true;
    // Cb(1) and Cb(2) take the places of the Mirror fields 5 and 14, which never appear. The two
    // checks come after the landlord's zip and before the memo.
    s.tabOrder = QStringList{Txt(1),  Txt(2),  Txt(3),  Txt(4),  Cb(1), Txt(6),  Txt(7), Txt(8), Txt(9),
                             Txt(10), Txt(11), Txt(12), Txt(13), Cb(2), Txt(15), Chk(0), Chk(1), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
