#include "categories/allscreens.h"
#include "chrome/registry.h"
#include "lists/listscreen.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "session/screen.h"
#include "support/programfolder.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

const QString kMember = QStringLiteral("Ann O'Neil");
const QString kWholeFamily = QStringLiteral("Whole Family");

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Acts on a modal window once it is shown: a modal window runs its own loop, so the test answers it from
// a timer as a person would. The answer is withdrawn when the test is done with it.
class ModalAnswer {
public:
    ModalAnswer(std::function<QWidget*()> find, std::function<void(QWidget*)> act) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, find = std::move(find), act = std::move(act)] {
            QWidget* w = find();
            if (!w || !w->isVisible()) return;
            m_timer.stop();
            act(w);
            fired = true;
        });
        m_timer.start();
    }
    bool fired = false;

private:
    QTimer m_timer;
};

std::function<QWidget*()> formNamed(const QString& name) {
    return [name]() -> QWidget* {
        FormBase* f = FindForm(name);
        return f && f->IsLoaded() ? f->widget() : nullptr;
    };
}

// What the person types: a text that fits the box, a number, a date.
QString typed(const QString& text, int maxLength) { return maxLength > 0 ? text.left(maxLength) : text; }

// Types into a box as the person does: the box takes the focus (the one left runs its check), then the keys.
void typeInto(QWidget* box, const QString& text) {
    QWidget* target = box;
    if (auto* cb = qobject_cast<QComboBox*>(box); cb && cb->lineEdit()) target = cb->lineEdit();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(target, text);
}

// Boxes with a check of their own: what the person types and what the box then shows.
struct OwnRule {
    QString typed, shown;
};
const QHash<QString, OwnRule>& ownRules() {
    static const QHash<QString, OwnRule> rules = {
        {QStringLiteral("frmKinsheaf.Sex"), {QStringLiteral("f"), QStringLiteral("F")}},
        {QStringLiteral("frmKinsheaf.SocSecNum"), {QStringLiteral("123456789"), QStringLiteral("123-45-6789")}},
    };
    return rules;
}

// Fills what a save of the screen needs, from its description alone: the owner, then every box the
// person types in, by its kind. Returns the text columns with what they should hold once saved.
QHash<QString, QString> fillRecord(RecordScreen& s, const QString& text) {
    QHash<QString, QString> saved;
    if (QComboBox* owner = s.OwnerBox(); owner && Text(owner).isEmpty()) typeInto(owner, kMember);
    for (const FieldDesc& f : s.desc().fields) {
        QWidget* box = s.txtFields[f.index];
        if (f.kind == FieldKind::Hidden || f.kind == FieldKind::Mirror || !box->isVisibleTo(&s) || IsLocked(box)) continue;
        if (auto rule = ownRules().constFind(s.Name() + QLatin1Char('.') + f.column); rule != ownRules().cend()) {
            typeInto(box, rule->typed);
            saved.insert(f.column, rule->shown);
            continue;
        }
        switch (f.kind) {
        case FieldKind::Date: typeInto(box, QStringLiteral("1/2/2003")); break;
        case FieldKind::Number: typeInto(box, QStringLiteral("1")); break;
        default:
            typeInto(box, typed(text, f.maxLength));
            saved.insert(f.column, typed(text, f.maxLength));
            break;
        }
    }
    return saved;
}

// The same for a list screen's edit dialog: the first entry of every list, and the boxes by what they hold.
void fillDialog(ListEditDialog& d, const QString& text) {
    for (const DialogBox& b : d.desc().boxes) {
        QWidget* box = d.Box(b.name);
        if (auto* cb = qobject_cast<QComboBox*>(box)) {
            if (cb->count() > 0) cb->setCurrentIndex(0);
        } else if (b.name.contains(QLatin1String("Date"))) {
            SetText(box, QStringLiteral("1/2/2003"));
        } else if (b.name.contains(QLatin1String("Sequence"))) {
            SetText(box, QStringLiteral("1"));
        } else {
            SetText(box, text);
        }
    }
}

qint64 rowsOf(const CategoryNode& n) {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + QuoteName(n.countTable);
    if (n.typeFilter) sql += QStringLiteral(" WHERE \"Type\" = %1").arg(n.typeFilter);
    return Db().scalar(sql).toLongLong();
}

// The household of the walk and its main window, driven as a person drives it.
struct Walk {
    TempProgramFolder pf;
    MDIHost* host = nullptr;
    int pass = 0;

    Walk() {
        RegisterAllScreens();
        Db().execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES (?, 1)"), {kMember});
        host = FormInstance<MDIHost>();
        host->Show();
        host->activateWindow();
        if (!QTest::qWaitForWindowActive(host)) qWarning("the main window did not become active");
        host->tvTree->expandAll();
        settle();
    }
    ~Walk() {
        // A walk stopped by a fault may leave a row being added: it is dropped, so that everything closes.
        for (FormBase* f : Forms())
            if (auto* s = dynamic_cast<DataWindow*>(f); s && s->IsLoaded() && s->EditInProgress()) {
                s->cmdCancel_Click();
                s->bChange = false;
            }
        if (host && host->IsLoaded()) host->Unload();
    }

    void select(const QString& name) {
        const int i = host->cbPerson->findText(name);
        QVERIFY2(i >= 0, qPrintable(name));
        host->cbPerson->setCurrentIndex(i);
        host->cbPerson_Click();
        settle();
        QVERIFY(host->tvTree->isEnabled());
        QCOMPARE(gsPersonName, name);
    }

    QString where(const CategoryNode& n) const {
        return QStringLiteral("pass %1, node %2 \"%3\" (%4)").arg(pass).arg(n.index).arg(n.text, n.form);
    }

    // Clicks the node as the tree does: it becomes the current item first.
    void click(const CategoryNode& n) {
        // A modal dialog that closed leaves no window active; the person is back at the main window.
        if (QApplication::activeWindow() != host) {
            host->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(host));
        }
        host->tvTree->setCurrentItem(host->Node(n.index));
        host->tvTree_NodeClick(n.index);
        settle();
    }

    QStringList unexpected() const { return pf.boxes.unexpectedBoxes(); }
    bool noUnexpectedBox(const CategoryNode& n) const {
        if (unexpected().isEmpty()) return true;
        qWarning("%s\n%s", qPrintable(where(n)), qPrintable(unexpected().join(QLatin1Char('\n'))));
        return false;
    }

    // Every node whose click does one of the actions, in the tree's order; the walk stops at a fault.
    void walk(int number, const QSet<NodeAction>& actions) {
        pass = number;
        const CategoryNode* previous = nullptr;
        for (const CategoryNode& n : CategoryNodes()) {
            if (!actions.contains(n.action)) continue;
            switch (n.action) {
            case NodeAction::Screen: screenNode(n); break;
            case NodeAction::PinScreen: pinNode(n); break;
            default: dialogNode(n, QStringLiteral("cmdCancel")); break;
            }
            if (QTest::currentTestFailed()) return;
            // The click on this node gave the one before it its image anew: full once its table has a
            // row of the selection.
            if (previous && !previous->countTable.isEmpty()) {
                const int expected = gbLoggedIn || previous->key == QLatin1String("Birth") ? 2 : 1;
                QVERIFY2(host->NodeImage(previous->index) == expected, qPrintable(where(*previous)));
            }
            previous = &n;
        }
    }

    // The nodes whose image shows rows, every image computed anew.
    QStringList fullNodes() const {
        host->RefreshAllImages();
        QStringList keys;
        for (const CategoryNode& n : CategoryNodes())
            if (host->NodeImage(n.index) == 2) keys << n.key;
        return keys;
    }

    void logIn() { dialogNode(*FindNode(QStringLiteral("LogIn")), QStringLiteral("cmdOK")); }

    // A dialog node: the dialog opens modal over the main window and closes by its button.
    void dialogNode(const CategoryNode& n, const QString& button) {
        const QString at = where(n);
        ModalAnswer answer(formNamed(n.form), [button](QWidget* dialog) {
            auto* b = dialog->findChild<QPushButton*>(button);
            if (!b) b = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"));
            if (b) b->click();
        });
        click(n);
        QVERIFY2(answer.fired, qPrintable(at));
        FormBase* f = FindForm(n.form);
        QVERIFY2(!f || !f->IsLoaded() || !f->widget()->isVisible(), qPrintable(at));
        QVERIFY2(noUnexpectedBox(n), qPrintable(at));
    }

    // The PINs node: under a member the screen's own login comes first (no password set yet), then the
    // screen adds through its edit dialog; under "Whole Family" it says a member is needed.
    void pinNode(const CategoryNode& n) {
        const QString at = where(n);
        if (gbWholeFamily) {
            pf.boxes.answer(vbOK);
            click(n);
            QVERIFY2(pf.boxes.boxes.last().title == QLatin1String("No Family Member Selected"), qPrintable(at));
            QVERIFY2(!FindForm(n.form), qPrintable(at));
            QVERIFY2(noUnexpectedBox(n), qPrintable(at));
            return;
        }
        ModalAnswer login(formNamed(QStringLiteral("frmLoginPIN")),
                          [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); });
        screenNode(n);
        QVERIFY2(login.fired, qPrintable(at));
    }

    // A node of kind screen: its screen opens in front, or the table is empty and nobody is logged in.
    // A logged-in person adds one row, saves it and closes the screen.
    void screenNode(const CategoryNode& n) {
        const QString at = where(n);
        const qint64 before = rowsOf(n);
        const bool refused = before == 0 && !gbLoggedIn && n.action == NodeAction::Screen;
        const qsizetype boxes = pf.boxes.boxes.size();
        if (refused) pf.boxes.answer(vbOK);
        click(n);
        if (refused) {
            QVERIFY2(pf.boxes.boxes.size() == boxes + 1 && pf.boxes.boxes.last().title == QLatin1String("Invalid Login"), qPrintable(at));
            QVERIFY2(!FindForm(n.form), qPrintable(at));
            return;
        }
        auto* s = dynamic_cast<DataWindow*>(ActiveChildForm());
        QVERIFY2(s && s->Name() == n.form && s->Visible(), qPrintable(at));
        QVERIFY2(noUnexpectedBox(n), qPrintable(at));
        QVERIFY2(!s->Caption().isEmpty(), qPrintable(at));
        if (!gbLoggedIn) {
            QVERIFY2(!s->EditInProgress(), qPrintable(at));
        } else if (auto* list = dynamic_cast<ListScreen*>(s)) {
            QPointer<ListScreen> guard(list);
            const QString text = QStringLiteral("Walk %1").arg(pass);
            ModalAnswer answer([guard]() -> QWidget* { return guard ? guard->LoadedDialog() : nullptr; },
                               [guard, text](QWidget*) {
                                   fillDialog(*guard->LoadedDialog(), text);
                                   guard->LoadedDialog()->cmdOK_Click();
                               });
            list->cmdAdd_Click();
            QVERIFY2(answer.fired, qPrintable(at));
            QVERIFY2(!list->EditInProgress(), qPrintable(at));
        } else {
            auto* r = dynamic_cast<RecordScreen*>(s);
            QVERIFY2(r, qPrintable(at));
            // An empty selection starts adding at once; otherwise the person presses Add.
            if (!r->mbAdding) QTest::mouseClick(r->cmdAdd, Qt::LeftButton);
            QVERIFY2(r->mbAdding, qPrintable(at));
            const auto typedTexts = fillRecord(*r, QStringLiteral("%1 %2").arg(r->desc().designCaption).arg(pass));
            QTest::mouseClick(r->cmdUpdate, Qt::LeftButton);
            QVERIFY2(noUnexpectedBox(n), qPrintable(at));
            QVERIFY2(!r->EditInProgress() && !r->bChange, qPrintable(at));
            // The new row holds what was typed (the screen then shows the first row of its selection).
            const auto row = Db().rows(QStringLiteral("SELECT * FROM %1 ORDER BY ID DESC LIMIT 1").arg(QuoteName(r->desc().table)));
            const QStringList columns = Db().columns(r->desc().table);
            QVERIFY2(row.size() == 1, qPrintable(at));
            for (auto it = typedTexts.cbegin(); it != typedTexts.cend(); ++it)
                QVERIFY2(row[0].at(columns.indexOf(it.key())).toString() == it.value(), qPrintable(at + QStringLiteral(": ") + it.key()));
        }
        QVERIFY2(noUnexpectedBox(n), qPrintable(at));
        QVERIFY2(rowsOf(n) == before + (gbLoggedIn ? 1 : 0), qPrintable(at));
        // The member screen stays: it is the one the selector opened, and closing it ends the selection.
        if (n.form == QLatin1String("frmKinsheaf")) return;
        QTest::mouseClick(s->cmdClose, Qt::LeftButton);
        settle();
        QVERIFY2(!FindForm(n.form), qPrintable(at));
        QVERIFY2(host->tvTree->isEnabled(), qPrintable(at));
        QVERIFY2(noUnexpectedBox(n), qPrintable(at));
    }
};

}  // namespace

// The whole program as its people use it: every category of the tree opened through the main window on a
// fresh household with one member, first before logging in, then with a row added in each screen under the
// member and under "Whole Family"; the node images follow the rows.
class TestTreeWalk : public QObject {
    Q_OBJECT
private slots:
    void walkTheWholeTree() {
        Walk w;
        w.select(kMember);

        // Not logged in: an empty table's screen is refused, the member's own screen opens to be read.
        w.walk(1, {NodeAction::Screen});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(w.fullNodes(), (QStringList{"r", "Family Member Information", "Birth"}));
        w.logIn();
        QVERIFY(gbLoggedIn);

        w.walk(2, {NodeAction::Screen, NodeAction::PinScreen, NodeAction::Dialog, NodeAction::ChangePinPassword});
        if (QTest::currentTestFailed()) return;
        // Every category now holds a row of the member, and so does every branch above one.
        QStringList everyCountingNode;
        for (const CategoryNode& n : CategoryNodes())
            if (n.kind != NodeKind::Help && n.kind != NodeKind::Selection && n.key != QLatin1String("Security")) everyCountingNode << n.key;
        QCOMPARE(w.fullNodes(), everyCountingNode);
        // The rows are the selected member's, also after a member was added on the member screen.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT COUNT(*) FROM Education WHERE PersonID = 1")).toInt(), 1);

        w.select(kWholeFamily);
        w.walk(3, {NodeAction::Screen, NodeAction::PinScreen, NodeAction::Dialog, NodeAction::ChangePinPassword});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(w.fullNodes(), everyCountingNode);
    }
};

QTEST_MAIN(TestTreeWalk)
#include "tst_treewalk.moc"
