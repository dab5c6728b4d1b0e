#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Umbrella policies: the amount of cover and its limits.
ScreenDesc frmUmbrellaInsuranceDesc() {
    ScreenDesc s = Start(QStringLiteral("frmUmbrellaInsurance"), QStringLiteral("Umbrella Insurance"),
                         QStringLiteral("UmbrellaInsurance"), QStringLiteral("Umbrella Insurance Information Of -- "),
                         QStringLiteral("Uin_"), QStringLiteral("&Add New Umbrella Insurance"),
                         QStringLiteral("umbrella insurance information"));
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("Coverage"), QStringLiteral("Coverage:"), 50, T},
        {2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), 50, T},
        {3, QStringLiteral("CoverageAmount"), QStringLiteral("Amount:"), 0, N, 0, {}, {}, Amount},
        {4, QStringLiteral("Limits"), QStringLiteral("Limits:"), 50, T},
        {5, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), 0, N, 0, {}, {}, Amount},
        {6, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), 50, T, 0, {}, {}, none, PaymentModes},
        {7, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), 50, T},
        {8, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T},
        {9, QStringLiteral("Agent"), QStringLiteral("Agent:"), 50, T},
        {10, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), 50, T},
        {11, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });

    const int u = RowsFrame(s, QStringLiteral("Umbrella Insurance Information"), 5);
    Row(s, u, 0, {{Txt(1), 1320, 3300}, {Txt(2), 1440, 0}});
    Row(s, u, 1, {{Txt(3), 1320, 1300}, {Txt(4), 660, 0}});
    Row(s, u, 2, {{Txt(5), 1320, 1300}, {Txt(6), 1470, 2000}});
    CompanyRows(s, u, 3, 7, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 11);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11)} +
                 TabTail();
    return s;
}

}  // namespace kv
