#include "categories/realestate/propertychild.h"

namespace kv {

// The improvements of one property.
ScreenDesc frmImprovementsDesc() { return PropertyChildDesc(ChildScreen::Improvements); }

}  // namespace kv
