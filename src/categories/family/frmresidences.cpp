/*
 * Builds the description of the residences screen, where the member is the owner. OwnerRow is
 * called first; this function then appends three frames, the address and phone fields, and the
 * state combo, so anything OwnerRow placed stays ahead of them. The check list is assigned
 * outright, and CategoryLayout runs before the toolbar settings and the tab order. Unlike the
 * other family screens shown, this one also sets its own title and text for the case where there
 * is no owner.
 */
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
    // Must run before the frames are pushed: the constants below start at 1, so the three frames
    // only land on Address, Phones and CommentFrame if s.frames holds exactly one entry at this
    // point.
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    constexpr int Address = 1, Phones = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Address Information"), FrameAt(1500, 1400)});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Owner Telephone Information"), FrameAt(3060, 710)});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(3930, 2445)});
    const QString text;
    constexpr double Left = 1080, LeftLabel = 900;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2);
    // The fields are built in a separate vector and appended, not assigned, so the entries
    // OwnerRow put in s.fields survive. Their indices start at 1.
    const std::vector<FieldDesc> fields = {
        Field(1, QStringLiteral("AddrLine"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Address, .labelGeometry = LabelBefore(Left, r1, LeftLabel), .geometry = Box(Left, r1, 6555)}),
        Field(2, QStringLiteral("AddrCity"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Address, .labelGeometry = LabelBefore(Left, r2, LeftLabel), .geometry = Box(Left, r2, 2175)}),
        Field(3, text, QStringLiteral("State:"),
              {.kind = FieldKind::Mirror, .frame = Address, .labelGeometry = LabelBefore(3915, r2, 600)}),
        Field(4, QStringLiteral("AddrZip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Address, .labelGeometry = LabelBefore(6480, r2, 420), .geometry = Box(6480, r2, 1155)}),
        Field(5, QStringLiteral("HomePhone"), QStringLiteral("Residence Phone:"),
              {.maxLength = 50, .frame = Address, .labelGeometry = LabelBefore(5220, r0, 1710), .geometry = Box(5220, r0, 2415)}),
        Field(6, QStringLiteral("CellPhone"), QStringLiteral("Cell:"),
              {.maxLength = 50, .frame = Phones, .labelGeometry = LabelBefore(720, r0, 540), .geometry = Box(720, r0, 1800)}),
        Field(7, QStringLiteral("WorkPhone"), QStringLiteral("Work:"),
              {.maxLength = 50, .frame = Phones, .labelGeometry = LabelBefore(3240, r0, 600), .geometry = Box(3240, r0, 1800)}),
        Field(8, QStringLiteral("Email"), QStringLiteral("Email:"),
              {.maxLength = 50, .frame = Phones, .labelGeometry = LabelBefore(5820, r0, 660), .geometry = Box(5820, r0, 1815)}),
        Field(9, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = CommentFrame, .geometry = MemoBox(2085), .printOnly = true}),
    };
    // Appends after OwnerRow's entries; assigning s.fields here would drop them.
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    // push_back keeps any combo already in the list, unlike the assignment used for checks below.
    s.combos.push_back(Combo(1, QStringLiteral("AddrState"), 3,
                             {.itemsQuery = StatesQuery, .mirror = 3, .frame = Address, .geometry = ListBox(3915, r2, 2040)}));
    s.checks = {Check(0, QStringLiteral("PrimaryResidence"), QStringLiteral("Primary Residence:"),
                      {.frame = Address, .geometry = CheckBox(120, r0, 2160)})};
    s.checks[0].captionLeft = true;
    CategoryLayout(s);
    s.toolTips = {{QStringLiteral("tbOpen"), QStringLiteral("Open database")}};
    s.toolbarEndSeparator = true;
    s.walkBackOnlyAtEnd = true;
    // Row r0 holds the primary-residence check and the residence phone, so both come before the
    // address rows r1 and r2. Cb(1) stands in for the mirror field 3.
    s.tabOrder = QStringList{Chk(0), Txt(5), Txt(1), Txt(2), Cb(1), Txt(4), Txt(6), Txt(7), Txt(8), Txt(9)} + TabTail();
    return s;
}

}  // namespace kv
