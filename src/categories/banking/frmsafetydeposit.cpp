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
    constexpr int Info = 1, CommentFrame = 2;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Safe Deposit Box Information"), {180, 1500, 7755, 2435}});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Comment/Contents of Box"), {180, 4095, 7755, 2280}});
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double Left = 1860, LeftLabel = 1680;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    const std::vector<FieldDesc> fields = {
        {1, QStringLiteral("Institution"), QStringLiteral("Institution:"), 50, T, Info, LabelBefore(Left, r0, LeftLabel), Box(Left, r0, 2700)},
        {2, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, Info, LabelBefore(5340, r0, 720), Box(5340, r0, 2295)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, r1, LeftLabel), Box(Left, r1, 5775)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, r2, LeftLabel), Box(Left, r2, 1395)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(3915, r2, 600), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6480, r2, 420), Box(6480, r2, 1155)},
        {7, QStringLiteral("BoxNumber"), QStringLiteral("Box Number:"), 50, T, Info, LabelBefore(Left, r3, LeftLabel), Box(Left, r3, 1155)},
        // Two decimals and no thousands separator.
        {8, QStringLiteral("CostOfBox"), QStringLiteral("Cost of Box:"), 0, FieldKind::Number, Info, LabelBefore(4320, r3, 1185), Box(4320, r3, 1020),
         QStringLiteral("0.00")},
        {9, QStringLiteral("WhenPaid"), QStringLiteral("When Paid:"), 50, T, Info, LabelBefore(6480, r3, 1080), Box(6480, r3, 1155), QString(),
         QStringLiteral("Monthly, Quarterly, Semi-Annual, Annual, Other")},
        {10, QStringLiteral("KeyLoc"), QStringLiteral("Key Location:"), 50, T, Info, LabelBefore(Left, r4, LeftLabel), Box(Left, r4, 5775)},
        {11, QStringLiteral("AccessorName"), QStringLiteral("Other User Name:"), 50, T, Info, LabelBefore(Left, r5, LeftLabel), Box(Left, r5, 2160)},
        {12, QStringLiteral("AccessorPhone"), QStringLiteral("Other User Phone:"), 50, T, Info, LabelBefore(5880, r5, 1740), Box(5880, r5, 1755)},
        {13, QStringLiteral("Comment"), QStringLiteral("Comment/Contents of Box:"), 0, FieldKind::Memo, CommentFrame, {}, Box(120, 240, 7515, 1920),
         QString(), QString(), true},
    };
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back({1, QStringLiteral("State"), 5, {}, StatesQuery, 5, Info, ListBox(3915, r2, 2040)});
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13)} +
                 TabTail();
    return s;
}

}  // namespace kv
