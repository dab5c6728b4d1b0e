#include "records/layout.h"

namespace kv {

using namespace layout;

// Where a member lives or has lived: the address, the phones and e-mail, and which one is the primary
// residence. The member is the residence's owner here.
ScreenDesc frmResidencesDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmResidences");
    s.designCaption = QStringLiteral("Residences");
    s.table = QStringLiteral("Residences");
    s.captionPrefix = QStringLiteral("Residence Of -- ");
    s.keyPrefix = QStringLiteral("Res_");
    s.addCaption = QStringLiteral("&Add New Residence");
    s.noOwnerEnd = QStringLiteral("residence can be created.");
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No residence can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this residence?");
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    constexpr int Address = 1, Phones = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Address Information"), {180, 1500, 7755, 1400}});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Owner Telephone Information"), {180, 3060, 7755, 710}});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 3930, 7755, 2445}});
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double Left = 1080, LeftLabel = 900;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2);
    const std::vector<FieldDesc> fields = {
        {1, QStringLiteral("AddrLine"), QStringLiteral("Address:"), 50, T, Address, LabelBefore(Left, r1, LeftLabel), Box(Left, r1, 6555)},
        {2, QStringLiteral("AddrCity"), QStringLiteral("City:"), 50, T, Address, LabelBefore(Left, r2, LeftLabel), Box(Left, r2, 2175)},
        {3, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Address, LabelBefore(3915, r2, 600), {}},
        {4, QStringLiteral("AddrZip"), QStringLiteral("Zip:"), 10, T, Address, LabelBefore(6480, r2, 420), Box(6480, r2, 1155)},
        {5, QStringLiteral("HomePhone"), QStringLiteral("Residence Phone:"), 50, T, Address, LabelBefore(5220, r0, 1710), Box(5220, r0, 2415)},
        {6, QStringLiteral("CellPhone"), QStringLiteral("Cell:"), 50, T, Phones, LabelBefore(720, r0, 540), Box(720, r0, 1800)},
        {7, QStringLiteral("WorkPhone"), QStringLiteral("Work:"), 50, T, Phones, LabelBefore(3240, r0, 600), Box(3240, r0, 1800)},
        {8, QStringLiteral("Email"), QStringLiteral("Email:"), 50, T, Phones, LabelBefore(5820, r0, 660), Box(5820, r0, 1815)},
        {9, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, CommentFrame, {}, Box(120, 240, 7515, 2085), QString(), QString(), true},
    };
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back({1, QStringLiteral("AddrState"), 3, {}, StatesQuery, 3, Address, ListBox(3915, r2, 2040)});
    s.checks = {{0, QStringLiteral("PrimaryResidence"), QStringLiteral("Primary Residence:"), Address, CheckBox(120, r0, 2160)}};
    s.checks[0].captionLeft = true;
    CategoryLayout(s);
    s.toolTips = {{QStringLiteral("tbOpen"), QStringLiteral("Open database")}};
    s.toolbarEndSeparator = true;
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Chk(0), Txt(5), Txt(1), Txt(2), Cb(1), Txt(4), Txt(6), Txt(7), Txt(8), Txt(9)} + TabTail();
    return s;
}

}  // namespace kv
