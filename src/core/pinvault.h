#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <optional>

// The members' PINs and passwords at rest. Every PIN_Password value except the screen password (a
// hash, see pinpassword.h) is stored encrypted with XChaCha20-Poly1305 under a key derived with
// Argon2id from the member's screen password and a random salt of the member's. A stored value is
// the Base64 text of salt, nonce and ciphertext, so each value carries what it needs besides the
// password; all of a member's values share one salt, so the screen derives one key, not one per row.
// Values older versions stored plain ("PT") or scrambled are still read and are re-stored encrypted
// as soon as the member's key is at hand.
namespace kv {

// The Encrypted marker of a value held encrypted under the member's key.
QString PinCipherMarker();

// How a PIN_Password value is held, from its Encrypted marker.
enum class PinForm {
    Cipher,       // PinCipherMarker(): encrypted under the member's key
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
    // The stored text of a value; a new random nonce every time.
    QString Encrypt(const QString& plain) const;
    // The plain value; none when the text is damaged or was made under another key.
    std::optional<QString> Decrypt(const QString& stored) const;
    void Wipe();

private:
    unsigned char* m_key = nullptr;
    QByteArray m_salt;
};

// The salt the member's encrypted values carry (the one most of them carry); empty when they have none.
QByteArray MemberPinSalt(qint32 personId);
// The member's key from the screen password: over the salt the member's values carry, or a new salt.
PinKey MemberPinKey(qint32 personId, const QString& password);

// The plain text of a stored value in any form but ScreenHash; none when it cannot be read.
std::optional<QString> ReadPinValue(const QVariant& stored, const QVariant& marker, const PinKey& key);

// Re-stores, in one transaction, every value of the member still held in an older form: encrypted
// under key, the reserved row as the hash of screenPassword (the password the member just gave).
// Nothing is encrypted under a key that opens none of the member's encrypted values. Returns the
// number of rows re-stored.
int SealMemberPins(qint32 personId, const PinKey& key, const QString& screenPassword);

// The change hook of the screen password: re-encrypts the member's values under the new password
// with a new salt, inside the change's transaction. A value that cannot be read is left as stored.
void ReencryptMemberPins(qint32 personId, const QString& oldPassword, const QString& newPassword);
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
