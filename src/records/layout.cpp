/*
 * Fills a ScreenDesc with the geometry, in twips, that the category screens share. CategoryLayout
 * sets the client area and the button strip. OwnerRow puts the owner's frame, hidden field and
 * drop-down at the front of their lists. TabTail gives the names that end a tab order.
 */
#include "records/layout.h"

namespace kv::layout {

void CategoryLayout(ScreenDesc& s) {
    s.minimumWidth = 8100;
    s.minimumHeight = 7185;
    ButtonRowDesc& r = s.buttonRow;
    // The button offsets below count from the strip's left edge: Add spans from 420+795=1215 to
    // 1215+2595=3810.
    r.strip = {420, 6440, 7515, 345};
    r.addLeft = 795;
    r.addWidth = 2595;
    r.saveLeft = 2835;   // over the right part of Add
    r.editLeft = 4035;   // Cancel stands in Edit's place
    r.deleteLeft = 5220;
    r.closeLeft = 6420;
    r.buttonWidth = 1095;
    r.buttonHeight = 300;
    s.labelsRightAligned = true;
}

void OwnerRow(ScreenDesc& s, const QString& ownerLabel, const QString& frameCaption) {
    // Inserting at the front makes this frame number 0, which attachmentsFrame names below, and
    // moves every frame already listed up one number.
    s.frames.insert(s.frames.begin(), {QStringLiteral("frFrame_0"), frameCaption, FrameAt(540, 795)});
    s.fields.insert(s.fields.begin(), Field(0, QString(), ownerLabel, {.kind = FieldKind::Hidden, .labelGeometry = {180, 330, 795, 255}}));
    s.combos.insert(s.combos.begin(), Combo(0, QString(), 0, {.geometry = ListBox(1080, 300, 4515)}));
    s.attachmentsGeometry = {5820, 330, 1635, 255};
    s.attachmentsFrame = 0;
}

QStringList TabTail() {
    return {QStringLiteral("cmdClose"),    QStringLiteral("cmdDelete"), QStringLiteral("cmdEdit"),   QStringLiteral("cmdAdd"),
            QStringLiteral("cmdCancel"),   QStringLiteral("cmdUpdate"), QStringLiteral("cmdLast"),   QStringLiteral("cmdNext"),
            QStringLiteral("cmdPrevious"), QStringLiteral("cmdFirst"),  QStringLiteral("cbFields_0")};
}

}  // namespace kv::layout
