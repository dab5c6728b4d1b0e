#include "categories/realestate/landsite.h"

namespace kv {

// Undeveloped land a member owns; with its inventory, improvements and outbuildings.
ScreenDesc frmUndevelopedDesc() { return LandSiteDesc(false); }

}  // namespace kv
