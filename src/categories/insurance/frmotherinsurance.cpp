/*
 * Describes the screen for insurance of other kinds with the shared policy helpers. Start supplies
 * the texts and the owner row, and fourteen fields and one check are declared. One rows frame
 * holds fields 1 to 13 and the check, a memo frame holds the comment, and Stack then places both
 * under the owner frame. Its rows match the medical screen's, plus an expiration date row.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// The policies no other insurance category takes.
ScreenDesc frmOtherInsuranceDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmOtherInsurance"),
                          .designCaption = QStringLiteral("Other Insurance"),
                          .table = QStringLiteral("OtherInsurance"),
                          .captionPrefix = QStringLiteral("Other Insurance Information Of -- "),
                          .keyPrefix = QStringLiteral("Oin_"),
                          .addCaption = QStringLiteral("&Add New Other Insurance"),
                          .noun = QStringLiteral("other insurance information")});
    const auto N = FieldKind::Number;
    s.fields += {
        Field(1, QStringLiteral("PolicyType"), QStringLiteral("Policy Type:"), {.maxLength = 50}),
        Field(2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), {.maxLength = 50}),
        // Any text: shown as an amount when it reads as a number, never checked.
        Field(3, QStringLiteral("Deductible"), QStringLiteral("Deductible:"), {.displayFormat = Amount}),
        Field(4, QStringLiteral("DeductiblePer"), QStringLiteral("Deductible Per:"), {.maxLength = 50}),
        Field(5, QStringLiteral("CoverageLimit"), QStringLiteral("Coverage Limit:"), {.kind = N, .displayFormat = Amount}),
        Field(6, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), {.kind = N, .displayFormat = Amount}),
        Field(7, QStringLiteral("PaymentMethod"), QStringLiteral("Payment Mode:"),
              {.maxLength = 50, .toolTip = PaymentModes, .designText = QStringLiteral("Semi-Annual")}),
        Field(8, QStringLiteral("LifetimeBenefit"), QStringLiteral("Lifetime Benefits:"),
              {.kind = N, .displayFormat = Amount, .designText = QStringLiteral("9,999,999.00")}),
        Field(9, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), {.kind = FieldKind::Date}),
        Field(10, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), {.maxLength = 50}),
        Field(11, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50}),
        Field(12, QStringLiteral("Agent"), QStringLiteral("Agent:"), {.maxLength = 50}),
        Field(13, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), {.maxLength = 50}),
        Field(14, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };
    // One check box on column LifeInsurance; row 0 places it as Chk(0), running to the right edge.
    s.checks = {Check(0, QStringLiteral("LifeInsurance"), QStringLiteral("Life Insurance"))};

    // Six rows: 0 to 3 are placed here and 4 and 5 by CompanyRows.
    const int o = RowsFrame(s, QStringLiteral("Other Insurance Information"), 6);
    // Three long labels share a row: the amounts get the room, the words what is left.
    Row(s, o, 0, {{Txt(1), 1140, 1650}, {Txt(2), 1440, 1300}, {Chk(0), 0, 0}});
    // Worked: Txt(3) spans 1320 to 2170. Txt(4) starts at 2260 + 1440 + 60 = 3760 and ends at
    // 4660. Txt(5) starts at 4750 + 1470 + 60 = 6280 and runs to the right edge.
    Row(s, o, 1, {{Txt(3), 1140, 850}, {Txt(4), 1440, 900}, {Txt(5), 1470, 0}});
    // Worked: Txt(6) spans 1320 to 2220. Txt(7) starts at 2310 + 1500 = 3810 and ends at 4620.
    // Txt(8) starts at 4710 + 1650 + 60 = 6420 and runs to the right edge.
    Row(s, o, 2, {{Txt(6), 1140, 900}, {Txt(7), 1440, 810}, {Txt(8), 1650, 0}});
    // The date stands alone behind a 1545 label: the box starts at 1725 and is 1100 wide.
    Row(s, o, 3, {{Txt(9), 1545, 1100}});
    // Fields 10 to 13 fill rows 4 and 5 with a 1320 label, so their first boxes start at 1500.
    CompanyRows(s, o, 4, 10, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 14);
    Stack(s);
    // Chk(0) comes right after the policy number, the order in which row 0 shows them.
    s.tabOrder = QStringList{Txt(1), Txt(2), Chk(0),  Txt(3),  Txt(4),  Txt(5),  Txt(6), Txt(7),
                             Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
