/*
 * Describes the mutual-funds screen. Unlike the brokerage and stock screens, it lays out its own
 * broker and address boxes instead of calling BrokerAddressRows. It uses a narrower left column at
 * 1140, puts the broker at 5160, and moves Phone down beside Fund Name. Fields 1 to 14 fill the
 * information frame in index order, and memo 15 fills the comment frame. The State list mirrors
 * field 5, and OwnerRowAndOptions ends the layout before one field's typing limit is adjusted and
 * the tab order is listed.
 */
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
    constexpr FrameSet frames{FrameAt(1560, 2655), FrameAt(4380, 1935), 1545};
    // Frames assigns s.frames, so it must run before OwnerRowAndOptions.
    Frames(s, frames, QStringLiteral("Mutual Fund Information"), QStringLiteral("Comment/Documents Location"));
    // Passed below as the State mirror's column, in the same place where BrokerAddressRows passes
    // QString(); the State combo names the State column itself.
    const QString text;
    // Left places the first box on each row, and LeftLabel is the width given to that box's label.
    // For example, City runs from 1140 to 3390, which is 3390 - 1140 = 2250 twips wide, and the
    // State label is set at 3990.
    constexpr double Left = 1140, LeftLabel = 1020;
    // The rows stand at 275, 600, 930, 1265, 1590, 1920 and 2250, which is why this screen needs
    // the taller information frame. Phone and Fund Type carry no maxLength, while the other text
    // boxes take 50 and Zip takes 10. Cost Basis shows two decimals and # of Shares shows three.
    s.fields = {
        Field(1, QStringLiteral("Company"), QStringLiteral("Company:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, 275, LeftLabel), .geometry = Box(Left, 275, 3135)}),
        Field(2, QStringLiteral("Broker"), QStringLiteral("Broker:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(5160, 275, 800), .geometry = Box(5160, 275, 2475)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, 600, LeftLabel), .geometry = Box(Left, 600, 6495)}),
        Field(
            4, QStringLiteral("City"), QStringLiteral("City:"),
            {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, 930, LeftLabel), .geometry = Box(Left, 930, 3390 - Left)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = Info, .labelGeometry = LabelBefore(3990, 930, 480)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Info, .labelGeometry = LabelBefore(6120, 930, 420), .geometry = Box(6120, 930, 1515)}),
        Field(7, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.frame = Info, .labelGeometry = LabelBefore(Left, 1265, LeftLabel), .geometry = Box(Left, 1265, 1335)}),
        Field(8, QStringLiteral("FundName"), QStringLiteral("Fund Name:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(3660, 1265, 1080), .geometry = Box(3660, 1265, 3975)}),
        Field(9, QStringLiteral("FundType"), QStringLiteral("Fund Type:"),
              {.frame = Info,
               .labelGeometry = LabelBefore(Left, 1590, LeftLabel),
               .geometry = Box(Left, 1590, 1335),
               .toolTip = QStringLiteral("Growth, Growth and Income, Aggressive growth, Income")}),
        Field(10, QStringLiteral("InvestmentStyle"), QStringLiteral("Investment Style:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(4080, 1590, 1500), .geometry = Box(4080, 1590, 3555)}),
        Field(11, QStringLiteral("Value"), QStringLiteral("Cost Basis:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(Left, 1920, LeftLabel),
               .geometry = Box(Left, 1920, 1155),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(12, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"),
              {.kind = FieldKind::Date, .frame = Info, .labelGeometry = LabelBefore(3840, 1920, 1440), .geometry = Box(3840, 1920, 1095)}),
        Field(13, QStringLiteral("NumberOwned"), QStringLiteral("# of Shares:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(6180, 1920, 1140),
               .geometry = Box(6180, 1920, 1455),
               .displayFormat = QStringLiteral("#,##0.000")}),
        Field(14, QStringLiteral("AccountNumber"), QStringLiteral("Account #:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, 2250, LeftLabel), .geometry = Box(Left, 2250, 2595)}),
        CommentMemo(15, QStringLiteral("Comment/Documents Location:"), frames),
    };
    // cbFields(1) lists the states from StatesQuery and is tied to the hidden field 5 through
    // .mirror. It spans 3990 + 1590 = 5580, which leaves room before the Zip label at 6120.
    s.combos = {Combo(1, QStringLiteral("State"), 5,
                      {.itemsQuery = StatesQuery, .mirror = 5, .frame = Info, .geometry = ListBox(3990, 930, 1590)})};
    // Must come before the maxLength change that follows. Before this call, fields.front() is
    // Company (field 1), which already has a limit of 50.
    OwnerRowAndOptions(s);
    // The owner's hidden box carries a typing limit; the program's own text in it is never cut (a name of
    // any length prints whole).
    s.fields.front().maxLength = 50;
    // Tab follows index order, except that the State list Cb(1) takes the place of the hidden
    // mirror 5.
    s.tabOrder = QStringList{Txt(1), Txt(2),  Txt(3),  Txt(4),  Cb(1),   Txt(6),  Txt(7), Txt(8),
                             Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
