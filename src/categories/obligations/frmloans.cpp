#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's loans: rows of Obligations of kind 3, read anew at every click of the node.
ScreenDesc frmLoansDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmLoans");
    s.designCaption = QStringLiteral("Loans");
    s.table = QStringLiteral("Obligations");
    s.captionPrefix = QStringLiteral("Loan Obligation Of -- ");
    s.keyPrefix = QStringLiteral("Obl_");
    s.addCaption = QStringLiteral("&Add New Loan");
    s.noOwnerEnd = QStringLiteral("obligation information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this loan information?");
    s.kind.code = 3;
    s.loadPath = LoadPath::ShowMe;
    s.loadErrorBox = false;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Loan Information"), {180, 1500, 7755, 2790}},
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
        {1, QStringLiteral("Name"), QStringLiteral("Borrowed From:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 3315)},
        {2, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 1, LabelBefore(5880, r0, 700), Box(5880, r0, 1755)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r1, LW), Box(L, r1, 5895)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, CityWidth)},
        {5, none, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4275, r2, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6540, r2, 360), Box(6540, r2, 1095)},
        {7, QStringLiteral("Reason"), QStringLiteral("Reason:"), 50, T, 1, LabelBefore(L, r3, LW), Box(L, r3, 5895)},
        {8, QStringLiteral("TotalAmount"), QStringLiteral("Total Amount:"), 0, N, 1, LabelBefore(L, r4, LW), Box(L, r4, 1155), money},
        {9, QStringLiteral("InterestRateType"), QStringLiteral("Interest Type:"), 0, T, 1, LabelBefore(4260, r4, 1300), Box(4260, r4, 975),
         none, QStringLiteral("Simple, Compound, No Interest Rate")},
        {10, QStringLiteral("Rate"), QStringLiteral("Interest Rate:"), 0, N, 1, LabelBefore(6540, r4, 1245), Box(6540, r4, 780),
         QStringLiteral("0.000")},
        {11, QStringLiteral("Payment"), QStringLiteral("Payment:"), 0, N, 1, LabelBefore(L, r5, LW), Box(L, r5, 1155), money},
        {12, QStringLiteral("PaymentPer"), QStringLiteral("Paid Per:"), 50, T, 1, LabelBefore(4260, r5, 1300), Box(4260, r5, 975),
         none, QStringLiteral("Monthly, Quarterly, Semi-Annual, Annual, Other")},
        {13, QStringLiteral("Length"), QStringLiteral("Length:"), 0, T, 1, LabelBefore(6540, r5, 1245), Box(6540, r5, 1095)},
        {14, QStringLiteral("LoanNumber"), QStringLiteral("Loan Number:"), 50, T, 1, LabelBefore(L, r6, LW), Box(L, r6, 1755)},
        {15, QStringLiteral("OriginationDate"), QStringLiteral("Date of Origination:"), 0, FieldKind::Date, 1,
         LabelBefore(5460, r6, 1900), Box(5460, r6, 1095)},
        {16, QStringLiteral("Comment"), QStringLiteral("Comment/Collateral/Other Terms:"), 0, FieldKind::Memo, 2, {},
         Box(120, 240, 7515, 1560), none, none, true},
    };
    s.combos = {{1, QStringLiteral("State"), 5, {}, StatesQuery, 5, 1, ListBox(4275, r2 - 15, 1845)}};
    s.captions = {{QStringLiteral("%"), 1, {7350, r4 + 15, 270, 255}}};
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10),
                             Txt(11), Txt(12), Txt(13), Txt(14), Txt(15), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
