/*
 * Shared helpers for category-screen tests. They seed rows through Db(), open screens and the main
 * window, and pump events so the interface settles before anything is read. They drive boxes with
 * simulated keys and clicks, then assert what a screen shows, says, prints and writes against its
 * ScreenTable description. Message boxes are answered through the Household's boxes before the
 * click that raises them, and the titles said are compared afterwards. A helper whose QVERIFY
 * fails returns only from itself, so callers wrap it in KV_CHECK to leave the test too.
 */
#include "support/categoryfixture.h"

#include "chrome/registry.h"
#include "db/connection.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "records/frmattach.h"
#include "records/recordscreen.h"
#include "session/globals.h"

#include <QApplication>
#include <QTimer>

using namespace kv;

namespace kvtest {

const QStringList CommandButtons = {QStringLiteral("cmdClose"), QStringLiteral("cmdDelete"), QStringLiteral("cmdEdit"),
                                    QStringLiteral("cmdAdd")};

qint64 insertRow(const QString& table, const QStringList& columns, const QVariantList& values) {
    QStringList quoted;
    for (const QString& c : columns) quoted << QuoteName(c);
    // The placeholders are one "?" plus ", ?" repeated once per remaining value, so three values
    // give "?, ?, ?"; columns and values must have the same count.
    Db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                     .arg(QuoteName(table), quoted.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(values.size() - 1)),
                 values);
    // Read right after the INSERT, so the ID belongs to the row just added.
    return Db().lastInsertId();
}

qint64 addRow(const QString& table, qint64 owner, const QString& column, const QVariant& value) {
    // With no column named, only PersonID is set and the value is ignored.
    if (column.isEmpty()) return insertRow(table, {QStringLiteral("PersonID")}, {owner});
    return insertRow(table, {QStringLiteral("PersonID"), column}, {owner, value});
}

QVariant stored(const QString& table, const QString& column, qint64 id) {
    return Db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(QuoteName(column), QuoteName(table)), {id});
}

int rowCount(const QString& table) { return Db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteName(table))).toInt(); }

// Index j counts from zero: FromFirst marks 0, 2, 4…, FromSecond marks 1, 3, 5…, and All reaches
// the final return, which marks every one.
bool marked(Marks marks, size_t j) {
    switch (marks) {
    case Marks::FromFirst: return j % 2 == 0;
    case Marks::FromSecond: return j % 2 == 1;
    case Marks::All: break;
    }
    return true;
}

// Each box's column gets its stored text, or else the column's own name, so the screen can be
// checked against a known text; each mark column gets 1 or 0 from marked.
void fillRow(const ScreenTable& s, qint64 id, Marks marks) {
    const QString table = QString::fromLatin1(s.table);
    const QStringList columns = Db().columns(table);
    for (const ShownBox& fd : s.fields) {
        const QString column = QString::fromLatin1(fd.column);
        // A column absent from the table fails here and returns from fillRow before that column or
        // any later one is written.
        QVERIFY2(columns.contains(column), fd.column);
        Db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(QuoteName(table), QuoteName(column)),
                     {fd.stored ? QString::fromLatin1(fd.stored) : column, id});
    }
    for (size_t j = 0; j < s.checks.size(); ++j)
        Db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(QuoteName(table), QuoteName(QString::fromLatin1(s.checks[j]))),
                     {int(marked(marks, j)), id});
}

// ShowMe runs before Show where the screen has one; processEvents lets the pending show and
// activation events land before the caller reads the widgets.
RecordScreen* open(const QString& form, bool activate) {
    auto* f = dynamic_cast<RecordScreen*>(OpenScreen(form));
    if (f->HasShowMe()) f->ShowMe();
    f->Show();
    if (activate) f->activateWindow();
    QApplication::processEvents();
    return f;
}

// A name that is not in the selector makes findText return -1, and setCurrentIndex(-1) clears the
// choice; the click handler is then called directly and events are pumped again.
MDIHost* showHost(const QString& member) {
    auto* host = FormInstance<MDIHost>();
    host->Show();
    QApplication::processEvents();
    if (!member.isEmpty()) {
        host->cbPerson->setCurrentIndex(host->cbPerson->findText(member));
        host->cbPerson_Click();
        QApplication::processEvents();
    }
    return host;
}

// The first matching node wins; 0 comes back when no node opens the form.
int nodeOf(const QString& form) {
    for (const CategoryNode& n : CategoryNodes())
        if (n.form == form) return n.index;
    return 0;
}

int nodeIndex(const QString& key) { return FindNode(key)->index; }

// Setting the current item before the handler reproduces a mouse click; the result is null when
// the form is not open or is not a RecordScreen.
RecordScreen* clickNode(MDIHost* host, int index, const QString& form, bool makeCurrent) {
    if (makeCurrent) host->tvTree->setCurrentItem(host->Node(index));
    host->tvTree_NodeClick(index);
    QApplication::processEvents();
    return dynamic_cast<RecordScreen*>(FindForm(form));
}

// ASCII characters go through keyClick by character; any other character is sent as Key_unknown
// carrying its text, so the box still receives it.
void typeKeys(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(box, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Focus, select-all and Delete empty the box through its own key handling, so afterwards it holds
// exactly the typed text.
void retype(QWidget* box, const QString& text) {
    box->setFocus();
    SelectAllText(box);
    QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, text);
}

QStringList comboEntries(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// names("txtFields", {0, 2}) gives "txtFields_0" and "txtFields_2".
QStringList names(const char* kind, std::initializer_list<int> indexes) {
    QStringList out;
    for (int i : indexes) out << QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(i);
    return out;
}

// The expected text matches what fillRow stored, or fd.shown where the shown text differs; a line
// edit without a limit must have Qt's default 32767, and a limit of 10 with a 12-character text
// expects 12.
void checkRowShown(const RecordScreen* f, const ScreenTable& s, Marks marks) {
    for (const ShownBox& fd : s.fields) {
        const QString shown = QString::fromLatin1(fd.shown ? fd.shown : fd.column);
        QVERIFY2(Text(f->txtFields[fd.index]) == shown, fd.column);
        // A state list's copy takes no typing; a longer stored text widens the limit to show it whole.
        if (auto* box = qobject_cast<QLineEdit*>(f->txtFields[fd.index]); box && fd.kind != 's')
            QVERIFY2(box->maxLength() == (fd.maxLength ? std::max(fd.maxLength, int(shown.size())) : 32767), fd.column);
    }
    // The counts are compared first so the loop below never indexes past chkFields.
    QCOMPARE(f->chkFields.size(), s.checks.size());
    for (size_t j = 0; j < s.checks.size(); ++j) QVERIFY2(f->chkFields[j]->isChecked() == marked(marks, j), s.checks[j]);
    // The printout and the export list exactly these labels, in this order.
    QStringList printed;
    // Box labels come first, then the mark captions, which is the order the printout uses.
    for (QLabel* l : f->lblLabels) printed << Text(l);
    for (QCheckBox* c : f->chkFields) printed << Text(c);
    QCOMPARE(printed, s.printed);
    // One label for each box.
    QCOMPARE(f->txtFields.size(), f->lblLabels.size());
}

// When fillRow fails, KV_CHECK returns before any screen is opened; `opened` is set before the
// checks, so the caller still gets the screen if they fail.
void checkEveryBoxShowsItsColumn(const ScreenTable& s, qint64 id, Marks marks, RecordScreen** opened) {
    KV_CHECK(fillRow(s, id, marks));
    RecordScreen* f = open(QString::fromLatin1(s.form));
    if (opened) *opened = f;
    checkRowShown(f, s, marks);
}

// OK is queued before Save so a refusal box is dismissed; taken means no title at all, refused
// means exactly that one title, with focus back in the box and the typed text selected.
void editTypeAndSave(Household& h, RecordScreen* f, int index, const QString& typed, const QString& refusal) {
    QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
    QWidget* box = f->txtFields[index];
    retype(box, typed);
    h.boxes.answer(vbOK);
    QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
    if (refusal.isEmpty()) {
        QCOMPARE(h.titles(), QStringList());
        QVERIFY(!f->mbEditing);
    } else {
        QCOMPARE(h.titles(), QStringList{refusal});
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(SelectedText(box), typed);
        QVERIFY(f->mbEditing);
    }
}

// These names and types must match the QFETCH calls in fetch, column by column.
void BoxCase::addColumns() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QVariant>("after");
}

BoxCase BoxCase::fetch() {
    QFETCH(QString, form);
    QFETCH(int, index);
    QFETCH(QString, column);
    QFETCH(QVariant, before);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QVariant, after);
    return {form, index, column, before, typed, refusal, after};
}

// No is queued so the row survives; only the last box shown is compared.
void checkDeleteQuestion(Household& h, RecordScreen* f, const QString& question) {
    h.boxes.answer(vbNo);
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
    QVERIFY(!h.boxes.boxes.isEmpty());
    QCOMPARE(h.boxes.boxes.back().title, QStringLiteral("Delete Confirmation"));
    QCOMPARE(h.boxes.boxes.back().text, question);
}

// Only titles said after `said` are compared, so earlier boxes do not count; SetText empties the
// owner box without typing, and the table is expected to keep its one existing row.
void checkNoOwnerRefused(Household& h, RecordScreen* f, QWidget* ownerBox, const QString& title, const QString& text,
                         const QString& table) {
    const qsizetype said = h.boxes.boxes.size();
    f->cmdAdd_Click();
    SetText(ownerBox, QString());
    h.boxes.answer(vbOK);
    f->cmdUpdate_Click();
    QCOMPARE(h.titles().mid(said), QStringList{title});
    QCOMPARE(h.boxes.boxes.back().text, text);
    QVERIFY(f->mbAdding);
    QCOMPARE(rowCount(table), 1);
}

// Each chooseFile is set before its menu item so the file dialog returns that path; both files are
// read back as UTF-8.
void printAndExport(Household& h, RecordScreen* f, Written& written) {
    f->mPrint->trigger();
    QCOMPARE(h.boxes.printLog->documents, 1);
    written.page = h.boxes.printLog->pageLines(1).join(QLatin1Char('\n'));
    h.boxes.chooseFile(h.path(QStringLiteral("one.txt")));
    f->mSave->trigger();
    written.one = QString::fromUtf8(h.read(QStringLiteral("one.txt")));
    h.boxes.chooseFile(h.path(QStringLiteral("all.txt")));
    f->mSaveAll->trigger();
    written.all = QString::fromUtf8(h.read(QStringLiteral("all.txt")));
}

// The zero timer is queued before the trigger so it runs from the event loop active while the menu
// item is handled; if no frmAttach is found then, `seen` comes back empty.
AttachSeen openAttachments(RecordScreen* f, const std::function<void(frmAttach&)>& inside) {
    AttachSeen seen;
    QTimer::singleShot(0, [&] {
        auto* d = FindForm<frmAttach>();
        if (!d) return;
        seen = {d->BugNum(), d->lblBugNum->text()};
        if (inside) inside(*d);
        d->cmdClose->click();
    });
    f->mAttachments->trigger();
    return seen;
}

// The name is taken before the delete because the screen is closed afterwards; Yes is queued so
// the delete goes ahead.
void deleteTheOnlyRow(Household& h, RecordScreen* f, const QString& table) {
    const QString form = f->Name();
    h.boxes.answer(vbYes);
    QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
    QCOMPARE(rowCount(table), 0);
    QVERIFY(!FindForm(form));
    QVERIFY2(h.boxes.unexpectedBoxes().isEmpty(), qPrintable(h.boxes.unexpectedBoxes().join(QLatin1Char('\n'))));
}

// The loop runs one step more than the order has names, so {a, b, c} must walk a, b, c, a; Tab
// goes to the widget that really has focus, even when a combo's name is recorded.
void checkTabOrder(Household& h, const QString& form, const QStringList& order) {
    RecordScreen* f = open(form);
    QWidget* first = f->findChild<QWidget*>(order.first());
    QVERIFY2(first, qPrintable(order.first()));
    first->setFocus();
    QStringList walked;
    for (int i = 0; i <= order.size(); ++i) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY(w);
        // An editable drop-down takes the focus in its text part.
        if (w->parentWidget() && w->parentWidget()->inherits("QComboBox")) w = w->parentWidget();
        walked << w->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, order + QStringList{order.first()});
    QVERIFY(!f->bChange);
    QVERIFY2(h.boxes.unexpectedBoxes().isEmpty(), qPrintable(h.boxes.unexpectedBoxes().join(QLatin1Char('\n'))));
}

// Unnamed widgets are still checked themselves but are skipped as neighbours unless unnamedToo is
// set; each pair is tested from both sides.
void checkWidgetsFit(const QList<QWidget*>& shown, const QRect& inside, const QString& where, bool unnamedToo) {
    for (QWidget* w : shown) {
        const QString name = where + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') + Text(w);
        QVERIFY2(inside.contains(w->geometry()), qPrintable(name));
        if (auto* l = qobject_cast<QLabel*>(w)) {
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(name));
            QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(name));
        }
        if (auto* c = qobject_cast<QCheckBox*>(w)) QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(name));
        for (QWidget* other : shown)
            if (other != w && (unnamedToo || !other->objectName().isEmpty()))
                QVERIFY2(!w->geometry().intersects(other->geometry()), qPrintable(name + QStringLiteral(" / ") + other->objectName()));
    }
}

// The table is dropped and created again holding only the given columns.
void stubTable(Connection& c, const QString& table, const QString& columns) {
    c.execute(QStringLiteral("DROP TABLE %1").arg(QuoteName(table)));
    c.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(QuoteName(table), columns));
}

// Box columns come first, then mark columns, each reported as "Table.Column" when the table lacks
// it.
QStringList missingColumns(const QStringList& have, const ScreenTable& s) {
    QStringList named, missing;
    for (const ShownBox& fd : s.fields) named << QString::fromLatin1(fd.column);
    for (const char* c : s.checks) named << QString::fromLatin1(c);
    for (const QString& n : named)
        if (!have.contains(n)) missing << QString::fromLatin1(s.table) + QLatin1Char('.') + n;
    return missing;
}

}  // namespace kvtest
