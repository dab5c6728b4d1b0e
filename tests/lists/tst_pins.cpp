/*
 * Tests the PIN and password screen and the encryption beneath it: PinKey round trips, and the
 * binding of each value to its member and row. They also cover how rows stored plain, scrambled or
 * under "X1" are sealed when the screen opens, the reserved screen-password row, ordering,
 * keyboard handling, re-encryption on a password change, and the login handover. The helpers in
 * the anonymous namespace write rows straight into PIN_Password through Db() and read them back
 * with the member's key, so storage is checked apart from what the grid shows. Each test builds a
 * Household, selects a member, seeds rows and opens the screen through openPins. cleanup then
 * discards any password left handed over, so one test cannot open the screen for the next.
 */
#include "dialogs/logindialogs.h"
#include "lists/frmpinsandpasswords.h"
#include "lists/listfixture.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "security/password.h"
#include "security/pinpassword.h"
#include "security/pinvault.h"
#include "security/scrambler.h"
#include "session/globals.h"
#include "support/screenfixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <sodium.h>
#include <sqlite3.h>

using namespace kv;
using kvtest::answerDialog;
using kvtest::gridColumn;
using kvtest::Household;
using kvtest::openList;

namespace {

using Edit = frmPinsAndPassEdit;
using Rows = QVector<QVariantList>;
// Account name of the row that holds the member's screen password. The tests expect the grid to
// list it like any other row, but refuse to edit or delete it and refuse it as the account of any
// other row.
const QString kReserved = QStringLiteral("PINs And Passwords Screen");
// Holds a character outside ASCII, so key derivation and hashing see multi-byte UTF-8. The
// wrong-password test uses the same text with a lowercase first letter.
const QString kPassword = QStringLiteral("Sesame €1");

// The person the screen works for: openPins hands the password over for this same ID.
qint32 member() { return giPersonID; }

// Inserts one row exactly as given, so a test can seed any stored form. A null QVariant writes
// NULL, which lets tests build rows with no value or no marker; user defaults to an empty string.
void addPin(qint64 person, int seq, const QString& account, const QVariant& value, const QVariant& marker,
            const QString& user = QString()) {
    Db().execute(QStringLiteral("INSERT INTO PIN_Password (Seq, Account, UserName, PIN_Password, PersonID, Encrypted) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {seq, account, user, value, person, marker});
}

// The member's screen password, stored as the change dialog stores it.
void setScreenPassword(qint64 person, const QString& password) {
    // Seq 1 under the reserved account, with HashPassword's output and ScreenPasswordHashMarker();
    // CheckScreenPassword is what the tests use to confirm the row.
    addPin(person, 1, kReserved, HashPassword(password), ScreenPasswordHashMarker());
}

// Rows encrypted under the member's key for password, at Seq 2, 3, ... behind the reserved row.
void addSealed(qint64 person, const QString& password, const QStringList& accounts) {
    // The key depends on both the member and the password. Each ciphertext is bound to the place
    // {person, row ID}. Example: accounts {"Bank", "Mail"} become Seq 2 and 3, holding "pin of
    // Bank" and "pin of Mail".
    const PinKey key = MemberPinKey(static_cast<qint32>(person), password);
    int seq = 2;
    for (const QString& a : accounts) {
        // Inserted first with a NULL value, because the place needs the row ID, which exists only
        // after the insert; the UPDATE below then writes the ciphertext.
        addPin(person, seq++, a, QVariant(), PinCipherMarker());
        const qint64 id = Db().lastInsertId();
        Db().execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ? WHERE ID = ?"),
                     {key.Encrypt(QStringLiteral("pin of ") + a, {static_cast<qint32>(person), id}), id});
    }
}

// Column indexes used throughout: 0 ID, 1 Seq, 2 Account, 3 UserName, 4 PIN_Password, 5 Encrypted.
// Ordering by ID keeps insertion order, so tests index rows by the order they seeded them.
// Snapshots taken before an action are compared afterwards to show that nothing changed.
Rows pinRows(qint64 person) {
    return Db().rows(QStringLiteral("SELECT ID, Seq, Account, UserName, PIN_Password, Encrypted FROM PIN_Password "
                                    "WHERE PersonID = ? ORDER BY ID"),
                     {person});
}

// Account -> the PIN as the member's key reads it ("?" when it cannot).
QMap<QString, QString> readBack(qint64 person, const QString& password) {
    // The reserved row is skipped because it holds a hash, not a value. Each other row goes
    // through ReadPinValue with its own marker and its place {person, ID}; a value that will not
    // open becomes "?". Keys are account names, so the map is sorted by account, and a repeated
    // account keeps only its last row.
    const PinKey key = MemberPinKey(static_cast<qint32>(person), password);
    QMap<QString, QString> out;
    for (const QVariantList& r : pinRows(person))
        if (r[2].toString() != kReserved)
            out[r[2].toString()] =
                ReadPinValue(r[4], r[5], key, {static_cast<qint32>(person), r[0].toLongLong()}).value_or(QStringLiteral("?"));
    return out;
}

// The handover comes first so the screen opens without showing its login. opensOnlyAfterTheLogin
// shows that a handover for another member does not open it.
frmPinsAndPasswords* openPins(const QString& password) {
    HandOverPinScreenPassword(giPersonID, password);
    return openList<frmPinsAndPasswords>();
}

// Every text value of every table, read through a connection of its own, as anyone holding the file
// (or a copy made while the screen is open) would read it.
QStringList everyStoredText(const QString& path) {
    // Reads through SQLite directly rather than Db(), so only what is committed to the file is
    // seen. Any failure to open yields the single entry "<no file>" instead of an empty list.
    QStringList out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return {QStringLiteral("<no file>")};
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    // Every table is listed from sqlite_master, so new tables are covered without changing this
    // helper.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& t : tables) {
        // The table name is quoted so names with spaces or keywords still form a valid SELECT.
        sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM \"%1\"").arg(t).toUtf8().constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                if (const auto* text = sqlite3_column_text(st, c)) out << QString::fromUtf8(reinterpret_cast<const char*>(text));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// A value as an older version stored it (marker "X1"): encrypted under the member's key, bound to its
// marker only.
QString unboundCipher(const QString& password, const QByteArray& salt, const QString& plain) {
    // Derives a key with Argon2id at the interactive limits and stores salt, then nonce, then
    // ciphertext with tag, all as Base64. The associated data is only the two bytes "X1", with no
    // member or row, so such a value decrypts wherever it is placed. It returns an empty string if
    // key derivation fails.
    unsigned char key[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    const QByteArray pw = password.toUtf8();
    // crypto_pwhash reads a fixed number of salt bytes, so the salt must be at least
    // crypto_pwhash_SALTBYTES long; the test passes PinKey::NewSalt().
    const auto* s = reinterpret_cast<const unsigned char*>(salt.constData());
    if (crypto_pwhash(key, sizeof key, pw.constData(), static_cast<unsigned long long>(pw.size()), s, crypto_pwhash_OPSLIMIT_INTERACTIVE,
                      crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return QString();
    const QByteArray message = plain.toUtf8();
    QByteArray blob = salt;
    QByteArray nonce(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, Qt::Uninitialized);
    randombytes_buf(nonce.data(), static_cast<size_t>(nonce.size()));
    blob += nonce;
    // Room for the message plus the Poly1305 tag that the AEAD appends.
    QByteArray cipher(message.size() + static_cast<qsizetype>(crypto_aead_xchacha20poly1305_ietf_ABYTES), Qt::Uninitialized);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char*>(cipher.data()), &written, reinterpret_cast<const unsigned char*>(message.constData()),
        static_cast<unsigned long long>(message.size()), reinterpret_cast<const unsigned char*>("X1"), 2, nullptr,
        reinterpret_cast<const unsigned char*>(nonce.constData()), key);
    // The derived key is wiped from the stack before returning.
    sodium_memzero(key, sizeof key);
    return QString::fromLatin1((blob + cipher).toBase64());
}

// Checks two ways: every text cell read through SQLite, and the raw bytes of the file. The byte
// check catches old values left in freed pages that no query can reach. Each secret is searched
// for as UTF-8, the encoding the cells are written in.
void verifyNothingPlain(const QStringList& secrets) {
    const QString path = Db().path();
    const QStringList texts = everyStoredText(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    for (const QString& s : secrets) {
        for (const QString& t : texts) QVERIFY2(!t.contains(s), qPrintable(s + QStringLiteral(" in ") + t));
        // Nor in the file's free space: what was overwritten is gone.
        QVERIFY2(!bytes.contains(s.toUtf8()), qPrintable(s + QStringLiteral(" in the file")));
    }
}

}  // namespace

class TestPins : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test, so the vault is in place for every screen opened below.
    void initTestCase() { InstallPinVault(); }
    // Runs after each test. A password handed over but never taken cannot carry into the next test
    // and open its screen.
    void cleanup() { DiscardPinScreenPassword(); }

    // Rows cover the empty string, ampersands and quotes, text outside any single-byte code page,
    // an embedded NUL, and 5000 characters.
    void encryptionRoundTrip_data() {
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << QString();
        QTest::newRow("digits") << QStringLiteral("4711");
        QTest::newRow("ampersands and quotes") << QStringLiteral("a && b 'c' \"d\"");
        QTest::newRow("beyond the code page") << QStringLiteral("Pässwörd €ñ 中文");
        QTest::newRow("control characters") << QStringLiteral("tab\there\r\nnul%1end").arg(QChar(0));
        QTest::newRow("long") << QString(5000, QLatin1Char('x'));
    }
    // The place {3, 70000} has the same shape that addSealed builds from {person, row ID}. Below,
    // each of its two fields is changed by one.
    void encryptionRoundTrip() {
        QFETCH(QString, plain);
        const QByteArray salt = PinKey::NewSalt();
        const PinKey key = PinKey::Derive(kPassword, salt);
        const PinPlace place{3, 70000};
        const QString a = key.Encrypt(plain, place), b = key.Encrypt(plain, place);
        QCOMPARE(key.Decrypt(a, place), std::optional<QString>(plain));
        QVERIFY(a != b);                                        // a new nonce every time
        // Only values longer than three characters are checked, since a short one could turn up in
        // Base64 text by chance. Example: "4711" is checked, the empty row is not.
        if (plain.size() > 3) QVERIFY(!a.contains(plain));
        // The same password over the same salt reads it, for the same place; nothing else does.
        QCOMPARE(PinKey::Derive(kPassword, salt).Decrypt(a, place), std::optional<QString>(plain));
        // A trailing space in the password, a fresh salt, either field of the place moved by one,
        // and the unbound reader must each return nullopt.
        QVERIFY(!PinKey::Derive(kPassword + QStringLiteral(" "), salt).Decrypt(a, place));
        QVERIFY(!PinKey::Derive(kPassword, PinKey::NewSalt()).Decrypt(a, place));
        QVERIFY(!key.Decrypt(a, {3, 70001}));
        QVERIFY(!key.Decrypt(a, {4, 70000}));
        QVERIFY(!key.DecryptUnbound(a));
    }

    void damagedValuesAreRefused_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("one bit of the ciphertext") << "flip-end";
        QTest::newRow("one bit of the nonce") << "flip-nonce";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("not Base64") << "garbage";
        QTest::newRow("empty") << "empty";
    }
    // Each damage row must make Decrypt return nullopt rather than a wrong value or an exception.
    void damagedValuesAreRefused() {
        QFETCH(QString, damage);
        const PinKey key = PinKey::Derive(kPassword, PinKey::NewSalt());
        // Damage is applied to the decoded bytes and the blob is then re-encoded, so only the
        // "garbage" and "empty" rows fail at the Base64 stage.
        QByteArray blob = QByteArray::fromBase64(key.Encrypt(QStringLiteral("secret"), {1, 1}).toLatin1());
        // Flips the lowest bit of the third byte from the end, inside the bytes the authentication
        // covers.
        if (damage == QLatin1String("flip-end")) blob[blob.size() - 3] = static_cast<char>(blob[blob.size() - 3] ^ 1);
        if (damage == QLatin1String("flip-nonce")) blob[20] = static_cast<char>(blob[20] ^ 0x80);
        // Drops five bytes, so the stored value is shorter than any that Encrypt produces.
        if (damage == QLatin1String("cut")) blob.chop(5);
        QString stored = QString::fromLatin1(blob.toBase64());
        if (damage == QLatin1String("garbage")) stored = QStringLiteral("not*base64!");
        if (damage == QLatin1String("empty")) stored.clear();
        QVERIFY(!key.Decrypt(stored, {1, 1}));
    }

    // Rows older versions stored are shown plain and re-stored encrypted when the screen opens, in one
    // transaction; the screen password's own row becomes a hash; another member's rows are untouched.
    void oldFormsAreSealedOnOpening() {
        // Seeds each stored form: the reserved row in plain under "PT", a plain row with a user
        // name, a value and marker both scrambled, a scrambled value with an empty marker, a plain
        // value with a NULL marker, and a NULL value. Bob's scrambled row is the control that must
        // stay as stored.
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        const qint64 ann = member(), bob = h.id(QStringLiteral("Bob Smith"));
        addPin(ann, 1, kReserved, kPassword, QStringLiteral("PT"));
        addPin(ann, 2, QStringLiteral("Plain"), QStringLiteral("p-1"), QStringLiteral("PT"), QStringLiteral("ann"));
        addPin(ann, 3, QStringLiteral("Scrambled"), Scrambled(QStringLiteral("s-2")), Scrambled(QStringLiteral("PT")));
        addPin(ann, 4, QStringLiteral("Empty marker"), Scrambled(QStringLiteral("e-3")), QString(""));
        addPin(ann, 5, QStringLiteral("No marker"), QStringLiteral("n-4"), QVariant());
        addPin(ann, 6, QStringLiteral("No value"), QVariant(), QStringLiteral("PT"));
        addPin(bob, 1, QStringLiteral("Bob's"), Scrambled(QStringLiteral("b-5")), Scrambled(QStringLiteral("PT")));
        const Rows bobBefore = pinRows(bob);

        // Grid columns checked below: 2 is Account, 3 is UserName, 4 is the PIN shown in plain.
        auto* f = openPins(kPassword);
        QVERIFY(f->IsLoaded());
        QCOMPARE(f->Caption(), QStringLiteral("PIN and Password Information"));
        QVERIFY(!f->lblAttachments && !f->mAttachments);
        QCOMPARE(gridColumn(f, 2), (QStringList{kReserved, "Plain", "Scrambled", "Empty marker", "No marker", "No value"}));
        QCOMPARE(gridColumn(f, 4), (QStringList{kPassword, "p-1", "s-2", "e-3", "n-4", ""}));
        QCOMPARE(gridColumn(f, 3).at(1), QStringLiteral("ann"));
        // No message box: every form converted silently.
        QVERIFY(h.boxes.boxes.isEmpty());

        // After opening, the reserved row carries the hash marker and every other row the cipher
        // marker. The NULL value reads back as an empty string.
        const Rows rows = pinRows(ann);
        QCOMPARE(rows[0][5].toString(), ScreenPasswordHashMarker());
        QVERIFY(CheckScreenPassword(static_cast<qint32>(ann), kPassword));
        for (int i = 1; i < rows.size(); ++i) QCOMPARE(rows[i][5].toString(), PinCipherMarker());
        QCOMPARE(readBack(ann, kPassword),
                 (QMap<QString, QString>{
                     {"Plain", "p-1"}, {"Scrambled", "s-2"}, {"Empty marker", "e-3"}, {"No marker", "n-4"}, {"No value", ""}}));
        QCOMPARE(pinRows(bob), bobBefore);

        // Opened again, the same values come from the encrypted rows.
        f->cmdClose_Click();
        f = openPins(kPassword);
        QCOMPARE(gridColumn(f, 4), (QStringList{kPassword, "p-1", "s-2", "e-3", "n-4", ""}));
    }

    // A seal that fails leaves every row as it was (one transaction) and the screen still shows them;
    // a save of one re-stores it encrypted.
    void aFailedSealKeepsEveryRowAsItWas() {
        // Bank is plain under "PT", and Mail is scrambled, value and marker alike.
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        addPin(member(), 1, QStringLiteral("Bank"), QStringLiteral("b-1"), QStringLiteral("PT"));
        addPin(member(), 2, QStringLiteral("Mail"), Scrambled(QStringLiteral("m-2")), Scrambled(QStringLiteral("PT")));
        // Aborts any update of the Mail row that leaves UserName alone, which sealing does. An
        // edit that changes UserName still passes.
        Db().execute(
            QStringLiteral("CREATE TRIGGER refuse_seal BEFORE UPDATE ON PIN_Password WHEN OLD.Account = 'Mail' "
                           "AND NEW.UserName IS OLD.UserName BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const Rows before = pinRows(member());
        // Opened with an empty password, since no screen password is seeded.
        auto* f = openPins(QString());
        QCOMPARE(h.titles(), QStringList{"Form Load Error"});
        QVERIFY(h.boxes.boxes[0].text.contains(QStringLiteral("disk full")));
        // Bank could have been sealed, yet it is unchanged too, so the seal runs as one
        // transaction.
        QCOMPARE(pinRows(member()), before);
        QCOMPARE(gridColumn(f, 4), (QStringList{"b-1", "m-2"}));
        // The answer is registered before the click, because the dialog is shown within
        // cmdEdit_Click. It sets UserName on the current row, which is Bank.
        answerDialog<Edit>([](Edit& d) { SetText(d.txtUsername, QStringLiteral("ann")); });
        f->cmdEdit_Click();
        const Rows rows = pinRows(member());
        // Saving Bank re-stored it encrypted, while Mail is still byte for byte as before.
        QCOMPARE(rows[0][5].toString(), PinCipherMarker());
        QCOMPARE(rows[1], before[1]);
        QCOMPARE(readBack(member(), QString()).value(QStringLiteral("Bank")), QStringLiteral("b-1"));
    }

    // Killed while the screen is open: the file, read by anyone, holds no plain PIN or password.
    void noPlainValueOnDiskWhileOpen() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        const qint64 ann = member();
        // Every value starts with "Zq-" so that a match in the file cannot be a coincidence.
        addPin(ann, 1, kReserved, QStringLiteral("Zq-screen-77"), QStringLiteral("PT"));
        addPin(ann, 2, QStringLiteral("Bank"), QStringLiteral("Zq-plain-11"), QStringLiteral("PT"));
        addPin(ann, 3, QStringLiteral("Mail"), QStringLiteral("Zq-nomark-22"), QVariant());
        auto* f = openPins(QStringLiteral("Zq-screen-77"));
        answerDialog<Edit>([](Edit& d) {
            SetText(d.txtSequence, QStringLiteral("4"));
            SetText(d.txtAccount, QStringLiteral("Phone"));
            SetText(d.txtPINPass, QStringLiteral("Zq-added-33"));
        });
        // The added row goes in at Seq 4, after the three seeded rows.
        f->cmdAdd_Click();
        QCOMPARE(gridColumn(f, 4), (QStringList{"Zq-screen-77", "Zq-plain-11", "Zq-nomark-22", "Zq-added-33"}));
        // Overwritten values are zeroed in the file, whatever the SQLite build's default.
        QCOMPARE(Db().scalar(QStringLiteral("PRAGMA secure_delete")).toInt(), 1);
        verifyNothingPlain(
            {QStringLiteral("Zq-screen-77"), QStringLiteral("Zq-plain-11"), QStringLiteral("Zq-nomark-22"), QStringLiteral("Zq-added-33")});
    }

    // A member without a screen password still gets encryption (over the empty password).
    void noScreenPasswordStillEncrypts() {
        Household h;
        h.select(QStringLiteral("Bob Smith"));
        // Bob has no screen-password row, so no reserved row appears and the empty password keys
        // his rows.
        auto* f = openPins(QString());
        answerDialog<Edit>([](Edit& d) {
            SetText(d.txtSequence, QStringLiteral("1"));
            SetText(d.txtAccount, QStringLiteral("Bank & Trust"));
            SetText(d.txtUsername, QStringLiteral("bob & co"));
            SetText(d.txtPINPass, QStringLiteral("12 & 34"));
        });
        f->cmdAdd_Click();
        const Rows rows = pinRows(member());
        QCOMPARE(rows.size(), 1);
        // The Account is stored with its ampersand doubled, while the UserName keeps a single one.
        // The PIN's ampersand is doubled as well, as readBack shows.
        QCOMPARE(rows[0][2].toString(), QStringLiteral("Bank && Trust"));
        QCOMPARE(rows[0][3].toString(), QStringLiteral("bob & co"));
        QCOMPARE(rows[0][5].toString(), PinCipherMarker());
        QCOMPARE(readBack(member(), QString()), (QMap<QString, QString>{{"Bank && Trust", "12 && 34"}}));
        // A different password opens nothing, so the empty password is a real key here and not a
        // bypass.
        QCOMPARE(readBack(member(), QStringLiteral("x")), (QMap<QString, QString>{{"Bank && Trust", "?"}}));
        QCOMPARE(gridColumn(f, 4), QStringList{"12 && 34"});
        // Back in the dialog with single ampersands; the listing prints the plain PIN in its columns.
        answerDialog<Edit>(
            [](Edit& d) {
                QCOMPARE(Text(d.txtAccount), QStringLiteral("Bank & Trust"));
                QCOMPARE(Text(d.txtUsername), QStringLiteral("bob & co"));
                QCOMPARE(Text(d.txtPINPass), QStringLiteral("12 & 34"));
            },
            false);
        f->cmdEdit_Click();
        // The printed layout depends on the form's size, so the size is fixed before printing.
        f->resize(900, 600);
        f->PrintGrid();
        const QStringList lines = kvtest::printedLines(h.boxes.printLog->pageLines(1));
        // The title line ends with today's date in MediumDate form.
        QCOMPARE(lines.at(0).trimmed(),
                 QStringLiteral("The PIN and Password Information Listing As Of ") + MediumDate(QDate::currentDate()));
        QCOMPARE(lines.at(1).simplified(), QStringLiteral("Seq Account UserName PIN_Password"));
        QCOMPARE(lines.at(2).simplified(), QStringLiteral("1 Bank & Trust bob & co 12 & 34"));
        // The raw line must hold "12 &  34" with two spaces, while the simplified comparison above
        // sees one.
        QVERIFY(lines.at(2).contains(QStringLiteral("12 &  34")));
        // One width for each of the four printed columns.
        QCOMPARE(f->ListingWidths().size(), size_t(4));
    }

    // row is the recordset position to move to first, where 0 leaves it where the screen opened.
    // titles lists the message boxes expected.
    void reservedRowAndItsAccount_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("edit the screen password") << "edit" << 1 << QStringList{"No Edit Allowed"};
        QTest::newRow("delete the screen password") << "delete" << 1 << QStringList{"No Delete Allowed"};
        QTest::newRow("add under its account") << "add" << 0 << QStringList{"Invalid Account Information"};
        QTest::newRow("rename to its account") << "rename" << 2 << QStringList{"Invalid Account Information"};
    }
    void reservedRowAndItsAccount() {
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(QStringList, titles);
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        setScreenPassword(member(), kPassword);
        addSealed(member(), kPassword, {QStringLiteral("Bank")});
        const Rows before = pinRows(member());
        auto* f = openPins(kPassword);
        // Positions are 1-based: 1 is the reserved row and 2 is Bank, so "rename" tries to give
        // Bank the reserved account name.
        if (row) f->rs().SetAbsolutePosition(row);
        bool refused = false;
        if (action == QLatin1String("delete")) {
            f->cmdDelete_Click();
        } else {
            answerDialog<Edit>(
                [](Edit& d) {
                    SetText(d.txtSequence, QStringLiteral("1"));
                    SetText(d.txtAccount, kReserved);
                },
                true, &refused);
            // "rename" goes through cmdEdit_Click on Bank, and "add" through cmdAdd_Click.
            action == QLatin1String("add") ? f->cmdAdd_Click() : f->cmdEdit_Click();
        }
        QCOMPARE(h.titles(), titles);
        if (titles[0] == QLatin1String("No Edit Allowed"))
            QCOMPARE(h.boxes.boxes[0].text,
                     QStringLiteral("You cannot edit this PINs and Passwords Screen entry.  If you want to change the "
                                    "password for this entry, click on 'Change PIN/Password Screen Password' under "
                                    "the Security category."));
        if (titles[0] == QLatin1String("No Delete Allowed"))
            QCOMPARE(h.boxes.boxes[0].text,
                     QStringLiteral("You cannot delete this PINs and Passwords Screen entry.  If you want to change the "
                                    "password for this entry, click on 'Change PIN/Password Screen Password' under "
                                    "the Security category."));
        // refused is expected only for the two account cases, where the dialog turns the entry
        // away. Edit and delete are stopped by a message before any save.
        QCOMPARE(refused, titles[0] == QLatin1String("Invalid Account Information"));
        // Whatever the action, no row changed and the screen password still checks.
        QCOMPARE(pinRows(member()), before);
        QVERIFY(CheckScreenPassword(member(), kPassword));
    }

    // The member's order, the screen-password row numbered like any other; another member's rows
    // keep theirs.
    void orderingWithinTheMember() {
        // Ann ends up with the reserved row at Seq 1, Bank at 2 and Mail at 3. Bob has one row at
        // Seq 7 whose value is never read, because only Ann's screen opens.
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        const qint64 bob = h.id(QStringLiteral("Bob Smith"));
        setScreenPassword(member(), kPassword);
        addSealed(member(), kPassword, {QStringLiteral("Bank"), QStringLiteral("Mail")});
        addPin(bob, 7, QStringLiteral("Bob's"), QStringLiteral("x"), PinCipherMarker());
        auto* f = openPins(kPassword);
        answerDialog<Edit>([](Edit& d) {
            SetText(d.txtSequence, QStringLiteral("1"));
            SetText(d.txtAccount, QStringLiteral("Phone"));
            SetText(d.txtPINPass, QStringLiteral("0000"));
        });
        // Adding Phone at Seq 1 pushes every other row down by one: Phone 1, reserved 2, Bank 3,
        // Mail 4.
        f->cmdAdd_Click();
        QCOMPARE(gridColumn(f, 2), (QStringList{"Phone", kReserved, "Bank", "Mail"}));
        QCOMPARE(gridColumn(f, 1), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(f->rs().AbsolutePosition(), 4);
        f->rs().SetAbsolutePosition(4);
        // Moving Mail from Seq 4 to Seq 2 shifts the reserved row and Bank to 3 and 4, and each
        // PIN moves with its row.
        answerDialog<Edit>([](Edit& d) { SetText(d.txtSequence, QStringLiteral("2")); });
        f->cmdEdit_Click();
        QCOMPARE(gridColumn(f, 2), (QStringList{"Phone", "Mail", kReserved, "Bank"}));
        QCOMPARE(gridColumn(f, 4), (QStringList{"0000", "pin of Mail", kPassword, "pin of Bank"}));
        // Bob's Seq stays 7, so renumbering touches Ann's rows only.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT Seq FROM PIN_Password WHERE PersonID = ?"), {bob}).toInt(), 7);
        // The range check counts the member's rows only.
        bool refused = false;
        answerDialog<Edit>(
            [](Edit& d) {
                // Ann has 4 rows, so an add allows Seq 1 to 5 and 6 is refused. If Bob's row were
                // counted, there would be 5 rows and 6 would pass.
                SetText(d.txtSequence, QStringLiteral("6"));
                SetText(d.txtAccount, QStringLiteral("Too far"));
            },
            true, &refused);
        f->cmdAdd_Click();
        QVERIFY(refused);
        QCOMPARE(h.titles().last(), QStringLiteral("Sequence Number Too Large"));
        // The tree is enabled again after the refusal.
        QVERIFY(h.treeEnabled);
    }

    // The entry dialog's boxes are one line each: Enter presses OK, as in the login dialogs; Enter on the
    // focused Cancel button presses Cancel.
    void enterPressesOK() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        setScreenPassword(member(), kPassword);
        auto* f = openPins(kPassword);
        // The zero-delay timer fires once the modal dialog's event loop runs. It types the keys
        // and, if the dialog is still visible, cancels it so the test does not hang, then reports
        // the failure.
        auto answerByKeys = [](const std::function<void(Edit&)>& keys) {
            QTimer::singleShot(0, [keys] {
                Edit* d = FindForm<Edit>();
                QVERIFY(d && d->isVisible());
                keys(*d);
                if (d->isVisible()) {
                    d->cmdCancel_Click();
                    QFAIL("Enter left the dialog open");
                }
            });
        };
        answerByKeys([](Edit& d) {
            QTest::keyClicks(d.txtSequence, QStringLiteral("1"));
            QTest::keyClicks(d.txtAccount, QStringLiteral("Phone"));
            QTest::keyClicks(d.txtPINPass, QStringLiteral("0000"));
            // Return in the last box must accept the dialog and add the Phone row at Seq 1.
            QTest::keyClick(d.txtPINPass, Qt::Key_Return);
        });
        f->cmdAdd_Click();
        QCOMPARE(gridColumn(f, 2), (QStringList{"Phone", kReserved}));
        QCOMPARE(gridColumn(f, 4), (QStringList{"0000", kPassword}));
        answerByKeys([](Edit& d) {
            QTest::keyClicks(d.txtSequence, QStringLiteral("1"));
            QTest::keyClicks(d.txtAccount, QStringLiteral("Mail"));
            d.cmdCancel->setFocus();
            // Keypad Enter on the focused Cancel button must close the dialog without adding Mail.
            QTest::keyClick(d.cmdCancel, Qt::Key_Enter, Qt::KeypadModifier);
        });
        f->cmdAdd_Click();
        QCOMPARE(gridColumn(f, 2), (QStringList{"Phone", kReserved}));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // The File menu open over the list holds the keyboard: its arrows reach Backup, not the grid's rows,
    // and Enter runs Backup, not the Restore that rows moving under it would leave highlighted.
    void theOpenMenuKeepsItsKeys() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        setScreenPassword(member(), kPassword);
        // The reserved row plus three sealed rows, so the grid has rows that arrow keys could move
        // through.
        addSealed(member(), kPassword, {QStringLiteral("Bank"), QStringLiteral("Mail"), QStringLiteral("Phone")});
        auto* f = openPins(kPassword);
        f->grdDataGrid->setFocus();
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1"));
        // mOpen stands for Restore and mBackup for Backup. The spies count how often each is
        // triggered.
        QSignalSpy restore(f->mOpen, &QAction::triggered);
        QSignalSpy backup(f->mBackup, &QAction::triggered);
        f->mFile->popup(f->grdDataGrid->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(f->mFile->isVisible());
        // A person's keys go to the open menu's window.
        for (int i = 0; i < 3; ++i) QTest::keyClick(f->mFile->windowHandle(), Qt::Key_Down);
        QCOMPARE(f->mFile->activeAction(), f->mBackup);
        // An unchanged record number shows that the grid's current row did not move under the
        // menu.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1"));
        QTest::keyClick(f->mFile->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(!f->mFile->isVisible());
        QCOMPARE(restore.count(), 0);
        // Return triggered Backup once and Restore never.
        QCOMPARE(backup.count(), 1);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1"));
        QVERIFY(f->IsLoaded());
    }

    // A wrong password decrypts nothing and changes nothing.
    void wrongPasswordReadsNothing() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        setScreenPassword(member(), kPassword);
        addSealed(member(), kPassword, {QStringLiteral("Bank"), QStringLiteral("Mail")});
        addPin(member(), 4, QStringLiteral("Old"), QStringLiteral("old-plain"), QStringLiteral("PT"));
        const Rows before = pinRows(member());
        // Differs from kPassword only in the case of its first letter.
        auto* f = openPins(QStringLiteral("sesame €1"));
        const QString bad = frmPinsAndPasswords::UnreadableText();
        // Only Bank and Mail are compared. The plain "Old" row is not sealed under this key, since
        // the key opens none of Ann's values.
        QCOMPARE(gridColumn(f, 4).mid(1, 2), (QStringList{bad, bad}));
        QCOMPARE(h.titles(), QStringList{"Unreadable Entries"});
        // The message ends with the unreadable accounts, one per line, after a blank line, with
        // CRLF line ends.
        QVERIFY(h.boxes.boxes[0].text.endsWith(QStringLiteral("\r\n\r\nBank\r\nMail")));
        // Nothing is encrypted under a key that opens none of the member's values.
        QCOMPARE(pinRows(member()), before);
    }

    // One damaged value: a clear message, every other row shown and kept; the damaged value is kept
    // until a new PIN is typed for it.
    void damagedCiphertextLosesNothingElse() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        setScreenPassword(member(), kPassword);
        addSealed(member(), kPassword, {QStringLiteral("Bank"), QStringLiteral("Mail"), QStringLiteral("Phone")});
        const qint64 mailId = Db().scalar(QStringLiteral("SELECT ID FROM PIN_Password WHERE Account = 'Mail'")).toLongLong();
        QByteArray blob = QByteArray::fromBase64(
            Db().scalar(QStringLiteral("SELECT PIN_Password FROM PIN_Password WHERE ID = ?"), {mailId}).toString().toLatin1());
        // Flips one bit of the last byte of Mail's stored blob, leaving Bank and Phone intact.
        blob[blob.size() - 1] = static_cast<char>(blob[blob.size() - 1] ^ 0x10);
        const QString damaged = QString::fromLatin1(blob.toBase64());
        Db().execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ? WHERE ID = ?"), {damaged, mailId});

        auto* f = openPins(kPassword);
        QCOMPARE(gridColumn(f, 4), (QStringList{kPassword, "pin of Bank", frmPinsAndPasswords::UnreadableText(), "pin of Phone"}));
        QCOMPARE(h.titles(), QStringList{"Unreadable Entries"});
        QVERIFY(h.boxes.boxes[0].text.endsWith(QStringLiteral("\r\n\r\nMail")));
        // The screen records the damaged row by its ID, and later edits consult that record.
        QVERIFY(f->IsUnreadable(mailId));

        // Another row edited, another deleted: the damaged value stays as stored.
        f->rs().SetAbsolutePosition(2);
        answerDialog<Edit>([](Edit& d) { SetText(d.txtUsername, QStringLiteral("me")); });
        // Edits Bank's user name at position 2, then deletes Phone at position 4 after a Yes has
        // been queued for the confirmation.
        f->cmdEdit_Click();
        f->rs().SetAbsolutePosition(4);
        h.boxes.answer(vbYes);
        f->cmdDelete_Click();
        // The damaged row itself: its PIN box starts empty and an empty box keeps the stored value.
        f->rs().SetAbsolutePosition(3);
        answerDialog<Edit>([](Edit& d) {
            QCOMPARE(Text(d.txtPINPass), QString());
            SetText(d.txtUsername, QStringLiteral("still me"));
        });
        f->cmdEdit_Click();
        QCOMPARE(Db().scalar(QStringLiteral("SELECT PIN_Password FROM PIN_Password WHERE ID = ?"), {mailId}).toString(), damaged);
        // Phone is gone after the delete, and Mail still reads as "?".
        QCOMPARE(readBack(member(), kPassword), (QMap<QString, QString>{{"Bank", "pin of Bank"}, {"Mail", "?"}}));
        // A new PIN typed for it replaces it.
        f->rs().SetAbsolutePosition(3);
        answerDialog<Edit>([](Edit& d) { SetText(d.txtPINPass, QStringLiteral("new mail pin")); });
        f->cmdEdit_Click();
        QCOMPARE(readBack(member(), kPassword), (QMap<QString, QString>{{"Bank", "pin of Bank"}, {"Mail", "new mail pin"}}));
        // Only two boxes appeared, so none of the edits raised a message.
        QCOMPARE(h.titles(), (QStringList{"Unreadable Entries", "Delete Confirmation"}));
    }

    // A value is bound to its member and row: moved to another row or member, it is refused as
    // unreadable (and kept as stored), even where the same password and salt would open it.
    void movedValuesAreUnreadable_data() {
        QTest::addColumn<bool>("toAnotherMember");
        QTest::newRow("values swapped between two rows") << false;
        QTest::newRow("a member's rows moved to another member") << true;
    }
    // Ann and Bob share a password, which makes the binding to member and row the only thing that
    // could refuse the moved values.
    void movedValuesAreUnreadable() {
        QFETCH(bool, toAnotherMember);
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        const qint64 ann = member(), bob = h.id(QStringLiteral("Bob Smith"));
        setScreenPassword(ann, kPassword);
        setScreenPassword(bob, kPassword);
        if (toAnotherMember) {
            addSealed(bob, kPassword, {QStringLiteral("Bank"), QStringLiteral("Mail")});
            // Bob's sealed rows, bound to his ID, are moved to Ann; his reserved row stays with
            // him.
            Db().execute(QStringLiteral("UPDATE PIN_Password SET PersonID = ? WHERE PersonID = ? AND Account <> ?"), {ann, bob, kReserved});
        } else {
            addSealed(ann, kPassword, {QStringLiteral("Bank"), QStringLiteral("Mail")});
            const Rows rows = pinRows(ann);
            // rows[1] and rows[2] are Bank and Mail, since rows[0] is the reserved row. Their
            // values are swapped, so each sits under the other's row ID.
            Db().execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ? WHERE ID = ?"), {rows[2][4], rows[1][0]});
            Db().execute(QStringLiteral("UPDATE PIN_Password SET PIN_Password = ? WHERE ID = ?"), {rows[1][4], rows[2][0]});
        }
        const Rows before = pinRows(ann);
        auto* f = openPins(kPassword);
        const QString bad = frmPinsAndPasswords::UnreadableText();
        QCOMPARE(gridColumn(f, 4), (QStringList{kPassword, bad, bad}));
        QCOMPARE(h.titles(), QStringList{"Unreadable Entries"});
        // Unreadable values are not re-sealed or cleared: the rows stay as stored.
        QCOMPARE(pinRows(ann), before);
    }

    // Values an older version encrypted without their place are read once and re-stored bound to it.
    void unboundValuesAreRestoredBound() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        const qint64 ann = member();
        setScreenPassword(ann, kPassword);
        const QByteArray salt = PinKey::NewSalt();
        // Both values share one salt, and each is stored with marker "X1".
        addPin(ann, 2, QStringLiteral("Bank"), unboundCipher(kPassword, salt, QStringLiteral("b-1")), QStringLiteral("X1"));
        addPin(ann, 3, QStringLiteral("Mail"), unboundCipher(kPassword, salt, QStringLiteral("m-2")), QStringLiteral("X1"));
        auto* f = openPins(kPassword);
        QCOMPARE(gridColumn(f, 4), (QStringList{kPassword, "b-1", "m-2"}));
        // They are read with no message box and re-stored under the cipher marker, so readBack
        // with the bound key opens them.
        QVERIFY(h.boxes.boxes.isEmpty());
        for (const QVariantList& r : pinRows(ann))
            if (r[2].toString() != kReserved) QCOMPARE(r[5].toString(), PinCipherMarker());
        QCOMPARE(readBack(ann, kPassword), (QMap<QString, QString>{{"Bank", "b-1"}, {"Mail", "m-2"}}));
        f->cmdClose_Click();
        f = openPins(kPassword);
        QCOMPARE(gridColumn(f, 4), (QStringList{kPassword, "b-1", "m-2"}));
    }

    // A change of the screen password re-encrypts the member's rows in its own transaction.
    void passwordChangeReencrypts_data() {
        // A null oldPw leaves out setScreenPassword, and addSealed then keys Ann's rows with the
        // empty password.
        QTest::addColumn<QString>("oldPw");       // null: the member has no screen password yet
        QTest::addColumn<bool>("fails");
        QTest::newRow("changed") << kPassword << false;
        QTest::newRow("first password") << QString() << false;
        QTest::newRow("a failure keeps everything") << kPassword << true;
    }
    void passwordChangeReencrypts() {
        QFETCH(QString, oldPw);
        QFETCH(bool, fails);
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        const qint32 ann = member();
        const qint64 bob = h.id(QStringLiteral("Bob Smith"));
        if (!oldPw.isNull()) setScreenPassword(ann, oldPw);
        // Ann's rows are Bank and Mail sealed under oldPw, plus "Old" in plain under "PT". Bob's
        // row, under the password "bob", is the control.
        addSealed(ann, oldPw, {QStringLiteral("Bank"), QStringLiteral("Mail")});
        addPin(ann, 9, QStringLiteral("Old"), QStringLiteral("old-plain"), QStringLiteral("PT"));
        addSealed(bob, QStringLiteral("bob"), {QStringLiteral("Bob's")});
        const Rows bobBefore = pinRows(bob);
        const Rows annBefore = pinRows(ann);
        // Aborts any write of PIN_Password that sets the cipher marker, so re-encryption fails on
        // its first row.
        if (fails)
            Db().execute(QStringLiteral("CREATE TRIGGER refuse_reencrypt BEFORE UPDATE OF PIN_Password ON PIN_Password "
                                        "WHEN NEW.Encrypted = '%1' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                             .arg(PinCipherMarker()));
        const QString newPw = QStringLiteral("Neu");
        bool threw = false;
        try {
            // A failure must come out as an AppError, which is caught and recorded.
            StoreScreenPassword(ann, oldPw, newPw);
        } catch (const AppError&) {
            threw = true;
        }
        QCOMPARE(threw, fails);
        QCOMPARE(pinRows(bob), bobBefore);
        const QMap<QString, QString> all{{"Bank", "pin of Bank"}, {"Mail", "pin of Mail"}, {"Old", "old-plain"}};
        const QMap<QString, QString> none{{"Bank", "?"}, {"Mail", "?"}, {"Old", "?"}};
        if (fails) {
            // On failure Ann's rows are as before and the old password still checks.
            QCOMPARE(pinRows(ann), annBefore);
            QVERIFY(CheckScreenPassword(ann, oldPw));
            return;
        }
        QVERIFY(CheckScreenPassword(ann, newPw));
        for (const QVariantList& r : pinRows(ann))
            if (r[2].toString() != kReserved) QCOMPARE(r[5].toString(), PinCipherMarker());
        QCOMPARE(readBack(ann, newPw), all);
        // The old key now opens none of the rows.
        QCOMPARE(readBack(ann, oldPw), none);
        auto* f = openPins(newPw);
        QCOMPARE(gridColumn(f, 4), (QStringList{newPw, "pin of Bank", "pin of Mail", "old-plain"}));
        QVERIFY(h.boxes.boxes.isEmpty());
    }

    // The screen opens only with the password the PIN login accepted for this member, taken once.
    void opensOnlyAfterTheLogin() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        setScreenPassword(member(), kPassword);
        // The password is handed over for Bob while Ann is selected, so the screen must not treat
        // it as Ann's.
        HandOverPinScreenPassword(static_cast<qint32>(h.id(QStringLiteral("Bob Smith"))), kPassword);
        auto* f = openList<frmPinsAndPasswords>();
        QVERIFY(!f->IsLoaded());
        QCOMPARE(h.titles(), QStringList{"PIN/Password Screen Login"});
        // Nothing is waiting for Ann, and the screen's login dialog is open instead.
        QVERIFY(!TakePinScreenPassword(member()));

        auto* login = FormInstance<frmLoginPIN>();
        login->txtPassword->setText(QStringLiteral("wrong"));
        login->cmdOK_Click();
        // A wrong password hands nothing over.
        QVERIFY(!TakePinScreenPassword(member()));
        login->txtPassword->setText(kPassword);
        login->cmdOK_Click();
        QVERIFY(login->PINLoginSucceeded);
        f = openList<frmPinsAndPasswords>();
        QVERIFY(f->IsLoaded());
        QCOMPARE(gridColumn(f, 4), QStringList{kPassword});
        // Opening the screen took the handed-over password, so nothing is left to take a second
        // time.
        QVERIFY(!TakePinScreenPassword(member()));
    }

    // A member with 200 entries: the screen opens with every one of them read, the last one too. How long
    // that takes is measured in bench/ (bench_screens), not here.
    void openingTwoHundredRowsShowsThemAll() {
        Household h;
        h.select(QStringLiteral("Ann Smith"));
        setScreenPassword(member(), kPassword);
        QStringList accounts;
        // With the reserved row, Ann has 201 rows, and Account 200 sits at Seq 201.
        for (int i = 1; i <= 200; ++i) accounts << QStringLiteral("Account %1").arg(i);
        addSealed(member(), kPassword, accounts);
        QVERIFY(CheckScreenPassword(member(), kPassword));
        auto* f = openPins(kPassword);
        QCOMPARE(f->gridModel->rowCount(), 201);
        QCOMPARE(gridColumn(f, 4).last(), QStringLiteral("pin of Account 200"));
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because Q_OBJECT is declared in this
// .cpp file.
QTEST_MAIN(TestPins)
#include "tst_pins.moc"
