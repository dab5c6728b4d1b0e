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
    constexpr int Info = 1, CommentFrame = 2;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Membership Information"), {180, 1500, 7755, 2460}});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 4125, 7755, 2250}});
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double Left = 1440, LeftLabel = 1260, Right = 5220, RightLabel = 960;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    const std::vector<FieldDesc> fields = {
        {1, QStringLiteral("OrgName"), QStringLiteral("Organization:"), 50, T, Info, LabelBefore(Left, r0, LeftLabel), Box(Left, r0, 2580)},
        {2, QStringLiteral("OrgType"), QStringLiteral("Type:"), 50, T, Info, LabelBefore(Right, r0, RightLabel), Box(Right, r0, 2415)},
        {3, QStringLiteral("Contact"), QStringLiteral("Contact:"), 50, T, Info, LabelBefore(Left, r1, LeftLabel), Box(Left, r1, 2580)},
        {4, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, Info, LabelBefore(Right, r1, RightLabel), Box(Right, r1, 2415)},
        {5, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, r2, LeftLabel), Box(Left, r2, 6195)},
        {6, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, r3, LeftLabel), Box(Left, r3, 1815)},
        {7, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(3915, r3, 600), {}},
        {8, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6480, r3, 420), Box(6480, r3, 1155)},
        {9, QStringLiteral("MemIDNum"), QStringLiteral("ID Number:"), 50, T, Info, LabelBefore(Left, r4, LeftLabel), Box(Left, r4, 2580)},
        {10, QStringLiteral("Standing"), QStringLiteral("Standing:"), 50, T, Info, LabelBefore(Right, r4, RightLabel), Box(Right, r4, 2415)},
        {11, QStringLiteral("Dues"), QStringLiteral("Dues:"), 0, FieldKind::Number, Info, LabelBefore(Left, r5, LeftLabel), Box(Left, r5, 1155), QStringLiteral("#,##0.00")},
        {12, QStringLiteral("DuesPer"), QStringLiteral("Dues Per:"), 50, T, Info, LabelBefore(3660, r5, 945), Box(3660, r5, 1215), QString(),
         QStringLiteral("Monthly, Quarterly, Semi-Annual, Annual, Other")},
        {13, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), 0, FieldKind::Date, Info, LabelBefore(6510, r5, 1575), Box(6510, r5, 1125)},
        {14, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, CommentFrame, {}, Box(120, 240, 7515, 1890), QString(), QString(), true},
    };
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back({1, QStringLiteral("State"), 7, {}, StatesQuery, 7, Info, ListBox(3915, r3, 2040)});
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.updateErrorShowsSource = true;
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Cb(1), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12),
                             Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
