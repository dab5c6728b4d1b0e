// Start-up to the main window shown. Every run is a fresh process of this program that starts
// Kinvault as its main() does; the figure runs from the launch of the process to the main window's
// first paint: loading the libraries, the application object, the start-up file, the splash window,
// opening and checking the database, the main window with its member list and the images of every
// node, and its first paint. Measured twice: with the splash wait skipped (the program's own work) and
// as installed, where the splash screen stays up for the seconds its definition file names.
#include "benchkit.h"

#include "platform/scripted_services.h"
#include "session/globals.h"

#include <QApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

using namespace kvbench;

namespace {

int child(const Options& o, const QElapsedTimer& sinceMain, int argc, char** argv) {
    QApplication app(argc, argv);
    kv::ScopedScriptedServices boxes;
    const bool installed = o.childArgs.contains(QStringLiteral("installed"));
    StartProgram(o.folder, installed);
    const double ms = Ms(sinceMain);
    RequireNoUnexpectedBoxes(boxes, QStringLiteral("start-up"));
    std::printf("SHOWN\t%.3f\t%d\n", ms, kv::giSplashSeconds == 0 ? 2 : kv::giSplashSeconds);
    std::fflush(stdout);
    // The end of the process is not part of the figure.
    std::_Exit(0);
}

struct Launches {
    std::vector<double> launch, inside;
    double first = 0;
    int splashSeconds = 0;
};

Launches launches(const Options& o, const QString& folder, const QStringList& mode, int runs) {
    const int warmup = 1;
    Launches l;
    for (int i = 0; i < warmup + runs; ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), ChildArguments(o, folder, mode));
        QByteArray out;
        double launchMs = -1;
        while (launchMs < 0 && p.waitForReadyRead(60000)) {
            out += p.readAllStandardOutput();
            if (out.contains('\n')) launchMs = Ms(t);
        }
        p.waitForFinished(60000);
        out += p.readAllStandardOutput();
        const QList<QByteArray> f = out.trimmed().split('\t');
        if (launchMs < 0 || f.size() < 3 || f[0] != "SHOWN" || p.exitCode() != 0) Fail(QStringLiteral("start-up run %1 failed").arg(i + 1));
        if (i < warmup) {
            l.first = launchMs;
            continue;
        }
        l.launch.push_back(launchMs);
        l.inside.push_back(f[1].toDouble());
        l.splashSeconds = f[2].toInt();
    }
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    PrepareEnvironment();
    const Options o = ParseOptions(argc, argv, 11);
    if (o.child) return child(o, sinceMain, argc, argv);

    QCoreApplication app(argc, argv);
    BenchFolder folder(o);
    const Launches skipped = launches(o, folder.path(), {}, o.runs);
    Detail(QStringLiteral("start-up: first launch %1 ms (not counted); %2 runs, each a new process; launch to first paint (ms): %3")
               .arg(skipped.first, 0, 'f', 1)
               .arg(o.runs)
               .arg(Samples(skipped.launch, 1)));
    Detail(QStringLiteral("start-up: of which inside main(), from its first line to the first paint: median %1 ms")
               .arg(Median(skipped.inside), 0, 'f', 1));
    // Each run as installed waits out the splash screen: a few runs.
    const int installedRuns = std::min(o.runs, 3);
    const Launches installed = launches(o, folder.path(), {QStringLiteral("installed")}, installedRuns);
    Detail(QStringLiteral("start-up as installed: the splash screen's wait of %1 s included; %2 runs (ms): %3")
               .arg(installed.splashSeconds)
               .arg(installedRuns)
               .arg(Samples(installed.launch, 1)));
    const double installedGoal = installed.splashSeconds * 1000.0 + goal::StartupMs;
    Report(o, {MsRow(QStringLiteral("Start-up to main window shown, splash wait skipped"), Median(skipped.launch), goal::StartupMs),
               MsRow(QStringLiteral("Start-up as installed, with the splash wait of %1 s").arg(installed.splashSeconds),
                     Median(installed.launch), installedGoal)});
    return 0;
}
