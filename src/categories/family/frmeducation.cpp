#include "records/layout.h"

namespace kv {

using namespace layout;

// The schools a member attended, one record per school.
ScreenDesc frmEducationDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmEducation");
    s.designCaption = QStringLiteral("Education");
    s.table = QStringLiteral("Education");
    s.captionPrefix = QStringLiteral("Education Information Of -- ");
    s.keyPrefix = QStringLiteral("Edu_");
    s.addCaption = QStringLiteral("&Add New Education Info");
    s.noOwnerEnd = QStringLiteral("education information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this education information?");
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Family Member"), {180, 540, 7755, 795}},
        {QStringLiteral("frFrame_1"), QStringLiteral("Education Information"), {180, 1500, 7755, 2175}},
        {QStringLiteral("frFrame_2"), QStringLiteral("Diploma Location"), {180, 3780, 7755, 975}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 4860, 7755, 1455}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    s.fields = {
        {0, text, QStringLiteral("Student:"), 0, FieldKind::Hidden, 0, {180, 300, 795, 255}, {}},
        {1, QStringLiteral("School"), QStringLiteral("School:"), 50, T, 1, LabelBefore(1380, 300, 1200), Box(1380, 300, 6255)},
        {2, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(1380, 660, 1200), Box(1380, 660, 2250)},
        {3, text, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4230, 660, 480), {}},
        {4, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6360, 660, 420), Box(6360, 660, 1275)},
        {5, QStringLiteral("StartYear"), QStringLiteral("Start Year:"), 0, FieldKind::Number, 1, LabelBefore(1380, 1020, 1200), Box(1380, 1020, 615)},
        {6, QStringLiteral("EndYear"), QStringLiteral("End Year:"), 0, FieldKind::Number, 1, LabelBefore(3360, 1020, 1200), Box(3360, 1020, 615)},
        {7, QStringLiteral("HighestGrade"), QStringLiteral("Highest Grade:"), 50, T, 1, LabelBefore(5580, 1020, 1400), Box(5580, 1020, 2055)},
        {8, QStringLiteral("DegreeAwarded"), QStringLiteral("Degree:"), 50, T, 1, LabelBefore(1380, 1365, 1200), Box(1380, 1365, 2595)},
        {9, QStringLiteral("AreaOfStudy"), QStringLiteral("Area of Study:"), 50, T, 1, LabelBefore(5580, 1380, 1400), Box(5580, 1380, 2055)},
        // Any text: a degree date is taken as typed.
        {10, QStringLiteral("DegreeDate"), QStringLiteral("Degree Date:"), 0, T, 1, LabelBefore(1380, 1740, 1200), Box(1380, 1740, 1275)},
        {11, QStringLiteral("DiplomaLoc"), QStringLiteral("Diploma Location:"), 0, FieldKind::Memo, 2, {}, Box(120, 240, 7515, 585), QString(), QString(), true},
        {12, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 3, {}, Box(120, 240, 7515, 1065), QString(), QString(), true},
    };
    s.combos = {
        {0, text, 0, {}, text, -1, 0, ListBox(1080, 240, 4515)},
        {1, QStringLiteral("State"), 3, {}, StatesQuery, 3, 1, ListBox(4230, 660, 1590)},
    };
    s.attachmentsGeometry = {5820, 300, 1635, 255};
    s.attachmentsFrame = 0;
    CategoryLayout(s);
    s.activationFocusStep = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Cb(1), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12)} + TabTail();
    return s;
}

}  // namespace kv
