// What another program, of this account or another, may do at a household's name. The start-up tests run
// it, under another account where they can.
//
//   nameholder hold NAME trickle|flood|cameforward|silent   holds NAME as Qt's local servers do and answers
//                                                           every start that way; prints "listening"
//   nameholder feed NAME MIB                                sends MIB mebibytes and never a newline; prints
//                                                           "fed BYTES" when the other end stops taking them
//   nameholder crowd NAME COUNT                             opens COUNT connections and holds them until its
//                                                           input ends; prints "crowded N"
//
// Whatever it does ends within a minute, so a test of a program that waits on it ends too.
#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLifetime = 60000;

int connectTo(const QByteArray& name) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int hold(const QString& name, const QString& behaviour) {
    QLocalServer server;
    server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    if (!server.listen(name)) return 2;
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&] {
        while (QLocalSocket* s = server.nextPendingConnection()) {
            if (behaviour == QLatin1String("cameforward")) {
                s->write("came forward\n");
            } else if (behaviour == QLatin1String("trickle")) {
                auto* t = new QTimer(s);
                QObject::connect(t, &QTimer::timeout, s, [s] { s->write("x"); });
                t->start(500);
            } else if (behaviour == QLatin1String("flood")) {
                // As fast as the other end takes it, up to half a gibibyte.
                auto sent = std::make_shared<qint64>(0);
                const QByteArray chunk(1 << 16, 'x');
                const auto more = [s, sent, chunk] {
                    while (s->bytesToWrite() < 4 * chunk.size() && *sent < (qint64(512) << 20)) *sent += s->write(chunk);
                };
                QObject::connect(s, &QLocalSocket::bytesWritten, s, more);
                more();
            }
        }
    });
    std::printf("listening\n");
    std::fflush(stdout);
    QTimer::singleShot(kLifetime, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

int feed(const QByteArray& name, qint64 mebibytes) {
    const int fd = connectTo(name);
    if (fd < 0) return 2;
    const std::vector<char> chunk(1 << 16, 'x');
    qint64 sent = 0;
    while (sent < (mebibytes << 20)) {
        const ssize_t n = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += n;
    }
    std::printf("fed %lld\n", static_cast<long long>(sent));
    return 0;
}

int crowd(const QByteArray& name, int count) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    std::vector<int> held;
    for (int i = 0; i < count; ++i)
        if (const int fd = connectTo(name); fd >= 0) held.push_back(fd);
    std::printf("crowded %zu\n", held.size());
    std::fflush(stdout);
    // Held until the test closes this program's input, or its lifetime is up.
    char c;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Nothing it does outlives its lifetime, also where it blocks on the other end.
    ::alarm(kLifetime / 1000);
    const QStringList args = app.arguments();
    if (args.size() != 4) return 2;
    const QString mode = args[1];
    if (mode == QLatin1String("hold")) return hold(args[2], args[3]);
    if (mode == QLatin1String("feed")) return feed(args[2].toLocal8Bit(), args[3].toLongLong());
    if (mode == QLatin1String("crowd")) return crowd(args[2].toLocal8Bit(), args[3].toInt());
    return 2;
}
