#include "startup/householdclaim.h"

#include "platform/log.h"
#include "platform/services.h"
#include "session/globals.h"
#include "storage/householdlock.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <optional>

namespace kv {

namespace {

const QByteArray kComeForward = QByteArrayLiteral("come forward\n");
const QByteArray kCameForward = QByteArrayLiteral("came forward\n");

// The running program of a household listens under a name made from the household's real path, so every
// path to one household meets the same program.
QString serverName() {
    const QString real = QFileInfo(ProgramFolder()).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("Kinvault-") + QString::fromLatin1(hash.left(24));
}

// Shows the program's windows in front, as far as the desktop lets a program do that.
void comeForward() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    }
}

// Asks the program running on the household to come forward, waiting up to `patience` milliseconds for
// it to listen: none when no program listens, else whether it said it came forward.
std::optional<bool> askToComeForward(int patience) {
    QLocalSocket socket;
    const QDeadlineTimer deadline(patience);
    for (;;) {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(1000)) break;
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(50);
    }
    socket.write(kComeForward);
    if (!socket.waitForBytesWritten(2000)) return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(5000)) answer += socket.readAll();
    return answer == kCameForward;
}

}  // namespace

HouseholdClaim::HouseholdClaim() = default;
HouseholdClaim::~HouseholdClaim() { delete m_server; }

bool HouseholdClaim::take() {
    // The lock lives in the household folder; a new household's folder is made here already.
    QDir().mkpath(ProgramFolder());
    auto lock = std::make_unique<files::HouseholdLock>();
    const files::HouseholdLock::State state = lock->state();
    if (state == files::HouseholdLock::State::Held) {
        m_lock = std::move(lock);
        // Holding the household, any server of that name was left by a program that ended.
        QLocalServer::removeServer(serverName());
        listen();
        return true;
    }
    // No lock can be made at its name (a folder or a link there, a disk that cannot lock): the household's
    // server is then the only sign of a program running on it, and one that listens is asked at once.
    // Where none does, the start goes on without a lock and listens in its turn (a server's name nobody
    // listens on was left by a program that ended); the start-up tells what cannot run without a lock.
    if (state == files::HouseholdLock::State::Failed) {
        if (const std::optional<bool> cameForward = askToComeForward(0)) {
            showInUse(*cameForward);
            return false;
        }
        QLocalServer::removeServer(serverName());
        listen();
        return true;
    }
    // A program that has only just taken the household may not be listening yet.
    showInUse(askToComeForward(3000).value_or(false));
    return false;
}

void HouseholdClaim::listen() {
    delete m_server;
    m_server = new QLocalServer;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server, &QLocalServer::newConnection, m_server, [server = m_server] {
        while (QLocalSocket* s = server->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
                if (!s->canReadLine()) return;
                if (s->readLine() == kComeForward) {
                    comeForward();
                    s->write(kCameForward);
                    s->flush();
                }
                s->disconnectFromServer();
            });
        }
    });
    // Without the server a later start is still refused where the lock holds; only this window cannot be
    // brought forward.
    if (!m_server->listen(serverName()))
        qCDebug(lcKinvault).noquote() << "the household's window cannot be called forward:" << m_server->errorString();
}

void HouseholdClaim::showInUse(bool cameForward) {
    MsgBox(QStringLiteral("The household in ") + QDir::toNativeSeparators(ProgramFolder()) +
               QStringLiteral(" is already open in the program") +
               (cameForward ? QStringLiteral(", whose window was brought forward.") : QStringLiteral(".")) +
               QStringLiteral("  One household is kept by one running program at a time.  To open another household, "
                              "start the program with --folder and that household's folder."),
           vbOKOnly | vbInformation, QStringLiteral("Household In Use"));
}

}  // namespace kv
