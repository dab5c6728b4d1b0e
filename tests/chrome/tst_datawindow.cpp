#include "chrome/datawindow.h"
#include "chrome/registry.h"
#include "platform/form.h"
#include "session/globals.h"
#include "support/programfolder.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

// A data window with what the chrome needs and nothing of an engine: its attachments command opens the
// attachments dialog on a fixed key.
class StubScreen : public DataWindow {
public:
    StubScreen() : DataWindow(QStringLiteral("frmStub")) {
        buildChrome(ChromeDesc{});
        lblAttachments = new QLabel(this);
        Load();
    }
    bool cmdFirst_Click() override { return true; }
    bool cmdPrevious_Click() override { return true; }
    bool cmdNext_Click() override { return true; }
    bool cmdLast_Click() override { return true; }
    void cmdClose_Click() override { Unload(); }
    void cmdEdit_Click() override {}
    void cmdUpdate_Click() override {}
    void cmdCancel_Click() override {}
    void cmdDelete_Click() override {}
    void mAttachments_Click() override { showAttachments(QStringLiteral("Stb_1_1"), QStringLiteral("Ann")); }
    void mPrint_Click() override {}
    void mSave_Click() override {}
};

// The attachments dialog as the chrome reaches it, by name: while it is shown, `whileShown` runs in its
// event loop, and the dialog closes at a later turn of that loop, as a person closes it.
class StubAttach : public Form {
public:
    StubAttach() : Form(QStringLiteral("frmAttach"), false) { (new QLabel(this))->setObjectName(QStringLiteral("lblBugNum")); }
    void Form_Load() override {
        QTimer::singleShot(0, this, [this] {
            ++shown;
            if (whileShown) whileShown();
            QTimer::singleShot(0, this, [this] { Unload(); });
        });
    }
    static inline int shown = 0;
    static inline std::function<void()> whileShown;
};

}  // namespace

class TestDataWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        StubAttach::shown = 0;
        StubAttach::whileShown = nullptr;
        RegisterForm<StubAttach>(QStringLiteral("frmAttach"));
    }

    // The attachments dialog runs the events that come meanwhile, and one of them may end the screen
    // that opened it (the main window changing member or closing unloads every screen). The screen is
    // then destroyed before the dialog returns: nothing of it is touched afterwards. A screen that has
    // already gone opens no dialog at all.
    void aScreenEndedWhileItsDialogRunsIsNotTouched_data() {
        QTest::addColumn<bool>("goneBefore");
        QTest::newRow("unloaded while the dialog runs") << false;
        QTest::newRow("unloaded before the command reached it") << true;
    }
    void aScreenEndedWhileItsDialogRunsIsNotTouched() {
        QFETCH(bool, goneBefore);
        TempProgramFolder pf;
        QPointer<StubScreen> screen = new StubScreen;
        screen->Show();
        StubAttach::whileShown = [&] {
            for (FormBase* f : Forms())
                if (f->Name() != QLatin1String("frmAttach")) f->Unload();
        };
        if (goneBefore) QVERIFY(screen->Unload());
        screen->mAttachments_Click();
        QCOMPARE(StubAttach::shown, goneBefore ? 0 : 1);
        QVERIFY(!FindForm(QStringLiteral("frmAttach")));
        if (!goneBefore) QVERIFY(!screen);
        QVERIFY(pf.boxes.boxes.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screen);
    }

    // The screen that stays counts the attachments again once the dialog has closed.
    void aScreenThatStaysCountsAgain() {
        TempProgramFolder pf;
        auto* screen = new StubScreen;
        screen->Show();
        StubAttach::whileShown = [] {
            Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum, fileName) VALUES ('Stb_1_1', 1, 'a.pdf')"));
        };
        screen->mAttachments_Click();
        QCOMPARE(StubAttach::shown, 1);
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("Stb_1_1"));
        QCOMPARE(screen->lblAttachments->text(), QStringLiteral("Attachments:  1"));
    }
};

QTEST_MAIN(TestDataWindow)
#include "tst_datawindow.moc"
