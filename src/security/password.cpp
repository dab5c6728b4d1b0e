/*
 * Turns a password into libsodium's Argon2id hash string, and checks typed text against a stored
 * value that is either such a string or a scrambled text compared after unscrambling.
 */
#include "security/password.h"

#include "platform/apperror.h"
#include "security/scrambler.h"

#include <sodium.h>

namespace kv {

namespace {
void initSodium() {
    // The static runs sodium_init once per process; if it failed, every later call throws again.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw AppError(err::DatabaseFailure, QStringLiteral("The encryption library could not start."));
}
}  // namespace

QString HashPassword(const QString& plain) {
    initSodium();
    const QByteArray pw = plain.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The salt is drawn inside the call, so hashing one password twice gives two different
    // strings.
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw AppError(7, QStringLiteral("Out of memory"));
    return QString::fromLatin1(out);
}

// The prefix is the algorithm name that opens every Argon2 hash string.
bool IsPasswordHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

bool VerifyPassword(const QString& stored, const QString& typed) {
    if (IsPasswordHash(stored)) {
        initSodium();
        const QByteArray h = stored.toLatin1();
        const QByteArray pw = typed.toUtf8();
        return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
    }
    return Scrambled(stored) == typed;
}

}  // namespace kv
