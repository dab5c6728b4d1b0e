/*
 * Reads, checks and rewrites a member's reserved screen-password row, and lets another module hook
 * work into the rewrite. CheckScreenPassword compares typed text in the way the row's marker calls
 * for. StoreScreenPassword hashes first and asks the hook for its work. It then updates or inserts
 * the row and runs that work under the same transaction before committing.
 */
#include "security/pinpassword.h"

#include "platform/apperror.h"
#include "security/password.h"
#include "security/scrambler.h"
#include "session/globals.h"

namespace kv {

namespace {
// A function-local static, so the hook exists before anyone sets it; it stays empty until
// SetScreenPasswordChangeHook is called.
ScreenPasswordChangeHook& changeHook() {
    static ScreenPasswordChangeHook hook;
    return hook;
}
const QString kPlainMarker = QStringLiteral("PT");
}  // namespace

QString ScreenPasswordAccount() { return QStringLiteral("PINs And Passwords Screen"); }
QString ScreenPasswordHashMarker() { return QStringLiteral("H1"); }

void SetScreenPasswordChangeHook(ScreenPasswordChangeHook hook) { changeHook() = std::move(hook); }

std::optional<ScreenPasswordRow> LoadScreenPasswordRow(qint32 personId) {
    // Should a member have several reserved rows, the one with the lowest ID is read.
    const auto rows = Db().rows(QStringLiteral("SELECT ID, PIN_Password, Encrypted FROM PIN_Password "
                                               "WHERE Account = ? AND PersonID = ? ORDER BY ID LIMIT 1"),
                                {ScreenPasswordAccount(), personId});
    if (rows.isEmpty()) return std::nullopt;
    const QVariantList& r = rows.first();
    return ScreenPasswordRow{r[0].toLongLong(), r[1].toString(), r[2].toString()};
}

bool CheckScreenPassword(qint32 personId, const QString& typed) {
    const auto row = LoadScreenPasswordRow(personId);
    if (!row) return typed.isEmpty();
    // A row marked as a hash whose value is not a hash string never matches.
    if (row->marker == ScreenPasswordHashMarker()) return IsPasswordHash(row->stored) && VerifyPassword(row->stored, typed);
    // Rows older versions wrote: "PT" plain, any other marker scrambled.
    if (row->marker == kPlainMarker) return row->stored == typed;
    return Scrambled(row->stored) == typed;
}

void StoreScreenPassword(qint32 personId, const QString& oldPassword, const QString& newPassword) {
    // Hashing and deriving keys take a moment; done before the database is locked.
    const QString hash = HashPassword(newPassword);
    // The hook gets both passwords before the lock is taken; if it throws, nothing has been
    // written yet.
    const std::function<void()> work = changeHook() ? changeHook()(personId, oldPassword, newPassword) : std::function<void()>();
    Connection& db = Db();
    Transaction t(db);
    // A reserved row of a member who is not there would be a secret nobody can reach or delete.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Person WHERE ID = ?"), {personId}).toLongLong() == 0)
        throw AppError(err::NoCurrentRecord, QStringLiteral("The family member no longer exists."));
    const int changed = db.execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ?, Encrypted = ? "
                                                  "WHERE Account = ? AND PersonID = ?"),
                                   {hash, ScreenPasswordHashMarker(), ScreenPasswordAccount(), personId});
    // No row was updated, so the member had none. Each of the member's rows with Seq 1 or more
    // moves down one place so the new row can take Seq 1.
    if (changed == 0) {
        db.execute(QStringLiteral("UPDATE PIN_Password SET Seq = Seq + 1 WHERE Seq >= 1 AND PersonID = ?"), {personId});
        db.execute(QStringLiteral("INSERT INTO PIN_Password (Seq, Account, PIN_Password, PersonID, Encrypted) "
                                  "VALUES (1, ?, ?, ?, ?)"),
                   {ScreenPasswordAccount(), hash, personId, ScreenPasswordHashMarker()});
    }
    // The hook's work runs after the row is written and before the commit.
    if (work) work();
    t.commit();
}

}  // namespace kv
