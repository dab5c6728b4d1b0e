#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's annuities: issuer and broker, policy and kind, annuitant and beneficiary, purchase and
// maturity dates, and whether the annuity is qualified.
ScreenDesc frmAnnuityDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmAnnuity");
    s.designCaption = QStringLiteral("Annuities");
    s.table = QStringLiteral("Annuities");
    s.captionPrefix = QStringLiteral("Annuities Information Of -- ");
    s.keyPrefix = QStringLiteral("Ann_");
    s.addCaption = QStringLiteral("&Add New Annuity");
    s.noOwnerEnd = QStringLiteral("annuity information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this annuity information?");
    Frames(s, SixRows, QStringLiteral("Annuity Information"), QStringLiteral("Comment/Documents Location/Qualification Type"));
    const auto T = FieldKind::Text;
    const auto D = FieldKind::Date;
    // Six lines in the bonds screen's rows; the left column is wider for "Purchase Date:".
    constexpr double Left = 1560, LeftLabel = 1380;
    const QString kinds = QStringLiteral("Variable, Fixed, Indexed, Immediate");
    const QString maturity = QStringLiteral("Maturity Date");
    s.fields = {
        {1, QStringLiteral("Payer"), QStringLiteral("Issuer:"), 50, T, Info, LabelBefore(Left, 275, LeftLabel), Box(Left, 275, 2895)},
    };
    BrokerAddressRows(s, PhoneLast, Left, LeftLabel);
    s.fields.insert(s.fields.end(), {
        {8, QStringLiteral("PolicyNumber"), QStringLiteral("Policy #:"), 9, T, Info, LabelBefore(Left, 1260, LeftLabel), Box(Left, 1260, 1095)},
        {9, QStringLiteral("AnnuityType"), QStringLiteral("Annuity Type:"), 50, T, Info, LabelBefore(3960, 1265, 1200), Box(3960, 1265, 2115),
         QString(), kinds, false, QString(), kinds},
        {10, QStringLiteral("Annuitant"), QStringLiteral("Annuitant:"), 0, T, Info, LabelBefore(Left, 1620, LeftLabel), Box(Left, 1620, 2655)},
        {11, QStringLiteral("Beneficiary"), QStringLiteral("Beneficiary:"), 0, T, Info, LabelBefore(5340, 1620, 1000), Box(5340, 1620, 2295)},
        {12, QStringLiteral("PurchaseDate"), QStringLiteral("Purchase Date:"), 0, D, Info, LabelBefore(Left, 1995, LeftLabel),
         Box(Left, 1995, 1215), QString(), maturity},
        {13, QStringLiteral("MaturityDate"), QStringLiteral("Maturity:"), 0, D, Info, LabelBefore(4200, 1995, 900), Box(4200, 1995, 1215),
         QString(), maturity},
        CommentMemo(14, QStringLiteral("Comment/Documents Location:/Qualification Type"), SixRows),
    });
    s.checks = {{0, QStringLiteral("Qualified"), QStringLiteral("Qualified"), Info, CheckBox(6280, 1260, 1335)}};
    OwnerRowAndOptions(s);
    s.tabOrder = QStringList{Txt(1)} + BrokerAddressTabs(PhoneLast) +
                 QStringList{Txt(8), Txt(9), Chk(0), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14)} + TabTail();
    return s;
}

}  // namespace kv
