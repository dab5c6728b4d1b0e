/*
 * Stands in for the real services in tests: each call is recorded in a public list and answered
 * from a matching queue, front first. A message box with a queued answer is marked expected;
 * otherwise it gets a cautious answer and shows up in unexpectedBoxes. Input and file dialogs with
 * an empty queue answer as if cancelled. Every printer it hands out writes to the one shared
 * printLog, so a test reads everything printed in one place.
 */
#include "platform/scripted_services.h"

#include "platform/apperror.h"

#include <QDir>

namespace kv {

ScriptedServices::ScriptedServices() = default;
ScriptedServices::~ScriptedServices() = default;

QStringList ScriptedServices::unexpectedBoxes() const {
    QStringList out;
    for (const RecordedBox& b : boxes)
        if (!b.expected) out << b.title + QStringLiteral(": ") + b.text;
    return out;
}

int ScriptedServices::messageBox(const QString& text, int style, const QString& title) {
    // answer 0 is only a placeholder; both branches below set it.
    RecordedBox box{title, text, style, 0, !boxAnswers.empty()};
    if (box.expected) {
        box.answer = boxAnswers.front();
        boxAnswers.pop_front();
    } else {
        // The low three bits pick the button set; with nothing queued, vbYesNoCancel gets vbCancel
        // and vbYesNo gets vbNo.
        switch (style & 0x7) {
        case vbOKCancel:
        case vbRetryCancel:
        case vbYesNoCancel: box.answer = vbCancel; break;
        case vbYesNo: box.answer = vbNo; break;
        case vbAbortRetryIgnore: box.answer = vbAbort; break;
        default: box.answer = vbOK; break;
        }
    }
    boxes.push_back(box);
    return box.answer;
}

QString ScriptedServices::inputBox(const QString& prompt, const QString&, const QString&) {
    inputPrompts << prompt;
    // A null string is what the real input box returns on cancel.
    if (inputAnswers.empty()) return QString();
    QString a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

void ScriptedServices::chooseFile(const QString& path) {
    FileDialogResult r;
    r.cancelled = false;
    // Stored with forward slashes, as the real dialog returns its path.
    r.path = QDir::fromNativeSeparators(path);
    fileAnswers.push_back(r);
}

void ScriptedServices::cancelFileDialog() { fileAnswers.push_back(FileDialogResult{}); }

FileDialogResult ScriptedServices::fileDialog(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (fileAnswers.empty()) return FileDialogResult{};
    FileDialogResult r = fileAnswers.front();
    fileAnswers.pop_front();
    return r;
}

std::unique_ptr<Printer> ScriptedServices::printer() {
    if (noPrinter) throw AppError(err::PrinterError, QStringLiteral("Printer error"));
    return std::make_unique<RecordingPrinter>(printLog);
}

void ScriptedServices::showHelp(const QString& helpFolder, const QString& page) { helpShown << QDir(helpFolder).filePath(page); }

bool ScriptedServices::openDocument(const QString& path) {
    openedDocuments << path;
    return openDocumentResult;
}

void ScriptedServices::setBusy(bool busy) {
    // busyDepth tracks nesting (true raises it, false lowers it); busyCalls counts only the true
    // calls.
    busyDepth += busy ? 1 : -1;
    if (busy) ++busyCalls;
}

}  // namespace kv
