#include "mainwindow/mdihost.h"

#include "chrome/registry.h"
#include "db/recordset.h"
#include "dialogs/aboutdialogs.h"
#include "dialogs/help.h"
#include "mainwindow/nodes.h"
#include "platform/apperror.h"
#include "platform/combobox.h"
#include "platform/controls.h"
#include "platform/frame.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "session/globals.h"
#include "session/screen.h"
#include "session/shared.h"
#include "storage/dbfiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

namespace kv {

namespace {

const QString kWholeFamily = QStringLiteral("Whole Family");
const QString kAddCaption = QStringLiteral("E&nter Another Family Member");

MDIHost* g_host = nullptr;

QIcon nodeIcon(bool full) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A sheet of paper: empty, or written on.
    p.setPen(QColor(90, 90, 90));
    p.setBrush(full ? QColor(255, 236, 150) : QColor(250, 250, 250));
    p.drawRect(3, 1, 10, 13);
    if (full) {
        p.setPen(QColor(40, 70, 160));
        for (int y = 4; y <= 11; y += 2) p.drawLine(5, y, 11, y);
    }
    return QIcon(pm);
}

QFont paneFont(bool bold = true) { return ScreenFont(bold); }

QLabel* paneLabel(QWidget* parent, const QString& text, double l, double t, double w, double h) {
    auto* lb = new QLabel(text, parent);
    lb->setFont(paneFont());
    lb->setWordWrap(true);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTw(lb, l, t, w, h);
    return lb;
}

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace

void LeftPane::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    // A click on the pane itself, or on a disabled control in it (the tree while it is disabled):
    // a disabled control passes the click on to the pane. Enabled controls and labels keep theirs.
    const QWidget* hit = childAt(e->position().toPoint());
    if (onClick && (!hit || !hit->isEnabled())) onClick();
}

MDIHost* MDIHost::instance() { return g_host && g_host->IsLoaded() ? g_host : nullptr; }

MDIHost::MDIHost() : FormBase(QStringLiteral("MDIHost")) {
    g_host = this;
    setObjectName(QStringLiteral("MDIHost"));
    setWindowTitle(QStringLiteral("Brindlemoor Kinsheaf"));
    m_icons[1] = nodeIcon(false);
    m_icons[2] = nodeIcon(true);
    auto* central = new QWidget(this);
    auto* lay = new QHBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    buildPane();
    lay->addWidget(Picture1);
    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // Closing the window in front brings forward the one used before it, as the desktop does.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    lay->addWidget(mdiArea, 1);
    setCentralWidget(central);
    buildMenus();
    buildTree();
    SetMdiArea(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] { childActivated(); });
    resize(tw(14400), tw(9600));
}

MDIHost::~MDIHost() {
    // The screens inside go with this window, and their going activates one another; the window closes
    // only once this destructor has run, and the selector's box then hears that it lost the focus: nothing
    // of this window, already half gone, may hear of either, and no hook may reach it afterwards.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
    if (g_host == this) {
        g_host = nullptr;
        MainWindowHooks& h = MainWindow();
        const auto show = std::move(h.show);
        h = MainWindowHooks{};
        h.show = show;
    }
    if (MdiArea() == mdiArea) SetMdiArea(nullptr);
    delete mdiArea;
}

void MDIHost::buildPane() {
    Picture1 = new LeftPane(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedWidth(tw(3300));
    Picture1->setMinimumHeight(tw(7455));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->onClick = [this] { Picture1_Click(); };

    cmdAddNew = new QPushButton(kAddCaption, Picture1);
    cmdAddNew->setObjectName(QStringLiteral("cmdAddNew"));
    cmdAddNew->setFont(paneFont());
    placeTw(cmdAddNew, 60, 120, 3135, 315);
    connect(cmdAddNew, &QPushButton::clicked, this, [this] { cmdAddNew_Click(); });

    Frame1 = new Frame(QStringLiteral("Select Whole Family or Individual"), Picture1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(paneFont());
    placeTw(Frame1, 60, 540, 3135, 795);
    // The program's own drop-down: its keys and its list behave as on every other one.
    cbPerson = new ComboBox(Frame1);
    cbPerson->setObjectName(QStringLiteral("cbPerson"));
    // A pick from the list (the mouse, Enter in the list, the arrow keys) is a choice. The combo also
    // reports the entry its text names as picked whenever its box finishes editing: as the focus leaves
    // the box, for the combo's own list too, as the list opens. That is not one: the choice would run,
    // and open its screen, before the person has picked anything. The box is the window's own, so that
    // it hears of its finishing before the combo does and again after.
    auto* box = new QLineEdit;
    connect(box, &QLineEdit::editingFinished, this, [this] { m_boxFinishing = true; });
    cbPerson->setLineEdit(box);
    connect(box, &QLineEdit::editingFinished, this, [this] { m_boxFinishing = false; });
    connect(cbPerson, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!m_boxFinishing) cbPerson_Click();
    });
    cbPerson->setInsertPolicy(QComboBox::NoInsert);
    cbPerson->setFont(paneFont());
    placeTw(cbPerson, 300, 300, 2475, 315);
    // A typed name is looked up as typed: completing it could pick another member.
    cbPerson->setCompleter(nullptr);
    // The combo holds the focus and hands its keys to its line edit itself.
    cbPerson->installEventFilter(this);
    cbPerson->lineEdit()->installEventFilter(this);

    Label1 = paneLabel(
        Picture1,
        QStringLiteral("Important Information for You:") + blanks(43) +
            QStringLiteral(
                "Tab Key - Use the Tab Key, not the Enter Key, to move from field to field on the screen.  When you finish typing in a field, just click the tab key to move to the next field.") +
            blanks(59) +
            QStringLiteral(
                "Space Bar - Used to check and uncheck the check boxes.  A mouse click will also check and uncheck a check box.") +
            blanks(60) + QStringLiteral("These tips are in the Help file as Keyboard/Mouse Tips."),
        240, 960, 2775, 6075);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The runs of blanks wrap the text into paragraphs; a label here breaks lines at blanks only, so
    // show the paragraphs as such.
    Label1->setText(Label1->text().replace(QRegularExpression(QStringLiteral(" {20,}")), QStringLiteral("\n\n")));
    Label3 = paneLabel(Picture1, QStringLiteral("A recommended order for entering your family members is below:"), 300, 4260, 2655, 555);
    Label9 = paneLabel(Picture1, QStringLiteral("    1) Head of Household"), 300, 4920, 2475, 255);
    Label14 = paneLabel(Picture1, QStringLiteral("    2) Spouse (if available)"), 300, 5205, 2475, 255);
    Label13 = paneLabel(Picture1, QStringLiteral("    3) Oldest Child"), 300, 5475, 2475, 255);
    Label10 = paneLabel(Picture1, blanks(17) + QStringLiteral(". . ."), 300, 5670, 2475, 255);
    Label11 = paneLabel(Picture1, QStringLiteral("    5) Youngest Child"), 300, 5955, 2475, 255);
    Label12 = paneLabel(Picture1, QStringLiteral("This order can be changed using the File | Family Sequence... menu item."), 300, 6240,
                        2475, 675);
    for (QLabel* lb : {Label9, Label14, Label13, Label10, Label11}) lb->setWordWrap(false);
    // The tips show in the first-run layout only; the tree stands in their place otherwise.
    for (QLabel* lb : {Label1, Label3, Label9, Label14, Label13, Label10, Label11, Label12}) lb->hide();

    tvTree = new QTreeWidget(Picture1);
    tvTree->setObjectName(QStringLiteral("tvTree"));
    tvTree->setFont(paneFont());
    tvTree->setHeaderHidden(true);
    tvTree->setColumnCount(1);
    tvTree->setIndentation(tw(240));
    tvTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long captions scroll sideways rather than being cut short; the tree reaches down the whole pane.
    tvTree->setTextElideMode(Qt::ElideNone);
    tvTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tvTree->header()->setStretchLastSection(false);
    tvTree->setGeometry(tw(60), tw(1440), tw(3135), tw(7455 - 1440 - 60));
    tvTree->installEventFilter(this);
    Picture1->installEventFilter(this);
    connect(tvTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { tvTree_NodeClick(item->data(0, Qt::UserRole).toInt()); });
    connect(tvTree, &QTreeWidget::itemExpanded, this, [this] {
        if (iCurrentNode > 1) SetImage(iCurrentNode);
    });
    connect(tvTree, &QTreeWidget::itemCollapsed, this, [this] {
        if (iCurrentNode > 1) SetImage(iCurrentNode);
    });
}

void MDIHost::buildMenus() {
    mFile = menuBar()->addMenu(QStringLiteral("&File"));
    auto add = [this](QMenu* m, const QString& caption, QKeySequence key, std::function<void()> fn) {
        QAction* a = m->addAction(caption);
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, [fn] {
            try {
                fn();
            } catch (const std::exception& e) {
                ShowErrorBox(e, QStringLiteral("Menu Error"));
            }
        });
        return a;
    };
    mNew = add(mFile, QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N), [] { NewDB(); });
    mOpen = add(mFile, QStringLiteral("Restore"), QKeySequence(Qt::CTRL | Qt::Key_R), [] { OpenDB(); });
    mBackup = add(mFile, QStringLiteral("Backup"), QKeySequence(Qt::CTRL | Qt::Key_B), [] { BackupDB(); });
    mFile->addSeparator();
    mFamilySequence =
        add(mFile, QStringLiteral("Family Sequence..."), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { mFamilySequence_Click(); });
    mFile->addSeparator();
    mCoverPage = add(mFile, QStringLiteral("Cover Page"), QKeySequence(Qt::CTRL | Qt::Key_G), [] { ShowCoverPage(); });
    mFile->addSeparator();
    mExit = add(mFile, QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { Unload(); });
    mnuHelp1 = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp = add(mnuHelp1, QStringLiteral("Kinsheaf Help"), QKeySequence(), [] { ShowHelpContents(); });
    mnuHelp1->addSeparator();
    mnuAbout = add(mnuHelp1, QStringLiteral("About"), QKeySequence(), [] { ShowAboutBox(); });
    // F1, the desktop's help key, opens the help contents from the main window and every screen in it;
    // the menus keep their captions.
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, mnuHelp, &QAction::trigger);
    // Tab stays inside a screen as its tab order says, so without F6, the desktop's key between panes, the
    // keyboard could not reach the category tree once a screen is open.
    auto* paneKey = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(paneKey, &QShortcut::activated, this, [this] { switchPane(); });
}

void MDIHost::switchPane() {
    QWidget* focus = QApplication::focusWidget();
    if (focus != tvTree) {
        // A tree switched off (nobody chosen, a screen adding or editing) keeps the focus where it is.
        if (tvTree->isVisible() && tvTree->isEnabled()) tvTree->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    if (QMdiSubWindow* sub = mdiArea->currentSubWindow()) {
        QWidget* screen = sub->widget();
        QWidget* back = screen->focusWidget() ? screen->focusWidget() : screen;
        mdiArea->setActiveSubWindow(sub);
        back->setFocus(Qt::ShortcutFocusReason);
    } else {
        cbPerson->setFocus(Qt::ShortcutFocusReason);
    }
}

void MDIHost::buildTree() {
    const auto& nodes = CategoryNodes();
    m_nodes.assign(nodes.size() + 1, nullptr);
    m_images.assign(nodes.size() + 1, 0);
}

// ---------------------------------------------------------------- loading

void MDIHost::Form_Load() {
    LayOutForOpenFamily();
    MainWindowHooks& h = MainWindow();
    h.databaseReplaced = [this] { LayOutForOpenFamily(); };
    h.setTreeEnabled = [this](bool on) { setPaneControlEnabled(tvTree, on); };
    h.setAddMemberEnabled = [this](bool on) { setPaneControlEnabled(cmdAddNew, on); };
    h.unload = [this] { Unload(); };
    h.selectPersonText = [this] { cbPerson->lineEdit()->setSelection(0, cbPerson->currentText().size()); };
    h.personText = [this] { return cbPerson->currentText(); };
    h.setPersonText = [this](const QString& text) {
        cbPerson->setCurrentIndex(-1);
        cbPerson->setEditText(text);
    };
    h.clearPersonSelection = [this] {
        cbPerson->setCurrentIndex(-1);
        cbPerson->setEditText(QString());
        cbPerson->setFocus();
    };
    h.addPersonEntry = [this](qint64 member, const QString& name) {
        // The list grows; what the selector shows stays.
        const QString text = cbPerson->currentText();
        const int current = cbPerson->currentIndex();
        cbPerson->addItem(name, member);
        if (cbPerson->currentIndex() != current) cbPerson->setCurrentIndex(current);
        if (cbPerson->currentText() != text) cbPerson->setEditText(text);
    };
    h.renamePersonEntry = [this](qint64 member, const QString& to) {
        // The member's own entry is renamed, whoever else shares its old name; the selector shows the new
        // name where it showed that member.
        const bool showing = ChosenEntry(cbPerson) == member;
        const int i = cbPerson->findData(member);
        if (i < 1) return;
        cbPerson->setItemText(i, to);
        if (showing) ShowEntry(cbPerson, member, to);
    };
    h.removePersonEntry = [this](qint64 member) {
        // "Whole Family" stays. The selector keeps showing its text rather than jumping to a neighbouring
        // member.
        for (int i = 1; i < cbPerson->count(); ++i) {
            if (cbPerson->itemData(i).toLongLong() != member) continue;
            const QString text = cbPerson->currentText();
            const bool wasCurrent = cbPerson->currentIndex() == i;
            cbPerson->removeItem(i);
            if (wasCurrent) cbPerson->setCurrentIndex(-1);
            if (cbPerson->currentText() != text) cbPerson->setEditText(text);
            break;
        }
    };
    h.setNormalLayout = [this] { SetNormalLayout(); };
    h.refreshAllImages = [this] { RefreshAllImages(); };
    h.showChildScreen = [this](ChildScreen which, const QString& cap, const QString& desc, qint32 type, qint32 parent, qint32 person) {
        switch (which) {
        case ChildScreen::Inventory: ShowInventoryScreen(cap, desc, type, parent, person); break;
        case ChildScreen::Improvements: ShowImprovementsScreen(cap, desc, type, parent, person); break;
        case ChildScreen::Outbuildings: ShowOutbuildingsScreen(cap, desc, type, parent, person); break;
        }
    };
}

void MDIHost::LayOutForOpenFamily() {
    try {
        gvAddNewMember = false;
        iCurrentNode = 1;
        LoadFamily();
        // The tree anew, as a load builds it: only the root open, no node chosen, no image yet.
        tvTree->clear();
        buildTree();
        for (const CategoryNode& n : CategoryNodes()) {
            QTreeWidgetItem* item = n.parent == 0 ? new QTreeWidgetItem(tvTree) : new QTreeWidgetItem(m_nodes[n.parent]);
            item->setText(0, n.text);
            item->setData(0, Qt::UserRole, n.index);
            m_nodes[n.index] = item;
        }
        m_nodes[1]->setExpanded(true);
        giPersonID = 0;
        gsPersonName = QStringLiteral("Family");
        gbWholeFamily = true;
        setPaneControlEnabled(tvTree, false);
        RefreshAllImages();
        if (cbPerson->count() < 2) setFirstRunLayout();
        else setDesignedLayout();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("MDIForm Load Error"));
    }
}

void MDIHost::setFirstRunLayout() {
    m_firstRun = true;
    Frame1->setEnabled(false);
    cmdAddNew->resize(cmdAddNew->width(), tw(630));
    cmdAddNew->setText(QStringLiteral("Click Here To Enter\r\nHead of Household"));
    tvTree->hide();
    Frame1->hide();
    Label1->show();
    for (QLabel* lb : {Label3, Label9, Label14, Label13, Label10, Label11, Label12}) lb->show();
    // The window may not be shown yet: the button then has the focus when it first shows.
    if (cmdAddNew->isVisibleTo(this)) cmdAddNew->setFocus();
}

// The pane as designed: the tree (enabled or not) and the selector shown, the tips hidden, the button
// one line high.
void MDIHost::setDesignedLayout() {
    m_firstRun = false;
    tvTree->show();
    Frame1->show();
    Frame1->setEnabled(true);
    Label1->hide();
    cmdAddNew->setText(kAddCaption);
    cmdAddNew->resize(cmdAddNew->width(), tw(315));
    // The tree covers the tips of the first run.
    for (QLabel* lb : {Label3, Label9, Label14, Label13, Label10, Label11, Label12}) lb->hide();
}

void MDIHost::SetNormalLayout() {
    setDesignedLayout();
    tvTree->setEnabled(true);
}

void MDIHost::LoadFamily() {
    try {
        cbPerson->clear();
        cbPerson->setEditText(QString());
        cbPerson->addItem(kWholeFamily);
        Lookup rs(Db(), QStringLiteral("SELECT ID, Seq, LegalName from Person Order By Seq, ID"));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const QVariant name = rs.Field(QStringLiteral("LegalName"));
            if (name.isNull()) break;
            cbPerson->addItem(name.toString(), rs.Field(QStringLiteral("ID")).toLongLong());
        }
        cbPerson->setCurrentIndex(-1);
        cbPerson->setEditText(QString());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("LoadFamily Error"));
    }
}

// ---------------------------------------------------------------- data windows

Screen* MDIHost::activeDataWindow() const { return dynamic_cast<Screen*>(ActiveChildForm()); }

int MDIHost::openDataWindows() const {
    // Hidden windows and modal dialogs are not data windows.
    int n = 0;
    for (FormBase* f : Forms())
        if (f->IsMdiChild() && f->Visible() && !f->IsModalShown()) ++n;
    return n;
}

// ---------------------------------------------------------------- the selector

void MDIHost::cbPerson_Click() {
    // Opening the member screen moves the focus, which must not start another choice meanwhile.
    if (m_choosing) return;
    QScopedValueRollback<bool> choosing(m_choosing, true);
    try {
        Screen* active = activeDataWindow();
        if (active && active->bChange) {
            cbPerson->setEditText(gsPersonName);
            ShowScreenChangesMsg();
            return;
        }
        gsPersonName = cbPerson->currentText();
        // The entry chosen stands for its member, also where two members share a name; a typed name is
        // looked up.
        if (const std::optional<qint64> member = OwnerMember(cbPerson)) {
            giPersonID = static_cast<qint32>(*member);
            tvTree->setEnabled(true);
        } else {
            giPersonID = 0;
        }
        if (gsPersonName == kWholeFamily && giPersonID == 0) {
            gbWholeFamily = true;
            tvTree->setEnabled(true);
        } else {
            gbWholeFamily = false;
        }
        if (gsPersonName != kWholeFamily && giPersonID == 0) {
            if (cbPerson->currentText().isEmpty()) return;
            MsgBox(
                QStringLiteral("The name, ") + cbPerson->currentText() +
                    QStringLiteral(
                        ", does not match any of the family member names that you have already entered.  Either (1) the spelling is different or (2) this family member has not yet been entered.\r\n\r\n"
                        "(1) If the spelling is different, the easiest way to get the correct spelling is to click on the down-arrow button on the Select Whole Family or Individual drop down box in the upper left hand corner of the screen and select the correct name from the list that drops down.  You will then be able to see the data window for the selected family member or for the whole family.\r\n\r\n"
                        "(2) If the family member has not yet been entered into the computer, you may click on the Enter Another Family Member button at the upper left hand corner of the screen.  You will then have no trouble entering the information for this new family member.\r\n\r\n"
                        "Go for it...."),
                vbOKOnly | vbInformation, QStringLiteral("No Matching Family Member"));
            cbPerson->lineEdit()->setSelection(0, cbPerson->currentText().size());
            return;
        }
        const QList<FormBase*> loaded = Forms();
        for (FormBase* f : loaded)
            if (f != this && f->IsLoaded()) f->Unload(vbFormCode);
        // A screen that disabled the add-member button while adding gives it back when it goes.
        if (Forms().size() == 1) cmdAddNew->setEnabled(true);
        if (Frame1->isVisibleTo(this)) {
            if (Screen* s = OpenScreen(QStringLiteral("frmKinsheaf")); s && s->IsLoaded()) {
                s->SetWindowState(vbMaximized);
                if (s->IsLoaded()) s->Show();
            }
        }
        RefreshAllImages();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("cbPersonClick Error"));
    }
}

bool MDIHost::eventFilter(QObject* obj, QEvent* e) {
    if (obj == cbPerson || obj == cbPerson->lineEdit()) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                cbPerson_Click();
                return true;
            }
        }
    }
    if (obj == Picture1 && e->type() == QEvent::Resize)
        tvTree->resize(tvTree->width(), std::max(tw(1500), Picture1->height() - tvTree->y() - tw(60)));
    if (obj == tvTree && e->type() == QEvent::KeyPress) {
        // The keyboard opens a category as a click does.
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) && tvTree->currentItem()) {
            tvTree_NodeClick(tvTree->currentItem()->data(0, Qt::UserRole).toInt());
            return true;
        }
    }
    return QMainWindow::eventFilter(obj, e);
}

void MDIHost::cmdAddNew_Click() {
    try {
        Screen* active = activeDataWindow();
        if (active && active->bChange) {
            ShowScreenChangesMsg();
            return;
        }
        const bool normal = cmdAddNew->text() == kAddCaption;
        if (normal && cbPerson->currentText().isEmpty()) {
            MsgBox(QStringLiteral("You must have an Individual or Whole Family selected before you can add another family member."),
                   vbOKOnly | vbInformation, QStringLiteral("Missing Selection"));
            return;
        }
        setPaneControlEnabled(tvTree, false);
        RefreshAllImages();
        if (normal && Forms().size() > 1) {
            Screen* s = OpenScreen(QStringLiteral("frmKinsheaf"));
            if (!s || !s->IsLoaded()) return;
            if (ActiveChildForm() != s) {
                s->SetWindowState(vbMaximized);
                s->Show();
            }
            s->cmdAdd_Click();
            return;
        }
        gvAddNewMember = true;
        if (Screen* s = OpenScreen(QStringLiteral("frmKinsheaf"))) {
            if (!s->IsLoaded()) return;
            s->SetWindowState(vbMaximized);
            if (s->IsLoaded()) s->Show();
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Form Load Error"));
    }
}

void MDIHost::setPaneControlEnabled(QWidget* control, bool on) {
    // A control that holds the focus hands it on as it is disabled; left to the platform, the focus would
    // wander into a data window and bring that window forward.
    if (!on && control->hasFocus()) control->clearFocus();
    control->setEnabled(on);
}

void MDIHost::Picture1_Click() {
    if (tvTree->isEnabled()) return;
    MsgBox(
        QStringLiteral(
            "You have clicked on the Data Window Selection Box when it is disabled.  It is disabled either because (1) no family member has been selected and the large data window area to the right is empty or (2) you have a data window to the right of the sort that must be either saved or canceled before you can proceed (only Save and Cancel buttons are displayed at the bottom of the data window).\r\n\r\n"
            "(1) If no family member has been selected, select one by using the Select Whole Family or Individual drop down box in the upper left hand corner of the screen.\r\n\r\n"
            "(2) If you have a data window to the right that has only Save and Cancel buttons at the bottom, either save or cancel the data window and all will be well and you can then select another category."),
        vbOKOnly, QString());
}

void MDIHost::mFamilySequence_Click() {
    const qint64 n = Db().scalar(QStringLiteral("SELECT Count(*) as NumRec from Person")).toLongLong();
    if (n == 0 && !gbLoggedIn) {
        ShowNoAccessMsg();
        return;
    }
    if (FormBase* f = OpenForm(QStringLiteral("frmFamilySequence")); f && f->IsLoaded()) {
        f->SetWindowState(vbMaximized);
        if (f->IsLoaded()) f->Show();
    }
}

// ---------------------------------------------------------------- menus of the active screen

void MDIHost::setOwnMenus() {
    menuBar()->clear();
    menuBar()->addMenu(mFile);
    menuBar()->addMenu(mnuHelp1);
}

void MDIHost::childActivated() {
    Screen* s = activeDataWindow();
    const QList<QAction*> items = s ? s->MenuBarItems() : QList<QAction*>();
    if (items.isEmpty()) {
        setOwnMenus();
        return;
    }
    menuBar()->clear();
    for (QAction* a : items) menuBar()->addAction(a);
}

// ---------------------------------------------------------------- closing

void MDIHost::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (IsLoaded()) Unload(vbFormControlMenu);
}

void MDIHost::Form_QueryUnload(int& cancel, int) {
    Screen* active = activeDataWindow();
    if (active && tvTree->isEnabled() && active->bChange) {
        bool flag = active->bChange;
        if (!ConfirmClose(flag)) {
            cancel = 1;
            return;
        }
        active->bChange = false;
    }
    // Every data window is asked before any of them goes, so that one that refuses keeps all of them
    // (and the program) as they are.
    const QList<FormBase*> loaded = Forms();
    for (int i = loaded.size() - 1; i >= 0; --i) {
        FormBase* f = loaded[i];
        if (f == this || !f->IsLoaded() || !f->IsMdiChild()) continue;
        int refuse = 0;
        f->Form_QueryUnload(refuse, vbFormMDIForm);
        if (refuse) {
            cancel = 1;
            return;
        }
    }
}

void MDIHost::Form_Unload(int& cancel) {
    CloseHelp();
    const QList<FormBase*> loaded = Forms();
    for (int i = loaded.size() - 1; i >= 0; --i)
        if (loaded[i] != this && loaded[i]->IsLoaded() && !loaded[i]->Unload(vbFormMDIForm)) {
            // A window that still holds on to its data keeps the program running.
            cancel = 1;
            return;
        }
    MainWindow().databaseReplaced = nullptr;
    MainWindow().setTreeEnabled = nullptr;
    MainWindow().setAddMemberEnabled = nullptr;
    MainWindow().unload = nullptr;
    MainWindow().selectPersonText = nullptr;
    MainWindow().personText = nullptr;
    MainWindow().setPersonText = nullptr;
    MainWindow().clearPersonSelection = nullptr;
    MainWindow().addPersonEntry = nullptr;
    MainWindow().removePersonEntry = nullptr;
    MainWindow().renamePersonEntry = nullptr;
    MainWindow().setNormalLayout = nullptr;
    MainWindow().refreshAllImages = nullptr;
    MainWindow().showChildScreen = nullptr;
    if (onEnd) QTimer::singleShot(0, this, onEnd);
}

// ---------------------------------------------------------------- node images

qint64 MDIHost::countRows(const QString& table, const QString& column, qint64 value, int typeFilter) {
    QString sql = QStringLiteral("SELECT Count(*) as NumRec from ") + QuoteName(table);
    QStringList where;
    QVariantList params;
    if (!column.isEmpty()) {
        where << QuoteName(column) + QStringLiteral(" = ?");
        params << value;
    }
    if (typeFilter) {
        where << QStringLiteral("\"Type\" = ?");
        params << typeFilter;
    }
    if (!where.isEmpty()) sql += QStringLiteral(" Where ") + where.join(QStringLiteral(" And "));
    return Db().scalar(sql, params).toLongLong();
}

void MDIHost::RefreshAllImages() {
    for (int i = 1; i <= NodeCount(); ++i) SetImage(i);
}

void MDIHost::SetImage(int index) {
    if (index < 1 || index > NodeCount() || !m_nodes[index]) return;
    const CategoryNode& node = CategoryNodes()[index - 1];
    auto setImg = [this](int i, int img) {
        m_images[i] = img;
        m_nodes[i]->setIcon(0, m_icons[img]);
    };
    int inHand = index;
    try {
        if (node.kind == NodeKind::Selection) {
            setImg(index, tvTree->currentItem() == m_nodes[index] ? 2 : 1);
            return;
        }
        if (node.countTable.isEmpty()) {
            if (index == 2) setImg(index, 1);
            if (m_nodes[index]->childCount() > 0) SetParent(m_nodes[index]->child(0)->data(0, Qt::UserRole).toInt());
            return;
        }
        const bool all = gsPersonName == kWholeFamily || gsPersonName == QLatin1String("Family") || node.kind == NodeKind::FamilyWide;
        // A node over a table shared by several kinds counts its own kind alone, as its screen lists it.
        const qint64 n =
            all ? countRows(node.countTable, QString(), 0, node.typeFilter)
                : countRows(node.countTable, node.kind == NodeKind::MemberById ? QStringLiteral("ID") : QStringLiteral("PersonID"),
                            giPersonID, node.typeFilter);
        setImg(index, n == 0 ? 1 : 2);
        if (index == 1) return;
        for (int i = index; CategoryNodes()[i - 1].parent > 1; i = CategoryNodes()[i - 1].parent) {
            inHand = CategoryNodes()[i - 1].parent;
            SetParent(i);
        }
    } catch (const std::exception& e) {
        showNodeError(e, inHand, QStringLiteral("SetImage Error"));
    }
}

void MDIHost::SetParent(int index) {
    int inHand = index;
    try {
        QTreeWidgetItem* parent = m_nodes.at(index)->parent();
        if (!parent) return;   // the root
        bool found = false;
        for (int c = parent->childCount() - 1; c >= 0 && !found; --c) {
            inHand = parent->child(c)->data(0, Qt::UserRole).toInt();
            found = m_images.at(inHand) == 2;
        }
        const int p = parent->data(0, Qt::UserRole).toInt();
        m_images.at(p) = found ? 2 : 1;
        parent->setIcon(0, m_icons[m_images[p]]);
    } catch (const std::exception& e) {
        // Reported here, so the caller's walk goes on; the parent keeps its image.
        showNodeError(e, inHand, QStringLiteral("SetParent Error"));
    }
}

void MDIHost::showNodeError(const std::exception& e, int node, const QString& title) {
    const auto* app = dynamic_cast<const AppError*>(&e);
    const QString desc = app ? app->description() : QString::fromUtf8(e.what());
    const long num = app ? app->number() : err::DatabaseFailure;
    MsgBox(QString::number(num) + QStringLiteral(" - ") + desc + QStringLiteral("  Node=") + QString::number(node), vbOKOnly | vbCritical,
           title);
}

// ---------------------------------------------------------------- the click on a node

void MDIHost::tvTree_NodeClick(int index) {
    try {
        nodeClickBody(index);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("NodeClick Error"));
    }
}

void MDIHost::nodeClickBody(int index) {
    if (index < 1 || index > NodeCount() || !m_nodes[index]) return;
    const CategoryNode& node = CategoryNodes()[index - 1];
    Screen* active = activeDataWindow();
    if (active && active->bChange) {
        cbPerson->setEditText(gsPersonName);
        ShowScreenChangesMsg();
        return;
    }
    if (openDataWindows() >= 10) {
        MsgBox(
            QStringLiteral(
                "You have ten data windows open. You will soon exhaust your computer's resources.  Please close some data windows by clicking on the Close button at the lower right corner of the data window or the Cancel button at the bottom of the screen."),
            vbOKOnly | vbInformation, QStringLiteral("Too Many Data Windows Open"));
        return;
    }
    // A category whose screen is not part of this build opens nothing and changes nothing.
    if (node.action != NodeAction::None && !IsFormRegistered(node.form)) return;

    SetImage(iCurrentNode);
    auto mark = [this, index] {
        m_images[index] = 2;
        m_nodes[index]->setIcon(0, m_icons[2]);
    };
    mark();
    iCurrentNode = index;

    switch (node.action) {
    case NodeAction::Screen: {
        const qint64 n = countRows(node.countTable, QString(), 0, node.typeFilter);
        if (n == 0 && !gbLoggedIn) {
            ShowNoAccessMsg();
            return;
        }
        QPointer<Screen> s = OpenScreen(node.form);
        if (!s || !s->IsLoaded()) break;
        s->SetWindowState(vbMaximized);
        if (s && s->IsLoaded() && node.formAccess) SetFormAccess(*s);
        if (s && s->IsLoaded() && node.showMe) s->ShowMe();
        if (s && s->IsLoaded()) s->Show();
        break;
    }
    case NodeAction::PinScreen: {
        if (gbWholeFamily) {
            MsgBox(
                QStringLiteral(
                    "No family member has been selected.  The PIN And Password screen is tied \r\nto specific family members.  Please select a family member."),
                vbOKOnly | vbInformation, QStringLiteral("No Family Member Selected"));
            break;
        }
        FormBase* dialog = OpenForm(QStringLiteral("frmLoginPIN"));
        QPointer<QObject> login = dialog ? dialog->widget() : nullptr;
        if (!login) break;
        dialog->Show(true);
        if (!login || !login->property("PINLoginSucceeded").toBool()) break;
        login->setProperty("PINLoginSucceeded", false);
        if (Screen* s = OpenScreen(node.form); s && s->IsLoaded()) {
            s->SetWindowState(vbMaximized);
            if (s->IsLoaded()) s->Show();
        }
        break;
    }
    case NodeAction::Dialog:
        if (FormBase* f = OpenForm(node.form); f && f->IsLoaded()) f->Show(true);
        break;
    case NodeAction::ChangePinPassword:
        for (FormBase* f : Forms())
            if (f->Name() == QLatin1String("frmPinsAndPasswords")) {
                MsgBox(QStringLiteral("You must close the PINs and Passwords screen before you change the password."),
                       vbOKOnly | vbInformation, QStringLiteral("Close PINs and Passwords Screen"));
                return;
            }
        if (FormBase* f = OpenForm(node.form); f && f->IsLoaded()) f->Show(true);
        break;
    case NodeAction::None: break;
    }
    if (m_nodes.size() > static_cast<size_t>(index)) mark();
}

// ---------------------------------------------------------------- child screens of a property

void MDIHost::showChildScreen(const QString& table, const QString& form, const QString& sCap, const QString& sDesc, qint32 TypeID,
                              qint32 ParentID, qint32 PersonID) {
    // A child screen busy with an add or edit, or holding typing not yet saved, keeps its parent and its
    // typing: it only comes to the front.
    if (auto* open = dynamic_cast<Screen*>(FindForm(form)); open && open->IsLoaded() && (open->EditInProgress() || open->bChange)) {
        open->Show();
        ShowScreenChangesMsg();
        return;
    }
    const qint64 n =
        Db().scalar(QStringLiteral("SELECT Count(*) as NumRec from %1 Where TypeID = ? And ParentID = ?").arg(QuoteName(table)),
                    {TypeID, ParentID})
            .toLongLong();
    if (n == 0 && !gbLoggedIn) {
        ShowNoAccessMsg();
        return;
    }
    QPointer<Screen> s = OpenScreen(form);
    if (!s || !s->IsLoaded()) return;
    s->SetCaption(sCap);
    if (s->txtFields.size() > 1) SetText(s->txtFields[1], sDesc);
    if (s->txtParentID) s->txtParentID->setText(QString::number(ParentID));
    if (s->txtOwnerID) s->txtOwnerID->setText(QString::number(PersonID));
    if (s->txtTypeID) s->txtTypeID->setText(QString::number(TypeID));
    s->SetWindowState(vbMaximized);
    if (s && s->IsLoaded()) SetFormAccess(*s);
    if (s && s->IsLoaded()) s->ShowMe();
    if (s && s->IsLoaded()) s->Show();
}

void MDIHost::ShowInventoryScreen(const QString& sCap, const QString& sDesc, qint32 TypeID, qint32 ParentID, qint32 PersonID) {
    showChildScreen(QStringLiteral("Inventory"), ChildScreenForm(ChildScreen::Inventory), sCap, sDesc, TypeID, ParentID, PersonID);
}
void MDIHost::ShowImprovementsScreen(const QString& sCap, const QString& sDesc, qint32 TypeID, qint32 ParentID, qint32 PersonID) {
    showChildScreen(QStringLiteral("Improvements"), ChildScreenForm(ChildScreen::Improvements), sCap, sDesc, TypeID, ParentID, PersonID);
}
void MDIHost::ShowOutbuildingsScreen(const QString& sCap, const QString& sDesc, qint32 TypeID, qint32 ParentID, qint32 PersonID) {
    showChildScreen(QStringLiteral("Outbuildings"), ChildScreenForm(ChildScreen::Outbuildings), sCap, sDesc, TypeID, ParentID, PersonID);
}

}  // namespace kv
