#include "startup/householdserver.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace kv {

namespace {

const QByteArray kComeForward = QByteArrayLiteral("come forward\n");
const QByteArray kCameForward = QByteArrayLiteral("came forward\n");
const QByteArray kInUse = QByteArrayLiteral("in use\n");

// The most either side ever reads of the other: room for any line of the exchange, and no more.
constexpr qsizetype kLineLimit = 32;
// How long the program listens to a start of its own account, and how long a start's whole exchange
// may take, whatever the other end sends or withholds.
constexpr int kHearingTime = 2000;
constexpr int kExchangeTime = 3000;
// Starts of this account heard at a time; any more are told "in use" at once.
constexpr std::size_t kHeardAtOnce = 4;
// Connections taken in one turn of the event loop, so that a flood of them leaves the windows working.
constexpr int kTakenPerTurn = 64;
// After the computer ran short of descriptors or memory, how long the waiting connections wait.
constexpr int kShortagePause = 200;

struct Address {
    sockaddr_un addr{};
    socklen_t length = 0;
};

// The abstract name as Qt's local sockets spell it: a zero byte, then the name, with no padding.
Address addressOf(const QString& folder) {
    const QByteArray name = QFile::encodeName(HouseholdServer::nameOf(folder));
    Address a;
    a.addr.sun_family = AF_UNIX;
    std::memcpy(a.addr.sun_path + 1, name.constData(), std::min<std::size_t>(name.size(), sizeof a.addr.sun_path - 1));
    a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return a;
}

// Whether the process on the other end of `fd` (a start, or the program that listens) runs under this
// program's account.
bool sameAccount(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

// Sends a line, never waiting on the other end and never raised a signal by it: a short line always fits
// a new connection's buffer, and an end that went away hears nothing.
void say(int fd, const QByteArray& line) { (void)::send(fd, line.constData(), static_cast<std::size_t>(line.size()), MSG_DONTWAIT | MSG_NOSIGNAL); }

// Shows the program's windows in front, as far as the desktop lets a program do that.
void comeForward() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    }
}

// One start of this account being heard: its connection, and what it sent so far.
struct Hearing {
    int fd = -1;
    QByteArray heard;
    QSocketNotifier* readable = nullptr;
    // Owns the notifier and the deadline; let go later where the hearing ends inside their own signal.
    QObject* holder = nullptr;

    ~Hearing() {
        delete holder;
        ::close(fd);
    }
};

}  // namespace

struct HouseholdServer::Listener {
    int fd = -1;
    QObject holder;
    QSocketNotifier* waiting = nullptr;
    std::vector<std::unique_ptr<Hearing>> hearings;

    explicit Listener(int listening) : fd(listening) {
        waiting = new QSocketNotifier(fd, QSocketNotifier::Read, &holder);
        QObject::connect(waiting, &QSocketNotifier::activated, &holder, [this] { takeWaiting(); });
    }
    ~Listener() {
        hearings.clear();
        delete waiting;
        ::close(fd);
    }

    void takeWaiting() {
        for (int i = 0; i < kTakenPerTurn; ++i) {
            const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (c < 0) {
                if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) return;
                // Short of descriptors or memory: the name stays held, and the connections wait their turn.
                waiting->setEnabled(false);
                QTimer::singleShot(kShortagePause, &holder, [this] { waiting->setEnabled(true); });
                return;
            }
            // Another account is answered without a word read from it; so is a start beyond the few heard.
            if (!sameAccount(c) || hearings.size() >= kHeardAtOnce) {
                say(c, kInUse);
                ::close(c);
                continue;
            }
            hear(c);
        }
    }

    void hear(int c) {
        auto h = std::make_unique<Hearing>();
        Hearing* hearing = h.get();
        hearing->fd = c;
        hearing->holder = new QObject;
        hearing->readable = new QSocketNotifier(c, QSocketNotifier::Read, hearing->holder);
        QObject::connect(hearing->readable, &QSocketNotifier::activated, hearing->holder, [this, hearing] { heardFrom(hearing); });
        QTimer::singleShot(kHearingTime, hearing->holder, [this, hearing] { end(hearing); });
        hearings.push_back(std::move(h));
    }

    void heardFrom(Hearing* h) {
        char buffer[kLineLimit];
        const ssize_t n = ::recv(h->fd, buffer, static_cast<std::size_t>(kLineLimit - h->heard.size()), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        if (n <= 0) return end(h);
        h->heard.append(buffer, n);
        const qsizetype newline = h->heard.indexOf('\n');
        if (newline < 0) {
            if (h->heard.size() >= kLineLimit) end(h);
            return;
        }
        if (h->heard.left(newline + 1) == kComeForward) {
            comeForward();
            say(h->fd, kCameForward);
        } else {
            say(h->fd, kInUse);
        }
        end(h);
    }

    void end(Hearing* h) {
        const auto it = std::find_if(hearings.begin(), hearings.end(), [h](const auto& p) { return p.get() == h; });
        if (it == hearings.end()) return;
        // Called from the hearing's own notifier or deadline: their owner goes once they have returned, and
        // the notifier watches nothing meanwhile.
        h->readable->setEnabled(false);
        h->holder->deleteLater();
        h->holder = nullptr;
        hearings.erase(it);
    }
};

QString HouseholdServer::nameOf(const QString& folder) {
    // Every path to one household meets the same name: it is made from the household's real path.
    QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty()) real = QFileInfo(folder).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("Kinvault-") + QString::fromLatin1(hash.left(24));
}

HouseholdServer::HouseholdServer(const QString& folder) {
    const Address a = addressOf(folder);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        m_error = qt_error_string(errno);
        return;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.length) != 0 || ::listen(fd, 16) != 0) {
        const int e = errno;
        ::close(fd);
        m_outcome = e == EADDRINUSE ? Outcome::Taken : Outcome::Failed;
        m_error = qt_error_string(e);
        return;
    }
    m_listener = std::make_unique<Listener>(fd);
    m_outcome = Outcome::Listening;
}

HouseholdServer::~HouseholdServer() = default;

std::optional<bool> HouseholdServer::askToComeForward(const QString& folder, int patience) {
    const Address a = addressOf(folder);
    const QDeadlineTimer whole(kExchangeTime);
    const QDeadlineTimer listening(std::clamp(patience, 0, kExchangeTime));
    int fd = -1;
    bool held = false;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return held ? std::optional<bool>(false) : std::nullopt;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.length) == 0) break;
        // A full queue of connections means somebody listens there.
        if (errno == EAGAIN) held = true;
        ::close(fd);
        if (listening.hasExpired()) return held ? std::optional<bool>(false) : std::nullopt;
        QThread::msleep(50);
    }
    const auto closeAtEnd = qScopeGuard([fd] { ::close(fd); });
    // Only a program of this account can have brought this account's window forward.
    const bool ours = sameAccount(fd);
    say(fd, kComeForward);
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < kLineLimit) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(whole.remainingTime()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[kLineLimit];
        const ssize_t n = ::recv(fd, buffer, static_cast<std::size_t>(kLineLimit - answer.size()), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (n <= 0) break;
        answer.append(buffer, n);
    }
    return ours && answer == kCameForward;
}

}  // namespace kv
