#pragma once
#include <QString>

namespace kv {

// Reads "SplashDef.txt" from the program folder into the start-up values and sets the login state.
// False after showing why the file could not be used.
bool GetSplashValues();

// Rewrites "SplashDef.txt" whole with the current values and a new stored main password, keeping a
// "Splash=" line the file had. Written to a temporary file and renamed into place, so a failure leaves
// the old file as it was. Throws AppError when the file cannot be written.
void WriteSplashDef(const QString& storedPassword);

}  // namespace kv
