/*
 * Checks the printer interface through two implementations: RecordingPrinter, which logs each
 * printed piece with its text, position, font, page and document into a PrintLog, and
 * PaintingPrinter, which paints a PDF that is read back with the external pdftotext tool.
 * Table-driven cases trace how Print moves CurrentX and CurrentY over line breaks, when a line
 * moves to a new page, how NewPage and EndDoc count pages and documents, and how TextWidth and
 * TextHeight measure text. The PDF cases compare painted word boxes with those measurements,
 * turning twips into points by dividing by 20. The PDF and no-printer cases skip themselves when
 * pdftotext is not installed or when the machine has a printer.
 */
#include <QTest>

#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>

#include "platform/apperror.h"
#include "platform/printer.h"

using namespace kv;

namespace {

// Returns an empty string when the process fails to finish within 30 seconds or exits non-zero, so
// callers read an empty result as "the PDF could not be read".
QString runPdftotext(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Only the left, top and right edges are kept, because the pattern below matches yMax without
// capturing it.
struct Box {
    double xMin = 0, yMin = 0, xMax = 0;
};

// Word boxes, in points, from pdftotext -bbox.
QList<std::pair<QString, Box>> wordBoxes(const QString& pdf) {
    // The "-" output name sends the bounding-box HTML to standard output, which runPdftotext
    // returns.
    const QString html = runPdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // Built once because it is static. Captures 1 to 3 are xMin, yMin and xMax and capture 4 is
    // the word; the attributes must appear in exactly this order, with values made only of digits
    // and dots.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<std::pair<QString, Box>> words;
    // Words stay in document order, so a word that appears twice is found by its first occurrence.
    for (const auto& m : word.globalMatch(html))
        words.push_back({m.captured(4), Box{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()}});
    return words;
}

}  // namespace

// QtTest runs the slots in the order they are declared, and each _data slot supplies the rows for
// the slot of the same name.
class TestPrinter : public QObject {
    Q_OBJECT
private slots:
    void printMovesThePosition_data();
    void printMovesThePosition();
    void piecesOnOneLineJoinInPageLines();
    void longTextBreaksPages();
    void pageBreakEdges_data();
    void pageBreakEdges();
    void pagesAndDocuments_data();
    void pagesAndDocuments();
    void textMeasures();
    void pdfPrintsWhereTheScreensMeasured();
    void pdfDocumentLifetime();
    void noPrinterIsError482();
};

// Each case starts at (500, 1000). Pieces are "line:text", line counted from the start line; the
// first line starts at x 500, later ones at the left edge. The position ends finalLine lines down,
// after finalText when the print ended without a newline.
void TestPrinter::printMovesThePosition_data() {
    // text is passed to Print together with the newline flag; pieces, finalLine and finalText
    // describe the expected log and end position.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("newline");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<int>("finalLine");
    QTest::addColumn<QString>("finalText");

    QTest::newRow("newline") << "abc" << true << QStringList{"0:abc"} << 1 << "";
    QTest::newRow("no newline") << "abc" << false << QStringList{"0:abc"} << 0 << "abc";
    QTest::newRow("CR LF") << "ab\r\ncd" << true << QStringList{"0:ab", "1:cd"} << 2 << "";
    QTest::newRow("LF, no newline") << "ab\ncd" << false << QStringList{"0:ab", "1:cd"} << 1 << "cd";
    // A CR on its own also breaks the line.
    QTest::newRow("lone CR") << "ab\rcd" << false << QStringList{"0:ab", "1:cd"} << 1 << "cd";
    QTest::newRow("empty line advances") << "ab\r\n\r\ncd" << true << QStringList{"0:ab", "2:cd"} << 3 << "";
    // Empty text logs nothing, yet the newline still moves the position down one line to x 0.
    QTest::newRow("empty, newline") << "" << true << QStringList{} << 1 << "";
    QTest::newRow("empty, no newline") << "" << false << QStringList{} << 0 << "";
    // A closing CR LF with newline false ends at the start of the next line with nothing after it,
    // the same place "ab" with newline true would reach.
    QTest::newRow("trailing CR LF, no newline") << "ab\r\n" << false << QStringList{"0:ab"} << 1 << "";
}

void TestPrinter::printMovesThePosition() {
    QFETCH(QString, text);
    QFETCH(bool, newline);
    QFETCH(QStringList, pieces);
    QFETCH(int, finalLine);
    QFETCH(QString, finalText);

    RecordingPrinter p;
    // h is read before printing and the font stays the same, so every line in a case is spaced by
    // exactly this height.
    const double h = p.TextHeight();
    QVERIFY(h > 0);
    p.CurrentX = 500;
    p.CurrentY = 1000;
    p.Print(text, newline);

    const auto& items = p.log()->items;
    QCOMPARE(items.size(), pieces.size());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const int line = pieces[i].section(':', 0, 0).toInt();
        QCOMPARE(items[i].text, pieces[i].section(':', 1));
        // Example, "LF, no newline": "ab" is logged at (500, 1000) and "cd" at (0, 1000 + h); the
        // position ends at y 1000 + h and x TextWidth("cd").
        QCOMPARE(items[i].x, line == 0 ? 500.0 : 0.0);
        QCOMPARE(items[i].y, 1000 + line * h);
    }
    QCOMPARE(p.CurrentY, 1000 + finalLine * h);
    // The x offset of 500 applies only while the position is still on the start line.
    QCOMPARE(p.CurrentX, (finalLine == 0 ? 500 : 0) + p.TextWidth(finalText));
}

void TestPrinter::piecesOnOneLineJoinInPageLines() {
    RecordingPrinter p;
    p.Print(QStringLiteral("Name: "), false);
    // Print with newline false leaves CurrentX just after the label, which is where "Smith" must
    // be logged.
    const double afterLabel = p.CurrentX;
    p.FontBold = p.FontItalic = p.FontUnderline = true;
    p.Print(QStringLiteral("Smith"));
    p.FontBold = p.FontItalic = p.FontUnderline = false;
    // Printed out of order: the lower line first, then a line's right column before its left one.
    p.CurrentY = 2000;
    p.Print(QStringLiteral("last"));
    p.CurrentY = 1000;
    p.CurrentX = 4000;
    p.Print(QStringLiteral("right"), false);
    p.CurrentX = 0;
    p.Print(QStringLiteral("left "));
    p.EndDoc();

    const PrintLog& log = *p.log();
    // pageLines orders a page's lines by y and the pieces of each line by x, so "left " and
    // "right" join as "left right" even though "right" was printed first; pieces are joined with
    // no space added.
    QCOMPARE(log.pageLines(1), (QStringList{"Name: Smith", "left right", "last"}));
    QCOMPARE(log.items[1].x, afterLabel);
    QVERIFY(!log.items[0].bold && !log.items[0].italic && !log.items[0].underline);
    QVERIFY(log.items[1].bold && log.items[1].italic && log.items[1].underline);
    // Arial at 10 points is the font in use when FontName and FontSize are never set.
    QCOMPARE(log.items[1].fontName, QStringLiteral("Arial"));
    QCOMPARE(log.items[1].fontSize, 10.0);
    QVERIFY(log.pageLines(2).isEmpty());
    QVERIFY(log.pageLines(1, 2).isEmpty());
}

void TestPrinter::longTextBreaksPages() {
    RecordingPrinter p;
    p.FontName = QStringLiteral("Courier New");
    p.FontSize = 10;
    const double h = p.TextHeight();
    // Whole lines that fit the printable height; for example, with a ScaleHeight of 15000 and h of
    // 230 this gives 65, and 200 lines then need 4 pages.
    const int perPage = int(p.ScaleHeight() / h);
    for (int i = 1; i <= 200; ++i) p.Print(QStringLiteral("Line %1").arg(i));
    // Integer division rounded up: a page that is only partly filled still counts.
    const int expectedPages = (200 + perPage - 1) / perPage;
    QVERIFY(expectedPages > 1);
    // Page() is the page being printed on, which after the last line is already the final page,
    // before EndDoc.
    QCOMPARE(p.Page(), expectedPages);
    p.EndDoc();

    const PrintLog& log = *p.log();
    QCOMPARE(log.pages, expectedPages);
    QCOMPARE(log.documents, 1);
    QCOMPARE(log.items.size(), 200);
    for (int i = 0; i < 200; ++i) {
        const PrintedText& t = log.items[i];
        QCOMPARE(t.text, QStringLiteral("Line %1").arg(i + 1));
        QCOMPARE(t.page, 1 + i / perPage);
        // No logged line reaches past the foot of the printable area.
        QVERIFY2(t.y + h <= p.ScaleHeight(), qPrintable(t.text));
    }
    // The first line of page 2 starts at the very top.
    QCOMPARE(log.items[perPage].y, 0.0);
    QCOMPARE(log.pageLines(2).first(), QStringLiteral("Line %1").arg(perPage + 1));
}

// The line starts this many line heights below the foot (negative: above it), but not above the top.
void TestPrinter::pageBreakEdges_data() {
    // expectedPage is the page on which "x" is logged; inkFirst prints a piece on page 1 first, so
    // that page is not blank.
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<double>("startLinesFromFoot");
    QTest::addColumn<bool>("inkFirst");
    QTest::addColumn<int>("expectedPage");

    // A line ending exactly at the foot still fits on page 1.
    QTest::newRow("last line fits exactly") << 10.0 << -1.0 << true << 1;
    // Half a line short of room moves the line to page 2.
    QTest::newRow("half a line short") << 10.0 << -0.5 << true << 2;
    // On a blank page a line starting below the foot still moves to page 2, provided it is shorter
    // than the page.
    QTest::newRow("past the foot on a blank page") << 10.0 << 0.5 << false << 2;
    // A line taller than the page prints at the top instead of breaking page after page.
    QTest::newRow("taller than the page, at the top") << 700.0 << -1.0 << false << 1;
    // With ink already on page 1, an over-tall line breaks exactly once and then prints at the top
    // of page 2.
    QTest::newRow("taller than the page, after text") << 700.0 << -1.0 << true << 2;
    QTest::newRow("absurdly large, after text") << 2000.0 << -1.0 << true << 2;
}

void TestPrinter::pageBreakEdges() {
    QFETCH(double, fontSize);
    QFETCH(double, startLinesFromFoot);
    QFETCH(bool, inkFirst);
    QFETCH(int, expectedPage);

    RecordingPrinter p;
    p.FontSize = fontSize;
    const double h = p.TextHeight();
    QVERIFY(h > 0);
    if (inkFirst) p.Print(QStringLiteral("first"), false);
    // The clamp keeps the start at or below 0: with a 700 point font h is taller than ScaleHeight,
    // so ScaleHeight - h is negative and the line starts at y 0.
    p.CurrentY = std::max(0.0, p.ScaleHeight() + startLinesFromFoot * h);
    p.CurrentX = 3000;
    p.Print(QStringLiteral("x"));

    const PrintedText& t = p.log()->items.last();
    QCOMPARE(t.text, QStringLiteral("x"));
    QCOMPARE(t.page, expectedPage);
    QCOMPARE(t.x, 3000.0);   // a column keeps its place on the new page
    if (expectedPage == 2) QCOMPARE(t.y, 0.0);
    // Whichever page the line ended up on, the position moves one line height below the place
    // where "x" was logged.
    QCOMPARE(p.CurrentY, t.y + h);
    p.EndDoc();
    // The page count after EndDoc is the page "x" landed on, so no empty page is added.
    QCOMPARE(p.log()->pages, expectedPage);
}

// A script of prints (text), N (NewPage) and E (EndDoc), separated by "|"; every text expected as
// "document/page:text".
void TestPrinter::pagesAndDocuments_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("documents");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("one page") << "A|E" << 1 << 1 << QStringList{"1/1:A"};
    // A NewPage with nothing printed after it before EndDoc adds no page.
    QTest::newRow("break before end adds no page") << "A|N|E" << 1 << 1 << QStringList{"1/1:A"};
    // The second NewPage does count, leaving a blank page 2.
    QTest::newRow("a blank page asked for") << "A|N|N|E" << 2 << 1 << QStringList{"1/1:A"};
    QTest::newRow("two pages") << "A|N|B|E" << 2 << 1 << QStringList{"1/1:A", "1/2:B"};
    QTest::newRow("blank first page") << "N|B|E" << 2 << 1 << QStringList{"1/2:B"};
    // EndDoc with nothing printed still counts one document, but no page.
    QTest::newRow("empty document") << "E" << 0 << 1 << QStringList{};
    QTest::newRow("second document starts at page 1") << "A|N|B|E|C|E" << 3 << 2 << QStringList{"1/1:A", "1/2:B", "2/1:C"};
    // Without EndDoc the printed pages are counted while documents stays 0, even after the printer
    // is destroyed.
    QTest::newRow("not ended") << "A|N|B" << 2 << 0 << QStringList{"1/1:A", "1/2:B"};
}

void TestPrinter::pagesAndDocuments() {
    QFETCH(QString, script);
    QFETCH(int, pages);
    QFETCH(int, documents);
    QFETCH(QStringList, texts);

    // The log is shared so it can still be read after the printer is destroyed at the end of the
    // block.
    auto log = std::make_shared<PrintLog>();
    {
        RecordingPrinter p(log);
        for (const QString& step : script.split('|')) {
            if (step == QLatin1String("N")) {
                // Moving to 100 first shows that NewPage itself puts the position back at the
                // top-left corner.
                p.CurrentX = p.CurrentY = 100;
                p.NewPage();
                QCOMPARE(p.CurrentX, 0.0);
                QCOMPARE(p.CurrentY, 0.0);
            } else if (step == QLatin1String("E")) {
                p.EndDoc();
                // After EndDoc the next document starts again at page 1.
                QCOMPARE(p.Page(), 1);
            } else {
                p.Print(step);
            }
        }
    }
    QStringList got;
    for (const PrintedText& t : log->items) got << QStringLiteral("%1/%2:%3").arg(t.document).arg(t.page).arg(t.text);
    QCOMPARE(got, texts);
    QCOMPARE(log->documents, documents);
    QCOMPARE(log->pages, pages);
}

void TestPrinter::textMeasures() {
    RecordingPrinter p;
    p.FontName = QStringLiteral("Courier New");
    p.FontSize = 10;
    const double w = p.TextWidth(QStringLiteral("W"));
    const double wwww = p.TextWidth(QStringLiteral("WWWW"));
    // Courier New is monospaced here, so four letters measure exactly four times one letter.
    QCOMPARE(wwww, 4 * w);
    // Liberation Mono advances 0.6 em; 10 pt is 200 twips.
    QVERIFY2(std::abs(wwww - 480) < 4.8, qPrintable(QString::number(wwww)));
    // Text with several lines, broken by CR LF or by LF, measures as wide as its widest line, here
    // "abcd".
    QCOMPARE(p.TextWidth(QStringLiteral("ab\r\nabcd\nabc")), p.TextWidth(QStringLiteral("abcd")));
    // Height grows by one line height for each line.
    QCOMPARE(p.TextHeight(QStringLiteral("a\r\nb")), 2 * p.TextHeight());

    p.FontSize = 8.25;   // fractional sizes are kept, not rounded to whole points
    // 8.25 points is 165 twips, so four letters should measure about 4 times 0.6 times 165, which
    // is 396 twips.
    QVERIFY2(std::abs(p.TextWidth(QStringLiteral("WWWW")) - 4 * 0.6 * 165) < 4,
             qPrintable(QString::number(p.TextWidth(QStringLiteral("WWWW")))));
}

void TestPrinter::pdfPrintsWhereTheScreensMeasured() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.pdf"));

    double titleWidth = 0, titleHeight = 0;
    {
        // The block ends this printer's lifetime before pdftotext reads the file.
        auto p = PaintingPrinter::pdf(path);
        p->FontName = QStringLiteral("Times New Roman");
        p->FontSize = 16;
        p->FontBold = true;
        titleWidth = p->TextWidth(QStringLiteral("Household Records"));
        titleHeight = p->TextHeight();
        // Centres the title by measuring first and starting at half the leftover width.
        p->CurrentX = (p->ScaleWidth() - titleWidth) / 2;
        p->Print(QStringLiteral("Household Records"));
        p->FontName = QStringLiteral("Courier New");
        p->FontSize = 10;
        p->FontBold = false;
        p->Print(QStringLiteral("Insurance: "), false);
        p->FontUnderline = true;
        // The CR LF and the LF split this into three lines, "Policy 42", "Bank" and "Will", all
        // underlined.
        p->Print(QStringLiteral("Policy 42\r\nBank\nWill"));
        p->NewPage();
        p->Print(QStringLiteral("Second page"));
        p->NewPage();   // nothing follows: no blank third page
        p->EndDoc();
    }

    const QString text = runPdftotext({QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY2(!text.isEmpty(), "pdftotext could not read the PDF");
    // pdftotext ends every page with a form feed, so exactly two form feeds means exactly two
    // pages.
    QCOMPARE(text.count('\f'), 2);
    qsizetype at = 0;
    // Each search starts where the previous match was found, so the words must appear in this
    // order.
    for (const char* expected : {"Household Records", "Insurance: Policy 42", "Bank", "Will", "\f", "Second page"}) {
        const qsizetype next = text.indexOf(QString::fromLatin1(expected), at);
        QVERIFY2(next >= 0, qPrintable(QStringLiteral("'%1' missing or out of order in:\n%2").arg(expected, text)));
        at = next;
    }

    const auto words = wordBoxes(path);
    auto box = [&](const QString& w) {
        for (const auto& [word, b] : words)
            if (word == w) return b;
        // A word that is missing gets far-off edges, so the checks below fail and print those
        // numbers.
        return Box{-1000, -1000, -1000};
    };
    // Quarter-inch margins: the printable area starts 18 pt in; the title's middle is the page's,
    // and the next line starts one title line height below it.
    const Box household = box(QStringLiteral("Household"));
    const Box records = box(QStringLiteral("Records"));
    const Box insurance = box(QStringLiteral("Insurance:"));
    // The middle of the title should sit at 306 points, the page's middle.
    QVERIFY2(std::abs((household.xMin + records.xMax) / 2 - 306) < 1,
             qPrintable(QStringLiteral("%1 .. %2").arg(household.xMin).arg(records.xMax)));
    // TextWidth is in twips and the boxes are in points, so the width is divided by 20 to compare
    // them.
    QVERIFY2(std::abs((records.xMax - household.xMin) - titleWidth / 20) < 1, "painted width differs from TextWidth");
    QVERIFY2(std::abs(household.yMin - 18) < 0.5, qPrintable(QString::number(household.yMin)));
    QVERIFY2(std::abs(insurance.xMin - 18) < 0.5, qPrintable(QString::number(insurance.xMin)));
    // The second line begins one title height, again divided by 20, below the 18 point top margin.
    QVERIFY2(std::abs(insurance.yMin - (18 + titleHeight / 20)) < 0.5, qPrintable(QString::number(insurance.yMin)));
}

void TestPrinter::pdfDocumentLifetime() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    // Ending a document with nothing printed in it leaves no file on disk.
    PaintingPrinter::pdf(empty)->EndDoc();
    QVERIFY(!QFile::exists(empty));

    // A printer dropped without EndDoc still finishes its document.
    const QString unfinished = dir.filePath(QStringLiteral("unfinished.pdf"));
    // The temporary printer is destroyed at the end of this statement, which finishes the PDF
    // before pdftotext reads it.
    PaintingPrinter::pdf(unfinished)->Print(QStringLiteral("Kept anyway"));
    QVERIFY(runPdftotext({unfinished, QStringLiteral("-")}).contains(QStringLiteral("Kept anyway")));

    // Used again after EndDoc, the printer starts a fresh document.
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    auto p = PaintingPrinter::pdf(again);
    p->Print(QStringLiteral("First"));
    p->EndDoc();
    // The second document is written to the same path and replaces the first.
    p->Print(QStringLiteral("Second"));
    p->EndDoc();
    const QString text = runPdftotext({again, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Second")) && !text.contains(QStringLiteral("First")), qPrintable(text));
}

void TestPrinter::noPrinterIsError482() {
    // This case only means something on a machine with no printer installed.
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("this machine has a printer");
    try {
        PaintingPrinter::system();
        QFAIL("no error without a printer");
    } catch (const AppError& e) {
        // Both the number and the wording are checked, since the error box shows both.
        QCOMPARE(e.number(), err::PrinterError);
        QCOMPARE(e.description(), QStringLiteral("Printer error"));
    }
}

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
