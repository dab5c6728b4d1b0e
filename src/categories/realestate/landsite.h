#pragma once
#include "records/screendesc.h"

namespace kv {

// The agricultural and the undeveloped site screens: one layout, fields and requests; the agricultural
// screen leaves its text boxes unlimited, puts the browse layout up during its load and starts an edit
// in "Current Use:".
ScreenDesc LandSiteDesc(bool agricultural);

}  // namespace kv
