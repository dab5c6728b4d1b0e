#include "startup/startup.h"

#include "dialogs/frmsplash.h"
#include "platform/apperror.h"
#include "platform/services.h"
#include "security/splashdef.h"
#include "session/globals.h"
#include "startup/householdclaim.h"
#include "startup/refusals.h"
#include "startup/settlechanges.h"
#include "storage/dbfiles.h"
#include "storage/householdfolder.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace kv {

namespace {

// Waits on a monotonic clock, so a wait across midnight ends like any other; the event loop runs
// meanwhile so the splash paints and takes keys.
void realWait(double seconds) {
    if (seconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

SplashWait g_wait = realWait;

}  // namespace

void SetSplashWait(SplashWait wait) { g_wait = wait ? std::move(wait) : SplashWait(realWait); }

bool Main() {
    giSplashSeconds = 0;
    // A restore, fresh start or backup the program was killed in is completed or undone first: what a new
    // household is given must not stand where a version of that change is to go back.
    if (!SettleUnfinishedChanges()) return false;
    try {
        if (!LayOutHousehold()) return false;
    } catch (const std::exception& e) {
        // Opened without its files, the household would meet boxes about files that are missing for another reason.
        ShowNotLaidOut(e);
        return false;
    }
    if (!GetSplashValues()) {
        MsgBox(QStringLiteral("Values are missing for the Splash screen.  They should be contained in the SplashDef file."),
               vbOKOnly | vbInformation, QStringLiteral("Missing Splash Screen Values"));
        return false;
    }
    bool mainShown = false;
    QPointer<frmSplash> splash;
    try {
        splash = FormInstance<frmSplash>();
        splash->Dress();
        splash->Show();
        QCoreApplication::processEvents();

        g_wait(giSplashSeconds == 0 ? 2 : giSplashSeconds);

        const QString path = ProgramPath(QStringLiteral("Kinvault.mdb"));
        try {
            gConnection = Connection::open(path);
        } catch (const AppError& e) {
            if (e.number() != err::DatabaseFailure) throw;
            // The restore closes the splash after its first message.
            if (!StartupRestore()) return false;
        }
        gsDbName = QStringLiteral("Kinvault.mdb");
        gsDbPath = path;

        if (MainWindow().show) MainWindow().show();
        mainShown = true;
        if (splash) splash->Unload();
        return true;
    } catch (const AppError& e) {
        ShowErrorBox(e, QStringLiteral("Main Error"));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Main Error"));
    }
    if (splash && splash->IsLoaded()) splash->Unload();
    return mainShown;
}

std::optional<int> Start(HouseholdClaim& claim) {
    if (claim.take() && Main()) return std::nullopt;
    return kStartEnded;
}

}  // namespace kv
