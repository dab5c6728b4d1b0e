/*
 * Checks that the main window's Cover Page entry opens frmCoverPage maximized and already adding,
 * with the window's add-new button disabled meanwhile. It then checks that the cover page's Cancel
 * unloads it and enables that button again. The test runs in a temporary program folder, logged
 * in, with one person row.
 */
#include "categories/allscreens.h"
#include "mainwindow/mdihost.h"
#include "records/frmcoverpage.h"
#include "session/globals.h"
#include "support/programfolder.h"

#include <QApplication>
#include <QTest>

using namespace kv;
using kvtest::TempProgramFolder;

// The main window's "Cover Page" entry and the add-member button the cover page borrows.
class TestCoverPageMenu : public QObject {
    Q_OBJECT
private slots:
    void theMainWindowOpensTheCoverPage() {
        TempProgramFolder pf;
        gbLoggedIn = true;
        Db().execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES ('Ann Smith', 1)"));
        RegisterAllScreens();
        auto* host = FormInstance<MDIHost>();
        host->Show();
        QApplication::processEvents();
        // An OK answer is queued for a box the opening may show; any other box fails the final
        // check.
        pf.boxes.answer(vbOK);
        host->mCoverPage->trigger();
        auto* f = FindForm<frmCoverPage>();
        QVERIFY(f && f->Visible() && f->mbAdding);
        QCOMPARE(f->WindowState(), int(vbMaximized));
        QVERIFY(!host->cmdAddNew->isEnabled());
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QVERIFY(!f->IsLoaded());
        QVERIFY(host->cmdAddNew->isEnabled());
        QVERIFY(pf.boxes.unexpectedBoxes().isEmpty());
        host->Unload();
    }
};

QTEST_MAIN(TestCoverPageMenu)
#include "tst_coverpage.moc"
