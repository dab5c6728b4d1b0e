#include "records/layout.h"

namespace kv {

using namespace layout;

ScreenDesc frmLoansDesc();

// A member's mortgages: the loan screen over rows of kind 4, with the private mortgage insurance mark.
ScreenDesc frmMortgagesDesc() {
    ScreenDesc s = frmLoansDesc();
    s.formName = QStringLiteral("frmMortgages");
    s.designCaption = QStringLiteral("Mortgages");
    s.captionPrefix = QStringLiteral("Mortgage Obligation Of -- ");
    s.addCaption = QStringLiteral("&Add New Mortgage");
    s.deleteText = QStringLiteral("Are you sure you want to delete this mortgage information?");
    s.kind.code = 4;
    s.frames[1].caption = QStringLiteral("Mortgage Information");
    for (FieldDesc& f : s.fields) {
        if (f.index == 1) f.label = QStringLiteral("Mortgage Holder:");
        if (f.index == 9) {
            f.maxLength = 50;
            f.toolTip = QStringLiteral("Variable, Fixed, No Interest Rate");
        }
        if (f.index == 13) f.maxLength = 50;
    }
    // A click on the mark does not count as a change; a key typed on it does.
    CheckDesc pmi = Check(0, QStringLiteral("PMI"), QStringLiteral("PMI"), {.frame = 1, .geometry = CheckBox(6780, RowTop(6) + 15, 855)});
    pmi.toolTip = QStringLiteral("Private Mortgage Insurance");
    pmi.marksChange = false;
    s.checks = {pmi};
    s.tabOrder.insert(s.tabOrder.indexOf(Txt(16)), Chk(0));
    return s;
}

}  // namespace kv
