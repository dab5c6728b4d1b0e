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
        {QStringLiteral("frFrame_1"), QStringLiteral("Mortuary Information"), {180, top, 7755, 2010}},
        {QStringLiteral("frFrame_0"), QStringLiteral("Cemetery Information"), {180, top + 2085, 7755, 1920}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment, Obituary Information, Headstone Inscription"), {180, top + 4080, 7755, 1305}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double L = 1500, LW = 1260, R = 4980, RW = 900;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    s.fields = {
        {1, QStringLiteral("Mortuary"), QStringLiteral("Mortuary:"), 50, T, 0, LabelBefore(L, r0, LW), Box(L, r0, 2400)},
        {2, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 0, LabelBefore(R, r0, RW), Box(R, r0, 2595)},
        {3, QStringLiteral("MortAddrLine1"), QStringLiteral("Address:"), 50, T, 0, LabelBefore(L, r1, LW), Box(L, r1, 6075)},
        {4, QStringLiteral("MortCity"), QStringLiteral("City:"), 50, T, 0, LabelBefore(L, r2, LW), Box(L, r2, 1800)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, 0, LabelBefore(3960, r2, 600), {}},
        {6, QStringLiteral("MortZip"), QStringLiteral("Zip:"), 10, T, 0, LabelBefore(6600, r2, 420), Box(6600, r2, 975)},
        {7, QStringLiteral("BodyDisposition"), QStringLiteral("Burial Type:"), 50, T, 0, LabelBefore(L, r3, LW), Box(L, r3, 2400)},
        {8, QStringLiteral("Cemetery"), QStringLiteral("Cemetery:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 2400)},
        {9, QStringLiteral("PlotLoc"), QStringLiteral("Plot Loc:"), 50, T, 1, LabelBefore(R, r0, RW), Box(R, r0, 2595)},
        {10, QStringLiteral("AddrLine1"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r1, LW), Box(L, r1, 6075)},
        {11, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, 1800)},
        {12, text, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(3960, r2, 600), {}},
        {13, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6600, r2, 420), Box(6600, r2, 975)},
        {14, QStringLiteral("PlotDeedsLoc"), QStringLiteral("Plot Deeds Location:"), 0, FieldKind::Memo, 1, LabelBefore(2040, r3, 1860),
         Box(2040, r3, 5535, 480)},
        {15, QStringLiteral("Comment"), QStringLiteral("Comment, Obituary, Headstone:"), 0, FieldKind::Memo, 2, {}, Box(120, 240, 7515, 945),
         QString(), QString(), true},
    };
    s.combos = {
        {1, QStringLiteral("MortState"), 5, {}, StatesQuery, 5, 0, ListBox(3960, r2 - 15, 2100)},
        {2, QStringLiteral("State"), 12, {}, StatesQuery, 12, 1, ListBox(3960, r2 - 15, 2100)},
    };
    s.checks = {
        {0, QStringLiteral("BurialInsurance"), QStringLiteral("Insurance:"), 0, CheckBox(300, r4, 1380), QString(), true},
        {1, QStringLiteral("PrePaidPlan"), QStringLiteral("Prepaid Plan:"), 0, CheckBox(2460, r4, 1740), QString(), true},
        {2, QStringLiteral("LongTermCare"), QStringLiteral("Perpetual Care:"), 0, CheckBox(4980, r4, 1980), QString(), true},
    };
    OwnerRowOnScreen(s, QStringLiteral("Family Member:"));
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Chk(0), Chk(1), Chk(2), Txt(8), Txt(9),
                             Txt(10), Txt(11), Cb(2), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
