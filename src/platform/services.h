#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace kv {

class Printer;

// Message box styles and answers, with the values the original platform used.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// What a common file dialog is asked to show.
struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;        // "Text File (*.txt)|*.txt" pairs of description and pattern, '|' separated
    int filterIndex = 1;
    QString initialDir;
    QString defaultExt;    // without the dot
    QString fileName;      // preset name
};

struct FileDialogResult {
    bool cancelled = true;
    QString path;          // full path with "/" separators
    QString fileTitle() const;  // the name without its folder
};

// Every place where the program talks to the person or the machine. The real implementation shows
// Qt dialogs; tests install a scripted twin so that nothing ever blocks on a modal window.
class Services {
public:
    virtual ~Services() = default;
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    // Returns the typed text, or an empty text when cancelled (as the original's input box).
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual FileDialogResult fileDialog(const FileDialogRequest& request) = 0;
    // The system's printer; throws AppError 482 when there is none.
    virtual std::unique_ptr<Printer> printer() = 0;
    virtual void showHelp(const QString& helpFolder, const QString& page) = 0;
    virtual void closeHelp() = 0;
    // Opens a document with the desktop's own handler; false when that failed.
    virtual bool openDocument(const QString& path) = 0;
    virtual void beep() = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual void clearClipboard() = 0;
    // Busy pointer; calls nest.
    virtual void setBusy(bool busy) = 0;
};

Services& services();
// Installs a replacement (tests); nullptr restores the real services. The caller keeps ownership.
void setServices(Services* replacement);

// Short forms used throughout the program.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
void Beep();

// The hourglass for the lifetime of the object; back to the default pointer on every path.
class BusyPointer {
public:
    BusyPointer() { services().setBusy(true); }
    ~BusyPointer() { services().setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace kv
