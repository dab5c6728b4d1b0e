/*
 * Describes the savings-bond screen on the shared three-row frame set. Eight boxes fill three rows
 * of the information frame at 330, 720 and 1080, with comment memo 9 below and a "%" after the
 * coupon rate. The owner row and options are appended last, and the tab order follows the indexes,
 * which match reading order.
 */
#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's savings bonds: issuer, maturity and purchase dates, CUSIP, market value, cost basis, coupon
// rate and co-owner.
ScreenDesc frmSavingsBondsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmSavingsBonds");
    s.designCaption = QStringLiteral("Savings Bonds");
    s.table = QStringLiteral("SavingsBonds");
    s.captionPrefix = QStringLiteral("Savings Bonds Information Of -- ");
    s.keyPrefix = QStringLiteral("Svb_");
    s.addCaption = QStringLiteral("&Add New Savings Bond");
    s.noOwnerEnd = QStringLiteral("savings bond information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this savings bond information?");
    // Frames assigns s.frames, so it has to run before OwnerRowAndOptions.
    Frames(s, ThreeRows, QStringLiteral("Savings Bond Information"), QStringLiteral("Comment/Documents Location/Where Held"));
    const auto D = FieldKind::Date;
    const auto N = FieldKind::Number;
    // One format string serves both money boxes: Market Value, stored in FaceValue, and Cost
    // Basis, stored in Value. Both therefore always show two decimals with thousands separators.
    const QString money = QStringLiteral("#,##0.00");
    // Left boxes start at 1080 after 960-wide labels, and the dates and Market Value share the
    // right column at 6420. CUSIP has no maxLength, unlike the 50 on Issuer and CoOwner.
    s.fields = {
        Field(1, QStringLiteral("Payer"), QStringLiteral("Issuer:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(1080, 330, 960), .geometry = Box(1080, 330, 3975)}),
        Field(2, QStringLiteral("MaturityDate"), QStringLiteral("Maturity Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(6420, 330, 1300), .geometry = Box(6420, 330, 1215)}),
        Field(3, QStringLiteral("CUSIP"), QStringLiteral("CUSIP #:"),
              {.frame = Info, .labelGeometry = LabelBefore(1080, 720, 960), .geometry = Box(1080, 720, 1215)}),
        Field(4, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"),
              {.kind = D, .frame = Info, .labelGeometry = LabelBefore(3840, 720, 1400), .geometry = Box(3840, 720, 1215)}),
        Field(5, QStringLiteral("FaceValue"), QStringLiteral("Market Value:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(6420, 720, 1300),
               .geometry = Box(6420, 720, 1215),
               .displayFormat = money}),
        Field(6, QStringLiteral("Value"), QStringLiteral("Cost Basis:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(1080, 1080, 960),
               .geometry = Box(1080, 1080, 1215),
               .displayFormat = money}),
        Field(7, QStringLiteral("CouponRate"), QStringLiteral("Coupon Rate:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(3660, 1080, 1250),
               .geometry = Box(3660, 1080, 1035),
               .displayFormat = QStringLiteral("0.000")}),
        Field(8, QStringLiteral("CoOwner"), QStringLiteral("CoOwner:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(5940, 1080, 900), .geometry = Box(5940, 1080, 1695)}),
        CommentMemo(9, QStringLiteral("Comment/Documents Location/Where Held:"), ThreeRows),
    };
    // The coupon box spans 3660 + 1035 = 4695, so the sign at 4740 sits 45 twips past it and 15
    // below the row's top of 1080.
    s.captions = {PercentSign(4740, 1095)};
    // Adds the owner row and category layout once fields and captions are set, and turns
    // loadErrorBox off.
    OwnerRowAndOptions(s);
    // Txt(1) to Txt(9) in index order, then the shared tail.
    s.tabOrder = TabsByIndex(9);
    return s;
}

}  // namespace kv
