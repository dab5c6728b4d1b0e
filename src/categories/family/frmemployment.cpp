/*
 * Builds the employment screen's description. Frame 0 holds a hidden "Person:" field 0, owner
 * drop-down 0 and the attachments control. Frame 1 holds fields 1 to 15, the WorkState drop-down
 * and ten check boxes, and a comment frame holds field 16. Field 5 has no column; the drop-down
 * carries WorkState and names field 5 as its mirror. The flag and the tab order are set after
 * CategoryLayout(s). Boxes on the right end at 7635 twips, e.g. Address 1740 + 5895 and Paid 6540
 * + 1095.
 */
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
    // There are only three frames. The comment frame is third in the list yet named frFrame_3, and
    // field 16 refers to it as frame 2.
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Family Member"), FrameAt(540, 795)},
        {QStringLiteral("frFrame_1"), QStringLiteral("Employment Information"), FrameAt(1500, 3195)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(4860, 1515)},
    };
    const QString text;
    // Left is the box edge of the left column, and left-column labels are 1600 twips wide.
    constexpr double Left = 1740, LeftLabel = 1600;
    // City's width is 3570 - Left = 1830, so its box ends at 3570, 600 twips short of the
    // WorkState drop-down at 4170. Hire and termination dates are Date fields, unlike the
    // free-text dates on other screens.
    s.fields = {
        Field(0, text, QStringLiteral("Person:"), {.kind = FieldKind::Hidden, .labelGeometry = {180, 330, 795, 255}}),
        Field(1, QStringLiteral("Employer"), QStringLiteral("Employer:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 275, LeftLabel), .geometry = Box(Left, 275, 3375)}),
        Field(2, QStringLiteral("WorkPhone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(6000, 275, 760), .geometry = Box(6000, 275, 1635)}),
        Field(3, QStringLiteral("WorkAddr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 600, LeftLabel), .geometry = Box(Left, 600, 5895)}),
        Field(4, QStringLiteral("WorkCity"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 930, LeftLabel), .geometry = Box(Left, 930, 3570 - Left)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(4170, 930, 480)}),
        Field(6, QStringLiteral("WorkZip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6300, 930, 420), .geometry = Box(6300, 930, 1335)}),
        Field(7, QStringLiteral("Position"), QStringLiteral("My Position:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 1265, LeftLabel), .geometry = Box(Left, 1265, 1515)}),
        Field(8, QStringLiteral("AnnualSalary"), QStringLiteral("Annual Salary:"),
              {.kind = FieldKind::Number,
               .frame = 1,
               .labelGeometry = LabelBefore(4680, 1265, 1360),
               .geometry = Box(4680, 1265, 1275),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(9, QStringLiteral("HowOftenPaid"), QStringLiteral("Paid:"),
              {.maxLength = 10,
               .frame = 1,
               .labelGeometry = LabelBefore(6540, 1265, 520),
               .geometry = Box(6540, 1265, 1095),
               .toolTip = QStringLiteral("Monthly, weekly, etc.")}),
        Field(
            10, QStringLiteral("HireDate"), QStringLiteral("Hire Date:"),
            {.kind = FieldKind::Date, .frame = 1, .labelGeometry = LabelBefore(Left, 1610, LeftLabel), .geometry = Box(Left, 1610, 1095)}),
        Field(11, QStringLiteral("TerminationDate"), QStringLiteral("Termination Date:"),
              {.kind = FieldKind::Date, .frame = 1, .labelGeometry = LabelBefore(4860, 1610, 1900), .geometry = Box(4860, 1610, 1095)}),
        Field(12, QStringLiteral("Supervisor"), QStringLiteral("Supervisor:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 1955, LeftLabel), .geometry = Box(Left, 1955, 2655)}),
        Field(13, QStringLiteral("SupervisorPosition"), QStringLiteral("Position:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5340, 1955, 860), .geometry = Box(5340, 1955, 2295)}),
        Field(14, QStringLiteral("PersonnelContact"), QStringLiteral("Human Resources:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(Left, 2300, LeftLabel),
               .geometry = Box(Left, 2300, 3075),
               .toolTip = QStringLiteral("Personnel Contact")}),
        Field(15, QStringLiteral("PersonnelPhone"), QStringLiteral("HR Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(6000, 2300, 1100), .geometry = Box(6000, 2300, 1635)}),
        Field(16, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(1185), .printOnly = true}),
    };
    // Combo 0 has an empty column and query. The WorkState drop-down fills field 5's place on the
    // City row, from 4170 to 5760.
    s.combos = {
        Combo(0, text, 0, {.itemsQuery = text, .geometry = ListBox(1080, 300, 4515)}),
        Combo(1, QStringLiteral("WorkState"), 5,
              {.itemsQuery = StatesQuery, .mirror = 5, .frame = 1, .geometry = ListBox(4170, 930, 1590)}),
    };
    // The two rows of benefit check boxes, 245 twips apart, below the Human Resources row.
    const double row1 = 2630, row2 = 2875;
    // Check indices don't follow screen order. Row1 left to right is 6 (330), 5 (2400), 4 (3360),
    // 3 (4560), 2 (6375); row2 is 1 (330), 7 (2160), 8 (3360), 9 (4560). Check 0 sits on the date
    // row, right of Termination Date.
    s.checks = {
        Check(0, QStringLiteral("Current"), QStringLiteral("Current"), {.frame = 1, .geometry = CheckBox(6670, 1610, 945)}),
        Check(1, QStringLiteral("ShortTermDisability"), QStringLiteral("Short Term D/I"),
              {.frame = 1, .geometry = CheckBox(330, row2, 1605)}),
        Check(2, QStringLiteral("RetirementPlan"), QStringLiteral("Retirement"), {.frame = 1, .geometry = CheckBox(6375, row1, 1245)}),
        Check(3, QStringLiteral("MajorMedical"), QStringLiteral("Major Medical"), {.frame = 1, .geometry = CheckBox(4560, row1, 1545)}),
        Check(4, QStringLiteral("Health"), QStringLiteral("Health"), {.frame = 1, .geometry = CheckBox(3360, row1, 885)}),
        Check(5, QStringLiteral("Life"), QStringLiteral("Life"), {.frame = 1, .geometry = CheckBox(2400, row1, 645)}),
        Check(6, QStringLiteral("LongTermDisability"), QStringLiteral("Long Term D/I"),
              {.frame = 1, .geometry = CheckBox(330, row1, 1605)}),
        Check(7, QStringLiteral("Dental"), QStringLiteral("Dental"), {.frame = 1, .geometry = CheckBox(2160, row2, 885)}),
        Check(8, QStringLiteral("Vision"), QStringLiteral("Vision"), {.frame = 1, .geometry = CheckBox(3360, row2, 885)}),
        Check(9, QStringLiteral("OtherBenefits"), QStringLiteral("Other Benefits"), {.frame = 1, .geometry = CheckBox(4560, row2, 1545)}),
    };
    // In frame 0, right of the owner drop-down, which ends at 1080 + 4515 = 5595.
    s.attachmentsGeometry = {5820, 330, 1635, 255};
    s.attachmentsFrame = 0;
    CategoryLayout(s);
    // Set after CategoryLayout(s), so this value stands over any that call assigns.
    s.loadErrorBox = false;
    // Follows the screen rather than the indices: fields by row, with Current (check 0) after
    // Termination Date. Then come the benefits row by row, 6 5 4 3 2 and then 1 7 8 9, and the
    // comment last.
    s.tabOrder = QStringList{Txt(1),  Txt(2),  Txt(3),  Txt(4), Cb(1),  Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Chk(0), Txt(12),
                             Txt(13), Txt(14), Txt(15), Chk(6), Chk(5), Chk(4), Chk(3), Chk(2), Chk(1), Chk(7),  Chk(8),  Chk(9), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
