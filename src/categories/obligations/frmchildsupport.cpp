#include "records/layout.h"

namespace kv {

ScreenDesc frmAlimonyDesc();

// Child support a member pays: the alimony screen over rows of kind 2, whose First leaves the tree alone.
ScreenDesc frmChildSupportDesc() {
    ScreenDesc s = frmAlimonyDesc();
    s.formName = QStringLiteral("frmChildSupport");
    s.designCaption = QStringLiteral("Child Support");
    s.captionPrefix = QStringLiteral("Child Support Obligation Of -- ");
    s.addCaption = QStringLiteral("&Add New Child Support");
    s.noOwnerEnd = QStringLiteral("child support obligation information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this child support obligation information?");
    s.kind.code = 2;
    s.firstGivesTreeBack = false;
    s.frames[1].caption = QStringLiteral("Child Support Information");
    return s;
}

}  // namespace kv
