/*
 * Tests MDIHost, the main window: the cbPerson selector that chooses a member or the whole family,
 * the category tree whose node images show where records exist, node clicks that open data windows
 * and dialogs behind their gates (login, record counts, the ten-window limit, pending typing, the
 * PIN login), the add-member button, the first-run layout, the window's return to its starting
 * state after a database is replaced, and closing. initTestCase registers every form name the host
 * opens with a factory that builds a FakeScreen or FakeDialog, and these record loads, ShowMe
 * calls, Add presses, dialog shows and close checks in the g_ containers. Each test builds a
 * Household, which clears those containers and adds members in a temporary program folder, then
 * opens the window with open() and acts through pick, type and click. The checks read the session
 * globals gsPersonName, giPersonID and gbWholeFamily, the node images, the loaded forms and the
 * boxes the program folder recorded.
 */
#include "chrome/registry.h"
#include "chrome/screenparts.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/apperror.h"
#include "platform/twips.h"
#include "session/globals.h"
#include "session/screen.h"
#include "storage/dbfiles.h"
#include "support/householdfiles.h"
#include "support/programfolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace kv;

namespace {

// ---------------------------------------------------------------- the boxes' texts

// The "No Matching Family Member" box for the selector's text n.
QString noMatchText(const QString& n) {
    // The typed text is spliced in after "The name, " exactly as typed, apostrophes and letter
    // case included.
    return QStringLiteral("The name, ") + n +
           QStringLiteral(
               ", does not match any of the family member names that you have already entered.  Either (1) the spelling is different or (2) this family member has not yet been entered."
               "\r\n\r\n"
               "(1) If the spelling is different, the easiest way to get the correct spelling is to click on the down-arrow button on the Select Whole Family or Individual drop down box in the upper left hand corner of the screen and select the correct name from the list that drops down.  You will then be able to see the data window for the selected family member or for the whole family."
               "\r\n\r\n"
               "(2) If the family member has not yet been entered into the computer, you may click on the Enter Another Family Member button at the upper left hand corner of the screen.  You will then have no trouble entering the information for this new family member."
               "\r\n\r\n"
               "Go for it....");
}
// Shown when the add-member button is pressed with nothing in the selector.
const QString kMissingSelection =
    QStringLiteral("You must have an Individual or Whole Family selected before you can add another family member.");
// Shown, with an empty title, for a click on the left pane or the tree while the tree is disabled.
const QString kDisabledTree = QStringLiteral(
    "You have clicked on the Data Window Selection Box when it is disabled.  It is disabled either because (1) no family member has been selected and the large data window area to the right is empty or (2) you have a data window to the right of the sort that must be either saved or canceled before you can proceed (only Save and Cancel buttons are displayed at the bottom of the data window)."
    "\r\n\r\n"
    "(1) If no family member has been selected, select one by using the Select Whole Family or Individual drop down box in the upper left hand corner of the screen."
    "\r\n\r\n"
    "(2) If you have a data window to the right that has only Save and Cancel buttons at the bottom, either save or cancel the data window and all will be well and you can then select another category.");
// Shown when a tree click would open another data window while ten are shown.
const QString kTooMany = QStringLiteral(
    "You have ten data windows open. You will soon exhaust your computer's resources.  Please close some data windows by clicking on the Close button at the lower right corner of the data window or the Cancel button at the bottom of the screen.");
// Shown for the PINs node while the whole family is chosen; the line break comes right after "tied
// ".
const QString kNoMemberSelected = QStringLiteral(
    "No family member has been selected.  The PIN And Password screen is tied "
    "\r\n"
    "to specific family members.  Please select a family member.");
// Shown for the change-PIN-password node while the PINs screen is loaded, even when it is
// minimized.
const QString kClosePins = QStringLiteral("You must close the PINs and Passwords screen before you change the password.");

// ---------------------------------------------------------------- fake screens and dialogs

// What the fakes saw; cleared for every test.
QHash<QString, int> g_loads, g_showMes, g_adds, g_dialogShown;
QHash<QString, QString> g_atShowMe;       // state of the screen when ShowMe ran
QHash<QString, bool> g_changeAtClose;     // bChange as the screen's own closing check found it
QSet<QString> g_refuseClose;
QSet<QString> g_failShowMe;               // screens whose ShowMe fails without reporting it
// gvAddNewMember as frmKinsheaf's Form_Load found it; it stays invalid until such a load runs, so
// a test can tell a load with the add request from one without it.
QVariant g_addRequestAtLoad;
// What frmLoginPIN reports through its PINLoginSucceeded property each time it is shown.
bool g_loginResult = false;

// The g_ containers are globals that outlive each test, so every Household starts by clearing
// them.
void resetFakes() {
    for (auto* h : {&g_loads, &g_showMes, &g_adds, &g_dialogShown}) h->clear();
    g_atShowMe.clear();
    g_changeAtClose.clear();
    g_refuseClose.clear();
    g_failShowMe.clear();
    g_addRequestAtLoad = QVariant();
    g_loginResult = false;
}

// A data window: counts its loads, ShowMe calls and Add presses; refuses to close when told to.
class FakeScreen : public Screen {
public:
    // Two text fields and three ID boxes that ShowMe reads back; txtFields[0] is the box the focus
    // checks expect a newly opened screen to focus.
    explicit FakeScreen(const QString& name) : Screen(name) {
        setWindowTitle(name);
        txtFields = {new QLineEdit(this), new QLineEdit(this)};
        txtParentID = new QLineEdit(this);
        txtOwnerID = new QLineEdit(this);
        txtTypeID = new QLineEdit(this);
    }
    // Counts each load; frmKinsheaf also records the add-member request as it stands at that
    // moment.
    void Form_Load() override {
        ++g_loads[Name()];
        if (Name() == QLatin1String("frmKinsheaf")) g_addRequestAtLoad = gvAddNewMember;
    }
    // A screen in g_failShowMe throws before anything is counted or recorded, so its failed ShowMe
    // leaves no trace in the containers. Otherwise the screen's state is saved as one '|'-joined
    // string: shown or not, maximized or normal, caption, second field, then the parent, owner and
    // type boxes, which the ShowMe and child-screen checks compare whole.
    void ShowMe() override {
        if (g_failShowMe.contains(Name())) throw AppError(3021, QStringLiteral("No current record."));
        ++g_showMes[Name()];
        g_atShowMe[Name()] = QStringList{Visible() ? QStringLiteral("shown") : QStringLiteral("not shown"),
                                         WindowState() == vbMaximized ? QStringLiteral("maximized") : QStringLiteral("normal"),
                                         Caption(),
                                         Text(txtFields[1]),
                                         txtParentID->text(),
                                         txtOwnerID->text(),
                                         txtTypeID->text()}
                                 .join(QLatin1Char('|'));
    }
    // Counts the press without adding anything, so addMember can tell a press of the member
    // screen's Add from a fresh load.
    void cmdAdd_Click() override { ++g_adds[Name()]; }
    // bChange is recorded as the screen's own close check found it; setting cancel to 1 refuses
    // the close.
    void Form_QueryUnload(int& cancel, int) override {
        g_changeAtClose[Name()] = bChange;
        if (g_refuseClose.contains(Name())) cancel = 1;
    }
    // Casts without checking, so it is only for the line edits this class creates.
    static QString Text(QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }
};

// A modal dialog that closes itself at once; the PIN login answers with g_loginResult.
class FakeDialog : public Form {
public:
    explicit FakeDialog(const QString& name) : Form(name, false) {}
protected:
    // Counts every show. frmLoginPIN sets its answer before the show returns, and the Hide is
    // queued to the event loop so the show finishes first; the timer is tied to the dialog, so
    // nothing runs if the dialog is gone by then.
    void showEvent(QShowEvent* e) override {
        Form::showEvent(e);
        ++g_dialogShown[Name()];
        if (Name() == QLatin1String("frmLoginPIN")) setProperty("PINLoginSucceeded", g_loginResult);
        QTimer::singleShot(0, this, [this] { Hide(); });
    }
};

// A loaded form of that name is returned as it is, so opening a name twice gives the same window
// and a single load; otherwise a new form of type T is created and loaded.
template <class T> void registerFake(const QString& name) {
    RegisterForm(name, [name]() -> FormBase* {
        if (FormBase* f = FindForm(name)) return f;
        auto* f = new T(name);
        f->Load();
        return f;
    });
}

// Null when the name is not loaded or is no FakeScreen, which lets a test write if (FakeScreen* m
// = screen(...)).
FakeScreen* screen(const QString& name) { return dynamic_cast<FakeScreen*>(FindForm(name)); }

// Opens a data window as if its node had been clicked.
FakeScreen* openScreen(const QString& name, bool show = true) {
    // Maximized before it is shown, as the tree's clicks leave screens; show false leaves it
    // loaded but hidden, which the window limit must not count.
    auto* s = static_cast<FakeScreen*>(OpenScreen(name));
    s->SetWindowState(vbMaximized);
    if (show) s->Show();
    return s;
}

// ---------------------------------------------------------------- the household

qint64 addPerson(const QVariant& name, int seq) {
    // The name is a QVariant so that a null legal name can be stored; the new row's ID is
    // returned.
    Db().execute(QStringLiteral("INSERT INTO Person (Seq, LegalName) VALUES (?, ?)"), {seq, name});
    return Db().lastInsertId();
}

// A temporary program folder with two members, Ann and Bob, and the main window once opened.
struct Household {
    kvtest::TempProgramFolder pf;
    // Both stay 0 when the household is built without members.
    qint64 ann = 0, bob = 0;
    // Null until open() runs.
    MDIHost* host = nullptr;

    // resetFakes runs first so counts from earlier tests do not leak in; members false gives an
    // empty family, the first-run case.
    explicit Household(bool members = true) {
        resetFakes();
        if (members) {
            ann = addPerson(QStringLiteral("Ann Smith"), 1);
            bob = addPerson(QStringLiteral("Bob O'Hara"), 2);
        }
    }
    // The body runs before pf is destroyed, so no screen still refuses to close when the household
    // unloads its windows.
    ~Household() { g_refuseClose.clear(); }

    // One record: "Owner/Table" or "Owner/Table:Type" (Owner Ann or Bob), or "Table" for a
    // family-wide table.
    void add(const QString& record) const {
        // Worked through: "Ann/Obligations:3" gives owner Ann, table Obligations and Type 3;
        // "Doctors" has no owner and is inserted with default values. Any owner but Ann is taken
        // as Bob.
        QString owner, table = record;
        if (record.contains(QLatin1Char('/'))) {
            owner = record.section(QLatin1Char('/'), 0, 0);
            table = record.section(QLatin1Char('/'), 1);
        }
        QVariant type;
        if (table.contains(QLatin1Char(':'))) {
            type = table.section(QLatin1Char(':'), 1).toInt();
            table = table.section(QLatin1Char(':'), 0, 0);
        }
        if (owner.isEmpty()) {
            // Family-wide tables take no PersonID.
            Db().execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(table)));
            return;
        }
        const qint64 id = owner == QLatin1String("Ann") ? ann : bob;
        if (type.isValid())
            Db().execute(QStringLiteral("INSERT INTO %1 (PersonID, \"Type\") VALUES (?, ?)").arg(QuoteName(table)), {id, type});
        else Db().execute(QStringLiteral("INSERT INTO %1 (PersonID) VALUES (?)").arg(QuoteName(table)), {id});
    }

    MDIHost* open() {
        // FormInstance creates the main window or returns the one already made.
        host = FormInstance<MDIHost>();
        host->Show();
        host->activateWindow();
        // The popup and focus checks need an active window; a failure to activate is only warned
        // about, so the test still reports its own failure.
        if (!QTest::qWaitForWindowActive(host)) qWarning("the main window did not become active");
        // The person has opened every branch (a collapse or expand recomputes the current node).
        host->tvTree->expandAll();
        return host;
    }

    // A pick from the selector's list: a click opens the list.
    void pick(const QString& name) const {
        QComboBox* cb = host->cbPerson;
        // An exact, case-sensitive match, so "ann smith" would not find Ann's entry.
        const int i = cb->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY2(i >= 0, qPrintable(name));
        host->activateWindow();
        // The click lands 4 pixels inside the right edge, on the arrow, which opens the list.
        QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(cb->width() - 4, cb->height() / 2));
        QAbstractItemView* list = cb->view();
        // QTRY_VERIFY waits for the popup to appear, and below for it to close.
        QTRY_VERIFY(list->isVisible());
        // The pointer rests on the name (which makes it the list's current entry), then Enter.
        list->setCurrentIndex(cb->model()->index(i, 0));
        // Return on the open list takes the highlighted entry as the choice.
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
    }
    // Typing in the selector, then Enter, or Tab to the next control.
    void type(const QString& text, bool enter = true) const {
        host->activateWindow();
        host->cbPerson->setFocus();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == host->cbPerson);
        // The line edit is cleared first so the typed text is the whole entry.
        host->cbPerson->lineEdit()->clear();
        QTest::keyClicks(focus, text);
        // Tab leaves the selector without a choice; the check below makes sure the focus really
        // moved on.
        QTest::keyClick(focus, enter ? Qt::Key_Return : Qt::Key_Tab);
        if (!enter) QVERIFY(QApplication::focusWidget() != host->cbPerson);
    }
    // A click on a node, which the tree makes its current node first.
    void click(const QString& key) const {
        // Fails the test when the key names no node.
        const CategoryNode* n = FindNode(key);
        QVERIFY2(n, qPrintable(key));
        // The tree's current item is set first, as a real click does, then the host's click
        // handler runs with the node's index.
        host->tvTree->setCurrentItem(host->Node(n->index));
        host->tvTree_NodeClick(n->index);
    }
    int image(const QString& key) const { return host->NodeImage(FindNode(key)->index); }
    // Node indexes run from 1 to NodeCount, so node i sits at position i - 1 of the vector.
    QVector<int> images() const {
        QVector<int> v;
        for (int i = 1; i <= host->NodeCount(); ++i) v << host->NodeImage(i);
        return v;
    }
    // The keys of the nodes that show image 2, the root left out.
    QStringList full() const {
        QStringList keys;
        // Keys come in the order of CategoryNodes, which the expected lists in images_data follow.
        for (const CategoryNode& n : CategoryNodes())
            if (n.index > 1 && host->NodeImage(n.index) == 2) keys << n.key;
        return keys;
    }
    QStringList titles() const {
        QStringList t;
        // Box titles in the order the boxes came up.
        for (const auto& b : pf.boxes.boxes) t << b.title;
        return t;
    }
    // The host's current node index, where 1 is the root.
    int current() const { return host->CurrentNode(); }
};

// The data window or dialog that is active in the main window.
FormBase* active() { return ActiveChildForm(); }

// The household's attachments folder belongs to another account, which left a file in it: a change
// can set the folder aside, but not remove it, so the change cannot be finished once its new database
// stands and is open. Made by the privileged user, who gives up its override of file modes meanwhile.
class ForeignAttachments {
public:
    // The file is written while the folder can still be written. Only when running as the
    // privileged user, and once the folder's owner has been changed, is the override given up;
    // otherwise m_dropped stays false and holds() reports false.
    explicit ForeignAttachments(const QString& folder) : m_folder(folder) {
        kvtest::writeFile(folder + QStringLiteral("/Per_1_1_1.pdf"), "another account's");
        if (geteuid() != 0 || ::chown(QFile::encodeName(folder).constData(), 65534, 65534) != 0) return;
        m_dropped = kvtest::setDacOverride(false);
    }
    ~ForeignAttachments() { release(); }
    // Gives the override back at most once; the destructor calls it too, so after an early call it
    // has nothing left to do.
    void release() {
        if (m_dropped) kvtest::setDacOverride(true);
        m_dropped = false;
    }
    // True only when the override is given up and no new file can be created in the folder; a
    // probe that could be created is removed and the folder reported as not held.
    bool holds() const {
        QFile probe(m_folder + QStringLiteral("/probe"));
        if (!m_dropped || !probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return m_dropped;
        probe.remove();
        return false;
    }

private:
    QString m_folder;
    // Whether the override is given up at the moment.
    bool m_dropped = false;
};

}  // namespace

class TestMdiHost : public QObject {
    Q_OBJECT

private slots:
    // Registration lasts for the whole run, so every test finds the same factories: the screens
    // become FakeScreens and the dialogs FakeDialogs.
    void initTestCase() {
        for (const char* name :
             {"frmKinsheaf",     "frmMarriage", "frmEducation",        "frmMemberships",    "frmMilitary",      "frmParents",
              "frmPassport",     "frmReligion", "frmResidences",       "frmEmployment",     "frmOrganizations", "frmCDs",
              "frmCheckingAcct", "frmLoans",    "frmMortgages",        "frmTheyOweYou",     "frmAlimony",       "frmChildSupport",
              "frmLegal",        "frmDoctors",  "frmPinsAndPasswords", "frmFamilySequence", "frmInventory",     "frmImprovements",
              "frmOutbuildings"})
            registerFake<FakeScreen>(QString::fromLatin1(name));
        for (const char* name :
             {"frmLoginPIN", "frmLogin", "frmChangePassword", "frmChangePINPassword", "frmSecurityInfo", "frmCategoryListHelp"})
            registerFake<FakeDialog>(QString::fromLatin1(name));
        // frmTaxes stays unregistered: its node stands for a screen this build lacks.
    }

    // ------------------------------------------------------------ the selector

    // Two members share one legal name: each entry stands for its own member, and renaming one member
    // renames its own entry.
    void equalNamesAreTwoMembers() {
        // Seq 1 and 2 give the two John Smiths the first and second places.
        Household h(false);
        const qint64 first = addPerson(QStringLiteral("John Smith"), 1);
        const qint64 second = addPerson(QStringLiteral("John Smith"), 2);
        h.open();
        QComboBox* cb = h.host->cbPerson;
        // Entries carry the member's ID as item data, so the second John Smith is found by ID, not
        // by text.
        const int entry = cb->findData(second);
        QCOMPARE(cb->itemText(entry), QStringLiteral("John Smith"));
        cb->setCurrentIndex(entry);
        // Emitting activated is how this test chooses that entry from the list.
        emit cb->activated(entry);
        QCOMPARE(giPersonID, qint32(second));
        // A typed name names the first member of that name.
        cb->setCurrentIndex(-1);
        cb->setEditText(QStringLiteral("John Smit"));
        // The last letter is sent as a real key press, so the line edit sees typing before Return.
        QTest::keyClick(cb->lineEdit(), Qt::Key_H);
        QTest::keyClick(cb->lineEdit(), Qt::Key_Return);
        QCOMPARE(giPersonID, qint32(first));

        // Renaming by ID changes only the second member's entry.
        MainWindow().renamePersonEntry(second, QStringLiteral("John Smith Jr."));
        QCOMPARE(cb->itemText(cb->findData(first)), QStringLiteral("John Smith"));
        QCOMPARE(cb->itemText(cb->findData(second)), QStringLiteral("John Smith Jr."));
        // Removing the first by ID leaves the renamed second entry as it was.
        MainWindow().removePersonEntry(first);
        QCOMPARE(cb->findData(first), -1);
        QCOMPARE(cb->itemText(cb->findData(second)), QStringLiteral("John Smith Jr."));
    }

    void loadFamilyListsBySeqUpToTheFirstMissingName() {
        // No Household here, which would add Ann and Bob; the folder and the containers are set up
        // by hand.
        kvtest::TempProgramFolder pf;
        resetFakes();
        // Bob is inserted before Ann, so the list's order comes from Seq, not from ID.
        addPerson(QStringLiteral("Bob"), 2);
        addPerson(QStringLiteral("Ann"), 1);
        // A member with a null name at Seq 3 ends the list, so Cy at Seq 4 is not listed.
        addPerson(QVariant(), 3);
        addPerson(QStringLiteral("Cy"), 4);
        // The window is created but not shown.
        auto* host = FormInstance<MDIHost>();
        QStringList items;
        for (int i = 0; i < host->cbPerson->count(); ++i) items << host->cbPerson->itemText(i);
        QCOMPARE(items, (QStringList{QStringLiteral("Whole Family"), QStringLiteral("Ann"), QStringLiteral("Bob")}));
        QCOMPARE(host->cbPerson->currentText(), QString());
        // Before any choice: the family as a whole, nobody chosen, the tree closed.
        QCOMPARE(gsPersonName, QStringLiteral("Family"));
        QCOMPARE(giPersonID, 0);
        QVERIFY(gbWholeFamily);
        QVERIFY(!host->tvTree->isEnabled());
        QVERIFY(!host->IsFirstRunLayout());
    }

    // The selector stands inside its frame, clear of the frame's caption and border.
    void theSelectorStandsInsideItsFrame() {
        Household h;
        MDIHost* host = h.open();
        QVERIFY(host->Frame1->contentsRect().contains(host->cbPerson->geometry()));
    }

    void choice_data() {
        QTest::addColumn<QString>("how");         // "pick" from the list, type and "enter", type and "tab" away
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");        // the selection's name afterwards
        QTest::addColumn<QString>("member");      // whose ID is chosen; "" for none
        QTest::addColumn<bool>("wholeFamily");
        QTest::addColumn<bool>("valid");          // windows closed, tree open, member screen opened
        QTest::addColumn<bool>("noMatchBox");

        QTest::newRow("member picked") << "pick" << "Ann Smith" << "Ann Smith" << "Ann" << false << true << false;
        QTest::newRow("apostrophe picked") << "pick" << "Bob O'Hara" << "Bob O'Hara" << "Bob" << false << true << false;
        QTest::newRow("apostrophe typed, Enter") << "enter" << "Bob O'Hara" << "Bob O'Hara" << "Bob" << false << true << false;
        QTest::newRow("Whole Family picked") << "pick" << "Whole Family" << "Whole Family" << "" << true << true << false;
        QTest::newRow("Whole Family typed, Enter") << "enter" << "Whole Family" << "Whole Family" << "" << true << true << false;
        QTest::newRow("unknown name") << "enter" << "Zed O'Neil" << "Zed O'Neil" << "" << false << false << true;
        // A name's first word, or the right letters in another case, does not match: only an exact
        // entry counts.
        QTest::newRow("start of a name") << "enter" << "Ann" << "Ann" << "" << false << false << true;
        QTest::newRow("other letter case") << "enter" << "ann smith" << "ann smith" << "" << false << false << true;
        // Empty text is no valid choice, but it raises no box either.
        QTest::newRow("empty text") << "enter" << "" << "" << "" << false << false << false;
        // Tab leaves the selection where it was before any choice: "Family", the whole family,
        // nobody chosen.
        QTest::newRow("typed, then Tab: no choice") << "tab" << "Bob O'Hara" << "Family" << "" << true << false << false;
    }
    void choice() {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, member);
        QFETCH(bool, wholeFamily);
        QFETCH(bool, valid);
        QFETCH(bool, noMatchBox);
        Household h;
        h.open();
        // Open windows of every sort: a data window, a hidden dialog.
        openScreen(QStringLiteral("frmMarriage"));
        OpenForm(QStringLiteral("frmLogin"));
        h.host->cmdAddNew->setEnabled(false);    // as a screen that is adding leaves it
        // Images taken before the choice, to show that an invalid choice leaves them alone.
        const QVector<int> before = h.images();

        // "pick" chooses from the list; "enter" and "tab" type the text and end with Return or
        // Tab.
        if (how == QLatin1String("pick")) h.pick(text);
        else h.type(text, how == QLatin1String("enter"));

        QCOMPARE(gsPersonName, name);
        QCOMPARE(giPersonID, qint32(member == QLatin1String("Ann") ? h.ann : member == QLatin1String("Bob") ? h.bob : 0));
        QCOMPARE(gbWholeFamily, wholeFamily);
        QCOMPARE(h.host->tvTree->isEnabled(), valid);
        // A valid choice closes every window, the hidden dialog included; an invalid one closes
        // none.
        QCOMPARE(FindForm(QStringLiteral("frmMarriage")) == nullptr, valid);
        QCOMPARE(FindForm(QStringLiteral("frmLogin")) == nullptr, valid);
        QCOMPARE(h.host->cmdAddNew->isEnabled(), valid);
        FormBase* kinsheaf = FindForm(QStringLiteral("frmKinsheaf"));
        // Only a valid choice opens the member screen, frmKinsheaf, maximized and active.
        QCOMPARE(kinsheaf != nullptr, valid);
        if (valid) {
            QVERIFY(kinsheaf->Visible());
            QCOMPARE(kinsheaf->WindowState(), int(vbMaximized));
            QCOMPARE(active(), kinsheaf);
            // Birth shows 2 once a valid choice has been made.
            QCOMPARE(h.image(QStringLiteral("Birth")), 2);
            QVERIFY(h.pf.boxes.boxes.isEmpty());
        } else {
            QCOMPARE(h.images(), before);
        }
        if (noMatchBox) {
            QCOMPARE(h.pf.boxes.boxes.size(), 1);
            const RecordedBox& b = h.pf.boxes.boxes[0];
            QCOMPARE(b.title, QStringLiteral("No Matching Family Member"));
            QCOMPARE(b.text, noMatchText(text));
            QCOMPARE(b.style, vbOKOnly | vbInformation);
            // The no-match box leaves the typed text selected, so the person can type over it.
            QCOMPARE(h.host->cbPerson->lineEdit()->selectedText(), text);
        } else if (!valid) {
            QVERIFY(h.pf.boxes.boxes.isEmpty());
        }
    }

    // Unsaved typing in the active screen blocks a change of member.
    void choiceRefusedWhileTyping() {
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        FakeScreen* marriage = openScreen(QStringLiteral("frmMarriage"));
        QCOMPARE(active(), marriage);
        // bChange marks the screen as holding unsaved typing.
        marriage->bChange = true;

        h.pick(QStringLiteral("Bob O'Hara"));

        // The "Screen Changes" box is the only result: the selector goes back to Ann and the
        // windows stay open.
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QCOMPARE(h.host->cbPerson->currentText(), QStringLiteral("Ann Smith"));
        QCOMPARE(gsPersonName, QStringLiteral("Ann Smith"));
        QCOMPARE(giPersonID, qint32(h.ann));
        QCOMPARE(FindForm(QStringLiteral("frmMarriage")), marriage);
        QVERIFY(FindForm(QStringLiteral("frmKinsheaf")));
        marriage->bChange = false;
    }

    // Opening the selector's list is no choice, whatever the selector shows: a name typed, "Whole Family" as
    // the member screen puts it there while a new household's first member is entered, or a member chosen
    // before, with an entry above it. F4, Alt+Up and the arrow open the list alike. The entry then picked
    // from the list with Enter or Tab is the choice, and either leaves the focus on the first box of the
    // member screen it opens; Alt+Up closes the list again with nothing chosen.
    void openingTheListIsNoChoice_data() {
        QTest::addColumn<QString>("shown");          // "typed", "put" there by a screen, or "chosen" before
        QTest::addColumn<QKeySequence>("opener");    // none: a click on the arrow
        QTest::addColumn<QKeySequence>("then");      // the key in the open list, Ann highlighted
        // An empty QKeySequence marks the rows where the arrow is clicked instead of a key.
        const QKeySequence f4(Qt::Key_F4), altUp(Qt::ALT | Qt::Key_Up), arrow, enter(Qt::Key_Return), tab(Qt::Key_Tab);
        QTest::newRow("Whole Family put there, F4") << "put" << f4 << enter;
        QTest::newRow("Whole Family put there, Alt+Up") << "put" << altUp << enter;
        QTest::newRow("Whole Family put there, the arrow") << "put" << arrow << enter;
        QTest::newRow("a name typed, F4") << "typed" << f4 << enter;
        QTest::newRow("a name typed, Alt+Up") << "typed" << altUp << enter;
        QTest::newRow("a name typed, the arrow") << "typed" << arrow << enter;
        QTest::newRow("a member chosen, Alt+Up") << "chosen" << altUp << enter;
        QTest::newRow("a name typed, F4, Tab") << "typed" << f4 << tab;
        QTest::newRow("a member chosen, Alt+Up, Tab") << "chosen" << altUp << tab;
        QTest::newRow("Whole Family put there, the arrow, Tab") << "put" << arrow << tab;
        QTest::newRow("a member chosen, Alt+Up, Alt+Up") << "chosen" << altUp << altUp;
        QTest::newRow("a name typed, the arrow, Alt+Up") << "typed" << arrow << altUp;
    }
    void openingTheListIsNoChoice() {
        QFETCH(QString, shown);
        QFETCH(QKeySequence, opener);
        QFETCH(QKeySequence, then);
        Household h;
        h.open();
        // "chosen" starts with Bob picked, which loads the member screen once.
        if (shown == QLatin1String("chosen")) h.pick(QStringLiteral("Bob O'Hara"));
        openScreen(QStringLiteral("frmMarriage"));
        QComboBox* cb = h.host->cbPerson;
        h.host->activateWindow();
        if (shown == QLatin1String("put")) {
            // setPersonText puts "Whole Family" in the selector as the member screen does; the
            // click on the line edit gives the selector the focus.
            MainWindow().setPersonText(QStringLiteral("Whole Family"));
            QTest::mouseClick(cb->lineEdit(), Qt::LeftButton);
        } else if (shown == QLatin1String("typed")) {
            cb->setFocus();
            QTest::keyClicks(cb, QStringLiteral("Bob O'Hara"));
        } else {
            cb->setFocus();
        }
        QCOMPARE(QApplication::focusWidget(), cb);
        // Bob as chosen before, or the family as before any choice, with no member screen opened.
        const bool chosen = shown == QLatin1String("chosen");
        // The state that opening the list must leave untouched.
        const QString text = cb->currentText(), person = chosen ? QStringLiteral("Bob O'Hara") : QStringLiteral("Family");
        const int loads = chosen ? 1 : 0;
        const qint32 member = chosen ? qint32(h.bob) : 0;
        // Checks that nothing was chosen: selector text, selection, member, the open data window
        // and the member screen's load count.
        const auto nothingChosen = [&] {
            QCOMPARE(cb->currentText(), text);
            QCOMPARE(gsPersonName, person);
            QCOMPARE(giPersonID, member);
            QVERIFY(FindForm(QStringLiteral("frmMarriage")));
            QCOMPARE(g_loads.value(QStringLiteral("frmKinsheaf")), loads);
        };
        if (!opener.isEmpty()) QTest::keySequence(cb, opener);
        else QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(cb->width() - 4, cb->height() / 2));
        nothingChosen();
        // A failed check inside nothingChosen only leaves the lambda, so the test stops here by
        // itself.
        if (QTest::currentTestFailed()) return;
        QAbstractItemView* list = cb->view();
        QTRY_VERIFY(list->isVisible());
        // The list is open as a popup.
        QVERIFY(QApplication::activePopupWidget());

        // Ann is the entry below "Whole Family", the first.
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), cb->findText(QStringLiteral("Ann Smith")));
        QTest::keySequence(list, then);
        QTRY_VERIFY(!list->isVisible());
        // Only the Alt+Up rows send Up here: the list closes with nothing chosen and the focus
        // back on the selector.
        if (then[0].key() == Qt::Key_Up) {
            nothingChosen();
            QCOMPARE(QApplication::focusWidget(), cb);
            return;
        }
        QCOMPARE(cb->currentText(), QStringLiteral("Ann Smith"));
        QCOMPARE(gsPersonName, QStringLiteral("Ann Smith"));
        QCOMPARE(giPersonID, qint32(h.ann));
        QVERIFY(!FindForm(QStringLiteral("frmMarriage")));
        // Choosing Ann loads the member screen once more than before.
        QCOMPARE(g_loads.value(QStringLiteral("frmKinsheaf")), loads + 1);
        QCOMPARE(active(), FindForm(QStringLiteral("frmKinsheaf")));
        // The focus lands on the first box of the member screen.
        QCOMPARE(QApplication::focusWidget(), screen(QStringLiteral("frmKinsheaf"))->txtFields[0]);
        QVERIFY(h.pf.boxes.boxes.isEmpty());
    }

    // ------------------------------------------------------------ node images

    void images_data() {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("choice");      // "" for none yet
        QTest::addColumn<QStringList>("full");    // every node with image 2 but the root

        const QString fmi = QStringLiteral("Family Member Information"), fin = QStringLiteral("Financial Information");
        // Ann's Type 3 Obligations row lights Loans together with Obligations and Financial
        // Information above it.
        QTest::newRow("a loan only") << QStringList{"Ann/Obligations:3"} << "Ann Smith"
                                     << QStringList{fmi, "Birth", fin, "Obligations", "Loans"};
        // Bob's Type 3 row does not count while Ann is chosen, so Loans stays at 1.
        QTest::newRow("a mortgage and money owed")
            << QStringList{"Ann/Obligations:4", "Ann/Obligations:2", "Bob/Obligations:3"} << "Ann Smith"
            << QStringList{fmi, "Birth", fin, "Obligations", "Mortgages", "TheyOweYou"};
        QTest::newRow("a credit card only") << QStringList{"Ann/CreditCards"} << "Ann Smith"
                                            << QStringList{fmi, "Birth", fin, "Obligations", "CreditCards"};
        QTest::newRow("a rental only") << QStringList{"Ann/RentalRealEstate"} << "Ann Smith"
                                       << QStringList{fmi, "Birth", fin, "Assets", "RealEstate", "Rentals"};
        QTest::newRow("a rented home only") << QStringList{"Ann/HomeRented"} << "Ann Smith"
                                            << QStringList{fmi, "Birth", fin, "Obligations", "Renter"};
        QTest::newRow("child support alone") << QStringList{"Ann/AlimonyChildSupport:2"} << "Ann Smith"
                                             << QStringList{fmi, "Birth", fin, "Obligations", "ChildSupport"};
        // With the whole family chosen, every member's rows count: Bob's alimony and Ann's money
        // owed.
        QTest::newRow("kinds under the whole family") << QStringList{"Bob/AlimonyChildSupport:1", "Ann/Obligations:2"} << "Whole Family"
                                                      << QStringList{fmi, "Birth", fin, "Obligations", "TheyOweYou", "Alimony"};
        // Records of a member other than the one chosen light no category.
        QTest::newRow("another member's records")
            << QStringList{"Bob/Education", "Bob/LegalInfo"} << "Ann Smith" << QStringList{fmi, "Birth"};
        // Family-wide tables light under any member, under every node that shows them, e.g. both
        // AssetLiquidation and AssetLiquidation1.
        QTest::newRow("family-wide tables under a member")
            << QStringList{"AssetLiquidation", "Doctors", "WhoGetsWhat", "Contacts", "Bob/Education"} << "Ann Smith"
            << QStringList{fmi,
                           "Birth",
                           fin,
                           "AssetLiquidation",
                           "Medical Information",
                           "Doctors",
                           "In Case of Loss",
                           "AssetLiquidation1",
                           "WhoGetsWhat",
                           "Contacts"};
        QTest::newRow("whole family") << QStringList{"Bob/Education", "Ann/Funeral"} << "Whole Family"
                                      << QStringList{fmi, "Birth", "Education", "In Case of Loss", "Funeral"};
        // Before any choice, every member's records count, as for the whole family; SafetyDeposit
        // lights both SafeDeposit nodes.
        QTest::newRow("before any choice") << QStringList{"Bob/Education", "Ann/SafetyDeposit"} << ""
                                           << QStringList{fmi,       "Birth",       "Education",       fin,           "Assets",
                                                          "Banking", "SafeDeposit", "In Case of Loss", "SafeDeposit1"};
    }
    void images() {
        QFETCH(QStringList, records);
        QFETCH(QString, choice);
        QFETCH(QStringList, full);
        Household h;
        for (const QString& r : records) h.add(r);
        h.open();
        // An empty choice means no pick at all.
        if (!choice.isEmpty()) h.pick(choice);
        QCOMPARE(h.full(), full);
        // No box may come up while the images are computed.
        QVERIFY(h.pf.boxes.boxes.isEmpty());
    }

    void rootAndSecurityKeepTheImageOfTheirTurn() {
        Household h;
        h.add(QStringLiteral("Ann/Education"));
        h.open();
        // At loading the root comes first, when no child has an image yet.
        QCOMPARE(h.image(QStringLiteral("r")), 1);
        h.pick(QStringLiteral("Ann Smith"));
        // Choosing a member recomputes the root, which then shows 2.
        QCOMPARE(h.image(QStringLiteral("r")), 2);
        // Security and the help node keep the image 1 they got at loading.
        QCOMPARE(h.image(QStringLiteral("Security")), 1);
        QCOMPARE(h.image(QStringLiteral("CategoryListHelp")), 1);
    }

    void emptyFamilyShowsTheFirstRunLayout() {
        Household h(false);
        MDIHost* host = h.open();
        // With no members every node shows 1.
        QCOMPARE(h.images(), QVector<int>(host->NodeCount(), 1));
        QVERIFY(host->IsFirstRunLayout());
        QVERIFY(!host->tvTree->isVisible());
        QVERIFY(!host->tvTree->isEnabled());
        QVERIFY(!host->Frame1->isVisible());
        QVERIFY(!host->Frame1->isEnabled());
        QVERIFY(host->Label1->isVisible());
        // Heights are given in twips through tw: 630 in the first-run layout, 315 in the normal
        // one.
        QCOMPARE(host->cmdAddNew->height(), tw(630));
        QCOMPARE(host->cmdAddNew->text(), QStringLiteral("Click Here To Enter\r\nHead of Household"));
        // A valid choice here opens no screen.
        host->cbPerson->setEditText(QStringLiteral("Whole Family"));
        // cbPerson_Click is called directly with "Whole Family" in the edit text.
        host->cbPerson_Click();
        QVERIFY(gbWholeFamily);
        QVERIFY(!FindForm(QStringLiteral("frmKinsheaf")));
        // The member screen ends the layout when the first member is saved.
        host->SetNormalLayout();
        QVERIFY(host->tvTree->isVisible());
        QVERIFY(host->Frame1->isVisible());
        QVERIFY(!host->Label1->isVisible());
        QCOMPARE(host->cmdAddNew->height(), tw(315));
        QCOMPARE(host->cmdAddNew->text(), QStringLiteral("E&nter Another Family Member"));
    }

    // Once a restore or a fresh start has replaced the household's database, also where its change could
    // not be finished after the new database was in place and open, the window shows the family now open
    // as its load does: the selection and the current node at their start, the tree closed until a
    // choice, the images of a fresh load, and the first-run layout exactly when the family has no member.
    void theWindowFollowsAReplacedDatabase_data() {
        QTest::addColumn<bool>("membersBefore");
        QTest::addColumn<bool>("restore");               // else a fresh start
        QTest::addColumn<QStringList>("backup");         // the members of the backup restored
        QTest::addColumn<bool>("unfinished");
        const QStringList two{QStringLiteral("Cy Jones"), QStringLiteral("Di Jones")};
        QTest::newRow("restore onto the first run") << false << true << two << false;
        QTest::newRow("restore of another family over members") << true << true << two << false;
        QTest::newRow("restore of an empty set over members") << true << true << QStringList() << false;
        QTest::newRow("fresh start over members") << true << false << QStringList() << false;
        QTest::newRow("restore onto the first run that cannot finish") << false << true << two << true;
        QTest::newRow("fresh start over members that cannot finish") << true << false << QStringList() << true;
    }
    void theWindowFollowsAReplacedDatabase() {
        QFETCH(bool, membersBefore);
        QFETCH(bool, restore);
        QFETCH(QStringList, backup);
        QFETCH(bool, unfinished);
        Household h(membersBefore);
        gbLoggedIn = true;   // no main password
        const QString source = h.pf.path(QStringLiteral("Backup/Family.mdb"));
        // The backup holds the given members, or none.
        kvtest::makeDatabase(source, backup);
        if (!backup.isEmpty()) {
            // A record for the first member and a family-wide Contacts row, so the restored
            // household has images to compute.
            auto c = Connection::open(source);
            c->execute(QStringLiteral("INSERT INTO Education (PersonID) SELECT min(ID) FROM Person"));
            c->execute(QStringLiteral("INSERT INTO Contacts DEFAULT VALUES"));
        }
        // The first-run layout shows exactly when the household has no members yet.
        MDIHost* host = h.open();
        QCOMPARE(host->IsFirstRunLayout(), !membersBefore);
        if (membersBefore) {
            // The person has chosen a member, opened a category and moved on to another node in the tree.
            h.add(QStringLiteral("Ann/Marriage"));
            h.pick(QStringLiteral("Ann Smith"));
            h.click(QStringLiteral("Marriage"));
            // The tree's current item moves off the clicked node and the images are refreshed,
            // leaving state that the replacement must undo.
            host->tvTree->setCurrentItem(host->Node(FindNode(QStringLiteral("SecurityInfo"))->index));
            host->RefreshAllImages();
            QVERIFY(host->tvTree->isEnabled() && giPersonID != 0);
        }
        std::optional<ForeignAttachments> foreign;
        if (unfinished) {
            foreign.emplace(h.pf.path(QStringLiteral("Attachments")));
            // Without the privileged user the folder stays writable and the unfinished case cannot
            // be made, so the row is skipped.
            if (!foreign->holds()) QSKIP("a folder of another account needs the privileged user");
        }
        // Boxes from the setup are cleared so only the replacement's boxes are counted.
        h.pf.boxes.clearBoxes();
        // The window follows once, after the last box.
        int boxesBefore = -1;
        const std::function<void()> follow = MainWindow().databaseReplaced;
        // Wraps the host's hook: the wrapper fails if it runs twice, records how many boxes had
        // come up by then, and calls the host's own hook.
        MainWindow().databaseReplaced = [&] {
            QCOMPARE(boxesBefore, -1);
            boxesBefore = static_cast<int>(h.pf.boxes.boxes.size());
            follow();
        };
        // Yes for the question before the replacement, OK for the box after it.
        h.pf.boxes.answer(vbYes);
        h.pf.boxes.answer(vbOK);
        // A restore reads the backup chosen in the file dialog; a fresh start asks for no file.
        if (restore) h.pf.boxes.chooseFile(source);
        const bool done = restore ? OpenDB() : NewDB();
        // The override is given back before the checks, so they and the cleanup can write to the
        // folder.
        if (foreign) foreign->release();
        QCOMPARE(done, !unfinished);
        // Two boxes in all, and the hook ran only after both.
        QCOMPARE(h.titles().size(), 2);
        QCOMPARE(boxesBefore, 2);
        // A fresh start that finishes ends with a box without a title; an unfinished change ends
        // with its error box.
        QCOMPARE(h.titles().last(), unfinished ? (restore ? QStringLiteral("OpenDB Error") : QStringLiteral("NewDB Error"))
                                               : (restore ? QStringLiteral("Database Restored") : QString()));
        // The members now in the database are those of the backup, or none.
        QCOMPARE(kvtest::members(), backup);

        const bool firstRun = backup.isEmpty();
        QStringList entries;
        for (int i = 0; i < host->cbPerson->count(); ++i) entries << host->cbPerson->itemText(i);
        // The selector lists "Whole Family" and then the backup's members.
        QCOMPARE(entries, QStringList{QStringLiteral("Whole Family")} + backup);
        QCOMPARE(host->cbPerson->currentText(), QString());
        QCOMPARE(gsPersonName, QStringLiteral("Family"));
        QCOMPARE(giPersonID, 0);
        QVERIFY(gbWholeFamily);
        // The current node is back at the root, with no tree item current.
        QCOMPARE(h.current(), 1);
        QVERIFY(!host->tvTree->currentItem());
        QVERIFY(!host->tvTree->isEnabled());
        QCOMPARE(host->IsFirstRunLayout(), firstRun);
        QCOMPARE(host->tvTree->isVisible(), !firstRun);
        QCOMPARE(host->Frame1->isVisible(), !firstRun);
        QCOMPARE(host->Frame1->isEnabled(), !firstRun);
        // These labels belong to the first-run layout and show only there.
        for (QLabel* lb :
             {host->Label1, host->Label3, host->Label9, host->Label14, host->Label13, host->Label10, host->Label11, host->Label12})
            QCOMPARE(lb->isVisible(), firstRun);
        QCOMPARE(host->cmdAddNew->text(),
                 firstRun ? QStringLiteral("Click Here To Enter\r\nHead of Household") : QStringLiteral("E&nter Another Family Member"));
        QCOMPARE(host->cmdAddNew->height(), tw(firstRun ? 630 : 315));
        QVERIFY(host->cmdAddNew->isEnabled());
        if (firstRun) {
            // In the first-run layout the add button has the focus.
            QCOMPARE(QApplication::focusWidget(), host->cmdAddNew);
        } else {
            // From the button, Tab reaches the selector.
            host->cmdAddNew->setFocus();
            QTest::keyClick(host->cmdAddNew, Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus == host->cbPerson || focus == host->cbPerson->lineEdit());
        }

        // The images and the layout of a fresh load on the database now open.
        const QVector<int> images = h.images();
        // A new main window on the same database gives the images of a fresh load, which must
        // match those the replaced window shows.
        delete h.host;
        h.host = FormInstance<MDIHost>();
        QCOMPARE(images, h.images());
        QCOMPARE(h.host->IsFirstRunLayout(), firstRun);
        QVERIFY(h.pf.boxes.unexpectedBoxes().isEmpty());
    }

    void missingCountTableIsReportedAndTheRefreshGoesOn() {
        Household h;
        h.add(QStringLiteral("Contacts"));
        // Without the Doctors table its node's count fails while the images are computed.
        Db().execute(QStringLiteral("DROP TABLE Doctors"));
        h.open();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("SetImage Error")});
        const RecordedBox b = h.pf.boxes.boxes[0];
        // The text is a number, " - ", the error's text, then the node that failed.
        QVERIFY2(QRegularExpression(QStringLiteral("^-?\\d+ - .+  Node=69$")).match(b.text).hasMatch(), qPrintable(b.text));
        QCOMPARE(b.style, vbOKOnly | vbCritical);
        // The refresh goes on past the failing node: Contacts still shows its row and ShotRecords
        // its lack of rows.
        QCOMPARE(h.image(QStringLiteral("Contacts")), 2);
        QCOMPARE(h.image(QStringLiteral("ShotRecords")), 1);
        // Every refresh reports it again.
        h.pick(QStringLiteral("Ann Smith"));
        QCOMPARE(h.titles().count(QStringLiteral("SetImage Error")), 2);
        QCOMPARE(h.image(QStringLiteral("Birth")), 2);
    }

    void creditCardOnlyAfterClicks() {
        Household h;
        h.add(QStringLiteral("Ann/CreditCards"));
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        // Ann's credit card lights Obligations through its child.
        QCOMPARE(h.image(QStringLiteral("Obligations")), 2);
        h.click(QStringLiteral("Obligations"));
        // As the current node, Obligations keeps 2.
        QCOMPARE(h.image(QStringLiteral("Obligations")), 2);
        h.click(QStringLiteral("Insurance"));
        // Its own count of Obligations rows, not its children's.
        QCOMPARE(h.image(QStringLiteral("Obligations")), 1);
        QCOMPARE(h.image(QStringLiteral("CreditCards")), 2);
        QCOMPARE(h.image(QStringLiteral("Insurance")), 2);
        QVERIFY(h.pf.boxes.boxes.isEmpty());
    }

    void expandRecomputesOnlyTheCurrentNode_data() {
        QTest::addColumn<QString>("clicked");     // "" for no click yet
        QTest::addColumn<int>("imageAfter");      // the clicked node's image after the expand
        // With no click the 0 is never used.
        QTest::newRow("before any click") << "" << 0;
        QTest::newRow("root current") << "r" << 2;
        // Education is empty: as the current node it shows 2, and recomputed by the expand it
        // shows 1.
        QTest::newRow("empty category current") << "Education" << 1;
        QTest::newRow("selection node current") << "SecurityInfo" << 2;
    }
    void expandRecomputesOnlyTheCurrentNode() {
        QFETCH(QString, clicked);
        QFETCH(int, imageAfter);
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        // Logged in, so an empty category still opens on a click.
        gbLoggedIn = true;
        if (!clicked.isEmpty()) {
            h.click(clicked);
            QCOMPARE(h.image(clicked), 2);
        }
        h.add(QStringLiteral("Ann/Taxes"));      // would show if its node were recomputed
        QVector<int> expected = h.images();
        // Only the clicked node's image may change; images() starts at 0, so node i sits at i - 1.
        if (!clicked.isEmpty()) expected[FindNode(clicked)->index - 1] = imageAfter;

        QTreeWidgetItem* banking = h.host->Node(FindNode(QStringLiteral("Banking"))->index);
        // Collapsing and expanding Banking recomputes only the current node, so Taxes, whose new
        // row would light it, stays at 1.
        banking->setExpanded(false);
        QCOMPARE(h.images(), expected);
        banking->setExpanded(true);
        QCOMPARE(h.images(), expected);
        QCOMPARE(h.image(QStringLiteral("Taxes")), 1);
    }

    // ------------------------------------------------------------ the click on a node

    void unsavedTypingComesBeforeTheWindowLimit() {
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        gbLoggedIn = true;
        h.click(QStringLiteral("Banking"));
        const QStringList names{"frmMarriage", "frmEducation", "frmMemberships", "frmMilitary",  "frmParents",
                                "frmPassport", "frmReligion",  "frmResidences",  "frmEmployment"};
        for (const QString& n : names) openScreen(n);   // ten with the member screen
        auto* last = static_cast<FakeScreen*>(active());
        // The active screen holds unsaved typing.
        last->bChange = true;
        // Text typed into the selector without a choice.
        h.host->cbPerson->setEditText(QStringLiteral("typed meanwhile"));
        const QVector<int> before = h.images();

        h.click(QStringLiteral("Loans"));

        // The typing question comes first and alone: no window-limit box.
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        // The selector goes back to the chosen member's name.
        QCOMPARE(h.host->cbPerson->currentText(), QStringLiteral("Ann Smith"));
        // The current node stays Banking, the images stay, and no screen is loaded for Loans.
        QCOMPARE(h.current(), FindNode(QStringLiteral("Banking"))->index);
        QCOMPARE(h.images(), before);
        QVERIFY(!FindForm(QStringLiteral("frmLoans")));
        last->bChange = false;
    }

    void tenWindowLimit_data() {
        QTest::addColumn<int>("shown");           // data windows shown, the member screen included
        QTest::addColumn<bool>("extras");         // a hidden data window and a hidden dialog besides
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nine open: a tenth opens") << 9 << false << "Loans" << false;
        QTest::newRow("hidden windows and dialogs do not count") << 9 << true << "Loans" << false;
        QTest::newRow("ten open: data node") << 10 << false << "Loans" << true;
        QTest::newRow("ten open: group node") << 10 << false << "Banking" << true;
        QTest::newRow("ten open: dialog node") << 10 << false << "LogIn" << true;
        QTest::newRow("ten open: open screen's node") << 10 << false << "Marriage" << true;
    }
    void tenWindowLimit() {
        QFETCH(int, shown);
        QFETCH(bool, extras);
        QFETCH(QString, key);
        QFETCH(bool, refused);
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        gbLoggedIn = true;
        const QStringList names{"frmMarriage", "frmEducation", "frmMemberships", "frmMilitary",  "frmParents",
                                "frmPassport", "frmReligion",  "frmResidences",  "frmEmployment"};
        // The member screen opened by the pick is one of the shown windows, so shown - 1 more are
        // opened.
        for (int i = 0; i < shown - 1; ++i) openScreen(names[i]);
        if (extras) {
            // A loaded but hidden data window and a hidden dialog, neither of which counts.
            openScreen(QStringLiteral("frmCDs"), false);
            OpenForm(QStringLiteral("frmLogin"));
            gbHelpShown = true;
        }
        const QVector<int> before = h.images();
        // The number of loaded forms, to show that a refused click loads none.
        const int loaded = Forms().size();

        h.click(key);

        if (refused) {
            // The limit box is the only box; images and loaded forms are unchanged, the current
            // node is 1, and a dialog node shows no dialog.
            QCOMPARE(h.titles(), QStringList{QStringLiteral("Too Many Data Windows Open")});
            const RecordedBox& b = h.pf.boxes.boxes[0];
            QCOMPARE(b.text, kTooMany);
            QCOMPARE(b.style, vbOKOnly | vbInformation);
            QCOMPARE(h.images(), before);
            QCOMPARE(h.current(), 1);
            QCOMPARE(Forms().size(), loaded);
            QCOMPARE(g_dialogShown.value(QStringLiteral("frmLogin")), 0);
        } else {
            QVERIFY(h.pf.boxes.boxes.isEmpty());
            FormBase* s = FindForm(QStringLiteral("frmLoans"));
            QVERIFY(s && s->Visible());
            QCOMPARE(active(), s);
        }
    }

    void countGate_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("opens");
        // The gate counts rows of the node's own kind for every member: Bob's Type 3 row opens
        // Loans for Ann, but not Mortgages.
        QTest::newRow("Mortgages with loans only") << "Mortgages" << QStringList{"Bob/Obligations:3"} << false << false;
        QTest::newRow("Loans with loans only") << "Loans" << QStringList{"Bob/Obligations:3"} << false << true;
        QTest::newRow("TheyOweYou with a mortgage only") << "TheyOweYou" << QStringList{"Bob/Obligations:4"} << false << false;
        QTest::newRow("ChildSupport with alimony only") << "ChildSupport" << QStringList{"Bob/AlimonyChildSupport:1"} << false << false;
        QTest::newRow("Alimony with alimony only") << "Alimony" << QStringList{"Bob/AlimonyChildSupport:1"} << false << true;
        QTest::newRow("empty category") << "Marriage" << QStringList{} << false << false;
        QTest::newRow("empty category, logged in") << "Marriage" << QStringList{} << true << true;
        // Another member's rows are enough to open the category.
        QTest::newRow("only another member's records") << "Marriage" << QStringList{"Bob/Marriage"} << false << true;
        QTest::newRow("family-wide table") << "Doctors" << QStringList{"Doctors"} << false << true;
    }
    void countGate() {
        QFETCH(QString, key);
        QFETCH(QStringList, records);
        QFETCH(bool, loggedIn);
        QFETCH(bool, opens);
        Household h;
        for (const QString& r : records) h.add(r);
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        gbLoggedIn = true;
        h.click(QStringLiteral("CreditCards"));   // empty: shows 2 only while current
        // The login state is set after the CreditCards click, so only the click under test sees
        // it.
        gbLoggedIn = loggedIn;
        const CategoryNode* node = FindNode(key);

        h.click(key);

        // The clicked node becomes current and shows 2 whether or not its screen opens, and
        // CreditCards drops back to 1.
        QCOMPARE(h.current(), node->index);
        QCOMPARE(h.image(key), 2);
        QCOMPARE(h.image(QStringLiteral("CreditCards")), 1);
        FormBase* s = FindForm(node->form);
        if (opens) {
            QVERIFY(h.pf.boxes.boxes.isEmpty());
            QVERIFY(s && s->Visible());
            QCOMPARE(s->WindowState(), int(vbMaximized));
            QCOMPARE(active(), s);
            // ShowMe is called only for nodes marked showMe.
            QCOMPARE(g_showMes.value(node->form), node->showMe ? 1 : 0);
        } else {
            // A refusal shows "Invalid Login" and never loads the screen.
            QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
            QVERIFY(!s);
            QCOMPARE(g_loads.value(node->form), 0);
        }
    }

    void showMeScreensReadAtEveryClick() {
        Household h;
        h.add(QStringLiteral("Ann/Obligations:3"));
        h.add(QStringLiteral("Ann/Marriage"));
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        // Each of the two nodes is clicked twice, in turn.
        for (int i = 0; i < 2; ++i) {
            h.click(QStringLiteral("Loans"));
            h.click(QStringLiteral("Marriage"));
        }
        // Loans is loaded once but read by ShowMe at every click; Marriage is never asked.
        QCOMPARE(g_loads.value(QStringLiteral("frmLoans")), 1);
        QCOMPARE(g_showMes.value(QStringLiteral("frmLoans")), 2);
        QCOMPARE(g_loads.value(QStringLiteral("frmMarriage")), 1);
        QCOMPARE(g_showMes.value(QStringLiteral("frmMarriage")), 0);
        // The second ShowMe found the screen shown; the first ran before it was shown, maximized.
        QVERIFY(g_atShowMe.value(QStringLiteral("frmLoans")).startsWith(QStringLiteral("shown|maximized|")));
        h.host->cbPerson_Click();   // the same member again: the windows open anew
        h.click(QStringLiteral("Loans"));
        // After the windows closed, the first ShowMe of the new Loans screen again runs before it
        // is shown.
        QVERIFY(g_atShowMe.value(QStringLiteral("frmLoans")).startsWith(QStringLiteral("not shown|maximized|")));
        QVERIFY(FindForm(QStringLiteral("frmLoans"))->Visible());
    }

    // The data windows share the maximized state: the one that comes forward (the active one closed, the
    // Window menu, a click on its node) is maximized and gets back the focus it had, until the person
    // restores one, which restores them all; the next screen opened from the tree maximizes them again.
    void screensStayMaximizedTogether_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << "close";
        QTest::newRow("window menu") << "window menu";
        QTest::newRow("node click") << "node click";
    }
    void screensStayMaximizedTogether() {
        QFETCH(QString, how);
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        gbLoggedIn = true;
        h.click(QStringLiteral("Education"));
        auto* education = screen(QStringLiteral("frmEducation"));
        // The second box of Education has the focus when Marriage opens over it.
        education->txtFields[1]->setFocus();
        h.click(QStringLiteral("Marriage"));
        FormBase* marriage = active();
        QCOMPARE(marriage, FindForm(QStringLiteral("frmMarriage")));
        // A newly opened screen focuses its first box.
        QCOMPARE(QApplication::focusWidget(), screen(QStringLiteral("frmMarriage"))->txtFields[0]);
        if (how == QLatin1String("close")) {
            QVERIFY(marriage->Unload());
        } else if (how == QLatin1String("window menu")) {
            // aboutToShow fills the menu with the open windows; the entry titled like Education is
            // triggered.
            QMenu* menu = MakeWindowMenu(QStringLiteral("&Window"), h.host);
            emit menu->aboutToShow();
            for (QAction* a : menu->actions())
                if (a->text() == education->windowTitle()) a->trigger();
        } else {
            h.click(QStringLiteral("Education"));
        }
        // Activation and maximizing finish in queued events.
        QApplication::processEvents();
        QCOMPARE(active(), education);
        QVERIFY(education->subWindow()->isMaximized());
        QCOMPARE(education->WindowState(), int(vbMaximized));
        // Education gets back the box it had the focus in.
        QCOMPARE(QApplication::focusWidget(), education->txtFields[1]);

        // Restoring one window restores every window.
        education->subWindow()->showNormal();
        QApplication::processEvents();
        for (QMdiSubWindow* sub : h.host->mdiArea->subWindowList()) QVERIFY(!sub->isMaximized());
        h.host->mdiArea->activateNextSubWindow();
        // The next window comes forward without being maximized.
        QVERIFY(active() != education && !active()->subWindow()->isMaximized());
        h.click(QStringLiteral("Parents"));
        // A screen opened from the tree maximizes the windows again.
        QVERIFY(active()->subWindow()->isMaximized());
        QVERIFY(active()->Unload());
        QApplication::processEvents();
        // Once the active window is unloaded, the one that comes forward is maximized.
        QVERIFY(active()->subWindow()->isMaximized());
    }

    // A screen that starts adding disables the tree while the tree holds the focus: the focus moves on
    // within the left pane, and no data window comes forward by it.
    void disablingTheFocusedTreeBringsNoWindowForward() {
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        gbLoggedIn = true;
        h.click(QStringLiteral("Education"));
        h.click(QStringLiteral("Marriage"));
        FormBase* marriage = active();
        int activations = 0;
        // The count ends with the test, before the household unloads the windows it counts.
        QObject counting;
        connect(h.host->mdiArea, &QMdiArea::subWindowActivated, &counting, [&] { ++activations; });
        h.host->tvTree->setFocus();
        // setTreeEnabled is the hook a screen calls when it starts adding.
        MainWindow().setTreeEnabled(false);
        QApplication::processEvents();
        // No window was activated while the focus left the tree.
        QCOMPARE(activations, 0);
        QCOMPARE(active(), marriage);
        // The focus stays inside Picture1, the left pane.
        QVERIFY(h.host->Picture1->isAncestorOf(QApplication::focusWidget()));
        MainWindow().setTreeEnabled(true);
    }

    // F6 takes the keyboard from a screen to the category tree and back to the box it left; a tree that is
    // switched off keeps the focus where it is.
    void f6MovesBetweenTheTreeAndTheScreen() {
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        gbLoggedIn = true;
        h.click(QStringLiteral("Marriage"));
        FormBase* marriage = active();
        QWidget* box = dynamic_cast<Screen*>(marriage)->txtFields[1];
        box->setFocus();
        // QTRY_COMPARE waits for the focus to settle.
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), h.host->tvTree);
        // The keyboard opens a category from there.
        h.host->tvTree->setCurrentItem(h.host->Node(FindNode(QStringLiteral("Education"))->index));
        // Return on the current item opens its category as a click does.
        QTest::keyClick(h.host->tvTree, Qt::Key_Return);
        FormBase* education = active();
        QVERIFY(education != marriage);
        h.host->tvTree->setFocus();
        QTest::keyClick(h.host->tvTree, Qt::Key_F6);
        // From the tree, F6 lands in the active screen.
        QCOMPARE(OwningForm(QApplication::focusWidget()), education);
        // A screen that is adding switches the tree off: F6 leaves the focus in its box.
        box = dynamic_cast<Screen*>(education)->txtFields[0];
        box->setFocus();
        MainWindow().setTreeEnabled(false);
        QTest::keyClick(box, Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), box);
        MainWindow().setTreeEnabled(true);
    }

    void twoNodesOneWindow() {
        Household h;
        h.add(QStringLiteral("Ann/LegalInfo"));
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        // "Legal" and "Legal1" are two nodes for the one frmLegal.
        h.click(QStringLiteral("Legal"));
        FormBase* legal = FindForm(QStringLiteral("frmLegal"));
        h.click(QStringLiteral("Birth"));
        QCOMPARE(active(), FindForm(QStringLiteral("frmKinsheaf")));
        // The second node brings the loaded screen forward: no second load, and it stays
        // maximized.
        h.click(QStringLiteral("Legal1"));
        QCOMPARE(active(), legal);
        QCOMPARE(legal->WindowState(), int(vbMaximized));
        QCOMPARE(g_loads.value(QStringLiteral("frmLegal")), 1);
        QCOMPARE(g_loads.value(QStringLiteral("frmKinsheaf")), 1);
        // The current node is the one clicked, not the first node of the screen.
        QCOMPARE(h.current(), FindNode(QStringLiteral("Legal1"))->index);
    }

    void pinsNode_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("opens");
        // The whole family has no member to log in for.
        QTest::newRow("whole family") << "Whole Family" << true << false;
        QTest::newRow("login fails") << "Ann Smith" << false << false;
        QTest::newRow("login succeeds") << "Ann Smith" << true << true;
    }
    void pinsNode() {
        QFETCH(QString, choice);
        QFETCH(bool, login);
        QFETCH(bool, opens);
        Household h;
        h.open();
        h.pick(choice);
        // The login dialog answers with this once it is shown.
        g_loginResult = login;

        h.click(QStringLiteral("PINsPasswords"));

        // The current node moves and shows 2 whatever the outcome.
        QCOMPARE(h.current(), FindNode(QStringLiteral("PINsPasswords"))->index);
        QCOMPARE(h.image(QStringLiteral("PINsPasswords")), 2);
        FormBase* pins = FindForm(QStringLiteral("frmPinsAndPasswords"));
        QCOMPARE(pins != nullptr, opens);
        if (choice == QLatin1String("Whole Family")) {
            QCOMPARE(h.titles(), QStringList{QStringLiteral("No Family Member Selected")});
            QCOMPARE(h.pf.boxes.boxes[0].text, kNoMemberSelected);
            QCOMPARE(h.pf.boxes.boxes[0].style, vbOKOnly | vbInformation);
            QCOMPARE(g_dialogShown.value(QStringLiteral("frmLoginPIN")), 0);
            return;
        }
        QVERIFY(h.pf.boxes.boxes.isEmpty());
        QCOMPARE(g_dialogShown.value(QStringLiteral("frmLoginPIN")), 1);
        if (!opens) return;
        QVERIFY(pins->Visible());
        QCOMPARE(pins->WindowState(), int(vbMaximized));
        QObject* dialog = dynamic_cast<QObject*>(FindForm(QStringLiteral("frmLoginPIN")));
        // Once the screen is open, the dialog's flag reads false again.
        QCOMPARE(dialog->property("PINLoginSucceeded").toBool(), false);
        // The password is asked again while the screen is open.
        g_loginResult = false;
        h.click(QStringLiteral("PINsPasswords"));
        QCOMPARE(g_dialogShown.value(QStringLiteral("frmLoginPIN")), 2);
        // The screen already open is not loaded again.
        QCOMPARE(g_loads.value(QStringLiteral("frmPinsAndPasswords")), 1);
    }

    void changePinPasswordWaitsForThePinsScreen() {
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        FakeScreen* pins = openScreen(QStringLiteral("frmPinsAndPasswords"));
        // Even minimized, the PINs screen blocks the change.
        pins->SetWindowState(vbMinimized);
        h.click(QStringLiteral("Birth"));

        h.click(QStringLiteral("ChangePINPassword"));
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Close PINs and Passwords Screen")});
        QCOMPARE(h.pf.boxes.boxes[0].text, kClosePins);
        QCOMPARE(h.pf.boxes.boxes[0].style, vbOKOnly | vbInformation);
        QCOMPARE(g_dialogShown.value(QStringLiteral("frmChangePINPassword")), 0);
        // The node still becomes current though the dialog is refused.
        QCOMPARE(h.current(), FindNode(QStringLiteral("ChangePINPassword"))->index);

        QVERIFY(pins->Unload());
        h.click(QStringLiteral("ChangePINPassword"));
        QCOMPARE(g_dialogShown.value(QStringLiteral("frmChangePINPassword")), 1);
        // No further box: the one recorded is the earlier refusal.
        QCOMPARE(h.pf.boxes.boxes.size(), 1);
    }

    void dialogNodesAndGroupNodes() {
        Household h;
        h.add(QStringLiteral("Ann/Marriage"));
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        // Each dialog node shows its dialog once and shows 2 while it is current.
        for (const char* key : {"CategoryListHelp", "SecurityInfo", "LogIn", "ChangeMainPassword"}) {
            h.click(QString::fromLatin1(key));
            QCOMPARE(h.image(QString::fromLatin1(key)), 2);
        }
        QCOMPARE(g_dialogShown.value(QStringLiteral("frmCategoryListHelp")), 1);
        QCOMPARE(g_dialogShown.value(QStringLiteral("frmSecurityInfo")), 1);
        QCOMPARE(g_dialogShown.value(QStringLiteral("frmLogin")), 1);
        QCOMPARE(g_dialogShown.value(QStringLiteral("frmChangePassword")), 1);
        QCOMPARE(h.image(QStringLiteral("LogIn")), 1);   // no longer selected

        // A group node, clicked with the mouse: marks itself, opens nothing.
        h.host->activateWindow();
        h.click(QStringLiteral("Marriage"));
        const int loaded = Forms().size();
        QTreeWidgetItem* group = h.host->Node(FindNode(QStringLiteral("Financial Information"))->index);
        // A real mouse click on the item's centre, through the tree's viewport.
        QTest::mouseClick(h.host->tvTree->viewport(), Qt::LeftButton, {}, h.host->tvTree->visualItemRect(group).center());
        QCOMPARE(h.current(), FindNode(QStringLiteral("Financial Information"))->index);
        QCOMPARE(h.image(QStringLiteral("Financial Information")), 2);
        QCOMPARE(h.image(QStringLiteral("Marriage")), 2);                 // its data image: one record
        QCOMPARE(Forms().size(), loaded);
        QVERIFY(h.pf.boxes.boxes.isEmpty());
    }

    void nodeOfAMissingScreenChangesNothing() {
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        h.click(QStringLiteral("Banking"));
        const QVector<int> before = h.images();
        const int loaded = Forms().size();
        // frmTaxes is not registered, so the click changes nothing and raises no box.
        h.click(QStringLiteral("Taxes"));
        QCOMPARE(h.current(), FindNode(QStringLiteral("Banking"))->index);
        QCOMPARE(h.images(), before);
        QCOMPARE(Forms().size(), loaded);
        QVERIFY(h.pf.boxes.boxes.isEmpty());
    }

    void nodeClickFailure_data() {
        QTest::addColumn<QString>("failure");
        // Dropping Obligations makes the Loans count fail; the empty row makes the Loans screen
        // throw in ShowMe instead.
        QTest::newRow("count statement fails") << "DROP TABLE Obligations";
        QTest::newRow("screen fails in ShowMe") << "";
    }
    void nodeClickFailure() {
        QFETCH(QString, failure);
        Household h;
        h.add(QStringLiteral("Ann/Obligations:3"));
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        if (failure.isEmpty()) g_failShowMe.insert(QStringLiteral("frmLoans"));
        else Db().execute(failure);

        h.click(QStringLiteral("Loans"));

        // Either failure ends in one "NodeClick Error" box whose text contains " - ".
        QCOMPARE(h.titles(), QStringList{QStringLiteral("NodeClick Error")});
        QCOMPARE(h.pf.boxes.boxes[0].style, vbOKOnly | vbCritical);
        QVERIFY(h.pf.boxes.boxes[0].text.contains(QStringLiteral(" - ")));
        // The current node and its image change before the failure.
        QCOMPARE(h.current(), FindNode(QStringLiteral("Loans"))->index);
        QCOMPARE(h.image(QStringLiteral("Loans")), 2);
        // What was done stays done: the screen loaded before its ShowMe failed.
        QCOMPARE(FindForm(QStringLiteral("frmLoans")) != nullptr, failure.isEmpty());
    }

    // ------------------------------------------------------------ the add-member button

    void addMember_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("adds");            // presses of the member screen's Add
        QTest::addColumn<bool>("addRequest");     // the member screen loaded with the add request
        QTest::addColumn<bool>("byEnter");        // the button pressed by Enter where it has the focus
        // While the member screen is loaded, active or behind another window, its Add is pressed
        // and it is not loaded again; closed while another window is open, it is loaded anew and
        // pressed; with no data window, or on the first run, it is loaded with the add request and
        // not pressed.
        QTest::newRow("member screen active") << "kinsheaf" << "" << 1 << false << false;
        QTest::newRow("another window active") << "marriage" << "" << 1 << false << false;
        QTest::newRow("another window active, Enter") << "marriage" << "" << 1 << false << true;
        QTest::newRow("member screen closed, another open") << "marriage only" << "" << 1 << false << false;
        QTest::newRow("only the main window") << "none" << "" << 0 << true << false;
        QTest::newRow("first run") << "first run" << "" << 0 << true << false;
        QTest::newRow("first run, Enter") << "first run" << "" << 0 << true << true;
        // Nothing in the selector gives the "Missing Selection" box.
        QTest::newRow("nobody chosen") << "empty selector" << "Missing Selection" << 0 << false << false;
        // Unsaved typing in the active window gives the "Screen Changes" box.
        QTest::newRow("typing pending") << "typing" << "Screen Changes" << 0 << false << false;
    }
    void addMember() {
        QFETCH(QString, setup);
        QFETCH(QString, box);
        QFETCH(int, adds);
        QFETCH(bool, addRequest);
        QFETCH(bool, byEnter);
        Household h(setup != QLatin1String("first run"));
        h.open();
        // Every setup but the first run and the empty selector starts with Ann chosen.
        if (setup != QLatin1String("first run") && setup != QLatin1String("empty selector")) h.pick(QStringLiteral("Ann Smith"));
        if (setup == QLatin1String("marriage") || setup == QLatin1String("typing")) openScreen(QStringLiteral("frmMarriage"));
        // The member screen that the pick opened is closed here.
        if (setup == QLatin1String("marriage only") || setup == QLatin1String("none"))
            QVERIFY(FindForm(QStringLiteral("frmKinsheaf"))->Unload());
        if (setup == QLatin1String("marriage only")) openScreen(QStringLiteral("frmMarriage"));
        if (setup == QLatin1String("typing")) screen(QStringLiteral("frmMarriage"))->bChange = true;
        // The empty-selector row clears the selector; the others put back the text already shown.
        h.host->cbPerson->setEditText(setup == QLatin1String("empty selector") ? QString() : h.host->cbPerson->currentText());
        const bool treeBefore = h.host->tvTree->isEnabled();
        const QString selector = h.host->cbPerson->currentText();
        const int loadsBefore = g_loads.value(QStringLiteral("frmKinsheaf"));
        // Cleared so that only a load caused by this press is recorded.
        g_addRequestAtLoad = QVariant();

        if (byEnter) {
            // The first run gives the button the focus as the window shows; elsewhere the person tabs to it.
            if (setup != QLatin1String("first run")) h.host->cmdAddNew->setFocus();
            QCOMPARE(QApplication::focusWidget(), h.host->cmdAddNew);
            QTest::keyClick(h.host->cmdAddNew, Qt::Key_Return);
        } else {
            QTest::mouseClick(h.host->cmdAddNew, Qt::LeftButton);
        }

        // A refused press leaves the selector text and the tree as they were.
        QCOMPARE(h.titles(), box.isEmpty() ? QStringList() : QStringList{box});
        QCOMPARE(g_adds.value(QStringLiteral("frmKinsheaf")), adds);
        QCOMPARE(h.host->cbPerson->currentText(), selector);
        if (!box.isEmpty()) {
            if (box == QLatin1String("Missing Selection")) QCOMPARE(h.pf.boxes.boxes[0].text, kMissingSelection);
            QCOMPARE(h.host->tvTree->isEnabled(), treeBefore);
            if (FakeScreen* m = screen(QStringLiteral("frmMarriage"))) m->bChange = false;
            return;
        }
        // A press that gets through disables the tree.
        QVERIFY(!h.host->tvTree->isEnabled());
        FormBase* kinsheaf = FindForm(QStringLiteral("frmKinsheaf"));
        QVERIFY(kinsheaf && kinsheaf->Visible());
        QCOMPARE(active(), kinsheaf);
        QCOMPARE(g_addRequestAtLoad.toBool(), addRequest);
        // The member screen active already is not loaded again.
        QCOMPARE(g_loads.value(QStringLiteral("frmKinsheaf")) - loadsBefore,
                 setup == QLatin1String("kinsheaf") || setup == QLatin1String("marriage") ? 0 : 1);
        // A member screen loaded with the add request is maximized.
        if (addRequest) QCOMPARE(kinsheaf->WindowState(), int(vbMaximized));
    }

    // ------------------------------------------------------------ the left pane, Family Sequence

    void paneClick_data() {
        QTest::addColumn<bool>("chosen");         // a member chosen: the tree is enabled
        QTest::addColumn<bool>("onTree");
        QTest::addColumn<bool>("box");
        // With nobody chosen the tree is disabled, so a click on it or on the pane gives the
        // disabled-tree box; with a member chosen neither click does.
        QTest::newRow("pane, tree disabled") << false << false << true;
        QTest::newRow("disabled tree") << false << true << true;
        QTest::newRow("pane, tree enabled") << true << false << false;
        QTest::newRow("enabled tree") << true << true << false;
    }
    void paneClick() {
        QFETCH(bool, chosen);
        QFETCH(bool, onTree);
        QFETCH(bool, box);
        Household h;
        h.open();
        if (chosen) h.pick(QStringLiteral("Ann Smith"));
        QWidget* viewport = h.host->tvTree->viewport();
        // The tree click lands near the bottom of its viewport, the pane click at the pane's left
        // edge.
        if (onTree) QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, viewport->height() - 5));
        else QTest::mouseClick(h.host->Picture1, Qt::LeftButton, {}, QPoint(1, h.host->Picture1->height() / 2));
        // A click on a control of the pane is the control's own.
        QTest::mouseClick(h.host->Frame1, Qt::LeftButton, {}, QPoint(h.host->Frame1->width() - 3, h.host->Frame1->height() - 3));
        if (box) {
            // The box has an empty title and only the OK button.
            QCOMPARE(h.titles(), QStringList{QString()});
            QCOMPARE(h.pf.boxes.boxes[0].text, kDisabledTree);
            QCOMPARE(h.pf.boxes.boxes[0].style, int(vbOKOnly));
        } else {
            QVERIFY(h.pf.boxes.boxes.isEmpty());
        }
        // No click moves the current node from the root.
        QCOMPARE(h.current(), 1);
    }

    void familySequence_data() {
        QTest::addColumn<bool>("members");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("opens");
        // Without members the screen needs a login; with members it opens logged out too.
        QTest::newRow("no member, logged out") << false << false << false;
        QTest::newRow("no member, logged in") << false << true << true;
        QTest::newRow("members, logged out") << true << false << true;
    }
    void familySequence() {
        QFETCH(bool, members);
        QFETCH(bool, loggedIn);
        QFETCH(bool, opens);
        Household h(members);
        h.open();
        gbLoggedIn = loggedIn;
        // The Family Sequence menu entry.
        h.host->mFamilySequence->trigger();
        FormBase* f = FindForm(QStringLiteral("frmFamilySequence"));
        if (opens) {
            QVERIFY(h.pf.boxes.boxes.isEmpty());
            QVERIFY(f && f->Visible());
            QCOMPARE(f->WindowState(), int(vbMaximized));
        } else {
            QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
            QVERIFY(!f);
        }
    }

    // ------------------------------------------------------------ closing

    void closing_data() {
        QTest::addColumn<bool>("viaMenu");        // Exit, or the close box
        QTest::addColumn<bool>("treeEnabled");
        QTest::addColumn<bool>("change");         // the active window holds typing
        QTest::addColumn<bool>("refuse");         // another window refuses to close
        QTest::addColumn<bool>("changeSeen");     // what the active window's own check found
        QTest::addColumn<bool>("closes");
        // Exit with nothing pending closes; typing with the tree enabled is asked about by the
        // host, and the screen's own check then finds no change; typing while the tree is off, as
        // when a screen adds, is left to the screen, whose check sees it; a window that refuses
        // keeps everything open.
        QTest::newRow("nothing pending, Exit") << true << true << false << false << false << true;
        QTest::newRow("typing, tree enabled: asked here") << false << true << true << false << false << true;
        QTest::newRow("typing while adding: the window decides") << true << false << true << false << true << true;
        QTest::newRow("a window refuses") << false << true << false << true << false << false;
    }
    void closing() {
        QFETCH(bool, viaMenu);
        QFETCH(bool, treeEnabled);
        QFETCH(bool, change);
        QFETCH(bool, refuse);
        QFETCH(bool, changeSeen);
        QFETCH(bool, closes);
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        int ended = 0;
        // onEnd counts how often the program's end runs.
        h.host->onEnd = [&ended] { ++ended; };
        // gbHelpShown is set so that closing has help to close, which helpClosed counts.
        gbHelpShown = true;
        openScreen(QStringLiteral("frmEducation"));
        FakeScreen* marriage = openScreen(QStringLiteral("frmMarriage"));
        marriage->bChange = change;
        h.host->tvTree->setEnabled(treeEnabled);
        if (refuse) g_refuseClose.insert(QStringLiteral("frmEducation"));

        // A main window closed by its close box is freed once the events have run.
        const QPointer<MDIHost> host = h.host;
        // Exit through the menu, or the close box.
        viaMenu ? h.host->mExit->trigger() : (void)h.host->close();
        // Events run so a window freed by its close box is gone before the checks.
        QCoreApplication::processEvents();

        QCOMPARE(g_changeAtClose.value(QStringLiteral("frmMarriage")), changeSeen);
        // The QPointer is null once the window has been freed.
        QCOMPARE(host && host->IsLoaded(), !closes);
        QCOMPARE(ended, closes ? 1 : 0);
        QCOMPARE(h.pf.boxes.helpClosed, closes ? 1 : 0);
        // Every window stays when the close is refused and goes when it succeeds.
        for (const char* name : {"frmKinsheaf", "frmEducation", "frmMarriage"})
            QCOMPARE(FindForm(QString::fromLatin1(name)) != nullptr, !closes);
        if (!closes) QVERIFY(host && host->isVisible());
    }

    // Freeing the main window while screens stand inside it frees them with it and leaves no hook
    // reaching the freed window.
    void freeingTheMainWindowWithScreensOpen() {
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        const QPointer<FakeScreen> education = openScreen(QStringLiteral("frmEducation"));
        const QPointer<FakeScreen> marriage = openScreen(QStringLiteral("frmMarriage"));
        QVERIFY(education && marriage);
        // The window is deleted directly, not closed.
        delete h.host;
        h.host = nullptr;
        // Queued deletions run here.
        QCoreApplication::processEvents();
        QVERIFY(!education && !marriage);
        // The host's hooks are left empty.
        QVERIFY(!MainWindow().setTreeEnabled && !MainWindow().databaseReplaced && !MainWindow().showChildScreen);
    }

    // ------------------------------------------------------------ child screens of a property

    void childScreen_data() {
        QTest::addColumn<int>("routine");         // 0 inventory, 1 improvements, 2 outbuildings
        QTest::addColumn<QList<int>>("rows");     // TypeID, ParentID pairs in the child table
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("parentID");
        QTest::addColumn<bool>("opens");
        // TypeID 5 with parent 12: rows of exactly the kind and parent passed open the screen even
        // logged out.
        QTest::newRow("inventory of this parent") << 0 << QList<int>{5, 12} << false << 12 << true;
        QTest::newRow("improvements of this parent") << 1 << QList<int>{5, 12} << false << 12 << true;
        QTest::newRow("outbuildings of this parent") << 2 << QList<int>{5, 12} << false << 12 << true;
        QTest::newRow("no rows, logged out") << 0 << QList<int>{} << false << 12 << false;
        QTest::newRow("no rows, logged in") << 1 << QList<int>{} << true << 12 << true;
        // A row of another parent, another TypeID or in another child table does not count, so
        // these need a login.
        QTest::newRow("another parent's rows") << 2 << QList<int>{5, 13} << false << 12 << false;
        QTest::newRow("another kind of parent, same ID") << 0 << QList<int>{1, 12} << false << 12 << false;
        QTest::newRow("rows in another child table") << 1 << QList<int>{5, 12} << false << 12 << false;
        // Logged in, a negative parent ID still opens the screen and is written as "-3".
        QTest::newRow("negative identifier") << 2 << QList<int>{} << true << -3 << true;
    }
    void childScreen() {
        QFETCH(int, routine);
        QFETCH(QList<int>, rows);
        QFETCH(bool, loggedIn);
        QFETCH(int, parentID);
        QFETCH(bool, opens);
        const QStringList tables{"Inventory", "Improvements", "Outbuildings"};
        const QString form = QStringLiteral("frm") + tables[routine];
        Household h;
        // "rows in another child table": the rows stand in the next table.
        const QString rowTable = QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("rows in another child table")
                                     ? tables[(routine + 1) % 3]
                                     : tables[routine];
        // The list is read as TypeID, ParentID pairs.
        for (int i = 0; i + 1 < rows.size(); i += 2)
            Db().execute(QStringLiteral("INSERT INTO %1 (TypeID, ParentID) VALUES (?, ?)").arg(rowTable), {rows[i], rows[i + 1]});
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        gbLoggedIn = loggedIn;
        const QString cap = QStringLiteral("Rental Inventory of 12 Elm's Road");
        const QString desc = QStringLiteral("12 Elm's Road");
        // The person ID passed, found as "70000" in the owner box.
        const qint32 person = 70000;

        // All three calls pass TypeID 5.
        if (routine == 0) h.host->ShowInventoryScreen(cap, desc, 5, parentID, person);
        if (routine == 1) h.host->ShowImprovementsScreen(cap, desc, 5, parentID, person);
        if (routine == 2) h.host->ShowOutbuildingsScreen(cap, desc, 5, parentID, person);

        FormBase* s = FindForm(form);
        if (!opens) {
            QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
            QVERIFY(!s);
            return;
        }
        QVERIFY(h.pf.boxes.boxes.isEmpty());
        QVERIFY(s && s->Visible());
        QCOMPARE(active(), s);
        QCOMPARE(s->WindowState(), int(vbMaximized));
        // ShowMe ran once.
        QCOMPARE(g_showMes.value(form), 1);
        // ShowMe found the boxes filled, as plain decimal text, before the screen was shown.
        QCOMPARE(g_atShowMe.value(form),
                 QStringList({"not shown", "maximized", cap, desc, QString::number(parentID), "70000", "5"}).join(QLatin1Char('|')));
    }

    void childScreenReusedForAnotherParent() {
        Household h;
        h.open();
        h.pick(QStringLiteral("Ann Smith"));
        gbLoggedIn = true;
        h.host->ShowInventoryScreen(QStringLiteral("Inventory of A"), QStringLiteral("A"), 1, 12, qint32(h.ann));
        FormBase* s = FindForm(QStringLiteral("frmInventory"));
        // A second call for another parent reuses the loaded screen: one load, a second ShowMe,
        // and the boxes hold B's values.
        h.host->ShowInventoryScreen(QStringLiteral("Inventory of B"), QStringLiteral("B"), 2, 13, qint32(h.bob));
        QCOMPARE(FindForm(QStringLiteral("frmInventory")), s);
        QCOMPARE(g_loads.value(QStringLiteral("frmInventory")), 1);
        QCOMPARE(g_showMes.value(QStringLiteral("frmInventory")), 2);
        QCOMPARE(g_atShowMe.value(QStringLiteral("frmInventory")), QStringLiteral("shown|maximized|Inventory of B|B|13|%1|2").arg(h.bob));
        // A refused request leaves the open screen as it was.
        gbLoggedIn = false;
        h.host->ShowInventoryScreen(QStringLiteral("Inventory of C"), QStringLiteral("C"), 3, 14, qint32(h.ann));
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        // The caption and the parent box still show B.
        QCOMPARE(s->Caption(), QStringLiteral("Inventory of B"));
        QCOMPARE(screen(QStringLiteral("frmInventory"))->txtParentID->text(), QStringLiteral("13"));
        QCOMPARE(g_showMes.value(QStringLiteral("frmInventory")), 2);
    }
};

QTEST_MAIN(TestMdiHost)
#include "tst_mdihost.moc"
