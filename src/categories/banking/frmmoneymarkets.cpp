/*
 * Builds, as plain data, the money market screen's description: table and captions, owner row,
 * three frames, thirteen numbered fields, the State combo and a tab order, with CategoryLayout
 * then run over it. Its left column starts further left with a narrower label than the checking
 * screen's. Its right column has a wider label and holds Branch, Phone, Acct Number and Current
 * Balance, so the field numbers do not follow the screen's order.
 */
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
    // Frame numbers used by .frame below, matching frFrame_1 to frFrame_3 in push order.
    constexpr int Info = 1, Names = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Money Market Information"), FrameAt(1500, 2090)});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Additional Names on Money Market"), FrameAt(3755, 1215)});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment/Statement Locations"), FrameAt(5130, 1245)});
    const QString text;
    const auto M = FieldKind::Memo;
    // The left column holds Institution, Address, City, Contact and Acct Type; the right column
    // holds Branch, Phone, Acct Number and Current Balance, whose labels get 1620 where the left
    // ones get 1080.
    constexpr double Left = 1260, LeftLabel = 1080, Right = 5340, RightLabel = 1620;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    // Field numbers do not follow position: Phone (8) is on row 1 beside Address, and Acct Number
    // (9) is on row 3 beside Contact (7). CurrentBalance shows 980.25 as 980.25 and 12000 as
    // 12,000.00.
    const std::vector<FieldDesc> fields = {
        Field(1, QStringLiteral("BankName"), QStringLiteral("Institution:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r0, LeftLabel), .geometry = Box(Left, r0, 2340)}),
        Field(2, QStringLiteral("Branch"), QStringLiteral("Local Branch:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r0, RightLabel), .geometry = Box(Right, r0, 2295)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r1, LeftLabel), .geometry = Box(Left, r1, 2340)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r2, LeftLabel), .geometry = Box(Left, r2, 1995)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = Info, .labelGeometry = LabelBefore(3915, r2, 600)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Info, .labelGeometry = LabelBefore(6480, r2, 420), .geometry = Box(6480, r2, 1155)}),
        Field(7, QStringLiteral("Contact"), QStringLiteral("Contact:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r3, LeftLabel), .geometry = Box(Left, r3, 2340)}),
        Field(8, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r1, RightLabel), .geometry = Box(Right, r1, 2295)}),
        Field(9, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r3, RightLabel), .geometry = Box(Right, r3, 2295)}),
        Field(10, QStringLiteral("Type"), QStringLiteral("Acct Type:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r4, LeftLabel), .geometry = Box(Left, r4, 2340)}),
        // The one number box with a limit on what can be typed.
        Field(11, QStringLiteral("CurrentBalance"), QStringLiteral("Current Balance:"),
              {.maxLength = 50,
               .kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(Right, r4, RightLabel),
               .geometry = Box(Right, r4, 2295),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(12, QStringLiteral("AdditionalNames"), QStringLiteral("Additional Names on Money Market:"),
              {.kind = M, .frame = Names, .geometry = MemoBox(855), .printOnly = true}),
        Field(13, QStringLiteral("Comment"), QStringLiteral("Comment/Statement Locations:"),
              {.kind = M, .frame = CommentFrame, .geometry = MemoBox(885), .printOnly = true}),
    };
    // The fields are appended so any entries OwnerRow put into s.fields stay first.
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back(
        Combo(1, QStringLiteral("State"), 5, {.itemsQuery = StatesQuery, .mirror = 5, .frame = Info, .geometry = ListBox(3915, r2, 2040)}));
    // CategoryLayout runs over the finished frames, fields and combo; the flags set after it keep
    // these values.
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    // Row by row: Institution, Branch; Address, Phone (8); City, State combo, Zip; Contact, Acct
    // Number; Acct Type, Current Balance; then the two memos.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(8), Txt(4), Cb(1), Txt(6), Txt(7), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13)} + TabTail();
    return s;
}

}  // namespace kv
