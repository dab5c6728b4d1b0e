#include "platform/printer.h"
#include "platform/apperror.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr double TwipsPerInch = 1440.0;

// Every measurement is taken against a device of 1440 dpi, so a pixel is a twip and the widths
// the screens compute match what the printer and the PDF writer later paint at that resolution.
const QPaintDevice* twipDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(TwipsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

QStringList splitLines(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

[[noreturn]] void printerError() { throw AppError(err::PrinterError, QStringLiteral("Printer error")); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Printer

Printer::~Printer() = default;

QFont Printer::font() const {
    QFont f(FontName);
    // Qt falls back to its default size for zero or less, and its metrics overflow near 900 pt at
    // 1440 dpi; a line at the upper bound is already taller than the page.
    f.setPointSizeF(std::clamp(FontSize, 1.0, 720.0));
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double Printer::TextWidth(const QString& text) const {
    const QFontMetricsF metrics(font(), twipDevice());
    double widest = 0;
    for (const QString& line : splitLines(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

double Printer::TextHeight(const QString& text) const { return lineHeight() * splitLines(text).size(); }

double Printer::lineHeight() const { return QFontMetricsF(font(), twipDevice()).height(); }

void Printer::Print(const QString& text, bool newline) {
    const QStringList lines = splitLines(text);
    const double height = lineHeight();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        printLine(lines[i], height);
        if (i + 1 < lines.size() || newline) {
            CurrentX = 0;
            CurrentY += height;
        } else {
            CurrentX += TextWidth(lines[i]);
        }
    }
}

void Printer::printLine(const QString& line, double height) {
    if (line.isEmpty()) return;
    // A line that would run past the foot starts a new page; on an empty page at the top it is
    // printed as it is, clipped, rather than breaking page after page.
    if (CurrentY + height > ScaleHeight() && (m_inkOnPage || CurrentY > 0)) {
        const double x = CurrentX;   // keep the column the caller chose
        NewPage();
        CurrentX = x;
    }
    for (; m_pendingBreaks > 0; --m_pendingBreaks) newPageImpl();
    drawText(CurrentX, CurrentY, line, font());
    m_inkOnPage = true;
}

void Printer::NewPage() {
    // The device sees the break only when something follows it, so a NewPage right before EndDoc
    // does not eject a blank sheet.
    ++m_page;
    ++m_pendingBreaks;
    m_inkOnPage = false;
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc() {
    // Blank pages asked for on purpose are kept; only the last break, with nothing after it, is dropped.
    for (; m_pendingBreaks > 1; --m_pendingBreaks) newPageImpl();
    m_pendingBreaks = 0;
    m_page = 1;
    m_inkOnPage = false;
    CurrentX = 0;
    CurrentY = 0;
    endDocImpl();
}

// ---------------------------------------------------------------------------------------------------
// Recording

QStringList PrintLog::pageLines(int page, int document) const {
    QVector<const PrintedText*> onPage;
    for (const PrintedText& item : items)
        if (item.document == document && item.page == page) onPage << &item;
    std::stable_sort(onPage.begin(), onPage.end(), [](const PrintedText* a, const PrintedText* b) { return a->y < b->y; });

    // Pieces within half a twip of the first piece of a line belong to that line; computed
    // positions may differ by rounding only.
    QStringList lines;
    for (qsizetype start = 0; start < onPage.size();) {
        qsizetype end = start + 1;
        while (end < onPage.size() && onPage[end]->y - onPage[start]->y < 0.5) ++end;
        std::stable_sort(onPage.begin() + start, onPage.begin() + end,
                         [](const PrintedText* a, const PrintedText* b) { return a->x < b->x; });
        QString line;
        for (qsizetype i = start; i < end; ++i) line += onPage[i]->text;
        lines << line;
        start = end;
    }
    return lines;
}

void RecordingPrinter::drawText(double x, double y, const QString& text, const QFont& font) {
    if (!m_started) {
        m_started = true;
        ++m_log->pages;
    }
    m_log->items.push_back(PrintedText{m_log->documents + 1, Page(), x, y, text, font.family(), font.pointSizeF(), font.bold(),
                                       font.italic(), font.underline()});
}

void RecordingPrinter::newPageImpl() {
    if (!m_started) {   // the blank first page the break leaves behind
        m_started = true;
        ++m_log->pages;
    }
    ++m_log->pages;
}

void RecordingPrinter::endDocImpl() {
    ++m_log->documents;
    m_started = false;
}

// ---------------------------------------------------------------------------------------------------
// Painting

namespace {

// Letter, quarter-inch margins, one device unit per twip; the painter's origin is the top left of
// the printable area.
void setUpPage(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    printer.setFullPage(false);
    printer.setResolution(int(TwipsPerInch));
}

}  // namespace

PaintingPrinter::PaintingPrinter(std::unique_ptr<QPagedPaintDevice> device) : m_device(std::move(device)) {}

PaintingPrinter::~PaintingPrinter() {
    // An unfinished document still prints what it has, as a program ending mid-report would.
    if (m_painter && m_painter->isActive()) m_painter->end();
}

std::unique_ptr<PaintingPrinter> PaintingPrinter::system() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (all.isEmpty()) printerError();
        info = all.first();
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) printerError();
    setUpPage(*printer);
    return std::unique_ptr<PaintingPrinter>(new PaintingPrinter(std::move(printer)));
}

std::unique_ptr<PaintingPrinter> PaintingPrinter::pdf(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    setUpPage(*printer);
    return std::unique_ptr<PaintingPrinter>(new PaintingPrinter(std::move(printer)));
}

// The painter starts with the first text or page break, so a document with nothing in it sends
// no job to the printer and writes no PDF file.
void PaintingPrinter::begin() {
    if (m_painter && m_painter->isActive()) return;
    if (!m_painter) m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device.get())) printerError();
    // Should a driver refuse 1440 dpi, scale so the screens' twips still land where they should.
    m_painter->resetTransform();
    if (m_device->logicalDpiY() != int(TwipsPerInch)) {
        const double scale = m_device->logicalDpiY() / TwipsPerInch;
        m_painter->scale(scale, scale);
    }
}

void PaintingPrinter::drawText(double x, double y, const QString& text, const QFont& font) {
    begin();
    QFont f = font;
    // Under a scaled painter a point size would be resolved at the device's dpi and then scaled
    // again; a size in twips as pixels is what the measurements used.
    if (m_device->logicalDpiY() != int(TwipsPerInch)) f.setPixelSize(std::max(1, qRound(font.pointSizeF() * 20)));
    m_painter->setFont(f);
    const double ascent = QFontMetricsF(font, twipDevice()).ascent();
    m_painter->drawText(QPointF(x, y + ascent), text);
}

void PaintingPrinter::newPageImpl() {
    begin();
    if (!m_device->newPage()) printerError();
}

void PaintingPrinter::endDocImpl() {
    if (m_painter && m_painter->isActive() && !m_painter->end()) printerError();
}

}  // namespace kv
