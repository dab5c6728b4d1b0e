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
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Alimony Information"), {180, 1500, 7755, 2100}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Location of Court Orders"), {180, 3765, 7755, 2610}},
    };
    const QString none;
    const auto T = FieldKind::Text;
    constexpr double L = 1740, LW = 1600;
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    s.fields = {
        {1, QStringLiteral("Name"), QStringLiteral("Pay To:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 3315)},
        {2, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 1, LabelBefore(5880, r0, 700), Box(5880, r0, 1755)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r1, LW), Box(L, r1, 5895)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, CityWidth)},
        {5, none, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4275, r2, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6540, r2, 360), Box(6540, r2, 1095)},
        {7, QStringLiteral("CourtIssuing"), QStringLiteral("Court Issuing:"), 50, T, 1, LabelBefore(L, r3, LW), Box(L, r3, 2655)},
        {8, QStringLiteral("CaseNumber"), QStringLiteral("Case Number:"), 50, T, 1, LabelBefore(5760, r3, 1300), Box(5760, r3, 1875)},
        {9, QStringLiteral("Payment"), QStringLiteral("Payment:"), 0, FieldKind::Number, 1, LabelBefore(L, r4, LW), Box(L, r4, 1155),
         QStringLiteral("#,##0.00")},
        {10, QStringLiteral("PaymentPer"), QStringLiteral("Paid Per:"), 50, T, 1, LabelBefore(4260, r4, 1300), Box(4260, r4, 1395),
         none, QStringLiteral("Week, Month, Year")},
        {11, QStringLiteral("Comment"), QStringLiteral("Comment/Location of Court Orders:"), 0, FieldKind::Memo, 2, {},
         Box(120, 240, 7515, 2250), none, none, true},
    };
    s.combos = {{1, QStringLiteral("State"), 5, {}, StatesQuery, 5, 1, ListBox(4275, r2 - 15, 1845)}};
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    s.buttonRow.addWidth = 2835;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11)} + TabTail();
    return s;
}

}  // namespace kv
