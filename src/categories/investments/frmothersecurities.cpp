#include "records/layout.h"

namespace kv {

using namespace layout;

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
    constexpr int Info = 1, CommentFrame = 2;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Investment Information"), {180, 1620, 7755, 1515}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Documents Location"), {180, 3420, 7755, 2835}},
    };
    const auto T = FieldKind::Text;
    const auto D = FieldKind::Date;
    const auto N = FieldKind::Number;
    s.fields = {
        {1, QStringLiteral("SecurityType"), QStringLiteral("Type:"), 50, T, Info, LabelBefore(900, 330, 780), Box(900, 330, 4155)},
        {2, QStringLiteral("MaturityDate"), QStringLiteral("Maturity Date:"), 0, D, Info, LabelBefore(6420, 330, 1300), Box(6420, 330, 1215)},
        {3, QStringLiteral("Payer"), QStringLiteral("Payer:"), 50, T, Info, LabelBefore(900, 720, 780), Box(900, 720, 1755)},
        {4, QStringLiteral("InterestRate"), QStringLiteral("Interest Rate:"), 0, N, Info, LabelBefore(4020, 720, 1300), Box(4020, 720, 855),
         QStringLiteral("0.000")},
        {5, QStringLiteral("InterestDate"), QStringLiteral("Interest Date:"), 0, D, Info, LabelBefore(6420, 720, 1200), Box(6420, 720, 1215)},
        {6, QStringLiteral("AccountNumber"), QStringLiteral("Acct #:"), 50, T, Info, LabelBefore(900, 1110, 780), Box(900, 1110, 1515)},
        {7, QStringLiteral("Value"), QStringLiteral("Cost Basis:"), 0, N, Info, LabelBefore(3540, 1110, 1000), Box(3540, 1110, 1395),
         QStringLiteral("#,##0.00")},
        {8, QStringLiteral("ValuationDate"), QStringLiteral("Purchase Date:"), 0, D, Info, LabelBefore(6420, 1110, 1400), Box(6420, 1110, 1215)},
        {9, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, CommentFrame, {},
         Box(120, 240, 7515, 2445), QString(), QString(), true},
    };
    s.captions = {{QStringLiteral("%"), Info, {4920, 735, 180, 255}}};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.saveAllRefusesPendingChanges = true;
    s.saveAllRefusesSplashName = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9)} + TabTail();
    return s;
}

}  // namespace kv
