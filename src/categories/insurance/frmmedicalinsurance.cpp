/*
 * Describes the medical insurance screen with the shared policy helpers. Start supplies the texts
 * and the owner row, thirteen fields and one check are declared, and one rows frame holds fields 1
 * to 12 and the check. A memo frame holds the comment, and Stack then places the frames. Unlike
 * most of the policy screens here, this one has no expiration date field.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Medical policies: deductible, coverage limit, premium and lifetime benefits.
ScreenDesc frmMedicalInsuranceDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmMedicalInsurance"),
                          .designCaption = QStringLiteral("Medical Insurance"),
                          .table = QStringLiteral("MedicalInsurance"),
                          .captionPrefix = QStringLiteral("Medical Insurance Information Of -- "),
                          .keyPrefix = QStringLiteral("Min_"),
                          .addCaption = QStringLiteral("&Add New Medical Insurance"),
                          .noun = QStringLiteral("medical insurance information")});
    const auto N = FieldKind::Number;
    s.fields += {
        Field(1, QStringLiteral("PolicyType"), QStringLiteral("Policy Type:"), {.maxLength = 50}),
        Field(2, QStringLiteral("Number"), QStringLiteral("Policy Number:"), {.maxLength = 50}),
        Field(3, QStringLiteral("Deductible"), QStringLiteral("Deductible:"), {.kind = N, .displayFormat = QStringLiteral("0.00")}),
        Field(4, QStringLiteral("DeductiblePer"), QStringLiteral("Deductible Per:")),
        Field(5, QStringLiteral("CoverageLimit"), QStringLiteral("Coverage Limit:"), {.kind = N, .displayFormat = Amount}),
        Field(6, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), {.kind = N, .displayFormat = Amount}),
        Field(7, QStringLiteral("PaymentMethod"), QStringLiteral("Payment Mode:"), {.maxLength = 50, .toolTip = PaymentModes}),
        Field(8, QStringLiteral("LifetimeBenefits"), QStringLiteral("Lifetime Benefits:"), {.kind = N, .displayFormat = Amount}),
        Field(9, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), {.maxLength = 50}),
        Field(10, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50}),
        Field(11, QStringLiteral("Agent"), QStringLiteral("Agent:"), {.maxLength = 50}),
        Field(12, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), {.maxLength = 50}),
        Field(13, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };
    // The single check box, on column LifeInsurance. It is placed in row 0 as Chk(0) with no label
    // and a width of 0, so it runs to the right edge.
    s.checks = {Check(0, QStringLiteral("LifeInsurance"), QStringLiteral("Life Insurance"))};

    // Five rows: 0 to 2 are placed here and 3 and 4 by CompanyRows.
    const int m = RowsFrame(s, QStringLiteral("Medical Insurance Information"), 5);
    // Three long labels share a row: the amounts get the room, the words what is left.
    Row(s, m, 0, {{Txt(1), 1140, 1730}, {Txt(2), 1440, 1300}, {Chk(0), 0, 0}});
    // Worked: Txt(3) starts at 120 + 1140 + 60 = 1320 and ends at 2220. Txt(4) starts at 2310 +
    // 1440 + 60 = 3810 and ends at 4660. Txt(5) starts at 4750 + 1470 + 60 = 6280 and runs to the
    // right edge.
    Row(s, m, 1, {{Txt(3), 1140, 900}, {Txt(4), 1440, 850}, {Txt(5), 1470, 0}});
    Row(s, m, 2, {{Txt(6), 1140, 900}, {Txt(7), 1440, 810}, {Txt(8), 1650, 0}});
    // The company rows take a 1320 label, so their first boxes start at 1500 rather than at the
    // 1320 of the rows above.
    CompanyRows(s, m, 3, 9, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 13);
    Stack(s);
    // Chk(0) comes third, right after the policy number, because it ends row 0 on screen.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Chk(0), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13)} +
        TabTail();
    return s;
}

}  // namespace kv
