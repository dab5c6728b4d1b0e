// A backup set of the household (the database and its attachment files) against `cp` of the same
// files followed by `sync`. Both write new files in the household's "Backup" folder; before every run
// the previous copies are removed and the disk synced (not timed), so no run pays for the one before.
// `cp` is run as a process, as a person would. The backup puts its copies on the disk before they
// replace the previous set, so the figure held against the goal is the one against `cp` + `sync`; the
// time of `cp` alone is shown beside it.
#include "benchkit.h"

#include "platform/scripted_services.h"
#include "session/globals.h"
#include "startup/householdclaim.h"
#include "storage/dbfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace kvbench;

namespace {

// The program's own backup of the household: the database and its attachment files as a backup set,
// answering its questions as a person would (the file, Yes to the size question, OK to the report).
double programBackup(const QString& target, kv::ScriptedServices& boxes) {
    boxes.chooseFile(target);
    boxes.answer(kv::vbYes);
    boxes.answer(kv::vbOK);
    QElapsedTimer t;
    t.start();
    const bool ok = kv::BackupDB();
    const double ms = Ms(t);
    if (!ok || !boxes.unexpectedBoxes().isEmpty())
        Fail(QStringLiteral("the backup failed: %1").arg(boxes.unexpectedBoxes().join(QStringLiteral("; "))));
    return ms;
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
    // As the program does: it holds its household for the whole run.
    kv::HouseholdClaim claim;
    if (!claim.take()) Fail(QStringLiteral("the household is held by a running program"));
    kv::gConnection = kv::Connection::open(db);
    kv::gsDbPath = db;
    kv::gsDbName = QStringLiteral("Kinvault.mdb");

    QDir out(folder.path() + QStringLiteral("/Backup"));
    out.mkpath(QStringLiteral("."));
    const QString backupTarget = out.filePath(QStringLiteral("KinvaultBackup.mdb"));
    const QString cpTarget = out.filePath(QStringLiteral("KinvaultCopy.mdb"));
    const QString cpFolder = out.filePath(QStringLiteral("KinvaultCopyAttachments"));
    const QString attachments = folder.path() + QStringLiteral("/Attachments");
    kv::ScopedScriptedServices boxes;
    const int warmup = 1;
    std::vector<double> backups, copies, syncedCopies;
    for (int i = 0; i < warmup + o.runs; ++i) {
        QFile::remove(cpTarget);
        QDir(cpFolder).removeRecursively();
        syncDisk();
        QElapsedTimer t;
        t.start();
        if (QProcess::execute(QStringLiteral("cp"), {db, cpTarget}) != 0) Fail(QStringLiteral("cp failed"));
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), attachments, cpFolder}) != 0)
            Fail(QStringLiteral("cp -r failed"));
        const double cpMs = Ms(t);
        QProcess::execute(QStringLiteral("sync"), {});
        const double cpSyncedMs = Ms(t);

        QFile::remove(backupTarget);
        QDir(kv::BackupSetFolder(backupTarget)).removeRecursively();
        syncDisk();
        const double b = programBackup(backupTarget, boxes);
        boxes.clearBoxes();
        if (i < warmup) continue;
        copies.push_back(cpMs);
        syncedCopies.push_back(cpSyncedMs);
        backups.push_back(b);
    }
    const double ratio = Median(backups) / Median(copies);
    const double syncedRatio = Median(backups) / Median(syncedCopies);
    Detail(QStringLiteral("backup: %1 (%2 MB) with %3 attachment files; %4 runs after %5 warm-up")
               .arg(db)
               .arg(static_cast<double>(QFileInfo(db).size()) / (1024.0 * 1024.0), 0, 'f', 1)
               .arg(QDir(attachments).entryList(QDir::Files).size())
               .arg(o.runs)
               .arg(warmup));
    Detail(QStringLiteral("backup: the program's backup set (ms): %1; median %2").arg(Samples(backups, 1)).arg(Median(backups), 0, 'f', 1));
    Detail(QStringLiteral("backup: cp of the file and cp -r of the attachments (ms): %1; median %2")
               .arg(Samples(copies, 1))
               .arg(Median(copies), 0, 'f', 1));
    Detail(QStringLiteral("backup: the same cp, then sync (ms): %1; median %2")
               .arg(Samples(syncedCopies, 1))
               .arg(Median(syncedCopies), 0, 'f', 1));
    Detail(QStringLiteral("backup: against cp alone, which leaves its copies unsynced: %1 x").arg(ratio, 0, 'f', 2));
    Report(o, {Row{QStringLiteral("Backup set against cp + sync (time ratio)"), QStringLiteral("%1 x").arg(syncedRatio, 0, 'f', 2),
                   QStringLiteral("<= %1 x").arg(goal::BackupRatio), syncedRatio <= goal::BackupRatio}});
    QDir(cpFolder).removeRecursively();
    QFile::remove(backupTarget);
    QFile::remove(cpTarget);
    return 0;
}
