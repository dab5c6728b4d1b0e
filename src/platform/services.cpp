#include "platform/services.h"

#include "platform/apperror.h"
#include "platform/helpviewer.h"
#include "platform/printer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace kv {

QString FileDialogResult::fileTitle() const { return QFileInfo(path).fileName(); }

namespace {

// "Text File (*.txt)|*.txt|All (*.*)|*.*" -> Qt's "Text File (*.txt);;All (*.*)".
QStringList qtFilters(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!desc.contains(QLatin1Char('('))) desc += QStringLiteral(" (") + patterns + QLatin1Char(')');
        else if (!desc.contains(patterns))
            desc = desc.left(desc.indexOf(QLatin1Char('('))).trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << desc;
    }
    return out;
}

class RealServices : public Services {
public:
    int messageBox(const QString& text, int style, const QString& title) override {
        QMessageBox box(QApplication::activeWindow());
        // A name in the text is shown as the person chose it, never taken for markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
        switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        struct B {
            QMessageBox::StandardButton qt;
            int vb;
        };
        QVector<B> buttons;
        switch (style & 0x7) {
        case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: buttons = {{QMessageBox::Ok, vbOK}}; break;
        }
        QMessageBox::StandardButtons set;
        for (const B& b : buttons) set |= b.qt;
        box.setStandardButtons(set);
        int def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
        if (def < buttons.size()) box.setDefaultButton(buttons[def].qt);
        box.exec();
        const auto clicked = box.standardButton(box.clickedButton());
        for (const B& b : buttons)
            if (b.qt == clicked) return b.vb;
        // Closed with Esc or the close box: the cancel answer, or the only answer there is.
        for (const B& b : buttons)
            if (b.vb == vbCancel || b.vb == vbNo) return b.vb;
        return buttons.front().vb;
    }

    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), title.isEmpty() ? QApplication::applicationName() : title,
                                                   prompt, QLineEdit::Normal, defaultText, &ok);
        return ok ? text : QString();
    }

    FileDialogResult fileDialog(const FileDialogRequest& r) override {
        QFileDialog dlg(QApplication::activeWindow(), r.title, r.initialDir);
        dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        const QStringList filters = qtFilters(r.filter);
        if (!filters.isEmpty()) {
            dlg.setNameFilters(filters);
            if (r.filterIndex >= 1 && r.filterIndex <= filters.size()) dlg.selectNameFilter(filters[r.filterIndex - 1]);
        }
        if (!r.defaultExt.isEmpty()) dlg.setDefaultSuffix(r.defaultExt);
        if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
        FileDialogResult result;
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
            result.cancelled = false;
            result.path = QDir::fromNativeSeparators(dlg.selectedFiles().first());
        }
        return result;
    }

    std::unique_ptr<Printer> printer() override { return PaintingPrinter::system(); }

    void showHelp(const QString& helpFolder, const QString& page) override { HelpViewer::show(helpFolder, page); }
    void closeHelp() override { HelpViewer::close(); }

    bool openDocument(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    void beep() override { QApplication::beep(); }
    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }
    void setClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    void clearClipboard() override { QGuiApplication::clipboard()->clear(); }
    void setBusy(bool busy) override {
        if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
    }
};

RealServices& realServices() {
    static RealServices real;
    return real;
}
Services* g_replacement = nullptr;

}  // namespace

Services& services() { return g_replacement ? *g_replacement : realServices(); }
void setServices(Services* replacement) { g_replacement = replacement; }

int MsgBox(const QString& text, int style, const QString& title) { return services().messageBox(text, style, title); }
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return services().inputBox(prompt, title, defaultText);
}
void Beep() { services().beep(); }

void ShowErrorBox(const AppError& e, const QString& title) {
    MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), vbCritical, title);
}
void ShowErrorBox(const std::exception& e, const QString& title) {
    if (auto app = dynamic_cast<const AppError*>(&e)) return ShowErrorBox(*app, title);
    ShowErrorBox(AppError(err::DatabaseFailure, QString::fromUtf8(e.what())), title);
}

}  // namespace kv
