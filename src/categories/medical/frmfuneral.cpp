/*
 * Builds the funeral screen for one member's row: three frames, fifteen fields, two state lists
 * and three check boxes. OwnerRowOnScreen then adds the owner label, drop-down and hidden owner
 * field, and CategoryLayout lays out the rest. Field and combo numbers start at 1 because
 * OwnerRowOnScreen inserts field 0 and combo 0 ahead of them. The mortuary and the cemetery each
 * have their own City, mirror, Zip and state list, bound by number: combo 1 to field 5 and combo 2
 * to field 12.
 */
#include "categories/medical/medicallayout.h"

namespace kv {

using namespace layout;

// A member's funeral arrangements: the mortuary, the burial, the cemetery and its plot, each address with
// its own state list.
ScreenDesc frmFuneralDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmFuneral");
    s.designCaption = QStringLiteral("Funeral");
    s.table = QStringLiteral("Funeral");
    s.captionPrefix = QStringLiteral("Funeral Information Of -- ");
    s.keyPrefix = QStringLiteral("Fun_");
    s.addCaption = QStringLiteral("&Add New Funeral Info");
    s.noOwnerEnd = QStringLiteral("funeral information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this funeral information?");
    const double top = FirstFrameTop;
    // Mortuary above cemetery, as the frames stand on the screen.
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Mortuary Information"), FrameAt(top, 2010)},
        {QStringLiteral("frFrame_0"), QStringLiteral("Cemetery Information"), FrameAt(top + 2085, 1920)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment, Obituary Information, Headstone Inscription"), FrameAt(top + 4080, 1305)},
    };
    const QString text;
    constexpr double L = 1500, LW = 1260, R = 4980, RW = 900;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    s.fields = {
        Field(1, QStringLiteral("Mortuary"), QStringLiteral("Mortuary:"),
              {.maxLength = 50, .labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 2400)}),
        Field(2, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .labelGeometry = LabelBefore(R, r0, RW), .geometry = Box(R, r0, 2595)}),
        Field(3, QStringLiteral("MortAddrLine1"), QStringLiteral("Address:"),
              {.maxLength = 50, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 6075)}),
        Field(4, QStringLiteral("MortCity"), QStringLiteral("City:"),
              {.maxLength = 50, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, 1800)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .labelGeometry = LabelBefore(3960, r2, 600)}),
        Field(6, QStringLiteral("MortZip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .labelGeometry = LabelBefore(6600, r2, 420), .geometry = Box(6600, r2, 975)}),
        Field(7, QStringLiteral("BodyDisposition"), QStringLiteral("Burial Type:"),
              {.maxLength = 50, .labelGeometry = LabelBefore(L, r3, LW), .geometry = Box(L, r3, 2400)}),
        Field(8, QStringLiteral("Cemetery"), QStringLiteral("Cemetery:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 2400)}),
        Field(9, QStringLiteral("PlotLoc"), QStringLiteral("Plot Loc:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(R, r0, RW), .geometry = Box(R, r0, 2595)}),
        Field(10, QStringLiteral("AddrLine1"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 6075)}),
        Field(11, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, 1800)}),
        Field(12, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(3960, r2, 600)}),
        Field(13, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6600, r2, 420), .geometry = Box(6600, r2, 975)}),
        Field(14, QStringLiteral("PlotDeedsLoc"), QStringLiteral("Plot Deeds Location:"),
              {.kind = FieldKind::Memo, .frame = 1, .labelGeometry = LabelBefore(2040, r3, 1860), .geometry = Box(2040, r3, 5535, 480)}),
        Field(15, QStringLiteral("Comment"), QStringLiteral("Comment, Obituary, Headstone:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(945), .printOnly = true}),
    };
    // Both lists have the same geometry and differ only in frame; the mortuary list takes the
    // default frame.
    s.combos = {
        Combo(1, QStringLiteral("MortState"), 5, {.itemsQuery = StatesQuery, .mirror = 5, .geometry = ListBox(3960, r2 - 15, 2100)}),
        Combo(2, QStringLiteral("State"), 12,
              {.itemsQuery = StatesQuery, .mirror = 12, .frame = 1, .geometry = ListBox(3960, r2 - 15, 2100)}),
    };
    // The three flags use the default frame, on its fifth row. They end at 1680, 4200 and 6960 (x
    // plus width).
    s.checks = {
        Check(0, QStringLiteral("BurialInsurance"), QStringLiteral("Insurance:"),
              {.geometry = CheckBox(300, r4, 1380), .captionLeft = true}),
        Check(1, QStringLiteral("PrePaidPlan"), QStringLiteral("Prepaid Plan:"),
              {.geometry = CheckBox(2460, r4, 1740), .captionLeft = true}),
        Check(2, QStringLiteral("LongTermCare"), QStringLiteral("Perpetual Care:"),
              {.geometry = CheckBox(4980, r4, 1980), .captionLeft = true}),
    };
    // Must follow the assignments to fields and combos. It inserts at their front, and a later
    // assignment would replace the owner entries.
    OwnerRowOnScreen(s, QStringLiteral("Family Member:"));
    CategoryLayout(s);
    // Assigned after CategoryLayout, so this value stands whatever that call set.
    s.loadErrorBox = false;
    // Follows the screen: the mortuary boxes and Burial Type, the three flags, then the cemetery.
    // Mirrors 5 and 12 are left out because their lists take their turns. TabTail is used whole
    // here, unlike the family-wide screens, which drop Cb(0) from it.
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4),  Cb(1),   Txt(6), Txt(7),  Chk(0),  Chk(1),
                             Chk(2), Txt(8), Txt(9), Txt(10), Txt(11), Cb(2),  Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
