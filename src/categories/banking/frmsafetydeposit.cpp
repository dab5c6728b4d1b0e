/*
 * Builds, as plain data, the safe deposit box screen's description: table and captions, owner row,
 * two frames, thirteen numbered fields, the State combo and a tab order, with CategoryLayout then
 * run over it. Unlike the account screens it has no frame for additional names. Its info frame
 * holds six rows instead of five, and its single memo, in the second frame, is taller.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's safe deposit boxes: the institution, the box, what it costs, where its key is, who else may
// open it, and what it holds.
ScreenDesc frmSafetyDepositDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmSafetyDeposit");
    s.designCaption = QStringLiteral("Safe Deposit Box");
    s.table = QStringLiteral("SafetyDeposit");
    s.captionPrefix = QStringLiteral("Safe Deposit Box Information Of -- ");
    s.keyPrefix = QStringLiteral("Sdb_");
    s.addCaption = QStringLiteral("&Add New Safe Deposit Box");
    s.noOwnerEnd = QStringLiteral("safe deposit box information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this safe deposit box information?");
    OwnerRow(s, QStringLiteral("Owner:"));
    // Only two frames, matching frFrame_1 and frFrame_2 in push order.
    constexpr int Info = 1, CommentFrame = 2;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Safe Deposit Box Information"), FrameAt(1500, 2435)});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Comment/Contents of Box"), FrameAt(4095, 2280)});
    const QString text;
    // Box position and label width of the left column, shared by Institution, Address, City, Box
    // Number, Key Location and Other User Name so their boxes line up.
    constexpr double Left = 1860, LeftLabel = 1680;
    // Six rows, r0 to r5, where the account screens use five.
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    // Cost of Box shows 1234.5 as 1234.50. When Paid is free text whose usual answers appear only
    // in its tool tip, and Other User Phone sits on row 5 beside Other User Name.
    const std::vector<FieldDesc> fields = {
        Field(1, QStringLiteral("Institution"), QStringLiteral("Institution:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r0, LeftLabel), .geometry = Box(Left, r0, 2700)}),
        Field(2, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(5340, r0, 720), .geometry = Box(5340, r0, 2295)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r1, LeftLabel), .geometry = Box(Left, r1, 5775)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r2, LeftLabel), .geometry = Box(Left, r2, 1395)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = Info, .labelGeometry = LabelBefore(3915, r2, 600)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Info, .labelGeometry = LabelBefore(6480, r2, 420), .geometry = Box(6480, r2, 1155)}),
        Field(7, QStringLiteral("BoxNumber"), QStringLiteral("Box Number:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r3, LeftLabel), .geometry = Box(Left, r3, 1155)}),
        // Two decimals and no thousands separator.
        Field(8, QStringLiteral("CostOfBox"), QStringLiteral("Cost of Box:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(4320, r3, 1185),
               .geometry = Box(4320, r3, 1020),
               .displayFormat = QStringLiteral("0.00")}),
        Field(9, QStringLiteral("WhenPaid"), QStringLiteral("When Paid:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(6480, r3, 1080),
               .geometry = Box(6480, r3, 1155),
               .toolTip = QStringLiteral("Monthly, Quarterly, Semi-Annual, Annual, Other")}),
        Field(10, QStringLiteral("KeyLoc"), QStringLiteral("Key Location:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r4, LeftLabel), .geometry = Box(Left, r4, 5775)}),
        Field(11, QStringLiteral("AccessorName"), QStringLiteral("Other User Name:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r5, LeftLabel), .geometry = Box(Left, r5, 2160)}),
        Field(12, QStringLiteral("AccessorPhone"), QStringLiteral("Other User Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(5880, r5, 1740), .geometry = Box(5880, r5, 1755)}),
        Field(13, QStringLiteral("Comment"), QStringLiteral("Comment/Contents of Box:"),
              {.kind = FieldKind::Memo, .frame = CommentFrame, .geometry = MemoBox(1920), .printOnly = true}),
    };
    // The fields are appended so any entries OwnerRow put into s.fields stay first.
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back(
        Combo(1, QStringLiteral("State"), 5, {.itemsQuery = StatesQuery, .mirror = 5, .frame = Info, .geometry = ListBox(3915, r2, 2040)}));
    // CategoryLayout runs over the finished frames, fields and combo; the flags set after it keep
    // these values.
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    // Field numbers here follow the screen row by row, so the tab order is 1 to 13 with Cb(1) in
    // place of the label-only field 5.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13)} + TabTail();
    return s;
}

}  // namespace kv
