#include "platform/services.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>

using namespace kv;

namespace {

// The text a box shows, as the person reads it, and the widget that shows it: the one label or text view
// with text among the box's widgets the person sees (the icon is a label without text).
QString shownText(QMessageBox* box, QWidget** shownBy = nullptr) {
    QStringList texts;
    for (QWidget* w : box->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // A label that takes its text for markup shows what the markup makes of it.
            const Qt::TextFormat format = label->textFormat();
            QTextDocument read;
            if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()))) read.setHtml(label->text());
            else read.setPlainText(label->text());
            texts << read.toPlainText();
        } else if (auto* view = qobject_cast<QTextEdit*>(w)) {
            texts << view->toPlainText();
        } else {
            continue;
        }
        if (shownBy) *shownBy = w;
    }
    return texts.size() == 1 ? texts.front() : QStringLiteral("(%1 texts shown)").arg(texts.size());
}

// A path without blanks, as a file dialog returns it, of `size` characters.
QString pathOfLength(qsizetype size) {
    QString path = QStringLiteral("/home/someone/");
    while (path.size() < size) path += QStringLiteral("Documents_of_the_household_");
    path.truncate(size);
    return path;
}

// Shows a real box with `text`, hands it to `look` once it stands on the screen, then closes it with Esc.
void lookAtBox(const QString& text, int style, const std::function<void(QMessageBox*)>& look) {
    bool looked = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        watcher.stop();
        QTest::qWait(50);
        look(box);
        looked = true;
        if (box) QTest::keyClick(box, Qt::Key_Escape);
    });
    watcher.start(10);
    MsgBox(text, style, QStringLiteral("Protected File"));
    QVERIFY(looked);
}

}  // namespace

class TestBoxes : public QObject {
    Q_OBJECT
private slots:
    // A chosen name is shown as it was chosen: markup in it is neither obeyed nor taken for a link.
    void aNameShowsAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("tag and escape") << QStringLiteral("<b>x</b>&lt;.txt");
        QTest::newRow("anchor") << QStringLiteral("<a href=\"file:///tmp\">notes</a>.txt");
        QTest::newRow("line break tag") << QStringLiteral("a<br>b.txt");
    }
    void aNameShowsAsItIs() {
        QFETCH(QString, name);
        const QString text = name + QStringLiteral(" is a file the program keeps for the household.");
        lookAtBox(text, vbOKOnly | vbInformation, [&](QMessageBox* box) {
            QCOMPARE(shownText(box), text);
            QCOMPARE(box->text(), text);
        });
    }

    // A long name without blanks, as a file dialog returns it, wraps inside the box: the box stays on the
    // screen, its text inside it and at least as wide and tall as it needs to show every character.
    void aLongNameWrapsInsideTheBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        const QString path = pathOfLength(200);
        QTest::newRow("name alone") << path << path;
        QTest::newRow("name in a sentence") << path + QStringLiteral(" is a file the program keeps for the household.") << path;
        QTest::newRow("lines") << QStringLiteral("Cannot save.\n") + path + QStringLiteral("\nChoose another name.") << path;
    }
    void aLongNameWrapsInsideTheBox() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        lookAtBox(text, vbOKOnly | vbCritical, [&](QMessageBox* box) {
            QVERIFY(box->width() <= box->screen()->availableGeometry().width());
            QWidget* shown = nullptr;
            QCOMPARE(shownText(box, &shown), text);
            QCOMPARE(box->text(), text);
            QVERIFY(box->rect().contains(shown->geometry()));
            QVERIFY2(shown->minimumSizeHint().width() <= shown->width(),
                     qPrintable(QStringLiteral("needs %1, has %2").arg(shown->minimumSizeHint().width()).arg(shown->width())));
            QVERIFY(shown->hasHeightForWidth());
            QVERIFY(shown->heightForWidth(shown->width()) <= shown->height());
            // However it breaks the name, its lines are no wider than the widget that shows it.
            const QFontMetrics fm = shown->fontMetrics();
            const int lines = (fm.horizontalAdvance(name) - 2) / shown->contentsRect().width() + 1;
            QVERIFY(shown->height() >= lines * fm.height());
        });
    }

    // A box whose text would carry it past the screen's foot keeps its buttons on the screen: the text
    // scrolls inside the box, every character of it still there to scroll to and reported as given. A
    // box that fits shows its text as it always did, in its own label.
    void aTextTooTallForTheScreenScrolls_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolls");
        const QString path = pathOfLength(3700);
        QTest::newRow("a 3,700-character path") << path + QStringLiteral(" is a file the program keeps for the household.") << true;
        QStringList lines;
        for (int i = 1; i <= 150; ++i) lines << QStringLiteral("Line %1 of a long list of words.").arg(i);
        QTest::newRow("150 lines") << lines.join(QStringLiteral("\r\n")) << true;
        QTest::newRow("a sentence") << QStringLiteral(
                                           "You must have an Individual or Whole Family selected before you can add another family member.")
                                    << false;
        QTest::newRow("a 200-character path") << path.left(200) << false;
    }
    void aTextTooTallForTheScreenScrolls() {
        QFETCH(QString, text);
        QFETCH(bool, scrolls);
        lookAtBox(text, vbYesNo | vbQuestion, [&](QMessageBox* box) {
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY2(
                screen.contains(box->frameGeometry()),
                qPrintable(QStringLiteral("box %1 px tall on a screen of %2").arg(box->frameGeometry().height()).arg(screen.height())));
            for (QAbstractButton* b : box->buttons()) QVERIFY(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
            // The person reads a line break, however the text ends its lines.
            QWidget* shown = nullptr;
            QCOMPARE(shownText(box, &shown), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            QCOMPARE(box->text(), text);
            QVERIFY(box->rect().contains(shown->geometry()));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box->defaultButton()));
            auto* view = qobject_cast<QTextEdit*>(shown);
            const bool scrolled = view && view->verticalScrollBar()->isVisible() && view->verticalScrollBar()->maximum() > 0;
            QCOMPARE(scrolled, scrolls);
            if (!scrolls) return;
            // Lines that fit the box's width keep to one line each.
            if (!text.startsWith(QLatin1Char('/'))) QCOMPARE(view->document()->documentLayout()->documentSize().height(), 150 * view->fontMetrics().lineSpacing());
            // The keyboard reaches the text too: Tab comes to it, and End shows its last line.
            for (int i = 0; i < box->buttons().size() && QApplication::focusWidget() != view; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
            QTest::keyClick(view, Qt::Key_End);
            QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
        });
    }
};

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
