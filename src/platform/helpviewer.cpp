/*
 * Keeps one help window, made on the first show and held through a guarded pointer that becomes
 * null once the window is closed and deletes itself. show points the browser at the help folder,
 * loads the page and brings the window forward. close, isOpen and window read the same pointer, so
 * each works whether or not a window exists.
 */
#include "platform/helpviewer.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kv {

namespace {

class HelpWindow : public QWidget {
public:
    HelpWindow() {
        setObjectName(QStringLiteral("helpWindow"));
        // Closing destroys the window, which clears g_window so the next show builds a fresh one.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Help"));
        resize(760, 640);
        auto* back = new QPushButton(QStringLiteral("&Back"), this);
        back->setObjectName(QStringLiteral("back"));
        back->setEnabled(false);
        browser = new QTextBrowser(this);
        browser->setObjectName(QStringLiteral("browser"));
        browser->setOpenExternalLinks(false);
        // The text keeps clear of the window's edges.
        browser->document()->setDocumentMargin(16);
        // Back starts disabled and follows backwardAvailable, so it is enabled only while the
        // history holds an earlier page.
        connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
        connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(6, 6, 6, 6);
        row->addWidget(back);
        row->addStretch(1);
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        lay->addLayout(row);
        lay->addWidget(browser, 1);
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(esc, &QShortcut::activated, this, &QWidget::close);
    }
    QTextBrowser* browser;
};

QPointer<HelpWindow> g_window;

}  // namespace

void HelpViewer::show(const QString& helpFolder, const QString& page) {
    if (!g_window) g_window = new HelpWindow;
    // Relative links and images in a page resolve against the help folder.
    g_window->browser->setSearchPaths({helpFolder});
    // An empty page opens the folder's index.html; show("/h", "") loads /h/index.html.
    g_window->browser->setSource(QUrl::fromLocalFile(QDir(helpFolder).filePath(page.isEmpty() ? QStringLiteral("index.html") : page)));
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

void HelpViewer::close() {
    if (g_window) g_window->close();
}

// A window that exists but is hidden counts as not open.
bool HelpViewer::isOpen() { return g_window && g_window->isVisible(); }

QWidget* HelpViewer::window() { return g_window; }

}  // namespace kv
