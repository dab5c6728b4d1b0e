/*
 * Builds the doctors screen in the same way as contacts. FamilyWideNames sets the family-wide,
 * name-ordered behaviour and runs a first layout pass, then the frames, eleven fields, the state
 * list and the tab order are filled in. Field 0, the doctor's name, is the required box. Field 5
 * is the State label's mirror and has no column; combo 0 holds the State column and mirrors into
 * it.
 */
#include "categories/medical/medicallayout.h"

namespace kv {

using namespace layout;

// The family's doctors, whoever is selected, in name order, with the jump list to find one by name. The
// medical log lists these names and finds a doctor by its name.
ScreenDesc frmDoctorsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmDoctors");
    s.designCaption = QStringLiteral("Doctors");
    s.table = QStringLiteral("Doctors");
    s.captionPrefix = QStringLiteral("Doctors");
    s.keyPrefix = QStringLiteral("Doc_");
    s.addCaption = QStringLiteral("&Add New Doctor");
    s.deleteText = QStringLiteral("Are you sure you want to delete this doctor?");
    FamilyWideNames(s, QStringLiteral("Select a Doctor:"));
    s.requiredTitle = QStringLiteral("No Doctor Name");
    s.requiredText = QStringLiteral("No doctor name has been entered.  No doctor record can be created.");
    const double top = FirstFrameTop;
    // The telephone frame is shorter than the one on contacts (1050 against 1395), and the comment
    // frame takes the difference. Both screens therefore end at top + 5385, here 3360 + 2025.
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Doctor Information"), FrameAt(top, 690)},
        {QStringLiteral("frFrame_1"), QStringLiteral("Address Information"), FrameAt(top + 765, 1395)},
        {QStringLiteral("frFrame_2"), QStringLiteral("Telephone Information"), FrameAt(top + 2235, 1050)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(top + 3360, 2025)},
    };
    const QString text;
    // The right column leaves room for "Emergency:".
    constexpr double L = 1500, LW = 1260, R = 5160, RW = 1080;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2);
    s.fields = {
        Field(0, QStringLiteral("Name"), QStringLiteral("Doctor:"),
              {.labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 4215)}),
        Field(1, QStringLiteral("Clinic"), QStringLiteral("Clinic:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 2400)}),
        Field(2, QStringLiteral("PracticeType"), QStringLiteral("Type:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(R, r0, RW), .geometry = Box(R, r0, 2415)}),
        Field(3, QStringLiteral("AddrLine"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 6075)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, 1800)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(3960, r2, 600)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6600, r2, 420), .geometry = Box(6600, r2, 975)}),
        Field(7, QStringLiteral("OfficePhone"), QStringLiteral("Office:"),
              {.maxLength = 50, .frame = 2, .labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 2400)}),
        Field(8, QStringLiteral("EmergencyPhone"), QStringLiteral("Emergency:"),
              {.maxLength = 50, .frame = 2, .labelGeometry = LabelBefore(R, r0, RW), .geometry = Box(R, r0, 2415)}),
        Field(9, QStringLiteral("Fax"), QStringLiteral("Fax:"),
              {.maxLength = 50, .frame = 2, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 2400)}),
        Field(10, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = 3, .geometry = MemoBox(1665), .printOnly = true}),
    };
    // The third argument and the mirror both point at field 5. The list sits at the State label's
    // x, 3960, on the third address row.
    s.combos = {Combo(0, QStringLiteral("State"), 5,
                      {.itemsQuery = StatesQuery, .mirror = 5, .frame = 1, .geometry = ListBox(3960, r2 - 15, 2100)})};
    // Starts 105 past the end of the Name box (1500 + 4215 = 5715), in the first frame.
    s.attachmentsGeometry = {5820, r0 + 15, 1635, 255};
    s.attachmentsFrame = 0;
    // Runs along each row in screen order. Field 5 is left out because the state list takes its
    // turn.
    s.tabOrder =
        QStringList{QStringLiteral("cbSelect"), Txt(0), Txt(1), Txt(2), Txt(3), Txt(4), Cb(0), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10)} +
        TabTailWithoutOwner();
    return s;
}

}  // namespace kv
