#include "categories/realestate/landsite.h"

namespace kv {

// Agricultural land a member owns; with its inventory, improvements and outbuildings.
ScreenDesc frmAgSiteDesc() { return LandSiteDesc(true); }

}  // namespace kv
