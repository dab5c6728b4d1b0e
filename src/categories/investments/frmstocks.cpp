#include "records/layout.h"

namespace kv {

using namespace layout;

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
    constexpr int Info = 1, CommentFrame = 2;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Stock Information"), {180, 1560, 7755, 2415}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Documents Location"), {180, 4140, 7755, 2175}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    // Six lines in the bonds screen's rows; the left column is wider for "Purchase Date:".
    constexpr double Left = 1560, LeftLabel = 1380;
    s.fields = {
        {1, QStringLiteral("Company"), QStringLiteral("Company:"), 50, T, Info, LabelBefore(Left, 275, LeftLabel), Box(Left, 275, 2895)},
        {2, QStringLiteral("Broker"), QStringLiteral("Broker:"), 50, T, Info, LabelBefore(5340, 275, 800), Box(5340, 275, 2295)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, 600, LeftLabel), Box(Left, 600, 3915)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, 930, LeftLabel), Box(Left, 930, 3570 - Left)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(4170, 930, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6300, 930, 420), Box(6300, 930, 1335)},
        {7, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, Info, LabelBefore(6300, 600, 760), Box(6300, 600, 1335)},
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
        {14, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, CommentFrame, {},
         Box(120, 240, 7515, 1785), QString(), QString(), true},
    };
    ComboDesc state{1, QStringLiteral("State"), 5, {}, StatesQuery, 5, Info, ListBox(4170, 930, 1590)};
    state.choiceSetsChange = true;
    s.combos = {state};
    s.checks = {{0, QStringLiteral("Dividend"), QStringLiteral("Dividend"), Info, CheckBox(4200, 1995, 1335)}};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.saveAllRefusesPendingChanges = true;
    s.saveAllRefusesSplashName = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(7), Txt(4), Cb(1), Txt(6), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12),
                             Txt(13), Chk(0), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
