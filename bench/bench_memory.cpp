// Peak memory with ten screens open. Every run is a fresh process that starts the program, chooses
// "Whole Family" (every screen then reads the rows of the whole family) and opens data screens by
// clicking their nodes in tree order, each screen once, until ten are open or no other screen is
// registered; the figure is the process's peak resident memory (VmHWM) once they are painted.
//
// While fewer than ten screens exist, a second figure opens ten marriage screens side by side
// instead, each with every marriage of the family: a stand-in for ten screens that errs on the
// heavy side, since Marriage is the largest table.
#include "benchkit.h"

#include "core/globals.h"
#include "core/registry.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/scripted_services.h"
#include "records/frmmarriage.h"

#include <QApplication>
#include <QProcess>
#include <QSet>
#include <cstdio>
#include <cstdlib>

using namespace kvbench;

namespace {

int openDataScreens() {
    int n = 0;
    for (kv::FormBase* f : kv::Forms())
        if (f->IsMdiChild() && f->IsLoaded() && f->Visible()) ++n;
    return n;
}

int child(const Options& o, int argc, char** argv) {
    QApplication app(argc, argv);
    kv::ScopedScriptedServices boxes;
    kv::MDIHost* host = StartProgram(o.folder);
    host->cbPerson->setCurrentIndex(0);
    host->cbPerson_Click();
    const bool standIn = o.childArgs.contains(QStringLiteral("marriages"));
    QStringList names;
    if (standIn) {
        for (int i = 0; i < 10; ++i) {
            // A second and further instance of the screen, made as the forms runtime makes the first.
            auto* f = i == 0 ? kv::FormInstance<kv::frmMarriage>() : new kv::frmMarriage;
            f->Load();
            f->SetWindowState(kv::vbMaximized);
            f->Show();
            WaitPainted(f);
            names << f->Name();
        }
    } else {
        QSet<QString> seen;
        for (const kv::CategoryNode& n : kv::CategoryNodes()) {
            if (openDataScreens() >= 10) break;
            if (n.action != kv::NodeAction::Screen || !kv::IsFormRegistered(n.form) || seen.contains(n.form)) continue;
            seen.insert(n.form);
            host->tvTree_NodeClick(n.index);
            if (kv::FormBase* f = kv::FindForm(n.form); f && f->IsLoaded()) {
                WaitPainted(f->widget());
                names << n.form;
            }
        }
    }
    RequireNoUnexpectedBoxes(boxes, QStringLiteral("opening screens"));
    std::printf("PEAK\t%lld\t%d\t%s\n", PeakMemoryKb(), openDataScreens(), qPrintable(names.join(QLatin1Char(','))));
    std::fflush(stdout);
    std::_Exit(0);
}

struct Peak {
    std::vector<double> mb;
    int open = 0;
    QString names;
};

Peak measure(const Options& o, const QString& folder, const QStringList& mode) {
    Peak p;
    for (int i = 0; i < o.runs; ++i) {
        QProcess proc;
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.start(QCoreApplication::applicationFilePath(), ChildArguments(o, folder, mode));
        if (!proc.waitForFinished(120000) || proc.exitCode() != 0) Fail(QStringLiteral("a memory run failed"));
        const QList<QByteArray> f = proc.readAllStandardOutput().trimmed().split('\t');
        if (f.size() < 4 || f[0] != "PEAK") Fail(QStringLiteral("a memory run printed nothing"));
        p.mb.push_back(f[1].toDouble() / 1024.0);
        p.open = f[2].toInt();
        p.names = QString::fromUtf8(f[3]);
    }
    return p;
}

Row mbRow(const QString& name, double mb) {
    return {name, QStringLiteral("%1 MB").arg(mb, 0, 'f', 1), QStringLiteral("< %1 MB").arg(goal::PeakMemoryMB), mb < goal::PeakMemoryMB};
}

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    const Options o = ParseOptions(argc, argv, 5);
    if (o.child) return child(o, argc, argv);

    QCoreApplication app(argc, argv);
    BenchFolder folder(o);
    std::vector<Row> rows;
    const Peak registered = measure(o, folder.path(), {});
    Detail(QStringLiteral("peak memory: %1 runs, each a new process; %2 screen(s) open (%3); VmHWM (MB): %4")
               .arg(o.runs).arg(registered.open).arg(registered.names).arg(Samples(registered.mb, 1)));
    rows.push_back(mbRow(QStringLiteral("Peak memory, %1 of 10 screens open").arg(registered.open), Median(registered.mb)));
    if (registered.open < 10) {
        const Peak ten = measure(o, folder.path(), {QStringLiteral("marriages")});
        Detail(QStringLiteral("peak memory: ten marriage screens under the whole family, %1 runs; VmHWM (MB): %2")
                   .arg(o.runs).arg(Samples(ten.mb, 1)));
        rows.push_back(mbRow(QStringLiteral("Peak memory, 10 marriage screens (upper bound)"), Median(ten.mb)));
    }
    Report(o, rows);
    return 0;
}
