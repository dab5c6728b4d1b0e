// Builds an empty household database from the program's schema (the template shipped beside the
// program).
#include "db/connection.h"
#include "platform/apperror.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kv_makedb <file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile::remove(path);
    try {
        auto c = kv::Connection::create(path);
        c->executeScript(QStringLiteral("VACUUM"));
        // VACUUM counts as a change of layout (it moves the schema's version on), which would leave the stamp
        // stale and make every new household compare its layout at its first open: stamped again after it.
        c->upgrade();
    } catch (const kv::AppError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
