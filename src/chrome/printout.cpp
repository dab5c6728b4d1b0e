/*
 * Turns a screen's labelled fields and check boxes into numbered plain text and sends it to the
 * printer or to a chosen text file. ScreenRecordText reads the controls by index into items and
 * checks, RecordText lays out the heading, items and checks, and appendItem wraps each value at
 * about 80 characters. CreatePrintDoc and CreateFileDoc both leave the text in gsPrintDoc;
 * SaveFile asks for a file, checks its export verdict before building the text, and writes it as
 * UTF-8. PrintHeadings and PrintPageNumber serve printouts laid out page by page; like the others
 * they report failures in a box rather than throwing.
 */
#include "chrome/printout.h"

#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "session/globals.h"
#include "session/screen.h"
#include "storage/exportverdict.h"
#include "storage/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kv {

namespace {

// The error number thrown when a label, field or check slot of the screen is empty.
constexpr long ControlArrayElementMissing = 340;

const QString CrLf = QStringLiteral("\r\n");

// One numbered item: prefix, value and its separating line.
void appendItem(QString& out, int number, const RecordTextItem& item) {
    // Example: item 3 labelled "Notes" gives "     3.  Notes - ", 17 characters.
    const QString prefix = QStringLiteral("     ") + Str(number) + QStringLiteral(".  ") + item.label + QStringLiteral(" - ");
    // Continuation lines start under the label's first character for items 1 to 99.
    const QString indent(number <= 9 ? 10 : 11, QLatin1Char(' '));
    // Positions count characters, not UTF-16 units, so a break never splits a character in two.
    const qint64 w = prefix.toUcs4().size();
    const QList<uint> v = item.value.toUcs4();
    const qint64 n = v.size();

    // Short case: the whole value fits after the prefix within 80 characters; with w = 17 that
    // means a value of at most 62 characters.
    if (n < 80 - w) {
        if (!item.value.contains(CrLf)) {
            // A single line is followed by a line of five blanks as the separator.
            out += prefix + item.value + CrLf + QStringLiteral("     ") + CrLf;
            return;
        }
        // Embedded CRLFs are kept as line breaks. Example: "a\r\nb\r\n" gives the prefix line with
        // a, an indented b, then the closing blank line.
        const QStringList parts = item.value.split(CrLf);
        out += prefix + parts[0] + CrLf;
        for (qsizetype k = 1; k < parts.size(); ++k) {
            if (k == parts.size() - 1 && parts[k].isEmpty()) break;   // a break at the very end adds no line
            out += indent + parts[k] + CrLf;
        }
        out += CrLf;
        return;
    }

    // Positions from 1, as the wrapping rules count them.
    const auto at = [&](qint64 pos) -> uint { return pos >= 1 && pos <= n ? v[pos - 1] : 0; };
    // piece clamps its range to the value and returns an empty string when the range is reversed,
    // so a line ending at 0 yields no text.
    const auto piece = [&](qint64 from, qint64 to) -> QString {
        from = std::max<qint64>(from, 1);
        to = std::min(to, n);
        if (to < from) return {};
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(v.constData()) + from - 1, to - from + 1);
    };
    // The first line break at or after a position; remembered, since the search runs once per line.
    qint64 searchedFrom = 0, found = 0;
    // The cached answer is reused when from is at or past the last search start and the break
    // found (or its absence) still lies at or after from; no break after an earlier start means
    // none after a later one. k is the 1-based position of the \r.
    const auto lineBreakFrom = [&](qint64 from) -> qint64 {
        if (searchedFrom > 0 && from >= searchedFrom && (found == 0 || found >= from)) return found;
        searchedFrom = from;
        found = 0;
        for (qint64 k = from; k < n; ++k)
            if (v[k - 1] == '\r' && v[k] == '\n') {
                found = k;
                break;
            }
        return found;
    };

    out += prefix;
    // The first line may run to position 85 - w of the value, each later one 80 positions past
    // where the previous ended; with w = 17 the first line holds up to 68 characters.
    qint64 s = 1, e = 85 - w;
    while (s <= n) {
        const qint64 p = lineBreakFrom(s);
        // A CRLF before the line's end ends the line there; one at or past e is left for a later
        // line.
        const bool atLineBreak = p > 0 && p < e;
        QString text;
        if (atLineBreak) {
            text = piece(s, p - 1);
        } else {
            // Look back up to 20 positions for a blank to break after; none found is a hard break.
            const qint64 last = e;
            // Example: e = 68 and the nearest blank at 64: the line is positions 1 to 64, the next
            // starts at 65 and may run to 144. With no blank in 48 to 68 the line breaks hard at
            // 68.
            for (qint64 j = last; j >= last - 20; --j) {
                if (j < 1) {
                    // Only the first line can get here, when a long prefix leaves e at 20 or less;
                    // below 20 the line is emptied, so the prefix stands alone and the value
                    // starts on the next line.
                    if (e < 20) e = 0;
                    break;
                }
                if (at(j) == ' ') {
                    e = j;
                    break;
                }
            }
            text = piece(s, e);
        }
        out += (s > 1 ? indent : QString()) + text + CrLf;
        if (atLineBreak) {
            // Skips both characters of the CRLF; the next line may run to position p + 80.
            s = p + 2;
            e = p;
        } else {
            s = e + 1;
            while (s <= n && at(s) == ' ') ++s;
        }
        e += 80;
    }
    out += CrLf;
}

QString controlArrayError(size_t index) { return QStringLiteral("Control array element '%1' doesn't exist").arg(index); }

}  // namespace

QString RecordText(const QString& caption, const std::vector<RecordTextItem>& items, const std::vector<RecordTextCheck>& checks,
                   RecordTextVariant variant, const QDate& today) {
    // Heading: the caption line and the date line, each after five blanks, then a blank line.
    QString out = QStringLiteral("     The ") + caption + CrLf + QStringLiteral("     For ") + MediumDate(today) + CrLf + CrLf;
    for (size_t i = 0; i < items.size(); ++i) appendItem(out, int(i) + 1, items[i]);
    // Export puts two more blank lines between the items and the checks; Print instead indents the
    // checks one blank further.
    if (variant == RecordTextVariant::Export) out += CrLf + CrLf;
    const QString checkIndent(variant == RecordTextVariant::Print ? 6 : 5, QLatin1Char(' '));
    for (const RecordTextCheck& c : checks)
        out += checkIndent + c.caption + QStringLiteral(" - ") + (c.checked ? QStringLiteral("Yes") : QStringLiteral("No")) + CrLf;
    out += CrLf;
    return out;
}

QString ScreenRecordText(const Screen& screen, RecordTextVariant variant, const QDate& today) {
    std::vector<RecordTextItem> items;
    // Labels pair with fields by index; a missing field, a missing label or fewer labels than
    // fields throws ControlArrayElementMissing naming the index.
    for (size_t i = 0; i < screen.txtFields.size(); ++i) {
        if (!screen.txtFields[i]) throw AppError(ControlArrayElementMissing, controlArrayError(i));
        if (i >= screen.lblLabels.size() || !screen.lblLabels[i]) throw AppError(ControlArrayElementMissing, controlArrayError(i));
        items.push_back({Text(screen.lblLabels[i]), Text(screen.txtFields[i])});
    }
    std::vector<RecordTextCheck> checks;
    for (size_t i = 0; i < screen.chkFields.size(); ++i) {
        if (!screen.chkFields[i]) throw AppError(ControlArrayElementMissing, controlArrayError(i));
        // Any state other than Unchecked, partially checked included, prints as Yes.
        checks.push_back({Text(screen.chkFields[i]), screen.chkFields[i]->checkState() != Qt::Unchecked});
    }
    return RecordText(screen.Caption(), items, checks, variant, today);
}

void ShowNoPrinterMsg() {
    MsgBox(QStringLiteral("No printer is configured for this computer so you will not be able to print anything."),
           vbOKOnly | vbInformation, QStringLiteral("No Printer"));
}

namespace {

// The verdict on a file an export may not write, in words: the definition file keeps the words it always had;
// any other file is named as the person chose it.
void showExportRefusal(const QString& path, const files::ExportVerdict& verdict) {
    using Is = files::ExportVerdict::Is;
    const QString chosen = files::shown(path), database = files::shown(verdict.database);
    const QString unseen = QStringLiteral(" may be a household database: the program cannot read all of it to tell.");
    QString what = QStringLiteral("SplashDef.txt is a protected file.");
    if (verdict.is == Is::KeptForHousehold) what = chosen + QStringLiteral(" is a file the program keeps for the household.");
    // When the verdict names no database, the message speaks of the chosen file alone.
    if (verdict.is == Is::HouseholdDatabase)
        what = verdict.database.isEmpty() ? chosen + QStringLiteral(" is a household database.")
                                          : chosen + QStringLiteral(" belongs to the household database ") + database + QLatin1Char('.');
    if (verdict.is == Is::MayBeHouseholdDatabase)
        what = verdict.database.isEmpty() ? chosen + unseen
                                          : chosen + QStringLiteral(" belongs to ") + database + QStringLiteral(", which") + unseen;
    if (verdict.is == Is::ChangeRecord) what = chosen + QStringLiteral(" is the record of a change under way.");
    if (verdict.is == Is::HeldForChange)
        what =
            chosen + QStringLiteral(" is kept for a change under way, whose record is ") + files::shown(verdict.record) + QLatin1Char('.');
    MsgBox(what + QStringLiteral("  You are not allowed to overwrite it.  Select a different filename and you will be able to save "
                                 "your file and proceed."),
           vbOKOnly | vbInformation, QStringLiteral("Protected File"));
}

}  // namespace

void CreatePrintDoc(Screen& screen, const QDate& today) {
    try {
        // Cleared first, so if building the text throws, gsPrintDoc is left empty rather than
        // holding an earlier record.
        gsPrintDoc.clear();
        gsPrintDoc = ScreenRecordText(screen, RecordTextVariant::Print, today);
        // Six blank lines go above the text on paper only; gsPrintDoc keeps the text without them.
        const QString text = CrLf.repeated(6) + gsPrintDoc;
        std::unique_ptr<Printer> printer = services().printer();
        // A fixed-pitch font, so the character-count wrapping of appendItem lines up on paper.
        printer->FontName = QStringLiteral("Courier New");
        printer->FontBold = true;
        printer->FontSize = 10;
        printer->Print(text);
        printer->EndDoc();
    } catch (const AppError& e) {
        // A PrinterError gets the no-printer message; any other error gets a box titled after this
        // function.
        if (e.number() == err::PrinterError) ShowNoPrinterMsg();
        else ShowErrorBox(e, QStringLiteral("CreatePrintDoc Error"));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("CreatePrintDoc Error"));
    }
}

QString CreateFileDoc(Screen& screen, const QDate& today) {
    try {
        gsPrintDoc.clear();
        gsPrintDoc = ScreenRecordText(screen, RecordTextVariant::Export, today);
        return gsPrintDoc;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("CreateFileDoc Error"));
        // Empty on failure; SaveFile relies on that to write nothing.
        return QString();
    }
}

// Asks for the verdict alone and shows no message, unlike ExportTargetFor.
bool ExportMayNotWrite(const QString& path) { return !files::exportVerdict(files::ExportTarget(path)).mayWrite(); }

std::unique_ptr<files::ExportTarget> ExportTargetFor(const QString& path) {
    auto target = std::make_unique<files::ExportTarget>(path);
    const files::ExportVerdict verdict = files::exportVerdict(*target);
    // A refused path yields null after its message, so callers just stop.
    if (verdict.mayWrite()) return target;
    showExportRefusal(path, verdict);
    return nullptr;
}

QString ExportFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when Documents is unknown or is not an existing folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The text is written as UTF-8 bytes through the target.
void WriteTextFile(const files::ExportTarget& target, const QString& text) { target.write(text.toUtf8()); }

QString ChooseTextFile(Screen& screen) {
    FileDialogRequest& dialog = screen.cdDialog;
    // A save dialog for .txt files that starts in ExportFolder; filterIndex 1 picks the only
    // filter.
    dialog.save = true;
    dialog.initialDir = ExportFolder();
    dialog.title = QStringLiteral("Save As");
    dialog.defaultExt = QStringLiteral("txt");
    dialog.filter = QStringLiteral("Text File (*.txt)|*.txt");
    dialog.filterIndex = 1;
    // Only a name chosen now counts, never one the dialog kept from an earlier use.
    const FileDialogResult chosen = services().fileDialog(dialog);
    // Cancel and an empty name are treated alike: a message and an empty result.
    if (chosen.cancelled || chosen.path.isEmpty()) {
        MsgBox(QStringLiteral("No filename was specified.  No file was saved."), vbOKOnly | vbInformation, QStringLiteral("No Filename"));
        return QString();
    }
    // The chosen path is stored back on the screen's request.
    dialog.fileName = chosen.path;
    return chosen.path;
}

void SaveFile(Screen& screen, const QDate& today) {
    try {
        const QString path = ChooseTextFile(screen);
        if (path.isEmpty()) return;
        // The file is checked before the text is built, so a refused file shows only the refusal.
        const auto target = ExportTargetFor(path);
        if (!target) return;
        const QString text = CreateFileDoc(screen, today);
        // The record text is never empty; empty means building it failed and its box said so. An
        // existing file is then left as it was rather than replaced by nothing.
        if (text.isEmpty()) return;
        // One more CRLF after the record's own closing blank line.
        WriteTextFile(*target, text + CrLf);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("SaveFile Error"));
    }
}

void PrintHeadings(Printer& printer, const QString& sTitle, const QString& sHeadings, int iPage) {
    try {
        printer.FontName = QStringLiteral("Courier New");
        printer.FontBold = true;
        printer.FontSize = 10;
        // Page 1 uses the page already open; each later page starts a new one first.
        if (iPage > 1) printer.NewPage();
        printer.FontUnderline = true;
        // Centres the title: half the page width less half the title's width, in the printer's
        // scale.
        printer.CurrentX = printer.ScaleWidth() / 2 - printer.TextWidth(sTitle) / 2;
        // The title stands 1440 units from the top, then three empty lines come before the
        // underlined headings.
        printer.CurrentY = 1440;
        printer.Print(sTitle);
        for (int i = 0; i < 3; ++i) printer.Print(QString());
        printer.Print(sHeadings);
        // Underline goes off before this blank line, so what follows prints plain.
        printer.FontUnderline = false;
        printer.Print(QString());
    } catch (const AppError& e) {
        if (e.number() == err::PrinterError) ShowNoPrinterMsg();
        else ShowErrorBox(e, QStringLiteral("PrintHeadings Error"));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("PrintHeadings Error"));
    }
}

void PrintPageNumber(Printer& printer, int iPage) {
    try {
        // The number starts at the middle of the page, 14400 units from the top; page 3 prints
        // "-3-".
        printer.CurrentX = printer.ScaleWidth() / 2;
        printer.CurrentY = 14400;
        printer.Print(QLatin1Char('-') + QString::number(iPage) + QLatin1Char('-'));
    } catch (const AppError& e) {
        if (e.number() == err::PrinterError) ShowNoPrinterMsg();
        else ShowErrorBox(e, QStringLiteral("PrintPageNumber Error"));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("PrintPageNumber Error"));
    }
}

}  // namespace kv
