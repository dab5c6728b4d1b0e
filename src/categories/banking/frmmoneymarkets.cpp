#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's money market accounts: the institution and branch, a contact, the account and its current
// balance, the other names on it and where the statements are.
ScreenDesc frmMoneyMarketsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmMoneyMarkets");
    s.designCaption = QStringLiteral("Money Markets");
    s.table = QStringLiteral("MoneyMarkets");
    s.captionPrefix = QStringLiteral("Money Markets Information Of -- ");
    s.keyPrefix = QStringLiteral("Mmk_");
    s.addCaption = QStringLiteral("&Add New Money Market");
    s.noOwnerEnd = QStringLiteral("money market information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this money market information?");
    OwnerRow(s, QStringLiteral("Owner:"));
    constexpr int Info = 1, Names = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Money Market Information"), {180, 1500, 7755, 2090}});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Additional Names on Money Market"), {180, 3755, 7755, 1215}});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment/Statement Locations"), {180, 5130, 7755, 1245}});
    const QString text;
    const auto T = FieldKind::Text, M = FieldKind::Memo;
    constexpr double Left = 1260, LeftLabel = 1080, Right = 5340, RightLabel = 1620;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    const std::vector<FieldDesc> fields = {
        {1, QStringLiteral("BankName"), QStringLiteral("Institution:"), 50, T, Info, LabelBefore(Left, r0, LeftLabel), Box(Left, r0, 2340)},
        {2, QStringLiteral("Branch"), QStringLiteral("Local Branch:"), 50, T, Info, LabelBefore(Right, r0, RightLabel), Box(Right, r0, 2295)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, r1, LeftLabel), Box(Left, r1, 2340)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, r2, LeftLabel), Box(Left, r2, 1995)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(3915, r2, 600), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6480, r2, 420), Box(6480, r2, 1155)},
        {7, QStringLiteral("Contact"), QStringLiteral("Contact:"), 50, T, Info, LabelBefore(Left, r3, LeftLabel), Box(Left, r3, 2340)},
        {8, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, Info, LabelBefore(Right, r1, RightLabel), Box(Right, r1, 2295)},
        {9, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"), 50, T, Info, LabelBefore(Right, r3, RightLabel), Box(Right, r3, 2295)},
        {10, QStringLiteral("Type"), QStringLiteral("Acct Type:"), 50, T, Info, LabelBefore(Left, r4, LeftLabel), Box(Left, r4, 2340)},
        // The one number box with a limit on what can be typed.
        {11, QStringLiteral("CurrentBalance"), QStringLiteral("Current Balance:"), 50, FieldKind::Number, Info, LabelBefore(Right, r4, RightLabel),
         Box(Right, r4, 2295), QStringLiteral("#,##0.00")},
        {12, QStringLiteral("AdditionalNames"), QStringLiteral("Additional Names on Money Market:"), 0, M, Names, {}, Box(120, 240, 7515, 855), QString(),
         QString(), true},
        {13, QStringLiteral("Comment"), QStringLiteral("Comment/Statement Locations:"), 0, M, CommentFrame, {}, Box(120, 240, 7515, 885), QString(),
         QString(), true},
    };
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back({1, QStringLiteral("State"), 5, {}, StatesQuery, 5, Info, ListBox(3915, r2, 2040)});
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(8), Txt(4), Cb(1), Txt(6), Txt(7), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13)} +
                 TabTail();
    return s;
}

}  // namespace kv
