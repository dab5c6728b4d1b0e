#include "startup/refusals.h"

#include "platform/apperror.h"
#include "platform/services.h"
#include "session/globals.h"
#include "storage/filecopy.h"
#include "storage/householdfolder.h"
#include "storage/householdlock.h"
#include "storage/paths.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace kv {

namespace {

// The steps that get the household open where its disk is full, or its folder cannot be written to.
const QString kMakeRoom = QStringLiteral("Make room on that disk (delete files that are not needed there, or empty the wastebasket)");
const QString kMakeWritable = QStringLiteral(
    "Make sure the household's folder can be written to (the write-protect switch of a memory stick, or the folder's permissions)");

// `path` as a terminal takes it, whatever it holds.
QString quotedForShell(const QString& path) {
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace

void ShowHouseholdInUse(bool cameForward) {
    MsgBox(QStringLiteral("The household in ") + QDir::toNativeSeparators(ProgramFolder()) +
               QStringLiteral(" is already open in the program") +
               (cameForward ? QStringLiteral(", whose window was brought forward.") : QStringLiteral(".")) +
               QStringLiteral("  One household is kept by one running program at a time.  To open another household, "
                              "start the program with --folder and that household's folder."),
           vbOKOnly | vbInformation, QStringLiteral("Household In Use"));
}

void ShowHouseholdNotOpened(const QString& why) {
    MsgBox(QStringLiteral("The household in ") + files::shown(ProgramFolder()) + QStringLiteral(" was not opened.  ") + why,
           vbOKOnly | vbExclamation, QStringLiteral("Household Not Opened"));
}

void ShowFolderPathTooLong(files::TooLongFor tooLong) {
    const QString why = tooLong == files::TooLongFor::Backup
                            ? QStringLiteral("which cannot make backups in the household's Backup folder there.")
                            : QStringLiteral("which cannot keep the household's database there.");
    // A folder that is not there has nothing in it to move.
    const QString todo =
        QFileInfo(ProgramFolder()).isDir()
            ? QStringLiteral(
                  "Nothing in the folder was changed.  Move the folder, with everything in it, to a place with a shorter path, "
                  "then start the program with --folder and the folder's new path.")
            : QStringLiteral(
                  "The folder does not exist, and none was made.  Start the program with --folder and a folder "
                  "with a shorter path.");
    ShowHouseholdNotOpened(QStringLiteral("The path of its folder is too long for the program, ") + why + QStringLiteral("  ") + todo);
}

namespace {

// Who else may write what `r` is about, as the subject of a sentence.
QString whoElse(const HouseholdRefusal& r) {
    if (r.writers & files::kOthersClass) return QStringLiteral("Every account of this computer");
    if (!r.accessList) return QStringLiteral("The accounts of the group ") + r.group + QStringLiteral(", which this account is not in,");
    return QStringLiteral("Other accounts of this computer, named in its permissions,");
}

// The command's classes that `r`'s other writers are of: "g", "o" or "go".
QString classesOf(const HouseholdRefusal& r) {
    QString c;
    if (r.writers & files::kGroupClass) c += QLatin1Char('g');
    if (r.writers & files::kOthersClass) c += QLatin1Char('o');
    return c;
}

// The way out where no command may be given: the household kept where only this account writes, the usual place
// named where it is not the folder refused.
QString ownFolderStep(const QString& lead = QStringLiteral("Keep")) {
    const QString usual = UsualHouseholdFolder();
    if (QDir::cleanPath(usual) == QDir::cleanPath(ProgramFolder()))
        return lead + QStringLiteral(" the household in another folder of your own (start the program with --folder and that folder).");
    return lead + QStringLiteral(" the household in a folder of your own, such as the usual place, ") + files::shown(usual) +
           QStringLiteral(" (start the program with --folder and that folder).");
}

const QString kWriteProtected =
    QStringLiteral("Turn its write protection off (the switch of a memory stick), then start the program again.");

// This account may not write the household's folder or database, as `r` says: why, and the way out.
QString mayNotWrite(const HouseholdRefusal& r) {
    const bool folder = r.why == HouseholdRefusal::Why::MayNotWriteFolder;
    const QString what = folder ? QStringLiteral("write in its folder")
                                : QStringLiteral("%1 its database, %2")
                                      .arg(r.unreadable ? QStringLiteral("read") : QStringLiteral("change"), files::shown(r.path));
    const QString outcome = folder         ? QStringLiteral("so nothing could be saved there")
                            : r.unreadable ? QStringLiteral("so the household cannot be opened from this account")
                                           : QStringLiteral("so nothing typed could be saved");
    const QString changed = QStringLiteral("  Nothing was changed.  ");
    if (r.reason == EROFS)
        return QStringLiteral("This account may not ") + what + QStringLiteral(": the disk that holds it is write-protected.") + changed +
               kWriteProtected;
    if (!r.ownedHere())
        return QStringLiteral("This account may not ") + what + QStringLiteral(", which belongs to the account ") + r.owner +
               QStringLiteral(", ") + outcome + QLatin1Char('.') + changed +
               QStringLiteral("Start the program from that account to open a household there.  ") +
               ownFolderStep(QStringLiteral("Otherwise, keep"));
    const unsigned needed = folder ? 0700 : 0600;
    if (r.reason == EACCES && !r.sticky && (r.mode & needed) != needed)
        return QStringLiteral("This account may not ") + what + QStringLiteral(", ") + outcome + QLatin1Char('.') + changed +
               (folder ? QStringLiteral("Let this account write in it (in a terminal: chmod u+rwx ")
                       : QStringLiteral("Let this account change it (in a terminal: chmod u+rw ")) +
               quotedForShell(files::shown(r.path)) + QStringLiteral("), then start the program again.");
    return QStringLiteral("This account may not ") + what + QStringLiteral(" (") + QString::fromLocal8Bit(strerror(r.reason)) +
           QStringLiteral("), ") + outcome + QLatin1Char('.') + changed + ownFolderStep();
}

// The way out where others may write what `r` is about: `close` with the command, where the person owns it and it is
// no folder every account shares by design; else a folder of the person's own.
QString closeStep(const HouseholdRefusal& r, const QString& close) {
    if (!r.ownedHere() || r.sticky) return ownFolderStep();
    return close + QStringLiteral(" (in a terminal: chmod ") + classesOf(r) + QStringLiteral("-w ") + quotedForShell(files::shown(r.path)) +
           QStringLiteral("), then start the program again.");
}

}  // namespace

void ShowHouseholdRefused(const HouseholdRefusal& r) {
    using Why = HouseholdRefusal::Why;
    switch (r.why) {
    case Why::None: return;
    case Why::OthersWriteFolder:
        ShowHouseholdNotOpened(whoElse(r) +
                               QStringLiteral(" may write in its folder, so another account may have put files of its own "
                                              "there.  Nothing in the folder was changed.  ") +
                               closeStep(r, QStringLiteral("Check that the files in it are your own, close the folder to other accounts")));
        return;
    case Why::OthersWriteDatabase:
        ShowHouseholdNotOpened(whoElse(r) + QStringLiteral(" may change its database, ") + files::shown(r.path) +
                               QStringLiteral(", so another account may have changed it.  Nothing in the folder was changed.  ") +
                               closeStep(r, QStringLiteral("Close the database to other accounts")));
        return;
    case Why::OthersWriteOnTheWay:
        ShowHouseholdNotOpened(whoElse(r) + QStringLiteral(" may move or replace what is in the folder ") + files::shown(r.path) +
                               QStringLiteral(", on the way to it, so another account could put a folder of its own in place of the "
                                              "household's.  Nothing was changed.  ") +
                               closeStep(r, QStringLiteral("Close that folder to other accounts")));
        return;
    case Why::MayNotWriteFolder:
    case Why::MayNotWriteDatabase: ShowHouseholdNotOpened(mayNotWrite(r)); return;
    }
}

void ShowNotLaidOut(const std::exception& e) {
    const auto* app = dynamic_cast<const AppError*>(&e);
    ShowHouseholdNotOpened(QStringLiteral("Its files could not all be laid out: ") +
                           (app ? app->description() : QString::fromLocal8Bit(e.what())) +
                           QStringLiteral(".  Make sure the household's folder can be written to and its disk has room, then start "
                                          "the program again."));
}

void ShowLockObstacle(const files::HouseholdLock& lock) {
    using Obstacle = files::HouseholdLock::Obstacle;
    const QString at = files::shown(lock.path());
    QString what, todo;
    switch (lock.obstacle()) {
    case Obstacle::Folder:
        what = at + QStringLiteral(" is a folder, where the program keeps its lock file.");
        todo = QStringLiteral("Move that folder out of the household's folder, or give it another name, then start the program again.");
        break;
    case Obstacle::Link:
        what = at + QStringLiteral(" is a link to ") + files::shown(lock.linkTarget()) +
               QStringLiteral(", where the program keeps its lock file.");
        todo = QStringLiteral("Delete that link (what it leads to is not needed and stays as it is), then start the program again.");
        break;
    case Obstacle::NotAFile:
        what = at + QStringLiteral(" is not a file, where the program keeps its lock file.");
        todo = QStringLiteral("Move it out of the household's folder, then start the program again.");
        break;
    case Obstacle::OtherAccount:
        what = QStringLiteral("its lock file, ") + at + QStringLiteral(", belongs to the account ") + lock.owner() +
               QStringLiteral(" and cannot be read from this account (") + lock.reason() + QStringLiteral(").");
        todo = QStringLiteral(
            "Start the program from that account.  Or, when no program of that account is using the household, delete that file "
            "(it holds nothing of the household), then start the program again.");
        break;
    case Obstacle::CannotLock:
        what = QStringLiteral("its lock file, ") + at + QStringLiteral(", cannot be locked on the disk that holds it (") + lock.reason() +
               QStringLiteral("), as on some network drives.");
        todo = QStringLiteral(
            "While no program uses the household, copy its folder to a disk of this computer and start the program with that "
            "copy, or start the program on the computer that holds the folder.");
        break;
    case Obstacle::DiskFull:
        what = QStringLiteral("its lock file, ") + at + QStringLiteral(", cannot be made because the disk that holds it is full (") +
               lock.reason() + QStringLiteral(").");
        todo = kMakeRoom + QStringLiteral(", then start the program again.");
        break;
    case Obstacle::ReadOnlyDisk:
        what = QStringLiteral("its lock file, ") + at +
               QStringLiteral(", cannot be made because the disk that holds it is write-protected (") + lock.reason() +
               QStringLiteral(").");
        todo = QStringLiteral("Turn its write protection off (the switch of a memory stick), then start the program again.");
        break;
    case Obstacle::None:
    case Obstacle::CannotMake:
        what = QStringLiteral("its lock file, ") + at + QStringLiteral(", cannot be made (") + lock.reason() + QStringLiteral(").");
        todo = QStringLiteral(
            "Make sure this account can write into the household's folder (the folder's permissions), then start "
            "the program again.");
        break;
    }
    ShowHouseholdNotOpened(QStringLiteral("A restore, fresh start or backup of its files did not finish, and the program can neither "
                                          "complete it nor undo it: ") +
                           what + QStringLiteral("  Nothing was changed.  ") + todo +
                           QStringLiteral("  The unfinished change is settled then."));
}

void ShowHalfChanged(const std::exception& e) {
    const auto* app = dynamic_cast<const AppError*>(&e);
    const long number = app ? app->number() : 0;
    QString why, todo;
    if (number == files::kDiskFull) {
        why = QStringLiteral("its disk is full");
        todo = kMakeRoom;
    } else if (number == err::PermissionDenied) {
        why = QStringLiteral("its folder cannot be written to");
        todo = kMakeWritable;
    } else {
        why = QStringLiteral("the message before says why");
        todo = QStringLiteral("Make sure the household's folder can be written to and its disk has room");
    }
    ShowHouseholdNotOpened(QStringLiteral("A restore or fresh start of its files did not finish, and the program could neither "
                                          "complete it nor undo it just now: ") +
                           why + QStringLiteral(".  ") + todo +
                           QStringLiteral(", then start the program again: the unfinished change is settled then, and the household "
                                          "opens whole."));
}

void ShowRecordNotSettled(const QString& record) {
    ShowHouseholdNotOpened(QStringLiteral("A record of an unfinished change of its files, ") + files::shown(record) +
                           QStringLiteral(", could be neither followed nor set aside just now (the message before says why).  ") +
                           kMakeWritable +
                           QStringLiteral(", then start the program again: the record is set aside then, and the household opens."));
}

}  // namespace kv
