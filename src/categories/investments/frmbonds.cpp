#include "records/layout.h"

namespace kv {

using namespace layout;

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
    constexpr int Info = 1, CommentFrame = 2;   // their places once the owner's frame stands first
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Bond Information"), {180, 1560, 7755, 2415}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Documents Location"), {180, 4140, 7755, 2175}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    s.fields = {
        {1, QStringLiteral("Payer"), QStringLiteral("Issuer:"), 50, T, Info, LabelBefore(1320, 275, 1140), Box(1320, 275, 3135)},
        {2, QStringLiteral("Broker"), QStringLiteral("Broker:"), 50, T, Info, LabelBefore(5340, 275, 800), Box(5340, 275, 2295)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(1320, 600, 1140), Box(1320, 600, 4155)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(1320, 930, 1140), Box(1320, 930, 2250)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(4170, 930, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6300, 930, 420), Box(6300, 930, 1335)},
        {7, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, Info, LabelBefore(6300, 600, 760), Box(6300, 600, 1335)},
        {8, QStringLiteral("CUSIP"), QStringLiteral("CUSIP #:"), 9, T, Info, LabelBefore(1320, 1260, 1140), Box(1320, 1260, 1335)},
        {9, QStringLiteral("BondType"), QStringLiteral("Bond Type:"), 50, T, Info, LabelBefore(3960, 1265, 1200), Box(3960, 1265, 2115),
         QString(), QStringLiteral("Corporate, Government, Municipal")},
        {10, QStringLiteral("Value"), QStringLiteral("Cost Basis:"), 0, FieldKind::Number, Info, LabelBefore(1320, 1620, 1260),
         Box(1320, 1620, 1335), QStringLiteral("#,##0.00")},
        {11, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"), 0, FieldKind::Date, Info, LabelBefore(4200, 1620, 1440),
         Box(4200, 1620, 1215)},
        {12, QStringLiteral("MaturityDate"), QStringLiteral("Maturity:"), 0, FieldKind::Date, Info, LabelBefore(6420, 1620, 900),
         Box(6420, 1620, 1215), QString(), QStringLiteral("Maturity Date")},
        {13, QStringLiteral("InterestDate"), QStringLiteral("Call Date:"), 0, FieldKind::Date, Info, LabelBefore(1320, 1995, 1140),
         Box(1320, 1995, 1335)},
        {14, QStringLiteral("InterestRate"), QStringLiteral("Coupon Rate:"), 0, FieldKind::Number, Info, LabelBefore(4200, 1995, 1440),
         Box(4200, 1995, 1215), QStringLiteral("0.000")},
        {15, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, CommentFrame, {},
         Box(120, 240, 7515, 1785), QString(), QString(), true},
    };
    s.combos = {{1, QStringLiteral("State"), 5, {}, StatesQuery, 5, Info, ListBox(4170, 930, 1590)}};
    s.checks = {{0, QStringLiteral("TaxExempt"), QStringLiteral("Tax Exempt"), Info, CheckBox(6280, 1260, 1335)}};
    s.captions = {{QStringLiteral("%"), Info, {5460, 2010, 180, 255}}};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.saveAllRefusesPendingChanges = true;
    s.saveAllRefusesSplashName = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(7), Txt(4), Cb(1), Txt(6), Txt(8), Txt(9), Chk(0), Txt(10), Txt(11),
                             Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
