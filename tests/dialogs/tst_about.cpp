/*
 * Qt Test checks for the about box, the two information dialogs, the help window and the help
 * pages. Each test sets up a TempProgramFolder as its scratch program folder. It loads forms
 * through FormInstance, then checks label texts, positions and wrapping, and what pf.boxes
 * recorded as message boxes and help requests. Most tests drive the forms directly; ShowAboutBox
 * runs modally, so its test clicks OK from a zero-delay timer that fires inside the dialog's loop.
 * The last test reads the help pages from the source tree, not from the program folder, and checks
 * every link as a graph.
 */
#include "dialogs/aboutdialogs.h"
#include "dialogs/help.h"
#include "security/splashdef.h"
#include "session/globals.h"
#include "support/programfolder.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace kv;
using kvtest::TempProgramFolder;

namespace {

// Every label that wraps shows its whole text inside its designed box.
void verifyLabelsFit(QWidget* form) {
    // Asks each wrapping label how tall its text must be at its present width and fails if that
    // exceeds the height it was given.
    for (QLabel* lb : form->findChildren<QLabel*>()) {
        // Labels without word wrap and empty labels are skipped: the height-for-width comparison
        // only measures wrapped text.
        if (!lb->wordWrap() || lb->text().isEmpty()) continue;
        // The label's object name is the failure message, so a report points at the label whose
        // text overflows.
        QVERIFY2(lb->heightForWidth(lb->width()) <= lb->height(), qPrintable(lb->objectName()));
    }
}

// KV_SOURCE_DIR is pasted in by string-literal concatenation, so the pages are read from the
// source tree rather than from an installed copy.
QString helpFolder() { return QStringLiteral(KV_SOURCE_DIR "/resources/HelpFiles"); }

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    // Two rows: the folder's own definition file, and one whose only line is an empty Value=
    // entry.
    void aboutBoxShowsStartupValues_data() {
        QTest::addColumn<bool>("emptyValues");
        QTest::newRow("values") << false;
        QTest::newRow("empty values") << true;
    }
    void aboutBoxShowsStartupValues() {
        QFETCH(bool, emptyValues);
        TempProgramFolder pf(false);
        // A single "Value=" line with a CRLF ending replaces the definition file, so every splash
        // value comes out empty.
        if (emptyValues) pf.write(QStringLiteral("SplashDef.txt"), "Value=\r\n");
        // Reading must succeed in both rows; empty values are not an error.
        QVERIFY(GetSplashValues());
        auto* about = FormInstance<frmAbout>();
        QCOMPARE(about->lblCompanyName->text(), emptyValues ? QString() : QStringLiteral("Brindlemoor"));
        QCOMPARE(about->lblSlogan->text(), emptyValues ? QString() : QStringLiteral("Records that last"));
        QCOMPARE(about->lblProductName->text(), emptyValues ? QString() : QStringLiteral("Kinsheaf"));
        QCOMPARE(about->lblVersion->text(), emptyValues ? QString() : QStringLiteral("Version 1.0"));
        QCOMPARE(about->lblCopyright->text(), emptyValues ? QString() : QStringLiteral("Copyright 2026"));
        // The registered sign is fixed text and does not depend on the definition file.
        QCOMPARE(about->lblTM->text(), QStringLiteral("\u00AE"));
        // The sign sits right after the product-name box, whose text is right-aligned, without a gap.
        const QRect name = about->lblProductName->geometry();
        // The sign's top-left corner must sit exactly at the name box's right edge (x + width) on
        // the same top line.
        QCOMPARE(about->lblTM->pos(), QPoint(name.x() + name.width(), name.y()));
        QVERIFY(about->lblProductName->alignment() & Qt::AlignRight);
        // No icon file is written in this test, so the logo is expected to be empty; aboutBoxIcon
        // covers the icon cases.
        QVERIFY(about->imgLogo->pixmap().isNull());
        verifyLabelsFit(about);
    }

    void aboutBoxIcon_data() {
        QTest::addColumn<QByteArray>("format");   // empty: a file that is no picture
        QTest::addColumn<bool>("shown");
        QTest::newRow("icon") << QByteArray("ICO") << true;
        QTest::newRow("unreadable") << QByteArray() << false;
    }
    void aboutBoxIcon() {
        QFETCH(QByteArray, format);
        QFETCH(bool, shown);
        TempProgramFolder pf(false);
        // The unreadable row writes plain text under the icon's file name, so the name is right
        // but the content cannot be decoded.
        if (format.isEmpty()) {
            pf.write(QStringLiteral("TheIcon.ico"), "not a picture");
        } else {
            QImage img(32, 32, QImage::Format_ARGB32);
            img.fill(Qt::darkGreen);
            // The format is passed explicitly instead of being taken from the extension; the save
            // fails where Qt has no ICO writer.
            QVERIFY(img.save(pf.path(QStringLiteral("TheIcon.ico")), format.constData()));
        }
        auto* about = FormInstance<frmAbout>();
        // The logo is present exactly when the file decodes as a picture.
        QCOMPARE(!about->imgLogo->pixmap().isNull(), shown);
        // A broken icon is passed over quietly: neither row may raise a message box.
        QVERIFY(pf.boxes.boxes.isEmpty());
    }

    void aboutBoxReturnsWhenClosedWithOk() {
        TempProgramFolder pf(false);
        bool clicked = false;
        // A zero-delay timer fires only once ShowAboutBox's modal loop is running. It clicks OK
        // only when the form is shown modally, so `clicked` proves both that the box was modal and
        // that it was still open.
        QTimer::singleShot(0, [&] {
            if (auto* about = FindForm<frmAbout>(); about && about->IsModalShown()) {
                about->cmdOK->click();
                clicked = true;
            }
        });
        // Blocks until the dialog closes; if OK were never clicked the test would hang here.
        ShowAboutBox();
        QVERIFY(clicked);
        // Closing with OK unloads the form rather than just hiding it.
        QVERIFY(!FindForm<frmAbout>());
    }

    void informationDialogsCloseWithOk() {
        TempProgramFolder pf(false);
        auto* security = FormInstance<frmSecurityInfo>();
        QCOMPARE(security->Caption(), QStringLiteral("Security Information"));
        QCOMPARE(security->cmdOK->text(), QStringLiteral("&OK"));
        verifyLabelsFit(security);
        security->cmdOK->click();
        QVERIFY(!FindForm<frmSecurityInfo>());

        auto* tips = FormInstance<frmCategoryListHelp>();
        QCOMPARE(tips->Caption(), QStringLiteral("Category List Help"));
        // Headings are compared as whole lines, so each must stand alone on its own line.
        const QStringList lines = tips->Text1->toPlainText().split(QLatin1Char('\n'));
        for (const QString& heading : {QStringLiteral("1.  Category List Tips."), QStringLiteral("2.  Keyboard/Mouse Tips."),
                                       QStringLiteral("3.  Family Member Sequence Tip.")})
            QVERIFY(lines.contains(heading));
        // Lines are broken by hand: none is wrapped again by the box, and paragraphs part with one blank.
        tips->show();
        const QFontMetrics fm(tips->Text1->font());
        // The usable width is the viewport minus the document margin on both sides.
        const int room = tips->Text1->viewport()->width() - 2 * int(tips->Text1->document()->documentMargin());
        for (const QString& line : lines) {
            // A line may not be empty; the blank line between paragraphs is exactly one space.
            QVERIFY(!line.trimmed().isEmpty() || line == QStringLiteral(" "));
            // Strictly narrower than the room, so the box never breaks a hand-made line a second
            // time.
            QVERIFY2(fm.horizontalAdvance(line) < room, qPrintable(line));
        }
        tips->cmdOK->click();
        QVERIFY(!FindForm<frmCategoryListHelp>());
    }

    void helpOpensAtContentsWithHiddenOwner() {
        TempProgramFolder pf(false);
        // The pages come with the installation, not with the household.
        const QStringList index{kvtest::BuiltInstallFolder() + QStringLiteral("/HelpFiles/index.html")};
        QVERIFY(QFile::exists(index.first()));
        ShowHelpContents();
        // gbHelpShown records that help has been opened; CloseHelp in the next test depends on
        // such a record.
        QVERIFY(gbHelpShown);
        // A form named "Form1" is created as the help window's owner and must stay hidden.
        FormBase* owner = FindForm(QStringLiteral("Form1"));
        QVERIFY(owner);
        QVERIFY(!owner->Visible());
        // One request is recorded, and it names the installed index page.
        QCOMPARE(pf.boxes.helpShown, index);

        // Opened again after the main window closed every form: a new hidden owner, only one.
        QVERIFY(owner->Unload());
        ShowHelpContents();
        QCOMPARE(pf.boxes.helpShown, index + index);
        int owners = 0;
        // The owner is counted by name across all loaded forms: exactly one may exist after the
        // second opening.
        for (FormBase* f : Forms()) owners += f->Name() == QStringLiteral("Form1");
        QCOMPARE(owners, 1);
        QVERIFY(!FindForm<Form1>()->Visible());
        QVERIFY(gbHelpShown);

        CloseHelp();
        // One close is recorded, since help was shown.
        QCOMPARE(pf.boxes.helpClosed, 1);
    }

    void helpIsNotClosedWhenNeverOpened() {
        TempProgramFolder pf(false);
        // With no help shown, closing records nothing and creates no owner form.
        CloseHelp();
        QCOMPARE(pf.boxes.helpClosed, 0);
        QVERIFY(!FindForm(QStringLiteral("Form1")));
    }

    // Every page links only to pages and anchors that exist, nothing outside the folder, no scripts;
    // every page can be reached from the contents.
    void helpPagesLinkOnlyToPagesThatExist() {
        const QDir dir(helpFolder());
        const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        // Group 2 captures the value of a double-quoted href or src attribute; values in single
        // quotes or without quotes are not matched.
        const QRegularExpression href(QStringLiteral("\\b(href|src)\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
        // Anchor targets are taken from both id and name attributes.
        const QRegularExpression anchor(QStringLiteral("\\b(?:id|name)\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
        QHash<QString, QString> text;
        QHash<QString, QStringList> links;
        for (const QString& page : pages) {
            QFile f(dir.filePath(page));
            QVERIFY(f.open(QIODevice::ReadOnly));
            text[page] = QString::fromUtf8(f.readAll());
            // Every page is read in before any link is checked, because links may point at pages
            // later in the list.
            QVERIFY2(!text[page].contains(QStringLiteral("<script"), Qt::CaseInsensitive), qPrintable(page));
            QVERIFY2(text[page].contains(QStringLiteral("<title>")), qPrintable(page));
        }
        for (const QString& page : pages) {
            for (auto m = href.globalMatch(text[page]); m.hasNext();) {
                const QString target = m.next().captured(2);
                const QString where = page + QStringLiteral(": ") + target;
                // A target is rejected if it is empty, contains a colon (any scheme, such as http:
                // or mailto:), starts with a slash, or climbs with "..".
                QVERIFY2(!target.isEmpty() && !target.contains(QLatin1Char(':')) && !target.startsWith(QLatin1Char('/')) &&
                             !target.contains(QStringLiteral("..")),
                         qPrintable(where));
                // "tips.html#keys" gives file "tips.html" and fragment "keys"; "#keys" gives an
                // empty file, which means the page itself.
                const QString file = target.section(QLatin1Char('#'), 0, 0);
                const QString fragment = target.section(QLatin1Char('#'), 1);
                const QString linked = file.isEmpty() ? page : file;
                QVERIFY2(pages.contains(linked), qPrintable(where));
                if (!fragment.isEmpty()) {
                    QSet<QString> anchors;
                    // The linked page's anchors are collected afresh for each fragment link, from
                    // the text read earlier.
                    for (auto a = anchor.globalMatch(text[linked]); a.hasNext();) anchors.insert(a.next().captured(1));
                    QVERIFY2(anchors.contains(fragment), qPrintable(where));
                }
                // Self-links are recorded too; the walk below ignores them because the page is
                // already reached.
                links[page] << linked;
            }
        }
        // Breadth-first walk from index.html over the recorded links; each page is queued only
        // once, so loops in the links end.
        QSet<QString> reached{QStringLiteral("index.html")};
        QStringList todo{QStringLiteral("index.html")};
        while (!todo.isEmpty())
            for (const QString& next : links.value(todo.takeFirst()))
                if (!reached.contains(next)) {
                    reached.insert(next);
                    todo << next;
                }
        // A page that no chain of links from the contents reaches fails here.
        for (const QString& page : pages) QVERIFY2(reached.contains(page), qPrintable(page));
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
