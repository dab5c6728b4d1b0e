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
    Frames(s, SixRows, QStringLiteral("Bond Information"), QStringLiteral("Comment/Documents Location"));
    const auto T = FieldKind::Text;
    s.fields = {
        {1, QStringLiteral("Payer"), QStringLiteral("Issuer:"), 50, T, Info, LabelBefore(1320, 275, 1140), Box(1320, 275, 3135)},
    };
    BrokerAddressRows(s, PhoneLast, 1320, 1140);
    s.fields.insert(s.fields.end(), {
        {8, QStringLiteral("CUSIP"), QStringLiteral("CUSIP #:"), 9, T, Info, LabelBefore(1320, 1260, 1140), Box(1320, 1260, 1335)},
        {9, QStringLiteral("BondType"), QStringLiteral("Bond Type:"), 50, T, Info, LabelBefore(3960, 1265, 1200), Box(3960, 1265, 2115),
         QString(), QStringLiteral("Corporate, Government, Municipal")},
        {10, QStringLiteral("Value"), QStringLiteral("Cost Basis:"), 0, FieldKind::Number, Info, LabelBefore(1320, 1620, 1200),
         Box(1320, 1620, 1335), QStringLiteral("#,##0.00")},
        {11, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"), 0, FieldKind::Date, Info, LabelBefore(4200, 1620, 1440),
         Box(4200, 1620, 1215)},
        {12, QStringLiteral("MaturityDate"), QStringLiteral("Maturity:"), 0, FieldKind::Date, Info, LabelBefore(6420, 1620, 900),
         Box(6420, 1620, 1215), QString(), QStringLiteral("Maturity Date")},
        {13, QStringLiteral("InterestDate"), QStringLiteral("Call Date:"), 0, FieldKind::Date, Info, LabelBefore(1320, 1995, 1140),
         Box(1320, 1995, 1335)},
        {14, QStringLiteral("InterestRate"), QStringLiteral("Coupon Rate:"), 0, FieldKind::Number, Info, LabelBefore(4200, 1995, 1440),
         Box(4200, 1995, 1215), QStringLiteral("0.000")},
        CommentMemo(15, QStringLiteral("Comment/Documents Location:"), SixRows),
    });
    s.checks = {{0, QStringLiteral("TaxExempt"), QStringLiteral("Tax Exempt"), Info, CheckBox(6280, 1260, 1335)}};
    s.captions = {PercentSign(5460, 2010)};
    OwnerRowAndOptions(s);
    s.tabOrder = QStringList{Txt(1)} + BrokerAddressTabs(PhoneLast) +
                 QStringList{Txt(8), Txt(9), Chk(0), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} + TabTail();
    return s;
}

}  // namespace kv
