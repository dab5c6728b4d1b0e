#pragma once
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

class QPainter;
class QPagedPaintDevice;

namespace kv {

// The printer as the screens use it: a current font, a current position in twips measured from the
// top left corner of the printable area, text widths, page breaks and the end of the document.
// Text printed past the foot of the page continues on a new page, as a printer does.
class Printer {
public:
    virtual ~Printer();

    QString FontName = QStringLiteral("Arial");
    double FontSize = 10.0;     // points
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    double CurrentX = 0;        // twips
    double CurrentY = 0;        // twips

    // Letter paper with quarter-inch margins, in twips.
    double ScaleWidth() const { return 11520; }
    double ScaleHeight() const { return 15120; }

    QFont font() const;
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("X")) const;

    // Prints text at the current position. Each CR LF (or LF) starts a new line at the left edge.
    // With newline the position then moves to the start of the next line; without it, it stays
    // after the text on the same line.
    void Print(const QString& text, bool newline = true);
    void NewPage();
    void EndDoc();
    int Page() const { return m_page; }

protected:
    // One piece of text on the current page at (x, y) twips, top of the text at y.
    virtual void drawText(double x, double y, const QString& text, const QFont& font) = 0;
    virtual void newPageImpl() = 0;
    virtual void endDocImpl() = 0;

private:
    double lineHeight() const;
    void printLine(const QString& line, double height);
    int m_page = 1;
    int m_pendingBreaks = 0;    // NewPage calls the device has not seen yet
    bool m_inkOnPage = false;
};

// One text as the recording printer kept it.
struct PrintedText {
    int document;   // 1-based
    int page;
    double x, y;    // twips
    QString text;
    QString fontName;
    double fontSize;
    bool bold, italic, underline;
};

// What a recording printer kept: every text with its page, position and font.
struct PrintLog {
    QVector<PrintedText> items;
    int documents = 0;          // EndDoc calls
    int pages = 0;              // pages of all documents
    // The texts of one page of the given document (1-based), top to bottom, pieces on one line joined.
    QStringList pageLines(int page, int document = 1) const;
};

// Keeps every text in a log that outlives the printer; for tests.
class RecordingPrinter : public Printer {
public:
    explicit RecordingPrinter(std::shared_ptr<PrintLog> log = std::make_shared<PrintLog>()) : m_log(std::move(log)) {}
    const std::shared_ptr<PrintLog>& log() const { return m_log; }
protected:
    void drawText(double x, double y, const QString& text, const QFont& font) override;
    void newPageImpl() override;
    void endDocImpl() override;
private:
    std::shared_ptr<PrintLog> m_log;
    bool m_started = false;     // the current document has its first page
};

// Paints on a Qt printer: the system's printer, or a PDF file.
class PaintingPrinter : public Printer {
public:
    static std::unique_ptr<PaintingPrinter> system();                  // throws AppError 482
    static std::unique_ptr<PaintingPrinter> pdf(const QString& path);
    ~PaintingPrinter() override;
protected:
    void drawText(double x, double y, const QString& text, const QFont& font) override;
    void newPageImpl() override;
    void endDocImpl() override;
private:
    explicit PaintingPrinter(std::unique_ptr<QPagedPaintDevice> device);
    void begin();
    std::unique_ptr<QPagedPaintDevice> m_device;
    std::unique_ptr<QPainter> m_painter;
};

}  // namespace kv
