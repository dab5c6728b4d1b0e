/*
 * Builds the description of the disability insurance screen from the insurance preset, with a
 * wider add button. The policy fields are appended to the preset, a six-row frame holds rows 0 to
 * 3, and CompanyRows places fields 10 to 13 from row 4. Row 1 gets a "%" caption after the COLA
 * box, and the Limits label is rebuilt after Row has placed the Limits box. The comment memo gets
 * its own frame, then Stack runs and the tab order is assigned.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Disability policies: cost-of-living adjustment, limits, monthly benefit and its periods.
ScreenDesc frmDisabilityInsuranceDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmDisabilityInsurance"),
                          .designCaption = QStringLiteral("Disability Insurance"),
                          .table = QStringLiteral("DisabilityInsurance"),
                          .captionPrefix = QStringLiteral("Disability Insurance Information Of -- "),
                          .keyPrefix = QStringLiteral("Din_"),
                          .addCaption = QStringLiteral("&Add New Disability Insurance"),
                          .noun = QStringLiteral("disability insurance information")});
    // The Add caption is longer than the preset's button: it reaches further left, clear of Edit.
    s.buttonRow.addLeft = 495;
    s.buttonRow.addWidth = 3420;
    // Shorthand for the number kind, used three times below.
    const auto N = FieldKind::Number;
    // += appends to the preset's fields. Field 13 passes no options, so it keeps every default.
    s.fields += {
        Field(1, QStringLiteral("Coverage"), QStringLiteral("Coverage:"), {.maxLength = 50}),
        Field(2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), {.maxLength = 50}),
        Field(3, QStringLiteral("COLA"), QStringLiteral("COLA:"), {.kind = N, .displayFormat = QStringLiteral("0.000")}),
        Field(4, QStringLiteral("Limits"), QStringLiteral("Limits:"), {.maxLength = 50}),
        Field(5, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), {.kind = N, .displayFormat = Amount}),
        // Any text: shown as an amount when it reads as a number, never checked.
        Field(6, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"),
              {.displayFormat = Amount, .toolTip = PaymentModes, .designText = QStringLiteral("Semi-Annual")}),
        Field(7, QStringLiteral("MonthlyBenefit"), QStringLiteral("Monthly Benefit:"), {.kind = N, .displayFormat = Amount}),
        Field(8, QStringLiteral("EliminationPeriod"), QStringLiteral("Elimination Period:"), {.maxLength = 50}),
        Field(9, QStringLiteral("BenefitPeriod"), QStringLiteral("Benefit Period:"), {.maxLength = 50}),
        Field(10, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), {.maxLength = 50}),
        Field(11, QStringLiteral("InsCoPhone"), QStringLiteral("Phone:"), {.maxLength = 50}),
        Field(12, QStringLiteral("Agent"), QStringLiteral("Agent:"), {.maxLength = 50}),
        Field(13, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:")),
        Field(14, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };

    // Six rows, with the frame's index kept in d for every later call.
    const int d = RowsFrame(s, QStringLiteral("Disability Insurance Information"), 6);
    Row(s, d, 0, {{Txt(1), 1320, 3000}, {Txt(2), 1440, 0}});
    // The "%" after the COLA box is never printed; the Limits box stands clear of it.
    Row(s, d, 1, {{Txt(3), 1320, 800}, {Txt(4), 900, 0}});
    // The caption spans x 2330 to 2480, 15 below the top of row 1, in frame d.
    s.captions.push_back({QStringLiteral("%"), d, {2330, RowTop(1) + 15, 150, 255}});
    // Must follow the Row call for row 1, because it reads the left edge that Row gave the Limits
    // box. The label is then set 660 wide before that edge, replacing the label Row made.
    for (FieldDesc& f : s.fields)
        if (f.index == 4) f.labelGeometry = LabelBefore(f.geometry.left, RowTop(1), 660);
    Row(s, d, 2, {{Txt(5), 1320, 900}, {Txt(6), 1470, 1000}, {Txt(7), 1575, 0}});
    Row(s, d, 3, {{Txt(8), 1800, 1400}, {Txt(9), 1425, 0}});
    // Places the company and agent fields, starting with field 10 on row 4, using the same 1320
    // the other rows pass.
    CompanyRows(s, d, 4, 10, 1320);
    // The comment memo gets its own frame, after the rows frame.
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 14);
    Stack(s);
    // Tabbing follows the field indices 1 to 14 in order, then the preset's tail.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14)} +
        TabTail();
    return s;
}

}  // namespace kv
