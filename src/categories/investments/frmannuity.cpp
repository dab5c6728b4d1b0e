#include "records/layout.h"

namespace kv {

using namespace layout;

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
    constexpr int Info = 1, CommentFrame = 2;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Annuity Information"), {180, 1560, 7755, 2415}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Documents Location/Qualification Type"), {180, 4140, 7755, 2175}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    const auto D = FieldKind::Date;
    // Six lines in the bonds screen's rows; the left column is wider for "Purchase Date:".
    constexpr double Left = 1560, LeftLabel = 1380;
    const QString kinds = QStringLiteral("Variable, Fixed, Indexed, Immediate");
    const QString maturity = QStringLiteral("Maturity Date");
    s.fields = {
        {1, QStringLiteral("Payer"), QStringLiteral("Issuer:"), 50, T, Info, LabelBefore(Left, 275, LeftLabel), Box(Left, 275, 2895)},
        {2, QStringLiteral("Broker"), QStringLiteral("Broker:"), 50, T, Info, LabelBefore(5340, 275, 800), Box(5340, 275, 2295)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, 600, LeftLabel), Box(Left, 600, 3915)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, 930, LeftLabel), Box(Left, 930, 3570 - Left)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(4170, 930, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6300, 930, 420), Box(6300, 930, 1335)},
        {7, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, Info, LabelBefore(6300, 600, 760), Box(6300, 600, 1335)},
        {8, QStringLiteral("PolicyNumber"), QStringLiteral("Policy #:"), 9, T, Info, LabelBefore(Left, 1260, LeftLabel), Box(Left, 1260, 1095)},
        {9, QStringLiteral("AnnuityType"), QStringLiteral("Annuity Type:"), 50, T, Info, LabelBefore(3960, 1265, 1200), Box(3960, 1265, 2115),
         QString(), kinds, false, QString(), kinds},
        {10, QStringLiteral("Annuitant"), QStringLiteral("Annuitant:"), 0, T, Info, LabelBefore(Left, 1620, LeftLabel), Box(Left, 1620, 2655)},
        {11, QStringLiteral("Beneficiary"), QStringLiteral("Beneficiary:"), 0, T, Info, LabelBefore(5340, 1620, 1000), Box(5340, 1620, 2295)},
        {12, QStringLiteral("PurchaseDate"), QStringLiteral("Purchase Date:"), 0, D, Info, LabelBefore(Left, 1995, LeftLabel),
         Box(Left, 1995, 1215), QString(), maturity},
        {13, QStringLiteral("MaturityDate"), QStringLiteral("Maturity:"), 0, D, Info, LabelBefore(4200, 1995, 900), Box(4200, 1995, 1215),
         QString(), maturity},
        {14, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:/Qualification Type"), 0, FieldKind::Memo, CommentFrame,
         {}, Box(120, 240, 7515, 1785), QString(), QString(), true},
    };
    s.combos = {{1, QStringLiteral("State"), 5, {}, StatesQuery, 5, Info, ListBox(4170, 930, 1590)}};
    s.checks = {{0, QStringLiteral("Qualified"), QStringLiteral("Qualified"), Info, CheckBox(6280, 1260, 1335)}};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.saveAllRefusesPendingChanges = true;
    s.saveAllRefusesSplashName = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(7), Txt(4), Cb(1), Txt(6), Txt(8), Txt(9), Chk(0), Txt(10), Txt(11),
                             Txt(12), Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
