#include "categories/family/familylayout.h"

namespace kv::family {

void SetCommonLayout(ScreenDesc& s) {
    // The client area the screens were laid out on: 8100 wide, down to the bottom of the status strip.
    s.minimumWidth = 8100;
    s.minimumHeight = 7185;
    ButtonRowDesc& r = s.buttonRow;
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

QStringList TabTail() {
    return {QStringLiteral("cmdClose"), QStringLiteral("cmdDelete"), QStringLiteral("cmdEdit"), QStringLiteral("cmdAdd"),
            QStringLiteral("cmdCancel"), QStringLiteral("cmdUpdate"), QStringLiteral("cmdLast"), QStringLiteral("cmdNext"),
            QStringLiteral("cmdPrevious"), QStringLiteral("cmdFirst"), QStringLiteral("cbFields_0")};
}

}  // namespace kv::family
