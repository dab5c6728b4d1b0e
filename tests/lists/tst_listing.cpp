/*
 * Exercises the plain-text listing helpers and the printing path built on them: the ampersand
 * rules for stored, shown and listed text, the cutting of a cell into column-wide segments, the
 * row and heading lines set after a ten-blank margin, the character widths given to grid columns,
 * and the split of the listing text into pages sent to a recording printer. The helpers in the
 * anonymous namespace build listings whose rows each hold exactly one line, so expected line and
 * page counts follow directly from the row count. Each data function feeds a row table to the slot
 * of the same name, which QTest runs once per row.
 */
#include "lists/listing.h"
#include "platform/printer.h"
#include "platform/scripted_services.h"

#include <QTest>

using namespace kv;

namespace {

// Left margin of ten blanks that every expected row, heading and text line in these tests starts
// with.
const QString M(10, QLatin1Char(' '));
// Pads a cell to its column width and adds the one blank that separates columns, so pad("ab", 3)
// gives "ab" followed by two blanks.
QString pad(const QString& s, int width) { return s.leftJustified(width, QLatin1Char(' ')) + QLatin1Char(' '); }

// Every row gets a single margin-prefixed line, so a listing of n rows lists 2n lines once each
// row's empty line is counted; zero rows leaves only title and headings.
Listing oneLineRows(int rows) {
    Listing l;
    l.title = QStringLiteral("The Test Listing As Of 02-Jan-03");
    l.headings = M + QStringLiteral("Item ");
    for (int r = 1; r <= rows; ++r) l.rows.push_back({M + QStringLiteral("row %1").arg(r)});
    return l;
}

}  // namespace

class TestListing : public QObject {
    Q_OBJECT
private slots:
    // Rule 0 doubles a lone ampersand for storage, rule 1 turns a stored pair back into one for
    // dialogs, and rule 2 blanks the second of a pair for listings; an ampersand touching a letter
    // is left as typed by the first two rules.
    void ampersandRule_data() {
        QTest::addColumn<int>("rule");      // 0 store, 1 dialog, 2 listing
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("store") << 0 << "Bob & Ann & Cy" << "Bob && Ann && Cy";
        // Two ampersands share the blank between them, so only the first one counts as standing
        // alone and is doubled.
        QTest::newRow("store shares a blank") << 0 << "a & & b" << "a && & b";
        QTest::newRow("store leaves a&b") << 0 << "R&D and a &b" << "R&D and a &b";
        QTest::newRow("store keeps a typed &&") << 0 << "a && b" << "a && b";
        QTest::newRow("dialog") << 1 << "Bob && Ann" << "Bob & Ann";
        // The same shared-blank rule: only the first pair is followed by a blank that belongs to
        // it alone, so only it is made single.
        QTest::newRow("dialog twice in a row") << 1 << "a && && b" << "a & && b";
        QTest::newRow("dialog leaves &&x") << 1 << "x &&y" << "x &&y";
        QTest::newRow("listing keeps the length") << 2 << "a && b" << "a &  b";
        QTest::newRow("listing twice in a row") << 2 << "a && && b" << "a &  &  b";
    }
    void ampersandRule() {
        QFETCH(int, rule);
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Selects the helper from the rule column: 0 and 1 change the length, 2 must not.
        const QString got = rule == 0 ? DoubleAmpersands(in) : rule == 1 ? SingleAmpersands(in) : ListingAmpersands(in);
        QCOMPARE(got, out);
        // The listing rule swaps one character for one, so a cell keeps the length its column
        // width was worked out from.
        if (rule == 2) QCOMPARE(got.size(), in.size());
    }

    // Start counts from one, and a window of width characters is cut after its last blank, or hard
    // at the width when it holds none.
    void segmentText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("segment");
        // A cell that is empty, or a start past its end, gives width blanks, while text that fits
        // is returned without padding.
        QTest::newRow("empty cell") << "" << 1 << 5 << "     ";
        QTest::newRow("fits") << "abc" << 1 << 5 << "abc";
        QTest::newRow("wraps after the last blank") << "hello big world" << 1 << 10 << "hello big ";
        // The blank that closes the window is kept as the segment's last character.
        QTest::newRow("blank at the window's end") << "abcd efgh" << 1 << 5 << "abcd ";
        QTest::newRow("long word cut hard") << "abcdefghij" << 1 << 4 << "abcd";
        // Start 7 is the first letter of the second word, and the five remaining characters fit in
        // a width of 8.
        QTest::newRow("continues from start") << "hello world" << 7 << 8 << "world";
        QTest::newRow("start beyond the end") << "abc" << 5 << 3 << "   ";
        QTest::newRow("one-character column") << "ab c" << 1 << 1 << "a";
        // The two line-break characters fill window places like any other, so six characters reach
        // into the next word.
        QTest::newRow("line break is a character") << "ab\r\ncd ef" << 1 << 6 << "ab\r\ncd";
    }
    void segmentText() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, width);
        QFETCH(QString, segment);
        QCOMPARE(clSegments::GetSegmentText(text, start, width), segment);
    }

    void segmentsCollection() {
        clSegments s;
        // The arguments are placed so the two calls cut one text into its first and second
        // segments with width 8.
        s.Add(1, QStringLiteral("hello world"), 1, 8, 1);
        s.Add(1, QStringLiteral("hello world"), 7, 8, 2);
        QCOMPARE(s.Count(), 2);
        // Segments are keyed by the last Add argument, an underscore and the first; unlike
        // GetSegmentText, a stored segment is padded to the width.
        QCOMPARE(s.Item(QStringLiteral("2_1")).SegmentText, QStringLiteral("world   "));
        // The first segment cut from the window of 8 is the first word and its blank, six
        // characters.
        QCOMPARE(s.Item(QStringLiteral("1_1")).TextLength, 6);
        QCOMPARE(s.Item(QStringLiteral("3_1")).LineNum, 0);          // missing: an empty segment
        // Message boxes are recorded by the scripted services instead of being shown, so the
        // failure can be read back.
        ScopedScriptedServices boxes;
        QVERIFY(!s.Add(1, QStringLiteral("x"), 1, 8, 2));               // the key is there already
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes[0].title, QStringLiteral("Add Error"));
        // After removal the other segment is the only one left, and Item by position reaches it at
        // 1.
        s.Remove(QStringLiteral("1_1"));
        QCOMPARE(s.Item(1).LineNum, 2);
    }

    // A row takes as many lines as its tallest cell needs; every line is the margin and then each
    // cell's segment padded by pad.
    void rowLines_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits, padded") << QStringList{"Ring"} << QList<int>{10} << QStringList{M + pad("Ring", 10)};
        QTest::newRow("wraps at blanks") << QStringList{"the quick brown fox"} << QList<int>{10}
                                         << QStringList{M + pad("the quick ", 10), M + pad("brown fox", 10)};
        QTest::newRow("word longer than the column")
            << QStringList{"abcdefghijkl"} << QList<int>{5} << QStringList{M + pad("abcde", 5), M + pad("fghij", 5), M + pad("kl", 5)};
        // Width 3 cuts the first cell after each blank into one-letter segments until the last
        // three characters fit whole, so the narrower cell supplies blanks on the second and third
        // lines.
        QTest::newRow("shorter cell gives blanks")
            << QStringList{"a b c d", "x"} << QList<int>{3, 2}
            << QStringList{M + pad("a", 3) + pad("x", 2), M + pad("b", 3) + pad("", 2), M + pad("c d", 3) + pad("", 2)};
        QTest::newRow("empty cells, one line") << QStringList{"", ""} << QList<int>{3, 4} << QStringList{M + pad("", 3) + pad("", 4)};
        // The stored pair is listed as one ampersand and a blank, so the cell keeps its stored
        // length.
        QTest::newRow("stored && listed with two blanks")
            << QStringList{"Bob && Ann"} << QList<int>{12} << QStringList{M + pad("Bob &  Ann", 12)};
        QTest::newRow("exactly the width") << QStringList{"abcde"} << QList<int>{5} << QStringList{M + pad("abcde", 5)};
        // A column narrower than one character is listed one character wide, and the listing ends.
        QTest::newRow("zero-width column ends")
            << QStringList{"ab c"} << QList<int>{0} << QStringList{M + "a ", M + "b ", M + "  ", M + "c "};
    }
    void rowLines() {
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, widths);
        QFETCH(QStringList, lines);
        QCOMPARE(RowLines(cells, std::vector<int>(widths.begin(), widths.end())), lines);
    }

    // Each caption keeps at most width minus one characters, so a blank always stays between a
    // caption and the next column's.
    void headingLine_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QString>("line");
        QTest::newRow("padded") << QStringList{"Item", "Person"} << QList<int>{6, 8} << M + "Item   Person   ";
        // Width 3 keeps two characters, which pad then fills out to three and follows with the
        // separating blank.
        QTest::newRow("as long as the width loses a character") << QStringList{"Seq"} << QList<int>{3} << M + "Se  ";
        QTest::newRow("longer is cut") << QStringList{"Directions"} << QList<int>{5} << M + "Dire  ";
        // Width 1 keeps no character of the caption, leaving only blanks; width 0 is treated like
        // 1.
        QTest::newRow("one character wide") << QStringList{"Seq"} << QList<int>{1} << M + "  ";
        QTest::newRow("zero wide is one wide") << QStringList{"Seq"} << QList<int>{0} << M + "  ";
    }
    void headingLine() {
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, widths);
        QFETCH(QString, line);
        QCOMPARE(HeadingLine(captions, std::vector<int>(widths.begin(), widths.end())), line);
    }

    // Columns are given in twips of the same grid; the whole grid is 80 characters wide, a share
    // is cut down to a whole number of characters, and no column is narrower than one.
    void widths_data() {
        QTest::addColumn<double>("grid");
        QTest::addColumn<double>("column");
        QTest::addColumn<int>("chars");
        // Who gets what in a 12000-twip grid: Item 0.6 and Person 0.36 of 12000 - 315.
        QTest::newRow("item") << 12000.0 << 0.6 * 11685 << 46;
        // 0.36 of 11685 is about 4207 twips, and 4207 / 12000 * 80 is about 28.04, which gives 28.
        QTest::newRow("person") << 12000.0 << 0.36 * 11685 << 28;
        // About 11.7 twips gives well under one character, so the minimum of one applies.
        QTest::newRow("hidden ID sliver") << 12000.0 << 0.001 * 11685 << 1;
        QTest::newRow("whole grid") << 9000.0 << 9000.0 << 80;
        // A grid of zero width still yields one character instead of a division by zero.
        QTest::newRow("no grid") << 0.0 << 100.0 << 1;
    }
    void widths() {
        QFETCH(double, grid);
        QFETCH(double, column);
        QFETCH(int, chars);
        QCOMPARE(ListingWidth(column, grid), chars);
    }

    // Sweeps grid widths in steps of 137 twips and checks the two shares stay within 47 and 28
    // characters for each grid.
    void whoGetsWhatWidthsNeverExceedTheirShare() {
        for (double g = 2000; g < 40000; g += 137) {
            QVERIFY(ListingWidth(0.6 * std::round(g - 315), g) <= 47);
            QVERIFY(ListingWidth(0.36 * std::round(g - 315), g) <= 28);
        }
    }

    void text() {
        Listing l = oneLineRows(0);
        l.rows = {{M + "a", M + "b"}, {M + "c"}};
        // Lines end in a carriage return and line feed; the title gets the margin, an empty line
        // follows title and headings, and each row's lines are followed by an empty line.
        QCOMPARE(ListingText(l), M + l.title + "\r\n\r\n" + l.headings + "\r\n\r\n" + M + "a\r\n" + M + "b\r\n\r\n" + M + "c\r\n\r\n");
    }

    void pages_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("linesPerPage");
        // Each one-line row takes two lines with its empty line; the 51st line sends the page.
        QTest::newRow("one row") << 1 << QList<int>{2};
        QTest::newRow("25 rows fill 50 lines") << 25 << QList<int>{50};
        QTest::newRow("26th row ends the page, its empty line dropped") << 26 << QList<int>{51};
        // The 27th row starts the second page with its line and its empty line.
        QTest::newRow("27 rows") << 27 << QList<int>{51, 2};
        QTest::newRow("none") << 0 << QList<int>{};
    }
    void pages() {
        QFETCH(int, rows);
        QFETCH(QList<int>, linesPerPage);
        // Pages hold only row lines, which is why one row makes a two-line page; the title,
        // headings and page number are added when printing.
        const QStringList pages = ListingPages(oneLineRows(rows));
        QList<int> counts;
        // Lines are counted by their line-break pairs, so an empty line counts like any other.
        for (const QString& p : pages) counts << static_cast<int>(p.count(QStringLiteral("\r\n")));
        QCOMPARE(counts, linesPerPage);
        if (rows == 27) {
            QVERIFY(pages[0].endsWith(M + "row 26\r\n"));
            QVERIFY(pages[1].startsWith(M + "row 27\r\n"));
        }
    }

    // A single row of 60 lines is split mid-row, since no whole row fits on one page.
    void longRowSpansPages() {
        Listing l = oneLineRows(0);
        QStringList row;
        for (int i = 1; i <= 60; ++i) row << M + QString::number(i);
        l.rows = {row};
        const QStringList pages = ListingPages(l);
        QCOMPARE(pages.size(), 2);
        // The first page takes the row's first 51 lines, and the empty line is not reached there.
        QCOMPARE(pages[0].count(QStringLiteral("\r\n")), 51);
        QCOMPARE(pages[1].count(QStringLiteral("\r\n")), 10);    // 9 lines and the row's empty line
    }

    // Prints through a recorder that logs documents, pages and the lines on each page; blank
    // printed lines are skipped before comparing.
    void printsPagesWithTheirFrame() {
        auto log = std::make_shared<PrintLog>();
        RecordingPrinter printer(log);
        PrintListing(printer, oneLineRows(27));
        QCOMPARE(log->documents, 1);
        QCOMPARE(log->pages, 2);
        QStringList p1;
        for (const QString& s : log->pageLines(1))
            if (!s.trimmed().isEmpty()) p1 << s;
        QCOMPARE(p1.first().trimmed(), QStringLiteral("The Test Listing As Of 02-Jan-03"));
        QCOMPARE(p1.at(1), M + "Item ");
        QCOMPARE(p1.at(2), M + "row 1");
        // The last non-blank line of each page is its number set between dashes.
        QCOMPARE(p1.last().trimmed(), QStringLiteral("-1-"));
        QVERIFY(log->pageLines(2).join(QLatin1Char('|')).contains(M + "row 27"));
        QCOMPARE(log->pageLines(2).last().trimmed(), QStringLiteral("-2-"));
    }

    // Even with no rows, printing gives one page, carrying the headings.
    void emptyListingPrintsItsHeadings() {
        auto log = std::make_shared<PrintLog>();
        RecordingPrinter printer(log);
        PrintListing(printer, oneLineRows(0));
        QCOMPARE(log->pages, 1);
        QVERIFY(log->pageLines(1).contains(M + "Item "));
    }
};

QTEST_MAIN(TestListing)
#include "tst_listing.moc"
