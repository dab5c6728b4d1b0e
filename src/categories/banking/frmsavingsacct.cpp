#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's savings accounts: the bank and branch, a contact, the account, its interest rate and
// minimum balance, the overdraft guarantee, the other names on it, the passbook and the fees.
ScreenDesc frmSavingsAcctDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmSavingsAcct");
    s.designCaption = QStringLiteral("Savings Accounts");
    s.table = QStringLiteral("SavingsAccounts");
    s.captionPrefix = QStringLiteral("Savings Account Information Of -- ");
    s.keyPrefix = QStringLiteral("Sav_");
    s.addCaption = QStringLiteral("&Add New Savings Acct");
    s.noOwnerEnd = QStringLiteral("savings account information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this savings account information?");
    OwnerRow(s, QStringLiteral("Owner:"));
    constexpr int Info = 1, Names = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Savings Account Information"), {180, 1500, 7755, 2090}});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Additional Names on Savings Account"), {180, 3755, 7755, 1215}});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment/Passbook Location/Fee Information"), {180, 5130, 7755, 1245}});
    const QString text;
    const auto T = FieldKind::Text, N = FieldKind::Number, M = FieldKind::Memo;
    constexpr double Left = 1500, LeftLabel = 1320, Right = 5340, RightLabel = 1320;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    const std::vector<FieldDesc> fields = {
        {1, QStringLiteral("BankName"), QStringLiteral("Institution:"), 50, T, Info, LabelBefore(Left, r0, LeftLabel), Box(Left, r0, 2100)},
        {2, QStringLiteral("Branch"), QStringLiteral("Local Branch:"), 50, T, Info, LabelBefore(Right, r0, RightLabel), Box(Right, r0, 2295)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, Info, LabelBefore(Left, r1, LeftLabel), Box(Left, r1, 2100)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, Info, LabelBefore(Left, r2, LeftLabel), Box(Left, r2, 1755)},
        {5, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Info, LabelBefore(3915, r2, 600), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, Info, LabelBefore(6480, r2, 420), Box(6480, r2, 1155)},
        {7, QStringLiteral("Contact"), QStringLiteral("Contact:"), 50, T, Info, LabelBefore(Left, r3, LeftLabel), Box(Left, r3, 1755)},
        {8, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, Info, LabelBefore(Right, r1, RightLabel), Box(Right, r1, 2295)},
        {9, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T, Info, LabelBefore(3915, r3, 600), Box(3915, r3, 1365), QString(),
         QStringLiteral("Individual, Joint, etc.")},
        {10, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"), 50, T, Info, LabelBefore(Left, r4, LeftLabel), Box(Left, r4, 1335)},
        // The rate in percent, three decimals; the "%" beside it is never printed.
        {11, QStringLiteral("InterestRate"), QStringLiteral("Interest Rate:"), 0, N, Info, LabelBefore(4260, r4, 1320), Box(4260, r4, 780),
         QStringLiteral("0.000")},
        {12, QStringLiteral("MinimumBalance"), QStringLiteral("Min Balance:"), 0, N, Info, LabelBefore(6480, r4, 1170), Box(6480, r4, 1155),
         QStringLiteral("#,##0.00")},
        {13, QStringLiteral("AdditionalNames"), QStringLiteral("Additional Names:"), 0, M, Names, {}, Box(120, 240, 7515, 855), QString(), QString(), true},
        {14, QStringLiteral("Comment"), QStringLiteral("Comment/Passbook Location/Fee Information:"), 0, M, CommentFrame, {}, Box(120, 240, 7515, 885),
         QString(), QString(), true},
    };
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back({1, QStringLiteral("State"), 5, {}, StatesQuery, 5, Info, ListBox(3915, r2, 2040)});
    s.checks = {{0, QStringLiteral("OverdraftGuarantee"), QStringLiteral("Overdraft Guarantee"), Info, CheckBox(5340, r3, 2295)}};
    s.captions = {{QStringLiteral("%"), Info, {5070, r4 + 15, 150, 255}}};
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(8), Txt(4), Cb(1), Txt(6), Txt(7), Txt(9), Chk(0), Txt(10), Txt(11), Txt(12),
                             Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
