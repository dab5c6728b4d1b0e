#include "security/scrambler.h"

#include "platform/convert.h"

namespace kv {

QString ScrambleKey() { return QStringLiteral("BrindleMor"); }

QString ScrambleText(QString& text, QString& key) {
    for (QChar& k : key) k = AnsiChar(AnsiCode(k) ^ 255);
    if (key.isEmpty()) return text;
    for (int i = 0; i < text.size(); ++i) text[i] = AnsiChar(AnsiCode(key[i % key.size()]) ^ AnsiCode(text[i]));
    return text;
}

QString Scrambled(const QString& text) {
    QString t = text, k = ScrambleKey();
    return ScrambleText(t, k);
}

}  // namespace kv
