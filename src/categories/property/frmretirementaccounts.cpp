#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

// A member's retirement accounts: payor, account, years contributed, balance, withdrawals.
ScreenDesc frmRetirementAccountsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmRetirementAccounts");
    s.designCaption = QStringLiteral("Retirement Accounts");
    s.table = QStringLiteral("RetirementAccounts");
    s.captionPrefix = QStringLiteral("Retirement Accounts Information Of -- ");
    s.keyPrefix = QStringLiteral("Rta_");
    s.addCaption = QStringLiteral("&Add New Retirement Acct");
    s.noOwnerEnd = QStringLiteral("retirement accounts information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this retirement accounts information?");
    s.frames = {InfoFrame(QStringLiteral("Retirement Accounts Information")), CommentFrame(QStringLiteral("Comment/Documents Location"))};
    const auto T = FieldKind::Text, N = FieldKind::Number, D = FieldKind::Date;
    s.fields = {
        At(1, QStringLiteral("Payor"), QStringLiteral("Payor:"), 50, T, 1, 0, Left, LeftWidth, LeftLabel),
        At(2, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T, 1, 0, Right, RightWidth, RightLabel),
        At(3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, 1, Left, Across, LeftLabel),
        At(4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, 2, Left, CityWidth, LeftLabel),
        At(6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, 2, ZipLeft, ZipWidth, ZipLabel),
        At(7, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 1, 3, Left, LeftWidth, LeftLabel),
        At(8, QStringLiteral("Contact"), QStringLiteral("Contact:"), 50, T, 1, 3, Right, RightWidth, RightLabel),
        At(9, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"), 50, T, 1, 4, Left, 1635, LeftLabel),
        At(10, QStringLiteral("YearsContributed"), QStringLiteral("Years Contributed:"), 0, N, 1, 4, 5340, 735, 1740, QStringLiteral("0")),
        At(11, QStringLiteral("Balance"), QStringLiteral("Balance:"), 0, N, 1, 5, Left, 1215, LeftLabel, QStringLiteral("#,##0.00")),
        At(12, QStringLiteral("BalanceDate"), QStringLiteral("Balance Date:"), 0, D, 1, 5, 4320, 1095, 1260),
        // The longest label stands alone in its row.
        At(13, QStringLiteral("WithdrawalStartDate"), QStringLiteral("Withdrawal Start Date:"), 0, D, 1, 6, 2400, 1095, 2160),
        CommentMemo(14, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:")),
    };
    StateList(s, 1, QStringLiteral("State"), 5, 2);
    s.checks = {Mark(0, QStringLiteral("Mortgaged"), QStringLiteral("Mortgaged"), 4, 6240, 1395),
                Mark(1, QStringLiteral("CurrentlyWithdrawing"), QStringLiteral("Currently Withdrawing"), 5, 5580, 2055)};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    s.loadErrorBox = false;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Chk(0), Txt(11),
                             Txt(12), Chk(1), Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
