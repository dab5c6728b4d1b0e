/*
 * Describes the treasury-notes screen on the shared three-row frame set. Eight boxes fill three
 * rows of the information frame, with comment memo 9 below and a "%" after the coupon rate. The
 * owner row and options are added last, and indexes 1 to 9 give the tab order.
 */
#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's treasury bills, notes and bonds: maturity, coupon, cost basis and purchase, and the value
// each is trading at with its date.
ScreenDesc frmTreasuryNotesDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmTreasuryNotes");
    s.designCaption = QStringLiteral("Treasury Notes");
    s.table = QStringLiteral("TreasuryNotes");
    s.captionPrefix = QStringLiteral("Treasury Notes Information Of -- ");
    s.keyPrefix = QStringLiteral("Trn_");
    s.addCaption = QStringLiteral("&Add New Treasury Note");
    s.noOwnerEnd = QStringLiteral("treasury note information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this treasury note information?");
    // Frames assigns s.frames, so it has to run before OwnerRowAndOptions.
    Frames(s, ThreeRows, QStringLiteral("Treasury Notes Information"), QStringLiteral("Comment/Documents Location/Where Held"));
    const auto D = FieldKind::Date;
    const auto N = FieldKind::Number;
    // Shared by Cost Basis and Trading At, so both money boxes show two decimals with thousands
    // separators.
    const QString money = QStringLiteral("#,##0.00");
    // Left boxes start at 1500 after 1380-wide labels, and the dates sit at 6420, each 1215 wide.
    // Coupon Rate is stored in the InterestRate column and shows three decimals.
    s.fields = {
        Field(1, QStringLiteral("Type"), QStringLiteral("Type:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(1500, 300, 1380),
               .geometry = Box(1500, 300, 3435),
               .toolTip = QStringLiteral("Bill, Note, Bond, etc.")}),
        Field(2, QStringLiteral("MaturityDate"), QStringLiteral("Maturity Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(6420, 330, 1380), .geometry = Box(6420, 330, 1215)}),
        Field(3, QStringLiteral("InterestRate"), QStringLiteral("Coupon Rate:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(1500, 720, 1380),
               .geometry = Box(1500, 720, 855),
               .displayFormat = QStringLiteral("0.000")}),
        Field(4, QStringLiteral("InterestDate"), QStringLiteral("Interest Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(3960, 720, 1320), .geometry = Box(3960, 720, 1215)}),
        Field(5, QStringLiteral("Value"), QStringLiteral("Cost Basis:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(6420, 720, 1140),
               .geometry = Box(6420, 720, 1215),
               .displayFormat = money}),
        Field(6, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(1500, 1080, 1380), .geometry = Box(1500, 1080, 1215)}),
        Field(7, QStringLiteral("TradingAt"), QStringLiteral("Trading At:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(3900, 1110, 1080),
               .geometry = Box(3900, 1110, 915),
               .displayFormat = money}),
        Field(8, QStringLiteral("TradingAtDate"), QStringLiteral("Trading At Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(6420, 1080, 1500), .geometry = Box(6420, 1080, 1215)}),
        CommentMemo(9, QStringLiteral("Comment/Documents Location/Where Held:"), ThreeRows),
    };
    // The coupon box spans 1500 + 855 = 2355, so the sign at 2400 sits 45 twips past it and 15
    // below the row's top of 720.
    s.captions = {PercentSign(2400, 735)};
    // Adds the owner row and category layout after every field and caption, and turns loadErrorBox
    // off.
    OwnerRowAndOptions(s);
    // Txt(1) through Txt(9), then the shared tail; index order matches the rows read left to
    // right, top to bottom.
    s.tabOrder = TabsByIndex(9);
    return s;
}

}  // namespace kv
