/*
 * A modal list of the attachments stored for one key, with buttons and a right-click menu to view,
 * add, copy out, delete and re-describe them. The rows come from the Attachments table for
 * mvBugNum, and each file lives read-only in the Attachments folder under a name built by
 * StoredName. Add and Delete change a row and its file inside one transaction and commit only once
 * the file step has worked, so row and file stay together. Form_Load fills the list, refill
 * reloads it after a change or a new key, and Form_Resize keeps the buttons pinned to the bottom
 * right and stretches the list.
 */
#include "records/frmattach.h"

#include "chrome/printout.h"
#include "platform/apperror.h"
#include "platform/log.h"
#include "platform/twips.h"
#include "session/globals.h"
#include "session/shared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace kv {

namespace {

// Error number used for every read, write, mode or open failure in this dialog.
constexpr long FileAccessError = 75;

// Design layout in twips.
constexpr int DesignWidth = 10020, DesignHeight = 4665;
// Design positions in twips; the list's bottom edge is at 480 + 3615 = 4095.
constexpr int ListLeft = 60, ListTop = 480, ListWidth = 9855, ListHeight = 3615;
constexpr int ButtonHeight = 375, ButtonWidth = 1035, EditDescWidth = 1395, ButtonGap = 105;
// 60 + 9855 - 1035 = 8880: Close lines up with the list's right edge.
constexpr int CloseLeft = ListLeft + ListWidth - ButtonWidth;
// 4095 + 60 = 4155, a 60-twip gap under the list.
constexpr int ButtonTop = ListTop + ListHeight + 60;

const QString kNoAttachment = QStringLiteral("No Attachment");
const QString kFileNotFound = QStringLiteral("File Not Found");

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// The last n characters, never splitting a character written as two UTF-16 units.
QString lastChars(const QString& s, int n) {
    // Walks back from the end one character at a time; a low surrogate preceded by a high one is
    // stepped over as a pair. For example, "notes.txt" with n = 4 gives ".txt", and a string
    // shorter than n comes back whole.
    qsizetype start = s.size();
    for (int taken = 0; taken < n && start > 0; ++taken) {
        --start;
        if (start > 0 && s.at(start).isLowSurrogate() && s.at(start - 1).isHighSurrogate()) --start;
    }
    return s.mid(start);
}

// Blanks only, as the key was built with them.
QString trimBlanks(const QString& s) {
    // Only spaces are cut, not tabs or other whitespace, so "  AB12 " becomes "AB12".
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

// A stored name names a file inside the store folder and nothing else, whatever the table holds.
bool isPlainName(const QString& name) {
    // Rejects empty names, "." and "..", and anything holding either slash, so folder + name
    // cannot leave the folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\'));
}

bool existsAt(const QString& path) {
    const QFileInfo fi(path);
    // A dangling link counts as present, since exists() follows the link and would report false.
    return fi.exists() || fi.isSymLink();
}

// The file's own mode bits. The "User" bits describe what the running user may do (everything, for an
// administrator) and would be written back as the owner's.
QFileDevice::Permissions modeOf(const QString& path) {
    // Only the owner, group and other bits survive, so a mode read here can be written back
    // without granting the owner what the current user happens to hold.
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

void setReadOnly(const QString& path) {
    // Clears all three write bits and keeps the rest, so the stored copy stays readable as before.
    const QFileDevice::Permissions writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!QFile::setPermissions(path, modeOf(path) & ~writeBits))
        throw AppError(FileAccessError, QStringLiteral("Path/File access error: ") + native(path));
}

// Removes a stored copy, read-only or not; false when it is still there (with its mode as it was).
bool removeStored(const QString& path) {
    // A link goes by itself; the mode calls below would reach the file it points to.
    if (QFileInfo(path).isSymLink()) return QFile::remove(path);
    // A read-only copy is made owner-writable first so its mode does not block the removal; a
    // failed removal puts the old mode back.
    const QFileDevice::Permissions before = modeOf(path);
    if (!(before & QFileDevice::WriteOwner)) QFile::setPermissions(path, before | QFileDevice::WriteOwner);
    if (QFile::remove(path)) return true;
    QFile::setPermissions(path, before);
    return false;
}

bool sameFolder(const QString& a, const QString& b) {
    // canonicalFilePath is empty for a path that does not exist, so two missing folders never
    // count as the same.
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// Copies a file into the file the export's check reached, replacing it only once the whole copy is written.
void copyOut(const QString& from, const files::ExportTarget& to) {
    // The source is opened before the target is touched, so an unreadable source leaves the target
    // as it was.
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw AppError(FileAccessError, QStringLiteral("Path/File access error: ") + native(from) + QStringLiteral(" (") +
                                            in.errorString() + QLatin1Char(')'));
    to.write([&] {
        // Each call reads up to 1 << 20 bytes; an empty read that carries a device error is raised
        // as error 75 instead of being handed on as an empty chunk.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            throw AppError(FileAccessError, QStringLiteral("Path/File access error: ") + native(to.chosen()) + QStringLiteral(" (") +
                                                in.errorString() + QLatin1Char(')'));
        return chunk;
    });
}

}  // namespace

// Builds the widgets in design twips, wires each button and menu item to its handler, and records
// the distances Form_Resize keeps.
frmAttach::frmAttach() : Form(QStringLiteral("frmAttach"), false) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Kinsheaf Attachments"));
    setFont(ScreenFont());

    lblBugNum = new QLabel(QStringLiteral("FileName:"), this);
    lblBugNum->setObjectName(QStringLiteral("lblBugNum"));
    // It shows the member's name as typed, never as markup.
    lblBugNum->setTextFormat(Qt::PlainText);
    placeTw(lblBugNum, 120, 120, 4575, 255);

    lvAttach = new QTreeWidget(this);
    lvAttach->setObjectName(QStringLiteral("lvAttach"));
    lvAttach->setColumnCount(6);
    lvAttach->setHeaderLabels({QStringLiteral("FileName"), QStringLiteral("FilePath"), QStringLiteral("Type"),
                               QStringLiteral("FileDescription"), QStringLiteral("OldFileName"), QStringLiteral("Seq")});
    lvAttach->setRootIsDecorated(false);
    lvAttach->setItemsExpandable(false);
    lvAttach->setUniformRowHeights(true);
    lvAttach->setAllColumnsShowFocus(true);
    lvAttach->setSelectionMode(QAbstractItemView::SingleSelection);
    lvAttach->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvAttach->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvAttach->header()->setStretchLastSection(false);
    lvAttach->header()->setSectionsMovable(false);
    // The file name, folder and original name are kept in hidden columns for the handlers to read;
    // only type, description and sequence are visible.
    lvAttach->setColumnHidden(colFileName, true);
    lvAttach->setColumnHidden(colFilePath, true);
    lvAttach->setColumnHidden(colOldFileName, true);
    placeTw(lvAttach, ListLeft, ListTop, ListWidth, ListHeight);
    // The filter on the viewport catches right-button releases for the menu and left double-clicks
    // for viewing.
    lvAttach->viewport()->installEventFilter(this);

    const auto button = [this](const char* name, const QString& caption, const QString& tip, int width) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        if (!tip.isEmpty()) b->setToolTip(tip);
        b->resize(tw(width), tw(ButtonHeight));
        return b;
    };
    // Created in tab order after the list; placed right to left.
    cmdView = button("cmdView", QStringLiteral("&View..."), QStringLiteral("View the highlighted attachment."), ButtonWidth);
    cmdAdd = button("cmdAdd", QStringLiteral("&Add..."), QStringLiteral("Add a new attachment."), ButtonWidth);
    cmdCopy = button("cmdCopy", QStringLiteral("Co&py..."), QStringLiteral("Copy the highlighted attachment."), ButtonWidth);
    cmdDelete = button("cmdDelete", QStringLiteral("&Delete..."), QStringLiteral("Delete the highlighted attachment."), ButtonWidth);
    cmdEditDesc = button("cmdEditDesc", QStringLiteral("&Edit Desc..."),
                         QStringLiteral("Edit the description for the highlighted attachment."), EditDescWidth);
    cmdClose = button("cmdClose", QStringLiteral("&Close"), QString(), ButtonWidth);
    // Right to left from Close at 8880: View at 7740, Add at 6600, Copy at 5460, Delete at 4320,
    // and the wider Edit Desc at 2820, with 105 twips between each.
    int left = CloseLeft;
    placeTw(cmdClose, left, ButtonTop, ButtonWidth, ButtonHeight);
    for (QPushButton* b : {cmdView, cmdAdd, cmdCopy, cmdDelete, cmdEditDesc}) {
        const int w = b == cmdEditDesc ? EditDescWidth : ButtonWidth;
        left -= ButtonGap + w;
        placeTw(b, left, ButtonTop, w, ButtonHeight);
    }
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] { cmdCopy_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdEditDesc, &QPushButton::clicked, this, [this] { cmdEditDesc_Click(); });

    mnuPopupMenu = new QMenu(QStringLiteral("PopupMenu"), this);
    mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));
    const auto item = [this](const char* name, const QString& caption, void (frmAttach::*handler)()) {
        QAction* a = mnuPopupMenu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mnuView = item("mnuView", QStringLiteral("View"), &frmAttach::mnuView_Click);
    mnuAdd = item("mnuAdd", QStringLiteral("Add"), &frmAttach::mnuAdd_Click);
    mnuCopy = item("mnuCopy", QStringLiteral("Copy"), &frmAttach::mnuCopy_Click);
    mnuDelete = item("mnuDelete", QStringLiteral("Delete"), &frmAttach::mnuDelete_Click);
    mnuEditDesc = item("mnuEditDesc", QStringLiteral("Edit Description"), &frmAttach::mnuEditDesc_Click);

    // What the resizing keeps: the margins and the distance of the buttons from the bottom.
    m_W0 = DesignWidth;
    m_H0 = DesignHeight;
    // With the design numbers: m_M = 10020 - 60 - 9855 = 105, m_D = 4665 - 4155 = 510, m_R = 10020
    // - 8880 - 1035 = 105.
    m_listTop = ListTop;
    m_M = DesignWidth - ListLeft - ListWidth;
    m_D = DesignHeight - ButtonTop;
    m_R = DesignWidth - CloseLeft - ButtonWidth;
    m_G = CloseLeft - (CloseLeft - ButtonGap - ButtonWidth) - ButtonWidth + 40;

    // The design size is also the smallest size the dialog may take.
    setMinimumSize(tw(m_W0), tw(m_H0));
    resize(tw(m_W0), tw(m_H0));
    msAttachDir = AttachDir();
}

QString frmAttach::AttachDir() { return ProgramPath(QStringLiteral("Attachments")) + QLatin1Char('/'); }

// For key "  AB12 ", n = 3 and "notes.txt" the name is "AB12_3.txt"; only the last four characters
// of the title are kept, which is the extension when it has three letters.
QString frmAttach::StoredName(const QString& key, int n, const QString& fileTitle) {
    QString name = trimBlanks(key) + QLatin1Char('_') + QString::number(n) + lastChars(fileTitle, 4);
    // The name must stay one file inside the store folder on every system the folder may be restored to.
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return name;
}

void frmAttach::SetBugNum(const QString& key) {
    // Compared before the assignment so that setting the same key again does not reload.
    const bool changed = key != mvBugNum;
    mvBugNum = key;
    // A key other than the one loaded must not leave the rows of the old key on show.
    if (changed && IsLoaded()) refill();
}

// ---------------------------------------------------------------- loading and the list

void frmAttach::Form_Load() {
    try {
        // The key comes from the shared global at load time, replacing any key set earlier through
        // SetBugNum.
        mvBugNum = gvAttachmentKey.toString();
        PopulateListView();
        lblBugNum->setText(QStringLiteral("Name: ") + gsPersonName);
        msAttachDir = AttachDir();
        // The first row is made current so the buttons act on something without a click.
        if (lvAttach->topLevelItemCount() > 0) lvAttach->setCurrentItem(lvAttach->topLevelItem(0));
        lvAttach->setFocus();
    } catch (...) {
        // Loading ends quietly; the dialog shows what it has.
        LogCaught("loading the attachments dialog");
    }
}

// Appends rows without clearing; refill clears first. The folder column gets the current store
// folder rather than the filePath stored in the row, and a null SeqNum shows as empty.
void frmAttach::PopulateListView() {
    try {
        const QVector<QVariantList> rows =
            Db().rows(QStringLiteral("SELECT fileName, FileType, fileDesc, OldFileName, SeqNum FROM Attachments "
                                     "WHERE BugNum = ? ORDER BY SeqNum, ID"),
                      {mvBugNum});
        const QString dir = AttachDir();
        for (const QVariantList& r : rows) {
            auto* it = new QTreeWidgetItem(lvAttach);
            it->setText(colFileName, r[0].toString());
            it->setText(colFilePath, dir);
            it->setText(colType, r[1].toString());
            it->setText(colDescription, r[2].toString());
            it->setText(colOldFileName, r[3].toString());
            it->setText(colSeq, r[4].isNull() ? QString() : QString::number(r[4].toLongLong()));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Error in PopulateListView Process"));
    }
}

void frmAttach::refill() {
    lvAttach->clear();
    PopulateListView();
    if (lvAttach->topLevelItemCount() > 0) lvAttach->setCurrentItem(lvAttach->topLevelItem(0));
    lvAttach->setFocus();
}

// With no current item the first row stands in, so the result is null only when the list is empty.
QTreeWidgetItem* frmAttach::selectedRow() const {
    if (lvAttach->topLevelItemCount() == 0) return nullptr;
    QTreeWidgetItem* it = lvAttach->currentItem();
    return it ? it : lvAttach->topLevelItem(0);
}

QString frmAttach::selectedPath() const {
    const QTreeWidgetItem* it = selectedRow();
    return it ? it->text(colFilePath) + it->text(colFileName) : QString();
}

// ---------------------------------------------------------------- add

void frmAttach::cmdAdd_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    try {
        // cdDialog is shared with Copy: title, filter and name are cleared so nothing from an
        // earlier copy carries over, while defaultExt and filterIndex stay as they were.
        cdDialog.save = false;
        cdDialog.initialDir = ProgramFolder();
        cdDialog.title.clear();
        cdDialog.filter.clear();
        cdDialog.fileName.clear();
        const FileDialogResult chosen = services().fileDialog(cdDialog);
        if (chosen.cancelled) {
            MsgBox(QStringLiteral("Process has been canceled.  No attachment was added."), vbOKOnly | vbInformation,
                   QStringLiteral("Process Canceled"));
            return;
        }
        if (chosen.path.isEmpty()) {
            MsgBox(QStringLiteral("No filename was entered. No attachment was added."), vbOKOnly | vbInformation,
                   QStringLiteral("No Filename"));
            return;
        }
        const QString title = chosen.fileTitle();
        // A file that cannot be read is reported before the person types a description for it.
        QFile source(chosen.path);
        // isFile also rejects a folder, which would otherwise fail later at the copy.
        if (!QFileInfo(chosen.path).isFile()) throw AppError(err::FileNotFound, QStringLiteral("File not found: ") + native(chosen.path));
        if (!source.open(QIODevice::ReadOnly))
            throw AppError(FileAccessError, QStringLiteral("Path/File access error: ") + native(chosen.path));
        source.close();
        // A cancelled box returns empty text, and the attachment is still added with an empty
        // description.
        const QString description =
            InputBox(QStringLiteral("Please enter a description of the attachment."), QStringLiteral("Attachment Description"), QString());
        addAttachment(chosen.path, title, description);
        refill();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Error in Add Process"));
    }
}

QString frmAttach::addAttachment(const QString& source, const QString& fileTitle, const QString& description) {
    // The row and the file come together: the copy is made first, under the name chosen inside the
    // transaction, and removed again when its row cannot be committed.
    Connection& db = Db();
    Transaction t(db);
    // The highest sequence number so far for this key, 0 when it has none.
    const qint64 m =
        db.scalar(QStringLiteral("SELECT COALESCE(MAX(SeqNum), 0) FROM Attachments WHERE BugNum = ?"), {mvBugNum}).toLongLong();
    if (!QFileInfo(msAttachDir).isDir()) throw AppError(err::PathNotFound, QStringLiteral("Path not found: ") + native(msAttachDir));
    // n starts one past that and climbs until the name is free both in the table, for any key, and
    // in the folder; the row's SeqNum stays m + 1 even when a higher n was needed.
    qint64 n = m + 1;
    QString name;
    for (;; ++n) {
        name = StoredName(mvBugNum, static_cast<int>(n), fileTitle);
        if (db.scalar(QStringLiteral("SELECT Count(*) FROM Attachments WHERE fileName = ?"), {name}).toLongLong() > 0) continue;
        if (existsAt(msAttachDir + name)) continue;
        break;
    }
    const QString target = msAttachDir + name;
    // QFile::copy writes a temporary file and renames it: a failed copy leaves nothing behind.
    QFile in(source);
    // The copy never overwrites, because the loop above chose a name with nothing at that path.
    if (!in.copy(target))
        throw AppError(FileAccessError, QStringLiteral("Path/File access error: ") + native(target) + QStringLiteral(" (") +
                                            in.errorString() + QLatin1Char(')'));
    try {
        // Marked read-only before the row goes in; a failure here or in the insert removes the
        // copy and rethrows with the transaction left uncommitted.
        setReadOnly(target);
        db.execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum, fileName, filePath, FileType, fileDesc, OldFileName) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {mvBugNum, m + 1, name, msAttachDir, lastChars(name, 3), description, fileTitle});
        t.commit();
    } catch (...) {
        removeStored(target);
        throw;
    }
    return name;
}

// ---------------------------------------------------------------- view and copy

void frmAttach::cmdView_Click() {
    if (lvAttach->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("There is no attachment available to view."), vbOKOnly | vbInformation, kNoAttachment);
        return;
    }
    try {
        QString p;
        bool found = false;
        {
            // The busy pointer ends with this block, before any message box or the desktop handler
            // opens.
            BusyPointer busy;
            const QTreeWidgetItem* it = selectedRow();
            p = selectedPath();
            // A stored name that could point outside the folder is treated as missing and never
            // opened.
            found = isPlainName(it->text(colFileName)) && QFileInfo(p).isFile();
        }
        if (!found) {
            MsgBox(native(p) + QStringLiteral(" does not exist."), vbOKOnly | vbInformation, kFileNotFound);
            return;
        }
        // The desktop opens the document with the program it uses for its type; nothing waits for it.
        if (!services().openDocument(p))
            throw AppError(FileAccessError, QStringLiteral("Path/File access error: no program could open ") + native(p));
        lvAttach->setFocus();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Error in View Process"));
    }
}

// The same checks and messages as the View button.
void frmAttach::lvAttach_DblClick() { cmdView_Click(); }

void frmAttach::cmdCopy_Click() {
    if (lvAttach->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("There is no attachment available to copy."), vbOKOnly | vbInformation, kNoAttachment);
        return;
    }
    try {
        const QTreeWidgetItem* it = selectedRow();
        const QString s = selectedPath();
        // The same guard as View: the source must be a plain name of an existing file.
        if (!isPlainName(it->text(colFileName)) || !QFileInfo(s).isFile()) {
            MsgBox(native(s) + QStringLiteral(" does not exist."), vbOKOnly | vbInformation, kFileNotFound);
            return;
        }
        cdDialog.save = true;
        // The copy is the person's file: the dialog opens where they keep theirs, as the exports' do.
        cdDialog.initialDir = ExportFolder();
        cdDialog.title = QStringLiteral("Save ") + native(s) + QStringLiteral(" As");
        cdDialog.fileName = it->text(colFileName);
        const FileDialogResult chosen = services().fileDialog(cdDialog);
        // A cancelled dialog or an empty path ends the copy without a message.
        if (chosen.cancelled || chosen.path.isEmpty()) return;
        const QFileInfo target(chosen.path);
        // Stored copies are read-only: a copy never replaces one, nor any other read-only file.
        if (sameFolder(target.absolutePath(), msAttachDir)) throw AppError(err::PermissionDenied, QStringLiteral("Permission denied"));
        // The household's other files are never overwritten by a copy.
        const auto out = ExportTargetFor(chosen.path);
        // An empty result ends the copy without a message.
        if (!out) return;
        if (out->readOnly()) throw AppError(err::PermissionDenied, QStringLiteral("Permission denied"));
        copyOut(s, *out);
        lvAttach->setFocus();
    } catch (const AppError& e) {
        // An AppError is shown as its number and description; permission errors get the read-only
        // hint added.
        QString text = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        if (e.number() == err::PermissionDenied) text += QStringLiteral(".\r\nFile may be read only.");
        MsgBox(text, vbOKOnly | vbInformation, QStringLiteral("Error in Copy Process"));
    } catch (const std::exception& e) {
        // Any other failure is reported under the database failure number with its what() text.
        MsgBox(QString::number(err::DatabaseFailure) + QStringLiteral(" - ") + QString::fromUtf8(e.what()), vbOKOnly | vbInformation,
               QStringLiteral("Error in Copy Process"));
    }
}

// ---------------------------------------------------------------- delete and describe

void frmAttach::cmdDelete_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    if (lvAttach->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("There is no attachment available to delete."), vbOKOnly | vbInformation, kNoAttachment);
        return;
    }
    try {
        const QTreeWidgetItem* it = selectedRow();
        // Name and path are read before the confirmation so the question and the action refer to
        // the same row.
        const QString n = it->text(colFileName);
        const QString path = it->text(colFilePath) + n;
        if (MsgBox(QStringLiteral("Do you want to delete the highlighted attachment?"), vbYesNo,
                   QStringLiteral("Delete File Confirmation")) != vbYes)
            return;
        // The rows go only when the file went too: a file that cannot be removed keeps its rows.
        Connection& db = Db();
        Transaction t(db);
        // The rows go by stored file name, whatever key they belong to.
        db.execute(QStringLiteral("DELETE FROM Attachments WHERE fileName = ?"), {n});
        // A name that is not plain or a file that is already gone does not stop the rows from
        // being deleted; only a present file that cannot be removed throws before the commit.
        if (isPlainName(n) && existsAt(path) && !removeStored(path))
            throw AppError(err::PermissionDenied, QStringLiteral("Permission denied: ") + native(path));
        t.commit();
        refill();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Error in Delete Process"));
    }
}

void frmAttach::cmdEditDesc_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    // The same login check runs again inside; the menu item needs it on its own.
    mnuEditDesc_Click();
}

void frmAttach::mnuEditDesc_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    if (lvAttach->topLevelItemCount() == 0) {
        MsgBox(QStringLiteral("There is no description available to edit."), vbOKOnly | vbInformation, QStringLiteral("No Description"));
        return;
    }
    try {
        QTreeWidgetItem* it = selectedRow();
        const QString n = it->text(colFileName);
        const QString answer = InputBox(QStringLiteral("Enter the corrected file description."), QStringLiteral("Edit File Description"),
                                        it->text(colDescription));
        // Empty text, whether typed or from cancelling, leaves the description as it was, so it
        // cannot be cleared here.
        if (answer.isEmpty()) return;
        Db().execute(QStringLiteral("UPDATE Attachments SET fileDesc = ? WHERE fileName = ?"), {answer, n});
        // The row text is updated in place instead of reloading the list, keeping the selection
        // where it is.
        it->setText(colDescription, answer);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Error in Edit Description Process"));
    }
}

void frmAttach::cmdClose_Click() { Unload(); }

// ---------------------------------------------------------------- mouse and layout

void frmAttach::lvAttach_MouseUp(int button, const QPoint& globalPos) {
    // Button 2 is the right button, as eventFilter passes it; other buttons do nothing.
    if (button == 2) mnuPopupMenu->popup(globalPos);
}

bool frmAttach::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lvAttach->viewport()) {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::RightButton) lvAttach_MouseUp(2, me->globalPosition().toPoint());
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton) {
                // The row under the pointer becomes current before viewing; a double-click on
                // empty space views the current or first row.
                if (QTreeWidgetItem* it = lvAttach->itemAt(me->position().toPoint())) lvAttach->setCurrentItem(it);
                lvAttach_DblClick();
                // The double-click is consumed so the tree does not act on it as well.
                return true;
            }
        }
    }
    return Form::eventFilter(watched, e);
}

void frmAttach::Form_Resize() {
    if (isMinimized()) return;
    // Width and height never go below the design size, so a smaller window keeps the design
    // layout.
    const int W = std::max(ScaleWidth(), m_W0);
    const int H = std::max(ScaleHeight(), m_H0);
    const int top = H - m_D;
    int left = W - ButtonWidth - m_R;
    cmdClose->move(tw(left), tw(top));
    for (QPushButton* b : {cmdView, cmdAdd, cmdCopy, cmdDelete, cmdEditDesc}) {
        // Button widths are read in pixels and turned back into twips for the arithmetic.
        left -= m_G + toTwips(b->width());
        b->move(tw(left), tw(top));
    }
    const int listLeft = toTwips(lvAttach->x());
    const int listWidth = W - m_M - listLeft;
    // At design size the height is 4665 - 480 - 510 - 60 = 3615, the list's design height.
    placeTw(lvAttach, listLeft, m_listTop, listWidth, H - m_listTop - m_D - 60);
    lvAttach->setColumnWidth(colFileName, 0);
    lvAttach->setColumnWidth(colFilePath, 0);
    lvAttach->setColumnWidth(colType, tw(700));
    // Description takes what is left after 1485 twips for the two 700-twip columns and the border;
    // at design width that is 9855 - 1485 = 8370.
    lvAttach->setColumnWidth(colDescription, tw(listWidth - 1485));
    lvAttach->setColumnWidth(colOldFileName, 0);
    lvAttach->setColumnWidth(colSeq, tw(700));
}

}  // namespace kv
