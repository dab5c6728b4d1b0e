/*
 * Qt Test cases drive the cover page screen through a Household fixture that records message
 * boxes, print output and whether the main window's tree and add-member command are enabled. Each
 * case inserts CoverPage rows with the helpers, opens the screen, and then clicks its buttons or
 * calls its handlers. It checks the status line, the stored columns, the box titles and texts, and
 * the screen's adding, editing and end flags. Answers for the boxes a step will raise are queued
 * with h.boxes.answer before that step. The print cases recompute every expected position from
 * measured font heights and widths rather than hard-coding them.
 */
#include "chrome/registry.h"
#include "platform/controls.h"
#include "records/frmcoverpage.h"
#include "records/frmmarriage.h"
#include "security/splashdef.h"
#include "session/globals.h"
#include "session/shared.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

// Inserts one row and binds all five columns. QStringList::value gives a default-constructed
// QString past the list's end, so a shorter list leaves the remaining columns empty.
void addCover(const QStringList& texts) {
    Db().execute(QStringLiteral("INSERT INTO CoverPage (Heading1, SubHeading1, Heading2, SubHeading2, \"Date\") VALUES (?, ?, ?, ?, ?)"),
                 {texts.value(0), texts.value(1), texts.value(2), texts.value(3), texts.value(4)});
}
// Fills rows so that row i has Heading1 "Heading i" and nothing else. For example, n = 3 gives
// "Heading 1" to "Heading 3", and the tests expect the screen to show them in that order.
void addCovers(int n) {
    for (int i = 1; i <= n; ++i) addCover({QStringLiteral("Heading %1").arg(i)});
}

// txtFields[0] is the box the tests type the main heading into, so this is the heading currently
// on screen.
QString shown(const frmCoverPage* f) { return Text(f->txtFields[0]); }
int rows() { return Db().scalar(QStringLiteral("SELECT count(*) FROM CoverPage")).toInt(); }
// A column name can't be bound as a parameter, so it is spliced into the SQL through QuoteName.
// The tests read ids 1 and 2 as the first and second rows they inserted.
QString stored(const QString& column, int id = 1) {
    return Db().scalar(QStringLiteral("SELECT %1 FROM CoverPage WHERE ID = ?").arg(QuoteName(column)), {id}).toString();
}

// processEvents lets the show finish before the lookup. The result is whatever FindForm returns,
// and some cases check it for null.
frmCoverPage* open() {
    ShowCoverPage();
    QApplication::processEvents();
    return FindForm<frmCoverPage>();
}

// Selecting all first makes keyClicks replace the box's text instead of appending to it; the focus
// lets the key events reach the box.
void type(QWidget* box, const QString& text) {
    box->setFocus();
    SelectAllText(box);
    QTest::keyClicks(box, text);
}

// The height of one line in the given printout font.
double lineHeight(double size, bool italic = false) {
    // Sets up the same font the printout is checked against: Courier New, always bold, with italic
    // used only for the contact block.
    RecordingPrinter p;
    p.FontName = QStringLiteral("Courier New");
    p.FontBold = true;
    p.FontItalic = italic;
    p.FontSize = size;
    return p.TextHeight();
}

}  // namespace

class TestCoverPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterForm<frmCoverPage>(QStringLiteral("frmCoverPage")); }

    // The three rows cover both login states; the close box is tried only without a login.
    void anEmptyTableStartsAnAdd_data() {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("logged in, Cancel") << true << false;
        QTest::newRow("not logged in, Cancel") << false << false;
        QTest::newRow("not logged in, close box") << false << true;
    }
    // Two OK answers are queued because, without a login, opening raises "No Cover Page Info" and
    // then "Invalid Login".
    void anEmptyTableStartsAnAdd() {
        QFETCH(bool, loggedIn);
        QFETCH(bool, closeBox);
        Household h;
        gbLoggedIn = loggedIn;
        h.boxes.answer(vbOK);
        h.boxes.answer(vbOK);
        auto* f = open();
        QVERIFY(f && f->Visible());
        QCOMPARE(f->WindowState(), int(vbMaximized));
        QCOMPARE(f->Caption(), QStringLiteral("Cover Page"));
        QCOMPARE(h.boxes.boxes[0].text, QStringLiteral("No cover page information was found."));
        QStringList titles{QStringLiteral("No Cover Page Info")};
        if (!loggedIn) titles << QStringLiteral("Invalid Login");
        QCOMPARE(h.titles(), titles);
        QVERIFY(f->cmdUpdate->isVisible() && f->cmdCancel->isVisible() && !f->cmdAdd->isVisible());
        // Without a login, Save and Cancel still show but no add is started.
        QCOMPARE(f->mbAdding, loggedIn);
        QVERIFY(!h.addMemberEnabled);
        QVERIFY(h.treeEnabled);                                     // the tree is not the cover page's
        for (QWidget* box : f->txtFields) QCOMPARE(IsLocked(box), !loggedIn);
        // Cleared here so the later checks see only boxes raised after opening.
        h.boxes.clearBoxes();
        if (loggedIn) {
            QCOMPARE(f->lblStatus->text(), QStringLiteral("Add record"));
            h.boxes.answer(vbOK);
            // Saving with an empty main heading is refused and the add stays open.
            QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
            QCOMPARE(h.titles().last(), QStringLiteral("No Main Heading"));
            QCOMPARE(h.boxes.boxes.last().text,
                     QStringLiteral("No main heading has been entered.  No cover page information can be created."));
            QVERIFY(f->mbAdding);
        }
        if (closeBox) f->close();
        else QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        // Either way of leaving closes the screen, gives the add-member command back, and writes
        // no row.
        QVERIFY(!f->IsLoaded());
        QVERIFY(h.addMemberEnabled);
        QCOMPARE(rows(), 0);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    void addEditSaveAndCancel() {
        Household h;
        h.boxes.answer(vbOK);
        auto* f = open();
        type(f->txtFields[0], QStringLiteral("The Smiths' Records"));
        type(f->txtFields[1], QStringLiteral("Kept with care"));
        type(f->txtFields[4], QStringLiteral("Spring 2004"));
        QVERIFY(!f->bChange);                                       // this screen never counts typing
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // A saved add ends adding, brings back Add and the add-member command, and moves to the
        // only row.
        QVERIFY(!f->mbAdding && f->cmdAdd->isVisible() && h.addMemberEnabled);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));
        QCOMPARE(stored(QStringLiteral("Heading1")), QStringLiteral("The Smiths' Records"));
        QCOMPARE(stored(QStringLiteral("Date")), QStringLiteral("Spring 2004"));

        // A saved edit moves nothing, so the status line keeps its text until the next move.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QVERIFY(f->mbEditing && !h.addMemberEnabled && !f->bChange);
        type(f->txtFields[0], QStringLiteral("   "));                // blanks are a heading
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(!f->mbEditing);
        QCOMPARE(stored(QStringLiteral("Heading1")), QStringLiteral("   "));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Edit record"));
        // Any move rewrites the status line, even on a single row.
        f->cmdNext_Click();
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));

        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        type(f->txtFields[1], QStringLiteral("dropped"));
        // Cancel puts back the stored value, discarding the typed "dropped".
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("Kept with care"));
        QCOMPARE(stored(QStringLiteral("SubHeading1")), QStringLiteral("Kept with care"));
        QVERIFY(h.treeEnabled && h.addMemberEnabled);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    void savedAddAndCancelShowTheirRows() {
        Household h;
        addCovers(2);
        auto* f = open();
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 2"));
        // Moves to row 2 so the add below starts from there.
        f->cmdNext_Click();
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        QCOMPARE(shown(f), QString());
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(shown(f), QStringLiteral("Heading 2"));            // the row the add started on
        f->cmdFirst_Click();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(shown(f), QStringLiteral("Heading 2"));            // an edit's Cancel goes there too
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        type(f->txtFields[0], QStringLiteral("Heading 3"));
        // The saved add re-reads the table and lands on row 1, not on the new row 3.
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(shown(f), QStringLiteral("Heading 1"));            // the re-read table's first row
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 3"));
        QCOMPARE(rows(), 3);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // Deleting row 2 of 3 shows the following row and deleting row 3 of 3 shows the one before.
    // Deleting the only row closes the screen, which an empty "after" stands for.
    void deleteShowsTheNextRowOrCloses_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("after");
        QTest::newRow("middle") << 3 << 2 << QStringLiteral("Heading 3");
        QTest::newRow("last") << 3 << 3 << QStringLiteral("Heading 2");
        QTest::newRow("only") << 1 << 1 << QString();
    }
    void deleteShowsTheNextRowOrCloses() {
        QFETCH(int, count);
        QFETCH(int, at);
        QFETCH(QString, after);
        Household h;
        addCovers(count);
        auto* f = open();
        // Takes at - 1 moves from row 1; for example, at = 3 takes two moves to reach the last
        // row.
        for (int i = 1; i < at; ++i) f->cmdNext_Click();
        // Answers the Yes/No confirmation with Yes so the delete goes ahead.
        h.boxes.answer(vbYes);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Delete Confirmation")});   // no box when it closes
        QCOMPARE(h.boxes.boxes[0].text, QStringLiteral("Are you sure you want to delete this cover page information?"));
        QCOMPARE(h.boxes.boxes[0].style, int(vbYesNo));
        QCOMPARE(rows(), count - 1);
        if (after.isEmpty()) QVERIFY(!f->IsLoaded());
        else QCOMPARE(shown(f), after);
    }

    void addEditAndDeleteNeedTheLogin() {
        Household h;
        addCovers(1);
        gbLoggedIn = false;
        auto* f = open();
        for (QWidget* box : f->txtFields) QVERIFY(IsLocked(box));
        // Each of the three buttons raises its own "Invalid Login" box and changes nothing.
        for (QPushButton* b : {f->cmdAdd, f->cmdEdit, f->cmdDelete}) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(h.titles(), QStringList(3, QStringLiteral("Invalid Login")));
        QVERIFY(!f->mbAdding && !f->mbEditing && f->cmdAdd->isVisible());
        QCOMPARE(rows(), 1);
        // Logging in unlocks the open cover page like any other screen.
        gbLoggedIn = true;
        // Re-applies the box locks from gbLoggedIn to the screen that is already open.
        SetAllFormsAccess();
        for (QWidget* box : f->txtFields) QVERIFY(!IsLocked(box));
    }

    // A person who has not logged in finds the empty cover page waiting with Save and Cancel and locked
    // boxes: Save, by the button or by Alt+S, says why nothing is saved, and nothing is.
    void saveWithoutTheLoginSaysWhy_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("loggedInSince");   // the person logged in after the add was refused
        QTest::newRow("the button") << false << false;
        QTest::newRow("Alt+S") << true << false;
        QTest::newRow("logged in since, the button") << false << true;
        QTest::newRow("logged in since, Alt+S") << true << true;
    }
    void saveWithoutTheLoginSaysWhy() {
        QFETCH(bool, byKey);
        QFETCH(bool, loggedInSince);
        Household h;
        gbLoggedIn = false;
        h.boxes.answer(vbOK);
        h.boxes.answer(vbOK);
        auto* f = open();
        QCOMPARE(h.titles(), (QStringList{QStringLiteral("No Cover Page Info"), QStringLiteral("Invalid Login")}));
        // Without a login no add is started, so the status line counts the empty table.
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 0 of 0"));
        h.boxes.clearBoxes();
        h.boxes.answer(vbOK);
        // Logging in afterwards unlocks the boxes, but the add was already refused. Save then
        // finds neither an add nor an edit, which gives the "Nothing Saved" case.
        if (loggedInSince) {
            gbLoggedIn = true;
            SetAllFormsAccess();
            type(f->txtFields[0], QStringLiteral("The Smith Family"));
        }
        if (byKey) {
            // The Alt+S shortcut reaches the form only while its window is active, so the case
            // waits for that first.
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            QTest::keyClick(f->txtFields[0], Qt::Key_S, Qt::AltModifier);
        } else {
            QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        }
        QCOMPARE(h.titles(), QStringList{loggedInSince ? QStringLiteral("Nothing Saved") : QStringLiteral("Invalid Login")});
        QCOMPARE(h.boxes.boxes[0].text,
                 loggedInSince ? QStringLiteral("Nothing was added or edited on this screen, so nothing was saved.  Close the screen "
                                                "and open it again to add a record.")
                               : QStringLiteral("You cannot add, edit, or delete information because you have not logged in with "
                                                "the proper password.\r\n\r\nYou must go to the Security category and select "
                                                "Login to log in properly."));
        QCOMPARE(h.boxes.boxes[0].style, vbOKOnly | vbInformation);
        // The screen waits as it was, and nothing was written.
        QVERIFY(f->IsLoaded() && f->cmdUpdate->isVisible() && f->cmdCancel->isVisible());
        // Neither Save path starts an add or an edit.
        QVERIFY(!f->mbAdding && !f->mbEditing);
        QCOMPARE(rows(), 0);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    void neverAsksAndNeverRefusesAMove() {
        Household h;
        addCovers(2);
        auto* f = open();
        // Typing outside an edit is accepted by the box but is neither counted as a change nor
        // saved.
        type(f->txtFields[0], QStringLiteral("typed in browse mode"));
        QVERIFY(!f->bChange);
        QVERIFY(f->cmdNext_Click());
        QCOMPARE(shown(f), QStringLiteral("Heading 2"));
        QCOMPARE(stored(QStringLiteral("Heading1")), QStringLiteral("Heading 1"));   // never written by a move
        // The second move reaches the last row, still succeeds, and sets mbAtEnd without a beep.
        QVERIFY(f->cmdNext_Click() && f->mbAtEnd);
        QCOMPARE(h.boxes.beeps, 0);
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        type(f->txtFields[0], QStringLiteral("dropped"));
        f->close();                                                  // no question: the edit is dropped
        QVERIFY(!f->IsLoaded());
        // Row 2 still holds its stored heading after the screen closes mid-edit.
        QCOMPARE(stored(QStringLiteral("Heading1"), 2), QStringLiteral("Heading 2"));
        QVERIFY(h.addMemberEnabled && h.treeEnabled);
        QVERIFY(h.boxes.boxes.isEmpty());
    }

    void coverPageFromARecordScreensMenu() {
        Household h;
        addCovers(1);
        // Gives Ann Smith a marriage row so the marriage screen has a record to open on.
        Db().execute(QStringLiteral("INSERT INTO Marriage (PersonID, MarriedTo) VALUES (?, 'Cy')"), {h.id(QStringLiteral("Ann Smith"))});
        auto* m = FormInstance<frmMarriage>();
        m->Show();
        m->mCoverPage->trigger();
        auto* f = FindForm<frmCoverPage>();
        QVERIFY(f && f->Visible());
        QCOMPARE(f->WindowState(), int(vbMaximized));
        QCOMPARE(shown(f), QStringLiteral("Heading 1"));
        // Again from its own menu: the table is read anew.
        addCover({QStringLiteral("Heading 2")});
        // Moving to the last row first shows that the menu below starts again from row 1.
        f->cmdLast_Click();
        f->mCoverPage->trigger();
        // The menu reuses the open form instead of creating a second one.
        QCOMPARE(FindForm<frmCoverPage>(), f);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 2"));
        QCOMPARE(shown(f), QStringLiteral("Heading 1"));
        QVERIFY(h.boxes.boxes.isEmpty());
    }

    void openingItAgainKeepsAnAddInProgress() {
        Household h;
        addCovers(1);
        auto* f = open();
        QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
        type(f->txtFields[0], QStringLiteral("New cover"));
        // Asking for the screen again while an add is open leaves the add and its typed text in
        // place.
        ShowCoverPage();
        QVERIFY(f->mbAdding);
        QCOMPARE(shown(f), QStringLiteral("New cover"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // The save inserts a new row instead of writing over row 1.
        QCOMPARE(stored(QStringLiteral("Heading1"), 1), QStringLiteral("Heading 1"));   // the first row untouched
        QCOMPARE(stored(QStringLiteral("Heading1"), 2), QStringLiteral("New cover"));
    }

    void printsTheCoverPage_data() {
        QTest::addColumn<QStringList>("texts");       // Heading1, SubHeading1, Heading2, SubHeading2, Date
        QTest::addColumn<bool>("cityLine");
        QTest::addColumn<QString>("expectedCity");
        // The city line is City + ", " + State + " " + Zip. With "Springfield", "Ohio" and "45501"
        // that gives this text; with all three empty it gives ",  ".
        const QString springfield = QStringLiteral("Springfield, Ohio 45501");
        QTest::newRow("all filled") << QStringList{QStringLiteral("The Smith Family"), QStringLiteral("Our Records"),
                                                   QStringLiteral("Kept By"), QStringLiteral("Ann and Bob"), QStringLiteral("Spring 2004")}
                                    << true << springfield;
        QTest::newRow("empty texts keep the places")
            << QStringList{QStringLiteral("Only"), QString(), QStringLiteral("Second"), QString(), QString()} << true << springfield;
        QTest::newRow("no city, state or zip") << QStringList{QStringLiteral("Head"), QStringLiteral("Sub"), QStringLiteral("H2"),
                                                              QStringLiteral("S2"), QStringLiteral("1/2/2003")}
                                               << false << QStringLiteral(",  ");
        // Ninety characters is more than the centred line can hold, so its computed x becomes
        // negative (checked at the end of the case).
        QTest::newRow("heading wider than the page") << QStringList{QString(90, QLatin1Char('W')), QStringLiteral("a"), QStringLiteral("b"),
                                                                    QStringLiteral("c"), QStringLiteral("d")}
                                                     << true << springfield;
    }
    void printsTheCoverPage() {
        QFETCH(QStringList, texts);
        QFETCH(bool, cityLine);
        QFETCH(QString, expectedCity);
        Household h;
        if (!cityLine) {
            // Removes the three keys from the splash definition and writes it into the fixture's
            // program folder, so GetSplashValues reads empty city, state and zip.
            QByteArray def = kvtest::TempProgramFolder::splashDef();
            for (const char* key : {"City=Springfield\r\n", "State=Ohio\r\n", "Zip=45501\r\n"}) def.replace(key, "");
            h.write(QStringLiteral("SplashDef.txt"), def);
        }
        QVERIFY(GetSplashValues());
        addCover(texts);
        auto* f = open();
        f->mPrint->trigger();
        const PrintLog& log = *h.boxes.printLog;
        QCOMPARE(log.documents, 1);
        QCOMPARE(log.pages, 1);

        // From the top: heading at one inch, then lines counted in the heights of the fonts in force.
        const double h18 = lineHeight(18), h14 = lineHeight(14), h12 = lineHeight(12), h10 = lineHeight(10, true);
        struct Line {
            QString text;
            double size;
            double y;
            bool italic;
        };
        // Each y is the previous one plus the line heights that come before it. Sub-heading 1 is
        // four 18-point lines below the heading, which sits at 1440. The date is one 14-point and
        // ten 12-point lines below that. Heading 2 is eleven 12-point lines lower, and sub-heading
        // 2 is one 14-point and two 12-point lines lower still.
        const double sub1 = 1440 + 4 * h18, date = sub1 + h14 + 10 * h12, head2 = date + 11 * h12, sub2 = head2 + h14 + 2 * h12;
        const QList<Line> expected = {
            {texts[0], 18, 1440, false},
            {texts[1], 14, sub1, false},
            {texts[4], 12, date, false},
            {texts[2], 14, head2, false},
            {texts[3], 12, sub2, false},
            {QStringLiteral("Brindlemoor Ltd"), 10, 13400, true},
            {QStringLiteral("1 Main St"), 10, 13400 + h10, true},
            {expectedCity, 10, 13400 + 2 * h10, true},
            {QStringLiteral("555-0100"), 10, 13400 + 3 * h10, true},
        };
        QStringList printed;
        // An empty text is left out of the printed list, but the fixed y values mean the other
        // lines keep their places.
        for (const Line& l : expected)
            if (!l.text.isEmpty()) printed << l.text;
        QCOMPARE(log.pageLines(1), printed);                        // an empty text prints nothing at its place
        QCOMPARE(log.items.size(), printed.size());
        for (const PrintedText& item : log.items) {
            const Line* l = nullptr;
            // Items are matched by text. The expected texts in each data row are distinct, so the
            // item's own line is found.
            for (const Line& e : expected)
                if (e.text == item.text) l = &e;
            QVERIFY2(l, qPrintable(item.text));
            RecordingPrinter measure;
            measure.FontName = QStringLiteral("Courier New");
            measure.FontBold = true;
            measure.FontItalic = l->italic;
            measure.FontSize = l->size;
            // Centring is half the page width minus half the text width. Both halves are taken in
            // float, so the expected x carries single-precision rounding, and the 0.01 tolerance
            // covers the rest.
            const double x = static_cast<float>(measure.ScaleWidth()) / 2.0f - static_cast<float>(measure.TextWidth(item.text)) / 2.0f;
            QVERIFY2(qAbs(item.x - x) < 0.01, qPrintable(item.text));
            QVERIFY2(qAbs(item.y - l->y) < 0.01, qPrintable(item.text));
            QCOMPARE(item.fontName, QStringLiteral("Courier New"));
            QCOMPARE(item.fontSize, l->size);
            QVERIFY(item.bold && !item.underline);
            QCOMPARE(item.italic, l->italic);
        }
        // Keeps the last heading line clear of the contact block, which starts at 13400.
        QVERIFY(sub2 + h12 < 13400);                                // the headings end above the contact block
        if (texts[0].size() > 80) QVERIFY(log.items[0].x < 0);      // too wide: it runs off both sides
        QVERIFY(h.boxes.boxes.isEmpty());
    }

    // No message of its own for a missing printer: the standard box, like any other failure.
    void printWithoutAPrinter() {
        Household h;
        addCovers(1);
        // The fixture reports no printer, so printing fails and raises the error box.
        h.boxes.noPrinter = true;
        auto* f = open();
        h.boxes.answer(vbOK);
        // Goes through the toolbar's print button rather than the menu.
        f->Toolbar1_ButtonClick(QStringLiteral("tbPrint"));
        QCOMPARE(h.titles(), QStringList{QStringLiteral("PrintHeadings Error")});
        QCOMPARE(h.boxes.boxes[0].text, QStringLiteral("482 - Printer error"));
        QCOMPARE(h.boxes.boxes[0].style, vbCritical);
        QCOMPARE(h.boxes.printLog->documents, 0);
    }

    void printAllUsesTheRecordLayout() {
        Household h;
        addCovers(2);
        auto* f = open();
        f->cmdNext_Click();
        // One document is printed for each row, whatever row is on screen when printing starts.
        f->mPrintAll->trigger();
        QCOMPARE(h.boxes.printLog->documents, 2);
        for (int d = 1; d <= 2; ++d) {
            const QStringList lines = h.boxes.printLog->pageLines(1, d);
            // The five leading spaces are part of the expected line in the record layout.
            QVERIFY(lines.contains(QStringLiteral("     The Cover Page")));
            QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Heading %1").arg(d)));
        }
        // After printing everything the screen shows row 1 with mbAtEnd set.
        QCOMPARE(shown(f), QStringLiteral("Heading 1"));
        QVERIFY(f->mbAtEnd);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need. The .moc include is required because
// TestCoverPage declares Q_OBJECT in a .cpp file.
QTEST_MAIN(TestCoverPage)
#include "tst_coverpage.moc"
