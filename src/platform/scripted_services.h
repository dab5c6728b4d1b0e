#pragma once
#include "platform/printer.h"
#include "platform/services.h"

#include <QStringList>
#include <QVector>
#include <deque>

namespace kv {

// A box as the scripted services saw it.
struct RecordedBox {
    QString title;
    QString text;
    int style;
    int answer;
    bool expected;
};

// The twin of the real services for tests and benchmarks: every box is recorded and answered from a
// queue; a box with no answer queued is recorded as unexpected (and gets the cautious answer: Cancel,
// No or OK). Printing goes to a recording printer.
class ScriptedServices : public Services {
public:
    ScriptedServices();
    ~ScriptedServices() override;

    // Boxes.
    void answer(int vbAnswer) { boxAnswers.push_back(vbAnswer); }
    QVector<RecordedBox> boxes;
    std::deque<int> boxAnswers;
    QStringList unexpectedBoxes() const;   // "title: text" of every box shown with no answer queued
    void clearBoxes() {
        boxes.clear();
        boxAnswers.clear();
    }

    // Input boxes: answers in order; none queued gives "" (cancel).
    std::deque<QString> inputAnswers;
    QStringList inputPrompts;

    // File dialogs: answers in order; none queued gives a cancel.
    std::deque<FileDialogResult> fileAnswers;
    QVector<FileDialogRequest> fileRequests;
    void chooseFile(const QString& path);
    void cancelFileDialog();

    // Printing: a recording printer, or error 482 when noPrinter is set.
    bool noPrinter = false;
    std::shared_ptr<PrintLog> printLog = std::make_shared<PrintLog>();

    QStringList helpShown;
    int helpClosed = 0;
    QStringList openedDocuments;
    bool openDocumentResult = true;
    int beeps = 0;
    QString clipboard;
    int busyDepth = 0;
    int busyCalls = 0;

    int messageBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    FileDialogResult fileDialog(const FileDialogRequest& request) override;
    std::unique_ptr<Printer> printer() override;
    void showHelp(const QString& helpFolder, const QString& page) override;
    void closeHelp() override { ++helpClosed; }
    bool openDocument(const QString& path) override;
    void beep() override { ++beeps; }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    void clearClipboard() override { clipboard.clear(); }
    void setBusy(bool busy) override;
};

// Installs scripted services for the lifetime of the object.
class ScopedScriptedServices : public ScriptedServices {
public:
    ScopedScriptedServices() { setServices(this); }
    ~ScopedScriptedServices() override { setServices(nullptr); }
};

}  // namespace kv
