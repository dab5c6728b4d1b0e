// A backup of the household database against `cp` of the same file. Both write a new file in the
// household's "Backup" folder; before every run the previous copy is removed and the disk synced (not
// timed), so no run pays for the one before. `cp` is run as a process, as a person would. The backup
// syncs its copy to the disk and `cp` does not, so the copy `cp` made is then synced too and timed on
// its own: the second figure compares like with like.
#include "benchkit.h"

#include "core/globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace kvbench;

namespace {

void syncPath(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) Fail(QStringLiteral("cannot open %1").arg(path));
    ::fsync(fd);
    ::close(fd);
}

struct BackupTimes {
    double copy = 0;   // the online backup into the staged file
    double all = 0;    // and its sync, the rename and the folder's sync
};

// Stand-in for the database part of kv::BackupDB until it lands on this branch: the copy it makes,
// made the same way. SQLite's online backup of the open database into a new temporary file beside
// the target (a new file thrown away on failure needs no journal), synced once, then renamed into
// place and the folder synced.
BackupTimes onlineBackupStandIn(const QString& target) {
    QElapsedTimer t;
    t.start();
    BackupTimes times;
    const QString staged = target + QStringLiteral(".new-bench");
    QFile::remove(staged);
    sqlite3* dest = nullptr;
    auto check = [&](int rc, const char* what) {
        if (rc != SQLITE_OK && rc != SQLITE_DONE)
            Fail(QStringLiteral("%1: %2").arg(QString::fromUtf8(what), QString::fromUtf8(dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc))));
    };
    check(sqlite3_open_v2(staged.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), "open");
    check(sqlite3_exec(dest, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr), "pragma");
    sqlite3_backup* b = sqlite3_backup_init(dest, "main", kv::Db().handle(), "main");
    if (!b) check(sqlite3_errcode(dest), "backup");
    const int rc = sqlite3_backup_step(b, -1);
    check(sqlite3_backup_finish(b), "backup finish");
    check(rc, "backup step");
    check(sqlite3_close(dest), "close");
    times.copy = Ms(t);
    syncPath(staged);
    if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(target).constData()) != 0)
        Fail(QStringLiteral("cannot rename %1").arg(staged));
    syncPath(QFileInfo(target).absolutePath());
    times.all = Ms(t);
    return times;
}

void syncDisk() { QProcess::execute(QStringLiteral("sync"), {}); }

}  // namespace

int main(int argc, char** argv) {
    PrepareEnvironment();
    QCoreApplication app(argc, argv);
    const Options o = ParseOptions(argc, argv, 9);
    BenchFolder folder(o);
    const QString db = folder.path() + QStringLiteral("/Kinvault.mdb");
    kv::SetProgramFolder(folder.path());
    kv::gConnection = kv::Connection::open(db);
    kv::gsDbPath = db;
    kv::gsDbName = QStringLiteral("Kinvault.mdb");

    QDir out(folder.path() + QStringLiteral("/Backup"));
    out.mkpath(QStringLiteral("."));
    const QString backupTarget = out.filePath(QStringLiteral("KinvaultBackup.mdb"));
    const QString cpTarget = out.filePath(QStringLiteral("KinvaultCopy.mdb"));
    const int warmup = 1;
    std::vector<double> backups, backupCopies, copies, syncedCopies;
    for (int i = 0; i < warmup + o.runs; ++i) {
        QFile::remove(cpTarget);
        syncDisk();
        QElapsedTimer t;
        t.start();
        if (QProcess::execute(QStringLiteral("cp"), {db, cpTarget}) != 0) Fail(QStringLiteral("cp failed"));
        const double cpMs = Ms(t);
        syncPath(cpTarget);
        const double cpSyncedMs = Ms(t);

        QFile::remove(backupTarget);
        syncDisk();
        const BackupTimes b = onlineBackupStandIn(backupTarget);
        if (QFileInfo(backupTarget).size() != QFileInfo(db).size()) Fail(QStringLiteral("the backup's size differs"));
        if (i < warmup) continue;
        copies.push_back(cpMs);
        syncedCopies.push_back(cpSyncedMs);
        backups.push_back(b.all);
        backupCopies.push_back(b.copy);
    }
    const double ratio = Median(backups) / Median(copies);
    const double syncedRatio = Median(backups) / Median(syncedCopies);
    Detail(QStringLiteral("backup: %1 (%2 MB); %3 runs after %4 warm-up")
               .arg(db).arg(static_cast<double>(QFileInfo(db).size()) / (1024.0 * 1024.0), 0, 'f', 1).arg(o.runs).arg(warmup));
    Detail(QStringLiteral("backup: online backup (stand-in for BackupDB's copy of the database), synced (ms): %1; median %2")
               .arg(Samples(backups, 1)).arg(Median(backups), 0, 'f', 1));
    Detail(QStringLiteral("backup: of which the online backup itself, before the sync: median %1 ms").arg(Median(backupCopies), 0, 'f', 1));
    Detail(QStringLiteral("backup: cp as a process (ms): %1; median %2").arg(Samples(copies, 1)).arg(Median(copies), 0, 'f', 1));
    Detail(QStringLiteral("backup: cp, then its copy synced: median %1 ms").arg(Median(syncedCopies), 0, 'f', 1));
    auto ratioRow = [](const QString& name, double r) {
        return Row{name, QStringLiteral("%1 x").arg(r, 0, 'f', 2), QStringLiteral("<= %1 x").arg(goal::BackupRatio), r <= goal::BackupRatio};
    };
    Report(o, {ratioRow(QStringLiteral("Backup against cp (time ratio)"), ratio),
               ratioRow(QStringLiteral("Backup against cp + sync (time ratio)"), syncedRatio)});
    QFile::remove(backupTarget);
    QFile::remove(cpTarget);
    return 0;
}
