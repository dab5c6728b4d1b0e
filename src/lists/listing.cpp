/*
 * Turns a list screen's rows into a fixed-width text listing. ListingWidth gives each column's
 * width in characters, HeadingLine the heading line, and RowLines one row's wrapped lines, built
 * by storing each cell's segments in a clLine under line-and-column keys and reading them back
 * line by line. ListingText joins a Listing into file text, while ListingPages cuts it into pages
 * of 51 lines that PrintListing prints with headings and page numbers. The ampersand helpers
 * convert between the typed, stored and listed forms of " & ".
 */
#include "lists/listing.h"

#include "chrome/printout.h"
#include "platform/apperror.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Margin(10, QLatin1Char(' '));

// Replaces every find of what by with; the next search starts skip characters after the find's start.
QString replaceAll(QString text, const QString& what, const QString& with, int skip) {
    // Searching again skip characters past the find's start steps over the text just put in:
    // DoubleAmpersands on "A & B" replaces at 1 and resumes at 5, past the new " && ".
    for (qsizetype p = text.indexOf(what); p >= 0; p = text.indexOf(what, p + skip)) text = text.left(p) + with + text.mid(p + what.size());
    return text;
}

QString keyOf(int lineNum, int colNum) { return QString::number(lineNum) + QLatin1Char('_') + QString::number(colNum); }

}  // namespace

QString DoubleAmpersands(const QString& text) { return replaceAll(text, QStringLiteral(" & "), QStringLiteral(" && "), 4); }
QString SingleAmpersands(const QString& text) { return replaceAll(text, QStringLiteral(" && "), QStringLiteral(" & "), 3); }
// " &  " keeps the stored four-character length, so a padded line stays as wide as its columns.
QString ListingAmpersands(const QString& line) { return replaceAll(line, QStringLiteral(" && "), QStringLiteral(" &  "), 3); }

// ---------------------------------------------------------------- clSegments

QString clSegments::GetSegmentText(const QString& text, int start, int width) {
    try {
        // A width below 1 gives an empty segment.
        if (width < 1) return QString();
        // Past the end of the text the segment is all blanks, one column wide.
        if (start > text.size()) return QString(width, QLatin1Char(' '));
        // A start below 1 is read as 1.
        const QString rest = text.mid(std::max(start, 1) - 1);
        if (rest.size() <= width) return rest;
        const QString window = rest.left(width);
        const qsizetype blank = window.lastIndexOf(QLatin1Char(' '));
        // Example: "hello big world" from 1 at width 10 gives "hello big ", cut after its last
        // blank; a window without a blank is cut at exactly width characters.
        return blank >= 0 ? window.left(blank + 1) : window;
    } catch (const std::exception& e) {
        // An empty segment ends the cell's wrap, so the listing still ends.
        ShowErrorBox(e, QStringLiteral("GetSegmentText Error"));
        return QString();
    }
}

const clSegment* clSegments::Add(int colNum, const QString& text, int startPos, int colWidth, int lineNum) {
    const QString key = keyOf(lineNum, colNum);
    // The nullptr returned on a duplicate key ends that cell's wrap in RowLines.
    if (m_index.contains(key)) {
        ShowErrorBox(AppError(457, QStringLiteral("This key is already associated with an element of this collection")),
                     QStringLiteral("Add Error"));
        return nullptr;
    }
    clSegment s;
    s.ColNum = colNum;
    s.FullText = text;
    s.ColWidth = colWidth;
    s.LineNum = lineNum;
    s.StartPos = startPos;
    const QString segment = GetSegmentText(text, startPos, colWidth);
    // TextLength is taken before padding, so the next segment starts right after the real text,
    // not after the blanks.
    s.TextLength = static_cast<int>(segment.size());
    s.SegmentText = segment.leftJustified(colWidth, QLatin1Char(' '));
    m_index.insert(key, static_cast<int>(m_items.size()));
    m_items.push_back(std::move(s));
    // The pointer points into m_items and holds only until the next Add, which can move the items;
    // RowLines reads it at once.
    return &m_items.back();
}

clSegment clSegments::Item(const QString& key) const {
    auto it = m_index.constFind(key);
    return it == m_index.constEnd() ? clSegment() : m_items[*it];
}

// An out-of-range position, like an unknown key, gives a segment with LineNum 0, which RowLines
// takes as a cell with no text on that line.
clSegment clSegments::Item(int position) const { return position >= 1 && position <= Count() ? m_items[position - 1] : clSegment(); }

void clSegments::Remove(const QString& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) return;
    m_items.erase(m_items.begin() + *it);
    m_index.clear();
    // Erasing shifts every later item down one place, so the index is rebuilt from each segment's
    // own line and column.
    for (int i = 0; i < Count(); ++i) m_index.insert(keyOf(m_items[i].LineNum, m_items[i].ColNum), i);
}

// ---------------------------------------------------------------- lines

int ListingWidth(double columnTwips, double gridTwips) {
    const double g = std::round(gridTwips);
    if (g <= 0 || columnTwips <= 0) return 1;
    // Example: a 4500-twip column in a 9000-twip grid gets floor(0.5 × 80) = 40 characters; a
    // 0.001 share of the grid comes to 0 and is listed 1 wide.
    return std::max(1, static_cast<int>(std::floor(columnTwips / g * 80)));
}

QString HeadingLine(const QStringList& captions, const std::vector<int>& widths) {
    QString line = Margin;
    for (qsizetype c = 0; c < captions.size() && c < static_cast<qsizetype>(widths.size()); ++c) {
        const int w = std::max(1, widths[c]);
        const QString& caption = captions[c];
        // Example at width 5: "Seq" becomes "Seq" and three blanks, "Account" becomes "Acco" and
        // two blanks, both 6 characters.
        if (caption.size() < w) line += caption + QString(w - caption.size() + 1, QLatin1Char(' '));
        else line += caption.left(w - 1) + QStringLiteral("  ");
    }
    return line;
}

QStringList RowLines(const QStringList& cells, const std::vector<int>& widths) {
    clLine row;
    int lineCount = 1;
    const int columns = static_cast<int>(std::min<size_t>(cells.size(), widths.size()));
    for (int c = 0; c < columns; ++c) {
        const QString& text = cells[c];
        const int w = std::max(1, widths[c]);
        int start = 1;
        for (int n = 1;; ++n) {
            const clSegment* segment = row.Segments().Add(c, text, start, w, n);
            // The row gets as many lines as its longest-wrapping cell.
            lineCount = std::max(lineCount, n);
            // Another line while the text from this line's start on is longer than the column; a segment
            // that takes nothing would never get there, so it ends the cell.
            if (!segment || segment->TextLength <= 0 || w > text.size() - start) break;
            start += segment->TextLength;
        }
    }
    QStringList lines;
    for (int n = 1; n <= lineCount; ++n) {
        QString line = Margin;
        for (int c = 0; c < columns; ++c) {
            const int w = std::max(1, widths[c]);
            const clSegment segment = row.Segments().Item(keyOf(n, c));
            // A cell with fewer lines than the row is filled with blanks of its width on the rest.
            line += (segment.LineNum ? segment.SegmentText : QString(w, QLatin1Char(' '))) + QLatin1Char(' ');
        }
        lines << ListingAmpersands(line);
    }
    return lines;
}

QString ListingText(const Listing& listing) {
    QString text = Margin + listing.title + CrLf + CrLf + listing.headings + CrLf + CrLf;
    for (const QStringList& row : listing.rows) {
        for (const QString& line : row) text += line + CrLf;
        text += CrLf;
    }
    return text;
}

QStringList ListingPages(const Listing& listing) {
    constexpr int LinesPerPage = 51;
    QStringList pages;
    QString page;
    int count = 0;
    auto addLine = [&](const QString& line) {
        page += line + CrLf;
        if (++count >= LinesPerPage) {
            pages << page;
            page.clear();
            count = 0;
        }
    };
    for (const QStringList& row : listing.rows) {
        for (const QString& line : row) addLine(line);
        // The empty line after a row is skipped when the row has just filled a page, so a page
        // never starts with an empty line.
        if (!page.isEmpty()) addLine(QString());
    }
    // A partly filled last page is kept; a listing without rows gives no pages at all.
    if (count > 0) pages << page;
    return pages;
}

void PrintListing(Printer& printer, const Listing& listing) {
    QStringList pages = ListingPages(listing);
    // An empty body gives a listing without rows its one page of headings.
    if (pages.isEmpty()) pages << QString();
    int page = 1;
    for (const QString& body : pages) {
        PrintHeadings(printer, listing.title, listing.headings, page);
        printer.Print(body);
        PrintPageNumber(printer, page);
        ++page;
    }
    // One EndDoc after all the pages makes the listing a single print job.
    printer.EndDoc();
}

}  // namespace kv
