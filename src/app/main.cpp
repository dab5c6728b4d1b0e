#include "core/globals.h"
#include "core/startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinvault"));

    kv::MainWindow().show = [] {
        auto* w = new QMainWindow;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QStringLiteral("Brindlemoor Kinsheaf"));
        w->setCentralWidget(new QMdiArea);
        w->resize(1024, 700);
        w->show();
    };
    if (!kv::Main()) return 0;
    return app.exec();
}
