#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's credit cards: limit, expiry as typed, rate, the institution and whom to call when one is lost.
ScreenDesc frmCreditCardsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmCreditCards");
    s.designCaption = QStringLiteral("Credit Cards");
    s.table = QStringLiteral("CreditCards");
    s.captionPrefix = QStringLiteral("Credit Card Information Of -- ");
    s.keyPrefix = QStringLiteral("CCd_");
    s.addCaption = QStringLiteral("&Add New Credit Card");
    s.noOwnerEnd = QStringLiteral("credit card information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this credit card information?");
    s.loadErrorBox = false;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Credit Card Information"), {180, 1500, 7755, 2440}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Additional Names"), {180, 4105, 7755, 2270}},
    };
    const QString none;
    const auto T = FieldKind::Text;
    const auto N = FieldKind::Number;
    constexpr double L = 1980, LW = 1860;
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    s.fields = {
        {1, QStringLiteral("CardType"), QStringLiteral("Card Type:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 1995),
         none, QStringLiteral("Visa, Master Card, etc.")},
        {2, QStringLiteral("AcctNumber"), QStringLiteral("Account #:"), 50, T, 1, LabelBefore(5160, r0, 1140), Box(5160, r0, 2475)},
        {3, QStringLiteral("Limit"), QStringLiteral("Limit:"), 0, N, 1, LabelBefore(L, r1, LW), Box(L, r1, 1155), QStringLiteral("#,##0.00")},
        // Month and year as typed: nothing checks it.
        {4, QStringLiteral("ExpirationDate"), QStringLiteral("Exp. Date:"), 5, T, 1, LabelBefore(4260, r1, 1065), Box(4260, r1, 675),
         none, QStringLiteral("month/year")},
        {5, QStringLiteral("InterestRate"), QStringLiteral("Interest Rate:"), 0, N, 1, LabelBefore(6300, r1, 1305), Box(6300, r1, 780),
         QStringLiteral("0.000")},
        {6, QStringLiteral("LostStolenPhone"), QStringLiteral("Lost/Stolen Phone:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, 1995)},
        {7, QStringLiteral("Institution"), QStringLiteral("Institution:"), 50, T, 1, LabelBefore(L, r3, LW), Box(L, r3, 3075)},
        {8, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 1, LabelBefore(5880, r3, 700), Box(5880, r3, 1755)},
        {9, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r4, LW), Box(L, r4, 5655)},
        {10, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r5, LW), Box(L, r5, CityWidth)},
        {11, none, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4275, r5, 480), {}},
        {12, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6540, r5, 360), Box(6540, r5, 1095)},
        {13, QStringLiteral("Comment"), QStringLiteral("Comment/Additional Names:"), 0, FieldKind::Memo, 2, {},
         Box(120, 240, 7515, 1910), none, none, true},
    };
    s.combos = {{1, QStringLiteral("State"), 11, {}, StatesQuery, 11, 1, ListBox(4275, r5 - 15, 1845)}};
    s.checks = {{0, QStringLiteral("Insurance"), QStringLiteral("Insurance"), 1, CheckBox(5160, r2 + 15, 1305)}};
    s.captions = {{QStringLiteral("%"), 1, {7110, r1 + 15, 270, 255}}};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.buttonRow.addWidth = 2835;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Chk(0), Txt(7), Txt(8), Txt(9), Txt(10), Cb(1),
                             Txt(12), Txt(13)} +
                 TabTail();
    return s;
}

}  // namespace kv
