// Peak memory with ten category screens open at once. Every run is a fresh process that starts the
// program, chooses "Whole Family" (every screen then shows the rows of the whole family), closes the
// member screen it shows first (the program keeps ten data windows at most) and opens ten record
// screens of different kinds by clicking their nodes; the figure is the process's peak resident memory
// (VmHWM) once all ten are painted. Each screen's table holds 20,000 rows (of its kind for the loans):
// the tables are topped up with rows drawn as the household's own, in a copy of the household first.
//
// Two more figures: the same ten after each has walked through all its rows as Print All and Save All
// do (every row read once: the most they can hold), and the ten with the medical log, a list screen
// whose grid holds every row, in the place of the last one.
#include "benchkit.h"
#include "household.h"

#include "chrome/registry.h"
#include "db/connection.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/scripted_services.h"
#include "records/recordscreen.h"
#include "session/globals.h"

#include <QApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

using namespace kvbench;

namespace {

// The ten screens: the node, its table, and the rows of the table it shows.
struct Measured {
    const char* node;
    const char* table;
    int kind;            // the rows of this Type only; 0: all
};
const Measured kScreens[] = {
    {"Marriage", "Marriage", 0},              // the pattern every record screen follows
    {"Savings", "SavingsAccounts", 0},        // a plain category screen with a state list
    {"Loans", "Obligations", 3},              // one kind of a shared table, read at every click
    {"Contacts", "Contacts", 0},              // family-wide, with its jump list
    {"Home", "HomeOwned", 0},                 // a property screen with its child requests
    {"Vehicles", "Vehicles", 0},              // personal property
    {"Stocks", "Stocks", 0},                  // an investment
    {"Life", "LifeInsurance", 0},             // insurance
    {"HomeOwners", "HomeInsurance", 0},       // insurance, read at every click
    {"Employment", "Employers", 0},           // a member's own history
};
// A list screen: its grid holds every row.
const Measured kListScreen = {"MedicalLog", "MedicalLog", 0};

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
    // The program takes ten data windows at most: the member screen it shows first makes room for them.
    for (kv::FormBase* f : kv::Forms())
        if (f->IsMdiChild() && f->IsLoaded()) f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool walk = o.childArgs.contains(QStringLiteral("walk"));
    std::vector<Measured> screens(std::begin(kScreens), std::end(kScreens));
    if (o.childArgs.contains(QStringLiteral("list"))) screens.back() = kListScreen;
    QStringList names;
    int rowsRead = 0;
    for (const Measured& m : screens) {
        const kv::CategoryNode* n = kv::FindNode(QString::fromLatin1(m.node));
        if (!n || n->action != kv::NodeAction::Screen) Fail(QStringLiteral("no screen node %1").arg(QLatin1String(m.node)));
        host->tvTree_NodeClick(n->index);
        kv::FormBase* f = kv::FindForm(n->form);
        RequireNoUnexpectedBoxes(boxes, QStringLiteral("opening %1").arg(n->form));
        if (!f || !f->IsLoaded()) Fail(QStringLiteral("%1 did not open").arg(n->form));
        WaitPainted(f->widget());
        if (auto* r = dynamic_cast<kv::RecordScreen*>(f); r && walk) {
            // Every row shown once, then back to the first, as Print All leaves the screen.
            if (!r->cmdFirst_Click()) Fail(QStringLiteral("%1 did not move").arg(n->form));
            for (int i = 1; i < r->rs().RecordCount(); ++i)
                if (!r->cmdNext_Click()) Fail(QStringLiteral("%1 did not move").arg(n->form));
            rowsRead += r->rs().RecordCount();
            r->cmdFirst_Click();
            WaitPainted(f->widget());
        }
        names << n->form;
    }
    RequireNoUnexpectedBoxes(boxes, QStringLiteral("opening screens"));
    std::printf("PEAK\t%lld\t%d\t%s\t%d\n", PeakMemoryKb(), openDataScreens(), qPrintable(names.join(QLatin1Char(','))), rowsRead);
    std::fflush(stdout);
    std::_Exit(0);
}

struct Peak {
    std::vector<double> mb;
    int open = 0;
    QString names;
    int rowsRead = 0;
};

Peak measure(const Options& o, const QString& folder, const QStringList& mode, int runs) {
    Peak p;
    for (int i = 0; i < runs; ++i) {
        QProcess proc;
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc.start(QCoreApplication::applicationFilePath(), ChildArguments(o, folder, mode));
        if (!proc.waitForFinished(600000) || proc.exitCode() != 0) Fail(QStringLiteral("a memory run failed"));
        const QList<QByteArray> f = proc.readAllStandardOutput().trimmed().split('\t');
        if (f.size() < 5 || f[0] != "PEAK") Fail(QStringLiteral("a memory run printed nothing"));
        p.mb.push_back(f[1].toDouble() / 1024.0);
        p.open = f[2].toInt();
        p.names = QString::fromUtf8(f[3]);
        p.rowsRead = f[4].toInt();
    }
    return p;
}

Row mbRow(const QString& name, double mb, double goalMB = goal::PeakMemoryMB) {
    return {name, QStringLiteral("%1 MB").arg(mb, 0, 'f', 1), QStringLiteral("< %1 MB").arg(goalMB), mb < goalMB};
}

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    const Options o = ParseOptions(argc, argv, 5);
    if (o.child) return child(o, argc, argv);

    QCoreApplication app(argc, argv);
    BenchFolder folder(o);
    HouseholdCopy copy(folder.path());
    QStringList added;
    {
        auto c = kv::Connection::open(copy.path() + QStringLiteral("/Kinvault.mdb"));
        std::vector<Measured> tables(std::begin(kScreens), std::end(kScreens));
        tables.push_back(kListScreen);
        for (const Measured& m : tables) {
            QHash<QString, QVariant> fixed;
            if (m.kind) fixed.insert(QStringLiteral("Type"), m.kind);
            try {
                added << QStringLiteral("%1 +%2")
                             .arg(QLatin1String(m.table))
                             .arg(AddRecords(*c, QString::fromLatin1(m.table), ScreenRows, fixed, o.seed));
            } catch (const std::exception& e) {
                Fail(QString::fromUtf8(e.what()));
            }
        }
    }
    Detail(QStringLiteral("peak memory: every table topped up to %1 rows (%2)").arg(ScreenRows).arg(added.join(QStringLiteral(", "))));
    std::vector<Row> rows;
    const Peak open = measure(o, copy.path(), {}, o.runs);
    Detail(QStringLiteral("peak memory: %1 runs, each a new process; %2 screens open (%3); VmHWM (MB): %4")
               .arg(o.runs)
               .arg(open.open)
               .arg(open.names)
               .arg(Samples(open.mb, 1)));
    if (open.open != 10) Fail(QStringLiteral("%1 screens were open, not 10").arg(open.open));
    rows.push_back(mbRow(QStringLiteral("Peak memory, 10 screens open, 20,000 rows each"), Median(open.mb)));
    // Walking every row takes a while: three runs.
    const int walkRuns = std::min(o.runs, 3);
    const Peak walked = measure(o, copy.path(), {QStringLiteral("walk")}, walkRuns);
    Detail(QStringLiteral("peak memory: the same after each screen walked its rows (%1 rows read), %2 runs; VmHWM (MB): %3")
               .arg(walked.rowsRead)
               .arg(walkRuns)
               .arg(Samples(walked.mb, 1)));
    rows.push_back(mbRow(QStringLiteral("Peak memory, 10 screens, every row read once"), Median(walked.mb), goal::PeakWalkedMB));
    const Peak list = measure(o, copy.path(), {QStringLiteral("list")}, o.runs);
    Detail(QStringLiteral("peak memory: %1 screens open (%2), %3 runs; VmHWM (MB): %4")
               .arg(list.open)
               .arg(list.names)
               .arg(o.runs)
               .arg(Samples(list.mb, 1)));
    rows.push_back(mbRow(QStringLiteral("Peak memory, 10 screens, medical log list among them"), Median(list.mb)));
    Report(o, rows);
    return 0;
}
