#include "categories/allscreens.h"
#include "core/globals.h"
#include "core/registry.h"
#include "mainwindow/nodes.h"
#include "records/layout.h"
#include "records/recordscreen.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

// Every form the tree opens; screens alone, or dialogs too.
QStringList treeForms(bool screensOnly = false) {
    QStringList forms;
    for (const CategoryNode& n : CategoryNodes())
        if (n.action != NodeAction::None && (!screensOnly || n.action == NodeAction::Screen) && !forms.contains(n.form))
            forms << n.form;
    return forms;
}

}  // namespace

// The screens as a whole: every node opens a registered screen, and every registered description is sound.
class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllScreens(); }

    void everyNodeOpensARegisteredForm() {
        QStringList missing;
        for (const QString& form : treeForms())
            if (!IsFormRegistered(form)) missing << form;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no screen registered: ") + missing.join(QStringLiteral(", "))));
    }

    // What a description names exists: its table's columns, and every control of its tab order.
    void everyDescriptionIsSound_data() {
        QTest::addColumn<QString>("form");
        for (const QString& form : treeForms(true))
            QTest::newRow(qPrintable(form)) << form;
    }
    void everyDescriptionIsSound() {
        QFETCH(QString, form);
        Household h;
        auto* screen = dynamic_cast<RecordScreen*>(OpenScreen(form));
        if (!screen) QSKIP("a list screen");
        const ScreenDesc& d = screen->desc();
        QCOMPARE(d.formName, form);
        const QStringList columns = Db().columns(d.table);
        QVERIFY2(!columns.isEmpty(), qPrintable(d.table));
        QStringList named;
        for (const FieldDesc& f : d.fields) named << f.column;
        for (const ComboDesc& c : d.combos) named << c.column;
        for (const CheckDesc& c : d.checks) named << c.column;
        if (d.kind.code != 0) named << d.kind.column;
        if (d.jumpList) named << d.jumpList->column;
        for (const QString& c : named)
            if (!c.isEmpty()) QVERIFY2(columns.contains(c), qPrintable(d.table + QLatin1Char('.') + c));
        QVERIFY2(screen->unknownTabNames().isEmpty(), qPrintable(screen->unknownTabNames().join(QStringLiteral(", "))));
        // Every box has its label, in the same place of the arrays that printing walks.
        QCOMPARE(screen->txtFields.size(), screen->lblLabels.size());
        for (size_t i = 0; i < screen->txtFields.size(); ++i) QVERIFY2(screen->txtFields[i] && screen->lblLabels[i], qPrintable(QString::number(i)));
        // A state list shows the state's whole name, the longest, "District of Columbia", aside (the opened
        // list shows that one whole).
        for (const ComboDesc& c : d.combos) {
            if (c.itemsQuery != layout::StatesQuery) continue;
            QComboBox* list = screen->cbFields[c.index];
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            QVERIFY2(text.width() - 3 >= list->fontMetrics().horizontalAdvance(QStringLiteral("New Hampshire")), qPrintable(list->objectName()));
        }
        screen->bChange = false;
        screen->mbAdding = screen->mbEditing = false;
        screen->Unload();
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
