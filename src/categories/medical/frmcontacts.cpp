/*
 * Builds the description of the family's contacts screen. FamilyWideNames supplies the shared
 * no-owner settings, the jump list and a first layout pass. This function then fills in the four
 * frames, the thirteen fields, the state list and the tab order. Fields are numbered by their
 * place in the record, not on the screen, so the tab order lists them in screen order instead. The
 * State row has two parts: field 4 is a mirror with an empty column that carries only the label,
 * and combo 0 holds the State column and points back at field 4.
 */
#include "categories/medical/medicallayout.h"

namespace kv {

using namespace layout;

// The family's address file: every contact of the household whoever is selected, in name order, with
// the jump list to find one by name.
ScreenDesc frmContactsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmContacts");
    s.designCaption = QStringLiteral("Contacts");
    s.table = QStringLiteral("Contacts");
    s.captionPrefix = QStringLiteral("Contacts");
    s.keyPrefix = QStringLiteral("Con_");
    s.addCaption = QStringLiteral("&Add New Contact");
    s.deleteText = QStringLiteral("Are you sure you want to delete this contact?");
    // Runs before the frames and fields are set, so the CategoryLayout call inside it sees none of
    // them. The requiredField 0 it sets is the Name box below.
    FamilyWideNames(s, QStringLiteral("Select a Contact:"));
    s.requiredTitle = QStringLiteral("No Contact Name");
    s.requiredText = QStringLiteral("No contact name has been entered.  No contact record can be created.");
    const double top = FirstFrameTop;
    // Each frame starts 75 below the previous frame's top plus its second argument: 765 = 690 +
    // 75, 2235 = 765 + 1395 + 75, 3705 = 2235 + 1395 + 75. The last frame ends at top + 5385.
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Contact Information"), FrameAt(top, 690)},
        {QStringLiteral("frFrame_1"), QStringLiteral("Address Information"), FrameAt(top + 765, 1395)},
        {QStringLiteral("frFrame_2"), QStringLiteral("Telephone Information"), FrameAt(top + 2235, 1395)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(top + 3705, 1680)},
    };
    const QString text;
    // Left boxes start at 1500 and right ones at 4980. The right boxes, 2595 wide, end at 7575,
    // the same edge as the 6075-wide address box that starts at 1500.
    constexpr double L = 1500, LW = 1260, R = 4980, RW = 900;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2);
    s.fields = {
        Field(0, QStringLiteral("Name"), QStringLiteral("Contact:"),
              {.labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 4215)}),
        Field(1, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 6075)}),
        Field(2, QStringLiteral("Relationship"), QStringLiteral("Relationship:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, 2400)}),
        Field(3, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 1800)}),
        Field(4, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(3960, r1, 600)}),
        Field(5, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6600, r1, 420), .geometry = Box(6600, r1, 975)}),
        Field(6, QStringLiteral("Email"), QStringLiteral("Email:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(R, r2, RW), .geometry = Box(R, r2, 2595)}),
        Field(7, QStringLiteral("HomePhone"), QStringLiteral("Home:"),
              {.maxLength = 50, .frame = 2, .labelGeometry = LabelBefore(L, r0, LW), .geometry = Box(L, r0, 2400)}),
        Field(8, QStringLiteral("OfficePhone"), QStringLiteral("Office:"),
              {.maxLength = 50, .frame = 2, .labelGeometry = LabelBefore(R, r0, RW), .geometry = Box(R, r0, 2595)}),
        Field(9, QStringLiteral("Fax"), QStringLiteral("Fax:"),
              {.maxLength = 50, .frame = 2, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 2400)}),
        Field(10, QStringLiteral("CellPhone"), QStringLiteral("Cell:"),
              {.maxLength = 50, .frame = 2, .labelGeometry = LabelBefore(R, r1, RW), .geometry = Box(R, r1, 2595)}),
        Field(11, QStringLiteral("EmergencyPhone"), QStringLiteral("Emergency:"),
              {.maxLength = 50, .frame = 2, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, 2400)}),
        Field(12, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = 3, .geometry = MemoBox(1320), .printOnly = true}),
    };
    // Its third argument and its mirror both name field 4, the State label's mirror. The list is
    // given the row top less 15.
    s.combos = {Combo(0, QStringLiteral("State"), 4,
                      {.itemsQuery = StatesQuery, .mirror = 4, .frame = 1, .geometry = ListBox(3960, r1 - 15, 2100)})};
    // Starts at 5820, 105 past the end of the Name box (1500 + 4215 = 5715), and shares frame 0
    // with it.
    s.attachmentsGeometry = {5820, r0 + 15, 1635, 255};
    s.attachmentsFrame = 0;
    // Screen order, not number order: City (3), the state list and Zip sit on the second row,
    // before Relationship (2) on the third. Mirror field 4 never appears; its list does.
    s.tabOrder = QStringList{QStringLiteral("cbSelect"),
                             Txt(0),
                             Txt(1),
                             Txt(3),
                             Cb(0),
                             Txt(5),
                             Txt(2),
                             Txt(6),
                             Txt(7),
                             Txt(8),
                             Txt(9),
                             Txt(10),
                             Txt(11),
                             Txt(12)} +
                 TabTailWithoutOwner();
    return s;
}

}  // namespace kv
