/*
 * Exercises the attachments dialog frmAttach inside a temporary program folder that holds a
 * database and an Attachments store, with message boxes, input prompts, file dialogs and document
 * opening scripted and recorded through the fixture's boxes. Each case sets gvAttachmentKey and
 * gbLoggedIn, opens the dialog through FormInstance, drives its commands by slot, button or
 * action, and then checks the Attachments rows, the files in the store and the boxes shown. Cases
 * cover generated stored names, read-only stored copies, adds that are refused or fail part way,
 * awkward names, copying out to protected places, deleting links and undeletable entries, the
 * empty list, the layout in twips, and the marriage screen opening the dialog modally.
 */
#include "chrome/printout.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "records/frmattach.h"
#include "records/frmmarriage.h"
#include "session/globals.h"
#include "support/householdfiles.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

// Most cases attach to this key, and generated stored names start with it, followed by "_" and the
// sequence number.
const QString Key = QStringLiteral("Mar_3_17");

// One Attachments row, with its fields in the column order storedRows selects.
struct Stored {
    QString bugNum, fileName, filePath, fileType, fileDesc, oldFileName;
    qint64 seqNum;
};

// Rows come back in ID order whatever their key, so constLast is the newest row and constFirst the
// oldest.
QVector<Stored> storedRows() {
    QVector<Stored> out;
    for (const QVariantList& r : Db().rows(
             QStringLiteral("SELECT BugNum, fileName, filePath, FileType, fileDesc, OldFileName, SeqNum FROM Attachments ORDER BY ID")))
        out.push_back(
            {r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString(), r[5].toString(), r[6].toLongLong()});
    return out;
}

// Hidden entries and folders are listed as well and sorted by name, so any leftover file or folder
// in the store makes a comparison fail.
QStringList storeFiles(const TempProgramFolder& pf) {
    return QDir(pf.path(QStringLiteral("Attachments")))
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Puts a row in the database with type pdf and original name x.pdf, but writes no file to the
// store; cases that need the file write it themselves.
void addRow(const QString& key, int seq, const QString& fileName, const QString& desc = QString()) {
    Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum, fileName, FileType, fileDesc, OldFileName) "
                                "VALUES (?, ?, ?, 'pdf', ?, 'x.pdf')"),
                 {key, seq, fileName, desc});
}

// A file the person picks, outside the program folder.
QString source(const TempProgramFolder& pf, const QString& name, const QByteArray& content = "document body") {
    // mkpath leaves an existing picked folder alone, so several sources can share it; a file with
    // the same name is overwritten.
    QDir(pf.path()).mkpath(QStringLiteral("picked"));
    const QString p = pf.path(QStringLiteral("picked/") + name);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return p;
}

frmAttach* openDialog(const QString& key = Key) {
    // The dialog takes its key from this global when it is created, so the key must be set before
    // FormInstance is called.
    gvAttachmentKey = key;
    return FormInstance<frmAttach>();
}

// Picks the file, answers the description and adds it.
void add(TempProgramFolder& pf, frmAttach* f, const QString& path, const QString& description = QString()) {
    // Both answers are queued before the click because cmdAdd_Click asks for them while it runs; a
    // null description stands for a cancelled input box.
    pf.boxes.chooseFile(path);
    pf.boxes.inputAnswers.push_back(description);
    f->cmdAdd_Click();
}

QStringList listed(const frmAttach* f, int column) {
    QStringList out;
    for (int i = 0; i < f->lvAttach->topLevelItemCount(); ++i) out << f->lvAttach->topLevelItem(i)->text(column);
    return out;
}

QString storePath(const TempProgramFolder& pf, const QString& name) { return pf.path(QStringLiteral("Attachments/") + name); }

// A program folder with the person logged in.
struct Folder : TempProgramFolder {
    // Every case starts logged in; cases that need to be logged out clear gbLoggedIn after the
    // folder is built.
    Folder() { gbLoggedIn = true; }
};

constexpr QFileDevice::Permissions AnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The file's own mode, without the bits that describe the running user's rights.
int modeOf(const QString& path) {
    // The user bits depend on who runs the test, so removing them lets the owner, group and other
    // bits be compared exactly; for example, a file with ReadOwner and WriteOwner read by its
    // owner also carries ReadUser and WriteUser, and comes back as ReadOwner and WriteOwner only.
    return int(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
}

// The content of a file, empty when there is none.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing target and an empty one compare
    // alike.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Each case builds its own Folder, so rows and stored files do not carry over from one case to the
// next.
class TestAttach : public QObject {
    Q_OBJECT
private slots:
    void addsUnderGeneratedNames_data() {
        QTest::addColumn<QStringList>("existing");     // "key|seq|fileName" rows already stored
        QTest::addColumn<QString>("orphan");           // a file already in the store without a row
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("seq");
        QTest::addColumn<QString>("type");
        QTest::newRow("first") << QStringList() << QString() << "Deed.pdf" << "Mar_3_17_1.pdf" << 1 << "pdf";
        // The new sequence number is one above the highest for the key, 4 after 1 and 3, not the
        // gap at 2.
        QTest::newRow("after 1 and 3") << QStringList{"Mar_3_17|1|Mar_3_17_1.pdf", "Mar_3_17|3|Mar_3_17_3.pdf"} << QString() << "Deed.pdf"
                                       << "Mar_3_17_4.pdf" << 4 << "pdf";
        // A file already in the store takes the name: the row still gets sequence 1, but the name
        // moves on to _2, so the name's number and SeqNum can differ.
        QTest::newRow("orphan file") << QStringList() << "Mar_3_17_1.pdf" << "Deed.pdf" << "Mar_3_17_2.pdf" << 1 << "pdf";
        // A name used under another key is also avoided, while the sequence number counts only
        // this key's rows.
        QTest::newRow("name under another key") << QStringList{"Mar_9_9|1|Mar_3_17_1.pdf"} << QString() << "Deed.pdf"
                                                << "Mar_3_17_2.pdf" << 1 << "pdf";
        // The last four characters of the picked name are added after key_seq, so "Passport" gives
        // "Mar_3_17_1port", and the type is the last three characters of the stored name, "ort".
        QTest::newRow("no extension") << QStringList() << QString() << "Passport" << "Mar_3_17_1port" << 1 << "ort";
        // "Will.docx" adds "docx" with no dot, so the type is "ocx".
        QTest::newRow("four-letter extension") << QStringList{"Mar_3_17|1|Mar_3_17_1.pdf"} << QString() << "Will.docx"
                                               << "Mar_3_17_2docx" << 2 << "ocx";
        // A name shorter than four characters is added whole, and the type "1ab" reaches back into
        // the sequence number.
        QTest::newRow("short name") << QStringList() << QString() << "ab" << "Mar_3_17_1ab" << 1 << "1ab";
        // A character written as two UTF-16 units is never cut in half (the name would not round-trip).
        QTest::newRow("emoji") << QStringList() << QString()
                               << QString::fromUtf8(
                                      "Scan\xF0\x9F\x98\x80"
                                      "abc")
                               << QString::fromUtf8(
                                      "Mar_3_17_1\xF0\x9F\x98\x80"
                                      "abc")
                               << 1 << "abc";
    }
    void addsUnderGeneratedNames() {
        QFETCH(QStringList, existing);
        QFETCH(QString, orphan);
        QFETCH(QString, picked);
        QFETCH(QString, name);
        QFETCH(int, seq);
        QFETCH(QString, type);
        Folder pf;
        for (const QString& e : existing) {
            const QStringList p = e.split(QLatin1Char('|'));
            addRow(p[0], p[1].toInt(), p[2]);
        }
        // A file is placed in the store with no row, so the generated name has to step over it.
        if (!orphan.isEmpty()) pf.write(QStringLiteral("Attachments/") + orphan, "left over");
        auto* f = openDialog();
        add(pf, f, source(pf, picked, "the deed"), QStringLiteral("House deed"));

        // Any box the script did not plan for is printed in the failure message.
        QVERIFY2(pf.boxes.unexpectedBoxes().isEmpty(), qPrintable(pf.boxes.unexpectedBoxes().join('\n')));
        const Stored r = storedRows().constLast();
        QCOMPARE(r.fileName, name);
        QCOMPARE(r.seqNum, qint64(seq));
        QCOMPARE(r.fileType, type);
        QCOMPARE(r.bugNum, Key);
        QCOMPARE(r.oldFileName, picked);
        QCOMPARE(r.fileDesc, QStringLiteral("House deed"));
        // filePath holds the store folder with its trailing slash; the file name is kept apart in
        // fileName.
        QCOMPARE(r.filePath, pf.path(QStringLiteral("Attachments/")));
        QCOMPARE(pf.read(QStringLiteral("Attachments/") + name), QByteArray("the deed"));
        // The stored copy is left with no write bit at all.
        QVERIFY(!(QFile::permissions(storePath(pf, name)) & AnyWrite));
        QVERIFY(listed(f, frmAttach::colFileName).contains(name));
        // After the add the list is rebuilt and its first row is made current, not necessarily the
        // row just added.
        QCOMPARE(f->lvAttach->currentItem(), f->lvAttach->topLevelItem(0));
        QCOMPARE(pf.boxes.inputPrompts, QStringList{QStringLiteral("Please enter a description of the attachment.")});
        // The pick dialog opens in the program folder and asks for a file to open, not to save.
        QCOMPARE(pf.boxes.fileRequests.constFirst().initialDir, pf.path());
        QVERIFY(!pf.boxes.fileRequests.constFirst().save);
    }

    void storedCopyKeepsItsOtherAttributes_data() {
        QTest::addColumn<int>("sourcePerms");
        QTest::addColumn<int>("storedPerms");
        const int r = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
        const int w = QFileDevice::WriteOwner;
        const int x = QFileDevice::ExeOwner;
        QTest::newRow("writable") << (r | w) << r;
        QTest::newRow("read-only already") << r << r;
        // Only the write bits are cleared; the owner's execute bit is kept.
        QTest::newRow("executable") << (r | w | x) << (r | x);
    }
    void storedCopyKeepsItsOtherAttributes() {
        QFETCH(int, sourcePerms);
        QFETCH(int, storedPerms);
        Folder pf;
        const QString src = source(pf, QStringLiteral("Deed.pdf"));
        QFile::setPermissions(src, QFileDevice::Permissions(sourcePerms));
        auto* f = openDialog();
        add(pf, f, src);
        QCOMPARE(modeOf(storePath(pf, QStringLiteral("Mar_3_17_1.pdf"))), storedPerms);
        QCOMPARE(modeOf(src), sourcePerms);      // the person's own file is untouched
        // add queues a null answer, which is taken as a cancelled description and stored as an
        // empty one.
        QCOMPARE(storedRows().constFirst().fileDesc, QString());   // the description box was cancelled
    }

    void addThatDoesNotHappen_data() {
        QTest::addColumn<bool>("loggedIn");
        // choice 1 returns an empty file name from the dialog instead of cancelling it.
        QTest::addColumn<int>("choice");                // 0 cancel, 1 empty name
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("cancelled") << true << 0 << "Process Canceled" << "Process has been canceled.  No attachment was added.";
        QTest::newRow("no name") << true << 1 << "No Filename" << "No filename was entered. No attachment was added.";
        // Not being logged in is refused before the file dialog, with a box whose text is not
        // checked.
        QTest::newRow("not logged in") << false << 1 << "Invalid Login" << QString();
    }
    void addThatDoesNotHappen() {
        QFETCH(bool, loggedIn);
        QFETCH(int, choice);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Folder pf;
        // Set after Folder, whose constructor logs in.
        gbLoggedIn = loggedIn;
        auto* f = openDialog();
        if (choice == 0) pf.boxes.cancelFileDialog();
        else pf.boxes.chooseFile(QString());
        f->cmdAdd_Click();
        QCOMPARE(titles(pf), QStringList{title});
        QCOMPARE(pf.boxes.boxes[0].style, int(vbOKOnly | vbInformation));
        if (!text.isEmpty()) QCOMPARE(pf.boxes.boxes[0].text, text);
        // No description is asked for in any of these cases, so no input box is shown.
        QVERIFY(pf.boxes.inputPrompts.isEmpty());
        QVERIFY(storedRows().isEmpty());
        QVERIFY(storeFiles(pf).isEmpty());
    }

    // A failure at any point of an add leaves neither a row without its file nor a file without its row.
    void failedAddLeavesNothing_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("askedForDescription");
        // The store folder is replaced by a file, so copying fails after the description has been
        // asked for.
        QTest::newRow("store folder is a file") << "folder" << true;
        // The trigger makes the insert fail with a database error after the file work has already
        // started.
        QTest::newRow("row refused") << "trigger" << true;
        // The picked file is deleted, so the add fails before the description is asked for.
        QTest::newRow("picked file vanished") << "source" << false;
    }
    void failedAddLeavesNothing() {
        QFETCH(QString, fault);
        QFETCH(bool, askedForDescription);
        Folder pf;
        // An earlier attachment with its file must come through each failure untouched.
        addRow(Key, 1, QStringLiteral("Mar_3_17_1.pdf"));
        pf.write(QStringLiteral("Attachments/Mar_3_17_1.pdf"), "first");
        QString src = source(pf, QStringLiteral("Deed.pdf"));
        if (fault == QLatin1String("folder")) {
            QDir(pf.path(QStringLiteral("Attachments"))).removeRecursively();
            pf.write(QStringLiteral("Attachments"), "not a folder");
        } else if (fault == QLatin1String("trigger")) {
            Db().executeScript(
                QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Attachments "
                               "BEGIN SELECT RAISE(ABORT, 'disk is full'); END;"));
        } else {
            QFile::remove(src);
        }
        auto* f = openDialog();
        // Taken after the dialog opens, so only changes made by the add itself count.
        const QStringList filesBefore = storeFiles(pf);
        add(pf, f, src, QStringLiteral("lost?"));

        QCOMPARE(titles(pf), QStringList{QStringLiteral("Error in Add Process")});
        QCOMPARE(pf.boxes.boxes[0].style, int(vbCritical));
        QCOMPARE(pf.boxes.inputPrompts.size(), askedForDescription ? 1 : 0);
        QCOMPARE(storedRows().size(), 1);
        QCOMPARE(storeFiles(pf), filesBefore);
        QCOMPARE(listed(f, frmAttach::colFileName), QStringList{QStringLiteral("Mar_3_17_1.pdf")});
        // No transaction is left open by the failed add.
        QVERIFY(!Db().inTransaction());
    }

    // Names that would break a statement joined from texts, and descriptions with quotes, go the whole way.
    void awkwardNamesRoundTrip_data() {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("description");
        QTest::newRow("apostrophe") << "O'Brien's deed.pdf" << "Ann's \"best\" copy";
        QTest::newRow("blanks") << "my  scan 2.jpeg" << " two  blanks ";
        // The text looks like a statement so that only a description passed as a value is stored
        // unchanged.
        QTest::newRow("ampersand") << "Tom & Jerry.txt" << "a & b; DROP TABLE Attachments; --";
        QTest::newRow("accented") << "Größe Übersicht.pdf" << "Übersicht für Zoë";
        QTest::newRow("cyrillic") << "наследство.doc" << "завещание";
    }
    void awkwardNamesRoundTrip() {
        QFETCH(QString, picked);
        QFETCH(QString, description);
        Folder pf;
        auto* f = openDialog();
        add(pf, f, source(pf, picked, "awkward"), description);
        // The stored name takes the picked name's last four characters, as the generated-names
        // cases show.
        const QString name = QStringLiteral("Mar_3_17_1") + picked.right(4);
        QCOMPARE(listed(f, frmAttach::colFileName), QStringList{name});
        QCOMPARE(listed(f, frmAttach::colOldFileName), QStringList{picked});
        QCOMPARE(listed(f, frmAttach::colDescription), QStringList{description});

        // View, copy, edit and delete all act on the current row, here the only one.
        f->cmdView_Click();
        QCOMPARE(pf.boxes.openedDocuments, QStringList{storePath(pf, name)});

        const QString out = pf.path(QStringLiteral("picked/copy of ") + picked);
        pf.boxes.chooseFile(out);
        // The save target chosen on the previous line is used by this copy.
        f->cmdCopy_Click();
        QCOMPARE(pf.read(QStringLiteral("picked/copy of ") + picked), QByteArray("awkward"));

        const QString again = description + QStringLiteral(" 'again'");
        pf.boxes.inputAnswers.push_back(again);
        f->cmdEditDesc_Click();
        QCOMPARE(storedRows().constFirst().fileDesc, again);

        // The delete confirmation is answered Yes, so both the row and its file go.
        pf.boxes.answer(vbYes);
        f->cmdDelete_Click();
        QVERIFY(storedRows().isEmpty());
        QVERIFY(storeFiles(pf).isEmpty());
        QVERIFY2(pf.boxes.unexpectedBoxes().isEmpty(), qPrintable(pf.boxes.unexpectedBoxes().join('\n')));
    }

    // The member's name shows as it was typed: markup in it is not obeyed.
    void theMembersNameShowsAsTyped() {
        Folder pf;
        gsPersonName = QStringLiteral("Ann <i>Lee</i> &amp; <b>Bo</b>");
        auto* f = openDialog();
        // The markup and the entity stay as literal characters, because the label shows plain
        // text.
        QCOMPARE(f->lblBugNum->text(), QStringLiteral("Name: Ann <i>Lee</i> &amp; <b>Bo</b>"));
        QCOMPARE(f->lblBugNum->textFormat(), Qt::PlainText);
    }

    void listsTheKeysRowsInOrder() {
        Folder pf;
        addRow(Key, 3, QStringLiteral("Mar_3_17_3.pdf"), QStringLiteral("third"));
        addRow(QStringLiteral("Mar_4_17"), 1, QStringLiteral("Mar_4_17_1.pdf"), QStringLiteral("other key"));
        addRow(Key, 1, QStringLiteral("Mar_3_17_1.pdf"), QStringLiteral("first"));
        gsPersonName = QStringLiteral("Ann Smith");
        auto* f = openDialog();
        // The rows were inserted with sequence 3 first, yet they are listed by SeqNum, and the row
        // of the other key is left out.
        QCOMPARE(listed(f, frmAttach::colDescription), (QStringList{"first", "third"}));
        QCOMPARE(listed(f, frmAttach::colSeq), (QStringList{"1", "3"}));
        QCOMPARE(listed(f, frmAttach::colType), (QStringList{"pdf", "pdf"}));
        QCOMPARE(listed(f, frmAttach::colFilePath).constFirst(), pf.path(QStringLiteral("Attachments/")));
        QCOMPARE(f->lblBugNum->text(), QStringLiteral("Name: Ann Smith"));
        QCOMPARE(f->BugNum(), Key);
        QCOMPARE(f->lvAttach->currentItem(), f->lvAttach->topLevelItem(0));
        // File name, path and original name are kept in hidden columns that the commands read.
        for (int c : {frmAttach::colFileName, frmAttach::colFilePath, frmAttach::colOldFileName}) QVERIFY(f->lvAttach->isColumnHidden(c));
        // Another key set afterwards shows that key's rows, not the loaded ones.
        f->SetBugNum(QStringLiteral("Mar_4_17"));
        QCOMPARE(listed(f, frmAttach::colDescription), QStringList{"other key"});
    }

    void listFailureIsReported() {
        Folder pf;
        // Without the table, the query that fills the list fails as soon as the dialog opens.
        Db().executeScript(QStringLiteral("DROP TABLE Attachments;"));
        auto* f = openDialog();
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Error in PopulateListView Process")});
        QCOMPARE(pf.boxes.boxes[0].style, int(vbCritical));
        QCOMPARE(f->lvAttach->topLevelItemCount(), 0);
    }

    void viewOpensTheStoredFile() {
        Folder pf;
        auto* f = openDialog();
        add(pf, f, source(pf, QStringLiteral("Deed.pdf")));
        add(pf, f, source(pf, QStringLiteral("Will.pdf")));
        f->show();
        // Selecting the second row shows that View opens the current row, not the first one.
        f->lvAttach->setCurrentItem(f->lvAttach->topLevelItem(1));
        f->cmdView_Click();
        const QRect r = f->lvAttach->visualItemRect(f->lvAttach->topLevelItem(0));
        // A double-click opens the row that was clicked, whatever row is current.
        QTest::mouseDClick(f->lvAttach->viewport(), Qt::LeftButton, {}, r.center());   // the row clicked
        QCOMPARE(pf.boxes.openedDocuments, (QStringList{storePath(pf, "Mar_3_17_2.pdf"), storePath(pf, "Mar_3_17_1.pdf")}));
        // Each opening wraps its work in a busy state, and every such state has been ended again.
        QCOMPARE(pf.boxes.busyDepth, 0);
        QVERIFY(pf.boxes.busyCalls > 0);
        QVERIFY(pf.boxes.boxes.isEmpty());

        // The scripted opener now reports failure, as when no program handles the file's type.
        pf.boxes.openDocumentResult = false;      // no program for the type
        f->cmdView_Click();
        QCOMPARE(titles(pf), QStringList{QStringLiteral("Error in View Process")});
    }

    // A stored file that vanished is named in a box; nothing is opened or copied, nothing else is asked.
    void vanishedFile_data() {
        QTest::addColumn<bool>("copy");
        QTest::newRow("view") << false;
        QTest::newRow("copy") << true;
    }
    void vanishedFile() {
        QFETCH(bool, copy);
        Folder pf;
        addRow(Key, 1, QStringLiteral("Mar_3_17_1.pdf"));
        auto* f = openDialog();
        if (copy) f->cmdCopy_Click();
        else f->cmdView_Click();
        QCOMPARE(titles(pf), QStringList{QStringLiteral("File Not Found")});
        // The missing path is shown with the platform's separators, followed by " does not
        // exist.".
        QCOMPARE(pf.boxes.boxes[0].text, QDir::toNativeSeparators(storePath(pf, "Mar_3_17_1.pdf")) + QStringLiteral(" does not exist."));
        QCOMPARE(pf.boxes.boxes[0].style, int(vbOKOnly | vbInformation));
        QVERIFY(pf.boxes.openedDocuments.isEmpty());
        // Copy gives up before it asks where to save.
        QVERIFY(pf.boxes.fileRequests.isEmpty());
        QCOMPARE(pf.boxes.busyDepth, 0);
    }

    void copyOut_data() {
        QTest::addColumn<QString>("target");       // relative to the program folder
        // "CHAIN", "CUT" and "DB" stand for prepared cases that are set up below.
        QTest::addColumn<QByteArray>("existing");  // "" none; "RO:..." a read-only file
        QTest::addColumn<QString>("title");        // expected box, "" none
        QTest::addColumn<bool>("copied");
        QTest::newRow("new file") << "picked/out.pdf" << QByteArray() << QString() << true;
        QTest::newRow("replaces a file") << "picked/out.pdf" << QByteArray("old") << QString() << true;
        // 251 letters plus ".pdf" make a 255-character file name.
        QTest::newRow("a name as long as the system takes")
            << "picked/" + QString(251, QLatin1Char('n')) + ".pdf" << QByteArray() << QString() << true;
        QTest::newRow("read-only in the way") << "picked/out.pdf" << QByteArray("RO:old") << "Error in Copy Process" << false;
        // The store keeps its own files out of reach, and the copy is refused with permission
        // denied.
        QTest::newRow("into the store") << "Attachments/Mar_3_17_9.pdf" << QByteArray() << "Error in Copy Process" << false;
        QTest::newRow("missing folder") << "nowhere/out.pdf" << QByteArray() << "Error in Copy Process" << false;
        // Writing over the open database, the empty template or the start-up file is refused
        // before any copying starts.
        QTest::newRow("open database") << "Kinvault.mdb" << QByteArray() << "Protected File" << false;
        QTest::newRow("template") << "Kinvault_Empty.mdb" << QByteArray() << "Protected File" << false;
        QTest::newRow("start-up file") << "SplashDef.txt" << QByteArray() << "Protected File" << false;
        // A household database outside the program folder is protected too, recognised here under
        // another name.
        QTest::newRow("a backup's database on a stick") << "Stick/Trip.mdb" << QByteArray("DB") << "Protected File" << false;
        QTest::newRow("another household's database, its restore cut short")
            << "Stick/Kinvault.mdb" << QByteArray("CUT") << "Protected File" << false;
        // More links than the system follows: where they lead cannot be told.
        QTest::newRow("85 links to the database") << "Stick/report.txt" << QByteArray("CHAIN") << "Protected File" << false;
    }
    void copyOut() {
        QFETCH(QString, target);
        QFETCH(QByteArray, existing);
        QFETCH(QString, title);
        QFETCH(bool, copied);
        // A copy saved out is as private as the household (its folder 0700, its database 0600), whatever the umask.
        const mode_t mask = ::umask(022);
        const auto restore = qScopeGuard([mask] { ::umask(mask); });
        Folder pf;
        auto* f = openDialog();
        add(pf, f, source(pf, QStringLiteral("Deed.pdf"), "deed body"));
        // "Stick/..." stands beside the household; "DB" is a household database there (the empty one).
        QTemporaryDir outside;
        // "Stick/" targets go into a separate temporary folder, outside the program folder.
        const QString path = target.startsWith(QLatin1String("Stick/")) ? outside.filePath(target) : pf.path(target);
        const bool readOnly = existing.startsWith("RO:");
        // The database bytes are kept so that any write to them, even a refused one, is noticed.
        const QByteArray database = pf.read(QStringLiteral("Kinvault.mdb"));
        if (existing == "CHAIN") {
            kvtest::linkChain(path, pf.path(QStringLiteral("Kinvault.mdb")), 85);
        } else if (existing == "CUT") {
            kvtest::restoreCutShort(QFileInfo(path).path());
        } else if (existing == "DB") {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(QFile::copy(pf.path(QStringLiteral("Kinvault_Empty.mdb")), path));
        } else if (!existing.isEmpty()) {
            pf.write(target, readOnly ? existing.mid(3) : existing);
            if (readOnly) QFile::setPermissions(path, QFileDevice::ReadOwner);
        }
        // Read after the case is set up, so a refused copy must leave exactly this content.
        const QByteArray before = contentOf(path);
        pf.boxes.chooseFile(path);
        f->cmdCopy_Click();

        const QString stored = storePath(pf, QStringLiteral("Mar_3_17_1.pdf"));
        const FileDialogRequest& req = pf.boxes.fileRequests.constLast();
        QVERIFY(req.save);
        // The save dialog names the stored file with native separators and offers its stored name.
        QCOMPARE(req.title, QStringLiteral("Save ") + QDir::toNativeSeparators(stored) + QStringLiteral(" As"));
        QCOMPARE(req.fileName, QStringLiteral("Mar_3_17_1.pdf"));
        QCOMPARE(req.initialDir, ExportFolder());
        QCOMPARE(titles(pf), title.isEmpty() ? QStringList() : QStringList{title});
        // A refused copy leaves the target as it was, and a missing target stays missing.
        QCOMPARE(contentOf(path), copied ? QByteArray("deed body") : before);
        if (copied) QCOMPARE(modeOf(path), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // Both the read-only target and the store fail with the same permission error text.
        if (readOnly || target.startsWith(QLatin1String("Attachments")))
            QCOMPARE(pf.boxes.boxes[0].text, QStringLiteral("70 - Permission denied.\r\nFile may be read only."));
        if (title == QLatin1String("Error in Copy Process")) QCOMPARE(pf.boxes.boxes[0].style, int(vbOKOnly | vbInformation));
        QCOMPARE(pf.read(QStringLiteral("Attachments/Mar_3_17_1.pdf")), QByteArray("deed body"));
        QCOMPARE(pf.read(QStringLiteral("Kinvault.mdb")), database);
        // The query would fail if any step had damaged the open database.
        QVERIFY(Db().scalar(QStringLiteral("SELECT count(*) FROM Person")).isValid());   // the database still opens
    }

    void copyCancelledSaysNothing() {
        Folder pf;
        auto* f = openDialog();
        add(pf, f, source(pf, QStringLiteral("Deed.pdf")));
        // Copying does not check gbLoggedIn, so logging out must not stop it.
        gbLoggedIn = false;                                // copying needs no login
        pf.boxes.cancelFileDialog();
        f->cmdCopy_Click();
        QVERIFY(pf.boxes.boxes.isEmpty());
        // One request comes from the add's open dialog and one from the cancelled save dialog.
        QCOMPARE(pf.boxes.fileRequests.size(), 2);
    }

    void editDescription_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("quotes") << "Dad's \"final\" will" << "Dad's \"final\" will";
        // A null answer is a cancelled or emptied box, and it leaves the old description in place.
        QTest::newRow("cancelled or emptied") << QString() << "old text";
    }
    void editDescription() {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        Folder pf;
        addRow(Key, 1, QStringLiteral("Mar_3_17_1.pdf"), QStringLiteral("first"));
        addRow(Key, 2, QStringLiteral("Mar_3_17_2.pdf"), QStringLiteral("old text"));
        auto* f = openDialog();
        f->lvAttach->setCurrentItem(f->lvAttach->topLevelItem(1));
        pf.boxes.inputAnswers.push_back(answer);
        // The menu action runs the same edit as the button.
        f->mnuEditDesc->trigger();
        QCOMPARE(pf.boxes.inputPrompts, QStringList{QStringLiteral("Enter the corrected file description.")});
        QCOMPARE(listed(f, frmAttach::colDescription), (QStringList{"first", expected}));
        QCOMPARE(Db().scalar(QStringLiteral("SELECT fileDesc FROM Attachments WHERE SeqNum = 2")).toString(), expected);
        // Only the current row is changed; the other description stays as it was.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT fileDesc FROM Attachments WHERE SeqNum = 1")).toString(), QStringLiteral("first"));
        QVERIFY(pf.boxes.boxes.isEmpty());
    }

    void deleteRemovesFileAndRow_data() {
        // "ro", "rw", "none", "dir" (a file that cannot be removed) or "link" (to a read-only file elsewhere)
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("gone");
        QTest::newRow("read-only file") << "ro" << int(vbYes) << true;
        QTest::newRow("writable file") << "rw" << int(vbYes) << true;
        QTest::newRow("file already missing") << "none" << int(vbYes) << true;
        QTest::newRow("answered No") << "ro" << int(vbNo) << false;
        // A folder with something inside cannot be removed as a file, so the delete fails with an
        // error box and the row stays.
        QTest::newRow("file cannot be removed") << "dir" << int(vbYes) << false;
        // A link in the store is removed as a link; the file it points to stays.
        QTest::newRow("link to a file elsewhere") << "link" << int(vbYes) << true;
    }
    void deleteRemovesFileAndRow() {
        QFETCH(QString, file);
        QFETCH(int, answer);
        QFETCH(bool, gone);
        Folder pf;
        addRow(Key, 1, QStringLiteral("Mar_3_17_1.pdf"));
        addRow(Key, 2, QStringLiteral("Mar_3_17_2.pdf"));
        pf.write(QStringLiteral("Attachments/Mar_3_17_1.pdf"), "keep");
        const QString victim = storePath(pf, QStringLiteral("Mar_3_17_2.pdf"));
        QTemporaryDir elsewhere;
        const QString pointedTo = elsewhere.filePath(QStringLiteral("original.pdf"));
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
        if (file == QLatin1String("link")) {
            QFile original(pointedTo);
            QVERIFY(original.open(QIODevice::WriteOnly));
            original.write("the original");
            original.close();
            QFile::setPermissions(pointedTo, readOnly);
            QVERIFY(QFile::link(pointedTo, victim));
        } else if (file == QLatin1String("dir")) {
            QDir().mkpath(victim);
            pf.write(QStringLiteral("Attachments/Mar_3_17_2.pdf/inside"), "x");
        } else if (file != QLatin1String("none")) {
            pf.write(QStringLiteral("Attachments/Mar_3_17_2.pdf"), "victim");
            // A read-only file is still removed when the delete is confirmed.
            if (file == QLatin1String("ro")) QFile::setPermissions(victim, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        }
        auto* f = openDialog();
        // The second row is current, so Mar_3_17_2.pdf is the one deleted while Mar_3_17_1.pdf
        // must survive.
        f->lvAttach->setCurrentItem(f->lvAttach->topLevelItem(1));
        pf.boxes.answer(answer);
        f->cmdDelete_Click();

        QStringList expected{QStringLiteral("Delete File Confirmation")};
        if (file == QLatin1String("dir")) expected << QStringLiteral("Error in Delete Process");
        QCOMPARE(titles(pf), expected);
        QCOMPARE(pf.boxes.boxes[0].text, QStringLiteral("Do you want to delete the highlighted attachment?"));
        QCOMPARE(pf.boxes.boxes[0].style, int(vbYesNo));
        QCOMPARE(storedRows().size(), gone ? 1 : 2);
        QCOMPARE(listed(f, frmAttach::colFileName).size(), gone ? 1 : 2);
        // Whatever was at the victim's path, file, folder or link, goes exactly when the row goes;
        // the "none" case has nothing there either way.
        QCOMPARE(existsOnDisk(victim), !gone && file != QLatin1String("none"));
        // Answering No leaves the file's mode alone, so it still has no write bit.
        if (!gone && file == QLatin1String("ro")) QCOMPARE(int(QFile::permissions(victim) & AnyWrite), 0);
        QCOMPARE(pf.read(QStringLiteral("Attachments/Mar_3_17_1.pdf")), QByteArray("keep"));
        if (file == QLatin1String("link")) {
            // Only the link went: the file it pointed to keeps its content and its mode.
            QVERIFY(!QFileInfo(victim).isSymLink());
            QFile original(pointedTo);
            QVERIFY(original.open(QIODevice::ReadOnly));
            QCOMPARE(original.readAll(), QByteArray("the original"));
            QCOMPARE(QFile::permissions(pointedTo) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser), readOnly);
        }
    }

    // With no attachments every command that needs one says so.
    void emptyList_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("view") << "cmdView" << "No Attachment" << "There is no attachment available to view.";
        QTest::newRow("copy") << "cmdCopy" << "No Attachment" << "There is no attachment available to copy.";
        QTest::newRow("delete") << "cmdDelete" << "No Attachment" << "There is no attachment available to delete.";
        QTest::newRow("edit") << "cmdEditDesc" << "No Description" << "There is no description available to edit.";
        QTest::newRow("menu edit") << "mnuEditDesc" << "No Description" << "There is no description available to edit.";
    }
    void emptyList() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Folder pf;
        auto* f = openDialog();
        add(pf, f, source(pf, QStringLiteral("Deed.pdf")));
        pf.boxes.answer(vbYes);
        // Deleting the last attachment leaves the list empty, so the commands below have no row to
        // act on.
        f->cmdDelete_Click();                               // the last one goes
        QCOMPARE(f->lvAttach->topLevelItemCount(), 0);
        // The confirmation box is cleared, so only the command's own box is compared.
        pf.boxes.clearBoxes();
        // Commands are found by object name: a button is clicked, otherwise the menu action of
        // that name is triggered.
        if (auto* b = f->findChild<QPushButton*>(command)) b->click();
        else f->findChild<QAction*>(command)->trigger();
        QCOMPARE(titles(pf), QStringList{title});
        QCOMPARE(pf.boxes.boxes[0].text, text);
        QCOMPARE(pf.boxes.boxes[0].style, int(vbOKOnly | vbInformation));
    }

    void notLoggedIn_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("refused");
        for (const char* c : {"cmdAdd", "mnuAdd", "cmdDelete", "mnuDelete", "cmdEditDesc", "mnuEditDesc"}) QTest::newRow(c) << c << true;
        // Viewing needs no login, so these two commands are allowed.
        for (const char* c : {"cmdView", "mnuView"}) QTest::newRow(c) << c << false;
    }
    void notLoggedIn() {
        QFETCH(QString, command);
        QFETCH(bool, refused);
        Folder pf;
        addRow(Key, 1, QStringLiteral("Mar_3_17_1.pdf"), QStringLiteral("kept"));
        pf.write(QStringLiteral("Attachments/Mar_3_17_1.pdf"), "kept");
        gbLoggedIn = false;
        auto* f = openDialog();
        // Answers are queued so that a command that did run would delete or change the row and
        // show it in the checks below.
        pf.boxes.answer(vbYes);
        pf.boxes.inputAnswers.push_back(QStringLiteral("changed"));
        if (auto* b = f->findChild<QPushButton*>(command)) b->click();
        else f->findChild<QAction*>(command)->trigger();
        QCOMPARE(titles(pf), refused ? QStringList{QStringLiteral("Invalid Login")} : QStringList());
        // Only the view commands open a document.
        QCOMPARE(pf.boxes.openedDocuments.size(), refused ? 0 : 1);
        QCOMPARE(storedRows().size(), 1);
        QCOMPARE(storedRows().constFirst().fileDesc, QStringLiteral("kept"));
        QVERIFY(pf.boxes.fileRequests.isEmpty());
    }

    void rightClickShowsThePopupMenu() {
        Folder pf;
        auto* f = openDialog();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTest::mouseClick(f->lvAttach->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        // The popup menu appears asynchronously, so this waits until it is visible.
        QTRY_VERIFY(f->mnuPopupMenu->isVisible());
        QCOMPARE(f->mnuPopupMenu->title(), QStringLiteral("PopupMenu"));
        QStringList captions;
        for (QAction* a : f->mnuPopupMenu->actions()) captions << a->text();
        QCOMPARE(captions, (QStringList{"View", "Add", "Copy", "Delete", "Edit Description"}));
        // Hidden so the popup does not outlive the case.
        f->mnuPopupMenu->hide();
    }

    // Twips: the buttons keep their distance from the bottom and right, 145 apart; the list fills the rest.
    void resizeKeepsTheLayout_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expectWidth");
        QTest::addColumn<int>("expectHeight");
        QTest::newRow("design size") << 10020 << 4665 << 10020 << 4665;
        QTest::newRow("larger") << 12000 << 6000 << 12000 << 6000;
        // Below the design size the window is held at 10020 by 4665 twips, so the layout is the
        // design one.
        QTest::newRow("below the design size") << 6000 << 3000 << 10020 << 4665;
    }
    void resizeKeepsTheLayout() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, expectWidth);
        QFETCH(int, expectHeight);
        Folder pf;
        auto* f = openDialog();
        f->show();
        f->resize(tw(width), tw(height));
        QApplication::processEvents();
        QCOMPARE(f->Caption(), QStringLiteral("Kinsheaf Attachments"));
        const int W = expectWidth, H = expectHeight;
        // The close button is 1035 twips wide and sits 105 twips from the right edge.
        QCOMPARE(f->cmdClose->x(), tw(W - 1035 - 105));
        QCOMPARE(f->cmdView->x(), tw(W - 1140 - 145 - 1035));
        // At the design width, 10020 - 1140 - 4 × 1180 - 145 - 1395 puts the wider left-most
        // button at 2620 twips.
        QCOMPARE(f->cmdEditDesc->x(), tw(W - 1140 - 4 * (145 + 1035) - 145 - 1395));
        QCOMPARE(f->cmdEditDesc->width(), tw(1395));
        for (QPushButton* b : {f->cmdClose, f->cmdView, f->cmdAdd, f->cmdCopy, f->cmdDelete, f->cmdEditDesc}) QCOMPARE(b->y(), tw(H - 510));
        // The list fills the space left between the label row and the button row, for example 9855
        // by 3615 twips at the design size.
        QCOMPARE(f->lvAttach->geometry(), QRect(tw(60), tw(480), tw(W - 105 - 60), tw(H - 480 - 510 - 60)));
        // The description column takes whatever width is left; at the design width that is 10020 -
        // 165 - 1485, which is 8370 twips.
        QCOMPARE(f->lvAttach->columnWidth(frmAttach::colDescription), tw(W - 165 - 1485));
        QCOMPARE(f->lvAttach->columnWidth(frmAttach::colType), tw(700));
        QCOMPARE(f->lvAttach->columnWidth(frmAttach::colSeq), tw(700));
        QCOMPARE(toTwips(f->lblBugNum->x()), 120);
    }

    // The record screen hands its record's key and owner to the dialog and recounts when it closes.
    void recordScreenOpensTheDialog() {
        kvtest::Household h;
        const qint64 ann = h.id(QStringLiteral("Ann Smith"));
        Db().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, 'Carl')"), {ann});
        auto* screen = FormInstance<frmMarriage>();
        screen->Show();
        // The key is "Mar_" followed by the person's ID, an underscore and the marriage row's ID
        // shown on the screen.
        const QString key = QStringLiteral("Mar_%1_%2").arg(ann).arg(screen->txtID->text());
        const QString src = source(h, QStringLiteral("Licence.pdf"));
        QString seenKey, seenLabel;
        bool modal = false;
        // mAttachments_Click blocks in the dialog's modal loop, so the work inside the dialog is
        // done from a timer that fires inside that loop.
        QTimer::singleShot(0, [&] {
            auto* f = FindForm<frmAttach>();
            // If no dialog was open when the timer fired, nothing is done and the checks below
            // fail.
            if (!f) return;
            modal = f->IsModalShown();
            seenKey = f->BugNum();
            seenLabel = f->lblBugNum->text();
            add(h, f, src, QStringLiteral("licence"));
            // Closing ends the modal loop and lets mAttachments_Click return.
            f->cmdClose->click();
        });
        screen->mAttachments_Click();
        QVERIFY(modal);
        QCOMPARE(seenKey, key);
        QCOMPARE(gvAttachmentKey.toString(), key);
        QCOMPARE(seenLabel, QStringLiteral("Name:  Ann Smith"));
        QVERIFY(!FindForm<frmAttach>());
        QCOMPARE(storedRows().constFirst().bugNum, key);
        // On return the screen counts again, so the new attachment shows.
        QCOMPARE(screen->lblAttachments->text(), QStringLiteral("Attachments:  1"));
        QVERIFY2(h.boxes.unexpectedBoxes().isEmpty(), qPrintable(h.boxes.unexpectedBoxes().join('\n')));
    }

    void recordScreenWithoutRowNumberDoesNothing() {
        kvtest::Household h;
        auto* screen = FormInstance<frmMarriage>();      // no rows: it starts adding, txtID is empty
        screen->Show();
        QVERIFY(screen->txtID->text().isEmpty());
        h.boxes.clearBoxes();
        // A row not yet saved has no attachments: no dialog and no error box.
        screen->mAttachments_Click();
        QVERIFY(h.titles().isEmpty());
        QVERIFY(!FindForm<frmAttach>());
    }

private:
    // True for a file, a folder or a link whose target exists at the path.
    static bool existsOnDisk(const QString& p) { return QFileInfo::exists(p); }
};

QTEST_MAIN(TestAttach)
#include "tst_attach.moc"
