#include "categories/allscreens.h"
#include "chrome/printout.h"
#include "chrome/registry.h"
#include "mainwindow/mdihost.h"
#include "platform/controls.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "support/categoryfixture.h"

#include <QApplication>
#include <QTest>

using namespace kv;
using kvtest::Household;

namespace {

// Shown, not activated.
RecordScreen* open(const QString& form) { return kvtest::open(form, false); }

}  // namespace

// What the retirement accounts, vehicles and other property screens add to the property pattern.
class TestProperty : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllScreens(); }

    // Where a vehicle is registered and where its holder lives are two lists, each with its own mirror.
    void aVehicleHasTwoStates() {
        Household h;
        Db().execute(QStringLiteral("INSERT INTO Vehicles (PersonID, RegState, State) VALUES (?, 'Ohio', 'Texas')"),
                     {h.id(QStringLiteral("Ann Smith"))});
        auto* f = open(QStringLiteral("frmVehicles"));
        QCOMPARE(Text(f->txtFields[8]), QStringLiteral("Ohio"));
        QCOMPARE(Text(f->txtFields[16]), QStringLiteral("Texas"));
        const QString text = CreateFileDoc(*f);
        QVERIFY(text.contains(QStringLiteral("9.  State: - Ohio")) && text.contains(QStringLiteral("17.  State: - Texas")));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        f->cbFields[2]->setCurrentIndex(f->cbFields[2]->findText(QStringLiteral("Utah")));
        QCOMPARE(Text(f->txtFields[16]), QStringLiteral("Utah"));
        QCOMPARE(Text(f->txtFields[8]), QStringLiteral("Ohio"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(Db().rows(QStringLiteral("SELECT RegState, State FROM Vehicles")).front(),
                 (QVariantList{QStringLiteral("Ohio"), QStringLiteral("Utah")}));
        // A new vehicle starts on the first state in both lists, and is stored so.
        f->cmdAdd_Click();
        QCOMPARE(f->cbFields[1]->currentText(), QStringLiteral("Alabama"));
        QCOMPARE(f->cbFields[2]->currentText(), QStringLiteral("Alabama"));
        f->cmdUpdate_Click();
        QCOMPARE(Db().rows(QStringLiteral("SELECT RegState, State FROM Vehicles ORDER BY ID DESC")).front(),
                 (QVariantList{QStringLiteral("Alabama"), QStringLiteral("Alabama")}));
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
    }

    // The other property screen has no state list and no marks: it reads no states at all.
    void otherPropertyReadsNoStates() {
        Household h;
        h.select(QString());
        Db().execute(QStringLiteral("INSERT INTO OtherProperty (PersonID, \"Type\") VALUES (?, 'Boat')"),
                     {h.id(QStringLiteral("Bob Smith"))});
        Db().execute(QStringLiteral("DROP TABLE LUStates"));
        auto* f = open(QStringLiteral("frmOtherProperty"));
        QVERIFY(h.boxes.boxes.isEmpty());
        QCOMPARE(f->Caption(), QStringLiteral("Other Property Owned By -- Whole Family"));
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("Boat"));
        QCOMPARE(f->cbFields.size(), size_t(1));
        QVERIFY(f->chkFields.empty());
        QVERIFY(!CreateFileDoc(*f).contains(QStringLiteral(" - No")));
    }

    // Retirement accounts and vehicles leave a failed load to the tree, which reports it; the others report
    // it themselves and stay.
    void aFailedLoad_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stays");
        QTest::newRow("retirement") << "frmRetirementAccounts" << "NodeClick Error" << false;
        QTest::newRow("vehicles") << "frmVehicles" << "NodeClick Error" << false;
        QTest::newRow("rentals") << "frmRentals" << "Form Load Error" << true;
    }
    void aFailedLoad() {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(bool, stays);
        Household h;
        auto* host = kvtest::showHost();
        Db().execute(QStringLiteral("DROP TABLE LUStates"));
        h.boxes.answer(vbOK);
        kvtest::clickNode(host, kvtest::nodeOf(form), form);
        QCOMPARE(h.titles(), QStringList{title});
        QCOMPARE(FindForm(form) != nullptr, stays);
        host->Unload();
    }

    // An owner whose name has an apostrophe and letters beyond ASCII is found, stored and printed.
    void anOwnerWithAnApostrophe() {
        Household h({QStringLiteral("Zoë O'Brien"), QStringLiteral("Bob Smith")});
        auto* f = open(QStringLiteral("frmRetirementAccounts"));
        QVERIFY(f->mbAdding);
        SetText(f->cbFields[0], QStringLiteral("Zoë O'Brien"));
        SetText(f->txtFields[1], QStringLiteral("Crédit d'Épargne"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY(h.boxes.unexpectedBoxes().isEmpty());
        QCOMPARE(Db().rows(QStringLiteral("SELECT PersonID, Payor FROM RetirementAccounts")).front(),
                 (QVariantList{h.id(QStringLiteral("Zoë O'Brien")), QStringLiteral("Crédit d'Épargne")}));
        QVERIFY(CreateFileDoc(*f).contains(QStringLiteral("1.  Owner: - Zoë O'Brien")));
    }
};

QTEST_MAIN(TestProperty)
#include "tst_property.moc"
