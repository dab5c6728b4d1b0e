#include "platform/log.h"

#include "platform/apperror.h"

#include <exception>

Q_LOGGING_CATEGORY(lcKinvault, "kinvault", QtInfoMsg)

namespace kv {

namespace {

// The failure being handled, as the standard error box would word it.
QString currentFailure() {
    const std::exception_ptr failure = std::current_exception();
    if (!failure) return QStringLiteral("no failure");
    try {
        std::rethrow_exception(failure);
    } catch (const AppError& e) {
        return QString::number(e.number()) + QStringLiteral(" - ") + e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("a failure that carries no description");
    }
}

void write(const QString& step) noexcept {
    try {
        if (lcKinvault().isDebugEnabled()) qCDebug(lcKinvault).noquote() << "skipped after a failure:" << step << "--" << currentFailure();
    } catch (const std::exception&) {
        // Writing the log ran out of memory: the failure itself was already handled by the caller.
        return;
    }
}

}  // namespace

void LogCaught(const char* step) noexcept { write(QString::fromUtf8(step)); }

void LogCaught(const std::source_location& at) noexcept {
    write(QStringLiteral("%1:%2 (%3)").arg(QString::fromUtf8(at.file_name())).arg(at.line()).arg(QString::fromUtf8(at.function_name())));
}

}  // namespace kv
