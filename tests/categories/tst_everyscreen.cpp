// What the record-screen engine promises on every screen it draws, swept over every description the program
// registers: owners kept as members, Save All whole or not at all, locked screens that stay movable, an
// empty screen's status line, the focus after Add, Edit, Cancel and the delete question, the keys on the
// buttons and in an open drop-down list, and boxes that show the start of their text.
#include "categories/allscreens.h"
#include "chrome/registry.h"
#include "db/connection.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "session/shared.h"
#include "support/categoryfixture.h"
#include "support/screenchecks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

using namespace kv;
using namespace kvtest;

namespace {

const QString John = QStringLiteral("John Smith");

ScreenDesc descriptionOf(const QString& form) {
    for (ScreenDesc& d : RecordScreenDescriptions())
        if (d.formName == form) return d;
    qFatal("no such description");
}

// A "form" column with a row for each described screen that passes the filter.
void addScreenRows(const std::function<bool(const ScreenDesc&)>& wanted = {}) {
    QTest::addColumn<QString>("form");
    for (const ScreenDesc& d : RecordScreenDescriptions())
        if (!wanted || wanted(d)) QTest::newRow(qPrintable(d.formName)) << d.formName;
}

bool hasOwnerList(const ScreenDesc& d) { return d.ownerMode == OwnerMode::DropDown; }
// Every screen but the member screen, whose rows are the household's members: it is never empty.
bool noMembers(const ScreenDesc& d) { return d.table != QLatin1String("Person"); }

// The parent row a child screen shows the rows of.
qint64 parentRow(qint64 owner) { return addRow(QStringLiteral("HomeOwned"), owner); }

// A row the screen shows, the n-th: its owner or parent, its kind, a name for a family-wide order and its
// required box filled. The member screen's rows are the members themselves.
qint64 addRowFor(const ScreenDesc& d, qint64 owner, qint64 parent, int n) {
    if (d.table == QLatin1String("Person")) return owner;
    QStringList columns;
    QVariantList values;
    if (d.ownerMode == OwnerMode::DropDown) columns << QStringLiteral("PersonID"), values << owner;
    if (d.ownerMode == OwnerMode::Parent) columns << QStringLiteral("TypeID") << QStringLiteral("ParentID"), values << 1 << parent;
    if (d.kind.code != 0) columns << d.kind.column, values << d.kind.code;
    const QString named = d.jumpList ? d.jumpList->column : d.orderColumn;
    if (!named.isEmpty()) columns << named, values << QStringLiteral("Name %1").arg(n);
    for (const FieldDesc& f : d.fields)
        if (f.index == d.requiredField && !f.column.isEmpty() && !columns.contains(f.column))
            columns << f.column, values << QStringLiteral("Required %1").arg(n);
    if (columns.isEmpty()) {
        Db().execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(d.table)));
        return Db().lastInsertId();
    }
    return insertRow(d.table, columns, values);
}

// The screen opened as its opener opens it: a child screen for the parent row and owner given.
RecordScreen* openScreen(const ScreenDesc& d, qint64 parent = 0, qint64 owner = 0);

// One described screen in a household: its rows are added for the household's members (a child screen's
// under a parent row of the first member), and the screen is opened as its opener opens it.
struct ScreenCase {
    explicit ScreenCase(const QString& form, const QStringList& members = {QStringLiteral("Ann Smith"), QStringLiteral("Bob Smith")})
        : d(descriptionOf(form)), h(members), parent(d.ownerMode == OwnerMode::Parent ? parentRow(member(1)) : 0) {}
    qint64 member(int n) const { return h.personIds[n]; }
    // The n-th row, of the given member (the n-th member where there is one, else the first).
    qint64 add(int n, qint64 owner = 0) {
        if (!owner) owner = n < h.personIds.size() ? member(n) : member(1);
        return addRowFor(d, owner, parent, n);
    }
    RecordScreen* open() const { return openScreen(d, parent, member(1)); }

    const ScreenDesc d;
    Household h;
    const qint64 parent;
};

RecordScreen* openScreen(const ScreenDesc& d, qint64 parent, qint64 owner) {
    if (d.ownerMode != OwnerMode::Parent) return kvtest::open(d.formName);
    auto* f = dynamic_cast<RecordScreen*>(OpenScreen(d.formName));
    f->txtParentID->setText(QString::number(parent));
    f->txtOwnerID->setText(QString::number(owner));
    f->txtTypeID->setText(QStringLiteral("1"));
    SetFormAccess(*f);
    f->ShowMe();
    f->Show();
    f->activateWindow();
    QApplication::processEvents();
    return f;
}

// Fills the box Save requires, as a person types it.
void fillRequired(RecordScreen* f) {
    const int i = f->desc().requiredField;
    if (i >= 0 && Text(f->txtFields[i]).isEmpty()) retype(f->txtFields[i], QStringLiteral("Typed"));
}

qint64 lastRow(const QString& table) { return Db().scalar(QStringLiteral("SELECT max(ID) FROM %1").arg(QuoteName(table))).toLongLong(); }

// The controls of the screen's tab order, buttons aside, that the keyboard reaches now: boxes, lists and
// check boxes, locked ones too.
QList<QWidget*> tabOrderBoxes(RecordScreen* f) {
    const ScreenDesc& d = f->desc();
    QList<QWidget*> order, reached;
    if (!d.tabOrder.isEmpty()) {
        for (const QString& name : d.tabOrder) order << f->findChild<QWidget*>(name);
    } else {
        for (size_t i = 0; i < f->txtFields.size(); ++i) {
            if (i < f->cbFields.size()) order << f->cbFields[i];
            order << f->txtFields[i];
        }
        for (QCheckBox* c : f->chkFields) order << c;
    }
    for (QWidget* w : order)
        if (w && !qobject_cast<QPushButton*>(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) reached << w;
    return reached;
}

// The first box of the screen's tab order that takes typing now.
QWidget* firstTabBox(RecordScreen* f) {
    for (QWidget* w : tabOrderBoxes(f))
        if (!IsLocked(w)) return w;
    return nullptr;
}

// What a row holds in every box a person types in: values a person sensibly keeps there, or texts and
// numbers wider than any box (dates and the boxes with a rule of their own keep sensible values).
enum class Fill { Sensible, Wide };
void fillEveryBox(const ScreenDesc& d, qint64 id, Fill fill) {
    const QString wideText = QStringLiteral(
        "Top drawer of the oak desk in the den, behind the folder marked Taxes %1, "
        "left there before the meeting with the lawyer");
    for (const FieldDesc& f : d.fields) {
        if (f.column.isEmpty() || f.kind == FieldKind::Hidden || f.kind == FieldKind::Mirror) continue;
        QVariant value;
        if (d.table == QLatin1String("Person") && f.column == QLatin1String("Sex")) value = QStringLiteral("F");
        else if (d.table == QLatin1String("Person") && f.column == QLatin1String("SocSecNum")) value = QStringLiteral("123-45-6789");
        else if (f.kind == FieldKind::Date) value = QStringLiteral("2000-12-28");
        else if (f.kind == FieldKind::Number) value = fill == Fill::Wide ? 123456789012345.25 : 2000.0;
        else value = (fill == Fill::Wide ? wideText : QStringLiteral("Kept %1")).arg(id);   // unique: names stay apart
        Db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(QuoteName(d.table), QuoteName(f.column)), {value, id});
    }
}

// The widget that holds the focus, an editable drop-down's text part counted as the drop-down.
QWidget* focused() {
    QWidget* w = QApplication::focusWidget();
    if (w && w->parentWidget() && w->parentWidget()->inherits("QComboBox")) w = w->parentWidget();
    return w;
}

// The last box of the tab order that is not the first: where the person happens to be typing.
QWidget* someOtherBox(RecordScreen* f, QWidget* first) {
    QWidget* other = nullptr;
    for (QWidget* w : f->txtFields)
        if (w && w != first && w->isVisible() && w->isEnabled() && !IsLocked(w)) other = w;
    return other;
}

// The access key of a button's caption ("&Add New Marriage Info": A).
Qt::Key accessKey(const QPushButton* b) {
    const QString t = b->text();
    const int at = t.indexOf(QLatin1Char('&'));
    return static_cast<Qt::Key>(t.at(at + 1).toUpper().unicode());
}

// The drop-down lists of a description that show a column: every one but the owner list.
std::vector<ComboDesc> dropDownLists(const ScreenDesc& d) {
    std::vector<ComboDesc> lists;
    for (const ComboDesc& c : d.combos)
        if (!c.column.isEmpty() && (!c.items.isEmpty() || !c.itemsQuery.isEmpty())) lists.push_back(c);
    return lists;
}
bool hasDropDownList(const ScreenDesc& d) { return !dropDownLists(d).empty(); }

// The entries of a drop-down list, as the screen fills it.
QStringList entriesOf(const ComboDesc& c) {
    QStringList entries;
    if (!c.itemsQuery.isEmpty())
        for (const QVariantList& row : Db().rows(c.itemsQuery)) entries << row.value(0).toString();
    return entries + c.items;
}

// The longest value a person sensibly keeps in a number or date box, as the box shows it; "" for other boxes.
QString longestSensibleValue(const FieldDesc& d) {
    if (d.kind == FieldKind::Date) return QStringLiteral("12/28/2000");
    if (d.kind != FieldKind::Number) return QString();
    if (d.displayFormat == QLatin1String("0.000")) return QStringLiteral("100.000");        // a rate in percent
    if (d.displayFormat == QLatin1String("0.00")) return QStringLiteral("9999.99");         // a small sum
    if (d.displayFormat == QLatin1String("#,##0.00")) return QStringLiteral("99,999.99");   // a sum
    if (d.displayFormat == QLatin1String("#,##0.000")) return QStringLiteral("9,999.999");  // acres, shares
    return QStringLiteral("2000");                                                          // a year, a count
}

void expectNothingUnexpected(Household& h) {
    QVERIFY2(h.boxes.unexpectedBoxes().isEmpty(), qPrintable(h.boxes.unexpectedBoxes().join(QLatin1Char('\n'))));
}

}  // namespace

class TestEveryScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllScreens(); }

    void theSweepCoversEveryRecordScreen() {
        // Every described screen is registered, and every record screen a node opens is described.
        QStringList described;
        for (const ScreenDesc& d : RecordScreenDescriptions()) described << d.formName;
        for (const QString& form : described) QVERIFY2(IsFormRegistered(form), qPrintable(form));
        Household h;
        for (const CategoryNode& n : CategoryNodes()) {
            if (n.action != NodeAction::Screen || described.contains(n.form)) continue;
            FormBase* f = OpenForm(n.form);
            QVERIFY2(!dynamic_cast<RecordScreen*>(f), qPrintable(n.form));
            if (f) f->Unload();
        }
    }

    // Two members share one legal name: each keeps its rows through Edit and Save, an Add proposes the row's
    // own owner, and an entry chosen from the owner list stands for its own member.
    void anOwnerIsAMemberNotAName_data() { addScreenRows(hasOwnerList); }
    void anOwnerIsAMemberNotAName() {
        QFETCH(QString, form);
        ScreenCase c(form, {John, John});
        const ScreenDesc& d = c.d;
        const qint64 first = c.member(1), second = c.member(2);
        const qint64 row = c.add(1, second);
        RecordScreen* f = c.open();
        QCOMPARE(f->txtOwnerID->text(), QString::number(second));

        f->cmdEdit_Click();
        f->cmdUpdate_Click();
        QVERIFY(!f->mbEditing);
        QCOMPARE(stored(d.table, QStringLiteral("PersonID"), row).toLongLong(), second);

        f->cmdAdd_Click();
        fillRequired(f);
        f->cmdUpdate_Click();
        QVERIFY(!f->mbAdding);
        QCOMPARE(stored(d.table, QStringLiteral("PersonID"), lastRow(d.table)).toLongLong(), second);

        f->cmdAdd_Click();
        QComboBox* owner = f->cbFields[0];
        owner->setCurrentIndex(owner->findData(first));
        QCOMPARE(Text(owner), John);
        fillRequired(f);
        f->cmdUpdate_Click();
        QVERIFY(!f->mbAdding);
        QCOMPARE(stored(d.table, QStringLiteral("PersonID"), lastRow(d.table)).toLongLong(), first);
        QCOMPARE(rowCount(d.table), 3);
        expectNothingUnexpected(c.h);
    }

    // Save All writes the chosen file whole or leaves it as it was: typing pending is refused before any file
    // is asked for, and a walk stopped by a failing row writes nothing.
    void saveAllWritesAllOrNothing_data() { addScreenRows(); }
    void saveAllWritesAllOrNothing() {
        QFETCH(QString, form);
        ScreenCase c(form, {QStringLiteral("Ann Smith"), QStringLiteral("Bob Smith"), QStringLiteral("Cy Smith")});
        const ScreenDesc& d = c.d;
        Household& h = c.h;
        const bool members = d.table == QLatin1String("Person");
        c.add(1);
        const qint64 second = c.add(2);
        c.add(3);
        if (!d.tracksChanges) QSKIP("the cover page tracks no typing and reads its one row at once");
        RecordScreen* f = c.open();
        h.write(QStringLiteral("precious.txt"), "precious");

        QWidget* box = someOtherBox(f, nullptr);
        QVERIFY(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_X);
        QVERIFY(f->bChange);
        h.boxes.answer(vbOK);
        f->mSaveAll->trigger();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QVERIFY(h.boxes.fileRequests.isEmpty());
        QCOMPARE(h.read(QStringLiteral("precious.txt")), QByteArray("precious"));

        // The second row can no longer be read: the walk stops there. (The member screen reads its few rows
        // at once, so none of them fails later.)
        if (members) return;
        f->bChange = false;
        const QString t = QuoteName(d.table), data = QuoteName(d.table + QStringLiteral("_data"));
        Db().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(t, data));
        Db().execute(
            QStringLiteral("CREATE VIEW %1 AS SELECT *, CASE WHEN ID = %2 THEN abs(-9223372036854775807 - 1) END AS Unreadable FROM %3")
                .arg(t)
                .arg(second)
                .arg(data));
        h.boxes.clearBoxes();
        h.boxes.answer(vbOK);
        h.boxes.chooseFile(h.path(QStringLiteral("precious.txt")));
        f->mSaveAll->trigger();
        QVERIFY(!h.titles().isEmpty());
        for (const QString& title : h.titles()) QVERIFY2(title.endsWith(QLatin1String(" Error")), qPrintable(title));
        QCOMPARE(h.read(QStringLiteral("precious.txt")), QByteArray("precious"));
    }

    // Nobody logged in: a key typed into a locked box marks nothing, so the screen still moves.
    void aLockedScreenStaysMovable_data() { addScreenRows(); }
    void aLockedScreenStaysMovable() {
        QFETCH(QString, form);
        ScreenCase c(form);
        c.add(1);
        c.add(2);
        gbLoggedIn = false;
        RecordScreen* f = c.open();
        if (f->rs().RecordCount() < 2) QSKIP("one row at most on this screen");
        QWidget* box = someOtherBox(f, nullptr);
        if (!box) {
            for (QWidget* w : f->txtFields)
                if (w && w->isVisible()) box = w;
        }
        QVERIFY(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_X);
        QVERIFY(!f->bChange);
        QVERIFY(f->cmdNext_Click());
        QCOMPARE(f->rs().AbsolutePosition(), 2);
        expectNothingUnexpected(c.h);
    }

    // A screen that shows no row says so.
    void anEmptyScreenShowsNoRow_data() { addScreenRows(noMembers); }
    void anEmptyScreenShowsNoRow() {
        QFETCH(QString, form);
        ScreenCase c(form);
        gbLoggedIn = false;
        // The empty screen may say that nobody logged in can add.
        c.h.boxes.answer(vbOK);
        RecordScreen* f = c.open();
        for (const QString& title : c.h.titles())
            QVERIFY2(title == QLatin1String("Invalid Login") || title == c.d.noRowsTitle, qPrintable(title));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 0 of 0"));
    }

    // No Save ends without a word: on a screen that opened on no row for a person not logged in, Save says
    // that the login is missing; once the person has logged in, that nothing was added to save. Nothing is
    // written either way.
    void noSaveEndsWithoutAWord_data() {
        // A screen that waits with no row for a person who may add shows no Save.
        addScreenRows([](const ScreenDesc& d) { return noMembers(d) && !d.emptyAddsOnlyWhenLoggedIn; });
    }
    void noSaveEndsWithoutAWord() {
        QFETCH(QString, form);
        ScreenCase c(form);
        gbLoggedIn = false;
        c.h.boxes.answer(vbOK);
        c.h.boxes.answer(vbOK);
        RecordScreen* f = c.open();
        QVERIFY(f->cmdUpdate->isVisible());
        const int rows = rowCount(c.d.table);
        for (const bool loggedIn : {false, true}) {
            gbLoggedIn = loggedIn;
            SetAllFormsAccess();
            c.h.boxes.clearBoxes();
            c.h.boxes.answer(vbOK);
            QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
            QCOMPARE(c.h.titles(), QStringList{loggedIn ? QStringLiteral("Nothing Saved") : QStringLiteral("Invalid Login")});
            QCOMPARE(rowCount(c.d.table), rows);
        }
        expectNothingUnexpected(c.h);
    }

    // However Add or Edit is asked for (a click, or its access key from any box of the tab order), the box
    // left is checked with the value it holds, so no check refuses; the typing that follows lands in the
    // first box; and however the person cancels, the focus is back on the button that started.
    void addAndEditStartInTheFirstBox_data() { addScreenRows(); }
    void addAndEditStartInTheFirstBox() {
        QFETCH(QString, form);
        ScreenCase c(form);
        fillEveryBox(c.d, c.add(1), Fill::Sensible);
        RecordScreen* f = c.open();
        const QList<QWidget*> boxes = tabOrderBoxes(f);
        QVERIFY(!boxes.isEmpty());

        const auto byAccessKey = [](QPushButton* b) { QTest::keyClick(QApplication::focusWidget(), accessKey(b), Qt::AltModifier); };
        const std::vector<std::pair<const char*, std::function<void()>>> cancels = {
            {"a click on Cancel", [f] { QTest::mouseClick(f->cmdCancel, Qt::LeftButton); }},
            {"Cancel's access key", [f, byAccessKey] { byAccessKey(f->cmdCancel); }},
            {"Enter on Cancel",
             [f] {
                 f->cmdCancel->setFocus();
                 QTest::keyClick(f->cmdCancel, Qt::Key_Return);
             }},
        };
        struct Way {
            QString name;
            QWidget* from;
            bool adding;
            std::function<void()> press;
        };
        std::vector<Way> ways = {
            {QStringLiteral("the Add button"), boxes.last(), true, [f] { QTest::mouseClick(f->cmdAdd, Qt::LeftButton); }},
            {QStringLiteral("the Edit button"), boxes.last(), false, [f] { QTest::mouseClick(f->cmdEdit, Qt::LeftButton); }}};
        for (QWidget* box : boxes)
            for (const bool adding : {true, false})
                ways.push_back({(adding ? QStringLiteral("Add's key from ") : QStringLiteral("Edit's key from ")) + box->objectName(), box,
                                adding, [f, adding, byAccessKey] { byAccessKey(adding ? f->cmdAdd : f->cmdEdit); }});
        size_t n = 0;
        for (const Way& way : ways) {
            const QByteArray what = way.name.toUtf8();
            way.from->setFocus();
            QVERIFY2(focused() == way.from, what);
            way.press();
            QVERIFY2(way.adding ? f->mbAdding : f->mbEditing, what);
            KV_CHECK(expectNothingUnexpected(c.h));
            QWidget* first = firstTabBox(f);
            QVERIFY2(first, what);
            QVERIFY2(focused() == first,
                     qPrintable(QStringLiteral("%1: %2 instead of %3")
                                    .arg(way.name, focused() ? focused()->objectName() : QString(), first->objectName())));
            // Add's and Edit's keys pressed again find no button while the screen adds or edits: they type nothing.
            if (n < 2) {
                if (auto* line = qobject_cast<QLineEdit*>(first)) {
                    const QString before = line->text();
                    for (QPushButton* b : {f->cmdAdd, f->cmdEdit}) QTest::keyClick(line, accessKey(b), Qt::AltModifier);
                    QVERIFY2(line->text() == before, qPrintable(QStringLiteral("%1: \"%2\"").arg(way.name, line->text())));
                }
                for (QComboBox* list : f->cbFields) {
                    if (!list || !list->isVisible() || !list->isEnabled()) continue;
                    list->setFocus();
                    const QString before = list->currentText();
                    for (QPushButton* b : {f->cmdAdd, f->cmdEdit}) QTest::keyClick(list, accessKey(b), Qt::AltModifier);
                    QVERIFY2(!list->view()->isVisible() && list->currentText() == before,
                             qPrintable(QStringLiteral("%1: %2 \"%3\"").arg(way.name, list->objectName(), list->currentText())));
                }
            }
            const auto& [cancelName, cancel] = cancels[n++ % cancels.size()];
            cancel();
            const QString after = way.name + QStringLiteral(", then ") + QLatin1String(cancelName);
            QVERIFY2(FindForm(form) && !f->mbAdding && !f->mbEditing, qPrintable(after));
            QPushButton* starter = way.adding ? f->cmdAdd : f->cmdEdit;
            QVERIFY2(focused() == starter,
                     qPrintable(QStringLiteral("%1: the focus on %2").arg(after, focused() ? focused()->objectName() : QString())));
        }
        expectNothingUnexpected(c.h);
    }

    // Enter and Space press the focused button on every screen, and neither marks the screen changed by
    // itself: Delete answered No, Add and Cancel, Edit and Save, then Close, each pressed by the key alone.
    void buttonsAnswerEnterAndSpace_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("key");
        for (const ScreenDesc& d : RecordScreenDescriptions())
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space})
                QTest::newRow(qPrintable(d.formName + (key == Qt::Key_Return ? QStringLiteral(" Enter") : QStringLiteral(" Space"))))
                    << d.formName << int(key);
    }
    void buttonsAnswerEnterAndSpace() {
        QFETCH(QString, form);
        QFETCH(int, key);
        ScreenCase c(form);
        fillEveryBox(c.d, c.add(1), Fill::Sensible);
        fillEveryBox(c.d, c.add(2), Fill::Sensible);
        RecordScreen* f = c.open();
        const int rows = rowCount(c.d.table);
        const auto press = [&](QPushButton* b) {
            QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
            b->setFocus();
            QVERIFY2(QApplication::focusWidget() == b, qPrintable(b->objectName()));
            QTest::keyClick(b, Qt::Key(key));
        };
        c.h.boxes.answer(vbNo);
        KV_CHECK(press(f->cmdDelete));
        QCOMPARE(c.h.titles(), QStringList{QStringLiteral("Delete Confirmation")});
        QVERIFY(!f->bChange);
        QCOMPARE(rowCount(c.d.table), rows);
        // Answered, the question leaves the focus on Edit, not where the next key would ask it again.
        QCOMPARE(QApplication::focusWidget(), f->cmdEdit);

        KV_CHECK(press(f->cmdAdd));
        QVERIFY(f->mbAdding && !f->bChange);
        KV_CHECK(press(f->cmdCancel));
        QVERIFY(!f->mbAdding && !f->bChange);

        KV_CHECK(press(f->cmdEdit));
        QVERIFY(f->mbEditing);
        KV_CHECK(press(f->cmdUpdate));
        QVERIFY(!f->mbEditing && !f->bChange);

        KV_CHECK(press(f->cmdClose));
        QVERIFY(!FindForm(form));
        QCOMPARE(c.h.titles(), QStringList{QStringLiteral("Delete Confirmation")});
        expectNothingUnexpected(c.h);
    }

    // A one-line box shows the start of its text whenever the program sets it: at load, after each move,
    // after Cancel of an edit and of an add, and after Save, with every text and number wider than its box.
    void everyBoxShowsItsStart_data() { addScreenRows(); }
    void everyBoxShowsItsStart() {
        QFETCH(QString, form);
        ScreenCase c(form, {QStringLiteral("Ann Smith"), QStringLiteral("Bob Smith"), QStringLiteral("Cy Smith")});
        for (int n = 1; n <= 3; ++n) fillEveryBox(c.d, c.add(n), Fill::Wide);
        RecordScreen* f = c.open();
        const auto showsStart = [f](const QString& after) {
            for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
                if (!box->isVisibleTo(f) || box->text().isEmpty()) continue;
                const QWidget* named = box->parentWidget() && box->parentWidget()->inherits("QComboBox") ? box->parentWidget() : box;
                QVERIFY2(box->cursorPosition() == 0, qPrintable(QStringLiteral("%1: %2 at %3 of %4")
                                                                    .arg(after, named->objectName())
                                                                    .arg(box->cursorPosition())
                                                                    .arg(box->text().size())));
            }
        };
        KV_CHECK(showsStart(QStringLiteral("load")));
        const std::vector<std::pair<const char*, bool (RecordScreen::*)()>> moves = {{"Next", &RecordScreen::cmdNext_Click},
                                                                                     {"Last", &RecordScreen::cmdLast_Click},
                                                                                     {"Previous", &RecordScreen::cmdPrevious_Click},
                                                                                     {"First", &RecordScreen::cmdFirst_Click}};
        for (const auto& [name, move] : moves) {
            (f->*move)();
            KV_CHECK(showsStart(QLatin1String(name)));
        }
        f->cmdEdit_Click();
        QVERIFY(f->mbEditing);
        f->cmdCancel_Click();
        KV_CHECK(showsStart(QStringLiteral("Cancel of an edit")));
        f->cmdAdd_Click();
        QVERIFY(f->mbAdding);
        f->cmdCancel_Click();
        KV_CHECK(showsStart(QStringLiteral("Cancel of an add")));
        f->cmdEdit_Click();
        f->cmdUpdate_Click();
        QVERIFY(!f->mbEditing);
        KV_CHECK(showsStart(QStringLiteral("Save")));
        expectNothingUnexpected(c.h);
    }

    // In browse mode the arrows, Home, End and the page keys on a drop-down list move to another row and
    // leave every list showing, and storing, what that row holds; the wheel over a closed list changes
    // nothing; an Edit and Save afterwards store the row as it was.
    void browseKeysMoveRowsNotValues_data() { addScreenRows(hasDropDownList); }
    void browseKeysMoveRowsNotValues() {
        QFETCH(QString, form);
        ScreenCase c(form, {QStringLiteral("Ann Smith"), QStringLiteral("Bob Smith"), QStringLiteral("Cy Smith")});
        const std::vector<ComboDesc> lists = dropDownLists(c.d);
        // Three rows, each list at another entry than in the row before, none at the end of its list.
        std::vector<qint64> ids;
        std::vector<QStringList> values;
        for (int n = 1; n <= 3; ++n) {
            const qint64 id = c.add(n);
            QStringList row;
            for (const ComboDesc& list : lists) {
                const QStringList entries = entriesOf(list);
                row << entries.at((n % 2 + 1) % entries.size());
                Db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(QuoteName(c.d.table), QuoteName(list.column)),
                             {row.last(), id});
            }
            ids.push_back(id);
            values.push_back(row);
        }
        RecordScreen* f = c.open();
        if (f->rs().RecordCount() < 3) QSKIP("one row at most on this screen");
        auto shows = [&](int row, const QString& after) {
            QVERIFY2(f->IsLoaded(), qPrintable(after));
            QVERIFY2(f->txtID->text() == QString::number(ids[row]), qPrintable(after));
            for (size_t i = 0; i < lists.size(); ++i) {
                const ComboDesc& list = lists[i];
                const QString what = after + QLatin1Char(' ') + list.column;
                QVERIFY2(f->cbFields[list.index]->currentText() == values[row][int(i)], qPrintable(what));
                if (list.mirror >= 0) QVERIFY2(Text(f->txtFields[list.mirror]) == values[row][int(i)], qPrintable(what));
            }
            QVERIFY2(!f->bChange, qPrintable(after));
        };
        KV_CHECK(shows(0, QStringLiteral("load")));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int row;
        } keys[] = {{Qt::Key_Down, Qt::NoModifier, 1},     {Qt::Key_Down, Qt::NoModifier, 2},    {Qt::Key_Up, Qt::NoModifier, 1},
                    {Qt::Key_Home, Qt::NoModifier, 0},     {Qt::Key_End, Qt::NoModifier, 2},     {Qt::Key_PageUp, Qt::NoModifier, 1},
                    {Qt::Key_PageDown, Qt::NoModifier, 2}, {Qt::Key_Up, Qt::ControlModifier, 0}, {Qt::Key_PageDown, Qt::ControlModifier, 2},
                    {Qt::Key_Home, Qt::NoModifier, 0}};
        for (const ComboDesc& listDesc : lists) {
            QComboBox* list = f->cbFields[listDesc.index];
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
        QVERIFY(!f->mbEditing);
        for (size_t r = 0; r < ids.size(); ++r)
            for (size_t i = 0; i < lists.size(); ++i) QCOMPARE(stored(c.d.table, lists[i].column, ids[r]).toString(), values[r][int(i)]);
        expectNothingUnexpected(c.h);
    }

    // In browse mode, a choice the keys of an open drop-down list change is typed into the drop-down: it marks
    // the screen changed, and while the list is open its keys stay in it (the row behind stays).
    void aChoiceTypedIntoAnOpenListMarksTheScreen_data() { addScreenRows(hasDropDownList); }
    void aChoiceTypedIntoAnOpenListMarksTheScreen() {
        QFETCH(QString, form);
        ScreenCase c(form);
        fillEveryBox(c.d, c.add(1), Fill::Sensible);
        fillEveryBox(c.d, c.add(2), Fill::Sensible);
        RecordScreen* f = c.open();
        const QString row = f->txtID->text();
        int tried = 0;
        for (const ComboDesc& desc : dropDownLists(c.d)) {
            QComboBox* list = f->cbFields[desc.index];
            if (!list->isVisibleTo(f) || !TakesValueKeys(list) || list->count() < 2) continue;
            const QString name = list->objectName();
            list->setFocus();
            QTest::keyClick(f->windowHandle(), Qt::Key_F4);
            QTRY_VERIFY2(list->view()->isVisible(), qPrintable(name));
            const int before = list->currentIndex();
            QWindow* popup = list->view()->window()->windowHandle();
            QTest::keyClick(popup, before + 1 < list->count() ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(popup, Qt::Key_Return);
            QTRY_VERIFY2(!list->view()->isVisible(), qPrintable(name));
            QVERIFY2(list->currentIndex() != before, qPrintable(name));
            QVERIFY2(f->bChange, qPrintable(name));
            QVERIFY2(f->txtID->text() == row, qPrintable(name));
            f->bChange = false;
            ++tried;
        }
        QVERIFY(tried > 0);
        expectNothingUnexpected(c.h);
    }

    // The screen as it opens passes the layout checks (every control inside its frame, clear of caption and
    // border, and inside the client area; nothing overlapping; every caption whole; every frame above the
    // buttons); a number or date box shows its longest sensible value whole, with a character's room to
    // spare for the caret, and overlaps nothing beside it.
    void theLayoutHoldsItsValues_data() { addScreenRows(); }
    void theLayoutHoldsItsValues() {
        QFETCH(QString, form);
        ScreenCase c(form);
        c.add(1);
        RecordScreen* f = c.open();
        KV_CHECK(expectNone(layoutProblems(f)));
        for (const FieldDesc& d : f->desc().fields) {
            const QString longest = longestSensibleValue(d);
            auto* box = qobject_cast<QLineEdit*>(f->txtFields[d.index]);
            if (longest.isEmpty() || !box || !box->isVisibleTo(f)) continue;
            QStyleOptionFrame option;
            option.initFrom(box);
            const QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            const QFontMetrics fm = box->fontMetrics();
            const int inner = text.width() - 2 * 2;   // the box's own margin on either side
            const int needed = fm.horizontalAdvance(longest) + fm.averageCharWidth();
            QVERIFY2(needed <= inner, qPrintable(QStringLiteral("%1 (%2 twips) cuts %3; it needs %4 twips")
                                                     .arg(d.label)
                                                     .arg(d.geometry.width)
                                                     .arg(longest)
                                                     .arg(toTwips(box->width() - inner + needed))));
            for (QWidget* other : box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != box && other->isVisibleTo(f))
                    QVERIFY2(!other->geometry().intersects(box->geometry()), qPrintable(d.label + QLatin1Char('/') + other->objectName()));
        }
    }

    // A screen that opens on no row starts adding with the focus in its first box.
    void anEmptyScreenAddsInTheFirstBox_data() { addScreenRows(noMembers); }
    void anEmptyScreenAddsInTheFirstBox() {
        QFETCH(QString, form);
        ScreenCase c(form);
        c.h.boxes.answer(vbOK);   // a screen may say first that it has no rows
        RecordScreen* f = c.open();
        QVERIFY(f->mbAdding);
        QWidget* first = firstTabBox(f);
        QVERIFY(first);
        QCOMPARE(focused(), first);
    }

    // In the main window, where Tab goes round a screen through the frame of its window: the owner drop-down
    // (last of the order on most screens) is not left with a name that is no member's ("No Matching Family
    // Member"; the focus and the whole name stay), and is left with a member's; opening its list and
    // closing it is not leaving it. While it cannot be changed (browsing), it is not checked.
    void anOwnerThatIsNoMemberIsNotTabbedOutOf_data() { addScreenRows(hasOwnerList); }
    void anOwnerThatIsNoMemberIsNotTabbedOutOf() {
        QFETCH(QString, form);
        ScreenCase c(form);
        c.add(1);
        MDIHost* host = showHost();
        RecordScreen* f = clickNode(host, nodeOf(form), form);
        const auto closeHost = qScopeGuard([host, f] {
            if (f && f->mbAdding) f->cmdCancel_Click();
            host->Unload();
        });
        QVERIFY(f && f->subWindow());
        QComboBox* owner = f->cbFields[0];
        const auto tabOut = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };

        const QString shown = Text(owner);
        SetText(owner, QStringLiteral("Zed"));
        owner->setFocus();
        tabOut();
        QVERIFY(c.h.boxes.boxes.isEmpty());
        QVERIFY(focused() != owner);
        SetText(owner, shown);

        f->cmdAdd_Click();
        QVERIFY(f->mbAdding);
        retype(owner, QStringLiteral("Zed"));
        // Opening its list and closing it again is not leaving it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QTRY_VERIFY(owner->view()->isVisible());
        QTest::keyClick(owner->view()->window()->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!owner->view()->isVisible());
        QVERIFY(c.h.boxes.boxes.isEmpty());
        c.h.boxes.answer(vbOK);
        // The offscreen platform leaves no window active once a list has closed; a desktop gives the main
        // window back.
        if (QApplication::activeWindow() != host) QApplication::setActiveWindow(host);
        QCOMPARE(focused(), owner);
        tabOut();
        QCOMPARE(c.h.titles(), QStringList{QStringLiteral("No Matching Family Member")});
        QCOMPARE(focused(), owner);
        QCOMPARE(SelectedText(owner), QStringLiteral("Zed"));
        retype(owner, QStringLiteral("Bob Smith"));
        tabOut();
        QCOMPARE(c.h.titles().size(), 1);
        QVERIFY(focused() != owner);
        expectNothingUnexpected(c.h);
    }
};

QTEST_MAIN(TestEveryScreen)
#include "tst_everyscreen.moc"
