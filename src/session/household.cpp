/*
 * Picks the household folder from the command line, skipping argument 0 and ignoring unknown
 * arguments; each --folder overrides the one before it, so "--folder a --folder=b" gives b, made
 * absolute.
 */
#include "session/household.h"

#include "session/globals.h"

#include <QDir>

namespace kv {

bool ChooseHouseholdFolder(const QStringList& arguments, QString& folder, QString& error) {
    folder = DefaultHouseholdFolder();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString chosen;
        if (a == QLatin1String("--folder")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                error = QStringLiteral("--folder needs a folder: Kinvault --folder DIR");
                return false;
            }
            // Consumes the next argument, so a following value is not scanned as an option.
            chosen = arguments[++i];
        } else if (a.startsWith(QLatin1String("--folder="))) {
            // Nine is the length of "--folder=".
            chosen = a.mid(9);
            if (chosen.isEmpty()) {
                error = QStringLiteral("--folder needs a folder: Kinvault --folder DIR");
                return false;
            }
        } else {
            continue;
        }
        folder = QDir::cleanPath(QDir::fromNativeSeparators(QDir(chosen).absolutePath()));
    }
    return true;
}

}  // namespace kv
