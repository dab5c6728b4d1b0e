/*
 * Describes the annuity screen with fixed positions in twips rather than the Row and Stack
 * helpers. Frames sets up the frames for SixRows, and each field and the Qualified check carries
 * its own label and box geometry in frame Info. BrokerAddressRows and BrokerAddressTabs fill in
 * what stands between field 1 and field 8. OwnerRowAndOptions runs once the fields and the check
 * are set, and the tab order follows the screen from top to bottom.
 */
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
    // Frames runs before the fields, which put themselves in its frame Info; the memo is built
    // with the same SixRows.
    Frames(s, SixRows, QStringLiteral("Annuity Information"), QStringLiteral("Comment/Documents Location/Qualification Type"));
    const auto D = FieldKind::Date;
    // Six lines in the bonds screen's rows; the left column is wider for "Purchase Date:".
    constexpr double Left = 1560, LeftLabel = 1380;
    // kinds serves as the tool tip of both the type box and its label.
    const QString kinds = QStringLiteral("Variable, Fixed, Indexed, Immediate");
    // Both date boxes carry the tool tip "Maturity Date", the purchase date included.
    const QString maturity = QStringLiteral("Maturity Date");
    // This assignment replaces s.fields. The later block uses += so it keeps field 1 and whatever
    // BrokerAddressRows adds.
    s.fields = {
        Field(1, QStringLiteral("Payer"), QStringLiteral("Issuer:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, 275, LeftLabel), .geometry = Box(Left, 275, 2895)}),
    };
    // Takes the same Left and LeftLabel as the issuer row, so the broker boxes line up under the
    // issuer box at 1560.
    BrokerAddressRows(s, PhoneLast, Left, LeftLabel);
    s.fields += {
        Field(8, QStringLiteral("PolicyNumber"), QStringLiteral("Policy #:"),
              {.maxLength = 9, .frame = Info, .labelGeometry = LabelBefore(Left, 1260, LeftLabel), .geometry = Box(Left, 1260, 1095)}),
        Field(9, QStringLiteral("AnnuityType"), QStringLiteral("Annuity Type:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(3960, 1265, 1200),
               .geometry = Box(3960, 1265, 2115),
               .toolTip = kinds,
               .labelToolTip = kinds}),
        Field(10, QStringLiteral("Annuitant"), QStringLiteral("Annuitant:"),
              {.frame = Info, .labelGeometry = LabelBefore(Left, 1620, LeftLabel), .geometry = Box(Left, 1620, 2655)}),
        Field(11, QStringLiteral("Beneficiary"), QStringLiteral("Beneficiary:"),
              {.frame = Info, .labelGeometry = LabelBefore(5340, 1620, 1000), .geometry = Box(5340, 1620, 2295)}),
        Field(12, QStringLiteral("PurchaseDate"), QStringLiteral("Purchase Date:"),
              {.kind = D,
               .frame = Info,
               .labelGeometry = LabelBefore(Left, 1995, LeftLabel),
               .geometry = Box(Left, 1995, 1215),
               .toolTip = maturity}),
        Field(13, QStringLiteral("MaturityDate"), QStringLiteral("Maturity:"),
              {.kind = D,
               .frame = Info,
               .labelGeometry = LabelBefore(4200, 1995, 900),
               .geometry = Box(4200, 1995, 1215),
               .toolTip = maturity}),
        CommentMemo(14, QStringLiteral("Comment/Documents Location:/Qualification Type"), SixRows),
    };
    // Qualified sits at 6280 in the Policy # row, just right of the annuity type box, which spans
    // 3960 to 6075.
    s.checks = {
        Check(0, QStringLiteral("Qualified"), QStringLiteral("Qualified"), {.frame = Info, .geometry = CheckBox(6280, 1260, 1335)})};
    // Runs after the fields and checks are filled in, as the last step before the tab order.
    OwnerRowAndOptions(s);
    // Chk(0) follows Txt(9), matching its place at the end of the Policy # row.
    s.tabOrder = QStringList{Txt(1)} + BrokerAddressTabs(PhoneLast) +
                 QStringList{Txt(8), Txt(9), Chk(0), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14)} + TabTail();
    return s;
}

}  // namespace kv
