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
        {QStringLiteral("frFrame_4"), QStringLiteral("Trust/Will Information"), {180, 1410, 7755, 1605}},
        {QStringLiteral("frFrame_1"), QStringLiteral("Power of Attorney Information"), {180, 3090, 7755, 1365}},
        {QStringLiteral("frFrame_2"), QStringLiteral("Lawsuit Information"), {180, 4530, 7755, 645}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Will and Trust Attorneys"), {180, 5250, 7755, 1110}},
    };
    constexpr int Trust = 1, Attorney = 2, Suits = 3, Comment = 4;
    const QString text;
    const auto T = FieldKind::Text;
    constexpr double L = 1500, LW = 1260, R = 4980, RW = 900;
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), memoTop = 890;
    s.fields = {
        {1, QStringLiteral("TrustDate"), QStringLiteral("Trust Date:"), 0, FieldKind::Date, Trust, LabelBefore(2340, r0, 1140), Box(2340, r0, 1215)},
        {2, QStringLiteral("WillLastChangedDate"), QStringLiteral("Will Date:"), 0, FieldKind::Date, Trust, LabelBefore(6360, r0, 1080),
         Box(6360, r0, 1215)},
        {3, QStringLiteral("TrustsLoc"), QStringLiteral("Trust Location:"), 0, FieldKind::Memo, Trust, {120, memoTop - 270, 1380, 255},
         Box(120, memoTop, 3660, 600)},
        {4, QStringLiteral("WillLoc"), QStringLiteral("Will Location:"), 0, FieldKind::Memo, Trust, {3915, memoTop - 270, 1320, 255},
         Box(3915, memoTop, 3660, 600)},
        {5, QStringLiteral("PattName"), QStringLiteral("Power of Attorney Name:"), 50, T, Attorney, {}, Box(L, r0, 2400), QString(),
         QString(), true},
        {6, QStringLiteral("PattAddr1"), QStringLiteral("Address:"), 50, T, Attorney, LabelBefore(L, r1, LW), Box(L, r1, 2400)},
        {7, QStringLiteral("PattPhone"), QStringLiteral("Phone:"), 50, T, Attorney, LabelBefore(R, r1, RW), Box(R, r1, 2595)},
        {8, QStringLiteral("PattCity"), QStringLiteral("City:"), 50, T, Attorney, LabelBefore(L, r2, LW), Box(L, r2, 1800)},
        {9, text, QStringLiteral("State:"), 0, FieldKind::Mirror, Attorney, LabelBefore(3960, r2, 600), {}},
        {10, QStringLiteral("PattZip"), QStringLiteral("Zip:"), 10, T, Attorney, LabelBefore(6600, r2, 420), Box(6600, r2, 975)},
        {11, QStringLiteral("Comment"), QStringLiteral("Comment/Will and Trust Attorneys:"), 0, FieldKind::Memo, Comment, {},
         Box(120, 240, 7515, 750), QString(), QString(), true},
    };
    s.combos = {{1, QStringLiteral("PattState"), 9, {}, StatesQuery, 9, Attorney, ListBox(3960, r2 - 15, 2100)}};
    s.checks = {
        {0, QStringLiteral("AnyTrusts"), QStringLiteral("Trusts:"), Trust, CheckBox(120, r0 + 15, 1020), QString(), true},
        {1, QStringLiteral("HaveWill"), QStringLiteral("Have Will:"), Trust, CheckBox(3720, r0 + 15, 1290), QString(), true},
        {2, QStringLiteral("PowerOfAttorney"), QStringLiteral("Power of Attorney Given:"), Attorney, CheckBox(4320, r0 + 15, 2640), QString(), true},
        {3, QStringLiteral("Sued"), QStringLiteral("Sued:"), Suits, CheckBox(120, r0, 900), QString(), true},
        {4, QStringLiteral("SuitSettled"), QStringLiteral("Suit Settled:"), Suits, CheckBox(1260, r0, 1620), QString(), true},
        {5, QStringLiteral("CurrentlySuing"), QStringLiteral("Currently Suing:"), Suits, CheckBox(3120, r0, 1980), QString(), true},
        {6, QStringLiteral("InvolvedInLawsuits"), QStringLiteral("Other Lawsuits:"), Suits, CheckBox(5340, r0, 1920), QString(), true},
    };
    // The power of attorney's name: on the screen "Name:", in the printout its full label.
    s.captions = {{QStringLiteral("Name:"), Attorney, LabelBefore(L, r0, LW)}};
    OwnerRow(s, QStringLiteral("Person:"), QStringLiteral("Legal Information"));
    CategoryLayout(s);
    s.buttonRow.addWidth = 2835;
    s.tabOrder = QStringList{Chk(0), Txt(1), Chk(1), Txt(2), Txt(3), Txt(4), Txt(5), Chk(2), Txt(6), Txt(7), Txt(8), Cb(1),
                             Txt(10), Chk(3), Chk(4), Chk(5), Chk(6), Txt(11)} +
                 TabTail();
    return s;
}

}  // namespace kv
