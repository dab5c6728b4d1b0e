#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Disability policies: cost-of-living adjustment, limits, monthly benefit and its periods.
ScreenDesc frmDisabilityInsuranceDesc() {
    ScreenDesc s = Start(QStringLiteral("frmDisabilityInsurance"), QStringLiteral("Disability Insurance"),
                         QStringLiteral("DisabilityInsurance"), QStringLiteral("Disability Insurance Information Of -- "),
                         QStringLiteral("Din_"), QStringLiteral("&Add New Disability Insurance"),
                         QStringLiteral("disability insurance information"));
    // The Add caption is longer than the preset's button: it reaches further left, clear of Edit.
    s.buttonRow.addLeft = 495;
    s.buttonRow.addWidth = 3420;
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("Coverage"), QStringLiteral("Coverage:"), 50, T},
        {2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), 50, T},
        {3, QStringLiteral("COLA"), QStringLiteral("COLA:"), 0, N, 0, {}, {}, QStringLiteral("0.000")},
        {4, QStringLiteral("Limits"), QStringLiteral("Limits:"), 50, T},
        {5, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), 0, N, 0, {}, {}, Amount},
        // Any text: shown as an amount when it reads as a number, never checked.
        {6, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), 0, T, 0, {}, {}, Amount, PaymentModes, false,
         QStringLiteral("Semi-Annual")},
        {7, QStringLiteral("MonthlyBenefit"), QStringLiteral("Monthly Benefit:"), 0, N, 0, {}, {}, Amount},
        {8, QStringLiteral("EliminationPeriod"), QStringLiteral("Elimination Period:"), 50, T},
        {9, QStringLiteral("BenefitPeriod"), QStringLiteral("Benefit Period:"), 50, T},
        {10, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), 50, T},
        {11, QStringLiteral("InsCoPhone"), QStringLiteral("Phone:"), 50, T},
        {12, QStringLiteral("Agent"), QStringLiteral("Agent:"), 50, T},
        {13, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), 0, T},
        {14, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });

    const int d = RowsFrame(s, QStringLiteral("Disability Insurance Information"), 6);
    Row(s, d, 0, {{Txt(1), 1320, 3000}, {Txt(2), 1440, 0}});
    // The "%" after the COLA box is never printed; the Limits box stands clear of it.
    Row(s, d, 1, {{Txt(3), 1320, 800}, {Txt(4), 900, 0}});
    s.captions.push_back({QStringLiteral("%"), d, {2330, RowTop(1) + 15, 150, 255}});
    for (FieldDesc& f : s.fields)
        if (f.index == 4) f.labelGeometry = LabelBefore(f.geometry.left, RowTop(1), 660);
    Row(s, d, 2, {{Txt(5), 1320, 900}, {Txt(6), 1470, 1000}, {Txt(7), 1575, 0}});
    Row(s, d, 3, {{Txt(8), 1800, 1400}, {Txt(9), 1425, 0}});
    CompanyRows(s, d, 4, 10, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 14);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11),
                             Txt(12), Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
