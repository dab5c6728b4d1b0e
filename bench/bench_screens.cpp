// The main window and the marriage screen at work, in one process started as the program starts:
//   node images     a change in the member selector: the selector's handler (member lookup, closing
//                   the open screens, the image of every node of the tree), for one member each run
//                   and for the whole family
//   screen open     a click on the Marriage node under "Whole Family": reading every marriage of the
//                   family, building and filling the screen, showing it maximized and its first paint
//   move            one Next on that screen: the handler and the repaint of what changed
//   save            Save after Edit and a changed "Married To": the handler, with the write and the
//                   commit to the disk
//   savings screen  the same three figures for the savings account screen under "Whole Family", a
//                   category screen with a state list, a check box and two formatted numbers
#include "benchkit.h"

#include "core/globals.h"
#include "core/shared.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "platform/scripted_services.h"
#include "records/frmmarriage.h"
#include "records/recordscreen.h"

#include <QApplication>
#include <QTreeWidget>

using namespace kvbench;

namespace {

int marriageNode() {
    const kv::CategoryNode* n = kv::FindNode(QStringLiteral("Marriage"));
    if (!n) Fail(QStringLiteral("no Marriage node"));
    return n->index;
}

void closeScreens() {
    for (kv::FormBase* f : kv::Forms())
        if (f->IsMdiChild() && f->IsLoaded()) f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Chooses a selector entry (0 is "Whole Family") as the person does and times the handler.
double choose(kv::MDIHost* host, int item) {
    host->cbPerson->setCurrentIndex(item);
    QElapsedTimer t;
    t.start();
    host->cbPerson_Click();
    return Ms(t);
}

kv::frmMarriage* openMarriages(kv::MDIHost* host, double* ms) {
    QElapsedTimer t;
    t.start();
    host->tvTree_NodeClick(marriageNode());
    auto* f = kv::FindForm<kv::frmMarriage>();
    if (!f || !f->IsLoaded()) Fail(QStringLiteral("the marriage screen did not open"));
    WaitPainted(f);
    if (ms) *ms = Ms(t);
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    QApplication app(argc, argv);
    const Options o = ParseOptions(argc, argv, 21);
    kv::ScopedScriptedServices boxes;
    BenchFolder folder(o);
    kv::MDIHost* host = StartProgram(folder.path());
    std::vector<Row> rows;
    const int members = host->cbPerson->count() - 1;
    if (members < 2) Fail(QStringLiteral("the household has no members"));
    const qint64 marriages = kv::Db().scalar(QStringLiteral("SELECT count(*) FROM Marriage")).toLongLong();

    // ---- node images after a member change
    {
        const int warmup = 2;
        std::vector<double> one, whole;
        for (int i = 0; i < warmup + o.runs; ++i) {
            const int item = 1 + (i * 37) % members;
            const double a = choose(host, item);
            if (kv::gbWholeFamily || kv::giPersonID == 0) Fail(QStringLiteral("no member selected"));
            const double b = choose(host, 0);
            if (!kv::gbWholeFamily) Fail(QStringLiteral("the whole family was not selected"));
            if (i >= warmup) {
                one.push_back(a);
                whole.push_back(b);
            }
        }
        int full = 0;
        for (int i = 1; i <= host->NodeCount(); ++i) full += host->NodeImage(i) == 2;
        RequireNoUnexpectedBoxes(boxes, QStringLiteral("a member change"));
        Detail(QStringLiteral("node images: %1 nodes (%2 full under the whole family); %3 runs after %4 warm-up")
                   .arg(host->NodeCount()).arg(full).arg(o.runs).arg(warmup));
        Detail(QStringLiteral("node images, one member (ms): %1").arg(Samples(one)));
        Detail(QStringLiteral("node images, whole family (ms): %1").arg(Samples(whole)));
        rows.push_back(MsRow(QStringLiteral("Node images, member change"), Median(one), goal::NodeImagesMs));
        rows.push_back(MsRow(QStringLiteral("Node images, to Whole Family"), Median(whole), goal::NodeImagesMs));
    }

    // ---- the marriage screen under "Whole Family"
    kv::frmMarriage* screen = nullptr;
    {
        choose(host, 0);
        const int warmup = 1;
        std::vector<double> open;
        double first = 0;
        for (int i = 0; i < warmup + o.runs; ++i) {
            double ms = 0;
            screen = openMarriages(host, &ms);
            if (screen->rs().RecordCount() != marriages)
                Fail(QStringLiteral("the screen shows %1 of %2 marriages").arg(screen->rs().RecordCount()).arg(marriages));
            if (i < warmup) first = ms;
            else open.push_back(ms);
            closeScreens();
        }
        RequireNoUnexpectedBoxes(boxes, QStringLiteral("opening the marriage screen"));
        Detail(QStringLiteral("screen open: %1 marriages; first open of the run %2 ms (not counted); %3 runs (ms): %4")
                   .arg(marriages).arg(first, 0, 'f', 1).arg(o.runs).arg(Samples(open, 1)));
        rows.push_back(MsRow(QStringLiteral("Marriage screen open, Whole Family"), Median(open), goal::ScreenOpenMs));
    }

    // ---- one move
    {
        screen = openMarriages(host, nullptr);
        const int warmup = 20, runs = std::max(o.runs * 10, 100);
        std::vector<double> moves, handler;
        for (int i = 0; i < warmup + runs; ++i) {
            const QString before = screen->txtID->text();
            QElapsedTimer t;
            t.start();
            if (!screen->cmdNext_Click()) Fail(QStringLiteral("Next was refused"));
            const double h = Ms(t);
            WaitPainted(screen);
            const double all = Ms(t);
            if (screen->txtID->text() == before) Fail(QStringLiteral("Next did not move"));
            if (i >= warmup) {
                moves.push_back(all);
                handler.push_back(h);
            }
        }
        RequireNoUnexpectedBoxes(boxes, QStringLiteral("moving"));
        Detail(QStringLiteral("move: %1 Next clicks after %2 warm-up; median of the handler alone %3 ms, with the repaint %4 ms")
                   .arg(runs).arg(warmup).arg(Median(handler), 0, 'f', 3).arg(Median(moves), 0, 'f', 3));
        rows.push_back(MsRow(QStringLiteral("One move (Next), with repaint"), Median(moves), goal::MoveMs, 2));
    }

    // ---- one save
    {
        // Logged in, as a person who changes records is; the screen's fields unlock.
        kv::gbLoggedIn = true;
        kv::SetAllFormsAccess();
        const int warmup = 2;
        std::vector<double> saves;
        for (int i = 0; i < warmup + o.runs; ++i) {
            screen->cmdEdit_Click();
            const QString id = screen->txtID->text();
            const QString name = QStringLiteral("Spouse of record %1 (%2)").arg(id).arg(i);
            kv::SetText(screen->txtFields[1], name);
            QElapsedTimer t;
            t.start();
            screen->cmdUpdate_Click();
            const double ms = Ms(t);
            if (screen->mbEditing) Fail(QStringLiteral("Save left the screen editing"));
            if (kv::Db().scalar(QStringLiteral("SELECT MarriedTo FROM Marriage WHERE ID = ?"), {id.toLongLong()}).toString() != name)
                Fail(QStringLiteral("Save did not write the row"));
            if (i >= warmup) saves.push_back(ms);
            screen->cmdNext_Click();
            QCoreApplication::processEvents();
        }
        RequireNoUnexpectedBoxes(boxes, QStringLiteral("saving"));
        Detail(QStringLiteral("save: %1 saves after %2 warm-up, each committed to the disk (ms): %3")
                   .arg(o.runs).arg(warmup).arg(Samples(saves)));
        rows.push_back(MsRow(QStringLiteral("One save"), Median(saves), goal::SaveMs));
    }

    // ---- the savings account screen under "Whole Family": open, one move, one save
    {
        closeScreens();
        choose(host, 0);
        const kv::CategoryNode* node = kv::FindNode(QStringLiteral("Savings"));
        if (!node) Fail(QStringLiteral("no Savings node"));
        const qint64 accounts = kv::Db().scalar(QStringLiteral("SELECT count(*) FROM SavingsAccounts")).toLongLong();
        auto openSavings = [&](double* ms) {
            QElapsedTimer t;
            t.start();
            host->tvTree_NodeClick(node->index);
            auto* f = dynamic_cast<kv::RecordScreen*>(kv::FindForm(QStringLiteral("frmSavingsAcct")));
            if (!f || !f->IsLoaded()) Fail(QStringLiteral("the savings account screen did not open"));
            WaitPainted(f);
            if (ms) *ms = Ms(t);
            if (f->rs().RecordCount() != accounts) Fail(QStringLiteral("the screen shows %1 of %2 accounts").arg(f->rs().RecordCount()).arg(accounts));
            return f;
        };
        std::vector<double> open, moves, saves;
        for (int i = 0; i < 1 + o.runs; ++i) {
            double ms = 0;
            openSavings(&ms);
            if (i > 0) open.push_back(ms);
            closeScreens();
        }
        kv::RecordScreen* f = openSavings(nullptr);
        const int moveRuns = std::max(o.runs * 10, 100);
        for (int i = 0; i < 20 + moveRuns; ++i) {
            QElapsedTimer t;
            t.start();
            if (!f->cmdNext_Click()) Fail(QStringLiteral("Next was refused"));
            WaitPainted(f);
            if (i >= 20) moves.push_back(Ms(t));
        }
        kv::gbLoggedIn = true;
        kv::SetAllFormsAccess();
        for (int i = 0; i < 2 + o.runs; ++i) {
            f->cmdEdit_Click();
            const QString id = f->txtID->text();
            const QString bank = QStringLiteral("Bank of record %1 (%2)").arg(id).arg(i);
            kv::SetText(f->txtFields[1], bank);
            QElapsedTimer t;
            t.start();
            f->cmdUpdate_Click();
            const double ms = Ms(t);
            if (f->mbEditing) Fail(QStringLiteral("Save left the screen editing"));
            if (kv::Db().scalar(QStringLiteral("SELECT BankName FROM SavingsAccounts WHERE ID = ?"), {id.toLongLong()}).toString() != bank)
                Fail(QStringLiteral("Save did not write the row"));
            if (i >= 2) saves.push_back(ms);
            f->cmdNext_Click();
            QCoreApplication::processEvents();
        }
        RequireNoUnexpectedBoxes(boxes, QStringLiteral("the savings account screen"));
        Detail(QStringLiteral("savings screen: %1 accounts; open (ms): %2; %3 moves; saves (ms): %4")
                   .arg(accounts).arg(Samples(open, 1)).arg(moveRuns).arg(Samples(saves)));
        rows.push_back(MsRow(QStringLiteral("Savings screen open, Whole Family"), Median(open), goal::ScreenOpenMs));
        rows.push_back(MsRow(QStringLiteral("Savings screen, one move"), Median(moves), goal::MoveMs, 2));
        rows.push_back(MsRow(QStringLiteral("Savings screen, one save"), Median(saves), goal::SaveMs));
    }

    Report(o, rows);
    return 0;
}
