#include "startup/householdserver.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace kv {

namespace {

const QByteArray kComeForward = QByteArrayLiteral("come forward\n");
const QByteArray kCameForward = QByteArrayLiteral("came forward\n");
const QByteArray kInUse = QByteArrayLiteral("in use\n");

// Every path to one household meets the same name: it is made from the household's real path.
QString serverName(const QString& folder) {
    QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty()) real = QFileInfo(folder).absoluteFilePath();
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

// Whether the start on the other end runs under this program's account: only such a start may call
// this program's windows forward; any other is told the household is in use.
bool sameAccount(const QLocalSocket* s) {
#ifdef Q_OS_LINUX
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(static_cast<int>(s->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
#else
    Q_UNUSED(s);
    return true;
#endif
}

}  // namespace

HouseholdServer::HouseholdServer(const QString& folder) : m_server(std::make_unique<QLocalServer>()) {
    QLocalServer* server = m_server.get();
    server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* s = server->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
                if (!s->canReadLine()) return;
                if (s->readLine() == kComeForward) {
                    if (sameAccount(s)) {
                        comeForward();
                        s->write(kCameForward);
                    } else {
                        s->write(kInUse);
                    }
                    s->flush();
                }
                s->disconnectFromServer();
            });
        }
    });
    if (server->listen(serverName(folder))) {
        m_outcome = Outcome::Listening;
        return;
    }
    m_outcome = server->serverError() == QAbstractSocket::AddressInUseError ? Outcome::Taken : Outcome::Failed;
    m_error = server->errorString();
}

HouseholdServer::~HouseholdServer() = default;

std::optional<bool> HouseholdServer::askToComeForward(const QString& folder, int patience) {
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    const QDeadlineTimer deadline(patience);
    for (;;) {
        socket.connectToServer(serverName(folder));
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

}  // namespace kv
