#include "records/layout.h"

#include <algorithm>

namespace kv {

using namespace layout;

ScreenDesc frmLoansDesc();

// What others owe a member: the loan screen over rows of kind 2, without the loan number.
ScreenDesc frmTheyOweYouDesc() {
    ScreenDesc s = frmLoansDesc();
    s.formName = QStringLiteral("frmTheyOweYou");
    s.designCaption = QStringLiteral("TheyOweYou");
    s.captionPrefix = QStringLiteral("They Owe You Obligation Of -- ");
    s.addCaption = QStringLiteral("&Add New TheyOweYou");
    s.deleteText = QStringLiteral("Are you sure you want to delete this they owe you ogligation information?");
    s.kind.code = 2;
    s.frames[1].caption = QStringLiteral("They Owe You Obligation Information");
    // With no loan number the origination date moves to the front of its row and takes that number,
    // and the comment the one after it.
    std::erase_if(s.fields, [](const FieldDesc& f) { return f.index == 14; });
    for (FieldDesc& f : s.fields) {
        if (f.index == 1) f.label = QStringLiteral("Name:");
        if (f.index == 9 || f.index == 13) f.maxLength = 50;
        if (f.index == 15) {
            f.index = 14;
            f.labelGeometry = LabelBefore(2100, RowTop(6), 1980);
            f.geometry = Box(2100, RowTop(6), 1095);
        } else if (f.index == 16) {
            f.index = 15;
        }
    }
    s.buttonRow.addWidth = 2835;
    s.tabOrder.removeOne(Txt(16));
    return s;
}

}  // namespace kv
