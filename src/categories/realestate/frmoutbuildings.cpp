#include "categories/realestate/propertychild.h"

namespace kv {

// The outbuildings of one property.
ScreenDesc frmOutbuildingsDesc() { return PropertyChildDesc(ChildScreen::Outbuildings); }

}  // namespace kv
