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
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Doctor Information"), {180, top, 7755, 690}},
        {QStringLiteral("frFrame_1"), QStringLiteral("Address Information"), {180, top + 765, 7755, 1395}},
        {QStringLiteral("frFrame_2"), QStringLiteral("Telephone Information"), {180, top + 2235, 7755, 1050}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, top + 3360, 7755, 2025}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    // The right column leaves room for "Emergency:".
    constexpr double L = 1500, LW = 1260, R = 5160, RW = 1080;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2);
    s.fields = {
        {0, QStringLiteral("Name"), QStringLiteral("Doctor:"), 0, T, 0, LabelBefore(L, r0, LW), Box(L, r0, 4215)},
        {1, QStringLiteral("Clinic"), QStringLiteral("Clinic:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 2400)},
        {2, QStringLiteral("PracticeType"), QStringLiteral("Type:"), 50, T, 1, LabelBefore(R, r0, RW), Box(R, r0, 2415)},
        {3, QStringLiteral("AddrLine"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r1, LW), Box(L, r1, 6075)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, 1800)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(3960, r2, 600), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6600, r2, 420), Box(6600, r2, 975)},
        {7, QStringLiteral("OfficePhone"), QStringLiteral("Office:"), 50, T, 2, LabelBefore(L, r0, LW), Box(L, r0, 2400)},
        {8, QStringLiteral("EmergencyPhone"), QStringLiteral("Emergency:"), 50, T, 2, LabelBefore(R, r0, RW), Box(R, r0, 2415)},
        {9, QStringLiteral("Fax"), QStringLiteral("Fax:"), 50, T, 2, LabelBefore(L, r1, LW), Box(L, r1, 2400)},
        {10, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 3, {}, Box(120, 240, 7515, 1665), QString(), QString(), true},
    };
    s.combos = {{0, QStringLiteral("State"), 5, {}, StatesQuery, 5, 1, ListBox(3960, r2 - 15, 2100)}};
    s.attachmentsGeometry = {5820, r0 + 15, 1635, 255};
    s.attachmentsFrame = 0;
    s.tabOrder = QStringList{QStringLiteral("cbSelect"), Txt(0), Txt(1), Txt(2), Txt(3), Txt(4), Cb(0), Txt(6), Txt(7), Txt(8),
                             Txt(9), Txt(10)} +
                 TabTailWithoutOwner();
    return s;
}

}  // namespace kv
