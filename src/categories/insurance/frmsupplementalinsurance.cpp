#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Supplemental policies: when each takes effect, its premium and how it is paid.
ScreenDesc frmSupplementalInsuranceDesc() {
    ScreenDesc s = Start(QStringLiteral("frmSupplementalInsurance"), QStringLiteral("Supplemental Insurance"),
                         QStringLiteral("SupplementalInsurance"), QStringLiteral("Supplemental Insurance Information Of -- "),
                         QStringLiteral("Sup_"), QStringLiteral("&Add New Supplemental Insurance"),
                         QStringLiteral("supplemental insurance information"));
    // The Add caption is longer than the preset's button: it reaches further left, clear of Edit.
    s.buttonRow.addLeft = 495;
    s.buttonRow.addWidth = 3420;
    const QString none;
    const auto T = FieldKind::Text;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("PolicyType"), QStringLiteral("Policy Type:"), 50, T},
        {2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), 50, T},
        {3, QStringLiteral("EffectiveDate"), QStringLiteral("Effective Date:"), 0, FieldKind::Date},
        {4, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), 0, FieldKind::Number, 0, {}, {}, Amount},
        {5, QStringLiteral("PaymentMethod"), QStringLiteral("Payment Mode:"), 50, T, 0, {}, {}, none, PaymentModes},
        {6, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), 50, T},
        {7, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T},
        {8, QStringLiteral("Agent"), QStringLiteral("Agent:"), 50, T},
        {9, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), 50, T},
        {10, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });

    const int p = RowsFrame(s, QStringLiteral("Supplemental Insurance Information"), 4);
    Row(s, p, 0, {{Txt(1), 1395, 3300}, {Txt(2), 1440, 0}});
    Row(s, p, 1, {{Txt(3), 1395, 1100}, {Txt(4), 930, 1200}, {Txt(5), 1470, 0}});
    CompanyRows(s, p, 2, 6, 1395);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 10);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10)} + TabTail();
    return s;
}

}  // namespace kv
