/*
 * Describes the family-wide cover page screen to the shared record screen and adds its one save
 * check and its printout. Desc builds the whole layout as data: five boxes bound to CoverPage
 * columns, each label ending where its box begins, then the category button layout with the button
 * strip moved down. The constructor hands that description to RecordScreen. QueryText reads every
 * CoverPage row with no parameters, ReadyToSave refuses a save without a main heading, and Print
 * goes through PrintHeadings, which prints the boxes as they stand on screen.
 */
#include "records/frmcoverpage.h"

#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "records/layout.h"
#include "session/globals.h"

namespace kv {

namespace {
// Indices into txtFields, matching the first argument of each Field in Desc; ReadyToSave and
// PrintHeadings read the boxes through them.
constexpr int MainHeading = 0, SubHeading1 = 1, Heading2 = 2, SubHeading2 = 3, CoverDate = 4;
constexpr double BoxLeft = 1980, LabelEnd = 1875, BoxHeight = 285;
// A label runs from its own left edge to LabelEnd, just short of BoxLeft where every box starts:
// labelAt(420, 720) is 1875 - 420 = 1455 wide, while labelAt(1200, 2400) gives the shorter Date
// label 675.
Twips labelAt(double left, double top) { return {left, top, LabelEnd - left, BoxHeight}; }
Twips boxAt(double top, double width) { return {BoxLeft, top, width, BoxHeight}; }
// The button row's top.
constexpr double RowTop = 6440 + 40;
}  // namespace

ScreenDesc frmCoverPage::Desc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmCoverPage");
    s.designCaption = QStringLiteral("Cover Page");
    s.table = QStringLiteral("CoverPage");
    s.addCaption = QStringLiteral("&Add New Cover Page");
    s.deleteText = QStringLiteral("Are you sure you want to delete this cover page information?");
    s.fields = {
        Field(MainHeading, QStringLiteral("Heading1"), QStringLiteral("Main Heading:"),
              {.frame = -1, .labelGeometry = labelAt(420, 720), .geometry = boxAt(720, 5415)}),
        Field(SubHeading1, QStringLiteral("SubHeading1"), QStringLiteral("Sub Heading 1:"),
              {.frame = -1, .labelGeometry = labelAt(420, 1140), .geometry = boxAt(1140, 5415)}),
        Field(Heading2, QStringLiteral("Heading2"), QStringLiteral("Heading 2:"),
              {.frame = -1, .labelGeometry = labelAt(420, 1560), .geometry = boxAt(1560, 5415)}),
        Field(SubHeading2, QStringLiteral("SubHeading2"), QStringLiteral("Sub Heading 2:"),
              {.frame = -1, .labelGeometry = labelAt(420, 1980), .geometry = boxAt(1980, 5415)}),
        Field(CoverDate, QStringLiteral("Date"), QStringLiteral("Date:"),
              {.frame = -1, .labelGeometry = labelAt(1200, 2400), .geometry = boxAt(2400, 2235)}),
    };
    s.ownerMode = OwnerMode::None;
    s.loadPath = LoadPath::CoverShowMe;
    s.noRowsTitle = QStringLiteral("No Cover Page Info");
    s.noRowsText = QStringLiteral("No cover page information was found.");
    s.tracksChanges = false;
    s.touchesTree = false;
    s.attachments = false;
    s.savedEditShowsPosition = false;
    // The strip's top is set after CategoryLayout, which is given the whole description, so the
    // lowered value is the one kept.
    layout::CategoryLayout(s);
    // Its buttons stand a little lower in the strip.
    s.buttonRow.strip.top = RowTop;
    return s;
}

frmCoverPage::frmCoverPage() : RecordScreen(Desc()) {}

// One row set for the whole family: no WHERE clause and no parameters, in keeping with ownerMode
// None.
RecordScreen::RowsQuery frmCoverPage::QueryText() const { return {QStringLiteral("Select * from CoverPage"), {}}; }

bool frmCoverPage::ReadyToSave() {
    // Only the main heading is required; a heading of blanks is still a heading.
    if (!Text(txtFields[MainHeading]).isEmpty()) return true;
    MsgBox(QStringLiteral("No main heading has been entered.  No cover page information can be created."), vbOKOnly | vbInformation,
           QStringLiteral("No Main Heading"));
    return false;
}

void frmCoverPage::mPrint_Click() { PrintHeadings(); }

void frmCoverPage::PrintHeadings() {
    try {
        // The printer object lives until the end of the try block, past EndDoc.
        std::unique_ptr<Printer> printer = services().printer();
        Printer& p = *printer;
        // Every face is bold Courier New; only the size and the italics change between sections.
        auto font = [&p](double size, bool italic) {
            p.FontName = QStringLiteral("Courier New");
            p.FontBold = true;
            p.FontItalic = italic;
            p.FontSize = size;
        };
        auto blankLines = [&p](int n) {
            for (int i = 0; i < n; ++i) p.Print(QString());
        };
        // Half the printable width less half the text's width, in single precision; nothing is
        // clamped, so a text wider than the page starts left of it.
        auto centre = [&p](const QString& text) {
            // With a ScaleWidth of 11000 and a text 3000 wide, CurrentX = 5500 - 1500 = 4000.
            p.CurrentX = static_cast<float>(p.ScaleWidth()) / 2.0f - static_cast<float>(p.TextWidth(text)) / 2.0f;
        };
        auto centred = [&p, &centre](const QString& text) {
            centre(text);
            p.Print(text);
        };

        font(18, false);
        blankLines(10);
        const QString heading = Text(txtFields[MainHeading]);
        centre(heading);
        // CurrentY is set after the ten blank lines, so the main heading's height comes from 1440
        // and not from those lines.
        p.CurrentY = 1440;
        p.Print(heading);
        blankLines(3);

        font(14, false);
        centred(Text(txtFields[SubHeading1]));
        font(12, false);
        blankLines(10);
        centred(Text(txtFields[CoverDate]));
        blankLines(10);

        font(14, false);
        centred(Text(txtFields[Heading2]));
        font(12, false);
        blankLines(2);
        centred(Text(txtFields[SubHeading2]));

        // The contact block of the start-up file, near the foot of the sheet.
        font(10, true);
        // Set absolutely, so the contact block sits at the same height however much the headings
        // above printed.
        p.CurrentY = 13400;
        centred(gsCompany);
        centred(gsAddress);
        // City, a comma and a space, the state, one space, then the zip, all on one line.
        centred(gsCity + QStringLiteral(", ") + gsState + QLatin1Char(' ') + gsZip);
        centred(gsPhone);
        blankLines(2);
        p.EndDoc();
    } catch (const std::exception& e) {
        // Unlike the record printout, a missing printer gets no message of its own here.
        ShowErrorBox(e, QStringLiteral("PrintHeadings Error"));
    }
}

}  // namespace kv
