/*
 * Fills in the settings shared by the family-wide screens and by the screens with the owner row on
 * screen, and builds the tab tail for screens without an owner.
 */
#include "categories/medical/medicallayout.h"

namespace kv::layout {

void FamilyWideNames(ScreenDesc& s, const QString& jumpLabel) {
    s.ownerMode = OwnerMode::None;
    s.scope = RowScope::FamilyWide;
    s.orderColumn = QStringLiteral("Name");
    s.captionNamesMember = false;
    // Both settings point at field 0, which each caller makes its Name box.
    s.requiredField = 0;
    s.beepAtEnds = true;
    s.treeLastOnSave = true;
    s.loadSelectsField = 0;
    // A row of the whole family is no member's: the dialog keeps its own heading.
    s.attachmentsHeading = AttachmentsHeading::DialogOwn;
    s.toolTips = {{QStringLiteral("tbOpen"), QStringLiteral("Open database")}};
    // The jump list's label and box take the spot where OwnerRowOnScreen puts the owner label and
    // list.
    s.jumpList = JumpListDesc{jumpLabel, {180, 585, 1500, 255}, {1740, 555, 4515, 315}};
    CategoryLayout(s);
    s.buttonRow.addWidth = 2835;
}

void OwnerRowOnScreen(ScreenDesc& s, const QString& ownerLabel) {
    // Because this inserts at the front, the caller must already have assigned s.fields and
    // s.combos. Frame -1 keeps these entries out of every frame.
    s.fields.insert(s.fields.begin(),
                    Field(0, QString(), ownerLabel, {.kind = FieldKind::Hidden, .frame = -1, .labelGeometry = {180, 585, 1500, 255}}));
    s.combos.insert(s.combos.begin(), Combo(0, QString(), 0, {.frame = -1, .geometry = ListBox(1740, 555, 4020)}));
    s.attachmentsGeometry = {6000, 585, 1635, 255};
    s.attachmentsFrame = -1;
}

}  // namespace kv::layout

namespace kv::layout {

QStringList TabTailWithoutOwner() {
    QStringList tail = TabTail();
    // Drops every copy of Cb(0). A tail without one comes back unchanged.
    tail.removeAll(Cb(0));
    return tail;
}

}  // namespace kv::layout
