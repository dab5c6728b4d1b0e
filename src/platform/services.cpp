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
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <memory>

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

// A box's text when the box's own label cannot show it whole: a run too long for a line, as a path without
// blanks that a file dialog returns, or more lines than the screen has room for. The label breaks lines
// only between words and would cut such a run at the box's edge; this one breaks lines between words too,
// and a run wider than the line wherever it must. A text taller than `room` scrolls inside it, so the box
// and its buttons stay on the screen; the person then reaches it with Tab as well as the mouse. Otherwise
// it looks and acts as the label it stands for (the person selects and copies from it alike), and asks
// for `lineWidth`, where the box wraps its text.
class LongRunText : public QTextEdit {
public:
    LongRunText(const QLabel& boxLabel, int lineWidth, int room) : m_lineWidth(lineWidth), m_room(room) {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setTextInteractionFlags(boxLabel.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        setFocusPolicy(boxLabel.focusPolicy());
        setContentsMargins(boxLabel.contentsMargins());
        QPalette colours = boxLabel.palette();
        colours.setColor(QPalette::Text, colours.color(boxLabel.foregroundRole()));
        setPalette(colours);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(0);
        setPlainText(boxLabel.text());
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        if (fullHeight(m_lineWidth) > m_room) {
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            setFocusPolicy(Qt::StrongFocus);
            m_lineWidth += verticalScrollBar()->sizeHint().width();
        }
    }
    QSize minimumSizeHint() const override { return QSize(m_lineWidth, fontMetrics().height()).grownBy(contentsMargins()); }
    QSize sizeHint() const override { return QSize(minimumSizeHint().width(), heightForWidth(minimumSizeHint().width())); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return std::min(fullHeight(width), m_room); }

private:
    int m_lineWidth;
    int m_room;

    // The height that shows the whole text at this width.
    int fullHeight(int width) const {
        const QMargins m = contentsMargins();
        std::unique_ptr<QTextDocument> text(document()->clone());
        text->setTextWidth(std::max(width - m.left() - m.right(), 1));
        return static_cast<int>(std::ceil(text->size().height())) + m.top() + m.bottom();
    }
};

const QScreen* screenOf(const QWidget& box) { return box.screen() ? box.screen() : QGuiApplication::primaryScreen(); }

// Where the box starts to wrap its text: half the screen, at most 500 pixels.
int wrapWidth(const QWidget& box) {
    const QScreen* screen = screenOf(box);
    return screen ? std::min(screen->availableGeometry().width() / 2, 500) : 500;
}

// The height the box's text may take so that the whole box, its frame and its buttons included, fits the
// screen's free area: that area less what the box holds around its text (measured with a text of one
// line) and the frame the desktop puts round a window (as it framed the window the box belongs to).
int roomForText(QMessageBox& box, QLabel& label) {
    const QScreen* screen = screenOf(box);
    if (!screen || !box.layout()) return QWIDGETSIZE_MAX;
    const QString text = label.text();
    label.setText(QStringLiteral("X"));
    const int line = label.sizeHint().height();
    const int around = box.layout()->totalSizeHint().height() - line;
    label.setText(text);
    int frame = 2 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    if (const QWidget* owner = box.parentWidget() ? box.parentWidget()->window() : nullptr; owner && owner->isVisible())
        frame = std::max(frame, owner->frameGeometry().height() - owner->geometry().height());
    return std::max(screen->availableGeometry().height() - around - frame, 3 * line);
}

// A text the box's label cannot show whole (a run wider than where the box wraps, or taller than the room
// the screen leaves) shows in a LongRunText. The box's own label keeps the text, hidden: the box reports it
// from there, exactly as given. Any other text keeps the label, and the box looks as it always did.
void fitText(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout()) return;
    const int lineWidth = wrapWidth(box);
    const QFontMetrics fm = label->fontMetrics();
    const QRect words = fm.boundingRect(QRect(0, 0, 0, QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text());
    const int room = roomForText(box, *label);
    const bool longRun = words.width() > lineWidth;
    if (!longRun && fm.boundingRect(QRect(0, 0, lineWidth, QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text()).height() <= room) return;
    // A run too long for the line is broken at the line's end; a text only too tall keeps the lines the
    // label would give it.
    const int width = longRun ? lineWidth : fm.boundingRect(QRect(0, 0, lineWidth, QWIDGETSIZE_MAX), Qt::TextWordWrap, label->text()).width();
    auto* shown = new LongRunText(*label, width, room);
    delete box.layout()->replaceWidget(label, shown);
    label->hide();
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
        fitText(box);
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
