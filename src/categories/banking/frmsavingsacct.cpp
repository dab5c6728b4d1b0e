/*
 * Builds the savings-account screen's description as plain data: the table and key prefix, the
 * owner row, three frames, fourteen fields, a State drop-down, one check box, a "%" caption and
 * the tab order. OwnerRow runs first, and the screen's own frames and fields are appended after
 * it, so its entries stay ahead of them. CategoryLayout then runs on the filled description, and
 * the flags and the tab order are set after that call. Boxes in the right column end at 7635
 * twips, e.g. Branch 5340 + 2295 and Zip 6480 + 1155.
 */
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
    // The frame numbers the fields refer to. They match the suffixes of the three frames pushed
    // below, after anything OwnerRow added.
    constexpr int Info = 1, Names = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Savings Account Information"), FrameAt(1500, 2090)});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Additional Names on Savings Account"), FrameAt(3755, 1215)});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment/Passbook Location/Fee Information"), FrameAt(5130, 1245)});
    // The column name for field 5, which has no column of its own. The State drop-down below
    // carries the State column and names field 5 as its mirror.
    const QString text;
    const auto N = FieldKind::Number, M = FieldKind::Memo;
    constexpr double Left = 1500, LeftLabel = 1320, Right = 5340, RightLabel = 1320;
    // Rows 0 to 4 of the Info frame. Each row holds up to two columns, with boxes at Left (1500)
    // and Right (5340).
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    // Indices don't follow screen rows. Phone (8) sits on row 1 beside Address (3), and Type (9)
    // and the check box share row 3 with Contact (7).
    const std::vector<FieldDesc> fields = {
        Field(1, QStringLiteral("BankName"), QStringLiteral("Institution:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r0, LeftLabel), .geometry = Box(Left, r0, 2100)}),
        Field(2, QStringLiteral("Branch"), QStringLiteral("Local Branch:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r0, RightLabel), .geometry = Box(Right, r0, 2295)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r1, LeftLabel), .geometry = Box(Left, r1, 2100)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r2, LeftLabel), .geometry = Box(Left, r2, 1755)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = Info, .labelGeometry = LabelBefore(3915, r2, 600)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Info, .labelGeometry = LabelBefore(6480, r2, 420), .geometry = Box(6480, r2, 1155)}),
        Field(7, QStringLiteral("Contact"), QStringLiteral("Contact:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r3, LeftLabel), .geometry = Box(Left, r3, 1755)}),
        Field(8, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r1, RightLabel), .geometry = Box(Right, r1, 2295)}),
        Field(9, QStringLiteral("Type"), QStringLiteral("Type:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(3915, r3, 600),
               .geometry = Box(3915, r3, 1365),
               .toolTip = QStringLiteral("Individual, Joint, etc.")}),
        Field(10, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r4, LeftLabel), .geometry = Box(Left, r4, 1335)}),
        // The rate in percent, three decimals; the "%" beside it is never printed.
        Field(11, QStringLiteral("InterestRate"), QStringLiteral("Interest Rate:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(4260, r4, 1320),
               .geometry = Box(4260, r4, 780),
               .displayFormat = QStringLiteral("0.000")}),
        Field(12, QStringLiteral("MinimumBalance"), QStringLiteral("Min Balance:"),
              {.kind = N,
               .frame = Info,
               .labelGeometry = LabelBefore(6480, r4, 1170),
               .geometry = Box(6480, r4, 1155),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(13, QStringLiteral("AdditionalNames"), QStringLiteral("Additional Names:"),
              {.kind = M, .frame = Names, .geometry = MemoBox(855), .printOnly = true}),
        Field(14, QStringLiteral("Comment"), QStringLiteral("Comment/Passbook Location/Fee Information:"),
              {.kind = M, .frame = CommentFrame, .geometry = MemoBox(885), .printOnly = true}),
    };
    // Appended rather than assigned, so any field OwnerRow already put in s.fields keeps its place
    // ahead of these.
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    // The drop-down stands where field 5's box would be, at 3915 on row 2, right of the "State:"
    // label. Both its third argument and mirror name field 5.
    s.combos.push_back(
        Combo(1, QStringLiteral("State"), 5, {.itemsQuery = StatesQuery, .mirror = 5, .frame = Info, .geometry = ListBox(3915, r2, 2040)}));
    // Check 0 takes the right column of row 3, beside Type.
    s.checks = {Check(0, QStringLiteral("OverdraftGuarantee"), QStringLiteral("Overdraft Guarantee"),
                      {.frame = Info, .geometry = CheckBox(5340, r3, 2295)})};
    // The "%" starts at 5070, 30 twips past the end of the rate box (4260 + 780 = 5040), and 15
    // twips below the row top.
    s.captions = {{QStringLiteral("%"), Info, {5070, r4 + 15, 150, 255}}};
    CategoryLayout(s);
    // These flags are set after CategoryLayout(s), so they stand over whatever that call assigns
    // to them.
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    // Goes row by row, left to right: 1, 2; 3, 8; 4, State drop-down, 6; 7, 9, check 0; 10, 11,
    // 12; then the two memos. Field 5 is not listed because the drop-down takes its turn.
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3),  Txt(8),  Txt(4),  Cb(1),   Txt(6), Txt(7),
                             Txt(9), Chk(0), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14)} +
                 TabTail();
    return s;
}

}  // namespace kv
