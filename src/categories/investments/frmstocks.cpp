/*
 * Describes the stock screen on the six-row frame set. Company is set as field 1, and
 * BrokerAddressRows adds the broker and address boxes 2 to 7 plus the State list. The stock's own
 * boxes 8 to 13, memo 14 and the Dividend check follow. Each list is first assigned and then
 * appended to, and the State combo is changed right after it is pushed. The tab order follows
 * positions on screen rather than indexes.
 */
#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's stocks: company and broker, CUSIP, the stock's name and type, shares, cost basis, purchase
// date and whether it pays a dividend. A state chosen here is a change to save, like typing.
ScreenDesc frmStocksDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmStocks");
    s.designCaption = QStringLiteral("Stocks");
    s.table = QStringLiteral("Stocks");
    s.captionPrefix = QStringLiteral("Stocks Information Of -- ");
    s.keyPrefix = QStringLiteral("Stk_");
    s.addCaption = QStringLiteral("&Add New Stock");
    s.noOwnerEnd = QStringLiteral("stock information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this stock information?");
    // Frames assigns s.frames, so it has to come before OwnerRowAndOptions.
    Frames(s, SixRows, QStringLiteral("Stock Information"), QStringLiteral("Comment/Documents Location"));
    // Six lines in the bonds screen's rows; the left column is wider for "Purchase Date:".
    constexpr double Left = 1560, LeftLabel = 1380;
    // Assigned first so that BrokerAddressRows can append after Company; assigning later would
    // erase those rows.
    s.fields = {
        Field(1, QStringLiteral("Company"), QStringLiteral("Company:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, 275, LeftLabel), .geometry = Box(Left, 275, 2895)}),
    };
    // PhoneLast gives broker 2, address 3, city 4, the State mirror 5, zip 6 and phone 7. The rows
    // are sorted by index before they are appended, so the list runs 1 to 7 even though phone is
    // on the second row. Address is 5475 - 1560 = 3915 wide, and City is 3570 - 1560 = 2010.
    BrokerAddressRows(s, PhoneLast, Left, LeftLabel);
    // At this point back() is the State combo that BrokerAddressRows just pushed, so this line
    // must stay directly after that call.
    s.combos.back().choiceSetsChange = true;   // a state chosen is a change to save
    // Appended so the indexes continue from 8 to 14 after the address rows.
    s.fields += {
        Field(8, QStringLiteral("CUSIP"), QStringLiteral("CUSIP #:"),
              {.maxLength = 9, .frame = Info, .labelGeometry = LabelBefore(Left, 1260, LeftLabel), .geometry = Box(Left, 1260, 1095)}),
        Field(9, QStringLiteral("StockName"), QStringLiteral("Stock Name:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(3960, 1260, 1200), .geometry = Box(3960, 1260, 3675)}),
        Field(10, QStringLiteral("StockType"), QStringLiteral("Stock Type:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(Left, 1620, LeftLabel),
               .geometry = Box(Left, 1620, 1695),
               .toolTip = QStringLiteral("Publicly Traded,  Private")}),
        Field(11, QStringLiteral("NumberOfShares"), QStringLiteral("# Shares:"),
              {.maxLength = 50,
               .kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(4200, 1620, 840),
               .geometry = Box(4200, 1620, 915),
               .displayFormat = QStringLiteral("0")}),
        Field(12, QStringLiteral("ValuePerShare"), QStringLiteral("Cost Basis:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(6420, 1620, 1080),
               .geometry = Box(6420, 1620, 1215),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(13, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"),
              {.kind = FieldKind::Date,
               .frame = Info,
               .labelGeometry = LabelBefore(Left, 1995, LeftLabel),
               .geometry = Box(Left, 1995, 1215),
               .toolTip = QStringLiteral("Maturity Date")}),
        CommentMemo(14, QStringLiteral("Comment/Documents Location:"), SixRows),
    };
    // Check index 0 shares the Purchase Date row, starting at 4200 like # Shares above it.
    s.checks = {Check(0, QStringLiteral("Dividend"), QStringLiteral("Dividend"), {.frame = Info, .geometry = CheckBox(4200, 1995, 1335)})};
    // Adds the owner row and category layout after every field and check, and turns loadErrorBox
    // off.
    OwnerRowAndOptions(s);
    // Tab visits broker, address, phone 7, city 4, the State list and zip 6 as they stand on
    // screen, then the stock rows. The Dividend check comes after Purchase Date and before memo
    // 14.
    s.tabOrder = QStringList{Txt(1)} + BrokerAddressTabs(PhoneLast) +
                 QStringList{Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Chk(0), Txt(14)} + TabTail();
    return s;
}

}  // namespace kv
