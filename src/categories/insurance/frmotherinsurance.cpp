#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// The policies no other insurance category takes.
ScreenDesc frmOtherInsuranceDesc() {
    ScreenDesc s = Start(QStringLiteral("frmOtherInsurance"), QStringLiteral("Other Insurance"), QStringLiteral("OtherInsurance"),
                         QStringLiteral("Other Insurance Information Of -- "), QStringLiteral("Oin_"),
                         QStringLiteral("&Add New Other Insurance"), QStringLiteral("other insurance information"));
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("PolicyType"), QStringLiteral("Policy Type:"), 50, T},
        {2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), 50, T},
        // Any text: shown as an amount when it reads as a number, never checked.
        {3, QStringLiteral("Deductible"), QStringLiteral("Deductible:"), 0, T, 0, {}, {}, Amount},
        {4, QStringLiteral("DeductiblePer"), QStringLiteral("Deductible Per:"), 50, T},
        {5, QStringLiteral("CoverageLimit"), QStringLiteral("Coverage Limit:"), 0, N, 0, {}, {}, Amount},
        {6, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), 0, N, 0, {}, {}, Amount},
        {7, QStringLiteral("PaymentMethod"), QStringLiteral("Payment Mode:"), 50, T, 0, {}, {}, none, PaymentModes, false,
         QStringLiteral("Semi-Annual")},
        {8, QStringLiteral("LifetimeBenefit"), QStringLiteral("Lifetime Benefits:"), 0, N, 0, {}, {}, Amount, none, false,
         QStringLiteral("9,999,999.00")},
        {9, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), 0, FieldKind::Date},
        {10, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), 50, T},
        {11, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T},
        {12, QStringLiteral("Agent"), QStringLiteral("Agent:"), 50, T},
        {13, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), 50, T},
        {14, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });
    s.checks = {{0, QStringLiteral("LifeInsurance"), QStringLiteral("Life Insurance")}};

    const int o = RowsFrame(s, QStringLiteral("Other Insurance Information"), 6);
    // Three long labels share a row: the amounts get the room, the words what is left.
    Row(s, o, 0, {{Txt(1), 1140, 1650}, {Txt(2), 1440, 1300}, {Chk(0), 0, 0}});
    Row(s, o, 1, {{Txt(3), 1140, 850}, {Txt(4), 1440, 900}, {Txt(5), 1470, 0}});
    Row(s, o, 2, {{Txt(6), 1140, 900}, {Txt(7), 1440, 810}, {Txt(8), 1650, 0}});
    Row(s, o, 3, {{Txt(9), 1545, 1100}});
    CompanyRows(s, o, 4, 10, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 14);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Chk(0), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10),
                             Txt(11), Txt(12), Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
