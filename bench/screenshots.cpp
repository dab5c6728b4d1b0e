// Takes a picture of every screen of the category tree and of the main dialogs, on a small generated
// household, so anyone can look at every screen again:  kv_screenshots OUTPUT_FOLDER [--seed N]
#include "benchkit.h"
#include "household.h"

#include "chrome/registry.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/form.h"
#include "platform/scripted_services.h"
#include "session/globals.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

using namespace kvbench;

namespace {

// Runs five rounds of deferred deletions and pending events, because closing or opening a screen
// can post work that posts more; a single round could leave a half-closed screen in the next
// picture.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Scripts vbYes before each unload so any confirmation box the unload raises is answered, then
// clears the recorded boxes so the next screen reports only its own.
void closeScreens(kv::ScriptedServices& boxes) {
    for (kv::FormBase* f : kv::Forms())
        if (f->IsMdiChild() && f->IsLoaded()) {
            boxes.answer(kv::vbYes);
            f->Unload();
        }
    boxes.clearBoxes();
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: kv_screenshots OUTPUT_FOLDER [--seed N]\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    std::uint64_t seed = 1;
    // A --seed counts only when a value follows it, and the last one wins: "out --seed 42" gives
    // seed 42, and a value that is not a number gives 0.
    for (int i = 2; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--seed") seed = QByteArray(argv[i + 1]).toULongLong();
    QDir().mkpath(out);

    kv::ScopedScriptedServices boxes;
    QTemporaryDir tmp;
    HouseholdSize size;
    size.members = 3;
    size.records = 300;
    size.marriages = 5;
    size.attachments = 20;
    MakeHousehold(tmp.path(), seed, size);
    kv::MDIHost* host = StartProgram(tmp.path());
    host->resize(1280, 960);
    host->cbPerson->setCurrentIndex(1);
    host->cbPerson_Click();
    settle();
    host->grab().save(out + QStringLiteral("/00-main-window.png"));

    int shot = 0;
    // Each Screen node is pictured alone, after the earlier screens are closed; node 7 with key K
    // goes to OUT/07-K.png.
    for (const kv::CategoryNode& n : kv::CategoryNodes()) {
        if (n.action != kv::NodeAction::Screen) continue;
        closeScreens(boxes);
        host->tvTree_NodeClick(n.index);
        settle();
        const QString name = QStringLiteral("%1/%2-%3.png").arg(out).arg(n.index, 2, 10, QLatin1Char('0')).arg(n.key);
        // A failed save is reported and the run goes on; shot still counts that screen.
        if (!host->grab().save(name)) QTextStream(stderr) << "could not write " << name << "\n";
        ++shot;
        for (const kv::RecordedBox& b : boxes.boxes) QTextStream(stdout) << n.key << ": box \"" << b.title << "\": " << b.text << "\n";
    }
    closeScreens(boxes);
    QTextStream(stdout) << shot << " screens pictured in " << out << "\n";
    return 0;
}
