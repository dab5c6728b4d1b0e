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
    Frames(s, ThreeRows, QStringLiteral("Savings Bond Information"), QStringLiteral("Comment/Documents Location/Where Held"));
    const auto T = FieldKind::Text;
    const auto D = FieldKind::Date;
    const auto N = FieldKind::Number;
    const QString money = QStringLiteral("#,##0.00");
    s.fields = {
        {1, QStringLiteral("Payer"), QStringLiteral("Issuer:"), 50, T, Info, LabelBefore(1080, 330, 960), Box(1080, 330, 3975)},
        {2, QStringLiteral("MaturityDate"), QStringLiteral("Maturity Date:"), 0, D, Info, LabelBefore(6420, 330, 1300), Box(6420, 330, 1215)},
        {3, QStringLiteral("CUSIP"), QStringLiteral("CUSIP #:"), 0, T, Info, LabelBefore(1080, 720, 960), Box(1080, 720, 1215)},
        {4, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"), 0, D, Info, LabelBefore(3840, 720, 1400), Box(3840, 720, 1215)},
        {5, QStringLiteral("FaceValue"), QStringLiteral("Market Value:"), 0, N, Info, LabelBefore(6420, 720, 1300), Box(6420, 720, 1215), money},
        {6, QStringLiteral("Value"), QStringLiteral("Cost Basis:"), 0, N, Info, LabelBefore(1080, 1080, 960), Box(1080, 1080, 1215), money},
        {7, QStringLiteral("CouponRate"), QStringLiteral("Coupon Rate:"), 0, N, Info, LabelBefore(3660, 1080, 1250), Box(3660, 1080, 1035),
         QStringLiteral("0.000")},
        {8, QStringLiteral("CoOwner"), QStringLiteral("CoOwner:"), 50, T, Info, LabelBefore(5940, 1080, 900), Box(5940, 1080, 1695)},
        CommentMemo(9, QStringLiteral("Comment/Documents Location/Where Held:"), ThreeRows),
    };
    s.captions = {PercentSign(4740, 1095)};
    OwnerRowAndOptions(s);
    s.tabOrder = TabsByIndex(9);
    return s;
}

}  // namespace kv
