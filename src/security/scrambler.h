#pragma once
#include <QString>

namespace kv {

// The fixed ten-letter key of the scrambler. Texts scrambled with it are only obfuscated, so it guards
// nothing new: it is kept to read the main password and PIN markers older versions stored.
QString ScrambleKey();

// Exclusive-or of each character's single-byte code with the complement of the key character at the
// same position, the key repeating every ten characters. Its own inverse. The caller's text holds the
// result afterwards and the key its prepared form, as callers of old expected; pass fresh copies.
QString ScrambleText(QString& text, QString& key);
// The same on copies.
QString Scrambled(const QString& text);

}  // namespace kv
