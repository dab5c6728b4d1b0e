#pragma once
#include "records/screendesc.h"

namespace kv {

// The inventory, improvements and outbuildings screens: the rows of one property, told apart by the
// property's kind (TypeID) and row (ParentID); opened only at a property screen's request.
ScreenDesc PropertyChildDesc(ChildScreen which);

}  // namespace kv
