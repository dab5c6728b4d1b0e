/*
 * Builds the life insurance screen from the shared policy helpers. Start supplies the texts and
 * the owner row, and fifteen fields are declared by index. One rows frame holds fields 1 to 14 and
 * a memo frame holds the comment, after which Stack places the frames. Row and CompanyRows find
 * each box by its Txt name, so every index placed below must be among the fields declared above.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Life policies: the policy's owner and beneficiary, face amount, death benefit and any loan against it.
ScreenDesc frmLifeInsuranceDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmLifeInsurance"),
                          .designCaption = QStringLiteral("Life Insurance"),
                          .table = QStringLiteral("LifeInsurance"),
                          .captionPrefix = QStringLiteral("Life Insurance Information Of -- "),
                          .keyPrefix = QStringLiteral("Lin_"),
                          .addCaption = QStringLiteral("&Add New Life Insurance"),
                          .noun = QStringLiteral("life insurance information")});
    const auto N = FieldKind::Number;
    s.fields += {
        Field(1, QStringLiteral("PolicyType"), QStringLiteral("Policy Type:"), {.maxLength = 50}),
        Field(2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), {.maxLength = 50}),
        // The policy's owner as typed; the member who owns the record is the owner drop-down.
        Field(3, QStringLiteral("Owner"), QStringLiteral("Owner:"), {.maxLength = 50}),
        Field(4, QStringLiteral("Beneficiary"), QStringLiteral("Beneficiary:"), {.maxLength = 50}),
        Field(5, QStringLiteral("FaceAmount"), QStringLiteral("Face Amount:"), {.kind = N, .displayFormat = Amount}),
        Field(6, QStringLiteral("CashValue"), QStringLiteral("Death Benefit:"), {.kind = N, .displayFormat = Amount}),
        Field(7, QStringLiteral("AnnualPremium"), QStringLiteral("Premium:"), {.kind = N, .displayFormat = Amount}),
        Field(8, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), {.kind = FieldKind::Date}),
        Field(9, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), {.maxLength = 50, .toolTip = PaymentModes}),
        Field(10, QStringLiteral("OutstandingLoanAmt"), QStringLiteral("Outstanding Loan Amount:"), {.kind = N, .displayFormat = Amount}),
        Field(11, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), {.maxLength = 50}),
        Field(12, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50}),
        Field(13, QStringLiteral("Agent"), QStringLiteral("Agent:"), {.maxLength = 50}),
        Field(14, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), {.maxLength = 50}),
        Field(15, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location/Contingent Beneficiary:"),
              {.kind = FieldKind::Memo, .printOnly = true}),
    };

    // Seven rows: 0 to 4 are placed here and 5 and 6 by CompanyRows. The frame's height is derived
    // from this count.
    const int l = RowsFrame(s, QStringLiteral("Life Insurance Information"), 7);
    Row(s, l, 0, {{Txt(1), 1320, 3300}, {Txt(2), 1440, 0}});
    Row(s, l, 1, {{Txt(3), 1320, 2430}, {Txt(4), 1140, 0}});
    Row(s, l, 2, {{Txt(5), 1320, 2430}, {Txt(6), 1380, 0}});
    // Worked: Txt(7) spans 1500 to 2450. Txt(8) starts at 2540 + 1545 + 60 = 4145 and is 1020
    // wide. Txt(9) starts at 5255 + 1470 + 60 = 6785 and runs to the right edge.
    Row(s, l, 3, {{Txt(7), 1320, 950}, {Txt(8), 1545, 1020}, {Txt(9), 1470, 0}});
    // The long label takes 2535, so the loan box starts at 120 + 2535 + 60 = 2715, not at the 1500
    // of the boxes above.
    Row(s, l, 4, {{Txt(10), 2535, 1300}});
    // Fields 11 to 14 go into rows 5 and 6, with the same 1320 label as the rows above, so their
    // first boxes line up at 1500.
    CompanyRows(s, l, 5, 11, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location/Contingent Beneficiary"), 15);
    Stack(s);
    // The tab order follows the rows left to right and top to bottom, then the memo, then what
    // TabTail returns.
    s.tabOrder = QStringList{Txt(1), Txt(2),  Txt(3),  Txt(4),  Txt(5),  Txt(6),  Txt(7), Txt(8),
                             Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
