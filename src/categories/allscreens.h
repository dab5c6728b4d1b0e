#pragma once

namespace kv {

// Registers every screen and dialog of the program with the main window's dispatch.
void RegisterAllScreens();

}  // namespace kv
