#pragma once
#include "records/screendesc.h"

#include <vector>

namespace kv {

// Registers every screen and dialog of the program with the main window's dispatch.
void RegisterAllScreens();

// The description of every record screen the program registers, in registration order.
std::vector<ScreenDesc> RecordScreenDescriptions();

}  // namespace kv
