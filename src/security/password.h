#pragma once
#include <QString>

namespace kv {

// Passwords are kept as salted slow hashes (Argon2id). A stored value is empty (no password), such a
// hash, or the scrambled text older versions wrote.
QString HashPassword(const QString& plain);
bool IsPasswordHash(const QString& stored);
// True when typed is the password the stored value stands for; case-sensitive, nothing trimmed.
bool VerifyPassword(const QString& stored, const QString& typed);

}  // namespace kv
