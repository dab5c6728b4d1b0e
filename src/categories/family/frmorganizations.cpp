/*
 * Builds the description of the organizations screen as a ScreenDesc and returns it by value. The
 * function sets the form and table names, caption and message texts, three frames, twelve fields,
 * two combos and thirteen checks, and then calls CategoryLayout. Only after that call does it set
 * loadErrorBox and the tab order. Fields, combos and checks each carry their own index, and Txt,
 * Cb and Chk refer to those indices when the tab order is listed. Field 5 has no box of its own:
 * combo 1 names it as its field and as its mirror, so the State list stands in for it.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// The professional organizations a member belongs to: address, contact, dues and what membership brings.
ScreenDesc frmOrganizationsDesc() {
    // A fresh description; every member this function does not assign keeps its default value.
    ScreenDesc s;
    s.formName = QStringLiteral("frmOrganizations");
    s.designCaption = QStringLiteral("Organizations");
    s.table = QStringLiteral("Organizations");
    s.captionPrefix = QStringLiteral("Organization Information Of -- ");
    s.keyPrefix = QStringLiteral("Org_");
    s.addCaption = QStringLiteral("&Add New Organization");
    s.noOwnerEnd = QStringLiteral("organization information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this organization information?");
    // Each field's .frame value is a position in this vector, so 1 means "Organization
    // Information" and 2 means "Comment", whatever number a frame's own name carries.
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Family Member"), FrameAt(540, 795)},
        {QStringLiteral("frFrame_1"), QStringLiteral("Organization Information"), FrameAt(1500, 2895)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(4560, 1755)},
    };
    // A default QString, passed wherever a field, combo or query has no name of its own, as for
    // the hidden field 0 and combo 0.
    const QString text;
    // Left is the x of the left-column boxes and LeftLabel is the width of their labels. The City
    // box is given width 3570 - Left = 2250, so it ends at x 3570, left of the State label at
    // 4170.
    constexpr double Left = 1320, LeftLabel = 1200;
    // Field 0 sets no frame and gives its label fixed geometry. Field 11 is the only memo, placed
    // in the Comment frame.
    s.fields = {
        Field(0, text, QStringLiteral("Person:"), {.kind = FieldKind::Hidden, .labelGeometry = {180, 330, 795, 255}}),
        Field(1, QStringLiteral("Organization"), QStringLiteral("Organization:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 275, LeftLabel), .geometry = Box(Left, 275, 3135)}),
        Field(2, QStringLiteral("LocalBranch"), QStringLiteral("Local Branch:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5880, 275, 1300), .geometry = Box(5880, 275, 1755)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 600, LeftLabel), .geometry = Box(Left, 600, 6315)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 930, LeftLabel), .geometry = Box(Left, 930, 3570 - Left)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(4170, 930, 480)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6300, 930, 420), .geometry = Box(6300, 930, 1335)}),
        Field(7, QStringLiteral("Contact"), QStringLiteral("Contact:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(Left, 1265, LeftLabel), .geometry = Box(Left, 1265, 4155)}),
        Field(8, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(6300, 1265, 760), .geometry = Box(6300, 1265, 1335)}),
        Field(9, QStringLiteral("Dues"), QStringLiteral("Dues:"),
              {.kind = FieldKind::Number,
               .frame = 1,
               .labelGeometry = LabelBefore(Left, 1610, LeftLabel),
               .geometry = Box(Left, 1610, 975),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(10, QStringLiteral("DuesPer"), QStringLiteral("Dues Per:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(3540, 1610, 1100),
               .geometry = Box(3540, 1610, 1215),
               .toolTip = QStringLiteral("Weekly, Monthly, etc.")}),
        Field(11, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(1365), .printOnly = true}),
    };
    // Combo 0 sits at field 0 with no items query. Combo 1 fills from StatesQuery and mirrors
    // field 5, at the same x 4170 and y 930 that field 5's label is placed before.
    s.combos = {
        Combo(0, text, 0, {.itemsQuery = text, .geometry = ListBox(1080, 300, 4515)}),
        Combo(1, QStringLiteral("State"), 5, {.itemsQuery = StatesQuery, .mirror = 5, .frame = 1, .geometry = ListBox(4170, 930, 1590)}),
    };
    // The y values of the benefit rows below the Dues row at 1610, spaced 300 apart. The
    // Professional and Local checks share the Dues row itself.
    const double row1 = 1920, row2 = 2220, row3 = 2520;
    s.checks = {
        Check(0, QStringLiteral("Professional"), QStringLiteral("Professional"), {.frame = 1, .geometry = CheckBox(5040, 1610, 1365)}),
        Check(1, QStringLiteral("Local"), QStringLiteral("Local"), {.frame = 1, .geometry = CheckBox(6790, 1610, 825)}),
        Check(2, QStringLiteral("Life"), QStringLiteral("Life"), {.frame = 1, .geometry = CheckBox(870, row1, 800)}),
        Check(3, QStringLiteral("Retirement"), QStringLiteral("Retirement"), {.frame = 1, .geometry = CheckBox(1740, row1, 1400)}),
        Check(4, QStringLiteral("Health"), QStringLiteral("Health"), {.frame = 1, .geometry = CheckBox(3240, row1, 1000)}),
        Check(5, QStringLiteral("MajorMedical"), QStringLiteral("Major Medical"), {.frame = 1, .geometry = CheckBox(4320, row1, 1600)}),
        Check(6, QStringLiteral("ShortTermDisability"), QStringLiteral("Short Term D/I"),
              {.frame = 1, .geometry = CheckBox(6015, row1, 1600)}),
        Check(7, QStringLiteral("CreditUnion"), QStringLiteral("Credit Union"), {.frame = 1, .geometry = CheckBox(90, row2, 1500)}),
        Check(8, QStringLiteral("Dental"), QStringLiteral("Dental"), {.frame = 1, .geometry = CheckBox(2100, row2, 1000)}),
        Check(9, QStringLiteral("Vision"), QStringLiteral("Vision"), {.frame = 1, .geometry = CheckBox(3240, row2, 1000)}),
        Check(10, QStringLiteral("Other"), QStringLiteral("Other Benefits"), {.frame = 1, .geometry = CheckBox(4320, row2, 1600)}),
        Check(11, QStringLiteral("LongTermDisability"), QStringLiteral("Long Term D/I"),
              {.frame = 1, .geometry = CheckBox(6015, row2, 1600)}),
        Check(12, QStringLiteral("LongTermCare"), QStringLiteral("Long Term Care"), {.frame = 1, .geometry = CheckBox(2400, row3, 1800)}),
    };
    // The attachments button goes in frame 0, on the owner's line.
    s.attachmentsGeometry = {5820, 330, 1635, 255};
    s.attachmentsFrame = 0;
    // Every assignment after this call happens once the layout has run, so it replaces any value
    // CategoryLayout left in those members.
    CategoryLayout(s);
    s.loadErrorBox = false;
    // State is reached through Cb(1), in the place field 5 would take, and field 5 itself never
    // appears in the order.
    QStringList order{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10)};
    // Bound 12 is inclusive, matching the thirteen checks 0 to 12; the comment field 11 follows
    // them.
    for (int j = 0; j <= 12; ++j) order << Chk(j);
    s.tabOrder = order + QStringList{Txt(11)} + TabTail();
    return s;
}

}  // namespace kv
