#pragma once
#include <QLoggingCategory>
#include <source_location>

// Failures the program steps over on purpose (a step of Cancel, a cleanup after another failure) are
// written here, so none vanishes without a trace. Off by default; QT_LOGGING_RULES="kinvault.debug=true"
// turns it on.
Q_DECLARE_LOGGING_CATEGORY(lcKinvault)

namespace kv {

// Writes the failure being handled (call it inside a catch block) with the step that was skipped.
void LogCaught(const char* step) noexcept;
void LogCaught(const std::source_location& at) noexcept;

// Runs a step whose failure is skipped, as the layout and Cancel do; the failure is logged.
template <class F> void Attempt(F&& step, const std::source_location& at = std::source_location::current()) {
    try {
        step();
    } catch (...) {
        LogCaught(at);
    }
}

}  // namespace kv
