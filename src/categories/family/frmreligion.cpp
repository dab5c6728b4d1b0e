#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's religious preference: the local church, its leader with address and phone, and the church's
// phone.
ScreenDesc frmReligionDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmReligion");
    s.designCaption = QStringLiteral("Religious Preference");
    s.table = QStringLiteral("ReligiousPreference");
    s.captionPrefix = QStringLiteral("Religious Preferences Of -- ");
    s.keyPrefix = QStringLiteral("Rel_");
    s.addCaption = QStringLiteral("&Add New Religious Info");
    s.noOwnerEnd = QStringLiteral("religious preference information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this religious preference information?");
    constexpr int Info = 0, CommentFrame = 1;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Religious Information"), {180, 960, 7755, 2435}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 3560, 7755, 2815}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double Left = 1500, LeftLabel = 1320, Right = 5220;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    s.fields = {
        // The owner row stands above the frames.
        {0, text, QStringLiteral("Family Member:"), 0, FieldKind::Hidden, -1, {180, 555, 1560, 255}, {}},
        {1, QStringLiteral("ReligiousPreference"), QStringLiteral("Preference:"), 50, T, Info, LabelBefore(Left, r0, LeftLabel), Box(Left, r0, 6135)},
        {2, QStringLiteral("LocalChurch"), QStringLiteral("Local Church:"), 50, T, Info, LabelBefore(Left, r1, LeftLabel), Box(Left, r1, 6135)},
        {3, QStringLiteral("ChurchLeaderName"), QStringLiteral("Local Leader:"), 50, T, Info, LabelBefore(Left, r2, LeftLabel), Box(Left, r2, 6135)},
        {4, QStringLiteral("ChurchLeaderAddr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, r3, LeftLabel), Box(Left, r3, 6135)},
        {5, QStringLiteral("ChurchLeaderCity"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, r4, LeftLabel), Box(Left, r4, 1755)},
        {6, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(3915, r4, 600), {}},
        {7, QStringLiteral("ChurchLeaderZip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6480, r4, 420), Box(6480, r4, 1155)},
        {8, QStringLiteral("ChurchLeaderPhone"), QStringLiteral("Home Phone:"), 50, T, Info, LabelBefore(Left, r5, LeftLabel), Box(Left, r5, 2175)},
        {9, QStringLiteral("ChurchPhone"), QStringLiteral("Church Phone:"), 50, T, Info, LabelBefore(Right, r5, 1440), Box(Right, r5, 2415)},
        {10, QStringLiteral("ReligiousComment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, CommentFrame, {}, Box(120, 240, 7515, 2455), QString(),
         QString(), true},
    };
    // The zip box shows its pattern until a row is shown.
    s.fields[7].designText = QStringLiteral("88888-8888");
    s.combos = {
        {0, text, 0, {}, text, -1, -1, ListBox(1800, 525, 3795)},
        {1, QStringLiteral("ChurchLeaderState"), 6, {}, StatesQuery, 6, Info, ListBox(3915, r4, 2040)},
    };
    s.attachmentsGeometry = {5940, 555, 1695, 255};
    s.attachmentsFrame = -1;
    CategoryLayout(s);
    s.toolTips = {{QStringLiteral("tbOpen"), QStringLiteral("Open database")}};
    s.toolbarEndSeparator = true;
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Cb(1), Txt(7), Txt(8), Txt(9), Txt(10)} + TabTail();
    return s;
}

}  // namespace kv
