/*
 * Builds the membership screen's description. OwnerRow adds a "Person:" owner row first; an
 * information frame and a comment frame are then appended, with fourteen fields on six rows. Field
 * 7 has no column; the State drop-down carries that column and names field 7 as its mirror. Three
 * flags and the tab order are set after CategoryLayout(s). Right-hand boxes end at 7635 twips,
 * e.g. Type 5220 + 2415 and Expiration Date 6510 + 1125.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's memberships: the organization, a contact, its address, the member's number and standing,
// the dues and when the membership expires.
ScreenDesc frmMembershipsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmMemberships");
    s.designCaption = QStringLiteral("Memberships");
    s.table = QStringLiteral("Memberships");
    s.captionPrefix = QStringLiteral("Membership Information Of -- ");
    s.keyPrefix = QStringLiteral("Mbr_");
    s.addCaption = QStringLiteral("&Add New Membership");
    s.noOwnerEnd = QStringLiteral("membership information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this membership information?");
    OwnerRow(s, QStringLiteral("Person:"));
    // Frame numbers the fields use. The comment frame is number 2 though it is named frFrame_3.
    constexpr int Info = 1, CommentFrame = 2;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Membership Information"), FrameAt(1500, 2460)});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(4125, 2250)});
    const QString text;
    // Two columns: boxes at 1440 and 5220, with labels 1260 and 960 wide.
    constexpr double Left = 1440, LeftLabel = 1260, Right = 5220, RightLabel = 960;
    // Six rows; r5 holds the dues, their period and the expiration date.
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    // Address (5) spans the frame from 1440 to 1440 + 6195 = 7635, the right edge shared with
    // Type, Phone, Standing and Zip.
    const std::vector<FieldDesc> fields = {
        Field(1, QStringLiteral("OrgName"), QStringLiteral("Organization:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r0, LeftLabel), .geometry = Box(Left, r0, 2580)}),
        Field(2, QStringLiteral("OrgType"), QStringLiteral("Type:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r0, RightLabel), .geometry = Box(Right, r0, 2415)}),
        Field(3, QStringLiteral("Contact"), QStringLiteral("Contact:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r1, LeftLabel), .geometry = Box(Left, r1, 2580)}),
        Field(4, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r1, RightLabel), .geometry = Box(Right, r1, 2415)}),
        Field(5, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r2, LeftLabel), .geometry = Box(Left, r2, 6195)}),
        Field(6, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r3, LeftLabel), .geometry = Box(Left, r3, 1815)}),
        Field(7, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = Info, .labelGeometry = LabelBefore(3915, r3, 600)}),
        Field(8, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Info, .labelGeometry = LabelBefore(6480, r3, 420), .geometry = Box(6480, r3, 1155)}),
        Field(9, QStringLiteral("MemIDNum"), QStringLiteral("ID Number:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r4, LeftLabel), .geometry = Box(Left, r4, 2580)}),
        Field(10, QStringLiteral("Standing"), QStringLiteral("Standing:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r4, RightLabel), .geometry = Box(Right, r4, 2415)}),
        Field(11, QStringLiteral("Dues"), QStringLiteral("Dues:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(Left, r5, LeftLabel),
               .geometry = Box(Left, r5, 1155),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(12, QStringLiteral("DuesPer"), QStringLiteral("Dues Per:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(3660, r5, 945),
               .geometry = Box(3660, r5, 1215),
               .toolTip = QStringLiteral("Monthly, Quarterly, Semi-Annual, Annual, Other")}),
        Field(13, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"),
              {.kind = FieldKind::Date, .frame = Info, .labelGeometry = LabelBefore(6510, r5, 1575), .geometry = Box(6510, r5, 1125)}),
        Field(14, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = CommentFrame, .geometry = MemoBox(1890), .printOnly = true}),
    };
    // Appended rather than assigned, so whatever OwnerRow put in s.fields keeps its place ahead of
    // these.
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    // The drop-down sits where field 7's box would be, on row 3 from 3915 to 5955, between City
    // and Zip.
    s.combos.push_back(
        Combo(1, QStringLiteral("State"), 7, {.itemsQuery = StatesQuery, .mirror = 7, .frame = Info, .geometry = ListBox(3915, r3, 2040)}));
    CategoryLayout(s);
    // These three flags are set after CategoryLayout(s), so they stand over whatever that call
    // assigns.
    s.loadErrorBox = false;
    s.updateErrorShowsSource = true;
    s.walkBackOnlyAtEnd = true;
    // Indices in order except 7, which has no box; the State drop-down takes its turn between City
    // (6) and Zip (8).
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Cb(1), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14)} +
        TabTail();
    return s;
}

}  // namespace kv
