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
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Social Security Information"), {180, 1500, 7755, 1035}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 2700, 7755, 3675}},
    };
    const QString none;
    const double r0 = RowTop(0), r1 = RowTop(1);
    s.fields = {
        {1, QStringLiteral("MonthlyBenefit"), QStringLiteral("Monthly Benefit:"), 0, FieldKind::Number, 1, LabelBefore(5400, r0, 1500),
         Box(5400, r0, 1455), QStringLiteral("#,##0.00")},
        {2, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 2, {}, Box(120, 240, 7515, 3315), none, none, true},
    };
    s.checks = {
        {0, QStringLiteral("Collecting"), QStringLiteral("Collecting Social Security"), 1, CheckBox(240, r0 + 15, 2895)},
        {1, QStringLiteral("Retirement"), QStringLiteral("Retirement"), 1, CheckBox(240, r1 + 15, 1455)},
        {2, QStringLiteral("Disability"), QStringLiteral("Disability"), 1, CheckBox(2040, r1 + 15, 1455)},
        {3, QStringLiteral("Dependent"), QStringLiteral("Dependent"), 1, CheckBox(3840, r1 + 15, 1455)},
        {4, QStringLiteral("Survivor"), QStringLiteral("Survivor"), 1, CheckBox(5640, r1 + 15, 1455)},
    };
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    s.buttonRow.addLeft = 495;
    s.buttonRow.addWidth = 2895;
    s.tabOrder = QStringList{Chk(0), Txt(1), Chk(1), Chk(2), Chk(3), Chk(4), Txt(2)} + TabTail();
    return s;
}

}  // namespace kv
