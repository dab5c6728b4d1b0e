#include "categories/realestate/propertychild.h"

namespace kv {

// The inventory of one property.
ScreenDesc frmInventoryDesc() { return PropertyChildDesc(ChildScreen::Inventory); }

}  // namespace kv
