/*
 * Describes the bonds screen with fixed positions in twips rather than the Row and Stack helpers.
 * Frames sets up the frames for SixRows, and each field, the Tax Exempt check and the percent sign
 * carry their own geometry in frame Info. BrokerAddressRows and BrokerAddressTabs fill in what
 * stands between field 1 and field 8. Several columns show under labels other than their names,
 * such as Value under "Cost Basis:".
 */
#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's bonds: issuer and broker, CUSIP and kind, cost basis, purchase, maturity and call dates, the
// coupon rate and whether the bond is tax exempt.
ScreenDesc frmBondsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmBonds");
    s.designCaption = QStringLiteral("Bonds");
    s.table = QStringLiteral("Bonds");
    s.captionPrefix = QStringLiteral("Bonds Information Of -- ");
    s.keyPrefix = QStringLiteral("Bnd_");
    s.addCaption = QStringLiteral("&Add New Bond");
    s.noOwnerEnd = QStringLiteral("bond information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this bond information?");
    // Frames runs before the fields, which refer to its frame Info; the memo uses SixRows too.
    Frames(s, SixRows, QStringLiteral("Bond Information"), QStringLiteral("Comment/Documents Location"));
    // This assignment replaces s.fields, and the later block uses += so it keeps field 1 and
    // whatever BrokerAddressRows adds.
    s.fields = {
        Field(1, QStringLiteral("Payer"), QStringLiteral("Issuer:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(1320, 275, 1140), .geometry = Box(1320, 275, 3135)}),
    };
    // The broker and address rows take the issuer row's 1320 box start and 1140 label.
    BrokerAddressRows(s, PhoneLast, 1320, 1140);
    // In this block ValuationDate shows as "Purchase Date:" and InterestDate as "Call Date:". The
    // coupon rate uses three decimals and no thousands separator.
    s.fields += {
        Field(8, QStringLiteral("CUSIP"), QStringLiteral("CUSIP #:"),
              {.maxLength = 9, .frame = Info, .labelGeometry = LabelBefore(1320, 1260, 1140), .geometry = Box(1320, 1260, 1335)}),
        Field(9, QStringLiteral("BondType"), QStringLiteral("Bond Type:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(3960, 1265, 1200),
               .geometry = Box(3960, 1265, 2115),
               .toolTip = QStringLiteral("Corporate, Government, Municipal")}),
        Field(10, QStringLiteral("Value"), QStringLiteral("Cost Basis:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(1320, 1620, 1200),
               .geometry = Box(1320, 1620, 1335),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(11, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"),
              {.kind = FieldKind::Date, .frame = Info, .labelGeometry = LabelBefore(4200, 1620, 1440), .geometry = Box(4200, 1620, 1215)}),
        Field(12, QStringLiteral("MaturityDate"), QStringLiteral("Maturity:"),
              {.kind = FieldKind::Date,
               .frame = Info,
               .labelGeometry = LabelBefore(6420, 1620, 900),
               .geometry = Box(6420, 1620, 1215),
               .toolTip = QStringLiteral("Maturity Date")}),
        Field(13, QStringLiteral("InterestDate"), QStringLiteral("Call Date:"),
              {.kind = FieldKind::Date, .frame = Info, .labelGeometry = LabelBefore(1320, 1995, 1140), .geometry = Box(1320, 1995, 1335)}),
        Field(14, QStringLiteral("InterestRate"), QStringLiteral("Coupon Rate:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(4200, 1995, 1440),
               .geometry = Box(4200, 1995, 1215),
               .displayFormat = QStringLiteral("0.000")}),
        CommentMemo(15, QStringLiteral("Comment/Documents Location:"), SixRows),
    };
    // Tax Exempt sits at 6280 in the CUSIP row, just right of the bond type box, which spans 3960
    // to 6075.
    s.checks = {
        Check(0, QStringLiteral("TaxExempt"), QStringLiteral("Tax Exempt"), {.frame = Info, .geometry = CheckBox(6280, 1260, 1335)})};
    // The percent sign stands after the coupon rate box, which spans 4200 to 5415: 45 past its end
    // and 15 below its top at 1995.
    s.captions = {PercentSign(5460, 2010)};
    // Runs once the fields, check and caption are set, just before the tab order.
    OwnerRowAndOptions(s);
    // Chk(0) follows Txt(9), its place at the end of the CUSIP row.
    s.tabOrder = QStringList{Txt(1)} + BrokerAddressTabs(PhoneLast) +
                 QStringList{Txt(8), Txt(9), Chk(0), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} + TabTail();
    return s;
}

}  // namespace kv
