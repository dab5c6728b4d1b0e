/*
 * Describes the supplemental insurance screen with the shared policy helpers. Start supplies the
 * texts and the owner row, and the Add button is widened. Ten fields are declared; one rows frame
 * holds fields 1 to 9 and a memo frame the comment, and Stack then places both frames. The field
 * list here is the shortest of the policy screens.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Supplemental policies: when each takes effect, its premium and how it is paid.
ScreenDesc frmSupplementalInsuranceDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmSupplementalInsurance"),
                          .designCaption = QStringLiteral("Supplemental Insurance"),
                          .table = QStringLiteral("SupplementalInsurance"),
                          .captionPrefix = QStringLiteral("Supplemental Insurance Information Of -- "),
                          .keyPrefix = QStringLiteral("Sup_"),
                          .addCaption = QStringLiteral("&Add New Supplemental Insurance"),
                          .noun = QStringLiteral("supplemental insurance information")});
    // The Add caption is longer than the preset's button: it reaches further left, clear of Edit.
    s.buttonRow.addLeft = 495;
    s.buttonRow.addWidth = 3420;
    s.fields += {
        Field(1, QStringLiteral("PolicyType"), QStringLiteral("Policy Type:"), {.maxLength = 50}),
        Field(2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), {.maxLength = 50}),
        Field(3, QStringLiteral("EffectiveDate"), QStringLiteral("Effective Date:"), {.kind = FieldKind::Date}),
        Field(4, QStringLiteral("PremiumAmount"), QStringLiteral("Premium:"), {.kind = FieldKind::Number, .displayFormat = Amount}),
        Field(5, QStringLiteral("PaymentMethod"), QStringLiteral("Payment Mode:"), {.maxLength = 50, .toolTip = PaymentModes}),
        Field(6, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), {.maxLength = 50}),
        Field(7, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50}),
        Field(8, QStringLiteral("Agent"), QStringLiteral("Agent:"), {.maxLength = 50}),
        Field(9, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), {.maxLength = 50}),
        Field(10, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };

    // Four rows: 0 and 1 are placed here and 2 and 3 by CompanyRows.
    const int p = RowsFrame(s, QStringLiteral("Supplemental Insurance Information"), 4);
    Row(s, p, 0, {{Txt(1), 1395, 3300}, {Txt(2), 1440, 0}});
    // Worked: every first box starts at 120 + 1395 + 60 = 1575, and Txt(3) ends at 2675. Txt(4)
    // starts at 2765 + 930 + 60 = 3755 and ends at 4955. Txt(5) starts at 5045 + 1470 + 60 = 6575
    // and runs to the right edge.
    Row(s, p, 1, {{Txt(3), 1395, 1100}, {Txt(4), 930, 1200}, {Txt(5), 1470, 0}});
    // The company rows take the same 1395 label, so their first boxes line up with those above at
    // 1575.
    CompanyRows(s, p, 2, 6, 1395);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 10);
    Stack(s);
    // Ten tab stops in screen order, then what TabTail returns.
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10)} + TabTail();
    return s;
}

}  // namespace kv
