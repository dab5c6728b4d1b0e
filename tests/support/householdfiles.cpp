/*
 * Builds and inspects a household's files for tests, and starts the program on a temporary
 * household as after a kill. Files, link chains, binary bytes and databases are made to order and
 * compared as maps from paths to bytes. tryStartUp ends the program started before, takes the
 * household's claim, then runs the start-up; that claim stays in runningClaim until endProgram or
 * the application's end. ReadOnlyFolder uses setDacOverride so that root, too, is kept out of its
 * folder.
 */
#include "support/householdfiles.h"

#include "platform/form.h"
#include "session/globals.h"
#include "startup/householdclaim.h"
#include "startup/startup.h"
#include "storage/journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>
#include <sqlite3.h>
#include <sys/xattr.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace kvtest {

QMap<QString, QByteArray> tree(const QString& root) {
    QMap<QString, QByteArray> out;
    // Symbolic links are tested before folders because QFileInfo follows a link, so a link to a
    // folder would otherwise be listed as a folder. Links, folders and special files map to empty
    // bytes.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi = it.fileInfo();
        QString key = QDir(root).relativeFilePath(p);
        if (fi.isSymLink()) {
            out[key + QStringLiteral(" -> ") + fi.symLinkTarget()];
        } else if (fi.isDir()) {
            out[key + QLatin1Char('/')];
        } else if (!fi.isFile()) {
            out[key + QStringLiteral(" (special)")];
        } else {
            // The read-only mark goes into the key, so a file whose bytes stay the same but whose
            // write bit changed still makes the two maps differ.
            if (!(fi.permissions() & QFile::WriteOwner)) key += QStringLiteral(" (read-only)");
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            out[key] = f.readAll();
        }
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes, bool readOnly) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    // The bits are set only after close, so the write itself is never refused. A failed open
    // returns from here through QVERIFY and writes nothing.
    if (readOnly) f.setPermissions(QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
}

void linkChain(const QString& first, const QString& end, int links) {
    QDir().mkpath(QFileInfo(first).absolutePath());
    for (int i = 0; i < links; ++i) {
        // With links 3, first "a" and end "e": a leads to a.1, a.1 to a.2, and a.2 to e. With
        // links 1, first leads straight to end; with 0, nothing is made.
        const QString from = i == 0 ? first : first + QStringLiteral(".%1").arg(i);
        const QString to = i == links - 1 ? end : first + QStringLiteral(".%1").arg(i + 1);
        QVERIFY2(QFile::link(to, from), qPrintable(from));
    }
}

QByteArray binary(int kilobytes) {
    QByteArray b;
    // Byte i is (i*7 + i/256) & 0xff, so for i 300 it is 2101 & 0xff, which is 53. The i/256 term
    // shifts each 256-byte block, so no two blocks repeat.
    for (int i = 0; i < kilobytes * 1024; ++i) b.append(static_cast<char>((i * 7 + i / 256) & 0xff));
    return b;
}

void rawDatabase(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    // Error codes are ignored; by SQLite's default flags, a missing file is created.
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void makeDatabase(const QString& path, const QStringList& names) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy does not overwrite, so nothing may stand at `path` yet. The bits set next make
    // the copy writable whatever the template's bits are.
    QFile::copy(BuiltInstallFolder() + QStringLiteral("/Kinvault_Empty.mdb"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    auto c = kv::Connection::open(path);
    for (const QString& n : names) c->execute(QStringLiteral("INSERT INTO Person (LegalName) VALUES (?)"), {n});
}

QStringList members() {
    QStringList out;
    for (const QVariantList& r : kv::Db().rows(QStringLiteral("SELECT LegalName FROM Person ORDER BY ID"))) out << r[0].toString();
    return out;
}

void restoreCutShort(const QString& folder, const QString& tag) {
    // The set-aside database holds the one member "Di", so a test can tell whether a recovery
    // brought it back.
    makeDatabase(folder + QStringLiteral("/Kinvault.mdb.old-") + tag, {QStringLiteral("Di")});
    kv::files::Journal record;
    record.kind = kv::files::kRestore;
    record.source = QStringLiteral("/media/stick/Trip.mdb");
    record.tag = tag;
    record.swaps = {kv::files::Swap{QStringLiteral("Kinvault.mdb"), true, true, false},
                    kv::files::Swap{QStringLiteral("Attachments"), false, true, false}};
    kv::files::writeJournal(record, folder + QStringLiteral("/Kinvault.mdb.intent"));
}

QStringList titles(const TempProgramFolder& pf) {
    QStringList t;
    for (const auto& b : pf.boxes.boxes) t << b.title;
    return t;
}

void fillHousehold(const TempProgramFolder& pf) {
    for (const QString& n : {QStringLiteral("Ann O'Brien"), QStringLiteral("Bob")})
        kv::Db().execute(QStringLiteral("INSERT INTO Person (LegalName) VALUES (?)"), {n});
    // The row's fileName matches the read-only file written under Attachments, so the record and
    // its file survive or fail together.
    kv::Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum, fileName) VALUES ('Per_1_1', 1, 'Per_1_1_1.pdf')"));
    writeFile(pf.path(QStringLiteral("Attachments/Per_1_1_1.pdf")), binary(40), true);
    writeFile(pf.path(QStringLiteral("Attachments/.index")), "hidden");
}

namespace {

// The claim of the program a test started, held until the next start or the program's end.
std::unique_ptr<kv::HouseholdClaim>& runningClaim() {
    static std::unique_ptr<kv::HouseholdClaim> claim;
    // The initializer runs once, on the first call, and registers the claim's release as a post
    // routine, so a claim still held is let go when the application object is destroyed.
    static const bool letGoAtEnd = [] {
        qAddPostRoutine([] { claim.reset(); });
        return true;
    }();
    Q_UNUSED(letGoAtEnd);
    return claim;
}

}  // namespace

void endProgram() {
    // The claim is let go first, then the database is closed, then each form is unloaded.
    runningClaim().reset();
    kv::gConnection.reset();
    for (kv::FormBase* f : kv::Forms()) f->Unload();
}

bool tryStartUp(int* shown, const std::function<void()>& claimed) {
    // As the program starts: it claims its household, then starts up on it. The program started before
    // has ended first.
    endProgram();
    std::unique_ptr<kv::HouseholdClaim>& claim = runningClaim();
    claim = std::make_unique<kv::HouseholdClaim>();
    // A claim that cannot be taken ends the start here: neither `claimed` nor the start-up runs.
    if (!claim->take()) return false;
    if (claimed) claimed();
    kv::SetSplashWait([](double) {});
    // Showing the main window only adds one to `*shown`; a null `shown` counts nothing.
    kv::MainWindow().show = [shown] {
        if (shown) ++*shown;
    };
    return kv::Main();
}

void startUp() { QVERIFY(tryStartUp()); }

#ifdef Q_OS_LINUX
bool setDacOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    // Linux capability version 3 fills two 32-bit words per set. Both capabilities are numbered
    // below 32, so only data[0] changes, and only its effective set. With pid 0 in the header, the
    // change holds for the calling thread alone.
    if (syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned both = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    if (on) data[0].effective |= both;
    else data[0].effective &= ~both;
    return syscall(SYS_capset, &header, data) == 0;
}
#else
bool setDacOverride(bool) { return false; }
#endif

bool setAccessList(const QString& path, const char* name, const QList<std::array<unsigned, 3>>& named, unsigned group, unsigned mask,
                   unsigned others, unsigned owner) {
    QByteArray list;
    const auto put = [&](unsigned tag, unsigned bits, quint32 id) {
        for (const unsigned v : {tag & 0xff, tag >> 8, bits & 0xff, bits >> 8}) list += char(v);
        for (int i = 0; i < 4; ++i) list += char((id >> (8 * i)) & 0xff);
    };
    list += QByteArray("\x02\0\0\0", 4);
    // In the order the system keeps: named accounts after the owner, named groups after the owning group.
    put(0x01, owner, 0xffffffff);
    for (const auto& [tag, bits, id] : named)
        if (tag == kUser) put(tag, bits, id);
    put(0x04, group, 0xffffffff);
    for (const auto& [tag, bits, id] : named)
        if (tag == kGroup) put(tag, bits, id);
    put(0x10, mask, 0xffffffff);
    put(0x20, others, 0xffffffff);
    return ::setxattr(QFile::encodeName(path).constData(), name, list.constData(), size_t(list.size()), 0) == 0;
}

ReadOnlyFolder::ReadOnlyFolder(QString path) : m_path(std::move(path)) {
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
    // Root writes anywhere through its override of file modes; it is dropped from this thread meanwhile.
    m_dropped = geteuid() == 0 && setDacOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    // The override comes back before the owner's write bit is restored.
    if (m_dropped) setDacOverride(true);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser);
}

bool ReadOnlyFolder::holds() const {
    QFile probe(m_path + QStringLiteral("/probe"));
    // NewOnly makes the open fail instead of reusing a file. A refused open means the folder
    // holds; a successful one leaves a probe, which is removed before answering false.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
    probe.remove();
    return false;
}

}  // namespace kvtest
