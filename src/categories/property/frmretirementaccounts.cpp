/*
 * Builds the ScreenDesc for a member's retirement accounts, including its names and prompts, two
 * frames, text boxes on a row grid, a state list, two check boxes, the owner row and the tab
 * order. The text boxes are numbered 1 to 14 with 5 left out, and the StateList call takes that
 * number. The tab order then uses these numbers to put each box, list and check in reading order.
 * CategoryLayout runs only after all of them are in s.
 */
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
    // Only the closing words of the no-owner message are set here, whereas the home and site
    // screens set noOwnerTitle and noOwnerText in full.
    s.noOwnerEnd = QStringLiteral("retirement accounts information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this retirement accounts information?");
    s.frames = {InfoFrame(QStringLiteral("Retirement Accounts Information")), CommentFrame(QStringLiteral("Comment/Documents Location"))};
    const auto N = FieldKind::Number, D = FieldKind::Date;
    s.fields = {
        At({.row = 0}, Field(1, QStringLiteral("Payor"), QStringLiteral("Payor:"), {.maxLength = 50})),
        At(InRight(0), Field(2, QStringLiteral("Type"), QStringLiteral("Type:"), {.maxLength = 50})),
        At({.row = 1, .width = Across}, Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"), {.maxLength = 50})),
        At({.row = 2, .width = CityWidth}, Field(4, QStringLiteral("City"), QStringLiteral("City:"), {.maxLength = 50})),
        At({.row = 2, .left = ZipLeft, .width = ZipWidth, .labelWidth = ZipLabel},
           Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"), {.maxLength = 10})),
        At({.row = 3}, Field(7, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50})),
        At(InRight(3), Field(8, QStringLiteral("Contact"), QStringLiteral("Contact:"), {.maxLength = 50})),
        At({.row = 4, .width = 1635}, Field(9, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"), {.maxLength = 50})),
        At({.row = 4, .left = 5340, .width = 735, .labelWidth = 1740},
           Field(10, QStringLiteral("YearsContributed"), QStringLiteral("Years Contributed:"),
                 {.kind = N, .displayFormat = QStringLiteral("0")})),
        At({.row = 5, .width = 1215},
           Field(11, QStringLiteral("Balance"), QStringLiteral("Balance:"), {.kind = N, .displayFormat = QStringLiteral("#,##0.00")})),
        At({.row = 5, .left = 4320, .width = 1095, .labelWidth = 1260},
           Field(12, QStringLiteral("BalanceDate"), QStringLiteral("Balance Date:"), {.kind = D})),
        // The longest label stands alone in its row.
        At({.row = 6, .left = 2400, .width = 1095, .labelWidth = 2160},
           Field(13, QStringLiteral("WithdrawalStartDate"), QStringLiteral("Withdrawal Start Date:"), {.kind = D})),
        CommentMemo(14, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:")),
    };
    // Slot 5 is the number the field list skips between City (4) and Zip (6), and row 2 is their
    // shared row, so the state list sits in that gap.
    StateList(s, 1, QStringLiteral("State"), 5, 2);
    // The numbers follow the row, left, width pattern of the boxes. Mortgaged, in row 4 at 6240,
    // clears Years Contributed, which ends at 5340 + 735 = 6075. Currently Withdrawing, in row 5
    // at 5535, clears Balance Date, which ends at 4320 + 1095 = 5415.
    s.checks = {Mark(0, QStringLiteral("Mortgaged"), QStringLiteral("Mortgaged"), 4, 6240, 1395),
                Mark(1, QStringLiteral("CurrentlyWithdrawing"), QStringLiteral("Currently Withdrawing"), 5, 5535, 2100)};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    s.loadErrorBox = false;
    // Each check follows the last box of its row: Chk(0) after Years Contributed in row 4 and
    // Chk(1) after Balance Date in row 5. Cb(1) comes between City and Zip.
    s.tabOrder = QStringList{Txt(1), Txt(2),  Txt(3), Txt(4),  Cb(1),   Txt(6), Txt(7),  Txt(8),
                             Txt(9), Txt(10), Chk(0), Txt(11), Txt(12), Chk(1), Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
