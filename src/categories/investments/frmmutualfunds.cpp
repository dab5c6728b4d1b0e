#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's mutual funds: company and broker, the fund's name, type and style, cost basis, purchase date,
// shares held and the account.
ScreenDesc frmMutualFundsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmMutualFunds");
    s.designCaption = QStringLiteral("Mutual Funds");
    s.table = QStringLiteral("MutualFunds");
    s.captionPrefix = QStringLiteral("Mutual Funds Information Of -- ");
    s.keyPrefix = QStringLiteral("Muf_");
    s.addCaption = QStringLiteral("&Add New Mutual Fund");
    s.noOwnerEnd = QStringLiteral("mutual funds information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this mutual funds information?");
    // A taller information frame for its seven rows, and a shorter comment frame.
    constexpr FrameSet frames{{180, 1560, 7755, 2655}, {180, 4380, 7755, 1935}, 1545};
    Frames(s, frames, QStringLiteral("Mutual Fund Information"), QStringLiteral("Comment/Documents Location"));
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double Left = 1140, LeftLabel = 1020;
    s.fields = {
        {1, QStringLiteral("Company"), QStringLiteral("Company:"), 50, T, Info, LabelBefore(Left, 275, LeftLabel), Box(Left, 275, 3135)},
        {2, QStringLiteral("Broker"), QStringLiteral("Broker:"), 50, T, Info, LabelBefore(5160, 275, 800), Box(5160, 275, 2475)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, 600, LeftLabel), Box(Left, 600, 6495)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, 930, LeftLabel), Box(Left, 930, 3390 - Left)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(3990, 930, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6120, 930, 420), Box(6120, 930, 1515)},
        {7, QStringLiteral("Phone"), QStringLiteral("Phone:"), 0, T, Info, LabelBefore(Left, 1265, LeftLabel), Box(Left, 1265, 1335)},
        {8, QStringLiteral("FundName"), QStringLiteral("Fund Name:"), 50, T, Info, LabelBefore(3660, 1265, 1080), Box(3660, 1265, 3975)},
        {9, QStringLiteral("FundType"), QStringLiteral("Fund Type:"), 0, T, Info, LabelBefore(Left, 1590, LeftLabel), Box(Left, 1590, 1335),
         QString(), QStringLiteral("Growth, Growth and Income, Aggressive growth, Income")},
        {10, QStringLiteral("InvestmentStyle"), QStringLiteral("Investment Style:"), 50, T, Info, LabelBefore(4080, 1590, 1500),
         Box(4080, 1590, 3555)},
        {11, QStringLiteral("Value"), QStringLiteral("Cost Basis:"), 0, FieldKind::Number, Info, LabelBefore(Left, 1920, LeftLabel),
         Box(Left, 1920, 1155), QStringLiteral("#,##0.00")},
        {12, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"), 0, FieldKind::Date, Info, LabelBefore(3840, 1920, 1440),
         Box(3840, 1920, 1095)},
        {13, QStringLiteral("NumberOwned"), QStringLiteral("# of Shares:"), 0, FieldKind::Number, Info, LabelBefore(6180, 1920, 1140),
         Box(6180, 1920, 1455), QStringLiteral("#,##0.000")},
        {14, QStringLiteral("AccountNumber"), QStringLiteral("Account #:"), 50, T, Info, LabelBefore(Left, 2250, LeftLabel), Box(Left, 2250, 2595)},
        CommentMemo(15, QStringLiteral("Comment/Documents Location:"), frames),
    };
    s.combos = {{1, QStringLiteral("State"), 5, {}, StatesQuery, 5, Info, ListBox(3990, 930, 1590)}};
    OwnerRowAndOptions(s);
    // The owner's hidden box carries a typing limit; the program's own text in it is never cut (a name of
    // any length prints whole).
    s.fields.front().maxLength = 50;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12),
                             Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
