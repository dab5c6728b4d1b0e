#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Life policies: the policy's owner and beneficiary, face amount, death benefit and any loan against it.
ScreenDesc frmLifeInsuranceDesc() {
    ScreenDesc s = Start(QStringLiteral("frmLifeInsurance"), QStringLiteral("Life Insurance"), QStringLiteral("LifeInsurance"),
                         QStringLiteral("Life Insurance Information Of -- "), QStringLiteral("Lin_"),
                         QStringLiteral("&Add New Life Insurance"), QStringLiteral("life insurance information"));
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("PolicyType"), QStringLiteral("Policy Type:"), 50, T},
        {2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), 50, T},
        // The policy's owner as typed; the member who owns the record is the owner drop-down.
        {3, QStringLiteral("Owner"), QStringLiteral("Owner:"), 50, T},
        {4, QStringLiteral("Beneficiary"), QStringLiteral("Beneficiary:"), 50, T},
        {5, QStringLiteral("FaceAmount"), QStringLiteral("Face Amount:"), 0, N, 0, {}, {}, Amount},
        {6, QStringLiteral("CashValue"), QStringLiteral("Death Benefit:"), 0, N, 0, {}, {}, Amount},
        {7, QStringLiteral("AnnualPremium"), QStringLiteral("Premium:"), 0, N, 0, {}, {}, Amount},
        {8, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), 0, FieldKind::Date},
        {9, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), 50, T, 0, {}, {}, none, PaymentModes},
        {10, QStringLiteral("OutstandingLoanAmt"), QStringLiteral("Outstanding Loan Amount:"), 0, N, 0, {}, {}, Amount},
        {11, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), 50, T},
        {12, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T},
        {13, QStringLiteral("Agent"), QStringLiteral("Agent:"), 50, T},
        {14, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), 50, T},
        {15, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location/Contingent Beneficiary:"), 0, FieldKind::Memo,
         0, {}, {}, none, none, true},
    });

    const int l = RowsFrame(s, QStringLiteral("Life Insurance Information"), 7);
    Row(s, l, 0, {{Txt(1), 1320, 3300}, {Txt(2), 1440, 0}});
    Row(s, l, 1, {{Txt(3), 1320, 2430}, {Txt(4), 1140, 0}});
    Row(s, l, 2, {{Txt(5), 1320, 2430}, {Txt(6), 1380, 0}});
    Row(s, l, 3, {{Txt(7), 1320, 950}, {Txt(8), 1545, 1020}, {Txt(9), 1470, 0}});
    Row(s, l, 4, {{Txt(10), 2535, 1300}});
    CompanyRows(s, l, 5, 11, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location/Contingent Beneficiary"), 15);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11),
                             Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
