#include "platform/printer.h"
#include "platform/apperror.h"
// Placeholder until the printers land.
namespace kv {
Printer::~Printer() = default;
std::unique_ptr<PaintingPrinter> PaintingPrinter::system() { throw AppError(err::PrinterError, QStringLiteral("Printer error")); }
}
