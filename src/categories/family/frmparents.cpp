#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's parents: father and mother with their addresses, states and phones, one set per record.
ScreenDesc frmParentsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmParents");
    s.designCaption = QStringLiteral("Parents");
    s.table = QStringLiteral("Parents");
    s.captionPrefix = QStringLiteral("Parents Of -- ");
    s.keyPrefix = QStringLiteral("Prn_");
    s.addCaption = QStringLiteral("&Add New Parents");
    s.noOwnerEnd = QStringLiteral("parents can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this set of parents?");
    constexpr int Father = 0, Mother = 1, CommentFrame = 2;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Father's Information"), {180, 960, 7755, 1935}},
        {QStringLiteral("frFrame_0"), QStringLiteral("Mother's Information"), {180, 2970, 7755, 1935}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 4980, 7755, 1395}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    // The two name boxes show "Name:" on the screen; the printout names them by their own labels.
    const Twips nameLabel = LabelBefore(960, 240, 840);
    s.fields = {
        {0, text, QStringLiteral("Child:"), 0, FieldKind::Hidden, -1, {120, 540, 720, 255}, {}},
        {1, QStringLiteral("FatherName"), QStringLiteral("Father's Name:"), 50, T, Father, nameLabel, Box(960, 240, 4635), QString(), QString(), true},
        {2, QStringLiteral("FatherAddr1"), QStringLiteral("Address:"), 50, T, Father, LabelBefore(960, 540, 840), Box(960, 540, 4635)},
        {3, QStringLiteral("FatherCity"), QStringLiteral("City:"), 50, T, Father, LabelBefore(960, 870, 840), Box(960, 870, 2670)},
        {4, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Father, LabelBefore(4230, 870, 480), {}},
        {5, QStringLiteral("FatherZip"), QStringLiteral("Zip:"), 10, T, Father, LabelBefore(6360, 870, 420), Box(6360, 870, 1275)},
        {6, QStringLiteral("FatherEmail"), QStringLiteral("Email:"), 50, T, Father, LabelBefore(960, 1200, 840), Box(960, 1200, 3735)},
        {7, QStringLiteral("FatherPhone"), QStringLiteral("Home Phone:"), 50, T, Father, LabelBefore(6120, 1200, 1300), Box(6120, 1200, 1515)},
        {8, QStringLiteral("FatherCellPhone"), QStringLiteral("Cell Phone:"), 50, T, Father, LabelBefore(3180, 1530, 1300), Box(3180, 1530, 1515)},
        {9, QStringLiteral("FatherWorkPhone"), QStringLiteral("Work Phone:"), 50, T, Father, LabelBefore(6120, 1530, 1300), Box(6120, 1530, 1515)},
        {10, QStringLiteral("MotherName"), QStringLiteral("Mother's Name:"), 50, T, Mother, nameLabel, Box(960, 240, 4635), QString(), QString(), true},
        {11, QStringLiteral("MotherAddr1"), QStringLiteral("Address:"), 50, T, Mother, LabelBefore(960, 560, 840), Box(960, 560, 6675)},
        {12, QStringLiteral("MotherCity"), QStringLiteral("City:"), 50, T, Mother, LabelBefore(960, 870, 840), Box(960, 870, 2850)},
        {13, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Mother, LabelBefore(4410, 855, 480), {}},
        {14, QStringLiteral("MotherZip"), QStringLiteral("Zip:"), 10, T, Mother, LabelBefore(6540, 870, 420), Box(6540, 870, 1095)},
        {15, QStringLiteral("MotherEmail"), QStringLiteral("Email:"), 50, T, Mother, LabelBefore(960, 1200, 840), Box(960, 1200, 3735)},
        {16, QStringLiteral("MotherPhone"), QStringLiteral("Home Phone:"), 50, T, Mother, LabelBefore(6120, 1200, 1300), Box(6120, 1200, 1515)},
        {17, QStringLiteral("MotherCellPhone"), QStringLiteral("Cell Phone:"), 50, T, Mother, LabelBefore(3180, 1530, 1300), Box(3180, 1530, 1515)},
        {18, QStringLiteral("MotherWorkPhone"), QStringLiteral("Work Phone:"), 50, T, Mother, LabelBefore(6120, 1530, 1300), Box(6120, 1530, 1515)},
        {19, QStringLiteral("ParentComment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, CommentFrame, {}, Box(120, 220, 7515, 1095), QString(), QString(), true},
    };
    s.captions = {{QStringLiteral("Name:"), Father, nameLabel}, {QStringLiteral("Name:"), Mother, nameLabel}};
    s.combos = {
        {0, text, 0, {}, text, -1, -1, ListBox(900, 480, 4395)},
        {1, QStringLiteral("FatherState"), 4, {}, StatesQuery, 4, Father, ListBox(4230, 855, 1590)},
        {2, QStringLiteral("MotherState"), 13, {}, StatesQuery, 13, Mother, ListBox(4410, 840, 1590)},
    };
    s.checks = {
        {0, QStringLiteral("FatherAlive"), QStringLiteral("Father Living:"), Father, CheckBox(6120, 240, 1515)},
        {1, QStringLiteral("FatherMotherTogether"), QStringLiteral("Parents Together:"), Father, CheckBox(5760, 560, 1875)},
        {2, QStringLiteral("MotherAlive"), QStringLiteral("Mother Living:"), Mother, CheckBox(6060, 240, 1575)},
    };
    s.attachmentsGeometry = {5760, 540, 1635, 255};
    s.attachmentsFrame = -1;
    CategoryLayout(s);
    s.tabOrder = QStringList{Txt(1), Chk(0), Txt(2), Chk(1), Txt(3), Cb(1), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9),
                             Txt(10), Chk(2), Txt(11), Txt(12), Cb(2), Txt(14), Txt(15), Txt(16), Txt(17), Txt(18),
                             Txt(19)} +
                 TabTail();
    return s;
}

}  // namespace kv
