#include "startup/householdclaim.h"

#include "platform/apperror.h"
#include "platform/log.h"
#include "platform/services.h"
#include "session/globals.h"
#include "storage/filecopy.h"
#include "storage/householdlock.h"
#include "storage/journal.h"
#include "storage/paths.h"
#include "storage/recovery.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>
#include <optional>

namespace kv {

namespace {

const QByteArray kComeForward = QByteArrayLiteral("come forward\n");
const QByteArray kCameForward = QByteArrayLiteral("came forward\n");

// The running program of a household listens under a name made from the household's real path, so every
// path to one household meets the same program.
QString serverName() {
    const QString real = QFileInfo(ProgramFolder()).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("Kinvault-") + QString::fromLatin1(hash.left(24));
}

// Shows the program's windows in front, as far as the desktop lets a program do that.
void comeForward() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    }
}

// Asks the program running on the household to come forward, waiting up to `patience` milliseconds for
// it to listen: none when no program listens, else whether it said it came forward.
std::optional<bool> askToComeForward(int patience) {
    QLocalSocket socket;
    const QDeadlineTimer deadline(patience);
    for (;;) {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(1000)) break;
        if (deadline.hasExpired()) return std::nullopt;
        QThread::msleep(50);
    }
    socket.write(kComeForward);
    if (!socket.waitForBytesWritten(2000)) return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(5000)) answer += socket.readAll();
    return answer == kCameForward;
}

void showInUse(bool cameForward) {
    MsgBox(QStringLiteral("The household in ") + QDir::toNativeSeparators(ProgramFolder()) +
               QStringLiteral(" is already open in the program") +
               (cameForward ? QStringLiteral(", whose window was brought forward.") : QStringLiteral(".")) +
               QStringLiteral("  One household is kept by one running program at a time.  To open another household, "
                              "start the program with --folder and that household's folder."),
           vbOKOnly | vbInformation, QStringLiteral("Household In Use"));
}

// The steps that get the household open where its disk is full, or its folder cannot be written to.
const QString kMakeRoom = QStringLiteral("Make room on that disk (delete files that are not needed there, or empty the wastebasket)");
const QString kMakeWritable = QStringLiteral(
    "Make sure the household's folder can be written to (the write-protect switch of a memory stick, or the folder's permissions)");

// The household kept closed: it is named once, then why and the step that gets it open.
void showNotOpened(const QString& why) {
    MsgBox(QStringLiteral("The household in ") + files::shown(ProgramFolder()) + QStringLiteral(" was not opened.  ") + why,
           vbOKOnly | vbExclamation, QStringLiteral("Household Not Opened"));
}

// A change of the household's files was left unfinished and no lock can be made to settle it: what
// stands at the lock's name, and what the person can do about it.
void showUnsettleable(const files::HouseholdLock& lock) {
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
    showNotOpened(QStringLiteral("A restore, fresh start or backup of its files did not finish, and the program can neither "
                                 "complete it nor undo it: ") +
                  what + QStringLiteral("  Nothing was changed.  ") + todo + QStringLiteral("  The unfinished change is settled then."));
}

// A restore or fresh start that settling could neither complete nor undo just now, for the reason the
// error box before it gave.
void showHalfChanged(const std::exception& e) {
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
    showNotOpened(QStringLiteral("A restore or fresh start of its files did not finish, and the program could neither complete it "
                                 "nor undo it just now: ") +
                  why + QStringLiteral(".  ") + todo +
                  QStringLiteral(", then start the program again: the unfinished change is settled then, and the household opens "
                                 "whole."));
}

bool changeLeftUnfinished() { return files::existsNoFollow(files::journalPath()); }

}  // namespace

HouseholdClaim::HouseholdClaim() = default;
HouseholdClaim::~HouseholdClaim() = default;

bool HouseholdClaim::take() {
    // The lock lives in the household folder; a new household's folder is made here already.
    QDir().mkpath(ProgramFolder());
    auto lock = std::make_unique<files::HouseholdLock>();
    if (lock->state() == files::HouseholdLock::State::HeldElsewhere) {
        // A program that has only just taken the household may not be listening yet.
        showInUse(askToComeForward(3000).value_or(false));
        return false;
    }
    // The lock had or not, a program may be running on the household: its lock file was removed under it,
    // or it found none to be had when it started. Its server answers for it.
    if (const std::optional<bool> cameForward = askToComeForward(0)) {
        showInUse(*cameForward);
        return false;
    }
    if (!lock->held() && changeLeftUnfinished()) {
        showUnsettleable(*lock);
        return false;
    }
    if (lock->held()) m_lock = std::move(lock);
    // Nobody answered: a server's name left behind was left by a program that ended.
    QLocalServer::removeServer(serverName());
    listen();
    return true;
}

void HouseholdClaim::listen() {
    m_server = std::make_unique<QLocalServer>();
    QLocalServer* server = m_server.get();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* s = server->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
                if (!s->canReadLine()) return;
                if (s->readLine() == kComeForward) {
                    comeForward();
                    s->write(kCameForward);
                    s->flush();
                }
                s->disconnectFromServer();
            });
        }
    });
    // Without the server a later start is still refused where the lock holds; only this window cannot be
    // brought forward.
    if (!server->listen(serverName()))
        qCDebug(lcKinvault).noquote() << "the household's window cannot be called forward:" << server->errorString();
}

bool SettleUnfinishedChanges() {
    files::HouseholdLock lock;
    if (!lock.held()) {
        // Without a change pending, a household whose lock cannot be made opens, and every change of its
        // files says why it cannot run.
        if (!changeLeftUnfinished()) return true;
        if (lock.state() == files::HouseholdLock::State::Failed) {
            showUnsettleable(lock);
            return false;
        }
        // Another copy of the program is at work on the files: they stay as they are, and the household is
        // not opened half changed; the change is finished or settled by the time of a later start.
        MsgBox(QStringLiteral("Another copy of the program is changing the household's files.  An unfinished change of "
                              "those files was found and left as it is, and the household was not opened.  Start the "
                              "program again when the other copy has finished."),
               vbOKOnly | vbInformation, QStringLiteral("Unfinished Change Left Alone"));
        return false;
    }
    try {
        if (!files::settleLeftChanges()) {
            // A record that could be neither followed nor set aside (its box said so) stays for the next
            // start; what it names may be half changed, so the household is not opened over it.
            showNotOpened(QStringLiteral("A record of an unfinished change of its files, ") + files::shown(files::journalPath()) +
                          QStringLiteral(", could be neither followed nor set aside just now (the message before says why).  ") +
                          kMakeWritable +
                          QStringLiteral(", then start the program again: the record is set aside then, and the household opens."));
            return false;
        }
    } catch (const std::exception& e) {
        // The journal stays, and so does everything it names, for the next try.
        ShowErrorBox(e, QStringLiteral("Main Error"));
        // A restore or fresh start neither completed nor undone leaves the household neither old nor new:
        // opened so, what is added to it would be lost when the change is settled. A backup's change
        // leaves the household itself as it was.
        QString why;
        const std::optional<files::Journal> pending = changeLeftUnfinished() ? files::readJournal(files::journalPath(), why) : std::nullopt;
        if (pending && pending->kind != files::kBackup) {
            showHalfChanged(e);
            return false;
        }
        return true;
    }
    files::removeLeftovers();
    return true;
}

}  // namespace kv
