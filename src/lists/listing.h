#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The listing of a list screen's grid, on paper and as a text file: a title, a line of column headings
// and every row's cells word-wrapped into columns of fixed character width. Everything here is pure:
// texts in, texts out.
namespace kv {

class Printer;

// The stored-text ampersand rule of the list screens: a typed " & " is stored as " && ", shown as " & "
// again in the edit dialogs, and listed as " &  " (same length, so columns stay aligned).
QString DoubleAmpersands(const QString& text);      // " & " -> " && ", for storing
QString SingleAmpersands(const QString& text);      // " && " -> " & ", for the edit dialogs
QString ListingAmpersands(const QString& line);     // " && " -> " &  ", for the listing

// One wrapped segment of one cell.
struct clSegment {
    int ColNum = 0;
    QString FullText;
    QString SegmentText;     // padded with blanks to ColWidth
    int ColWidth = 0;
    int LineNum = 0;         // 1-based line within its cell
    int StartPos = 0;        // 1-based position in FullText
    int TextLength = 0;      // length before padding; the next segment starts at StartPos + TextLength
};

// The segments of one row, in insertion order, each under the key "<LineNum>_<ColNum>".
class clSegments {
public:
    // Makes the segment of text that starts at startPos and stores it; a key already there shows
    // "Add Error" and adds nothing.
    const clSegment* Add(int colNum, const QString& text, int startPos, int colWidth, int lineNum);
    int Count() const { return static_cast<int>(m_items.size()); }
    // The segment under key, or an empty segment (not stored) for a key that is not there.
    clSegment Item(const QString& key) const;
    clSegment Item(int position) const;             // 1-based
    void Remove(const QString& key);
    std::vector<clSegment>::const_iterator begin() const { return m_items.begin(); }
    std::vector<clSegment>::const_iterator end() const { return m_items.end(); }

    // The next segment of text from start (1-based) for a column width characters wide: the rest when it
    // fits, else the window up to and including its last blank, else the window cut hard.
    static QString GetSegmentText(const QString& text, int start, int width);

private:
    std::vector<clSegment> m_items;
    QHash<QString, int> m_index;
};

// The segments of one grid row.
class clLine {
public:
    clSegments& Segments() { return m_segments; }
    const clSegments& Segments() const { return m_segments; }

private:
    clSegments m_segments;
};

// Column widths in characters: a grid column W twips wide in a grid G twips wide gets Int(W / G * 80).
// A column narrower than one character is listed one character wide, so that its wrap still advances and
// every listing ends.
int ListingWidth(double columnTwips, double gridTwips);

// The heading line: 10 blanks, then per column its caption padded to width + 1, or cut to width - 1
// and followed by two blanks when it does not fit.
QString HeadingLine(const QStringList& captions, const std::vector<int>& widths);

// The listing lines of one row (without line ends): 10 blanks, then each cell's segment for that line
// padded to its width and one blank; " && " listed as " &  ".
QStringList RowLines(const QStringList& cells, const std::vector<int>& widths);

// What one listing holds: the title, the heading line and each row's lines.
struct Listing {
    QString title;
    QString headings;
    std::vector<QStringList> rows;
};

// The listing as a text file's content: the title after 10 blanks, an empty line, the headings, an empty
// line, then every row's lines followed by an empty line; each line ends in CR LF.
QString ListingText(const Listing& listing);

// The page bodies of the printed listing: each page carries at most 51 listing lines, every row is
// followed by an empty line except where the row ended exactly on a full page. Each body's lines end
// in CR LF.
QStringList ListingPages(const Listing& listing);

// Prints the listing as one print job: per page its headings, its body and its number. A listing
// without rows still gets its page of headings.
void PrintListing(Printer& printer, const Listing& listing);

}  // namespace kv
