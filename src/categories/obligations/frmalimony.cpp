/*
 * Builds the alimony screen over AlimonyChildSupport with one address block, whose state list
 * writes to field 5, then calls OwnerRow and CategoryLayout. frmChildSupportDesc starts from this
 * description and changes only its names, the kind code, firstGivesTreeBack and the caption of
 * frames[1]. Any other change made here therefore changes both screens.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// Alimony a member pays: rows of AlimonyChildSupport of kind 1, read anew at every click of the node.
ScreenDesc frmAlimonyDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmAlimony");
    s.designCaption = QStringLiteral("Alimony");
    s.table = QStringLiteral("AlimonyChildSupport");
    s.captionPrefix = QStringLiteral("Alimony Obligation Of -- ");
    s.keyPrefix = QStringLiteral("Ali_");
    s.addCaption = QStringLiteral("&Add New Alimony");
    s.noOwnerEnd = QStringLiteral("alimony obligation information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this alimony obligation information?");
    s.kind.code = 1;
    s.loadPath = LoadPath::ShowMe;
    s.loadErrorBox = false;
    // First gives the category tree back before it moves.
    s.firstGivesTreeBack = true;
    // The comment frame starts 165 below the first frame's end (1500 + 2100 = 3600, then 3765) and
    // ends at 6375.
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Alimony Information"), FrameAt(1500, 2100)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Location of Court Orders"), FrameAt(3765, 2610)},
    };
    const QString none;
    // Boxes begin at 1740 and reach 7635 on the right: 1740 + 5895 for the address, 5880 + 1755
    // for the phone and 6540 + 1095 for the zip.
    constexpr double L = 1740, LW = 1600;
    // This comes to 1920 here, so the City box ends at 3660.
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    // Payment's #,##0.00 shows 1234.5 as 1,234.50. Paid Per is free text, and its tooltip only
    // suggests values.
    s.fields = {
        Field(1, QStringLiteral("Name"), QStringLiteral("Pay To:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 3315)}),
        Field(2, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5880, r0, 700), .geometry = Box(5880, r0, 1755)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 5895)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, CityWidth)}),
        Field(5, none, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(4275, r2, 480)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6540, r2, 360), .geometry = Box(6540, r2, 1095)}),
        Field(7, QStringLiteral("CourtIssuing"), QStringLiteral("Court Issuing:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r3, LW), .geometry = Box(L, r3, 2655)}),
        Field(8, QStringLiteral("CaseNumber"), QStringLiteral("Case Number:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5760, r3, 1300), .geometry = Box(5760, r3, 1875)}),
        Field(9, QStringLiteral("Payment"), QStringLiteral("Payment:"),
              {.kind = FieldKind::Number,
               .frame = 1,
               .labelGeometry = LabelBefore(L, r4, LW),
               .geometry = Box(L, r4, 1155),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(10, QStringLiteral("PaymentPer"), QStringLiteral("Paid Per:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(4260, r4, 1300),
               .geometry = Box(4260, r4, 1395),
               .toolTip = QStringLiteral("Week, Month, Year")}),
        Field(11, QStringLiteral("Comment"), QStringLiteral("Comment/Location of Court Orders:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(2250), .printOnly = true}),
    };
    // The third argument and the mirror both name field 5. The list is 1845 wide, starting at the
    // State label's x, 4275.
    s.combos = {Combo(1, QStringLiteral("State"), 5,
                      {.itemsQuery = StatesQuery, .mirror = 5, .frame = 1, .geometry = ListBox(4275, r2 - 15, 1845)})};
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    // Set after CategoryLayout, so this width stands whatever that call set.
    s.buttonRow.addWidth = 2835;
    // Field 5 is left out; the list takes its turn right after City.
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11)} + TabTail();
    return s;
}

}  // namespace kv
