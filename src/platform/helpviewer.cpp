#include "platform/helpviewer.h"

#include <QDir>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace kv {

namespace {
QPointer<QTextBrowser> g_window;
}

void HelpViewer::show(const QString& helpFolder, const QString& page) {
    if (!g_window) {
        g_window = new QTextBrowser;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        g_window->setOpenExternalLinks(false);
        g_window->setWindowTitle(QStringLiteral("Help"));
        g_window->resize(760, 640);
    }
    g_window->setSearchPaths({helpFolder});
    g_window->setSource(QUrl::fromLocalFile(QDir(helpFolder).filePath(page.isEmpty() ? QStringLiteral("index.html") : page)));
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

void HelpViewer::close() {
    if (g_window) g_window->close();
}

bool HelpViewer::isOpen() { return g_window && g_window->isVisible(); }

}  // namespace kv
