/*
 * Builds the legal-matters screen for one member's row: four frames below the owner, eleven
 * fields, one state list, seven flags and an extra caption, then OwnerRow and CategoryLayout.
 * Frames are referred to through the named constants Trust, Attorney, Suits and Comment rather
 * than bare numbers. The power-of-attorney name field has no label geometry of its own; a separate
 * caption stands in its place on the screen. As in the other address blocks, field 9 is a mirror
 * with no column, and combo 1 holds the PattState column.
 */
#include "categories/medical/medicallayout.h"

namespace kv {

using namespace layout;

// A member's legal matters: trusts and will, a power of attorney and its holder, lawsuits. Two nodes of
// the tree open this one screen.
ScreenDesc frmLegalDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmLegal");
    s.designCaption = QStringLiteral("Legal Matters");
    s.table = QStringLiteral("LegalInfo");
    s.captionPrefix = QStringLiteral("Legal Information Of -- ");
    s.keyPrefix = QStringLiteral("Lgl_");
    s.addCaption = QStringLiteral("&Add New Legal Info");
    s.noOwnerEnd = QStringLiteral("legal information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this legal information?");
    // Below the owner's frame, top to bottom; the owner's frame comes first in the list.
    s.frames = {
        {QStringLiteral("frFrame_4"), QStringLiteral("Trust/Will Information"), FrameAt(1410, 1605)},
        {QStringLiteral("frFrame_1"), QStringLiteral("Power of Attorney Information"), FrameAt(3090, 1365)},
        {QStringLiteral("frFrame_2"), QStringLiteral("Lawsuit Information"), FrameAt(4530, 645)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Will and Trust Attorneys"), FrameAt(5250, 1110)},
    };
    // Counted from 1 in the order of the list above, one past the owner's frame.
    constexpr int Trust = 1, Attorney = 2, Suits = 3, Comment = 4;
    const QString text;
    constexpr double L = 1500, LW = 1260, R = 4980, RW = 900;
    // memoTop is the top of the two location memos. Their labels start at memoTop - 270 = 620 with
    // height 255, so they end 15 above the boxes. The boxes end at 890 + 600 = 1490, inside the
    // 1605-high frame.
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), memoTop = 890;
    // The memo pair splits the width, 120 to 3780 and 3915 to 7575, with 135 between them. The two
    // date boxes end at 3555 and 7575.
    s.fields = {
        Field(1, QStringLiteral("TrustDate"), QStringLiteral("Trust Date:"),
              {.kind = FieldKind::Date, .frame = Trust, .labelGeometry = LabelBefore(2340, r0, 1140), .geometry = Box(2340, r0, 1215)}),
        Field(2, QStringLiteral("WillLastChangedDate"), QStringLiteral("Will Date:"),
              {.kind = FieldKind::Date, .frame = Trust, .labelGeometry = LabelBefore(6360, r0, 1080), .geometry = Box(6360, r0, 1215)}),
        Field(3, QStringLiteral("TrustsLoc"), QStringLiteral("Trust Location:"),
              {.kind = FieldKind::Memo,
               .frame = Trust,
               .labelGeometry = {120, memoTop - 270, 1380, 255},
               .geometry = Box(120, memoTop, 3660, 600)}),
        Field(4, QStringLiteral("WillLoc"), QStringLiteral("Will Location:"),
              {.kind = FieldKind::Memo,
               .frame = Trust,
               .labelGeometry = {3915, memoTop - 270, 1320, 255},
               .geometry = Box(3915, memoTop, 3660, 600)}),
        Field(5, QStringLiteral("PattName"), QStringLiteral("Power of Attorney Name:"),
              {.maxLength = 50, .frame = Attorney, .geometry = Box(L, r0, 2400), .printOnly = true}),
        Field(6, QStringLiteral("PattAddr1"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Attorney, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 2400)}),
        Field(7, QStringLiteral("PattPhone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = Attorney, .labelGeometry = LabelBefore(R, r1, RW), .geometry = Box(R, r1, 2595)}),
        Field(8, QStringLiteral("PattCity"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Attorney, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, 1800)}),
        Field(9, text, QStringLiteral("State:"),
              {.kind = FieldKind::Mirror, .frame = Attorney, .labelGeometry = LabelBefore(3960, r2, 600)}),
        Field(10, QStringLiteral("PattZip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Attorney, .labelGeometry = LabelBefore(6600, r2, 420), .geometry = Box(6600, r2, 975)}),
        Field(11, QStringLiteral("Comment"), QStringLiteral("Comment/Will and Trust Attorneys:"),
              {.kind = FieldKind::Memo, .frame = Comment, .geometry = MemoBox(750), .printOnly = true}),
    };
    // The third argument and the mirror both name field 9, the attorney's State label.
    s.combos = {Combo(1, QStringLiteral("PattState"), 9,
                      {.itemsQuery = StatesQuery, .mirror = 9, .frame = Attorney, .geometry = ListBox(3960, r2 - 15, 2100)})};
    // Flags on rows shared with text boxes are placed at r0 + 15. The lawsuit row holds only flags
    // and uses r0.
    s.checks = {
        Check(0, QStringLiteral("AnyTrusts"), QStringLiteral("Trusts:"),
              {.frame = Trust, .geometry = CheckBox(120, r0 + 15, 1020), .captionLeft = true}),
        Check(1, QStringLiteral("HaveWill"), QStringLiteral("Have Will:"),
              {.frame = Trust, .geometry = CheckBox(3720, r0 + 15, 1290), .captionLeft = true}),
        Check(2, QStringLiteral("PowerOfAttorney"), QStringLiteral("Power of Attorney Given:"),
              {.frame = Attorney, .geometry = CheckBox(4320, r0 + 15, 2640), .captionLeft = true}),
        Check(3, QStringLiteral("Sued"), QStringLiteral("Sued:"),
              {.frame = Suits, .geometry = CheckBox(120, r0, 900), .captionLeft = true}),
        Check(4, QStringLiteral("SuitSettled"), QStringLiteral("Suit Settled:"),
              {.frame = Suits, .geometry = CheckBox(1260, r0, 1620), .captionLeft = true}),
        Check(5, QStringLiteral("CurrentlySuing"), QStringLiteral("Currently Suing:"),
              {.frame = Suits, .geometry = CheckBox(3120, r0, 1980), .captionLeft = true}),
        Check(6, QStringLiteral("InvolvedInLawsuits"), QStringLiteral("Other Lawsuits:"),
              {.frame = Suits, .geometry = CheckBox(5340, r0, 1920), .captionLeft = true}),
    };
    // The power of attorney's name: on the screen "Name:", in the printout its full label.
    s.captions = {{QStringLiteral("Name:"), Attorney, LabelBefore(L, r0, LW)}};
    OwnerRow(s, QStringLiteral("Person:"), QStringLiteral("Legal Information"));
    CategoryLayout(s);
    // Set after CategoryLayout, so this width stands whatever that call set.
    s.buttonRow.addWidth = 2835;
    // Each trust flag comes just before the date beside it (Trusts, then Trust Date). Field 9 is
    // left out because its list takes the turn, and the comment memo is the last field before the
    // tail.
    s.tabOrder = QStringList{Chk(0), Txt(1), Chk(1), Txt(2),  Txt(3), Txt(4), Txt(5), Chk(2), Txt(6),
                             Txt(7), Txt(8), Cb(1),  Txt(10), Chk(3), Chk(4), Chk(5), Chk(6), Txt(11)} +
                 TabTail();
    return s;
}

}  // namespace kv
