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
    FamilyWideNames(s, QStringLiteral("Select a Contact:"));
    s.requiredTitle = QStringLiteral("No Contact Name");
    s.requiredText = QStringLiteral("No contact name has been entered.  No contact record can be created.");
    const double top = FirstFrameTop;
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Contact Information"), {180, top, 7755, 690}},
        {QStringLiteral("frFrame_1"), QStringLiteral("Address Information"), {180, top + 765, 7755, 1395}},
        {QStringLiteral("frFrame_2"), QStringLiteral("Telephone Information"), {180, top + 2235, 7755, 1395}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, top + 3705, 7755, 1680}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double L = 1500, LW = 1260, R = 4980, RW = 900;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2);
    s.fields = {
        {0, QStringLiteral("Name"), QStringLiteral("Contact:"), 0, T, 0, LabelBefore(L, r0, LW), Box(L, r0, 4215)},
        {1, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 6075)},
        {2, QStringLiteral("Relationship"), QStringLiteral("Relationship:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, 2400)},
        {3, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r1, LW), Box(L, r1, 1800)},
        {4, text, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(3960, r1, 600), {}},
        {5, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6600, r1, 420), Box(6600, r1, 975)},
        {6, QStringLiteral("Email"), QStringLiteral("Email:"), 50, T, 1, LabelBefore(R, r2, RW), Box(R, r2, 2595)},
        {7, QStringLiteral("HomePhone"), QStringLiteral("Home:"), 50, T, 2, LabelBefore(L, r0, LW), Box(L, r0, 2400)},
        {8, QStringLiteral("OfficePhone"), QStringLiteral("Office:"), 50, T, 2, LabelBefore(R, r0, RW), Box(R, r0, 2595)},
        {9, QStringLiteral("Fax"), QStringLiteral("Fax:"), 50, T, 2, LabelBefore(L, r1, LW), Box(L, r1, 2400)},
        {10, QStringLiteral("CellPhone"), QStringLiteral("Cell:"), 50, T, 2, LabelBefore(R, r1, RW), Box(R, r1, 2595)},
        {11, QStringLiteral("EmergencyPhone"), QStringLiteral("Emergency:"), 50, T, 2, LabelBefore(L, r2, LW), Box(L, r2, 2400)},
        {12, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 3, {}, Box(120, 240, 7515, 1320), QString(), QString(), true},
    };
    s.combos = {{0, QStringLiteral("State"), 4, {}, StatesQuery, 4, 1, ListBox(3960, r1 - 15, 2100)}};
    s.attachmentsGeometry = {5820, r0 + 15, 1635, 255};
    s.attachmentsFrame = 0;
    s.tabOrder = QStringList{QStringLiteral("cbSelect"), Txt(0), Txt(1), Txt(3), Cb(0), Txt(5), Txt(2), Txt(6), Txt(7), Txt(8),
                             Txt(9), Txt(10), Txt(11), Txt(12)} +
                 TabTailWithoutOwner();
    return s;
}

}  // namespace kv
