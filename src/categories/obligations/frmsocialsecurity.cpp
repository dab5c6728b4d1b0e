/*
 * Builds the social security screen's descriptor over table SocialSecurity. It holds one number
 * field for the monthly benefit, a comment memo in the second frame, and five checks: one for
 * collecting on the first row and four benefit kinds on the row below. OwnerRow and CategoryLayout
 * run once the controls exist. After that the Add button's left and width are overridden, and the
 * tab order interleaves the checks with the two fields.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's social security: the monthly benefit and the kinds of benefit received.
ScreenDesc frmSocialSecurityDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmSocialSecurity");
    s.designCaption = QStringLiteral("Social Security");
    s.table = QStringLiteral("SocialSecurity");
    s.captionPrefix = QStringLiteral("Social Security Information Of -- ");
    s.keyPrefix = QStringLiteral("Ssn_");
    s.addCaption = QStringLiteral("&Add New Social Security Info");
    s.noOwnerEnd = QStringLiteral("social security information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this social security information?");
    s.loadErrorBox = false;
    // 1500 + 1035 + 165 = 2700 and 2700 + 3675 = 6375.
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Social Security Information"), FrameAt(1500, 1035)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(2700, 3675)},
    };
    const double r0 = RowTop(0), r1 = RowTop(1);
    s.fields = {
        Field(1, QStringLiteral("MonthlyBenefit"), QStringLiteral("Monthly Benefit:"),
              {.kind = FieldKind::Number,
               .frame = 1,
               .labelGeometry = LabelBefore(5400, r0, 1500),
               .geometry = Box(5400, r0, 1455),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(2, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(3315), .printOnly = true}),
    };
    // The four benefit kinds step 1800 apart, at 240, 2040, 3840 and 5640, each 1455 wide. The
    // Collecting check shares row 0 with the benefit box, which ends at 5400 + 1455 = 6855.
    s.checks = {
        Check(0, QStringLiteral("Collecting"), QStringLiteral("Collecting Social Security"),
              {.frame = 1, .geometry = CheckBox(240, r0 + 15, 2895)}),
        Check(1, QStringLiteral("Retirement"), QStringLiteral("Retirement"), {.frame = 1, .geometry = CheckBox(240, r1 + 15, 1455)}),
        Check(2, QStringLiteral("Disability"), QStringLiteral("Disability"), {.frame = 1, .geometry = CheckBox(2040, r1 + 15, 1455)}),
        Check(3, QStringLiteral("Dependent"), QStringLiteral("Dependent"), {.frame = 1, .geometry = CheckBox(3840, r1 + 15, 1455)}),
        Check(4, QStringLiteral("Survivor"), QStringLiteral("Survivor"), {.frame = 1, .geometry = CheckBox(5640, r1 + 15, 1455)}),
    };
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    // Both values are set after CategoryLayout, so they replace whatever it left.
    s.buttonRow.addLeft = 495;
    s.buttonRow.addWidth = 2895;
    // The order follows the screen: Collecting, the benefit, the four kinds, then the memo.
    s.tabOrder = QStringList{Chk(0), Txt(1), Chk(1), Chk(2), Chk(3), Chk(4), Txt(2)} + TabTail();
    return s;
}

}  // namespace kv
