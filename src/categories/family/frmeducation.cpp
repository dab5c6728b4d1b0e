/*
 * Builds the education screen's description by hand rather than through OwnerRow. Frame 0 holds a
 * hidden "Student:" field 0, owner drop-down 0 and the attachments control, followed by frames for
 * the school, the diploma location and a comment. Field 3 has no column; the State drop-down
 * carries that column and names field 3 as its mirror. CategoryLayout runs on the full
 * description, and the focus flag and the tab order are set after it. Boxes on the right end at
 * 7635 twips, e.g. School 1380 + 6255.
 */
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
    // Assigned whole, so the member frame 0 is declared here. The frame numbers 1 to 3 used by the
    // fields match the frFrame_ suffixes.
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Family Member"), FrameAt(540, 795)},
        {QStringLiteral("frFrame_1"), QStringLiteral("Education Information"), FrameAt(1500, 2175)},
        {QStringLiteral("frFrame_2"), QStringLiteral("Diploma Location"), FrameAt(3780, 975)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(4860, 1455)},
    };
    const QString text;
    // Field 0 is Hidden and named by the empty string, so it contributes only its "Student:" label
    // in frame 0.
    s.fields = {
        Field(0, text, QStringLiteral("Student:"), {.kind = FieldKind::Hidden, .labelGeometry = {180, 300, 795, 255}}),
        Field(1, QStringLiteral("School"), QStringLiteral("School:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(1380, 300, 1200), .geometry = Box(1380, 300, 6255)}),
        Field(2, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(1380, 660, 1200), .geometry = Box(1380, 660, 2250)}),
        Field(3, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(4230, 660, 480)}),
        Field(4, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6360, 660, 420), .geometry = Box(6360, 660, 1275)}),
        Field(5, QStringLiteral("StartYear"), QStringLiteral("Start Year:"),
              {.kind = FieldKind::Number, .frame = 1, .labelGeometry = LabelBefore(1380, 1020, 1200), .geometry = Box(1380, 1020, 615)}),
        Field(6, QStringLiteral("EndYear"), QStringLiteral("End Year:"),
              {.kind = FieldKind::Number, .frame = 1, .labelGeometry = LabelBefore(3360, 1020, 1200), .geometry = Box(3360, 1020, 615)}),
        Field(7, QStringLiteral("HighestGrade"), QStringLiteral("Highest Grade:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5580, 1020, 1400), .geometry = Box(5580, 1020, 2055)}),
        Field(8, QStringLiteral("DegreeAwarded"), QStringLiteral("Degree:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(1380, 1365, 1200), .geometry = Box(1380, 1365, 2595)}),
        Field(9, QStringLiteral("AreaOfStudy"), QStringLiteral("Area of Study:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5580, 1380, 1400), .geometry = Box(5580, 1380, 2055)}),
        // Any text: a degree date is taken as typed.
        Field(10, QStringLiteral("DegreeDate"), QStringLiteral("Degree Date:"),
              {.frame = 1, .labelGeometry = LabelBefore(1380, 1740, 1200), .geometry = Box(1380, 1740, 1275)}),
        Field(11, QStringLiteral("DiplomaLoc"), QStringLiteral("Diploma Location:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(585), .printOnly = true}),
        Field(12, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = 3, .geometry = MemoBox(1065), .printOnly = true}),
    };
    // Combo 0 has an empty column and query and spans 1080 to 5595 in frame 0. Combo 1 replaces
    // field 3's box on the City row.
    s.combos = {
        Combo(0, text, 0, {.itemsQuery = text, .geometry = ListBox(1080, 240, 4515)}),
        Combo(1, QStringLiteral("State"), 3, {.itemsQuery = StatesQuery, .mirror = 3, .frame = 1, .geometry = ListBox(4230, 660, 1590)}),
    };
    // The attachments control sits in frame 0, 225 twips past the end of the owner drop-down (1080
    // + 4515 = 5595).
    s.attachmentsGeometry = {5820, 300, 1635, 255};
    s.attachmentsFrame = 0;
    CategoryLayout(s);
    // Set after CategoryLayout(s), so this value stands over any that call assigns.
    s.activationFocusStep = true;
    // Row by row: 1; 2, State drop-down, 4; 5, 6, 7; 8, 9; 10; then the diploma and comment memos.
    // Fields 0 and 3 have no box and are not listed.
    s.tabOrder = QStringList{Txt(1), Txt(2), Cb(1), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12)} + TabTail();
    return s;
}

}  // namespace kv
