#include "categories/allscreens.h"
#include "core/globals.h"
#include "core/printout.h"
#include "core/registry.h"
#include "db/connection.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "records/frmattach.h"
#include "records/recordscreen.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

using namespace kv;
using kvtest::Household;

namespace {

// A box of a screen: its column, what it is, what can be typed into it, a stored value and how it shows,
// and the title of the box that refuses letters in it.
struct Field {
    int index;
    const char* column;
    char kind;                      // 't' text, 'm' several lines, 'n' number, 'd' date, 's' the State list's copy
    int maxLength = 0;
    const char* stored = nullptr;   // nullptr: the column's own name, shown as it is stored
    const char* shown = nullptr;
    const char* refusal = nullptr;
};

struct ScreenTable {
    const char* form;
    const char* table;
    const char* node;                  // the tree node that opens it
    const char* caption;
    const char* prefix;
    const char* add;
    const char* noun;
    std::vector<Field> fields;
    std::vector<const char*> checks;   // the columns of chkFields(0), chkFields(1), ...
    QStringList printed;               // the labels and captions a printed record lists, in order
};

const std::vector<ScreenTable>& screens() {
    static const std::vector<ScreenTable> all = {
        {"frmBonds", "Bonds", "Bonds", "Bonds Information Of -- ", "Bnd_", "&Add New Bond", "bond information",
         {{1, "Payer", 't', 50}, {2, "Broker", 't', 50}, {3, "Addr", 't', 50}, {4, "City", 't', 50},
          {5, "State", 's', 0, "Ohio", "Ohio"}, {6, "Zip", 't', 10}, {7, "Phone", 't', 50}, {8, "CUSIP", 't', 9},
          {9, "BondType", 't', 50}, {10, "Value", 'n', 0, "1234.5", "1,234.50", "Invalid Cost Basis"},
          {11, "ValuationDate", 'd', 0, "2003-01-02", "1/2/2003", "Invalid Purchase Date"},
          {12, "MaturityDate", 'd', 0, "2010-12-31", "12/31/2010", "Invalid Maturity"},
          {13, "InterestDate", 'd', 0, "2005-06-07", "6/7/2005", "Invalid Call Date"},
          {14, "InterestRate", 'n', 0, "4.25", "4.250", "Invalid Coupon Rate"}, {15, "Comment", 'm'}},
         {"TaxExempt"},
         {"Owner:", "Issuer:", "Broker:", "Address:", "City:", "State:", "Zip:", "Phone:", "CUSIP #:", "Bond Type:", "Cost Basis:",
          "Purchase Date:", "Maturity:", "Call Date:", "Coupon Rate:", "Comment/Documents Location:", "Tax Exempt"}},
        {"frmTreasuryNotes", "TreasuryNotes", "TreasuryNotes", "Treasury Notes Information Of -- ", "Trn_", "&Add New Treasury Note",
         "treasury note information",
         {{1, "Type", 't', 50}, {2, "MaturityDate", 'd', 0, "2010-12-31", "12/31/2010", "Invalid Maturity Date"},
          {3, "InterestRate", 'n', 0, "4.25", "4.250", "Invalid Coupon Rate"},
          {4, "InterestDate", 'd', 0, "2005-06-07", "6/7/2005", "Invalid Interest Date"},
          {5, "Value", 'n', 0, "9800", "9,800.00", "Invalid Cost Basis"},
          {6, "ValuationDate", 'd', 0, "2003-01-02", "1/2/2003", "Invalid Purchase Date"},
          {7, "TradingAt", 'n', 0, "9800", "9,800.00", "Invalid Trading At"},
          {8, "TradingAtDate", 'd', 0, "2004-02-29", "2/29/2004", "Invalid Trading At Date"}, {9, "Comment", 'm'}},
         {},
         {"Owner:", "Type:", "Maturity Date:", "Coupon Rate:", "Interest Date:", "Cost Basis:", "Purchase Date:", "Trading At:",
          "Trading At Date:", "Comment/Documents Location/Where Held:"}},
        {"frmOtherSecurities", "OtherSecurities", "OtherSecurities", "Other Securities Information Of -- ", "Osc_",
         "&Add New Investment", "other securities information",
         {{1, "SecurityType", 't', 50}, {2, "MaturityDate", 'd', 0, "2010-12-31", "12/31/2010", "Invalid Maturity Date"},
          {3, "Payer", 't', 50}, {4, "InterestRate", 'n', 0, "4.5", "4.500", "Invalid Interest Rate"},
          {5, "InterestDate", 'd', 0, "2005-06-07", "6/7/2005", "Invalid Interest Date"}, {6, "AccountNumber", 't', 50},
          {7, "Value", 'n', 0, "750", "750.00", "Invalid Cost Basis"},
          {8, "ValuationDate", 'd', 0, "2003-01-02", "1/2/2003", "Invalid Purchase Date"}, {9, "Comment", 'm'}},
         {},
         {"Owner:", "Type:", "Maturity Date:", "Payer:", "Interest Rate:", "Interest Date:", "Acct #:", "Cost Basis:",
          "Purchase Date:", "Comment/Documents Location:"}},
        {"frmAnnuity", "Annuities", "Annuities", "Annuities Information Of -- ", "Ann_", "&Add New Annuity", "annuity information",
         {{1, "Payer", 't', 50}, {2, "Broker", 't', 50}, {3, "Addr", 't', 50}, {4, "City", 't', 50},
          {5, "State", 's', 0, "Ohio", "Ohio"}, {6, "Zip", 't', 10}, {7, "Phone", 't', 50}, {8, "PolicyNumber", 't', 9},
          {9, "AnnuityType", 't', 50}, {10, "Annuitant", 't'}, {11, "Beneficiary", 't'},
          {12, "PurchaseDate", 'd', 0, "2003-01-02", "1/2/2003", "Invalid Purchase Date"},
          {13, "MaturityDate", 'd', 0, "2010-12-31", "12/31/2010", "Invalid Maturity"}, {14, "Comment", 'm'}},
         {"Qualified"},
         {"Owner:", "Issuer:", "Broker:", "Address:", "City:", "State:", "Zip:", "Phone:", "Policy #:", "Annuity Type:",
          "Annuitant:", "Beneficiary:", "Purchase Date:", "Maturity:", "Comment/Documents Location:/Qualification Type",
          "Qualified"}},
        {"frmSavingsBonds", "SavingsBonds", "SavingsBonds", "Savings Bonds Information Of -- ", "Svb_", "&Add New Savings Bond",
         "savings bond information",
         {{1, "Payer", 't', 50}, {2, "MaturityDate", 'd', 0, "2010-12-31", "12/31/2010", "Invalid Maturity Date"},
          {3, "CUSIP", 't', 0, "0123456789ABCDEF", "0123456789ABCDEF"},
          {4, "ValuationDate", 'd', 0, "2003-01-02", "1/2/2003", "Invalid Purchase Date"},
          {5, "FaceValue", 'n', 0, "1250", "1,250.00", "Invalid Market Value"},
          {6, "Value", 'n', 0, "1000", "1,000.00", "Invalid Cost Basis"},
          {7, "CouponRate", 'n', 0, "3.5", "3.500", "Invalid Coupon Rate"}, {8, "CoOwner", 't', 50}, {9, "Comment", 'm'}},
         {},
         {"Owner:", "Issuer:", "Maturity Date:", "CUSIP #:", "Purchase Date:", "Market Value:", "Cost Basis:", "Coupon Rate:",
          "CoOwner:", "Comment/Documents Location/Where Held:"}},
        {"frmStocks", "Stocks", "Stocks", "Stocks Information Of -- ", "Stk_", "&Add New Stock", "stock information",
         {{1, "Company", 't', 50}, {2, "Broker", 't', 50}, {3, "Addr", 't', 50}, {4, "City", 't', 50},
          {5, "State", 's', 0, "Ohio", "Ohio"}, {6, "Zip", 't', 10}, {7, "Phone", 't', 50}, {8, "CUSIP", 't', 9},
          {9, "StockName", 't', 50}, {10, "StockType", 't', 50},
          {11, "NumberOfShares", 'n', 50, "1500", "1500", "Invalid # Shares"},
          {12, "ValuePerShare", 'n', 0, "1234.5", "1,234.50", "Invalid Cost Basis"},
          {13, "ValuationDate", 'd', 0, "2003-01-02", "1/2/2003", "Invalid Purchase Date"}, {14, "Comment", 'm'}},
         {"Dividend"},
         {"Owner:", "Company:", "Broker:", "Address:", "City:", "State:", "Zip:", "Phone:", "CUSIP #:", "Stock Name:",
          "Stock Type:", "# Shares:", "Cost Basis:", "Purchase Date:", "Comment/Documents Location:", "Dividend"}},
        {"frmMutualFunds", "MutualFunds", "MutualFunds", "Mutual Funds Information Of -- ", "Muf_", "&Add New Mutual Fund",
         "mutual funds information",
         {{1, "Company", 't', 50}, {2, "Broker", 't', 50}, {3, "Addr", 't', 50}, {4, "City", 't', 50},
          {5, "State", 's', 0, "Ohio", "Ohio"}, {6, "Zip", 't', 10}, {7, "Phone", 't'}, {8, "FundName", 't', 50},
          {9, "FundType", 't'}, {10, "InvestmentStyle", 't', 50},
          {11, "Value", 'n', 0, "1234.5", "1,234.50", "Invalid Cost Basis"},
          {12, "ValuationDate", 'd', 0, "2003-01-02", "1/2/2003", "Invalid Purchase Date"},
          {13, "NumberOwned", 'n', 0, "1234.5", "1,234.500", "Invalid # of Shares"}, {14, "AccountNumber", 't', 50},
          {15, "Comment", 'm'}},
         {},
         {"Owner:", "Company:", "Broker:", "Address:", "City:", "State:", "Zip:", "Phone:", "Fund Name:", "Fund Type:",
          "Investment Style:", "Cost Basis:", "Purchase Date:", "# of Shares:", "Account #:", "Comment/Documents Location:"}},
        {"frmBrokerageAcct", "BrokerageAccount", "BrokerageAcct", "Brokerage Account Information Of -- ", "Brk_",
         "&Add New Brokerage Acct", "brokerage account information",
         {{1, "FirmName", 't', 50}, {2, "BrokerName", 't', 50}, {3, "Addr", 't', 50}, {4, "Phone", 't', 50},
          {5, "City", 't', 50}, {6, "State", 's', 0, "Ohio", "Ohio"}, {7, "Zip", 't', 10}, {8, "AccountTitle", 't', 50},
          {9, "AccountNumber", 't', 50}, {10, "AccountType", 't', 50}, {11, "PriBeneficiary", 't', 50},
          {12, "Trustee", 't', 50}, {13, "ContBeneficiary", 't', 50}, {14, "SuccessorTrustee", 't', 50}, {15, "Comment", 'm'}},
         {},
         {"Owner:", "Firm:", "Broker:", "Address:", "Phone:", "City:", "State:", "Zip:", "Acct Title:", "Acct Number:", "Type:",
          "Pri. Beneficiary:", "Trustee:", "Cont. Beneficiary:", "Suc. Trustee:", "Comment/Document Locations:"}},
        {"frmInvestmentStrategy", "InvestmentStrategy", "InvestmentStrategy", "Investment Strategy Information Of -- ", "Ins_",
         "&Add New Investment Strategy", "investment strategy information",
         {{1, "InvestmentStrategy", 'm'}},
         {},
         {"Family Member:", "Investment Strategy:"}},
    };
    return all;
}

const ScreenTable& screen(const QString& form) {
    for (const ScreenTable& s : screens())
        if (form == QLatin1String(s.form)) return s;
    qFatal("no such screen");
}

QString table(const QString& form) { return QString::fromLatin1(screen(form).table); }
QString str(const char* s) { return QString::fromUtf8(s); }

qint64 addRow(const QString& form, qint64 owner, const QString& column = QString(), const QVariant& value = QVariant()) {
    const QString t = QuoteName(table(form));
    if (column.isEmpty())
        Db().execute(QStringLiteral("INSERT INTO %1 (PersonID) VALUES (?)").arg(t), {owner});
    else
        Db().execute(QStringLiteral("INSERT INTO %1 (PersonID, %2) VALUES (?, ?)").arg(t, QuoteName(column)), {owner, value});
    return Db().scalar(QStringLiteral("SELECT max(ID) FROM %1").arg(t)).toLongLong();
}

QVariant stored(const QString& form, const QString& column, qint64 id) {
    return Db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(QuoteName(column), QuoteName(table(form))), {id});
}

int rowCount(const QString& form) { return Db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteName(table(form)))).toInt(); }

RecordScreen* open(const QString& form) {
    auto* f = dynamic_cast<RecordScreen*>(OpenScreen(form));
    f->Show();
    f->activateWindow();
    QApplication::processEvents();
    return f;
}

// The main window shown with the given member chosen in its selector.
MDIHost* showHost(const QString& member) {
    auto* host = FormInstance<MDIHost>();
    host->Show();
    QApplication::processEvents();
    host->cbPerson->setCurrentIndex(host->cbPerson->findText(member));
    host->cbPerson_Click();
    return host;
}

// A click on the form's node of the tree; the screen it opened, or nullptr.
RecordScreen* clickNode(MDIHost* host, const QString& form) {
    host->tvTree_NodeClick(FindNode(QString::fromLatin1(screen(form).node))->index);
    QApplication::processEvents();
    return dynamic_cast<RecordScreen*>(FindForm(form));
}

// Replaces a box's whole text by typing, as a person does.
void retype(QWidget* box, const QString& text) {
    box->setFocus();
    SelectAllText(box);
    QTest::keyClick(box, Qt::Key_Delete);
    // Letters beyond ASCII come as keys that carry their text.
    for (const QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(box, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void addFormRows() {
    QTest::addColumn<QString>("form");
    for (const ScreenTable& s : screens()) QTest::newRow(s.form) << QString::fromLatin1(s.form);
}

const QString Owner = QStringLiteral("Zoë O'Brien");   // an apostrophe and a letter beyond ASCII

}  // namespace

// The nine investment screens.
class TestInvestments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllScreens(); }

    // Every box shows its column, takes what can be typed and is printed under its label; the boxes that
    // check what they are given refuse letters under their own title, the others take them.
    void everyBoxShowsItsColumn_data() { addFormRows(); }
    void everyBoxShowsItsColumn() {
        QFETCH(QString, form);
        Household h;
        const ScreenTable& s = screen(form);
        const qint64 id = addRow(form, h.id(QStringLiteral("Ann Smith")));
        for (const Field& fd : s.fields) {
            const QString column = str(fd.column);
            QVERIFY2(Db().columns(table(form)).contains(column), fd.column);
            Db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(QuoteName(table(form)), QuoteName(column)),
                         {fd.stored ? str(fd.stored) : column, id});
        }
        for (size_t j = 0; j < s.checks.size(); ++j)
            Db().execute(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE ID = ?").arg(QuoteName(table(form)), QuoteName(str(s.checks[j]))), {id});
        auto* f = open(form);
        QCOMPARE(h.boxes.unexpectedBoxes(), QStringList());
        QStringList refusals;
        for (const Field& fd : s.fields) {
            QWidget* box = f->txtFields[fd.index];
            const QString shown = fd.shown ? str(fd.shown) : str(fd.column);
            QVERIFY2(Text(box) == shown, fd.column);
            if (auto* line = qobject_cast<QLineEdit*>(box); line && fd.kind != 's')
                QVERIFY2(line->maxLength() == (fd.maxLength ? std::max(fd.maxLength, int(shown.size())) : 32767), fd.column);
            if (fd.kind == 's') continue;
            SetText(box, QStringLiteral("abc"));
            bool cancel = false;
            if (fd.refusal) {
                refusals << str(fd.refusal);
                h.boxes.answer(vbOK);
            }
            f->txtFields_Validate(fd.index, cancel);
            QVERIFY2(cancel == (fd.refusal != nullptr), fd.column);
        }
        QCOMPARE(h.titles(), refusals);
        QCOMPARE(h.boxes.unexpectedBoxes(), QStringList());
        QCOMPARE(f->chkFields.size(), s.checks.size());
        for (QCheckBox* c : f->chkFields) QVERIFY(c->isChecked());
        // The printout and the export list exactly these labels, in this order.
        QStringList printed;
        for (QLabel* l : f->lblLabels) printed << Text(l);
        for (QCheckBox* c : f->chkFields) printed << Text(c);
        QCOMPARE(printed, s.printed);
        QCOMPARE(f->txtFields.size(), f->lblLabels.size());
        f->bChange = false;
    }

    void theTextsOfEachScreen_data() { addFormRows(); }
    void theTextsOfEachScreen() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h;
        const qint64 id = addRow(form, h.id(QStringLiteral("Ann Smith")));
        auto* whole = open(form);
        QCOMPARE(whole->Caption(), str(s.caption) + QStringLiteral("Whole Family"));
        whole->Unload();
        h.select(QStringLiteral("Ann Smith"));
        auto* f = open(form);
        QCOMPARE(f->Caption(), str(s.caption) + QStringLiteral("Ann Smith"));
        QCOMPARE(f->cmdAdd->text(), str(s.add));
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(str(s.prefix)).arg(h.id(QStringLiteral("Ann Smith"))).arg(id));
        h.boxes.answer(vbNo);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QCOMPARE(h.boxes.boxes.back().title, QStringLiteral("Delete Confirmation"));
        QCOMPARE(h.boxes.boxes.back().text, QStringLiteral("Are you sure you want to delete this %1?").arg(str(s.noun)));
        f->cmdAdd_Click();
        SetText(f->cbFields[0], QString());
        h.boxes.answer(vbOK);
        f->cmdUpdate_Click();
        QCOMPARE(h.titles().last(), QStringLiteral("No Family Member"));
        QCOMPARE(h.boxes.boxes.back().text, QStringLiteral("No family member has been entered.  No %1 can be created.").arg(str(s.noun)));
        QVERIFY(f->mbAdding);
        QCOMPARE(rowCount(form), 1);
        f->cmdCancel_Click();
    }

    // From the tree node on a household with no rows: add, save, edit, cancel, print, export, save all,
    // attachments and delete; the owner's name carries an apostrophe and a letter beyond ASCII.
    void theWholeCycle_data() { addFormRows(); }
    void theWholeCycle() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h({Owner, QStringLiteral("Bob Smith")});
        auto* host = showHost(Owner);
        RecordScreen* f = clickNode(host, form);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Caption(), str(s.caption) + Owner);
        QVERIFY(f->mbAdding);
        QCOMPARE(Text(f->cbFields[0]), Owner);
        QVERIFY(!host->tvTree->isEnabled());

        // Add: texts cut at their limits, numbers with separators, a date spelled out.
        const QString words = QStringLiteral("Zoë's O'Brien & Co");
        for (const Field& fd : s.fields) {
            QWidget* box = f->txtFields[fd.index];
            if (fd.kind == 't' || fd.kind == 'm') retype(box, words);
            if (fd.kind == 'n') retype(box, QStringLiteral("1,250.125"));
            if (fd.kind == 'd') retype(box, QStringLiteral("January 2, 2003"));
        }
        for (QCheckBox* c : f->chkFields) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(h.boxes.unexpectedBoxes(), QStringList());
        QVERIFY(!f->mbAdding && host->tvTree->isEnabled());
        QCOMPARE(rowCount(form), 1);
        const qint64 id = Db().scalar(QStringLiteral("SELECT ID FROM %1").arg(QuoteName(table(form)))).toLongLong();
        QCOMPARE(stored(form, QStringLiteral("PersonID"), id).toLongLong(), h.id(Owner));
        for (const Field& fd : s.fields) {
            const QVariant v = stored(form, str(fd.column), id);
            const QString cut = fd.maxLength ? words.left(fd.maxLength) : words;
            switch (fd.kind) {
            case 't': case 'm':
                QVERIFY2(v.toString() == cut && Text(f->txtFields[fd.index]) == cut, fd.column);
                break;
            case 'n': QVERIFY2(v.toDouble() == 1250.125, fd.column); break;
            case 'd': QVERIFY2(v.toString() == QLatin1String("2003-01-02") && Text(f->txtFields[fd.index]) == QLatin1String("1/2/2003"), fd.column); break;
            case 's': QVERIFY2(v.toString() == QLatin1String("Alabama") && Text(f->txtFields[fd.index]) == QLatin1String("Alabama"), fd.column); break;
            }
        }
        for (const char* c : s.checks) QVERIFY2(stored(form, str(c), id).toInt() == 1, c);
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));

        // Edit and save; edit and cancel.
        const QString first = str(s.fields.front().column);
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(f->txtFields[1], QStringLiteral("Changed"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(stored(form, first, id).toString(), QStringLiteral("Changed"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(f->txtFields[1], QStringLiteral("Dropped"));
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(stored(form, first, id).toString(), QStringLiteral("Changed"));
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("Changed"));
        QVERIFY(!f->bChange && f->cmdAdd->isVisible());

        // Print, Save, Save All.
        f->mPrint_Click();
        QCOMPARE(h.boxes.printLog->documents, 1);
        QVERIFY(h.boxes.printLog->pageLines(1).join(QLatin1Char('\n')).contains(QStringLiteral("The ") + str(s.caption) + Owner));
        const QString record = CreateFileDoc(*f);
        QVERIFY(record.contains(QStringLiteral("1.  %1 - %2").arg(s.printed.front(), Owner)));
        const QString one = h.path(QStringLiteral("one.txt")), all = h.path(QStringLiteral("all.txt"));
        h.boxes.chooseFile(one);
        f->mSave_Click();
        QVERIFY(QString::fromUtf8(h.read(QStringLiteral("one.txt"))).contains(record));
        h.boxes.chooseFile(all);
        f->mSaveAll_Click();
        QCOMPARE(QString::fromUtf8(h.read(QStringLiteral("all.txt"))), record + QStringLiteral("\r\n\r\n\r\n"));

        // Attachments: the dialog names the owner; a document added there is counted on the screen.
        h.write(QStringLiteral("deed.txt"), "the deed");
        QString heading;
        QTimer::singleShot(0, [&h, &heading] {
            auto* d = FindForm<frmAttach>();
            if (!d) return;
            heading = d->lblBugNum->text();
            h.boxes.chooseFile(h.path(QStringLiteral("deed.txt")));
            h.boxes.inputAnswers.push_back(QStringLiteral("Deed"));
            d->cmdAdd_Click();
            d->cmdClose_Click();
        });
        f->mAttachments_Click();
        QCOMPARE(heading, QStringLiteral("Name:  ") + Owner);
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(str(s.prefix)).arg(h.id(Owner)).arg(id));
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  1"));

        // Deleting the only row closes the screen without a word.
        h.boxes.answer(vbYes);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        QCOMPARE(rowCount(form), 0);
        QVERIFY(!FindForm(form));
        QCOMPARE(h.boxes.unexpectedBoxes(), QStringList());
        host->Unload();
    }

    // What leaving a box accepts, and what Save then stores; a refused text writes nothing.
    void boxChecks_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<QString>("shown");
        const QVariant none;
        QTest::newRow("a rate with a separator") << "frmBonds" << 14 << "InterestRate" << "1,250.125" << "" << QVariant(1250.125) << "1250.125";
        QTest::newRow("money with separators") << "frmTreasuryNotes" << 7 << "TradingAt" << "12,500.00" << "" << QVariant(12500.0) << "12,500.00";
        QTest::newRow("shares with decimals") << "frmMutualFunds" << 13 << "NumberOwned" << "1,250.125" << "" << QVariant(1250.125) << "1,250.125";
        QTest::newRow("whole shares") << "frmStocks" << 11 << "NumberOfShares" << "1,500" << "" << QVariant(1500.0) << "1500";
        QTest::newRow("a blank rate") << "frmSavingsBonds" << 7 << "CouponRate" << "" << "" << none << "";
        QTest::newRow("letters in a value") << "frmSavingsBonds" << 5 << "FaceValue" << "12x" << "Invalid Market Value" << QVariant(7.0) << "";
        QTest::newRow("no such day") << "frmAnnuity" << 12 << "PurchaseDate" << "2/30/2005" << "Invalid Purchase Date" << QVariant(7.0) << "";
        QTest::newRow("no such month") << "frmMutualFunds" << 12 << "ValuationDate" << "13/45/2004" << "Invalid Purchase Date" << QVariant(7.0) << "";
        QTest::newRow("a blank date") << "frmOtherSecurities" << 5 << "InterestDate" << "" << "" << none << "";
        QTest::newRow("letters in an account number") << "frmBrokerageAcct" << 9 << "AccountNumber" << "Joint-7" << "" << QVariant("Joint-7") << "Joint-7";
    }
    void boxChecks() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QVariant, after);
        QFETCH(QString, shown);
        Household h;
        // A row that holds 7 (or the first day of 2001 in a date column) before the edit.
        const bool date = column.endsWith(QLatin1String("Date"));
        const QVariant before = date ? QVariant(QStringLiteral("2001-01-01")) : QVariant(7);
        const qint64 id = addRow(form, h.id(QStringLiteral("Ann Smith")), column, before);
        auto* f = open(form);
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        QWidget* box = f->txtFields[index];
        retype(box, typed);
        h.boxes.answer(vbOK);
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        if (refusal.isEmpty()) {
            QCOMPARE(h.titles(), QStringList());
            QVERIFY(!f->mbEditing);
            QCOMPARE(stored(form, column, id), after);
            QCOMPARE(Text(box), shown);
        } else {
            QCOMPARE(h.titles(), QStringList{refusal});
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(SelectedText(box), typed);
            QVERIFY(f->mbEditing);
            QCOMPARE(stored(form, column, id).toString(), before.toString());
            f->cmdCancel_Click();
        }
    }

    void toolTips_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("onLabel");
        QTest::newRow("bond type") << "frmBonds" << 9 << "Corporate, Government, Municipal" << false;
        QTest::newRow("bond maturity") << "frmBonds" << 12 << "Maturity Date" << false;
        QTest::newRow("treasury type") << "frmTreasuryNotes" << 1 << "Bill, Note, Bond, etc." << false;
        QTest::newRow("annuity type") << "frmAnnuity" << 9 << "Variable, Fixed, Indexed, Immediate" << true;
        QTest::newRow("annuity purchase") << "frmAnnuity" << 12 << "Maturity Date" << false;
        QTest::newRow("annuity maturity") << "frmAnnuity" << 13 << "Maturity Date" << false;
        QTest::newRow("stock type") << "frmStocks" << 10 << "Publicly Traded,  Private" << false;
        QTest::newRow("stock purchase") << "frmStocks" << 13 << "Maturity Date" << false;
        QTest::newRow("fund type") << "frmMutualFunds" << 9 << "Growth, Growth and Income, Aggressive growth, Income" << false;
        QTest::newRow("account title") << "frmBrokerageAcct" << 8 << "Single, Joint, Owned by Trust" << false;
        QTest::newRow("account type") << "frmBrokerageAcct" << 10 << "Retirement, Trust, Joint, or Custodial" << false;
        QTest::newRow("primary") << "frmBrokerageAcct" << 11 << "Primary Beneficiary" << false;
        QTest::newRow("trustee") << "frmBrokerageAcct" << 12 << "Trustee" << false;
        QTest::newRow("contingent") << "frmBrokerageAcct" << 13 << "Contingent Beneficiary" << false;
        QTest::newRow("successor") << "frmBrokerageAcct" << 14 << "Successor Trustee" << false;
    }
    void toolTips() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, tip);
        QFETCH(bool, onLabel);
        Household h;
        addRow(form, h.id(QStringLiteral("Ann Smith")));
        auto* f = open(form);
        QCOMPARE(f->txtFields[index]->toolTip(), tip);
        QCOMPARE(f->lblLabels[index]->toolTip(), onLabel ? tip : QString());
    }

    // Only on the stocks screen is another state a change to save; a state set by the screen never is.
    void aStateChoice_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("marks");
        QTest::newRow("stocks") << "frmStocks" << true;
        QTest::newRow("bonds") << "frmBonds" << false;
        QTest::newRow("annuities") << "frmAnnuity" << false;
        QTest::newRow("mutual funds") << "frmMutualFunds" << false;
        QTest::newRow("brokerage") << "frmBrokerageAcct" << false;
    }
    void aStateChoice() {
        QFETCH(QString, form);
        QFETCH(bool, marks);
        Household h;
        addRow(form, h.id(QStringLiteral("Ann Smith")), QStringLiteral("State"), QStringLiteral("Ohio"));
        addRow(form, h.id(QStringLiteral("Ann Smith")), QStringLiteral("State"), QStringLiteral("Texas"));
        auto* f = open(form);
        QComboBox* state = f->cbFields[1];
        QVERIFY(!f->bChange);
        state->setCurrentIndex(state->findText(QStringLiteral("Ohio")));
        QVERIFY(!f->bChange);
        state->setCurrentIndex(state->findText(QStringLiteral("Utah")));
        QCOMPARE(f->bChange, marks);
        const int mirror = form == QLatin1String("frmBrokerageAcct") ? 6 : 5;
        QCOMPARE(Text(f->txtFields[mirror]), QStringLiteral("Utah"));
        h.boxes.answer(vbOK);
        f->cmdNext_Click();
        QCOMPARE(h.titles(), marks ? QStringList{QStringLiteral("Screen Changes")} : QStringList());
        if (marks) {
            // Edit and Cancel throw the choice away; moves, Add and its preset leave nothing pending.
            f->cmdEdit_Click();
            f->cmdCancel_Click();
            QVERIFY(f->cmdNext_Click());
        }
        QCOMPARE(Text(f->txtFields[mirror]), QStringLiteral("Texas"));
        QVERIFY(!f->bChange);
        f->cmdAdd_Click();
        QCOMPARE(state->currentText(), QStringLiteral("Alabama"));
        QVERIFY(!f->bChange);
        f->cmdCancel_Click();
        QVERIFY(!f->bChange);
    }

    // Not logged in, a chosen state blocks moves but closing asks nothing.
    void aStockStateChosenWithoutLogin() {
        Household h;
        addRow(QStringLiteral("frmStocks"), h.id(QStringLiteral("Ann Smith")), QStringLiteral("State"), QStringLiteral("Ohio"));
        gbLoggedIn = false;
        auto* f = open(QStringLiteral("frmStocks"));
        f->cbFields[1]->setCurrentIndex(0);
        QVERIFY(f->bChange);
        h.boxes.answer(vbOK);
        f->cmdAdd_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
        QVERIFY(!FindForm(QStringLiteral("frmStocks")));
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
    }

    // Only the strategy screen reports its own failed load and opens all the same; the others leave the
    // report to the main window and no half-loaded screen stays.
    void aFailedLoad_data() { addFormRows(); }
    void aFailedLoad() {
        QFETCH(QString, form);
        const bool stays = form == QLatin1String("frmInvestmentStrategy");
        Household h;
        addRow(form, h.id(QStringLiteral("Ann Smith")));
        auto* host = FormInstance<MDIHost>();
        host->Show();
        QApplication::processEvents();
        // The count of the table still works; the load's join with the members does not.
        Db().execute(QStringLiteral("ALTER TABLE Person RENAME TO Members"));
        h.boxes.answer(vbOK);
        RecordScreen* f = clickNode(host, form);
        QCOMPARE(h.titles(), QStringList{stays ? QStringLiteral("Form Load Error") : QStringLiteral("NodeClick Error")});
        QCOMPARE(f != nullptr, stays);
        if (stays) QVERIFY(f->isVisible());
        Db().execute(QStringLiteral("ALTER TABLE Members RENAME TO Person"));
        host->Unload();
    }

    // Not logged in, a member without rows in a table that has some: the screen waits with Save and
    // Cancel; the keys move nothing and raise nothing, Save writes nothing, Cancel closes.
    void anEmptyScreenWithoutLogin() {
        Household h;
        addRow(QStringLiteral("frmBonds"), h.id(QStringLiteral("Bob Smith")));
        gbLoggedIn = false;
        h.select(QStringLiteral("Ann Smith"));
        h.boxes.answer(vbOK);
        auto* f = open(QStringLiteral("frmBonds"));
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        QVERIFY(f->cmdUpdate->isVisible() && f->cmdCancel->isVisible() && !f->mbAdding);
        f->txtFields[1]->setFocus();
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier},
                                                                  {Qt::Key_Down, Qt::ControlModifier}, {Qt::Key_PageUp, Qt::NoModifier},
                                                                  {Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Down, Qt::NoModifier}};
        for (const auto& [key, mods] : keys) QTest::keyClick(QApplication::focusWidget(), key, mods);
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        // Save has no row to write and no owner: it does nothing.
        f->cmdUpdate_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Invalid Login")});
        f->cmdCancel_Click();
        QVERIFY(!FindForm(QStringLiteral("frmBonds")));
        QCOMPARE(rowCount(QStringLiteral("frmBonds")), 1);
    }

    // Save All says "Screen Changes" before its dialog while typing is pending, refuses any file named
    // "SplashDef.txt", and Save and Save All propose the name chosen last by either.
    void saveAllGuardsAndNames() {
        Household h;
        addRow(QStringLiteral("frmSavingsBonds"), h.id(QStringLiteral("Ann Smith")), QStringLiteral("Payer"), QStringLiteral("Treasury"));
        auto* f = open(QStringLiteral("frmSavingsBonds"));
        const QString kept = h.path(QStringLiteral("kept.txt"));
        h.write(QStringLiteral("kept.txt"), "untouched");
        f->txtFields[1]->setFocus();
        QTest::keyClicks(f->txtFields[1], QStringLiteral("x"));
        h.boxes.chooseFile(kept);
        h.boxes.answer(vbOK);
        f->mSaveAll_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QVERIFY(h.boxes.fileRequests.isEmpty());
        QCOMPARE(h.read(QStringLiteral("kept.txt")), QByteArray("untouched"));
        h.boxes.answer(vbOK);
        f->mPrintAll_Click();
        QCOMPARE(h.boxes.printLog->documents, 0);
        f->cmdEdit_Click();
        f->cmdCancel_Click();

        // Any "SplashDef.txt", wherever it stands, is never replaced by an export.
        h.boxes.clearBoxes();
        h.boxes.fileAnswers.clear();
        QDir(h.path()).mkdir(QStringLiteral("sub"));
        h.write(QStringLiteral("sub/SplashDef.txt"), "mine");
        h.boxes.chooseFile(h.path(QStringLiteral("sub/SplashDef.txt")));
        h.boxes.answer(vbOK);
        f->mSaveAll_Click();
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Protected File")});
        QCOMPARE(h.read(QStringLiteral("sub/SplashDef.txt")), QByteArray("mine"));

        const QString a = h.path(QStringLiteral("a.txt")), b = h.path(QStringLiteral("b.txt"));
        h.boxes.chooseFile(a);
        f->mSave_Click();
        h.boxes.chooseFile(b);
        f->mSaveAll_Click();
        QCOMPARE(h.boxes.fileRequests.last().fileName, a);
        h.boxes.cancelFileDialog();
        h.boxes.answer(vbOK);
        f->mSave_Click();
        QCOMPARE(h.boxes.fileRequests.last().fileName, b);
        QVERIFY(QString::fromUtf8(h.read(QStringLiteral("b.txt"))).contains(QStringLiteral("Treasury")));
    }

    // The owner's hidden box carries a typing limit, yet a longer name prints whole.
    void aLongOwnerNamePrintsWhole() {
        const QString name = QStringLiteral("Alexandra Margarethe Wilhelmina Fitzgerald-Oyelaran O'Shea");
        QCOMPARE(name.size(), 58);
        Household h({name});
        addRow(QStringLiteral("frmMutualFunds"), h.id(name));
        auto* f = open(QStringLiteral("frmMutualFunds"));
        QCOMPARE(Text(f->txtFields[0]), name);
        QVERIFY(CreateFileDoc(*f).contains(QStringLiteral("Owner: - ") + name));
    }

    // A file made before the investment screens had columns gains them when it is opened.
    void anOlderFileGainsTheColumns() {
        Household h;
        for (const ScreenTable& s : screens()) {
            const QString t = QuoteName(str(s.table));
            Db().execute(QStringLiteral("DROP TABLE %1").arg(t));
            Db().execute(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, PersonID INTEGER)").arg(t));
        }
        Db().execute(QStringLiteral("INSERT INTO Bonds (PersonID) VALUES (?)"), {h.id(QStringLiteral("Ann Smith"))});
        h.openDatabase();
        for (const ScreenTable& s : screens()) {
            const QStringList columns = Db().columns(str(s.table));
            for (const Field& fd : s.fields) QVERIFY2(columns.contains(str(fd.column)), fd.column);
            for (const char* c : s.checks) QVERIFY2(columns.contains(str(c)), c);
        }
        QCOMPARE(rowCount(QStringLiteral("frmBonds")), 1);
        // The added columns keep their kinds: a date, a number and a mark are stored as such.
        auto* f = open(QStringLiteral("frmBonds"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(f->txtFields[10], QStringLiteral("1,000.50"));
        retype(f->txtFields[11], QStringLiteral("3/4/2005"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        const auto row = Db().rows(QStringLiteral("SELECT \"Value\", ValuationDate FROM Bonds")).front();
        QCOMPARE(row[0], QVariant(1000.5));
        QCOMPARE(row[1].toString(), QStringLiteral("2005-03-04"));
        QCOMPARE(Text(f->txtFields[10]), QStringLiteral("1,000.50"));
    }
};

QTEST_MAIN(TestInvestments)
#include "tst_investments.moc"
