#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's jobs: employer, position, pay, hire and termination dates, supervisor and benefits.
ScreenDesc frmEmploymentDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmEmployment");
    s.designCaption = QStringLiteral("Employment");
    s.table = QStringLiteral("Employers");
    s.captionPrefix = QStringLiteral("Employment Information Of -- ");
    s.keyPrefix = QStringLiteral("Emp_");
    s.addCaption = QStringLiteral("&Add New Employment");
    s.noOwnerEnd = QStringLiteral("employment information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this employment information?");
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Family Member"), {180, 540, 7755, 795}},
        {QStringLiteral("frFrame_1"), QStringLiteral("Employment Information"), {180, 1500, 7755, 3195}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 4860, 7755, 1515}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double Left = 1740, LeftLabel = 1600;
    s.fields = {
        {0, text, QStringLiteral("Person:"), 0, FieldKind::Hidden, 0, {180, 330, 795, 255}, {}},
        {1, QStringLiteral("Employer"), QStringLiteral("Employer:"), 50, T, 1, LabelBefore(Left, 275, LeftLabel), Box(Left, 275, 3375)},
        {2, QStringLiteral("WorkPhone"), QStringLiteral("Phone:"), 50, T, 1, LabelBefore(6000, 275, 760), Box(6000, 275, 1635)},
        {3, QStringLiteral("WorkAddr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(Left, 600, LeftLabel), Box(Left, 600, 5895)},
        {4, QStringLiteral("WorkCity"), QStringLiteral("City:"), 50, T, 1, LabelBefore(Left, 930, LeftLabel), Box(Left, 930, 3570 - Left)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4170, 930, 480), {}},
        {6, QStringLiteral("WorkZip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6300, 930, 420), Box(6300, 930, 1335)},
        {7, QStringLiteral("Position"), QStringLiteral("My Position:"), 50, T, 1, LabelBefore(Left, 1265, LeftLabel), Box(Left, 1265, 1515)},
        {8, QStringLiteral("AnnualSalary"), QStringLiteral("Annual Salary:"), 0, FieldKind::Number, 1, LabelBefore(4680, 1265, 1360), Box(4680, 1265, 1275), QStringLiteral("#,##0.00")},
        {9, QStringLiteral("HowOftenPaid"), QStringLiteral("Paid:"), 10, T, 1, LabelBefore(6540, 1265, 520), Box(6540, 1265, 1095), QString(), QStringLiteral("Monthly, weekly, etc.")},
        {10, QStringLiteral("HireDate"), QStringLiteral("Hire Date:"), 0, FieldKind::Date, 1, LabelBefore(Left, 1610, LeftLabel), Box(Left, 1610, 1095)},
        {11, QStringLiteral("TerminationDate"), QStringLiteral("Termination Date:"), 0, FieldKind::Date, 1, LabelBefore(4860, 1610, 1900), Box(4860, 1610, 1095)},
        {12, QStringLiteral("Supervisor"), QStringLiteral("Supervisor:"), 50, T, 1, LabelBefore(Left, 1955, LeftLabel), Box(Left, 1955, 2655)},
        {13, QStringLiteral("SupervisorPosition"), QStringLiteral("Position:"), 50, T, 1, LabelBefore(5340, 1955, 860), Box(5340, 1955, 2295)},
        {14, QStringLiteral("PersonnelContact"), QStringLiteral("Human Resources:"), 50, T, 1, LabelBefore(Left, 2300, LeftLabel), Box(Left, 2300, 3075), QString(), QStringLiteral("Personnel Contact")},
        {15, QStringLiteral("PersonnelPhone"), QStringLiteral("HR Phone:"), 50, T, 1, LabelBefore(6000, 2300, 1100), Box(6000, 2300, 1635)},
        {16, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 2, {}, Box(120, 240, 7515, 1185), QString(), QString(), true},
    };
    s.combos = {
        {0, text, 0, {}, text, -1, 0, ListBox(1080, 300, 4515)},
        {1, QStringLiteral("WorkState"), 5, {}, StatesQuery, 5, 1, ListBox(4170, 930, 1590)},
    };
    const double row1 = 2630, row2 = 2875;
    s.checks = {
        {0, QStringLiteral("Current"), QStringLiteral("Current"), 1, CheckBox(6670, 1610, 945)},
        {1, QStringLiteral("ShortTermDisability"), QStringLiteral("Short Term D/I"), 1, CheckBox(330, row2, 1605)},
        {2, QStringLiteral("RetirementPlan"), QStringLiteral("Retirement"), 1, CheckBox(6375, row1, 1245)},
        {3, QStringLiteral("MajorMedical"), QStringLiteral("Major Medical"), 1, CheckBox(4560, row1, 1545)},
        {4, QStringLiteral("Health"), QStringLiteral("Health"), 1, CheckBox(3360, row1, 885)},
        {5, QStringLiteral("Life"), QStringLiteral("Life"), 1, CheckBox(2400, row1, 645)},
        {6, QStringLiteral("LongTermDisability"), QStringLiteral("Long Term D/I"), 1, CheckBox(330, row1, 1605)},
        {7, QStringLiteral("Dental"), QStringLiteral("Dental"), 1, CheckBox(2160, row2, 885)},
        {8, QStringLiteral("Vision"), QStringLiteral("Vision"), 1, CheckBox(3360, row2, 885)},
        {9, QStringLiteral("OtherBenefits"), QStringLiteral("Other Benefits"), 1, CheckBox(4560, row2, 1545)},
    };
    s.attachmentsGeometry = {5820, 330, 1635, 255};
    s.attachmentsFrame = 0;
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Chk(0),
                             Txt(12), Txt(13), Txt(14), Txt(15), Chk(6), Chk(5), Chk(4), Chk(3), Chk(2), Chk(1), Chk(7),
                             Chk(8), Chk(9), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
