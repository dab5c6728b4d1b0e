/*
 * Keeps each member's PIN_Password values encrypted with XChaCha20-Poly1305 under a key derived by
 * Argon2id from the member's screen password, and moves older forms (plain, scrambled, ciphertext
 * bound only to its marker) to the current form. A cipher value is Base64 of salt, nonce,
 * ciphertext and tag; the salt tells which key made it. PinKey holds the derived key in
 * libsodium-guarded memory. MemberPinSalt picks the salt the member's values share, and
 * SealMemberPins upgrades old rows in one transaction. ReencryptMemberPins, installed as the
 * screen-password change hook, derives both keys early and returns work that re-encrypts each
 * readable value inside the change. A static slot hands the login's password to the screen once.
 */
#include "security/pinvault.h"

#include "platform/apperror.h"
#include "security/password.h"
#include "security/pinpassword.h"
#include "security/scrambler.h"
#include "session/globals.h"

#include <QHash>
#include <memory>
#include <sodium.h>

namespace kv {

namespace {

constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kSaltBytes = crypto_pwhash_SALTBYTES;

void initSodium() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw AppError(err::DatabaseFailure, QStringLiteral("The encryption library could not start."));
}

// Marker of ciphertexts bound only to the marker text; they are still read here, but nothing in
// this file writes them.
const QString kUnboundMarker = QStringLiteral("X1");

// Bound to every ciphertext: the marker, so a value cannot pass for another form, and its place (the
// column, the member, the row), so it cannot be moved to another row or member unnoticed.
QByteArray associatedData(const PinPlace& place) {
    // Example: personId 7 and rowId 42 give the marker, NUL, PIN_Password, NUL, 7, NUL, 42; the
    // separators keep person 1 row 23 apart from person 12 row 3.
    return PinCipherMarker().toLatin1() + QByteArrayLiteral("\0PIN_Password\0") + QByteArray::number(place.personId) + '\0' +
           QByteArray::number(place.rowId);
}

// What an older version bound its ciphertexts to: the marker alone.
const QByteArray& unboundData() {
    static const QByteArray ad = kUnboundMarker.toLatin1();
    return ad;
}

void wipe(QByteArray& b) {
    // Only a buffer that owns its bytes alone is zeroed; a shared one is just released, since
    // writing it would change the other holders' copy too.
    if (!b.isEmpty() && b.isDetached()) sodium_memzero(b.data(), static_cast<size_t>(b.size()));
    b.clear();
}

std::optional<QByteArray> decodeBlob(const QString& stored) {
    // Rejects bad Base64 and anything too short to hold salt, nonce and tag, so open can subtract
    // those sizes without wrapping below zero.
    auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < static_cast<qsizetype>(kSaltBytes + kNonceBytes + kTagBytes)) return std::nullopt;
    return decoded.decoded;
}

QString legacyPlain(const QVariant& stored, PinForm form) {
    // NULL reads as empty; scrambled text is unscrambled, while plain and unmarked values come
    // back as stored.
    const QString text = stored.isNull() ? QString() : stored.toString();
    return form == PinForm::Scrambled ? Scrambled(text) : text;
}

// The password the login passes on, held until the screen for the same member takes it.
struct PendingPassword {
    qint32 personId = 0;
    QString password;
    bool set = false;
};
PendingPassword& pending() {
    static PendingPassword p;
    return p;
}

}  // namespace

QString PinCipherMarker() { return QStringLiteral("X2"); }

// A NULL marker is Unmarked; any marker not named here counts as Scrambled.
PinForm PinFormOf(const QVariant& marker) {
    if (marker.isNull()) return PinForm::Unmarked;
    const QString m = marker.toString();
    if (m == PinCipherMarker()) return PinForm::Cipher;
    if (m == kUnboundMarker) return PinForm::CipherUnbound;
    if (m == ScreenPasswordHashMarker()) return PinForm::ScreenHash;
    if (m == QLatin1String("PT")) return PinForm::Plain;
    return PinForm::Scrambled;
}

// ---------------------------------------------------------------- the key

PinKey::~PinKey() { Wipe(); }

// The source is left without a pointer, so only this object frees the guarded key.
PinKey::PinKey(PinKey&& other) noexcept : m_key(other.m_key), m_salt(std::move(other.m_salt)) { other.m_key = nullptr; }

PinKey& PinKey::operator=(PinKey&& other) noexcept {
    if (this != &other) {
        // The current key is freed first, so assigning over a live key does not leak it.
        Wipe();
        m_key = other.m_key;
        m_salt = std::move(other.m_salt);
        other.m_key = nullptr;
    }
    return *this;
}

void PinKey::Wipe() {
    if (m_key) {
        sodium_memzero(m_key, kKeyBytes);
        sodium_free(m_key);
    }
    m_key = nullptr;
    m_salt.clear();
}

QByteArray PinKey::NewSalt() {
    initSodium();
    // A fresh random salt, and so a new key: used for a member who has no cipher values yet and
    // for every password change.
    QByteArray salt(static_cast<qsizetype>(kSaltBytes), Qt::Uninitialized);
    randombytes_buf(salt.data(), kSaltBytes);
    return salt;
}

PinKey PinKey::Derive(const QString& password, const QByteArray& salt) {
    initSodium();
    // The salt must have exactly the length the blob layout reserves for it.
    if (salt.size() != static_cast<qsizetype>(kSaltBytes)) throw AppError(5, QStringLiteral("Invalid procedure call or argument"));
    PinKey k;
    // Guarded memory from libsodium keeps the key out of ordinary heap pages.
    k.m_key = static_cast<unsigned char*>(sodium_malloc(kKeyBytes));
    if (!k.m_key) throw AppError(7, QStringLiteral("Out of memory"));
    k.m_salt = salt;
    QByteArray pw = password.toUtf8();
    const int rc = crypto_pwhash(k.m_key, kKeyBytes, pw.constData(), static_cast<unsigned long long>(pw.size()),
                                 reinterpret_cast<const unsigned char*>(salt.constData()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                 crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    // The UTF-8 copy of the password is wiped whether or not the derivation succeeded.
    wipe(pw);
    if (rc != 0) throw AppError(7, QStringLiteral("Out of memory"));
    return k;
}

QString PinKey::Encrypt(const QString& plain, const PinPlace& place) const {
    if (!m_key) throw AppError(91, QStringLiteral("Object variable or With block variable not set"));
    QByteArray message = plain.toUtf8();
    // Layout: salt, nonce, ciphertext, tag; a 4-byte PIN gives 16 + 24 + 4 + 16 = 60 bytes, so 80
    // Base64 characters.
    QByteArray blob(static_cast<qsizetype>(kSaltBytes + kNonceBytes + static_cast<size_t>(message.size()) + kTagBytes), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(blob.data());
    memcpy(out, m_salt.constData(), kSaltBytes);
    unsigned char* nonce = out + kSaltBytes;
    // A new random nonce at each call, so encrypting the same PIN twice gives different texts.
    randombytes_buf(nonce, kNonceBytes);
    unsigned long long written = 0;
    const QByteArray ad = associatedData(place);
    // Ciphertext and tag are written straight after the nonce, bound to this row's place.
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceBytes, &written, reinterpret_cast<const unsigned char*>(message.constData()),
                                               static_cast<unsigned long long>(message.size()),
                                               reinterpret_cast<const unsigned char*>(ad.constData()),
                                               static_cast<unsigned long long>(ad.size()), nullptr, nonce, m_key);
    wipe(message);
    return QString::fromLatin1(blob.toBase64());
}

std::optional<QString> PinKey::Decrypt(const QString& stored, const PinPlace& place) const { return open(stored, associatedData(place)); }

std::optional<QString> PinKey::DecryptUnbound(const QString& stored) const { return open(stored, unboundData()); }

std::optional<QString> PinKey::open(const QString& stored, const QByteArray& ad) const {
    if (!m_key) return std::nullopt;
    const std::optional<QByteArray> blob = decodeBlob(stored);
    // A value made over another salt was made under another key.
    if (!blob || blob->left(static_cast<qsizetype>(kSaltBytes)) != m_salt) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(blob->constData());
    const unsigned char* nonce = in + kSaltBytes;
    const unsigned char* cipher = nonce + kNonceBytes;
    // cipherLength covers ciphertext and tag; decodeBlob's minimum size keeps it at least
    // kTagBytes, so the message size below never goes negative.
    const auto cipherLength = static_cast<unsigned long long>(static_cast<size_t>(blob->size()) - kSaltBytes - kNonceBytes);
    QByteArray message(static_cast<qsizetype>(cipherLength - kTagBytes), Qt::Uninitialized);
    unsigned long long length = 0;
    // A changed salt, nonce or ciphertext, or a different place or marker in ad, fails
    // authentication here.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(message.data()), &length, nullptr, cipher, cipherLength,
                                                   reinterpret_cast<const unsigned char*>(ad.constData()),
                                                   static_cast<unsigned long long>(ad.size()), nonce, m_key) != 0) {
        wipe(message);
        return std::nullopt;
    }
    const QString plain = QString::fromUtf8(message.constData(), static_cast<qsizetype>(length));
    wipe(message);
    return plain;
}

// ---------------------------------------------------------------- a member's values

QByteArray MemberPinSalt(qint32 personId) {
    // Only current and unbound ciphertexts carry a salt; hashes and the old text forms are not
    // looked at.
    const auto rows =
        Db().rows(QStringLiteral("SELECT PIN_Password FROM PIN_Password WHERE PersonID = ? AND Encrypted IN (?, ?) ORDER BY ID"),
                  {personId, PinCipherMarker(), kUnboundMarker});
    QHash<QByteArray, int> counts;
    QByteArray best;
    int bestCount = 0;
    for (const QVariantList& r : rows) {
        const std::optional<QByteArray> blob = decodeBlob(r.at(0).toString());
        if (!blob) continue;
        const QByteArray salt = blob->left(static_cast<qsizetype>(kSaltBytes));
        // Example: salts A, B, A in ID order give A=1 (chosen), B=1 (not greater, A stays), then
        // A=2, so A is returned.
        const int n = ++counts[salt];
        // A damaged value never outvotes the salt the others share; ties go to the oldest row.
        if (n > bestCount) {
            best = salt;
            bestCount = n;
        }
    }
    // Empty when the member has no decodable cipher value.
    return best;
}

PinKey MemberPinKey(qint32 personId, const QString& password) {
    QByteArray salt = MemberPinSalt(personId);
    // No salt yet: a new one, which the first values sealed under this key will carry.
    if (salt.isEmpty()) salt = PinKey::NewSalt();
    return PinKey::Derive(password, salt);
}

std::optional<QString> ReadPinValue(const QVariant& stored, const QVariant& marker, const PinKey& key, const PinPlace& place) {
    const PinForm form = PinFormOf(marker);
    switch (form) {
    case PinForm::Cipher: return key.Decrypt(stored.toString(), place);
    case PinForm::CipherUnbound: return key.DecryptUnbound(stored.toString());
    // The screen-password hash cannot be turned back into text.
    case PinForm::ScreenHash: return std::nullopt;
    case PinForm::Plain:
    case PinForm::Scrambled:
    case PinForm::Unmarked: return legacyPlain(stored, form);
    }
    // Reached only for a value outside the enum's listed forms.
    return std::nullopt;
}

int SealMemberPins(qint32 personId, const PinKey& key, const QString& screenPassword) {
    const auto rows =
        Db().rows(QStringLiteral("SELECT ID, PIN_Password, Encrypted FROM PIN_Password WHERE PersonID = ? ORDER BY ID"), {personId});
    // The first pass runs without a transaction. It decides whether anything needs upgrading and
    // whether this key is the one the existing ciphertexts were made under.
    bool anyCipher = false, keyOpensOne = false, anyOld = false;
    for (const QVariantList& r : rows) {
        const PinForm form = PinFormOf(r.at(2));
        if (form == PinForm::Cipher || form == PinForm::CipherUnbound) {
            anyCipher = true;
            keyOpensOne = keyOpensOne || ReadPinValue(r.at(1), r.at(2), key, {personId, r.at(0).toLongLong()}).has_value();
        }
        if (form != PinForm::Cipher && form != PinForm::ScreenHash) anyOld = true;
    }
    // Nothing old, or ciphertexts this key opens none of (another password or salt): returns 0, so
    // old values are not sealed under a key that differs from the rest.
    if (!anyOld || (anyCipher && !keyOpensOne)) return 0;

    const std::optional<ScreenPasswordRow> reserved = LoadScreenPasswordRow(personId);
    // A reserved row still plain or scrambled is rehashed with the given screen password rather
    // than encrypted.
    const bool reservedOld = reserved && reserved->marker != ScreenPasswordHashMarker();
    // Hashing takes a moment; done before the database is locked.
    const QString hash = reservedOld ? HashPassword(screenPassword) : QString();
    Connection& db = Db();
    Transaction tx(db);
    int n = 0;
    for (const QVariantList& r : rows) {
        const PinForm form = PinFormOf(r.at(2));
        // Current ciphertexts and the hash are already in their final form.
        if (form == PinForm::Cipher || form == PinForm::ScreenHash) continue;
        const qint64 id = r.at(0).toLongLong();
        if (reservedOld && id == reserved->id) {
            db.execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ?, Encrypted = ? WHERE ID = ?"),
                       {hash, ScreenPasswordHashMarker(), id});
        } else {
            std::optional<QString> plain = ReadPinValue(r.at(1), r.at(2), key, {personId, id});
            // An older ciphertext the key does not open stays as stored.
            if (!plain) continue;
            db.execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ?, Encrypted = ? WHERE ID = ?"),
                       {key.Encrypt(*plain, {personId, id}), PinCipherMarker(), id});
            WipeText(*plain);
        }
        // n counts each row rewritten, the reserved row included.
        ++n;
    }
    tx.commit();
    return n;
}

namespace {

// True when the member has values other than the screen password's hash.
bool hasValuesToStore(qint32 personId) {
    // IS NOT also counts rows whose marker is NULL, which a plain inequality would leave out.
    return Db().scalar(QStringLiteral("SELECT count(*) FROM PIN_Password WHERE PersonID = ? AND Encrypted IS NOT ?"),
                       {personId, ScreenPasswordHashMarker()})
               .toLongLong() > 0;
}

AppError changedMeanwhile() {
    return AppError(err::DatabaseFailure, QStringLiteral("The PINs and passwords of this family member were changed meanwhile.  "
                                                         "The password was not changed; please try again."));
}

// Held through a shared pointer so the keys live as long as the returned work, and are wiped when
// it is destroyed.
struct ChangeKeys {
    PinKey oldKey, newKey;
    QByteArray oldSalt;
};

}  // namespace

std::function<void()> ReencryptMemberPins(qint32 personId, const QString& oldPassword, const QString& newPassword) {
    // Read and derived before the change's transaction opens; the work checks inside it that nothing
    // changed in between.
    if (!hasValuesToStore(personId))
        return [personId] {
            if (hasValuesToStore(personId)) throw changedMeanwhile();
        };
    auto keys = std::make_shared<ChangeKeys>();
    keys->oldSalt = MemberPinSalt(personId);
    // Without an existing salt oldKey stays empty: plain and scrambled values are still read, but
    // no ciphertext is opened.
    if (!keys->oldSalt.isEmpty()) keys->oldKey = PinKey::Derive(oldPassword, keys->oldSalt);
    // The new key always gets a fresh salt, so every value rewritten below carries that salt.
    keys->newKey = PinKey::Derive(newPassword, PinKey::NewSalt());
    return [personId, keys] {
        // A salt that differs from the one read earlier means the rows changed, so the change is
        // refused rather than reading them with an outdated key.
        if (MemberPinSalt(personId) != keys->oldSalt) throw changedMeanwhile();
        const auto rows =
            Db().rows(QStringLiteral("SELECT ID, PIN_Password, Encrypted FROM PIN_Password WHERE PersonID = ? ORDER BY ID"), {personId});
        for (const QVariantList& r : rows) {
            if (PinFormOf(r.at(2)) == PinForm::ScreenHash) continue;
            const PinPlace place{personId, r.at(0).toLongLong()};
            std::optional<QString> plain = ReadPinValue(r.at(1), r.at(2), keys->oldKey, place);
            // What cannot be read stays exactly as stored: nothing is destroyed by a change of password.
            if (!plain) continue;
            Db().execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ?, Encrypted = ? WHERE ID = ?"),
                         {keys->newKey.Encrypt(*plain, place), PinCipherMarker(), r.at(0)});
            WipeText(*plain);
        }
    };
}

// Until this is called, a screen-password change rewrites only the reserved row.
void InstallPinVault() { SetScreenPasswordChangeHook(&ReencryptMemberPins); }

// ---------------------------------------------------------------- from the login to the screen

void HandOverPinScreenPassword(qint32 personId, const QString& password) {
    // Any password already waiting is wiped before the new one is kept.
    DiscardPinScreenPassword();
    PendingPassword& p = pending();
    p.personId = personId;
    p.password = password;
    p.set = true;
}

std::optional<QString> TakePinScreenPassword(qint32 personId) {
    PendingPassword& p = pending();
    // Nothing waiting, or a request for another member, also wipes whatever was waiting, so the
    // password is handed over at most once.
    if (!p.set || p.personId != personId) {
        DiscardPinScreenPassword();
        return std::nullopt;
    }
    // Moved out, so the slot keeps no copy.
    QString pw = std::move(p.password);
    p.password = QString();
    p.set = false;
    p.personId = 0;
    return pw;
}

void DiscardPinScreenPassword() {
    PendingPassword& p = pending();
    WipeText(p.password);
    p.set = false;
    p.personId = 0;
}

void WipeText(QString& text) {
    // size() times sizeof(QChar) bytes, because QString stores UTF-16 code units.
    if (!text.isEmpty() && text.isDetached()) sodium_memzero(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

}  // namespace kv
