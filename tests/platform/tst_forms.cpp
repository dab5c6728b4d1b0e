#include "platform/combobox.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/helpviewer.h"
#include "platform/services.h"
#include "support/heldkey.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kv;

namespace {

class TestForm : public Form {
public:
    explicit TestForm(const QString& name = QStringLiteral("frmTest")) : Form(name, false) {
        field = new QLineEdit(this);
        field->setGeometry(10, 10, 100, 20);
        other = new QLineEdit(this);
        other->setGeometry(10, 40, 100, 20);
        button = new QPushButton(QStringLiteral("&Save"), this);
        button->setGeometry(10, 70, 80, 24);
        tool = new QToolButton(this);
        tool->setGeometry(100, 70, 24, 24);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(tool, &QToolButton::clicked, [this] { ++toolClicks; });
        resize(300, 200);
    }
    QLineEdit* field;
    QLineEdit* other;
    QPushButton* button;
    QToolButton* tool;
    int clicks = 0, toolClicks = 0, loads = 0, unloads = 0;
    bool refuseClose = false;
    QList<int> keyDowns;
    QList<int> keyPresses;
    int replaceAscii = -1;   // -1 keep, 0 swallow, else replace

    void Form_Load() override { ++loads; }
    void Form_QueryUnload(int& cancel, int) override { cancel = refuseClose; }
    void Form_Unload(int&) override { ++unloads; }
    void Form_KeyDown(int& keyCode, int shift) override { keyDowns << keyCode * 10 + shift; }
    void Form_KeyPress(int& ascii) override {
        keyPresses << ascii;
        if (replaceAscii >= 0) ascii = replaceAscii;
    }
};

class FormB : public TestForm {
public:
    FormB() : TestForm(QStringLiteral("frmB")) {}
};

// Boxes in tab order: one hidden, one disabled, two that can take the focus, and two buttons in a frame.
class FocusForm : public Form {
public:
    FocusForm() : Form(QStringLiteral("frmFocus"), false) {
        auto box = [this](const QString& name) {
            auto* e = new QLineEdit(this);
            e->setObjectName(name);
            return e;
        };
        hidden = box(QStringLiteral("hidden"));
        hidden->hide();
        disabled = box(QStringLiteral("disabled"));
        disabled->setEnabled(false);
        first = box(QStringLiteral("first"));
        second = box(QStringLiteral("second"));
        frame = new QWidget(this);
        add = new QPushButton(QStringLiteral("&Add"), frame);
        add->setObjectName(QStringLiteral("add"));
        close = new QPushButton(QStringLiteral("C&lose"), frame);
        close->setObjectName(QStringLiteral("close"));
        auto* lay = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(hidden), static_cast<QWidget*>(disabled), static_cast<QWidget*>(first),
                           static_cast<QWidget*>(second), frame})
            lay->addWidget(w);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(add);
        row->addWidget(close);
    }
    QLineEdit *hidden, *disabled, *first, *second;
    QWidget* frame;
    QPushButton *add, *close;
};

// A screen shown inside the main window's area: two boxes in tab order.
class ChildForm : public Form {
public:
    ChildForm() : Form(QStringLiteral("frmChild"), true) {
        first = new QLineEdit(this);
        first->setGeometry(10, 10, 100, 20);
        second = new QLineEdit(this);
        second->setGeometry(10, 40, 100, 20);
        resize(300, 200);
    }
    QLineEdit *first, *second;
};

}  // namespace

class TestForms : public QObject {
    Q_OBJECT

    TestForm* shown() {
        auto* f = new TestForm;
        f->Show();
        if (!QTest::qWaitForWindowExposed(f)) qWarning("window not exposed");
        f->activateWindow();
        f->field->setFocus();
        return f;
    }
    int checks = 0;
    bool failCheck = true;

    void withCheck(TestForm* f) {
        checks = 0;
        SetFieldCheck(f->field, [this, f](bool& cancel) {
            ++checks;
            cancel = failCheck;
            if (cancel) f->field->selectAll();
        });
    }

private slots:
    void cleanup() {
        for (FormBase* f : Forms()) f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        failCheck = true;
    }

    void loadOrderAndFirstReference() {
        auto* b = FormInstance<FormB>();
        auto* a = FormInstance<TestForm>();
        QCOMPARE(Forms(), (QList<FormBase*>{b, a}));
        QCOMPARE(FormInstance<FormB>(), b);   // loaded once
        QCOMPARE(b->loads, 1);
        QVERIFY(!b->isVisible());
        QCOMPARE(FindForm(QStringLiteral("frmB")), b);
    }

    void unloadAsksFirst() {
        auto* f = FormInstance<TestForm>();
        f->refuseClose = true;
        QVERIFY(!f->Unload());
        QVERIFY(f->IsLoaded());
        QCOMPARE(f->unloads, 0);
        f->refuseClose = false;
        QVERIFY(f->Unload());
        QCOMPARE(f->unloads, 1);
        QVERIFY(Forms().isEmpty());
        // A new reference loads a fresh form.
        QVERIFY(FormInstance<TestForm>() != nullptr);
        QCOMPARE(Forms().size(), 1);
    }

    void closeBoxGoesThroughUnload() {
        TestForm* f = shown();
        f->refuseClose = true;
        f->close();
        QVERIFY(f->IsLoaded());
        f->refuseClose = false;
        f->close();
        QVERIFY(!f->IsLoaded());
    }

    void failedCheckKeepsFocusOnTab() {
        TestForm* f = shown();
        withCheck(f);
        f->field->setText(QStringLiteral("bad"));
        QTest::keyClick(f->field, Qt::Key_Tab);
        QCOMPARE(checks, 1);
        QCOMPARE(QApplication::focusWidget(), f->field);
        QCOMPARE(f->field->selectedText(), QStringLiteral("bad"));
    }

    void failedCheckStopsTheClickedButton() {
        TestForm* f = shown();
        withCheck(f);
        QTest::mouseClick(f->button, Qt::LeftButton);
        QCOMPARE(checks, 1);
        QCOMPARE(f->clicks, 0);
        QCOMPARE(QApplication::focusWidget(), f->field);
        // A button that never takes the focus is stopped too.
        QTest::mouseClick(f->tool, Qt::LeftButton);
        QCOMPARE(checks, 2);
        QCOMPARE(f->toolClicks, 0);
        // The access key as well.
        QTest::keyClick(f->field, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(checks, 3);
        QCOMPARE(f->clicks, 0);
    }

    void passingCheckLetsTheButtonAct() {
        TestForm* f = shown();
        withCheck(f);
        failCheck = false;
        QTest::mouseClick(f->button, Qt::LeftButton);
        QCOMPARE(checks, 1);
        QCOMPARE(f->clicks, 1);
        f->field->setFocus();
        QTest::mouseClick(f->tool, Qt::LeftButton);
        QCOMPARE(f->toolClicks, 1);
    }

    // An access key does what a click does: its button takes the focus first, so the box left is checked
    // with the value it still holds, and the press follows at once, so what is typed next lands where the
    // press put the focus. Two buttons sharing a key are left to the platform.
    void anAccessKeyFocusesItsButtonFirst() {
        TestForm* f = shown();
        QStringList checked;
        SetFieldCheck(f->field, [&](bool& cancel) {
            checked << f->field->text();
            cancel = f->field->text().isEmpty();
        });
        QObject::connect(f->button, &QPushButton::clicked, f, [f] {
            f->field->clear();
            f->other->setFocus();
        });
        f->field->setText(QStringLiteral("F"));
        QTest::keyClick(f->field, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(checked, QStringList{QStringLiteral("F")});
        QCOMPARE(f->clicks, 1);
        QCOMPARE(QApplication::focusWidget(), f->other);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
        QCOMPARE(f->other->text(), QStringLiteral("Ann"));
        // The box now empty refuses to be left: the button keeps still and the focus stays.
        f->field->setFocus();
        QTest::keyClick(f->field, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(checked.size(), 2);
        QCOMPARE(f->clicks, 1);
        QCOMPARE(QApplication::focusWidget(), f->field);

        auto* twin = new QPushButton(QStringLiteral("&Send"), f);
        twin->setGeometry(10, 100, 80, 24);
        twin->show();
        int twinClicks = 0;
        QObject::connect(twin, &QPushButton::clicked, f, [&] { ++twinClicks; });
        f->field->setText(QStringLiteral("M"));
        QTest::keyClick(f->field, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(f->clicks + twinClicks, 1);
    }

    // Enter presses the focused push button of a window that is no dialog, after the key preview saw it and
    // unless it kept it; in a box, or with a modifier, it presses nothing.
    void enterPressesTheFocusedButton() {
        TestForm* f = shown();
        f->KeyPreview = true;
        QTest::keyClick(f->field, Qt::Key_Return);
        QCOMPARE(f->clicks, 0);
        f->button->setFocus();
        QTest::keyClick(f->button, Qt::Key_Return);
        QCOMPARE(f->clicks, 1);
        QCOMPARE(f->keyPresses.last(), 13);
        QTest::keyClick(f->button, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f->clicks, 2);
        QTest::keyClick(f->button, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(f->clicks, 2);
        f->replaceAscii = 0;
        QTest::keyClick(f->button, Qt::Key_Return);
        QCOMPARE(f->clicks, 2);
    }

    void readOnlyFieldsAndExemptTargetsAreNotChecked() {
        TestForm* f = shown();
        withCheck(f);
        f->field->setReadOnly(true);
        QTest::mouseClick(f->button, Qt::LeftButton);
        QCOMPARE(checks, 0);
        QCOMPARE(f->clicks, 1);
        f->field->setReadOnly(false);
        f->field->setFocus();
        SetCausesValidation(f->button, false);
        QTest::mouseClick(f->button, Qt::LeftButton);
        QCOMPARE(checks, 0);
        QCOMPARE(f->clicks, 2);
    }

    void keyPreviewSeesKeysFirst() {
        TestForm* f = shown();
        f->KeyPreview = true;
        QTest::keyClick(f->field, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(f->keyDowns.last(), vbKeyUp * 10 + vbCtrlMask);
        QTest::keyClicks(f->field, QStringLiteral("ab"));
        QCOMPARE(f->keyPresses, (QList<int>{97, 98}));
        QCOMPARE(f->field->text(), QStringLiteral("ab"));
        f->replaceAscii = 'X';
        QTest::keyClicks(f->field, QStringLiteral("c"));
        QCOMPARE(f->field->text(), QStringLiteral("abX"));
        f->replaceAscii = 0;
        QTest::keyClicks(f->field, QStringLiteral("d"));
        QCOMPARE(f->field->text(), QStringLiteral("abX"));
        f->replaceAscii = -1;
        QTest::keyClick(f->field, Qt::Key_Return);
        QCOMPARE(f->keyPresses.last(), 13);
    }

    // Shown, the form gives the focus to the first control of its tab order that can take it; a focused
    // control that is hidden or disabled, itself or in a box around it, hands the focus on to the next.
    void theFocusGoesWhereAPersonTypes() {
        auto* f = new FocusForm;
        f->Show();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto focus = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
        QCOMPARE(focus(), QStringLiteral("first"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("typed"));
        QCOMPARE(f->first->text(), QStringLiteral("typed"));

        f->first->hide();
        QCOMPARE(focus(), QStringLiteral("second"));
        f->second->setEnabled(false);
        QCOMPARE(focus(), QStringLiteral("add"));
        // The button that started something hides itself: the next one takes over.
        f->add->hide();
        QCOMPARE(focus(), QStringLiteral("close"));
        // A box around the focused control goes: past the end the order starts again.
        f->first->show();
        f->frame->setEnabled(false);
        QCOMPARE(focus(), QStringLiteral("first"));
        f->frame->setEnabled(true);
        f->close->setFocus();
        f->frame->hide();
        QCOMPARE(focus(), QStringLiteral("first"));
    }

    // A typed character never picks an entry of a closed list unseen: the list opens at the entry it
    // names, and only Enter chooses it.
    void aTypedKeyOpensTheListItNames() {
        TestForm* f = shown();
        auto* list = new ComboBox(f);
        list->addItems({QStringLiteral("Alabama"), QStringLiteral("Ohio"), QStringLiteral("Oregon"), QStringLiteral("Texas")});
        list->setGeometry(10, 100, 120, 24);
        list->show();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_O);
        QCOMPARE(list->currentText(), QStringLiteral("Alabama"));
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(list->view()->currentIndex().data().toString(), QStringLiteral("Ohio"));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentText(), QStringLiteral("Alabama"));

        QTest::qWait(QApplication::keyboardInputInterval() + 50);   // a new search, not "ot"
        QTest::keyClick(list, Qt::Key_T);
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(list->view()->currentIndex().data().toString(), QStringLiteral("Texas"));
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentText(), QStringLiteral("Texas"));
    }

    // A text the program puts into a one-line box shows from its first character, in a plain box and in
    // a drop-down one types into; what a person types still goes where the caret stands.
    void aProgramTextShowsItsStart() {
        TestForm* f = shown();
        auto* list = new ComboBox(f);
        list->setEditable(true);
        list->addItem(QStringLiteral("A name much longer than its drop-down"));
        list->setGeometry(10, 100, 60, 24);
        list->setCurrentIndex(-1);
        list->show();
        const QString longText = QStringLiteral("Top drawer of the desk in the den, before the meeting.");
        f->other->setFixedWidth(60);
        SetText(f->other, longText);
        QCOMPARE(f->other->cursorPosition(), 0);
        SetText(list, QStringLiteral("A name much longer than its drop-down"));
        QCOMPARE(list->lineEdit()->cursorPosition(), 0);
        SetText(list, QStringLiteral("Typed owner name that does not fit"));
        QCOMPARE(list->lineEdit()->cursorPosition(), 0);
        f->other->setFocus();
        QTest::keyClick(f->other, Qt::Key_End);
        QTest::keyClicks(f->other, QStringLiteral("!"));
        QCOMPARE(f->other->text(), longText + QLatin1Char('!'));
        // The same text put there again (a Cancel or Save shows the row's values anew) shows its start too,
        // also where the person had moved the caret; a whole selection stays whole.
        SetText(f->other, longText + QLatin1Char('!'));
        QCOMPARE(f->other->cursorPosition(), 0);
        f->other->selectAll();
        SetText(f->other, longText + QLatin1Char('!'));
        QCOMPARE(f->other->cursorPosition(), 0);
        QCOMPARE(f->other->selectedText(), longText + QLatin1Char('!'));
    }

    // The help window: a link followed, Back returns; the text keeps a margin; Esc closes the window.
    void helpWindowGoesBackAndClosesWithEsc() {
        QTemporaryDir dir;
        auto page = [&](const QString& name, const QByteArray& body) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html><head><title>" + name.toUtf8() + "</title></head><body>" + body + "</body></html>");
        };
        page(QStringLiteral("index.html"), "<a href=\"backup.html\">Backup</a>");
        page(QStringLiteral("backup.html"), "How to back up.");
        HelpViewer::show(dir.path(), QStringLiteral("index.html"));
        QWidget* w = HelpViewer::window();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* browser = w->findChild<QTextBrowser*>(QStringLiteral("browser"));
        auto* back = w->findChild<QPushButton*>(QStringLiteral("back"));
        QVERIFY(!back->isEnabled());
        browser->setSource(QUrl(QStringLiteral("backup.html")));
        QCOMPARE(browser->source().fileName(), QStringLiteral("backup.html"));
        QVERIFY(browser->document()->documentMargin() >= 12);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(browser->source().fileName(), QStringLiteral("index.html"));
        QVERIFY(!back->isEnabled());
        QTest::keyClick(browser, Qt::Key_Escape);
        QVERIFY(!HelpViewer::isOpen());
    }

    void enabledMenuShortcutWinsOverTheTextBox() {
        TestForm* f = shown();
        auto* menu = new QMenu(f);
        auto* act = menu->addAction(QStringLiteral("Attachments"));
        act->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        act->setProperty("kvMenuShortcut", true);
        f->addAction(act);
        int triggered = 0;
        connect(act, &QAction::triggered, [&] { ++triggered; });
        f->field->setText(QStringLiteral("text"));
        f->field->deselect();
        QTest::keyClick(f->field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
        QCOMPARE(f->field->selectedText(), QString());
        menu->setEnabled(false);
        act->setEnabled(false);
        QTest::keyClick(f->field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(triggered, 1);
        QCOMPARE(f->field->selectedText(), QStringLiteral("text"));
    }

    // A held key acts once. Its first press presses the focused button, which asks a real question; its
    // repeats, on the button and in the box, press nothing and answer nothing (Enter would take the box's
    // default Yes, "y" its letter), and the box is still there to be answered.
    // The window system tells each repeat as a release and a press at one moment; Qt flags it as a repeat,
    // or now and then (as a window has just taken the keyboard) does not.
    void aHeldKeyActsOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("Enter, repeats not flagged") << int(Qt::Key_Return) << "\r" << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << " " << true;
        QTest::newRow("y") << int(Qt::Key_Y) << "y" << true;
        QTest::newRow("y, repeats not flagged") << int(Qt::Key_Y) << "y" << false;
    }
    void aHeldKeyActsOnce() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, flagged);
        TestForm* f = shown();
        f->KeyPreview = true;
        QList<int> answers;
        connect(f->button, &QPushButton::clicked, f,
                [&] { answers << MsgBox(QStringLiteral("Are you sure?"), vbYesNo, QStringLiteral("Delete Confirmation")); });
        quint64 moment = 1000;
        const auto repeat = [&](QWidget* to) { kvtest::deliverHeldRepeat(to, key, text, flagged, ++moment); };
        // Whatever box comes up gets the repeats, then has a moment to answer by itself before Esc says No.
        bool openAfterRepeats = false;
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, f, [&] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            answerer.stop();
            for (int i = 0; i < 3; ++i) {
                repeat(box->focusWidget() ? box->focusWidget() : box.data());
                if (box) repeat(box);
            }
            QTest::qWait(250);
            openAfterRepeats = box && box->isVisible();
            if (openAfterRepeats) QTest::keyClick(box, Qt::Key_Escape);
        });
        answerer.start(20);
        f->button->setFocus();
        repeat(f->button);
        QCOMPARE(f->clicks, 0);
        QTest::keyClick(f->button, Qt::Key_Return);
        QCOMPARE(f->clicks, 1);
        QVERIFY(openAfterRepeats);
        QCOMPARE(answers, QList<int>{vbNo});
    }

    // Nor does a held Enter press a dialog's default button again from a box that leaves Enter to it.
    void aHeldEnterPressesTheDefaultButtonOnce() {
        QDialog dialog;
        auto* box = new QLineEdit(&dialog);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        auto* lay = new QVBoxLayout(&dialog);
        lay->addWidget(box);
        lay->addWidget(ok);
        ok->setDefault(true);
        int pressed = 0;
        connect(ok, &QPushButton::clicked, &dialog, [&] { ++pressed; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(box, &held);
        QCOMPARE(pressed, 0);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(pressed, 1);
    }

    // Nor does a held Enter, having opened a menu (from the menu bar), run the item its repeats find there.
    void aHeldEnterRunsNoMenuItem() {
        TestForm* f = shown();
        auto* menu = new QMenu(f);
        menu->addAction(QStringLiteral("New"));
        QSignalSpy ran(menu->actions().at(0), &QAction::triggered);
        menu->popup(f->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        menu->setActiveAction(menu->actions().at(0));
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(menu, &held);
        QCOMPARE(ran.count(), 0);
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(ran.count(), 1);
    }

    // A menu or a drop-down's open list holds the keyboard while it is open: its keys move its highlight,
    // choose and close it, and the form behind it, which owns it, sees none of them.
    void anOpenPopupKeepsItsKeys() {
        TestForm* f = shown();
        f->KeyPreview = true;
        auto* menu = new QMenu(f);
        for (const char* caption : {"New", "Restore", "Backup"}) menu->addAction(QString::fromLatin1(caption));
        QSignalSpy backup(menu->actions().at(2), &QAction::triggered);
        menu->popup(f->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        // As a person's keys come while a popup holds the keyboard: to the popup's window.
        for (int i = 0; i < 3; ++i) QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
        QCOMPARE(menu->activeAction(), menu->actions().at(2));
        QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(backup.count(), 1);
        QCOMPARE(f->keyDowns, QList<int>());

        auto* list = new ComboBox(f);
        list->addItems({QStringLiteral("Alabama"), QStringLiteral("Ohio"), QStringLiteral("Texas")});
        list->setGeometry(10, 100, 120, 24);
        list->show();
        list->setFocus();
        QTest::keyClick(f->windowHandle(), Qt::Key_F4);
        QTRY_VERIFY(list->view()->isVisible());
        f->keyDowns.clear();
        f->keyPresses.clear();
        for (const Qt::Key k : {Qt::Key_Down, Qt::Key_T, Qt::Key_Escape}) QTest::keyClick(list->view()->window()->windowHandle(), k);
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentText(), QStringLiteral("Alabama"));
        QCOMPARE(f->keyDowns, QList<int>());
        QCOMPARE(f->keyPresses, QList<int>());
        QVERIFY(f->IsLoaded());
    }

    // A choice the keys of the open list change is told as typed; one they leave as it was, or a click, is not.
    void aChoiceTypedIntoTheOpenListIsTold() {
        TestForm* f = shown();
        auto* list = new ComboBox(f);
        list->addItems({QStringLiteral("Alabama"), QStringLiteral("Ohio"), QStringLiteral("Texas")});
        list->setGeometry(10, 100, 120, 24);
        list->show();
        QSignalSpy typed(list, &ComboBox::choiceTyped);
        const auto pick = [&](const QList<Qt::Key>& keys) {
            list->setFocus();
            QTest::keyClick(f->windowHandle(), Qt::Key_F4);
            QTRY_VERIFY(list->view()->isVisible());
            for (const Qt::Key k : keys) QTest::keyClick(list->view()->window()->windowHandle(), k);
            QTRY_VERIFY(!list->view()->isVisible());
        };
        pick({Qt::Key_Return});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(typed.count(), 0);
        pick({Qt::Key_Down, Qt::Key_Return});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(list->currentText(), QStringLiteral("Ohio"));
        QCOMPARE(typed.count(), 1);
        pick({Qt::Key_Down, Qt::Key_Tab});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(list->currentText(), QStringLiteral("Texas"));
        QCOMPARE(typed.count(), 2);
        list->setCurrentIndex(0);
        QCOMPARE(typed.count(), 2);
    }

    // The open list is part of the drop-down: the focus its list takes on opening, and gives back on
    // closing, never leaves the drop-down, so its check waits for the person to go on. Each row opens a new
    // drop-down's list for the first time, as the first open is the one that moves the focus into it.
    // F4, Alt+Down and Alt+Up each open the list and close it again, as on the desktop.
    void openingTheListIsNotLeavingIt_data() {
        QTest::addColumn<int>("key");   // 0: a click on the arrow
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<int>("closeModifiers");
        const int none = Qt::NoModifier, alt = Qt::AltModifier;
        QTest::newRow("F4, Esc") << int(Qt::Key_F4) << none << int(Qt::Key_Escape) << none;
        QTest::newRow("Alt+Down, Enter") << int(Qt::Key_Down) << alt << int(Qt::Key_Return) << none;
        QTest::newRow("Alt+Up, Esc") << int(Qt::Key_Up) << alt << int(Qt::Key_Escape) << none;
        QTest::newRow("the arrow, Esc") << 0 << none << int(Qt::Key_Escape) << none;
        QTest::newRow("F4, F4") << int(Qt::Key_F4) << none << int(Qt::Key_F4) << none;
        QTest::newRow("Alt+Down, Alt+Down") << int(Qt::Key_Down) << alt << int(Qt::Key_Down) << alt;
        QTest::newRow("Alt+Up, Alt+Up") << int(Qt::Key_Up) << alt << int(Qt::Key_Up) << alt;
        QTest::newRow("F4, Alt+Up") << int(Qt::Key_F4) << none << int(Qt::Key_Up) << alt;
    }
    void openingTheListIsNotLeavingIt() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, closeKey);
        QFETCH(int, closeModifiers);
        TestForm* f = shown();
        QVERIFY(QTest::qWaitForWindowActive(f));
        auto* list = new ComboBox(f);
        list->setEditable(true);
        list->addItems({QStringLiteral("Alabama"), QStringLiteral("Ohio"), QStringLiteral("Texas")});
        list->setCurrentIndex(-1);
        list->setGeometry(10, 100, 120, 24);
        list->show();
        checks = 0;
        SetFieldCheck(list, [this](bool& cancel) {
            ++checks;
            cancel = failCheck;
        });
        list->setFocus();
        QCOMPARE(QApplication::focusWidget(), list);
        if (key) QTest::keyClick(f->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(checks, 0);
        QVERIFY(list->view()->hasFocus());
        QTest::keyClick(list->view()->window()->windowHandle(), Qt::Key(closeKey), Qt::KeyboardModifiers(closeModifiers));
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(checks, 0);
        // Only Enter chooses; the other keys close the list as it was.
        QCOMPARE(list->currentText(), closeKey == Qt::Key_Return ? QStringLiteral("Alabama") : QString());
        // Offscreen, the closed list's window stays the active one after a list the mouse opened (a desktop
        // gives the activation back): the row ends here.
        if (!key) return;
        QCOMPARE(QApplication::focusWidget(), list);
        // Leaving it for real still checks it, and a refusal keeps the focus there.
        QTest::keyClick(f->windowHandle(), Qt::Key_Tab);
        QCOMPARE(checks, 1);
        QCOMPARE(QApplication::focusWidget(), list);
    }

    // Tab past a screen's last box, or Shift+Tab before its first, goes round through the frame of the screen's
    // own window in the main window's area, which hands the focus on at once: the box is left all the same and
    // is checked. A click on that frame only brings the window forward: the box keeps the focus, unchecked.
    void goingRoundAScreenLeavesTheBox_data() {
        QTest::addColumn<int>("key");   // 0: a click on the window's title bar
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("pass");
        QTest::newRow("Tab from the last box") << int(Qt::Key_Tab) << false << false;
        QTest::newRow("Shift+Tab from the first box") << int(Qt::Key_Backtab) << false << false;
        QTest::newRow("Tab from the last box, maximized") << int(Qt::Key_Tab) << true << false;
        QTest::newRow("Tab from the last box, passing") << int(Qt::Key_Tab) << false << true;
        QTest::newRow("a click on the title bar") << 0 << false << false;
    }
    void goingRoundAScreenLeavesTheBox() {
        QFETCH(int, key);
        QFETCH(bool, maximized);
        QFETCH(bool, pass);
        QMdiArea area;
        area.resize(800, 600);
        SetMdiArea(&area);
        const auto noArea = qScopeGuard([] { SetMdiArea(nullptr); });
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        auto* f = FormInstance<ChildForm>();
        // Counted before the screen unloads at the end: the box loses the focus then, and its check runs once more.
        int checks = 0;
        const auto unload = qScopeGuard([f] { f->Unload(); });
        if (maximized) f->SetWindowState(vbMaximized);
        f->Show();
        QVERIFY(f->subWindow());
        f->subWindow()->move(20, 40);
        QLineEdit* box = key == Qt::Key_Backtab ? f->first : f->second;
        QLineEdit* next = box == f->first ? f->second : f->first;
        box->setFocus();
        QCOMPARE(QApplication::focusWidget(), box);
        SetFieldCheck(box, [&](bool& cancel) {
            ++checks;
            cancel = !pass;
        });
        if (key) {
            QTest::keyClick(box, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            const QPoint titleBar(f->subWindow()->width() / 2, f->subWindow()->style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2);
            QTest::mouseClick(f->subWindow(), Qt::LeftButton, {}, titleBar);
        }
        QCOMPARE(checks, key ? 1 : 0);
        QCOMPARE(QApplication::focusWidget(), pass ? next : box);
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
