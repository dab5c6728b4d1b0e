#pragma once
#include <QString>
#include <functional>
#include <optional>

// The password a member sets for the PINs-and-passwords screen. It lives in that member's reserved
// PIN_Password row (Account "PINs And Passwords Screen") as a salted Argon2id hash; rows written by
// older versions (plain, marked "PT", or scrambled) are still read and become a hash at the next change.
namespace kv {

// The Account text of the reserved row.
QString ScreenPasswordAccount();
// The Encrypted marker of a reserved row whose PIN_Password holds a hash.
QString ScreenPasswordHashMarker();

struct ScreenPasswordRow {
    qint64 id = 0;
    QString stored;     // PIN_Password as stored ("" for NULL)
    QString marker;     // Encrypted as stored
};

// The member's reserved row; none when the member has set no screen password yet.
std::optional<ScreenPasswordRow> LoadScreenPasswordRow(qint32 personId);

// True when typed is the member's screen password, exactly and case-sensitively; a member without
// a reserved row has the empty password.
bool CheckScreenPassword(qint32 personId, const QString& typed);

// Stores newPassword (already confirmed; oldPassword already checked) as the member's screen password,
// in one transaction: a member without a reserved row gets one at the top of the list (Seq 1, the
// other rows moving one place down). The work the change hook returns runs inside the same
// transaction; when the hook or its work throws nothing is stored. Throws AppError on a database
// failure or when the member does not exist.
void StoreScreenPassword(qint32 personId, const QString& oldPassword, const QString& newPassword);

// Called by StoreScreenPassword before its transaction opens, so that slow work (hashing, deriving
// keys) never holds the database's write lock; the work it returns (may be empty) runs inside the
// transaction after the reserved row is written, so that whatever is kept under the screen password
// is re-encrypted in the same transaction.
using ScreenPasswordChangeHook = std::function<std::function<void()>(qint32 personId, const QString& oldPw, const QString& newPw)>;
void SetScreenPasswordChangeHook(ScreenPasswordChangeHook hook);

}  // namespace kv
