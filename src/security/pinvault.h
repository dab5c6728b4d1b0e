#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The members' PINs and passwords at rest. Every PIN_Password value except the screen password (a
// hash, see pinpassword.h) is stored encrypted with XChaCha20-Poly1305 under a key derived with
// Argon2id from the member's screen password and a random salt of the member's. A stored value is
// the Base64 text of salt, nonce and ciphertext, so each value carries what it needs besides the
// password; all of a member's values share one salt, so the screen derives one key, not one per row.
// Each ciphertext is bound to its place (the member, the row's ID and the column), so a value moved
// to another row or member no longer decrypts. Values older versions stored plain ("PT"), scrambled,
// or encrypted without their place are still read and are re-stored in the current form as soon as
// the member's key is at hand.
namespace kv {

// The Encrypted marker of a value held encrypted under the member's key, bound to its place.
QString PinCipherMarker();

// Where a stored value belongs; its ciphertext is bound to it.
struct PinPlace {
    qint32 personId = 0;
    qint64 rowId = 0;
};

// How a PIN_Password value is held, from its Encrypted marker.
enum class PinForm {
    Cipher,       // PinCipherMarker(): encrypted under the member's key, bound to its place
    CipherUnbound,// encrypted under the member's key, bound to its marker only (an older version)
    ScreenHash,   // the screen password's hash (ScreenPasswordHashMarker)
    Plain,        // "PT": plain text, as older versions left it while their screen was open
    Scrambled,    // any other text, the empty text included: ScrambleText of the value
    Unmarked,     // no marker: never written by any version; taken as it stands
};
PinForm PinFormOf(const QVariant& marker);

// A member's key, held in guarded memory and wiped when dropped or wiped.
class PinKey {
public:
    PinKey() = default;
    ~PinKey();
    PinKey(PinKey&& other) noexcept;
    PinKey& operator=(PinKey&& other) noexcept;
    PinKey(const PinKey&) = delete;
    PinKey& operator=(const PinKey&) = delete;

    // One Argon2id derivation (interactive limits). AppError when memory runs out.
    static PinKey Derive(const QString& password, const QByteArray& salt);
    static QByteArray NewSalt();

    bool IsSet() const { return m_key != nullptr; }
    const QByteArray& Salt() const { return m_salt; }
    // The stored text of a value for `place`; a new random nonce every time.
    QString Encrypt(const QString& plain, const PinPlace& place) const;
    // The plain value; none when the text is damaged, was made under another key or for another place.
    std::optional<QString> Decrypt(const QString& stored, const PinPlace& place) const;
    // The same for a value an older version encrypted without its place.
    std::optional<QString> DecryptUnbound(const QString& stored) const;
    void Wipe();

private:
    std::optional<QString> open(const QString& stored, const QByteArray& associated) const;

    unsigned char* m_key = nullptr;
    QByteArray m_salt;
};

// The salt the member's encrypted values carry (the one most of them carry); empty when they have none.
QByteArray MemberPinSalt(qint32 personId);
// The member's key from the screen password: over the salt the member's values carry, or a new salt.
PinKey MemberPinKey(qint32 personId, const QString& password);

// The plain text of the value stored at `place` in any form but ScreenHash; none when it cannot be read.
std::optional<QString> ReadPinValue(const QVariant& stored, const QVariant& marker, const PinKey& key, const PinPlace& place);

// Re-stores, in one transaction, every value of the member still held in an older form: encrypted
// under key for its place, the reserved row as the hash of screenPassword (the password the member
// just gave). Nothing is encrypted under a key that opens none of the member's encrypted values, and
// a value the key cannot read stays as stored. Returns the number of rows re-stored.
int SealMemberPins(qint32 personId, const PinKey& key, const QString& screenPassword);

// The change hook of the screen password: derives the old and the new key at once, before the
// change's transaction opens, and returns the work that re-encrypts the member's values under the new
// password with a new salt inside that transaction. A value that cannot be read is left as stored.
std::function<void()> ReencryptMemberPins(qint32 personId, const QString& oldPassword, const QString& newPassword);
// Makes every change of a screen password re-encrypt the member's values; the program does it once.
void InstallPinVault();

// The PIN login hands the password it accepted to the PINs screen, which takes it once; it is never
// stored. Taking it for another member, or discarding it, wipes it.
void HandOverPinScreenPassword(qint32 personId, const QString& password);
std::optional<QString> TakePinScreenPassword(qint32 personId);
void DiscardPinScreenPassword();

// Overwrites a text's characters before it is dropped, when this is its only holder.
void WipeText(QString& text);

}  // namespace kv
