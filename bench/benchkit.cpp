/*
 * Shared helpers for the bench programs: parsing their command line, preparing the offscreen
 * platform, finding or generating the household to measure on, starting the program in-process and
 * waiting for its main window's first paint, and printing figures as a table or as ROW lines. The
 * parent process builds a BenchFolder, then starts children with ChildArguments. Each child calls
 * PrepareEnvironment before its application exists, then StartProgram, which returns only once
 * WaitPainted has seen a paint. Any failed step goes through Fail, which ends the process with
 * code 2.
 */
#include "benchkit.h"

#include "household.h"

#include "categories/allscreens.h"
#include "mainwindow/mdihost.h"
#include "platform/scripted_services.h"
#include "session/globals.h"
#include "startup/startup.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kvbench {

Options ParseOptions(int argc, char** argv, int defaultRuns) {
    Options o;
    o.runs = defaultRuns;
    o.program = QString::fromLocal8Bit(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Reads the value after the flag and moves i past it, so the loop does not treat that
        // value as an argument; a flag given last fails.
        auto next = [&]() -> QString {
            if (i + 1 >= argc) Fail(QStringLiteral("%1 needs a value").arg(a));
            return QString::fromLocal8Bit(argv[++i]);
        };
        if (a == QLatin1String("--folder")) o.folder = next();
        else if (a == QLatin1String("--runs")) o.runs = std::max(1, next().toInt());
        else if (a == QLatin1String("--seed")) o.seed = next().toULongLong();
        else if (a == QLatin1String("--tsv")) o.tsv = true;
        else if (a == QLatin1String("--child")) {
            o.child = true;
            // --child takes every argument after it, whatever it looks like, as the child's mode;
            // it must therefore come last, as ChildArguments puts it.
            for (++i; i < argc; ++i) o.childArgs << QString::fromLocal8Bit(argv[i]);
        } else Fail(QStringLiteral("unknown argument %1").arg(a));
    }
    return o;
}

namespace {
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says so whenever a window is raised or sized by its contents; that is noise
// in a bench's output.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only warnings starting with this text are dropped; every other message reaches the handler
    // that was installed before, if there was one.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (g_previousHandler) g_previousHandler(type, context, text);
}
}  // namespace

void PrepareEnvironment() {
    // Only fills in the platform when the variable is unset or empty, so a platform named in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_previousHandler = qInstallMessageHandler(quietPlatform);
}

QStringList ChildArguments(const Options&, const QString& folder, const QStringList& mode) {
    // The mode goes after --child, so ParseOptions in the child puts it into childArgs; the
    // Options argument is not used.
    return QStringList{QStringLiteral("--folder"), folder, QStringLiteral("--child")} + mode;
}

BenchFolder::BenchFolder(const Options& o) {
    if (!o.folder.isEmpty()) {
        m_path = o.folder;
        // A given folder is used in place and not copied, so it must already hold the database
        // file.
        if (!QFile::exists(m_path + QStringLiteral("/Kinvault.mdb")))
            Fail(QStringLiteral("%1 holds no Kinvault.mdb; make one with make_household").arg(m_path));
        return;
    }
    m_tmp = std::make_unique<QTemporaryDir>();
    if (!m_tmp->isValid()) Fail(QStringLiteral("no temporary folder"));
    // The household goes into a subfolder of the temporary folder, which is removed when the
    // BenchFolder and its QTemporaryDir go.
    m_path = m_tmp->filePath(QStringLiteral("household"));
    std::fprintf(stderr, "generating a household (seed %llu) in %s\n", static_cast<unsigned long long>(o.seed), qPrintable(m_path));
    MakeHousehold(m_path, o.seed);
}

HouseholdCopy::HouseholdCopy(const QString& from) {
    if (!m_tmp.isValid()) Fail(QStringLiteral("no temporary folder"));
    m_path = m_tmp.filePath(QStringLiteral("household"));
    const QDir src(from);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QDir().mkpath(m_path);
    while (it.hasNext()) {
        const QString p = it.next();
        // Each entry keeps its path relative to the source, so the tree is rebuilt under m_path;
        // hidden files are included.
        const QString to = m_path + QLatin1Char('/') + src.relativeFilePath(p);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(to)) Fail(QStringLiteral("cannot make %1").arg(to));
        } else if (!QFile::copy(p, to)) {
            Fail(QStringLiteral("cannot copy %1").arg(p));
        }
    }
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // With an odd count the middle sample is taken; with an even count the two middle ones are
    // averaged, e.g. {1, 2, 3, 10} gives (2 + 3) / 2 = 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString Samples(const std::vector<double>& v, int decimals) {
    QStringList s;
    for (double x : v) s << QString::number(x, 'f', decimals);
    return s.join(QLatin1Char(' '));
}

Row MsRow(const QString& name, double ms, double goalMs, int decimals) {
    // The goal is met only when the figure is strictly below it.
    return {name, QString::number(ms, 'f', decimals) + QStringLiteral(" ms"), QStringLiteral("< %1 ms").arg(goalMs), ms < goalMs};
}

void Report(const Options& o, const std::vector<Row>& rows) {
    if (o.tsv) {
        for (const Row& r : rows)
            std::printf("ROW\t%s\t%s\t%s\t%s\n", qPrintable(r.name), qPrintable(r.figure), qPrintable(r.goal), r.met ? "yes" : "NO");
    } else {
        int w = 0;
        // The name column is padded to the longest name so the figures line up.
        for (const Row& r : rows) w = std::max<int>(w, r.name.size());
        for (const Row& r : rows)
            std::printf("%-*s  %12s  %12s  %s\n", w, qPrintable(r.name), qPrintable(r.figure), qPrintable(r.goal), r.met ? "yes" : "NO");
    }
    std::fflush(stdout);
}

void Detail(const QString& text) {
    std::printf("  %s\n", qPrintable(text));
    std::fflush(stdout);
}

void Fail(const QString& why) {
    std::fprintf(stderr, "bench failed: %s\n", qPrintable(why));
    std::fflush(stdout);
    std::exit(2);
}

void RequireNoUnexpectedBoxes(const kv::ScriptedServices& boxes, const QString& during) {
    const QStringList un = boxes.unexpectedBoxes();
    if (!un.isEmpty()) Fail(QStringLiteral("%1 showed a box: %2").arg(during, un.join(QStringLiteral(" | "))));
}

namespace {

// Notes a paint of the watched widget or of any widget inside it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) : m_w(w) { qApp->installEventFilter(this); }
    // The filter sits on the whole application, so paints of child widgets are seen as well; it is
    // removed when the watch goes out of scope.
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::Paint && obj->isWidgetType() && m_w) {
            auto* w = static_cast<QWidget*>(obj);
            // A paint counts when it is for the watched widget or for any widget inside it.
            // Because m_w is a QPointer, once the widget has been destroyed no paint counts.
            if (w == m_w || m_w->isAncestorOf(w)) painted = true;
        }
        // Returning false lets every event, the paint included, go on to its widget.
        return false;
    }

private:
    QPointer<QWidget> m_w;
};

}  // namespace

void WaitPainted(QWidget* widget, int timeoutMs) {
    PaintWatch watch(widget);
    QElapsedTimer t;
    t.start();
    // The paint is part of the flush that processEvents runs to its end, so the flush is included.
    while (!watch.painted) {
        // The timeout is checked only after each round of events, so a wait can run past timeoutMs
        // by one round.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (t.elapsed() > timeoutMs) Fail(QStringLiteral("%1 was never painted").arg(widget ? widget->objectName() : QStringLiteral("?")));
    }
}

kv::MDIHost* StartProgram(const QString& folder, bool splashWait) {
    QApplication::setApplicationName(QStringLiteral("Kinvault"));
    // Keeps a window closing during start-up from quitting the application.
    QApplication::setQuitOnLastWindowClosed(false);
    kv::SetProgramFolder(folder);
    // A default SplashWait keeps the installed wait; the lambda that does nothing takes its place
    // when the wait is skipped.
    kv::SetSplashWait(splashWait ? kv::SplashWait() : kv::SplashWait([](double) {}));
    kv::RegisterAllScreens();
    // Replaces how the main window is shown, so start-up shows the MDIHost form that is then
    // waited on.
    kv::MainWindow().show = [] {
        auto* host = kv::FormInstance<kv::MDIHost>();
        host->Show();
    };
    if (!kv::Main()) Fail(QStringLiteral("the program did not start"));
    kv::MDIHost* host = kv::MDIHost::instance();
    if (!host) Fail(QStringLiteral("no main window after start-up"));
    WaitPainted(host);
    return host;
}

namespace {
qint64 statusKb(const char* key) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(static_cast<int>(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    // Returns -1 when the file cannot be read or the key is not in it.
    return -1;
}
}  // namespace

qint64 PeakMemoryKb() { return statusKb("VmHWM:"); }
qint64 CurrentMemoryKb() { return statusKb("VmRSS:"); }

}  // namespace kvbench
