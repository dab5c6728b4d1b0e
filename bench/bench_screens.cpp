// The main window and the record screens at work, in one process started as the program starts:
//   node images     a change in the member selector: the selector's handler (member lookup, closing
//                   the open screens, the image of every node of the tree), for one member each run
//                   and for the whole family
//   screen open     a click on the Marriage node under "Whole Family": reading every marriage of the
//                   family, building and filling the screen, showing it maximized and its first paint
//   move            one Next on that screen: the handler and the repaint of what changed
//   save            Save after Edit and a changed "Married To": the handler, with the write and the
//                   commit to the disk
//   engine variants every kind of record screen on 20,000 rows of its table under "Whole Family":
//                   the savings account screen (a plain category screen, with one save), the loans
//                   screen (read anew at every click, only the rows of its kind; also the click on the
//                   open screen), the inventory of one property (a child screen, opened by the
//                   property screen's request) and the contacts (family-wide, with the jump list; also
//                   a pick in the jump list). The tables are topped up to 20,000 rows drawn as the
//                   household's own first, in a copy of the household that is thrown away afterwards.
//                   Each variant also saves a changed row and adds one (save and add: the handler of
//                   Save, with the write, the commit and the screen's refresh, the jump list included).
//   list screen     the medical log on 20,000 entries under "Whole Family": the click on its node to the
//                   first paint, the resident memory it takes per entry, one Save of an edited entry (from
//                   OK in the edit dialog to the grid shown again) and one Delete
//   PINs screen     a member with 200 entries: the password check, the key derivation, reading and
//                   decrypting every entry, up to the screen's first paint
#include "benchkit.h"
#include "household.h"

#include "chrome/registry.h"
#include "db/connection.h"
#include "lists/frmmedicallog.h"
#include "lists/frmpinsandpasswords.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "platform/scripted_services.h"
#include "records/frmmarriage.h"
#include "records/recordscreen.h"
#include "security/password.h"
#include "security/pinpassword.h"
#include "security/pinvault.h"
#include "session/globals.h"
#include "session/shared.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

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

kv::RecordScreen* openRecordScreen(const QString& form) {
    auto* f = dynamic_cast<kv::RecordScreen*>(kv::FindForm(form));
    return f && f->IsLoaded() ? f : nullptr;
}

const kv::CategoryNode& node(const QString& key) {
    const kv::CategoryNode* n = kv::FindNode(key);
    if (!n) Fail(QStringLiteral("no %1 node").arg(key));
    return *n;
}

// A screen of one engine variant: how it is opened and how many rows it shows.
struct Variant {
    QString title;                    // "Savings screen"
    QString form;
    std::function<void()> open;       // the person's action that opens it
    int rows = ScreenRows;
};

kv::RecordScreen* timedOpen(const Variant& v, double* ms) {
    QElapsedTimer t;
    t.start();
    v.open();
    kv::RecordScreen* f = openRecordScreen(v.form);
    if (!f) Fail(QStringLiteral("%1 did not open").arg(v.title));
    WaitPainted(f);
    if (ms) *ms = Ms(t);
    if (f->rs().RecordCount() != v.rows) Fail(QStringLiteral("%1 shows %2 of %3 rows").arg(v.title).arg(f->rs().RecordCount()).arg(v.rows));
    return f;
}

// Opens the screen anew each run (after one run not counted) and closes it again.
std::vector<double> timedOpens(const Variant& v, int runs) {
    std::vector<double> ms;
    for (int i = 0; i < 1 + runs; ++i) {
        double one = 0;
        timedOpen(v, &one);
        if (i > 0) ms.push_back(one);
        closeScreens();
    }
    return ms;
}

// Next clicks with the repaint of what changed; the handler alone in *handler.
std::vector<double> timedMoves(kv::RecordScreen* f, int runs, std::vector<double>* handler = nullptr) {
    const int warmup = 20;
    std::vector<double> ms;
    for (int i = 0; i < warmup + runs; ++i) {
        const QString before = f->txtID->text();
        QElapsedTimer t;
        t.start();
        if (!f->cmdNext_Click()) Fail(QStringLiteral("Next was refused"));
        const double h = Ms(t);
        WaitPainted(f);
        const double all = Ms(t);
        if (f->txtID->text() == before) Fail(QStringLiteral("Next did not move"));
        if (i >= warmup) {
            ms.push_back(all);
            if (handler) handler->push_back(h);
        }
    }
    return ms;
}

int moveRuns(const Options& o) { return std::max(o.runs * 10, 100); }

QString thousands(qint64 n) { return QLocale(QLocale::English).toString(n); }

// The box a save or an add of the screen writes: its required one, else its first text box with a
// column; with that column.
const kv::FieldDesc& textField(kv::RecordScreen* f) {
    const int required = f->desc().requiredField;
    for (const kv::FieldDesc& d : f->desc().fields)
        if (!d.column.isEmpty() && (required >= 0 ? d.index == required : d.index > 0 && d.kind == kv::FieldKind::Text)) return d;
    Fail(QStringLiteral("%1 has no text box").arg(f->objectName()));
}

// Saves of a changed text on the row shown (then Next), or adds of a row with a text and an owner; the
// handler of Save alone is timed. Each save is checked in the file, each add in the screen's set. Beside
// each, a bare write of one row of the table and its commit is timed into *commits: the part of any save
// that is the disk's.
std::vector<double> timedSaves(kv::RecordScreen* f, int runs, const QString& owner, bool add, std::vector<double>* commits) {
    const int warmup = 2;
    const kv::FieldDesc& field = textField(f);
    std::vector<double> ms;
    for (int i = 0; i < warmup + runs; ++i) {
        const int before = f->rs().RecordCount();
        if (add) f->cmdAdd_Click();
        else f->cmdEdit_Click();
        if (!f->mbAdding && !f->mbEditing) Fail(QStringLiteral("%1 did not start to save").arg(f->objectName()));
        if (add && f->OwnerBox()) kv::SetText(f->OwnerBox(), owner);
        const qint64 id = f->txtID->text().toLongLong();
        const QString text = QStringLiteral("Bench %1 %2").arg(add ? QStringLiteral("added") : QStringLiteral("saved")).arg(i);
        kv::SetText(f->txtFields[field.index], text);
        QElapsedTimer t;
        t.start();
        f->cmdUpdate_Click();
        const double one = Ms(t);
        if (f->mbEditing || f->mbAdding) Fail(QStringLiteral("Save left %1 adding or editing").arg(f->objectName()));
        if (add && f->rs().RecordCount() != before + 1) Fail(QStringLiteral("the add on %1 is not in its set").arg(f->objectName()));
        const QString table = kv::QuoteName(f->desc().table), column = kv::QuoteName(field.column);
        const bool stored =
            add ? kv::Db().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column), {text}).toInt() == 1
                : kv::Db().scalar(QStringLiteral("SELECT %2 FROM %1 WHERE ID = ?").arg(table, column), {id}).toString() == text;
        if (!stored) Fail(QStringLiteral("Save on %1 did not write the row").arg(f->objectName()));
        QElapsedTimer bare;
        bare.start();
        {
            kv::Transaction tx(kv::Db());
            // A changed value: a write of the same bytes leaves the file untouched.
            kv::Db().execute(
                QStringLiteral("UPDATE %1 SET %2 = ifnull(%2, '') || '.' WHERE ID = (SELECT max(ID) FROM %1)").arg(table, column));
            tx.commit();
        }
        if (i >= warmup) {
            ms.push_back(one);
            commits->push_back(Ms(bare));
        }
        f->cmdNext_Click();
        QCoreApplication::processEvents();
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    QApplication app(argc, argv);
    const Options o = ParseOptions(argc, argv, 21);
    kv::ScopedScriptedServices boxes;
    BenchFolder folder(o);
    // Saves and added rows go to a copy: the household given stays as it was for the other benches.
    HouseholdCopy copy(folder.path());
    kv::MDIHost* host = StartProgram(copy.path());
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
                   .arg(host->NodeCount())
                   .arg(full)
                   .arg(o.runs)
                   .arg(warmup));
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
                   .arg(marriages)
                   .arg(first, 0, 'f', 1)
                   .arg(o.runs)
                   .arg(Samples(open, 1)));
        rows.push_back(MsRow(QStringLiteral("Marriage screen open, %1 rows, Whole Family").arg(thousands(marriages)), Median(open),
                             goal::ScreenOpenMs));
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
                   .arg(runs)
                   .arg(warmup)
                   .arg(Median(handler), 0, 'f', 3)
                   .arg(Median(moves), 0, 'f', 3));
        rows.push_back(MsRow(QStringLiteral("Marriage screen, one move (Next), with repaint"), Median(moves), goal::MoveMs, 2));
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
                   .arg(o.runs)
                   .arg(warmup)
                   .arg(Samples(saves)));
        rows.push_back(MsRow(QStringLiteral("Marriage screen, one save"), Median(saves), goal::RecordSaveMs));
    }

    // ---- the engine variants, each on 20,000 rows of its table
    closeScreens();
    choose(host, 0);
    kv::Connection& db = kv::Db();
    QStringList added;
    auto topUp = [&](const QString& table, const QHash<QString, QVariant>& fixed = {}) {
        try {
            added << QStringLiteral("%1 +%2").arg(table).arg(AddRecords(db, table, ScreenRows, fixed, o.seed));
        } catch (const std::exception& e) {
            Fail(QString::fromUtf8(e.what()));
        }
    };
    topUp(QStringLiteral("SavingsAccounts"));
    topUp(QStringLiteral("Obligations"), {{QStringLiteral("Type"), 3}});
    topUp(QStringLiteral("Contacts"));
    // The property with the most inventory rows gets 20,000 of them.
    const QVariantList parent = db.rows(QStringLiteral("SELECT TypeID, ParentID FROM Inventory GROUP BY TypeID, ParentID "
                                                       "ORDER BY count(*) DESC, TypeID, ParentID LIMIT 1"))
                                    .value(0);
    if (parent.size() != 2) Fail(QStringLiteral("no inventory rows"));
    const qint32 typeID = parent[0].toInt(), parentID = parent[1].toInt();
    topUp(QStringLiteral("Inventory"), {{QStringLiteral("TypeID"), typeID}, {QStringLiteral("ParentID"), parentID}});
    Detail(QStringLiteral("engine variants: tables topped up to %1 rows with rows drawn as the household's own (%2)")
               .arg(ScreenRows)
               .arg(added.join(QStringLiteral(", "))));

    auto clickNode = [host](const QString& key) {
        const int index = node(key).index;
        return [host, index] { host->tvTree_NodeClick(index); };
    };
    const QHash<int, QString> propertyTables = {{1, QStringLiteral("HomeOwned")},          {2, QStringLiteral("HomeRented")},
                                                {3, QStringLiteral("BusinessRealEstate")}, {4, QStringLiteral("AgRealEstate")},
                                                {5, QStringLiteral("RentalRealEstate")},   {6, QStringLiteral("UndevelopedRealEstate")},
                                                {7, QStringLiteral("OtherRealEstate")}};
    const qint32 owner =
        db.scalar(QStringLiteral("SELECT PersonID FROM %1 WHERE ID = ?").arg(kv::QuoteName(propertyTables.value(typeID))), {parentID})
            .toInt();
    const Variant savings{QStringLiteral("Savings screen"), QStringLiteral("frmSavingsAcct"), clickNode(QStringLiteral("Savings"))};
    const Variant loans{QStringLiteral("Loans screen"), QStringLiteral("frmLoans"), clickNode(QStringLiteral("Loans"))};
    const Variant inventory{QStringLiteral("Inventory screen"), QStringLiteral("frmInventory"), [=] {
        // As the property screen's Inventory request sends it.
                                kv::MainWindow().showChildScreen(kv::ChildScreen::Inventory,
                                                                 QStringLiteral("Inventory of the bench property"),
                                                                 QStringLiteral("the bench property"), typeID, parentID, owner);
                            }};
    const Variant contacts{QStringLiteral("Contacts screen"), QStringLiteral("frmContacts"), clickNode(QStringLiteral("Contacts"))};
    const QString wholeFamily = QStringLiteral(", Whole Family");

    // Open and move, the same for every variant.
    auto openAndMove = [&](const Variant& v, const QString& suffix) {
        const std::vector<double> open = timedOpens(v, o.runs);
        kv::RecordScreen* f = timedOpen(v, nullptr);
        std::vector<double> handler;
        const std::vector<double> moves = timedMoves(f, moveRuns(o), &handler);
        Detail(QStringLiteral("%1: %2 rows; open (ms): %3; %4 moves, median of the handler alone %5 ms, with the repaint %6 ms")
                   .arg(v.title)
                   .arg(v.rows)
                   .arg(Samples(open, 1))
                   .arg(moves.size())
                   .arg(Median(handler), 0, 'f', 3)
                   .arg(Median(moves), 0, 'f', 3));
        rows.push_back(
            MsRow(QStringLiteral("%1 open, %2 rows%3").arg(v.title, thousands(v.rows), suffix), Median(open), goal::ScreenOpenMs));
        rows.push_back(MsRow(QStringLiteral("%1, one move (Next), with repaint").arg(v.title), Median(moves), goal::MoveMs, 2));
        return f;
    };

    // Saves and adds, the same for every variant.
    const QString firstMember = host->cbPerson->itemText(1);
    auto savesAndAdds = [&](kv::RecordScreen* f, const Variant& v) {
        kv::gbLoggedIn = true;
        kv::SetAllFormsAccess();
        std::vector<double> commits;
        const std::vector<double> saves = timedSaves(f, o.runs, firstMember, false, &commits);
        const std::vector<double> adds = timedSaves(f, o.runs, firstMember, true, &commits);
        kv::gbLoggedIn = false;
        Detail(QStringLiteral("%1: %2 saves and %3 adds after 2 warm-up each (ms): saves %4; adds %5")
                   .arg(v.title)
                   .arg(saves.size())
                   .arg(adds.size())
                   .arg(Samples(saves))
                   .arg(Samples(adds)));
        Detail(QStringLiteral("%1: of which the disk's, a bare one-row write and commit beside each: median %2 ms")
                   .arg(v.title)
                   .arg(Median(commits), 0, 'f', 2));
        rows.push_back(MsRow(QStringLiteral("%1, one save").arg(v.title), Median(saves), goal::RecordSaveMs, 2));
        rows.push_back(MsRow(QStringLiteral("%1, one add").arg(v.title), Median(adds), goal::RecordSaveMs, 2));
    };

    // A plain category screen.
    savesAndAdds(openAndMove(savings, wholeFamily), savings);
    closeScreens();

    // A screen of one kind of a shared table, read anew at every click: also the click on the open screen.
    {
        kv::RecordScreen* f = openAndMove(loans, wholeFamily);
        std::vector<double> reload;
        for (int i = 0; i < 1 + o.runs; ++i) {
            QElapsedTimer t;
            t.start();
            clickNode(QStringLiteral("Loans"))();
            if (openRecordScreen(loans.form) != f) Fail(QStringLiteral("the loans screen was not the one open"));
            WaitPainted(f);
            if (i > 0) reload.push_back(Ms(t));
            if (f->rs().RecordCount() != ScreenRows || f->rs().AbsolutePosition() != 1)
                Fail(QStringLiteral("the loans were not read anew"));
            f->cmdNext_Click();   // so that the next click has a row to change back
            QCoreApplication::processEvents();
        }
        Detail(QStringLiteral("loans screen: the Loans node clicked while the screen is open (ms): %1").arg(Samples(reload, 1)));
        rows.push_back(MsRow(QStringLiteral("Loans screen, node click while open"), Median(reload), goal::ScreenOpenMs));
        savesAndAdds(f, loans);
        closeScreens();
    }

    // A child screen: the rows of one property.
    savesAndAdds(openAndMove(inventory, QStringLiteral(" of one property")), inventory);
    closeScreens();

    // The family-wide screen with its jump list: also a pick in the list.
    {
        kv::RecordScreen* f = openAndMove(contacts, QString());
        if (!f->cbSelect || f->cbSelect->count() != ScreenRows) Fail(QStringLiteral("the jump list does not hold every contact"));
        const int n = f->cbSelect->count();
        std::vector<double> picks, handler;
        QString last = kv::Text(f->txtFields[0]);
        const int runs = moveRuns(o);
        for (int i = 0, k = 0; static_cast<int>(picks.size()) < runs; ++k) {
            // Names from all over the list; each differs from the one shown, so the pick changes the row.
            const QString name = f->cbSelect->itemText(static_cast<int>((static_cast<qint64>(k) * 7919 + 13) % n));
            if (name == last) continue;
            QElapsedTimer t;
            t.start();
            f->cbSelect_Click(name);
            const double h = Ms(t);
            WaitPainted(f);
            const double ms = Ms(t);
            if (f->rs().Field(QStringLiteral("Name")).toString() != name) Fail(QStringLiteral("the pick did not show %1").arg(name));
            last = name;
            if (i++ >= 20) {
                picks.push_back(ms);
                handler.push_back(h);
            }
        }
        Detail(QStringLiteral("contacts screen: %1 picks of names from all over the jump list after 20 warm-up; median of the "
                              "handler alone %2 ms, with the repaint %3 ms")
                   .arg(picks.size())
                   .arg(Median(handler), 0, 'f', 3)
                   .arg(Median(picks), 0, 'f', 3));
        rows.push_back(MsRow(QStringLiteral("Contacts screen, a pick in the jump list"), Median(picks), goal::MoveMs, 2));
        // A save renames a contact, an add names a new one: the jump list follows either.
        savesAndAdds(f, contacts);
        if (f->cbSelect->count() != f->rs().RecordCount()) Fail(QStringLiteral("the jump list does not hold every contact"));
        closeScreens();
    }
    RequireNoUnexpectedBoxes(boxes, QStringLiteral("the engine variants"));

    // ---- the medical log, a list screen, on 20,000 entries
    {
        closeScreens();
        choose(host, 0);
        topUp(QStringLiteral("MedicalLog"));
        const int entries = db.scalar(QStringLiteral("SELECT count(*) FROM MedicalLog")).toInt();
        const int index = node(QStringLiteral("MedicalLog")).index;
        auto openLog = [&](double* ms) {
            QElapsedTimer t;
            t.start();
            host->tvTree_NodeClick(index);
            auto* f = kv::FindForm<kv::frmMedicalLog>();
            if (!f || !f->IsLoaded()) Fail(QStringLiteral("the medical log did not open"));
            WaitPainted(f);
            if (ms) *ms = Ms(t);
            if (f->gridModel->rowCount() != entries)
                Fail(QStringLiteral("the medical log shows %1 of %2 entries").arg(f->gridModel->rowCount()).arg(entries));
            return f;
        };
        // What the grid takes, from its first opening in this process (nothing of it freed before).
        QCoreApplication::processEvents();
        const qint64 before = CurrentMemoryKb();
        openLog(nullptr);
        const double perEntry = static_cast<double>(CurrentMemoryKb() - before) * 1024.0 / entries;
        closeScreens();
        std::vector<double> open;
        for (int i = 0; i < 1 + o.runs; ++i) {
            double ms = 0;
            openLog(&ms);
            if (i > 0) open.push_back(ms);
            closeScreens();
        }
        kv::frmMedicalLog* f = openLog(nullptr);
        kv::gbLoggedIn = true;
        std::vector<double> saves, deletes;
        for (int i = 0; i < 2 + o.runs; ++i) {
            const qint64 id = f->GridText(0).toLongLong();
            const QString text = QStringLiteral("Bench entry saved %1").arg(i);
            double ms = -1;
            QElapsedTimer t;
            QTimer::singleShot(0, [&] {
                auto* d = kv::FindForm<kv::frmMedLogEdit>();
                if (!d) return;
                kv::SetText(d->txtDescription, text);
                t.start();
                d->cmdOK_Click();
            });
            f->cmdEdit_Click();
            if (t.isValid()) ms = Ms(t);
            if (ms < 0 || f->mbEditing) Fail(QStringLiteral("the medical log's Save did not end"));
            if (db.scalar(QStringLiteral("SELECT Description FROM MedicalLog WHERE ID = ?"), {id}).toString() != text)
                Fail(QStringLiteral("the medical log's Save did not write the entry"));
            if (i >= 2) saves.push_back(ms);
        }
        for (int i = 0; i < 2 + o.runs; ++i) {
            const int rowsBefore = f->gridModel->rowCount();
            boxes.answer(kv::vbYes);
            QElapsedTimer t;
            t.start();
            f->cmdDelete_Click();
            const double ms = Ms(t);
            if (f->gridModel->rowCount() != rowsBefore - 1 || f->rs().AbsolutePosition() != 2)
                Fail(QStringLiteral("the medical log's Delete did not show the list without the entry"));
            if (i >= 2) deletes.push_back(ms);
        }
        kv::gbLoggedIn = false;
        closeScreens();
        RequireNoUnexpectedBoxes(boxes, QStringLiteral("the medical log"));
        Detail(QStringLiteral("medical log: %1 entries; open (ms): %2; %3 bytes resident per entry; saves (ms): %4; deletes (ms): %5")
                   .arg(entries)
                   .arg(Samples(open, 1))
                   .arg(perEntry, 0, 'f', 0)
                   .arg(Samples(saves))
                   .arg(Samples(deletes)));
        rows.push_back(MsRow(QStringLiteral("Medical log open, %1 entries").arg(thousands(entries)), Median(open), goal::ScreenOpenMs));
        rows.push_back({QStringLiteral("Medical log, resident memory per entry"), QStringLiteral("%1 bytes").arg(perEntry, 0, 'f', 0),
                        QStringLiteral("< %1 bytes").arg(goal::BytesPerEntry), perEntry < goal::BytesPerEntry});
        rows.push_back(MsRow(QStringLiteral("Medical log, one Save"), Median(saves), goal::SaveMs));
        rows.push_back(MsRow(QStringLiteral("Medical log, one Delete"), Median(deletes), goal::SaveMs));
    }

    // ---- the PINs screen of a member with 200 entries
    {
        choose(host, 1);
        const qint32 member = kv::giPersonID;
        const QString password = QStringLiteral("Bench password 1");
        db.execute(QStringLiteral("DELETE FROM PIN_Password WHERE PersonID = ?"), {member});
        const auto addPin = [&](int seq, const QString& account, const QVariant& value, const QString& marker) {
            db.execute(QStringLiteral("INSERT INTO PIN_Password (Seq, Account, UserName, PIN_Password, PersonID, Encrypted) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {seq, account, QStringLiteral("user%1").arg(seq), value, member, marker});
            return db.lastInsertId();
        };
        addPin(1, kv::ScreenPasswordAccount(), kv::HashPassword(password), kv::ScreenPasswordHashMarker());
        {
            const kv::PinKey key = kv::MemberPinKey(member, password);
            for (int i = 1; i <= 200; ++i) {
                const qint64 id = addPin(i + 1, QStringLiteral("Account %1").arg(i), QVariant(), kv::PinCipherMarker());
                db.execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ? WHERE ID = ?"),
                           {key.Encrypt(QStringLiteral("pin of Account %1").arg(i), {member, id}), id});
            }
        }
        const int runs = std::min(o.runs, 9);
        std::vector<double> open;
        for (int i = 0; i < 1 + runs; ++i) {
            QElapsedTimer t;
            t.start();
            // What the PIN login and the node do: the password checked, then the screen opened with it.
            if (!kv::CheckScreenPassword(member, password)) Fail(QStringLiteral("the screen password was refused"));
            kv::HandOverPinScreenPassword(member, password);
            kv::Screen* s = kv::OpenScreen(QStringLiteral("frmPinsAndPasswords"));
            if (!s || !s->IsLoaded()) Fail(QStringLiteral("the PINs screen did not open"));
            s->SetWindowState(kv::vbMaximized);
            s->Show();
            WaitPainted(s);
            const double ms = Ms(t);
            auto* pins = dynamic_cast<kv::frmPinsAndPasswords*>(s);
            if (!pins || pins->gridModel->rowCount() != 201 ||
                pins->gridModel->item(200, 4)->text() != QStringLiteral("pin of Account 200"))
                Fail(QStringLiteral("the PINs screen does not show the 200 entries"));
            if (i > 0) open.push_back(ms);
            closeScreens();
        }
        RequireNoUnexpectedBoxes(boxes, QStringLiteral("the PINs screen"));
        Detail(QStringLiteral("PINs screen: 200 entries and the screen password's row, each open a key derivation (ms): %1")
                   .arg(Samples(open, 1)));
        rows.push_back(MsRow(QStringLiteral("PINs screen open, 200 entries"), Median(open), goal::PinScreenOpenMs, 0));
    }

    Report(o, rows);
    return 0;
}
