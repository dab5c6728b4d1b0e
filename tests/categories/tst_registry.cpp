#include "categories/allscreens.h"
#include "core/globals.h"
#include "core/registry.h"
#include "db/connection.h"
#include "mainwindow/nodes.h"
#include "records/layout.h"
#include "records/recordscreen.h"
#include "platform/controls.h"
#include "support/categoryfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>
#include <optional>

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

void addFormRows(bool screensOnly = true) {
    QTest::addColumn<QString>("form");
    for (const QString& form : treeForms(screensOnly)) QTest::newRow(qPrintable(form)) << form;
}

// The description of a registered record screen, or none for a list screen.
std::optional<ScreenDesc> descriptionOf(const QString& form) {
    auto* screen = dynamic_cast<RecordScreen*>(OpenScreen(form));
    if (!screen) return std::nullopt;
    ScreenDesc d = screen->desc();
    screen->bChange = false;
    screen->mbAdding = screen->mbEditing = false;
    screen->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return d;
}

// The entries of a drop-down list of the description.
QStringList entriesOf(const ComboDesc& c) {
    QStringList entries;
    if (!c.itemsQuery.isEmpty())
        for (const QVariantList& row : Db().rows(c.itemsQuery)) entries << row.value(0).toString();
    return entries + c.items;
}

// Row `row` of the screen (of the first member, of its kind; on the member screen the row-th member,
// added when the household has fewer), holding the values given; its ID.
qint64 addShownRow(const ScreenDesc& d, int row, QStringList columns, QVariantList values) {
    const QStringList have = Db().columns(d.table);
    if (d.table == QLatin1String("Person")) {
        const QVector<QVariantList> members = Db().rows(QStringLiteral("SELECT ID FROM Person ORDER BY Seq, ID"));
        const qint64 id = row < members.size() ? members[row].value(0).toLongLong()
                                               : kvtest::insertRow(d.table, {QStringLiteral("LegalName"), QStringLiteral("Seq")},
                                                                   {QStringLiteral("Member %1").arg(row), row + 1});
        for (qsizetype i = 0; i < columns.size(); ++i)
            Db().execute(QStringLiteral("UPDATE Person SET %1 = ? WHERE ID = ?").arg(QuoteName(columns[i])), {values[i], id});
        return id;
    }
    const qint64 owner = Db().scalar(QStringLiteral("SELECT ID FROM Person ORDER BY Seq, ID")).toLongLong();
    if (d.scope == RowScope::PerMember || have.contains(QStringLiteral("PersonID"))) {
        columns << QStringLiteral("PersonID");
        values << owner;
    }
    if (d.kind.code != 0) {
        columns << d.kind.column;
        values << d.kind.code;
    }
    // A box Save cannot do without.
    for (const FieldDesc& f : d.fields)
        if (f.index == d.requiredField && !f.column.isEmpty()) {
            columns << f.column;
            values << QStringLiteral("Required");
        }
    return kvtest::insertRow(d.table, columns, values);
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

    // In browse mode the arrows, Home, End and the page keys on a drop-down move to another row and
    // leave every list showing, and storing, what that row holds; the wheel over a closed list changes
    // nothing; an Edit and Save afterwards stores the row as it was.
    void browseKeysOnADropDownMoveRowsNotValues_data() { addFormRows(); }
    void browseKeysOnADropDownMoveRowsNotValues() {
        QFETCH(QString, form);
        Household h;
        const std::optional<ScreenDesc> d = descriptionOf(form);
        if (!d) QSKIP("a list screen");
        std::vector<ComboDesc> lists;
        for (const ComboDesc& c : d->combos)
            if (!c.column.isEmpty() && entriesOf(c).size() >= 2) lists.push_back(c);
        if (lists.empty()) QSKIP("no drop-down list");
        // Three rows, each list at another entry than in the row before, none at the end of its list.
        std::vector<qint64> ids;
        std::vector<QStringList> values;
        for (int r = 0; r < 3; ++r) {
            QStringList columns, shown;
            QVariantList stored;
            for (const ComboDesc& c : lists) {
                const QStringList entries = entriesOf(c);
                const QString value = entries.at((r % 2 + 1) % entries.size());
                columns << c.column;
                stored << value;
                shown << value;
            }
            ids.push_back(addShownRow(*d, r, columns, stored));
            values.push_back(shown);
        }
        RecordScreen* f = kvtest::open(form);
        auto shows = [&](int row, const QString& after) {
            QVERIFY2(f->IsLoaded(), qPrintable(after));
            QCOMPARE(f->txtID->text(), QString::number(ids[row]));
            for (size_t i = 0; i < lists.size(); ++i) {
                const ComboDesc& c = lists[i];
                QVERIFY2(f->cbFields[c.index]->currentText() == values[row][int(i)], qPrintable(after + QLatin1Char(' ') + c.column));
                if (c.mirror >= 0) QVERIFY2(Text(f->txtFields[c.mirror]) == values[row][int(i)], qPrintable(after + QLatin1Char(' ') + c.column));
            }
            QVERIFY2(!f->bChange, qPrintable(after));
        };
        KV_CHECK(shows(0, QStringLiteral("load")));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int row;
        } keys[] = {{Qt::Key_Down, Qt::NoModifier, 1},   {Qt::Key_Down, Qt::NoModifier, 2},   {Qt::Key_Up, Qt::NoModifier, 1},
                    {Qt::Key_Home, Qt::NoModifier, 0},   {Qt::Key_End, Qt::NoModifier, 2},    {Qt::Key_PageUp, Qt::NoModifier, 1},
                    {Qt::Key_PageDown, Qt::NoModifier, 2}, {Qt::Key_Up, Qt::ControlModifier, 0}, {Qt::Key_PageDown, Qt::ControlModifier, 2},
                    {Qt::Key_Home, Qt::NoModifier, 0}};
        for (const ComboDesc& c : lists) {
            QComboBox* list = f->cbFields[c.index];
            list->setFocus();
            for (const auto& k : keys) {
                QTest::keyClick(list, k.key, k.modifiers);
                KV_CHECK(shows(k.row, list->objectName() + QLatin1Char(' ') + QKeySequence(k.key | k.modifiers).toString()));
                QVERIFY(!list->view()->isVisible());
            }
            for (const int delta : {-120, 120}) {
                QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(list, &wheel);
                KV_CHECK(shows(0, list->objectName() + QStringLiteral(" wheel")));
            }
        }
        f->cmdEdit_Click();
        f->cmdUpdate_Click();
        QVERIFY2(h.boxes.unexpectedBoxes().isEmpty(), qPrintable(h.titles().join(QStringLiteral(", "))));
        for (size_t r = 0; r < ids.size(); ++r)
            for (size_t i = 0; i < lists.size(); ++i)
                QCOMPARE(kvtest::stored(d->table, lists[i].column, ids[r]).toString(), values[r][int(i)]);
        f->bChange = false;
        f->Unload();
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
