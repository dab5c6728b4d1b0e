#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace kv {
class MDIHost;
class ScriptedServices;
}  // namespace kv

namespace kvbench {

// The goals the figures are held against.
namespace goal {
constexpr double StartupMs = 400;
constexpr double NodeImagesMs = 30;
constexpr double ScreenOpenMs = 50;      // a screen on 20,000 rows, from the click to its first paint
constexpr double MoveMs = 1;             // one move, with the repaint of what changed
constexpr double SaveMs = 20;            // a list screen's Save or Delete on 20,000 entries
constexpr double RecordSaveMs = 3;       // a record screen's save or add on 20,000 rows
constexpr double BytesPerEntry = 600;    // a list screen's resident memory per entry shown
constexpr double BackupRatio = 1.2;      // a backup set against cp + sync of the same files
constexpr double PeakMemoryMB = 120;     // ten category screens open at once
constexpr double PeakWalkedMB = 100;     // the same after every row of each was read once
constexpr double PinScreenOpenMs = 1000; // the PINs screen of a member with 200 entries
}  // namespace goal

// How many rows each screen of an engine variant is measured on.
constexpr int ScreenRows = 20000;

// Command line shared by the bench programs:
//   --folder DIR   measure on this household folder (made by make_household); without it one is
//                  generated into a temporary folder first
//   --runs N       measured runs per figure (warm-up runs come on top)
//   --seed N       seed of a generated household
//   --tsv          print the figures as "ROW<tab>name<tab>figure<tab>goal<tab>met" lines
struct Options {
    QString folder;
    int runs = 15;
    std::uint64_t seed = 1;
    bool tsv = false;
    bool child = false;          // internal: the program runs as its own measured child
    QStringList childArgs;       // what follows --child
    QString program;             // argv[0]
};
Options ParseOptions(int argc, char** argv, int defaultRuns);
// The figures are taken on the offscreen platform unless the environment names another; the
// platform's notes about raising windows are kept out of the output. Called before the application.
void PrepareEnvironment();
// The arguments a child run of this program gets, with its mode.
QStringList ChildArguments(const Options& o, const QString& folder, const QStringList& mode);

// The household to measure on: the one named by --folder, or one generated into a temporary folder.
class BenchFolder {
public:
    explicit BenchFolder(const Options& o);
    QString path() const { return m_path; }

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_path;
};

// A copy of a household folder in a temporary folder, removed with this object: a bench that adds rows
// works on it, so the household it was given (and every other figure taken on it) stays as it was.
class HouseholdCopy {
public:
    explicit HouseholdCopy(const QString& from);
    QString path() const { return m_path; }

private:
    QTemporaryDir m_tmp;
    QString m_path;
};

double Median(std::vector<double> v);
QString Samples(const std::vector<double>& v, int decimals = 2);
inline double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// One line of the table.
struct Row {
    QString name;
    QString figure;
    QString goal;
    bool met = false;
};
Row MsRow(const QString& name, double ms, double goalMs, int decimals = 1);
// Prints the rows: as a table, or as ROW lines with --tsv.
void Report(const Options& o, const std::vector<Row>& rows);
// A detail line under the figures (how many runs, the samples).
void Detail(const QString& text);
// Ends the program with a message when a measured action did not do what it should.
[[noreturn]] void Fail(const QString& why);
// Fails when the program showed a box nobody asked for (an error box means the figure is void).
void RequireNoUnexpectedBoxes(const kv::ScriptedServices& boxes, const QString& during);

// Starts the program in this process as its own main() does, on the household folder, with the
// splash wait skipped (or kept, as installed); returns once the main window has been painted.
kv::MDIHost* StartProgram(const QString& folder, bool splashWait = false);
// Processes events until a paint of the widget (or a widget inside it) has been done and flushed.
void WaitPainted(QWidget* widget, int timeoutMs = 5000);

// Peak and current resident memory of this process in kilobytes (VmHWM, VmRSS).
qint64 PeakMemoryKb();
qint64 CurrentMemoryKb();

}  // namespace kvbench
