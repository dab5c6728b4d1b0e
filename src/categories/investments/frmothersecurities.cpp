/*
 * Describes the other-investments screen on the shared three-row frame set. Eight boxes fill three
 * rows of the information frame, with comment memo 9 below and a "%" after the interest rate. The
 * owner row and options are added last. There is no address block, so indexes 1 to 9 already run
 * in reading order and TabsByIndex can build the tab order.
 */
#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's other investments: type and payer, account, interest rate and date, cost basis, purchase and
// maturity dates.
ScreenDesc frmOtherSecuritiesDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmOtherSecurities");
    s.designCaption = QStringLiteral("Other Investments");
    s.table = QStringLiteral("OtherSecurities");
    s.captionPrefix = QStringLiteral("Other Securities Information Of -- ");
    s.keyPrefix = QStringLiteral("Osc_");
    s.addCaption = QStringLiteral("&Add New Investment");
    s.noOwnerEnd = QStringLiteral("other securities information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this other securities information?");
    // Frames assigns s.frames, so it has to come before OwnerRowAndOptions.
    Frames(s, ThreeRows, QStringLiteral("Investment Information"), QStringLiteral("Comment/Documents Location"));
    const auto D = FieldKind::Date;
    const auto N = FieldKind::Number;
    // The rows stand at 330, 720 and 1110. Left boxes start at 900 with 780-wide labels, and the
    // dates sit in the right column at 6420, each 1215 wide. Interest Rate shows three decimals,
    // and Cost Basis shows two with thousands separators.
    s.fields = {
        Field(1, QStringLiteral("SecurityType"), QStringLiteral("Type:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(900, 330, 780), .geometry = Box(900, 330, 4155)}),
        Field(2, QStringLiteral("MaturityDate"), QStringLiteral("Maturity Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(6420, 330, 1300), .geometry = Box(6420, 330, 1215)}),
        Field(3, QStringLiteral("Payer"), QStringLiteral("Payer:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(900, 720, 780), .geometry = Box(900, 720, 1755)}),
        Field(4, QStringLiteral("InterestRate"), QStringLiteral("Interest Rate:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(4020, 720, 1300),
               .geometry = Box(4020, 720, 855),
               .displayFormat = QStringLiteral("0.000")}),
        Field(5, QStringLiteral("InterestDate"), QStringLiteral("Interest Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(6420, 720, 1200), .geometry = Box(6420, 720, 1215)}),
        Field(6, QStringLiteral("AccountNumber"), QStringLiteral("Acct #:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(900, 1110, 780), .geometry = Box(900, 1110, 1515)}),
        Field(7, QStringLiteral("Value"), QStringLiteral("Cost Basis:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(3540, 1110, 1000),
               .geometry = Box(3540, 1110, 1395),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(8, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(6420, 1110, 1400), .geometry = Box(6420, 1110, 1215)}),
        CommentMemo(9, QStringLiteral("Comment/Documents Location:"), ThreeRows),
    };
    // The interest-rate box spans 4020 + 855 = 4875, so the sign at 4920 sits 45 twips past its
    // end and 15 below the row's top of 720.
    s.captions = {PercentSign(4920, 735)};
    // Adds the owner row and category layout after all fields and captions, and turns loadErrorBox
    // off.
    OwnerRowAndOptions(s);
    // Yields Txt(1) through Txt(9) and then TabTail, so left-to-right, top-to-bottom reading order
    // must stay equal to index order if fields are renumbered.
    s.tabOrder = TabsByIndex(9);
    return s;
}

}  // namespace kv
