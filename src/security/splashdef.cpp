/*
 * Moves SplashDef.txt, a file of Key=value lines, into and out of the program-wide values. One key
 * table maps each prefix to the global it fills; the main password's key and the splash line's key
 * have no target and are handled by name. Reading fills the globals line by line, so a file
 * refused part way keeps the values set before the bad line.
 */
#include "security/splashdef.h"

#include "platform/apperror.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "security/password.h"
#include "security/scrambler.h"
#include "session/globals.h"

#include <QFile>
#include <QSaveFile>

namespace kv {

namespace {

struct Key {
    const char* key;
    QString* target;
};

// The keys in the order they are tested; "Company=" after "CompanyName=" so the longer one wins.
const Key* keys() {
    // Entries with a target come first: WriteSplashDef stops at the first null target, so it
    // writes these thirteen and adds Value= and Splash= itself. The null pair ends the table.
    static const Key k[] = {{"CompanyName=", &gsCompanyName},
                            {"NameFontSize=", &gsNameFontSize},
                            {"ProductName=", &gsProductName},
                            {"Version=", &gsVersion},
                            {"Copyright=", &gsCopyright},
                            {"Company=", &gsCompany},
                            {"Slogan=", &gsSlogan},
                            {"Address=", &gsAddress},
                            {"City=", &gsCity},
                            {"State=", &gsState},
                            {"Zip=", &gsZip},
                            {"Phone=", &gsPhone},
                            {"SupportPhone=", &gsSupportPhone},
                            {"Value=", nullptr},
                            {"Splash=", nullptr},
                            {nullptr, nullptr}};
    return k;
}

// Lines ended by CR LF, LF or CR; a break after the last line ends it and starts nothing.
QStringList splitLines(const QString& text) {
    QStringList lines;
    QString cur;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << cur;
            cur.clear();
            // A CR directly followed by LF counts as one break; for example "A\r\nB\r\n" gives A
            // and B, while "A\n\nB" gives A, an empty line and B.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.isEmpty()) lines << cur;
    return lines;
}

}  // namespace

bool GetSplashValues() {
    const QString path = ProgramPath(QStringLiteral("SplashDef.txt"));
    try {
        if (!QFile::exists(path)) {
            MsgBox(path + QStringLiteral(" does not exist."), vbOKOnly | vbInformation, QStringLiteral("No PDF File"));
            return false;
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) throw AppError(err::PermissionDenied, QStringLiteral("Permission denied: ") + path);
        const QStringList lines = splitLines(DecodeText(f.readAll()));
        // Every line, an empty one included, must start with a key; the first key that matches in
        // table order is used, and a repeated key leaves the later value in place.
        for (const QString& line : lines) {
            const Key* k = keys();
            for (; k->key; ++k)
                if (line.startsWith(QLatin1String(k->key))) break;
            if (!k->key) {
                MsgBox(QStringLiteral("Error in Splash Screen Definition File."), vbOKOnly | vbInformation,
                       QStringLiteral("Splash Screen Error"));
                return false;
            }
            const QString value = line.mid(static_cast<int>(qstrlen(k->key)));
            if (k->target) {
                *k->target = value;
            } else if (qstrcmp(k->key, "Value=") == 0) {
                gsMainPassword = value;
                // An empty stored password means there is none to ask for, so the person starts
                // logged in.
                gbLoggedIn = gsMainPassword.isEmpty();
            } else {
                // The seconds are the numeric reading of the value; the raw text is kept so that a
                // rewrite puts the line back unchanged.
                giSplashSeconds = CInt(Val(value));
                gsSplashLine = value;
                gbHasSplashLine = true;
            }
        }
        return true;
    } catch (const AppError& e) {
        ShowErrorBox(e, QStringLiteral("GetSplashValues Error"));
        return false;
    }
}

void WriteSplashDef(const QString& storedPassword) {
    // A line break would end the Value= line early and leave the rest as a line the reader
    // refuses.
    if (storedPassword.contains(QLatin1Char('\r')) || storedPassword.contains(QLatin1Char('\n')))
        throw AppError(err::DatabaseFailure, QStringLiteral("The password cannot be stored in SplashDef.txt."));
    QString text;
    for (const Key* k = keys(); k->key && k->target; ++k) text += QLatin1String(k->key) + *k->target + QStringLiteral("\r\n");
    text += QStringLiteral("Value=") + storedPassword + QStringLiteral("\r\n");
    if (gbHasSplashLine) text += QStringLiteral("Splash=") + gsSplashLine + QStringLiteral("\r\n");
    const QString path = ProgramPath(QStringLiteral("SplashDef.txt"));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
        throw AppError(
            err::PermissionDenied,
            QStringLiteral("SplashDef.txt could not be written (%1). The old file and password are still in force.").arg(f.errorString()));
}

}  // namespace kv
