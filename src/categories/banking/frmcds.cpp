#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's certificates of deposit: the bank and branch, a contact, the certificate's amount and
// maturity, the other names on it, where it and the passbook are kept.
ScreenDesc frmCDsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmCDs");
    s.designCaption = QStringLiteral("Certificates of Deposit");
    s.table = QStringLiteral("CDs");
    s.captionPrefix = QStringLiteral("CD Account Information Of -- ");
    s.keyPrefix = QStringLiteral("CDS_");
    s.addCaption = QStringLiteral("&Add New CD");
    s.noOwnerEnd = QStringLiteral("CD account information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this CD account information?");
    OwnerRow(s, QStringLiteral("Owner:"));
    constexpr int Info = 1, Names = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("CD Information"), {180, 1500, 7755, 2090}});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Comment/Additional Names on CD/CD Location"), {180, 3755, 7755, 1215}});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment/Passbook Location"), {180, 5130, 7755, 1245}});
    const QString text;
    const auto T = FieldKind::Text, M = FieldKind::Memo;
    constexpr double Left = 1500, LeftLabel = 1320;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    const std::vector<FieldDesc> fields = {
        {1, QStringLiteral("BankName"), QStringLiteral("Institution:"), 50, T, Info, LabelBefore(Left, r0, LeftLabel), Box(Left, r0, 2100)},
        {2, QStringLiteral("Branch"), QStringLiteral("Local Branch:"), 50, T, Info, LabelBefore(5340, r0, 1320), Box(5340, r0, 2295)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, r1, LeftLabel), Box(Left, r1, 6135)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, r2, LeftLabel), Box(Left, r2, 1755)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(3915, r2, 600), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6480, r2, 420), Box(6480, r2, 1155)},
        {7, QStringLiteral("Contact"), QStringLiteral("Contact:"), 50, T, Info, LabelBefore(Left, r3, LeftLabel), Box(Left, r3, 1500)},
        {8, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, Info, LabelBefore(3780, r3, 720), Box(3780, r3, 1440)},
        {9, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T, Info, LabelBefore(5940, r3, 600), Box(5940, r3, 1695), QString(),
         QStringLiteral("Individual, Joint, etc.")},
        {10, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"), 50, T, Info, LabelBefore(Left, r4, LeftLabel), Box(Left, r4, 1500)},
        {11, QStringLiteral("CDAmount"), QStringLiteral("CD Amount:"), 0, FieldKind::Number, Info, LabelBefore(4260, r4, 1170), Box(4260, r4, 1260),
         QStringLiteral("#,##0.00")},
        {12, QStringLiteral("MaturityDate"), QStringLiteral("Maturity:"), 50, FieldKind::Date, Info, LabelBefore(6480, r4, 900), Box(6480, r4, 1155),
         QString(), QStringLiteral("Maturity Date")},
        {13, QStringLiteral("AdditionalNames"), QStringLiteral("Comment/Additional Names on CD/CD Location:"), 0, M, Names, {}, Box(120, 240, 7515, 855),
         QString(), QString(), true},
        {14, QStringLiteral("Comment"), QStringLiteral("Comment/Passbook Location:"), 0, M, CommentFrame, {}, Box(120, 240, 7515, 885), QString(),
         QString(), true},
    };
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back({1, QStringLiteral("State"), 5, {}, StatesQuery, 5, Info, ListBox(3915, r2, 2040)});
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13),
                             Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
