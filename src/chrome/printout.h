#pragma once
#include "storage/exporttarget.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

// Printing and text export of the record a screen shows, and the frame of the list screens' grid pages.
namespace kv {

class Printer;
class Screen;

// The plain-text rendering of one record, as printed and as exported.
enum class RecordTextVariant { Print, Export };

struct RecordTextItem {
    QString label;     // the label's caption, ending in ":"
    QString value;     // the field's text; line breaks are CR LF
};

struct RecordTextCheck {
    QString caption;
    bool checked;      // checked or greyed
};

// Two title lines, one numbered item per field (long values wrapped near column 80, a value's own line
// breaks kept) and a "Yes"/"No" line per check box; every line ends in CR LF. A value of any length is
// wrapped whole.
QString RecordText(const QString& caption, const std::vector<RecordTextItem>& items, const std::vector<RecordTextCheck>& checks,
                   RecordTextVariant variant, const QDate& today);

// The record text of the screen's current record (txtFields with their lblLabels, chkFields). Throws
// AppError when a field has no label.
QString ScreenRecordText(const Screen& screen, RecordTextVariant variant, const QDate& today);

// Prints the shown record as one print job ("No Printer" when there is none). gsPrintDoc keeps the text.
void CreatePrintDoc(Screen& screen, const QDate& today = QDate::currentDate());
// The export text of the shown record, also left in gsPrintDoc; "" after showing "CreateFileDoc Error".
QString CreateFileDoc(Screen& screen, const QDate& today = QDate::currentDate());
// Asks for a text file and writes the export text of the shown record into it, whole or not at all.
// Refuses the files the household keeps with "Protected File".
void SaveFile(Screen& screen, const QDate& today = QDate::currentDate());
// Asks for the text file to save into with the screen's dialog ("Save As", text files, opening in
// ExportFolder); an empty path after the "No Filename" box when none was chosen.
QString ChooseTextFile(Screen& screen);
// Where the dialogs that write a file of the person's open: the desktop's documents folder, or the home
// folder where there is none.
QString ExportFolder();

// True when no export may write path, by storage's verdict on it (files::exportVerdict).
bool ExportMayNotWrite(const QString& path);
// The exports' one check: the chosen file, followed to its end once and held, so that the write goes to
// the very file checked; none, after "Protected File", when it may not be written. The box names the file
// chosen and says what it is: a file the program keeps, a household database or one that may be, a file
// that belongs to one, the record of a change under way, or a name kept for one; for any "SplashDef.txt" it
// says "SplashDef.txt is a protected file.".
std::unique_ptr<files::ExportTarget> ExportTargetFor(const QString& path);
// Writes text to the file the check reached as UTF-8, replacing it whole or leaving it as it was; AppError
// on failure.
void WriteTextFile(const files::ExportTarget& target, const QString& text);
void ShowNoPrinterMsg();

// Grid printouts: the page's font, title and column headings (a new page from page 2 on) and the
// page number at its foot. Each shows its own error box and leaves the print job to the caller.
void PrintHeadings(Printer& printer, const QString& sTitle, const QString& sHeadings, int iPage);
void PrintPageNumber(Printer& printer, int iPage);

}  // namespace kv
