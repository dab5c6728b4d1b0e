#pragma once
#include <functional>
#include <optional>

namespace kv {

class HouseholdClaim;

// Starts the program: a change of the household's files left unfinished settled, the household folder
// made ready, the start-up values, the splash window, the database, the main window.
// False when the program must end (nothing is left open).
bool Main();

// The program's exit status where a start ends on a refusal or a failure, before the main window runs; a normal
// end through the main window is 0.
constexpr int kStartEnded = 1;
// The program's start on the household folder now set: the household claimed (held by `claim` for the run), then
// Main. The exit status where the start ended there, refused or failed (after its box); none where the main window
// now keeps the program running.
std::optional<int> Start(HouseholdClaim& claim);

// How the splash waits; tests replace it to see the delay asked for without waiting.
using SplashWait = std::function<void(double seconds)>;
void SetSplashWait(SplashWait wait);

}  // namespace kv
