#pragma once
#include <functional>

namespace kv {

// Starts the program: a change of the household's files left unfinished settled, the household folder
// made ready, the start-up values, the splash window, the database, the main window.
// False when the program must end (nothing is left open).
bool Main();

// How the splash waits; tests replace it to see the delay asked for without waiting.
using SplashWait = std::function<void(double seconds)>;
void SetSplashWait(SplashWait wait);

}  // namespace kv
