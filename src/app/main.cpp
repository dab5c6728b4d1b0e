#include "categories/allscreens.h"
#include "mainwindow/mdihost.h"
#include "session/globals.h"
#include "session/household.h"
#include "startup/householdclaim.h"
#include "startup/startup.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Where the household lives: --folder DIR, else KINVAULT_FOLDER, else the per-user data folder. A
    // wrong command line is told before any window is tried.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QString folder, error;
    if (!kv::ChooseHouseholdFolder(arguments, folder, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinvault"));
    // The program ends when the main window has unloaded, not when a dialog happens to be the last
    // window open.
    QApplication::setQuitOnLastWindowClosed(false);
    kv::SetProgramFolder(folder);
    kv::RegisterAllScreens();
    kv::MainWindow().show = [] {
        auto* host = kv::FormInstance<kv::MDIHost>();
        host->onEnd = [] { QCoreApplication::quit(); };
        host->Show();
    };
    // One running program per household: a second start on it says so and ends, as does every start refused or
    // failed, with a status that tells whoever started it.
    kv::HouseholdClaim claim;
    if (const std::optional<int> ended = kv::Start(claim)) return *ended;
    return app.exec();
}
