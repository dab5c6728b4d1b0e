// Start-up to the main window shown. Every run is a fresh process of this program that starts
// Kinvault as its main() does, with the splash wait skipped; the figure runs from the launch of the
// process to the main window's first paint: loading the libraries, the application object, the
// start-up file, the splash window, opening and checking the database, the main window with its
// member list and the images of every node, and its first paint.
#include "benchkit.h"

#include "platform/scripted_services.h"

#include <QApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

using namespace kvbench;

namespace {

int child(const Options& o, const QElapsedTimer& sinceMain, int argc, char** argv) {
    QApplication app(argc, argv);
    kv::ScopedScriptedServices boxes;
    StartProgram(o.folder);
    const double ms = Ms(sinceMain);
    RequireNoUnexpectedBoxes(boxes, QStringLiteral("start-up"));
    std::printf("SHOWN\t%.3f\n", ms);
    std::fflush(stdout);
    // The end of the process is not part of the figure.
    std::_Exit(0);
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
    const int warmup = 1;
    std::vector<double> launch, inside;
    double first = 0;
    for (int i = 0; i < warmup + o.runs; ++i) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(QCoreApplication::applicationFilePath(), ChildArguments(o, folder.path(), {}));
        QByteArray out;
        double launchMs = -1;
        while (launchMs < 0 && p.waitForReadyRead(60000)) {
            out += p.readAllStandardOutput();
            if (out.contains('\n')) launchMs = Ms(t);
        }
        p.waitForFinished(60000);
        out += p.readAllStandardOutput();
        if (launchMs < 0 || !out.startsWith("SHOWN\t") || p.exitCode() != 0) Fail(QStringLiteral("start-up run %1 failed").arg(i + 1));
        if (i < warmup) {
            first = launchMs;
            continue;
        }
        launch.push_back(launchMs);
        inside.push_back(out.mid(6).trimmed().toDouble());
    }
    Detail(QStringLiteral("start-up: first launch %1 ms (not counted); %2 runs, each a new process; launch to first paint (ms): %3")
               .arg(first, 0, 'f', 1).arg(o.runs).arg(Samples(launch, 1)));
    Detail(QStringLiteral("start-up: of which inside main(), from its first line to the first paint: median %1 ms")
               .arg(Median(inside), 0, 'f', 1));
    Report(o, {MsRow(QStringLiteral("Start-up to main window shown"), Median(launch), goal::StartupMs)});
    return 0;
}
