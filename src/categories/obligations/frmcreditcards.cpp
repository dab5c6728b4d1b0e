/*
 * Builds the credit-card screen for one member's rows: a frame of card terms and issuer address, a
 * comment frame, an Insurance flag and a "%" caption, then OwnerRow and CategoryLayout. Amounts
 * use the Number kind with display formats, while the expiry is a five-character text box. As
 * elsewhere, field 11 is a mirror with no column for the State label, and combo 1 holds the State
 * column.
 */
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
    // The second frame starts 165 below the first frame's end (1500 + 2440 = 3940, then 4105). It
    // ends at 6375, like the alimony screen.
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Credit Card Information"), FrameAt(1500, 2440)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Additional Names"), FrameAt(4105, 2270)},
    };
    const QString none;
    const auto N = FieldKind::Number;
    // Boxes start at 1980, so CityWidth comes to 1680. Right edges meet at 7635, for example 1980
    // + 5655 for the address and 5160 + 2475 for the account number.
    constexpr double L = 1980, LW = 1860;
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    // Limit's #,##0.00 shows 1234.5 as 1,234.50, and Interest Rate's 0.000 shows 7.5 as 7.500. The
    // expiry's five characters fit two digits, a slash and two digits.
    s.fields = {
        Field(1, QStringLiteral("CardType"), QStringLiteral("Card Type:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(L, r0, LW),
               .geometry = Box(L, r0, 1995),
               .toolTip = QStringLiteral("Visa, Master Card, etc.")}),
        Field(2, QStringLiteral("AcctNumber"), QStringLiteral("Account #:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5160, r0, 1080), .geometry = Box(5160, r0, 2475)}),
        Field(3, QStringLiteral("Limit"), QStringLiteral("Limit:"),
              {.kind = N,
               .frame = 1,
               .labelGeometry = LabelBefore(L, r1, LW),
               .geometry = Box(L, r1, 1155),
               .displayFormat = QStringLiteral("#,##0.00")}),
        // Month and year as typed: nothing checks it.
        Field(4, QStringLiteral("ExpirationDate"), QStringLiteral("Exp. Date:"),
              {.maxLength = 5,
               .frame = 1,
               .labelGeometry = LabelBefore(4260, r1, 1065),
               .geometry = Box(4260, r1, 675),
               .toolTip = QStringLiteral("month/year")}),
        Field(5, QStringLiteral("InterestRate"), QStringLiteral("Interest Rate:"),
              {.kind = N,
               .frame = 1,
               .labelGeometry = LabelBefore(6300, r1, 1305),
               .geometry = Box(6300, r1, 780),
               .displayFormat = QStringLiteral("0.000")}),
        Field(6, QStringLiteral("LostStolenPhone"), QStringLiteral("Lost/Stolen Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, 1995)}),
        Field(7, QStringLiteral("Institution"), QStringLiteral("Institution:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r3, LW), .geometry = Box(L, r3, 3075)}),
        Field(8, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5880, r3, 700), .geometry = Box(5880, r3, 1755)}),
        Field(9, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r4, LW), .geometry = Box(L, r4, 5655)}),
        Field(10, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r5, LW), .geometry = Box(L, r5, CityWidth)}),
        Field(11, none, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(4275, r5, 480)}),
        Field(12, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6540, r5, 360), .geometry = Box(6540, r5, 1095)}),
        Field(13, QStringLiteral("Comment"), QStringLiteral("Comment/Additional Names:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(1910), .printOnly = true}),
    };
    s.combos = {Combo(1, QStringLiteral("State"), 11,
                      {.itemsQuery = StatesQuery, .mirror = 11, .frame = 1, .geometry = ListBox(4275, r5 - 15, 1845)})};
    // Sits on the Lost/Stolen Phone row, to the right of that box, which ends at 1980 + 1995 =
    // 3975.
    s.checks = {
        Check(0, QStringLiteral("Insurance"), QStringLiteral("Insurance"), {.frame = 1, .geometry = CheckBox(5160, r2 + 15, 1305)})};
    // Starts at 7110, just after the interest box, which ends at 6300 + 780 = 7080.
    s.captions = {{QStringLiteral("%"), 1, {7110, r1 + 15, 270, 255}}};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    // Set after CategoryLayout, so this width is the one kept.
    s.buttonRow.addWidth = 2835;
    // Screen order: the flag comes after Lost/Stolen Phone on its row and the list after City.
    // Field 11 is left out.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Chk(0), Txt(7), Txt(8), Txt(9), Txt(10), Cb(1), Txt(12), Txt(13)} +
        TabTail();
    return s;
}

}  // namespace kv
