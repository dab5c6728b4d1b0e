#include "records/layout.h"

namespace kv {

using namespace layout;

// The professional organizations a member belongs to: address, contact, dues and what membership brings.
ScreenDesc frmOrganizationsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmOrganizations");
    s.designCaption = QStringLiteral("Organizations");
    s.table = QStringLiteral("Organizations");
    s.captionPrefix = QStringLiteral("Organization Information Of -- ");
    s.keyPrefix = QStringLiteral("Org_");
    s.addCaption = QStringLiteral("&Add New Organization");
    s.noOwnerEnd = QStringLiteral("organization information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this organization information?");
    s.frames = {
        {QStringLiteral("frFrame_0"), QStringLiteral("Family Member"), {180, 540, 7755, 795}},
        {QStringLiteral("frFrame_1"), QStringLiteral("Organization Information"), {180, 1500, 7755, 2895}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 4560, 7755, 1755}},
    };
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double Left = 1320, LeftLabel = 1200;
    s.fields = {
        {0, text, QStringLiteral("Person:"), 0, FieldKind::Hidden, 0, {180, 330, 795, 255}, {}},
        {1, QStringLiteral("Organization"), QStringLiteral("Organization:"), 50, T, 1, LabelBefore(Left, 275, LeftLabel), Box(Left, 275, 3135)},
        {2, QStringLiteral("LocalBranch"), QStringLiteral("Local Branch:"), 50, T, 1, LabelBefore(5880, 275, 1300), Box(5880, 275, 1755)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(Left, 600, LeftLabel), Box(Left, 600, 6315)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(Left, 930, LeftLabel), Box(Left, 930, 3570 - Left)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4170, 930, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6300, 930, 420), Box(6300, 930, 1335)},
        {7, QStringLiteral("Contact"), QStringLiteral("Contact:"), 50, T, 1, LabelBefore(Left, 1265, LeftLabel), Box(Left, 1265, 4155)},
        {8, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 1, LabelBefore(6300, 1265, 760), Box(6300, 1265, 1335)},
        {9, QStringLiteral("Dues"), QStringLiteral("Dues:"), 0, FieldKind::Number, 1, LabelBefore(Left, 1610, LeftLabel), Box(Left, 1610, 975), QStringLiteral("#,##0.00")},
        {10, QStringLiteral("DuesPer"), QStringLiteral("Dues Per:"), 50, T, 1, LabelBefore(3540, 1610, 1100), Box(3540, 1610, 1215), QString(), QStringLiteral("Weekly, Monthly, etc.")},
        {11, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 2, {}, Box(120, 240, 7515, 1365), QString(), QString(), true},
    };
    s.combos = {
        {0, text, 0, {}, text, -1, 0, ListBox(1080, 300, 4515)},
        {1, QStringLiteral("State"), 5, {}, StatesQuery, 5, 1, ListBox(4170, 930, 1590)},
    };
    const double row1 = 1920, row2 = 2220, row3 = 2520;
    s.checks = {
        {0, QStringLiteral("Professional"), QStringLiteral("Professional"), 1, CheckBox(5040, 1610, 1365)},
        {1, QStringLiteral("Local"), QStringLiteral("Local"), 1, CheckBox(6790, 1610, 825)},
        {2, QStringLiteral("Life"), QStringLiteral("Life"), 1, CheckBox(870, row1, 800)},
        {3, QStringLiteral("Retirement"), QStringLiteral("Retirement"), 1, CheckBox(1740, row1, 1400)},
        {4, QStringLiteral("Health"), QStringLiteral("Health"), 1, CheckBox(3240, row1, 1000)},
        {5, QStringLiteral("MajorMedical"), QStringLiteral("Major Medical"), 1, CheckBox(4320, row1, 1600)},
        {6, QStringLiteral("ShortTermDisability"), QStringLiteral("Short Term D/I"), 1, CheckBox(6015, row1, 1600)},
        {7, QStringLiteral("CreditUnion"), QStringLiteral("Credit Union"), 1, CheckBox(90, row2, 1500)},
        {8, QStringLiteral("Dental"), QStringLiteral("Dental"), 1, CheckBox(2100, row2, 1000)},
        {9, QStringLiteral("Vision"), QStringLiteral("Vision"), 1, CheckBox(3240, row2, 1000)},
        {10, QStringLiteral("Other"), QStringLiteral("Other Benefits"), 1, CheckBox(4320, row2, 1600)},
        {11, QStringLiteral("LongTermDisability"), QStringLiteral("Long Term D/I"), 1, CheckBox(6015, row2, 1600)},
        {12, QStringLiteral("LongTermCare"), QStringLiteral("Long Term Care"), 1, CheckBox(2400, row3, 1800)},
    };
    s.attachmentsGeometry = {5820, 330, 1635, 255};
    s.attachmentsFrame = 0;
    CategoryLayout(s);
    s.loadErrorBox = false;
    QStringList order{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10)};
    for (int j = 0; j <= 12; ++j) order << Chk(j);
    s.tabOrder = order + QStringList{Txt(11)} + TabTail();
    return s;
}

}  // namespace kv
