#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Medical policies: deductible, coverage limit, premium and lifetime benefits.
ScreenDesc frmMedicalInsuranceDesc() {
    ScreenDesc s = Start(QStringLiteral("frmMedicalInsurance"), QStringLiteral("Medical Insurance"), QStringLiteral("MedicalInsurance"),
                         QStringLiteral("Medical Insurance Information Of -- "), QStringLiteral("Min_"),
                         QStringLiteral("&Add New Medical Insurance"), QStringLiteral("medical insurance information"));
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("PolicyType"), QStringLiteral("Policy Type:"), 50, T},
        {2, QStringLiteral("Number"), QStringLiteral("Policy Number:"), 50, T},
        {3, QStringLiteral("Deductible"), QStringLiteral("Deductible:"), 0, N, 0, {}, {}, QStringLiteral("0.00")},
        {4, QStringLiteral("DeductiblePer"), QStringLiteral("Deductible Per:"), 0, T},
        {5, QStringLiteral("CoverageLimit"), QStringLiteral("Coverage Limit:"), 0, N, 0, {}, {}, Amount},
        {6, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), 0, N, 0, {}, {}, Amount},
        {7, QStringLiteral("PaymentMethod"), QStringLiteral("Payment Mode:"), 50, T, 0, {}, {}, none, PaymentModes},
        {8, QStringLiteral("LifetimeBenefits"), QStringLiteral("Lifetime Benefits:"), 0, N, 0, {}, {}, Amount},
        {9, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), 50, T},
        {10, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T},
        {11, QStringLiteral("Agent"), QStringLiteral("Agent:"), 50, T},
        {12, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), 50, T},
        {13, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });
    s.checks = {{0, QStringLiteral("LifeInsurance"), QStringLiteral("Life Insurance")}};

    const int m = RowsFrame(s, QStringLiteral("Medical Insurance Information"), 5);
    // Three long labels share a row: the amounts get the room, the words what is left.
    Row(s, m, 0, {{Txt(1), 1140, 1730}, {Txt(2), 1440, 1300}, {Chk(0), 0, 0}});
    Row(s, m, 1, {{Txt(3), 1140, 900}, {Txt(4), 1440, 850}, {Txt(5), 1470, 0}});
    Row(s, m, 2, {{Txt(6), 1140, 900}, {Txt(7), 1440, 810}, {Txt(8), 1650, 0}});
    CompanyRows(s, m, 3, 9, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 13);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Chk(0), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10),
                             Txt(11), Txt(12), Txt(13)} +
                 TabTail();
    return s;
}

}  // namespace kv
