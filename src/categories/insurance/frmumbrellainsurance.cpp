/*
 * Describes the umbrella insurance screen with the shared policy helpers. Start supplies the texts
 * and the owner row, and eleven fields are declared by index. One rows frame holds fields 1 to 10
 * and a memo frame the comment, and Stack then places both under the owner frame. Row stops the
 * program if a named box is not among the fields.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Umbrella policies: the amount of cover and its limits.
ScreenDesc frmUmbrellaInsuranceDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmUmbrellaInsurance"),
                          .designCaption = QStringLiteral("Umbrella Insurance"),
                          .table = QStringLiteral("UmbrellaInsurance"),
                          .captionPrefix = QStringLiteral("Umbrella Insurance Information Of -- "),
                          .keyPrefix = QStringLiteral("Uin_"),
                          .addCaption = QStringLiteral("&Add New Umbrella Insurance"),
                          .noun = QStringLiteral("umbrella insurance information")});
    const auto N = FieldKind::Number;
    s.fields += {
        Field(1, QStringLiteral("Coverage"), QStringLiteral("Coverage:"), {.maxLength = 50}),
        Field(2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), {.maxLength = 50}),
        Field(3, QStringLiteral("CoverageAmount"), QStringLiteral("Amount:"), {.kind = N, .displayFormat = Amount}),
        Field(4, QStringLiteral("Limits"), QStringLiteral("Limits:"), {.maxLength = 50}),
        Field(5, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), {.kind = N, .displayFormat = Amount}),
        Field(6, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), {.maxLength = 50, .toolTip = PaymentModes}),
        Field(7, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), {.maxLength = 50}),
        Field(8, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50}),
        Field(9, QStringLiteral("Agent"), QStringLiteral("Agent:"), {.maxLength = 50}),
        Field(10, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), {.maxLength = 50}),
        Field(11, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };

    // Five rows: 0 to 2 are placed here and 3 and 4 by CompanyRows.
    const int u = RowsFrame(s, QStringLiteral("Umbrella Insurance Information"), 5);
    Row(s, u, 0, {{Txt(1), 1320, 3300}, {Txt(2), 1440, 0}});
    // Limits takes a short 660 label: Txt(3) spans 1500 to 2800, so Txt(4) starts at 2890 + 660 +
    // 60 = 3610 and runs to the right edge.
    Row(s, u, 1, {{Txt(3), 1320, 1300}, {Txt(4), 660, 0}});
    // Txt(6) has a fixed width of 2000 instead of running to the right edge: it starts at 2890 +
    // 1470 + 60 = 4420 and ends at 6420.
    Row(s, u, 2, {{Txt(5), 1320, 1300}, {Txt(6), 1470, 2000}});
    // Fields 7 to 10 fill rows 3 and 4 behind a 1320 label.
    CompanyRows(s, u, 3, 7, 1320);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 11);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11)} + TabTail();
    return s;
}

}  // namespace kv
