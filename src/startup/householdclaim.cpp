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

// Asks the program that holds the household to come forward; true when it said it did.
bool askToComeForward() {
    QLocalSocket socket;
    // A program that has only just taken the household may not be listening yet.
    const QDeadlineTimer patience(3000);
    for (;;) {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(1000)) break;
        if (patience.hasExpired()) return false;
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
    if (lock->held()) {
        m_lock = std::move(lock);
        // Holding the household, any server of that name was left by a program that ended.
        QLocalServer::removeServer(serverName());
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
        // Without the server a later start is still refused; only its window cannot be brought forward.
        if (!m_server->listen(serverName()))
            qCDebug(lcKinvault).noquote() << "the household's window cannot be called forward:" << m_server->errorString();
        return true;
    }
    // Nothing can be made in the folder: whether another program holds it cannot be told, and the start
    // goes on, as it did before, to report what fails.
    if (lock->state() == files::HouseholdLock::State::Failed) return true;
    const bool cameForward = askToComeForward();
    MsgBox(QStringLiteral("The household in ") + QDir::toNativeSeparators(ProgramFolder()) +
               QStringLiteral(" is already open in the program") +
               (cameForward ? QStringLiteral(", whose window was brought forward.") : QStringLiteral(".")) +
               QStringLiteral("  One household is kept by one running program at a time.  To open another household, "
                              "start the program with --folder and that household's folder."),
           vbOKOnly | vbInformation, QStringLiteral("Household In Use"));
    return false;
}

}  // namespace kv
