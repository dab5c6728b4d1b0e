#include "records/layout.h"

namespace kv {

using namespace layout;

// What others owe a member: rows of Obligations of kind 2, read anew at every click of the node.
ScreenDesc frmTheyOweYouDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmTheyOweYou");
    s.designCaption = QStringLiteral("TheyOweYou");
    s.table = QStringLiteral("Obligations");
    s.captionPrefix = QStringLiteral("They Owe You Obligation Of -- ");
    s.keyPrefix = QStringLiteral("Obl_");
    s.addCaption = QStringLiteral("&Add New TheyOweYou");
    s.noOwnerEnd = QStringLiteral("obligation information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this they owe you ogligation information?");
    s.kind.code = 2;
    s.loadPath = LoadPath::ShowMe;
    s.loadErrorBox = false;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("They Owe You Obligation Information"), {180, 1500, 7755, 2790}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Collateral/Other Terms"), {180, 4455, 7755, 1920}},
    };
    const QString none;
    const auto T = FieldKind::Text;
    const auto N = FieldKind::Number;
    const QString money = QStringLiteral("#,##0.00");
    constexpr double L = 1740, LW = 1600;
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5), r6 = RowTop(6);
    s.fields = {
        {1, QStringLiteral("Name"), QStringLiteral("Name:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 3315)},
        {2, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 1, LabelBefore(5880, r0, 700), Box(5880, r0, 1755)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r1, LW), Box(L, r1, 5895)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, CityWidth)},
        {5, none, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4275, r2, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6540, r2, 360), Box(6540, r2, 1095)},
        {7, QStringLiteral("Reason"), QStringLiteral("Reason:"), 50, T, 1, LabelBefore(L, r3, LW), Box(L, r3, 5895)},
        {8, QStringLiteral("TotalAmount"), QStringLiteral("Total Amount:"), 0, N, 1, LabelBefore(L, r4, LW), Box(L, r4, 1155), money},
        {9, QStringLiteral("InterestRateType"), QStringLiteral("Interest Type:"), 50, T, 1, LabelBefore(4260, r4, 1300), Box(4260, r4, 975),
         none, QStringLiteral("Simple, Compound, No Interest Rate")},
        {10, QStringLiteral("Rate"), QStringLiteral("Interest Rate:"), 0, N, 1, LabelBefore(6540, r4, 1245), Box(6540, r4, 720),
         QStringLiteral("0.000")},
        {11, QStringLiteral("Payment"), QStringLiteral("Payment:"), 0, N, 1, LabelBefore(L, r5, LW), Box(L, r5, 1155), money},
        {12, QStringLiteral("PaymentPer"), QStringLiteral("Paid Per:"), 50, T, 1, LabelBefore(4260, r5, 1300), Box(4260, r5, 975),
         none, QStringLiteral("Monthly, Quarterly, Semi-Annual, Annual, Other")},
        {13, QStringLiteral("Length"), QStringLiteral("Length:"), 50, T, 1, LabelBefore(6540, r5, 1245), Box(6540, r5, 1095)},
        {14, QStringLiteral("OriginationDate"), QStringLiteral("Date of Origination:"), 0, FieldKind::Date, 1,
         LabelBefore(2100, r6, 1980), Box(2100, r6, 1095)},
        {15, QStringLiteral("Comment"), QStringLiteral("Comment/Collateral/Other Terms:"), 0, FieldKind::Memo, 2, {},
         Box(120, 240, 7515, 1560), none, none, true},
    };
    s.combos = {{1, QStringLiteral("State"), 5, {}, StatesQuery, 5, 1, ListBox(4275, r2 - 15, 1845)}};
    s.captions = {{QStringLiteral("%"), 1, {7290, r4 + 15, 270, 255}}};
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    s.buttonRow.addWidth = 2835;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10),
                             Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
