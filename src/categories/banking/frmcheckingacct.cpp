/*
 * Builds, as plain data, the checking account screen's description: table and captions, owner row,
 * three frames, thirteen numbered fields, the State combo, one check box for the overdraft
 * guarantee and a tab order, with CategoryLayout run over the result. It follows the same pattern
 * as the other banking screens but adds a right-hand column (Right/RightLabel) holding Branch,
 * Phone and the check box. As a result, the field numbers no longer follow the screen's order, and
 * the tab order restores it.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's checking accounts: the bank and branch, a contact, the account and its minimum balance, the
// overdraft guarantee, the other names on it, the statements and the fees.
ScreenDesc frmCheckingAcctDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmCheckingAcct");
    s.designCaption = QStringLiteral("Checking Accounts");
    s.table = QStringLiteral("CheckingAccounts");
    s.captionPrefix = QStringLiteral("Checking Account Information Of -- ");
    s.keyPrefix = QStringLiteral("Chk_");
    s.addCaption = QStringLiteral("&Add New Checking Acct");
    s.noOwnerEnd = QStringLiteral("checking account information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this checking account information?");
    OwnerRow(s, QStringLiteral("Owner:"));
    // Frame numbers used by .frame below, matching frFrame_1 to frFrame_3 in push order.
    constexpr int Info = 1, Names = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Checking Account Information"), FrameAt(1500, 2090)});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Additional Names on Checking Account"), FrameAt(3755, 1215)});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment/Statement Locations/Fee Information"), FrameAt(5130, 1245)});
    const QString text;
    const auto M = FieldKind::Memo;
    // Two columns: Left holds Institution, Address, City, Contact and Acct Number, and Right holds
    // Branch, Phone and the check box.
    constexpr double Left = 1500, LeftLabel = 1320, Right = 5340, RightLabel = 1320;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    // Phone is field 8 but sits on row 1 to the right of Address, and Contact, field 7, shares row
    // 3 with the check box. MinimumBalance uses #,##0.00, so 2500 shows as 2,500.00.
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
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r3, LeftLabel), .geometry = Box(Left, r3, 2100)}),
        Field(8, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r1, RightLabel), .geometry = Box(Right, r1, 2295)}),
        Field(9, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r4, LeftLabel), .geometry = Box(Left, r4, 1335)}),
        Field(10, QStringLiteral("Type"), QStringLiteral("Type:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(3480, r4, 540),
               .geometry = Box(3480, r4, 1200),
               .toolTip = QStringLiteral("Individual, Joint")}),
        Field(11, QStringLiteral("MinimumBalance"), QStringLiteral("Minimum Balance:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(6480, r4, 1740),
               .geometry = Box(6480, r4, 1155),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(12, QStringLiteral("AdditionalNames"), QStringLiteral("Additional Names:"),
              {.kind = M, .frame = Names, .geometry = MemoBox(855), .printOnly = true}),
        Field(13, QStringLiteral("Comment"), QStringLiteral("Comment/Statement Locations/Fee Information:"),
              {.kind = M, .frame = CommentFrame, .geometry = MemoBox(885), .printOnly = true}),
    };
    // The fields are appended so any entries OwnerRow put into s.fields stay first.
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back(
        Combo(1, QStringLiteral("State"), 5, {.itemsQuery = StatesQuery, .mirror = 5, .frame = Info, .geometry = ListBox(3915, r2, 2040)}));
    // Assigned, replacing any checks already in s; check boxes are numbered from 0 here, so this
    // one is Chk(0) in the tab order.
    s.checks = {Check(0, QStringLiteral("OverdraftGuarantee"), QStringLiteral("Overdraft Guarantee"),
                      {.frame = Info, .geometry = CheckBox(Right, r3, 2295)})};
    // Runs over the finished set of frames, fields, combo and check; the flags set after it keep
    // these values.
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    // The order goes row by row across the screen: Institution, Branch; Address, Phone (Txt(8));
    // City, State combo, Zip; Contact, overdraft check; then account number, type, minimum balance
    // and the two memos.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(8), Txt(4), Cb(1), Txt(6), Txt(7), Chk(0), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13)} +
        TabTail();
    return s;
}

}  // namespace kv
