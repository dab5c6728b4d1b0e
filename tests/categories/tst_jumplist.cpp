#include "categories/allscreens.h"
#include "chrome/registry.h"
#include "platform/controls.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "support/categoryfixture.h"

#include <QApplication>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

// The jump list a fresh opening of the screen shows.
QStringList freshList(const QString& form) {
    if (FormBase* open = FindForm(form)) open->Unload();
    RecordScreen* again = kvtest::open(form);
    const QStringList list = kvtest::comboEntries(again->cbSelect);
    again->Unload();
    return list;
}

}  // namespace

// A save or delete on a screen with a jump list changes the one entry of its row; the list then is the
// list a fresh opening shows, names in the screen's order with their letter case and duplicates.
class TestJumpList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllScreens(); }

    void eachChangeMovesOnlyItsEntry_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("renamed to the end") << "rename Zed";
        QTest::newRow("renamed between equal names") << "rename Bob";
        QTest::newRow("renamed in another case") << "rename bob";
        QTest::newRow("added first") << "add Aaron";
        QTest::newRow("added among equal names") << "add Bob";
        QTest::newRow("added in capitals") << "add BOB";
        QTest::newRow("deleted") << "delete";
    }
    void eachChangeMovesOnlyItsEntry() {
        QFETCH(QString, action);
        Household h;
        for (const char* name : {"bob", "Bob", "Adams", "Bob", "carl"})
            Db().execute(QStringLiteral("INSERT INTO Contacts (Name) VALUES (?)"), {QString::fromLatin1(name)});
        RecordScreen* f = kvtest::open(QStringLiteral("frmContacts"));
        f->cmdNext_Click();
        const QString verb = action.section(QLatin1Char(' '), 0, 0), name = action.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("delete")) {
            h.boxes.answer(vbYes);
            f->cmdDelete_Click();
        } else {
            if (verb == QLatin1String("add")) f->cmdAdd_Click();
            else f->cmdEdit_Click();
            SetText(f->txtFields[0], name);
            f->cmdUpdate_Click();
            QVERIFY(!f->mbAdding && !f->mbEditing);
        }
        const QStringList list = kvtest::comboEntries(f->cbSelect);
        QCOMPARE(list.size(), Db().scalar(QStringLiteral("SELECT count(*) FROM Contacts")).toInt());
        if (verb != QLatin1String("delete")) QVERIFY(list.contains(name));
        // A pick of every entry finds a row of exactly that name.
        for (const QString& entry : list) {
            emit f->cbSelect->textActivated(entry);
            QCOMPARE(Text(f->txtFields[0]), entry);
        }
        QCOMPARE(list, freshList(QStringLiteral("frmContacts")));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }
};

QTEST_MAIN(TestJumpList)
#include "tst_jumplist.moc"
