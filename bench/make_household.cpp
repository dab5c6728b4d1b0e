// Writes a program folder holding a large household: make_household <folder> [--seed N]
#include "household.h"

#include "platform/apperror.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString folder;
    std::uint64_t seed = 1;
    // The first argument not starting with "--" becomes the folder; a second one, any other option
    // or a "--seed" with no value after it clears the folder and stops the loop, so the usage
    // message follows.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // A non-numeric seed such as "abc" converts to 0 and is used as is.
        if (a == QLatin1String("--seed") && i + 1 < argc) seed = QString::fromLocal8Bit(argv[++i]).toULongLong();
        else if (folder.isEmpty() && !a.startsWith(QLatin1String("--"))) folder = a;
        else folder.clear(), i = argc;
    }
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: make_household <folder> [--seed N]\n");
        // Exit code 2 means bad arguments, 1 means generation failed.
        return 2;
    }
    try {
        QElapsedTimer t;
        t.start();
        // Uses the default HouseholdSize.
        const kvbench::HouseholdReport r = kvbench::MakeHousehold(folder, seed);
        // Bytes become MB by dividing by 1048576, so 52428800 bytes prints 50.0 MB.
        std::printf(
            "household in %s (seed %llu): %lld members, %lld records over %d tables (%lld marriages), "
            "%lld attachments, %.1f MB, made in %.1f s\n",
            qPrintable(folder), static_cast<unsigned long long>(seed), r.members, r.records, r.tables, r.marriages, r.attachments,
            static_cast<double>(r.fileBytes) / (1024.0 * 1024.0), static_cast<double>(t.elapsed()) / 1000.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_household: %s\n", e.what());
        return 1;
    }
    return 0;
}
