/*
 * Builds, as plain data, the description of the certificate of deposit screen: the table and
 * captions, an owner row, three frames, fourteen numbered fields, one State combo and the tab
 * order, with CategoryLayout then run over the whole. Nothing is drawn or read from the database
 * here; RegisterAllScreens registers this function and RecordScreenDescriptions calls it. The
 * numbers given to Field, Combo, Txt and Cb tie the pieces together: the State combo names field 5
 * as its mirror, and the tab order names fields by number.
 */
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
    // These frame numbers are what the fields' .frame values refer to; each matches the frFrame_n
    // name pushed for it below.
    constexpr int Info = 1, Names = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("CD Information"), FrameAt(1500, 2090)});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Comment/Additional Names on CD/CD Location"), FrameAt(3755, 1215)});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment/Passbook Location"), FrameAt(5130, 1245)});
    // Field 5 gets this empty name because it has no column of its own: it only carries the State:
    // label beside the combo, whose column is State.
    const QString text;
    const auto M = FieldKind::Memo;
    // Box position and label width of the left column, shared by the five left-hand rows (fields
    // 1, 3, 4, 7 and 10) so their boxes line up.
    constexpr double Left = 1500, LeftLabel = 1320;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4);
    // Field numbers run from 1 to 14 and are what Txt(n) names in the tab order. CDAmount uses the
    // #,##0.00 format, so 12345.5 shows as 12,345.50, and the two memos sit in frames 2 and 3.
    const std::vector<FieldDesc> fields = {
        Field(1, QStringLiteral("BankName"), QStringLiteral("Institution:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r0, LeftLabel), .geometry = Box(Left, r0, 2100)}),
        Field(2, QStringLiteral("Branch"), QStringLiteral("Local Branch:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(5340, r0, 1320), .geometry = Box(5340, r0, 2295)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r1, LeftLabel), .geometry = Box(Left, r1, 6135)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r2, LeftLabel), .geometry = Box(Left, r2, 1755)}),
        Field(5, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = Info, .labelGeometry = LabelBefore(3915, r2, 600)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Info, .labelGeometry = LabelBefore(6480, r2, 420), .geometry = Box(6480, r2, 1155)}),
        Field(7, QStringLiteral("Contact"), QStringLiteral("Contact:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r3, LeftLabel), .geometry = Box(Left, r3, 1500)}),
        Field(8, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(3780, r3, 720), .geometry = Box(3780, r3, 1440)}),
        Field(9, QStringLiteral("Type"), QStringLiteral("Type:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(5940, r3, 600),
               .geometry = Box(5940, r3, 1695),
               .toolTip = QStringLiteral("Individual, Joint, etc.")}),
        Field(10, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r4, LeftLabel), .geometry = Box(Left, r4, 1500)}),
        Field(11, QStringLiteral("CDAmount"), QStringLiteral("CD Amount:"),
              {.kind = FieldKind::Number,
               .frame = Info,
               .labelGeometry = LabelBefore(4260, r4, 1170),
               .geometry = Box(4260, r4, 1260),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(12, QStringLiteral("MaturityDate"), QStringLiteral("Maturity:"),
              {.maxLength = 50,
               .kind = FieldKind::Date,
               .frame = Info,
               .labelGeometry = LabelBefore(6480, r4, 900),
               .geometry = Box(6480, r4, 1155),
               .toolTip = QStringLiteral("Maturity Date")}),
        Field(13, QStringLiteral("AdditionalNames"), QStringLiteral("Comment/Additional Names on CD/CD Location:"),
              {.kind = M, .frame = Names, .geometry = MemoBox(855), .printOnly = true}),
        Field(14, QStringLiteral("Comment"), QStringLiteral("Comment/Passbook Location:"),
              {.kind = M, .frame = CommentFrame, .geometry = MemoBox(885), .printOnly = true}),
    };
    // The fields are appended, not assigned, so whatever OwnerRow has already put into s.fields is
    // kept ahead of them.
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    s.combos.push_back(
        Combo(1, QStringLiteral("State"), 5, {.itemsQuery = StatesQuery, .mirror = 5, .frame = Info, .geometry = ListBox(3915, r2, 2040)}));
    // CategoryLayout runs once the frames, fields and combo are all in s; the two flags are set
    // after it, so their values here stand even if CategoryLayout sets them.
    CategoryLayout(s);
    s.loadErrorBox = false;
    s.walkBackOnlyAtEnd = true;
    // The order follows the screen row by row; Cb(1) stands where field 5 would, between City and
    // Zip, since field 5 is only a label, and TabTail() closes the list.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14)} +
        TabTail();
    return s;
}

}  // namespace kv
