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
    Frames(s, SixRows, QStringLiteral("Stock Information"), QStringLiteral("Comment/Documents Location"));
    const auto T = FieldKind::Text;
    // Six lines in the bonds screen's rows; the left column is wider for "Purchase Date:".
    constexpr double Left = 1560, LeftLabel = 1380;
    s.fields = {
        {1, QStringLiteral("Company"), QStringLiteral("Company:"), 50, T, Info, LabelBefore(Left, 275, LeftLabel), Box(Left, 275, 2895)},
    };
    BrokerAddressRows(s, PhoneLast, Left, LeftLabel);
    s.combos.back().choiceSetsChange = true;   // a state chosen is a change to save
    s.fields.insert(s.fields.end(), {
        {8, QStringLiteral("CUSIP"), QStringLiteral("CUSIP #:"), 9, T, Info, LabelBefore(Left, 1260, LeftLabel), Box(Left, 1260, 1095)},
        {9, QStringLiteral("StockName"), QStringLiteral("Stock Name:"), 50, T, Info, LabelBefore(3960, 1260, 1200), Box(3960, 1260, 3675)},
        {10, QStringLiteral("StockType"), QStringLiteral("Stock Type:"), 50, T, Info, LabelBefore(Left, 1620, LeftLabel), Box(Left, 1620, 1695),
         QString(), QStringLiteral("Publicly Traded,  Private")},
        {11, QStringLiteral("NumberOfShares"), QStringLiteral("# Shares:"), 50, FieldKind::Number, Info, LabelBefore(4200, 1620, 840),
         Box(4200, 1620, 915), QStringLiteral("0")},
        {12, QStringLiteral("ValuePerShare"), QStringLiteral("Cost Basis:"), 0, FieldKind::Number, Info, LabelBefore(6420, 1620, 1080),
         Box(6420, 1620, 1215), QStringLiteral("#,##0.00")},
        {13, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"), 0, FieldKind::Date, Info, LabelBefore(Left, 1995, LeftLabel),
         Box(Left, 1995, 1215), QString(), QStringLiteral("Maturity Date")},
        CommentMemo(14, QStringLiteral("Comment/Documents Location:"), SixRows),
    });
    s.checks = {{0, QStringLiteral("Dividend"), QStringLiteral("Dividend"), Info, CheckBox(4200, 1995, 1335)}};
    OwnerRowAndOptions(s);
    s.tabOrder = QStringList{Txt(1)} + BrokerAddressTabs(PhoneLast) +
                 QStringList{Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Chk(0), Txt(14)} + TabTail();
    return s;
}

}  // namespace kv
