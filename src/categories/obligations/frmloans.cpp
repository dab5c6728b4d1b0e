/*
 * Builds the loan screen's descriptor over table Obligations with kind code 3 and the ShowMe load
 * path. Sixteen fields, the last a memo in the second frame, sit in the first frame with one state
 * combo in place of the Mirror field 5 and a "%" caption beside the rate. OwnerRow and
 * CategoryLayout run before the tab order is set. The mortgage and they-owe-you screens start from
 * this descriptor and edit it by field index, frame position and the Txt(16) tab entry, so
 * renumbering here changes them too.
 */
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
    // Only the end of the no-owner message is given here, unlike the rented-home screen, which
    // sets the full title and text.
    s.noOwnerEnd = QStringLiteral("obligation information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this loan information?");
    // All three screens share table Obligations: the mortgage screen changes this to 4 and the
    // they-owe-you screen to 2.
    s.kind.code = 3;
    s.loadPath = LoadPath::ShowMe;
    // The mortgage and they-owe-you screens inherit this value.
    s.loadErrorBox = false;
    // 1500 + 2790 + 165 = 4455 and 4455 + 1920 = 6375, the same frame sums as the other obligation
    // screens.
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Loan Information"), FrameAt(1500, 2790)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Collateral/Other Terms"), FrameAt(4455, 1920)},
    };
    const QString none;
    const auto N = FieldKind::Number;
    // Shared by Total Amount and Payment; the rate uses "0.000" instead.
    const QString money = QStringLiteral("#,##0.00");
    constexpr double L = 1740, LW = 1600;
    // 3660 - 1740 = 1920.
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5), r6 = RowTop(6);
    // Fields 9 and 13 have no maxLength here; the derived screens set both to 50. The rate box
    // ends at 6540 + 780 = 7320, leaving room for the "%" caption. The other last boxes end at
    // 7635.
    s.fields = {
        Field(1, QStringLiteral("Name"), QStringLiteral("Borrowed From:"),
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
        Field(7, QStringLiteral("Reason"), QStringLiteral("Reason:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r3, LW), .geometry = Box(L, r3, 5895)}),
        Field(8, QStringLiteral("TotalAmount"), QStringLiteral("Total Amount:"),
              {.kind = N, .frame = 1, .labelGeometry = LabelBefore(L, r4, LW), .geometry = Box(L, r4, 1155), .displayFormat = money}),
        Field(9, QStringLiteral("InterestRateType"), QStringLiteral("Interest Type:"),
              {.frame = 1,
               .labelGeometry = LabelBefore(4260, r4, 1300),
               .geometry = Box(4260, r4, 975),
               .toolTip = QStringLiteral("Simple, Compound, No Interest Rate")}),
        Field(10, QStringLiteral("Rate"), QStringLiteral("Interest Rate:"),
              {.kind = N,
               .frame = 1,
               .labelGeometry = LabelBefore(6540, r4, 1245),
               .geometry = Box(6540, r4, 780),
               .displayFormat = QStringLiteral("0.000")}),
        Field(11, QStringLiteral("Payment"), QStringLiteral("Payment:"),
              {.kind = N, .frame = 1, .labelGeometry = LabelBefore(L, r5, LW), .geometry = Box(L, r5, 1155), .displayFormat = money}),
        Field(12, QStringLiteral("PaymentPer"), QStringLiteral("Paid Per:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(4260, r5, 1300),
               .geometry = Box(4260, r5, 975),
               .toolTip = QStringLiteral("Monthly, Quarterly, Semi-Annual, Annual, Other")}),
        Field(13, QStringLiteral("Length"), QStringLiteral("Length:"),
              {.frame = 1, .labelGeometry = LabelBefore(6540, r5, 1245), .geometry = Box(6540, r5, 1095)}),
        Field(14, QStringLiteral("LoanNumber"), QStringLiteral("Loan Number:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r6, LW), .geometry = Box(L, r6, 1755)}),
        Field(15, QStringLiteral("OriginationDate"), QStringLiteral("Date of Origination:"),
              {.kind = FieldKind::Date, .frame = 1, .labelGeometry = LabelBefore(5460, r6, 1900), .geometry = Box(5460, r6, 1095)}),
        Field(16, QStringLiteral("Comment"), QStringLiteral("Comment/Collateral/Other Terms:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(1560), .printOnly = true}),
    };
    // Combo 1 names the Mirror field 5 both as its third argument and as its mirror.
    s.combos = {Combo(1, QStringLiteral("State"), 5,
                      {.itemsQuery = StatesQuery, .mirror = 5, .frame = 1, .geometry = ListBox(4275, r2 - 15, 1845)})};
    // Placed at 7350, 30 right of the rate box's end at 7320, and 270 wide. It is lowered 15 like
    // the checks on other screens.
    s.captions = {{QStringLiteral("%"), 1, {7350, r4 + 15, 270, 255}}};
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    // Keep Txt(16) in this list: the mortgage screen inserts its check just before it, and the
    // they-owe-you screen removes it.
    s.tabOrder = QStringList{Txt(1), Txt(2),  Txt(3),  Txt(4),  Cb(1),   Txt(6),  Txt(7),  Txt(8),
                             Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
