#include "categories/allscreens.h"
#include "core/globals.h"
#include "core/startup.h"
#include "mainwindow/mdihost.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinvault"));
    // The program ends when the main window has unloaded, not when a dialog happens to be the last
    // window open.
    QApplication::setQuitOnLastWindowClosed(false);

    kv::RegisterAllScreens();
    kv::MainWindow().show = [] {
        auto* host = kv::FormInstance<kv::MDIHost>();
        host->onEnd = [] { QCoreApplication::quit(); };
        host->Show();
    };
    if (!kv::Main()) return 0;
    return app.exec();
}
