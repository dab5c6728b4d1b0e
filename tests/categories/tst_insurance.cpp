/*
 * Tests, through Qt Test, the ten valuables and insurance screens that run on the shared
 * record-screen engine. A static table holds one ScreenTable row per screen, with its columns,
 * printed labels, tree node key, caption, add-button text, attachment-key prefix, no-owner
 * message, delete question and refused inputs. Data-driven slots receive a form name and look up
 * its row by that name. Each test builds a fresh Household, seeds rows in the form's table, opens
 * or clicks the screen, presses its buttons, and compares what the database holds, what the boxes
 * show and which message boxes came up. initTestCase registers every screen first, so any later
 * slot can open one by name.
 */
#include "categories/allscreens.h"
#include "chrome/printout.h"
#include "chrome/registry.h"
#include "db/connection.h"
#include "mainwindow/mdihost.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "records/frmattach.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "support/categoryfixture.h"
#include "support/screenchecks.h"

#include <QApplication>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>

namespace kv {
// Each of these returns the ScreenDesc of one screen; olderFilesGainTheColumns reads their table,
// fields, combos and checks to learn which columns an opened file must gain.
ScreenDesc frmAntiquesDesc();
ScreenDesc frmCollectiblesDesc();
ScreenDesc frmOtherInsuranceDesc();
ScreenDesc frmHomeInsuranceDesc();
ScreenDesc frmAutoInsuranceDesc();
ScreenDesc frmLifeInsuranceDesc();
ScreenDesc frmMedicalInsuranceDesc();
ScreenDesc frmDisabilityInsuranceDesc();
ScreenDesc frmUmbrellaInsuranceDesc();
ScreenDesc frmSupplementalInsuranceDesc();
}  // namespace kv

using namespace kv;
using kvtest::Household;

namespace {

using kvtest::Marks;
using kvtest::ShownBox;

// The member that most tests select, and the default owner for addRow; captions and printouts are
// compared against this exact name.
const QString Ann = QStringLiteral("Ann Smith");

// A text that leaving its box refuses, and the title of the refusal.
struct Refusal {
    // Position in the screen's txtFields array of the box that receives the typed text.
    int index;
    // Text that the box must refuse when it is left, such as a word where a number or a date
    // belongs.
    const char* typed;
    // Title of the single message box expected for the refusal; it is compared with
    // Household::titles() after the box list has been cleared.
    const char* title;
};

// The shared table of a screen with what these screens add to it.
struct ScreenTable : kvtest::ScreenTable {
    // wholeCycle passes this to click() so the screen is reached through the main window's tree
    // rather than opened directly.
    const char* node;                  // the key of its tree node
    // Ends with " -- " so that the member's name can follow directly; for example "Antiques Of --
    // " plus the name gives the full window caption.
    const char* caption;               // followed by the member's name
    // Text of cmdAdd, including the & mnemonic marker; theLayoutFits strips the marker before it
    // measures the text.
    const char* add;
    // The attachment key is this prefix, the person ID, an underscore and the row ID; with "Atq_",
    // person 3 and row 5 that gives "Atq_3_5".
    const char* prefix;
    // Title of the message shown when Save runs with no owner; the valuables use their own title,
    // and the insurance rows share FamilyMember.
    const char* noOwnerTitle;
    const char* noOwnerText;
    // Question asked by Delete; checkDeleteQuestion compares it and answers No, so the row must
    // survive.
    const char* question;
    // Applied in order; each refusal is cancelled before the next one, so every entry starts from
    // the saved row.
    std::vector<Refusal> refusals;
};

// Shared no-owner title for all eight insurance rows, so the table keeps a single spelling of it.
const char* const FamilyMember = "No Family Member";

// The table is a function-local static, built on the first call and kept for the whole run, so the
// references that screen() returns stay valid. In each row, the inner brace block holds the shared
// part: form name, table, field entries, a list of further columns (sometimes empty) and the
// printed labels in screen order. The screen-specific members follow in declaration order. A field
// entry gives an index, a column and, when present, a limit and a typed text paired with how it is
// shown, such as {2, "PurchasePrice", 0, "1234.5", "1,234.50"}. The home row has no field 5
// because its State box follows the State list.
const std::vector<ScreenTable>& screens() {
    // clang-format off: one row per line, as a table reads
    static const std::vector<ScreenTable> all = {
        {{"frmAntiques", "Antiques",
          {{1, "Antique", 50}, {2, "PurchasePrice", 0, "1234.5", "1,234.50"}, {3, "Description", 50}, {4, "AcquiredFrom", 50},
           {5, "AcquiredWhere", 50}, {6, "DateAcquired", 0, "2003-01-02", "1/2/2003"}, {7, "ValueWhenAcquired", 0, "12500", "12,500.00"},
           {8, "ValuationDate", 0, "2010-12-31", "12/31/2010"}, {9, "ValuationMethod", 50}, {10, "Value", 0, "1234567.891", "1,234,567.89"},
           {11, "AppraisalDate", 0, "1999-07-04", "7/4/1999"}, {12, "AppraisedBy", 50}, {13, "Location", 50}, {14, "Policy", 50},
           {15, "DocsLoc", 50}, {16, "Comment"}},
          {"Insured"},
          {"Owner:", "Antique:", "Purchase Price:", "Description:", "Acquired From:", "Where:", "Date Acquired:", "Value:",
           "Valuation Date:", "Method:", "Value:", "Appraisal Date:", "Appraised By:", "Location:", "Policy:",
           "Documents Location:", "Comment:", "Insured:"}},
         "Antiques", "Antiques Of -- ", "&Add New Antique", "Atq_", "No Legal Owner",
         "No legal owner has been entered.  No antique can be created.", "Are you sure you want to delete this antique?",
         {{7, "abc", "Invalid Value"}, {11, "2/30/2005", "Invalid Appraisal Date"}}},
        {{"frmCollectibles", "Collectibles",
          {{1, "CatalogNum", 50}, {2, "Type", 50}, {3, "PurchasePrice", 0, "0.5", "0.50"}, {4, "Description", 50},
           {5, "AcquiredFrom", 50}, {6, "AcquiredWhere", 50}, {7, "DateAcquired", 0, "2003-01-02", "1/2/2003"},
           {8, "ValueWhenAcquired", 0, "40", "40.00"}, {9, "ValuationDate", 0, "2010-12-31", "12/31/2010"},
           {10, "ValuationMethod", 50}, {11, "Value", 0, "1000000", "1,000,000.00"}, {12, "AppraisalDate", 0, "1999-07-04", "7/4/1999"},
           {13, "AppraisedBy", 50}, {14, "Location", 50}, {15, "Policy", 50}, {16, "DocsLoc", 50}, {17, "Comment"}},
          {"Insured"},
          {"Owner:", "ID:", "Type:", "Purchase Price:", "Description:", "Acquired From:", "Where:", "Date Acquired:", "Value:",
           "Valuation Date:", "Method:", "Value:", "Appraisal Date:", "Appraised By:", "Location:", "Policy:",
           "Documents Location:", "Comment:", "Insured:"}},
         "Collectibles", "Collectibles Of -- ", "&Add New Collectible", "Col_", "No Legal Owner",
         "No legal owner has been entered.  No collectible can be created.", "Are you sure you want to delete this collectible?",
         {{3, "12x", "Invalid Purchase Price"}, {7, "soon", "Invalid Date Acquired"}}},
        {{"frmOtherInsurance", "OtherInsurance",
          {{1, "PolicyType", 50}, {2, "PolicyNumber", 50}, {3, "Deductible", 0, "500", "500.00"}, {4, "DeductiblePer", 50},
           {5, "CoverageLimit", 0, "250000", "250,000.00"}, {6, "PremiumAmount", 0, "1234.5", "1,234.50"}, {7, "PaymentMethod", 50},
           {8, "LifetimeBenefit", 0, "1000000", "1,000,000.00"}, {9, "ExpirationDate", 0, "2012-03-15", "3/15/2012"},
           {10, "InsuranceCompany", 50}, {11, "Phone", 50}, {12, "Agent", 50}, {13, "AgentPhone", 50}, {14, "Comment"}},
          {"LifeInsurance"},
          {"Owner:", "Policy Type:", "Policy Number:", "Deductible:", "Deductible Per:", "Coverage Limit:", "Premium:",
           "Payment Mode:", "Lifetime Benefits:", "Expiration Date:", "Insurance Co:", "Phone:", "Agent:", "Agent Phone:",
           "Comment/Documents Location:", "Life Insurance"}},
         "OtherInsurance", "Other Insurance Information Of -- ", "&Add New Other Insurance", "Oin_", FamilyMember,
         "No family member has been entered.  No other insurance information can be created.",
         "Are you sure you want to delete this other insurance information?",
         {{5, "lots", "Invalid Coverage Limit"}, {9, "13/45/2001", "Invalid Expiration Date"}}},
        {{"frmHomeInsurance", "HomeInsurance",
          {{1, "Coverage", 50}, {2, "PolicyNumber", 50}, {3, "Addr", 50}, {4, "City", 50}, {6, "Zip", 10},
           {7, "Deductible", 0, "1234.5", "1,234.50"}, {8, "AnnualPremium", 0, "900", "900.00"}, {9, "HowWhenPaid", 50, "12", "12"},
           {10, "ExpirationDate", 0, "2012-03-15", "3/15/2012"}, {11, "InsuranceCompany", 50}, {12, "Phone", 50}, {13, "Agent", 50},
           {14, "AgentPhone", 50}, {15, "Comment"}},
          {},
          {"Owner:", "Coverage:", "Policy Number:", "Home Addr:", "City:", "State:", "Zip:", "Deductible:", "Premium:",
           "Payment Mode:", "Expiration Date:", "Insurance Co:", "Phone:", "Agent:", "Agent Phone:", "Comment/Document Location:"}},
         "HomeOwners", "Home Owner's Insurance Of -- ", "&Add New Home Insurance", "Hin_", FamilyMember,
         "No family member has been entered.  No home owner's insurance information can be created.",
         "Are you sure you want to delete this home owner's insurance information?",
         {{7, "abc", "Invalid Deductible"}, {10, "2/30/2005", "Invalid Expiration Date"}}},
        {{"frmAutoInsurance", "AutoInsurance",
          {{1, "Coverage", 50}, {2, "PolicyNumber", 50}, {3, "Owner", 50, "12", "12.0000"}, {4, "AnnualPremium", 0, "1234.5", "1,234.50"},
           {5, "HowWhenPaid", 0}, {6, "ExpirationDate", 0, "2012-03-15", "3/15/2012"}, {7, "NumberVehicles", 0, "2", "2"},
           {8, "InsuranceCompany", 50}, {9, "Phone", 50}, {10, "Agent", 50}, {11, "AgentPhone", 50}, {12, "DriversCovered"},
           {13, "Comment"}},
          {"PremiumDiscounts"},
          {"Owner:", "Coverage:", "Policy Number:", "Lien Holder:", "Premium:", "Payment Mode:", "Expiration Date:",
           "Number of Vehicles:", "Insurance Co:", "Phone:", "Agent:", "Agent Phone:", "Covered Drivers:",
           "Comment/Documents Location:", "Premium Discounts"}},
         "Auto", "Auto Insurance Information Of -- ", "&Add New Auto Insurance", "Ain_", FamilyMember,
         "No family member has been entered.  No auto insurance information can be created.",
         "Are you sure you want to delete this auto insurance information?",
         {{7, "two", "Invalid Number of Vehicles"}, {6, "yesterday", "Invalid Expiration Date"}}},
        {{"frmLifeInsurance", "LifeInsurance",
          {{1, "PolicyType", 50}, {2, "PolicyNumber", 50}, {3, "Owner", 50}, {4, "Beneficiary", 50},
           {5, "FaceAmount", 0, "100000", "100,000.00"}, {6, "CashValue", 0, "250000.5", "250,000.50"},
           {7, "AnnualPremium", 0, "1234.5", "1,234.50"}, {8, "ExpirationDate", 0, "2012-03-15", "3/15/2012"},
           {9, "HowWhenPaid", 50, "12", "12"}, {10, "OutstandingLoanAmt", 0, "0", "0.00"}, {11, "InsuranceCompany", 50},
           {12, "Phone", 50}, {13, "Agent", 50}, {14, "AgentPhone", 50}, {15, "Comment"}},
          {},
          {"Owner:", "Policy Type:", "Policy Number:", "Owner:", "Beneficiary:", "Face Amount:", "Death Benefit:", "Premium:",
           "Expiration Date:", "Payment Mode:", "Outstanding Loan Amount:", "Insurance Co:", "Phone:", "Agent:", "Agent Phone:",
           "Comment/Documents Location/Contingent Beneficiary:"}},
         "Life", "Life Insurance Information Of -- ", "&Add New Life Insurance", "Lin_", FamilyMember,
         "No family member has been entered.  No life insurance information can be created.",
         "Are you sure you want to delete this life insurance information?",
         {{10, "none", "Invalid Outstanding Loan Amount"}, {8, "2/30/2005", "Invalid Expiration Date"}}},
        {{"frmMedicalInsurance", "MedicalInsurance",
          {{1, "PolicyType", 50}, {2, "Number", 50}, {3, "Deductible", 0, "1500", "1500.00"}, {4, "DeductiblePer", 0},
           {5, "CoverageLimit", 0, "1500", "1,500.00"}, {6, "PremiumAmount", 0, "1234.5", "1,234.50"}, {7, "PaymentMethod", 50, "12", "12"},
           {8, "LifetimeBenefits", 0, "2000000", "2,000,000.00"}, {9, "InsuranceCompany", 50}, {10, "Phone", 50}, {11, "Agent", 50},
           {12, "AgentPhone", 50}, {13, "Comment"}},
          {"LifeInsurance"},
          {"Owner:", "Policy Type:", "Policy Number:", "Deductible:", "Deductible Per:", "Coverage Limit:", "Premium:",
           "Payment Mode:", "Lifetime Benefits:", "Insurance Co:", "Phone:", "Agent:", "Agent Phone:", "Comment/Documents Location:",
           "Life Insurance"}},
         "Medical", "Medical Insurance Information Of -- ", "&Add New Medical Insurance", "Min_", FamilyMember,
         "No family member has been entered.  No medical insurance information can be created.",
         "Are you sure you want to delete this medical insurance information?", {{3, "abc", "Invalid Deductible"}}},
        {{"frmDisabilityInsurance", "DisabilityInsurance",
          {{1, "Coverage", 50}, {2, "PolicyNumber", 50}, {3, "COLA", 0, "3", "3.000"}, {4, "Limits", 50},
           {5, "PremiumAmount", 0, "1234.5", "1,234.50"}, {6, "HowWhenPaid", 0, "1234", "1,234.00"},
           {7, "MonthlyBenefit", 0, "2500", "2,500.00"}, {8, "EliminationPeriod", 50}, {9, "BenefitPeriod", 50},
           {10, "InsuranceCompany", 50}, {11, "InsCoPhone", 50}, {12, "Agent", 50}, {13, "AgentPhone", 0}, {14, "Comment"}},
          {},
          {"Owner:", "Coverage:", "Policy Number:", "COLA:", "Limits:", "Premium:", "Payment Mode:", "Monthly Benefit:",
           "Elimination Period:", "Benefit Period:", "Insurance Co:", "Phone:", "Agent:", "Agent Phone:", "Comment/Documents Location:"}},
         "Disability", "Disability Insurance Information Of -- ", "&Add New Disability Insurance", "Din_", FamilyMember,
         "No family member has been entered.  No disability insurance information can be created.",
         "Are you sure you want to delete this disability insurance information?", {{3, "three", "Invalid COLA"}}},
        {{"frmUmbrellaInsurance", "UmbrellaInsurance",
          {{1, "Coverage", 50}, {2, "PolicyNumber", 50}, {3, "CoverageAmount", 0, "1000000", "1,000,000.00"}, {4, "Limits", 50},
           {5, "PremiumAmount", 0, "350", "350.00"}, {6, "HowWhenPaid", 50}, {7, "InsuranceCompany", 50}, {8, "Phone", 50},
           {9, "Agent", 50}, {10, "AgentPhone", 50}, {11, "Comment"}},
          {},
          {"Owner:", "Coverage:", "Policy Number:", "Amount:", "Limits:", "Premium:", "Payment Mode:", "Insurance Co:", "Phone:",
           "Agent:", "Agent Phone:", "Comment/Documents Location:"}},
         "Umbrella", "Umbrella Insurance Information Of -- ", "&Add New Umbrella Insurance", "Uin_", FamilyMember,
         "No family member has been entered.  No umbrella insurance information can be created.",
         "Are you sure you want to delete this umbrella insurance information?", {{3, "a lot", "Invalid Amount"}}},
        {{"frmSupplementalInsurance", "SupplementalInsurance",
          {{1, "PolicyType", 50}, {2, "PolicyNumber", 50}, {3, "EffectiveDate", 0, "2003-01-02", "1/2/2003"},
           {4, "PremiumAmount", 0, "1234.5", "1,234.50"}, {5, "PaymentMethod", 50}, {6, "InsuranceCompany", 50}, {7, "Phone", 50},
           {8, "Agent", 50}, {9, "AgentPhone", 50}, {10, "Comment"}},
          {},
          {"Owner:", "Policy Type:", "Policy Number:", "Effective Date:", "Premium:", "Payment Mode:", "Insurance Co:", "Phone:",
           "Agent:", "Agent Phone:", "Comment/Documents Location:"}},
         "Supplemental", "Supplemental Insurance Information Of -- ", "&Add New Supplemental Insurance", "Sup_", FamilyMember,
         "No family member has been entered.  No supplemental insurance information can be created.",
         "Are you sure you want to delete this supplemental insurance information?",
         {{4, "12x", "Invalid Premium"}, {3, "2/30/2005", "Invalid Effective Date"}}},
    };
    // clang-format on
    return all;
}

// Finds the row whose form name matches; the name comes from the "form" column that addFormRows
// fills.
const ScreenTable& screen(const QString& form) { return kvtest::findScreen(screens(), form); }

// The form's table name, widened from Latin-1 for the database helpers and for QuoteName.
QString table(const QString& form) { return QString::fromLatin1(screen(form).table); }

// One row of the form's table for the member; returns its ID.
qint64 addRow(const Household& h, const QString& form, const QString& column = QString(), const QVariant& value = QVariant(),
              const QString& member = Ann) {
    // Resolves the member's person ID through the household first, so each row belongs to that
    // member. With the defaults, an empty column and a null value are passed, which most tests use
    // when one row is all they need.
    return kvtest::addRow(table(form), h.id(member), column, value);
}

// Returns a QVariant rather than text, so that a null stored for an emptied box can be told apart
// from an empty string.
QVariant stored(const QString& form, const QString& column, qint64 id) { return kvtest::stored(table(form), column, id); }

// Row count of the form's table; eachScreenAsDescribed uses it to prove that answering No to the
// delete question kept the row.
int rows(const QString& form) { return kvtest::rowCount(table(form)); }

using kvtest::open;
using kvtest::retype;
using kvtest::showHost;

// A click on a node of the tree as the mouse makes it; the form's screen, or nullptr.
RecordScreen* click(MDIHost* host, const QString& key, const QString& form = QString()) {
    // Passes true as the last argument, the click as the mouse makes it. Later clicks in
    // homeOwnersReloadAtEveryClick pass no form and ignore the result, reusing the screen they
    // already hold.
    return kvtest::clickNode(host, kvtest::nodeIndex(key), form, true);
}

// Adds one data row per screen in the table, which gives every data-driven test the "form" value
// that its QFETCH reads.
void addFormRows() { kvtest::addFormRows(screens()); }

// Lists any message boxes the test did not expect, one per line, as the failure text of QVERIFY2.
QString unexpected(const Household& h) { return h.boxes.unexpectedBoxes().join(QLatin1Char('\n')); }

}  // namespace

// The valuables and insurance screens: what each adds to the record-screen engine.
class TestInsurance : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before every other slot, so open, click and FindForm can all find
    // the screens by name.
    void initTestCase() { RegisterAllScreens(); }

    // Columns, boxes, formats, limits, printed labels, texts, key and the checks of each screen.
    void eachScreenAsDescribed_data() { addFormRows(); }
    // Opens each screen on a single row owned by the selected member, then checks its fixed texts,
    // its attachment key, its delete question, its refused inputs and its no-owner message, one
    // after another on the same screen.
    void eachScreenAsDescribed() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h;
        h.select(Ann);
        // The ID is kept for the attachment key below, which must end with this row's ID.
        const qint64 id = addRow(h, form);
        RecordScreen* f = nullptr;
        // The check hands back the opened screen through f, and every later step of this test uses
        // that pointer.
        KV_CHECK(kvtest::checkEveryBoxShowsItsColumn(s, id, Marks::All, &f));
        QCOMPARE(f->Caption(), QString::fromLatin1(s.caption) + Ann);
        QCOMPARE(f->cmdAdd->text(), QString::fromLatin1(s.add));
        // Worked example: prefix "Col_", person 2 and row 1 give "Col_2_1"; the key must name both
        // the member and the row.
        QCOMPARE(gvAttachmentKey.toString(), QStringLiteral("%1%2_%3").arg(QLatin1String(s.prefix)).arg(h.id(Ann)).arg(id));
        // No attachment rows have been added yet, so the label counts zero.
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  0"));

        // The delete question; No keeps the row.
        KV_CHECK(kvtest::checkDeleteQuestion(h, f, QString::fromLatin1(s.question)));
        // Exactly one row is left, so the No answer deleted nothing.
        QCOMPARE(rows(form), 1);

        // A number or a date that leaving its box refuses: the box's own title, and nothing written.
        for (const Refusal& r : s.refusals) {
            // Clearing the box list first makes h.titles() hold only the box raised by this
            // refusal.
            h.boxes.clearBoxes();
            QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
            // Saved so that the check after Cancel can prove the refused text was dropped and the
            // stored value returned.
            const QString before = Text(f->txtFields[r.index]);
            retype(f->txtFields[r.index], QString::fromUtf8(r.typed));
            // Queues OK as the answer to the refusal box, so Update does not block waiting for a
            // click.
            h.boxes.answer(vbOK);
            QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
            // Exactly one box, carrying the title this screen's table names for that box, such as
            // "Invalid Appraisal Date".
            QCOMPARE(h.titles(), QStringList{QString::fromUtf8(r.title)});
            // The refusal puts focus back on the offending box, and the screen stays in edit mode
            // so the user can correct it.
            QCOMPARE(QApplication::focusWidget(), f->txtFields[r.index]);
            QVERIFY(f->mbEditing);
            // Called directly to leave edit mode, so that the next refusal's Edit click starts
            // from the saved row.
            f->cmdCancel_Click();
            QCOMPARE(Text(f->txtFields[r.index]), before);
        }

        // Saving without an owner: the screen's own message, and it goes on adding.
        h.boxes.clearBoxes();
        // The owner combo cbFields[0] is given to the helper along with the expected title, text
        // and table, so the helper can empty the owner and check the screen's own refusal.
        KV_CHECK(kvtest::checkNoOwnerRefused(h, f, f->cbFields[0], QString::fromLatin1(s.noOwnerTitle), QString::fromLatin1(s.noOwnerText),
                                             table(form)));
        // Only the no-owner box was raised; no refusal left from the loop above is counted.
        QCOMPARE(h.titles(), QStringList{QString::fromLatin1(s.noOwnerTitle)});
    }

    // Opened from its node on a fresh household: add, save, edit, cancel, print, export, save all,
    // attachments and delete, through the main window.
    void wholeCycle_data() { addFormRows(); }
    // Runs one screen through its whole life in the main window, starting on a household with no
    // rows for the member, so the first click of the node begins an add.
    void wholeCycle() {
        QFETCH(QString, form);
        const ScreenTable& s = screen(form);
        Household h;
        // The main window with its tree; without it there is no node to click.
        auto* host = showHost();
        h.select(Ann);
        // With no row to show, the click opens the screen already adding, with the owner combo set
        // to the selected member.
        auto* f = click(host, QString::fromLatin1(s.node), form);
        QVERIFY(f && f->isVisible());
        QVERIFY(f->mbAdding);
        QCOMPARE(Text(f->cbFields[0]), QStringLiteral("Ann Smith"));
        // The tree stays disabled while an add is in progress and is enabled again once Save ends
        // it.
        QVERIFY(!host->tvTree->isEnabled());

        // txtFields[1] holds the first field entry of every table, so s.fields.front().column
        // names its column below; for antiques that column is "Antique".
        retype(f->txtFields[1], QStringLiteral("First"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY2(!f->mbAdding, qPrintable(unexpected(h)));
        QCOMPARE(rows(form), 1);
        // The table holds only this row, so the plain SELECT returns its ID.
        const qint64 id = Db().scalar(QStringLiteral("SELECT ID FROM %1").arg(QuoteName(table(form)))).toLongLong();
        const QString column = QString::fromLatin1(s.fields.front().column);
        QCOMPARE(stored(form, column, id).toString(), QStringLiteral("First"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));
        QVERIFY(host->tvTree->isEnabled());
        // Built the same way as in eachScreenAsDescribed; the dialog check below must receive the
        // same key.
        const QString key = QStringLiteral("%1%2_%3").arg(QLatin1String(s.prefix)).arg(h.id(Ann)).arg(id);
        QCOMPARE(gvAttachmentKey.toString(), key);

        // Edit then Cancel keeps the row; Edit then Save stores the change.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(f->txtFields[1], QStringLiteral("Dropped"));
        // Cancel drops "Dropped" and shows the stored "First" again.
        QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("First"));
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(f->txtFields[1], QStringLiteral("Second"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // Edit then Update writes the new text to the same row; the status still reads one of one,
        // so no second row was added.
        QCOMPARE(stored(form, column, id).toString(), QStringLiteral("Second"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 1"));

        // Print, export and save all carry the row.
        kvtest::Written written;
        // Fills written.page with the printed page and written.one and written.all with the two
        // exported texts.
        KV_CHECK(kvtest::printAndExport(h, f, written));
        QVERIFY(written.page.contains(QStringLiteral("Second")));
        // Exported lines read label, " - ", value; printed.at(1) is the label of txtFields[1], so
        // the antiques export must contain "Antique: - Second".
        for (const QString& text : {written.one, written.all})
            QVERIFY2(text.contains(s.printed.at(1) + QStringLiteral(" - Second")), qPrintable(text));

        // The attachments of the row: its key and owner go to the dialog, the count follows.
        const kvtest::AttachSeen seen = kvtest::openAttachments(f, [](frmAttach& a) {
            // Inserts an attachment row under the BugNum the dialog was opened with, as if the
            // user had added a file; the count label must then read one.
            Db().execute(QStringLiteral("INSERT INTO Attachments (BugNum, SeqNum, fileName) VALUES (?, 1, 'x.pdf')"), {a.BugNum()});
        });
        // The dialog received the row's attachment key and the owner's name as its heading.
        QCOMPARE(seen.key, key);
        QCOMPARE(seen.heading, QStringLiteral("Name:  Ann Smith"));
        QCOMPARE(f->lblAttachments->text(), QStringLiteral("Attachments:  1"));

        // Deleting the only row closes the screen.
        kvtest::deleteTheOnlyRow(h, f, table(form));
    }

    // What leaving a box accepts, and what Save then stores.
    void whatTheBoxesTake_data() {
        // Each case seeds a column with "before", types "typed" into the box at "index", saves,
        // and expects "after" in the database.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("after");
        // A null QVariant, meaning nothing is seeded in "before" and an empty column is expected
        // in "after".
        const QVariant null;
        // Group separators are accepted and the amount is stored as the number 12500.0, not as
        // text.
        QTest::newRow("separators in an amount") << "frmAntiques" << 2 << "PurchasePrice" << null << "12,500.00" << QVariant(12500.0);
        QTest::newRow("separator in a deductible") << "frmMedicalInsurance" << 3 << "Deductible" << null << "1,500" << QVariant(1500.0);
        QTest::newRow("decimals in a percentage") << "frmDisabilityInsurance" << 3 << "COLA" << null << "3.25" << QVariant(3.25);
        // The seeded 350 is cleared, and an emptied amount box stores null rather than zero.
        QTest::newRow("an amount emptied") << "frmUmbrellaInsurance" << 5 << "PremiumAmount" << QVariant(350.0) << "" << null;
        // A spelled-out date is read and stored in ISO form.
        QTest::newRow("date spelled out") << "frmLifeInsurance" << 8 << "ExpirationDate" << null << "March 15, 2004"
                                          << QVariant("2004-03-15");
        QTest::newRow("date emptied") << "frmCollectibles" << 12 << "AppraisalDate" << QVariant("1999-07-04") << "" << null;
        // The home Zip column has a limit of 10, so the 12 typed characters are cut to their first
        // 10: "12345-6789".
        QTest::newRow("text past its limit") << "frmHomeInsurance" << 6 << "Zip" << null << "12345-67890X" << QVariant("12345-6789");
        // The auto HowWhenPaid entry has a limit of 0, so all 80 characters are stored.
        QTest::newRow("long text where none limits")
            << "frmAutoInsurance" << 5 << "HowWhenPaid" << null << QString(80, QLatin1Char('m')) << QVariant(QString(80, QLatin1Char('m')));
        QTest::newRow("apostrophe and accents")
            << "frmUmbrellaInsurance" << 4 << "Limits" << null << "Zoë's 1/2 mil" << QVariant(QStringLiteral("Zoë's 1/2 mil"));
        QTest::newRow("accents in a memo") << "frmAutoInsurance" << 12 << "DriversCovered" << null << "José, Zoë"
                                           << QVariant(QStringLiteral("José, Zoë"));
        // Payment mode is a text column, so the typed 12 is stored as the string "12".
        QTest::newRow("a number in a payment mode") << "frmMedicalInsurance" << 7 << "PaymentMethod" << null << "12" << QVariant("12");
    }
    // QCOMPARE on QVariant also compares types, so a number stored as text, or text stored as a
    // number, fails.
    void whatTheBoxesTake() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QString, typed);
        QFETCH(QVariant, after);
        Household h;
        // Seeds only the column under test with the "before" value.
        const qint64 id = addRow(h, form, column, before);
        KV_CHECK(kvtest::editTypeAndSave(h, open(form), index, typed, QString()));
        QCOMPARE(stored(form, column, id), after);
    }

    // A box that carries a number format but takes any text: stored as typed, shown formatted when it
    // reads as a number, printed as shown, and never written back formatted.
    void formattedTextBoxes_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("shown");
        // The box shows the stored "1,234" with two decimals and group separators.
        QTest::newRow("deductible") << "frmOtherInsurance" << 3 << "Deductible" << "1,234.00";
        // The lien holder box uses a four-decimal format without separators, so "1,234" is shown
        // as "1234.0000".
        QTest::newRow("lien holder") << "frmAutoInsurance" << 3 << "Owner" << "1234.0000";
        QTest::newRow("payment mode") << "frmDisabilityInsurance" << 6 << "HowWhenPaid" << "1,234.00";
    }
    void formattedTextBoxes() {
        QFETCH(QString, form);
        QFETCH(int, index);
        QFETCH(QString, column);
        QFETCH(QString, shown);
        Household h;
        const qint64 id = addRow(h, form);
        auto* f = open(form);
        QWidget* box = f->txtFields[index];
        // Read before editing; the printout check below pairs this label with the formatted text.
        const QString label = Text(f->lblLabels[index]);
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // Typed with a separator, so that what is stored can be told apart from the formatted text
        // that is shown.
        retype(box, QStringLiteral("1,234"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // Stored exactly as typed, not converted to a number.
        QCOMPARE(stored(form, column, id), QVariant(QStringLiteral("1,234")));
        QCOMPARE(Text(box), shown);
        // The printout shows the same formatted text that the box shows.
        QVERIFY(CreateFileDoc(*f).contains(label + QStringLiteral(" - ") + shown));
        // Saving another change leaves the typed text as it was typed.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // Changes a different box, so this Update would write the formatted box back if the screen
        // saved what it shows.
        retype(f->txtFields[1], QStringLiteral("other"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // The column still holds the typed text, not the shown "1,234.00".
        QCOMPARE(stored(form, column, id), QVariant(QStringLiteral("1,234")));
        // Words are taken and shown as typed; nothing refuses them.
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(box, QStringLiteral("First Bank's"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(stored(form, column, id), QVariant(QStringLiteral("First Bank's")));
        QCOMPARE(Text(box), QStringLiteral("First Bank's"));
        // No message box came up at any step, so plain words in this box are accepted.
        QVERIFY2(h.boxes.boxes.isEmpty(), qPrintable(unexpected(h)));
    }

    // An owner whose name holds an apostrophe and accents is found, saved and shown exactly.
    void anOwnerWithAnApostrophe() {
        const QString name = QStringLiteral("Zoë O'Brien");
        // A household whose only member has this name, so the owner combo must offer and select it
        // exactly.
        Household h({name});
        h.select(name);
        auto* f = open(QStringLiteral("frmLifeInsurance"));
        QVERIFY(f->mbAdding);
        QCOMPARE(Text(f->cbFields[0]), name);
        // txtFields[3] is the Owner column of LifeInsurance, separate from the owner combo
        // cbFields[0].
        retype(f->txtFields[3], QStringLiteral("Ruth O'Hara-Núñez"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QVERIFY2(h.boxes.boxes.isEmpty(), qPrintable(unexpected(h)));
        // Owner is quoted in the SQL; the row must carry the member's PersonID and the typed text
        // unchanged.
        const auto row = Db().rows(QStringLiteral("SELECT PersonID, \"Owner\" FROM LifeInsurance")).front();
        QCOMPARE(row[0].toLongLong(), h.id(name));
        QCOMPARE(row[1].toString(), QStringLiteral("Ruth O'Hara-Núñez"));
        QCOMPARE(Text(f->cbFields[0]), name);
        QCOMPARE(f->Caption(), QStringLiteral("Life Insurance Information Of -- ") + name);
        // The printed owner line pairs the "Owner:" label with the member's full name.
        QVERIFY(CreateFileDoc(*f).contains(QStringLiteral("Owner: - ") + name));
    }

    // The home owner's screen reads its rows at every click of its node; an add or edit in progress keeps
    // its typing. Its State list is filled once per reading and is written only by Save.
    void homeOwnersReloadAtEveryClick() {
        Household h;
        const qint64 ann = h.id(Ann);
        // Two rows for the same member, each with a State, so moving between rows shows whether
        // the list and the State box follow the row.
        Db().execute(
            QStringLiteral("INSERT INTO HomeInsurance (PersonID, Coverage, State) VALUES (?, 'Main', 'Ohio'), (?, 'Lake', 'Texas')"),
            {ann, ann});
        // Gives the life screen a row, which is opened later to be the active screen.
        Db().execute(QStringLiteral("INSERT INTO LifeInsurance (PersonID, PolicyType) VALUES (?, 'Term')"), {ann});
        auto* host = showHost();
        h.select(Ann);
        // Number of states in the lookup table; the list's count is compared with it after each
        // reading, so a second filling would show as a larger count.
        const int states = Db().scalar(QStringLiteral("SELECT count(*) FROM LUStates")).toInt();
        auto* f = click(host, QStringLiteral("HomeOwners"), QStringLiteral("frmHomeInsurance"));
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Caption(), QStringLiteral("Home Owner's Insurance Of -- Ann Smith"));
        // The State list and txtFields[5] both show the row's State.
        QCOMPARE(f->cbFields[1]->currentText(), QStringLiteral("Ohio"));
        QCOMPARE(Text(f->txtFields[5]), QStringLiteral("Ohio"));
        // Moving to the next row updates both the list and the box to that row's State.
        f->cmdNext_Click();
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("Lake"));
        QCOMPARE(Text(f->txtFields[5]), QStringLiteral("Texas"));

        // A pick alone marks nothing changed, and a click of the node reads the rows anew.
        f->cbFields[1]->setCurrentIndex(f->cbFields[1]->findText(QStringLiteral("Utah")));
        QVERIFY(!f->bChange);
        // A third row whose State the lookup list does not contain.
        Db().execute(QStringLiteral("INSERT INTO HomeInsurance (PersonID, Coverage, State) VALUES (?, 'Cabin', 'Guam Island')"), {ann});
        // The click reads all three rows again and returns to the first one, while the Lake row
        // still holds Texas because the pick was never written.
        click(host, QStringLiteral("HomeOwners"));
        QCOMPARE(f->lblStatus->text(), QStringLiteral("Record: 1 of 3"));
        QCOMPARE(Text(f->txtFields[1]), QStringLiteral("Main"));
        QCOMPARE(f->cbFields[1]->count(), states);
        QCOMPARE(Db().scalar(QStringLiteral("SELECT State FROM HomeInsurance WHERE Coverage = 'Lake'")).toString(),
                 QStringLiteral("Texas"));

        // A state the list does not offer stays as it is when another change is saved.
        f->cmdLast_Click();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        retype(f->txtFields[4], QStringLiteral("Hagåtña"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        // Saving the City leaves the stored State as it was, although the list cannot offer it.
        QCOMPARE(Db().scalar(QStringLiteral("SELECT State FROM HomeInsurance WHERE Coverage = 'Cabin'")).toString(),
                 QStringLiteral("Guam Island"));
        QCOMPARE(Db().scalar(QStringLiteral("SELECT City FROM HomeInsurance WHERE Coverage = 'Cabin'")).toString(),
                 QStringLiteral("Hagåtña"));

        // Editing here while another screen is active: the click brings this screen up and reads nothing.
        auto* life = click(host, QStringLiteral("Life"), QStringLiteral("frmLifeInsurance"));
        f->Show();
        f->cmdFirst_Click();
        QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
        // An edit left pending on the home screen while another screen is brought to the front.
        retype(f->txtFields[2], QStringLiteral("P-7"));
        life->Show();
        QCOMPARE(ActiveChildForm(), life);
        h.boxes.clearBoxes();
        // OK answers the "Screen Changes" box that the node click raises.
        h.boxes.answer(vbOK);
        // With an edit pending, the click brings the home screen back to the front and does not
        // reload it, so the typed "P-7" stays in its box.
        click(host, QStringLiteral("HomeOwners"));
        QCOMPARE(h.titles(), QStringList{QStringLiteral("Screen Changes")});
        QCOMPARE(ActiveChildForm(), f);
        QVERIFY(f->mbEditing);
        QCOMPARE(Text(f->txtFields[2]), QStringLiteral("P-7"));
        // Update writes the pending edit to the first row, the one named Main.
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(Db().scalar(QStringLiteral("SELECT PolicyNumber FROM HomeInsurance WHERE Coverage = 'Main'")).toString(),
                 QStringLiteral("P-7"));

        // A member without policies: the click starts an add on the first state, which Save stores.
        h.select(QStringLiteral("Bob Smith"));
        click(host, QStringLiteral("HomeOwners"));
        QVERIFY(f->mbAdding);
        QCOMPARE(Text(f->cbFields[0]), QStringLiteral("Bob Smith"));
        // The new record starts on the first state of the list, and the list is filled once.
        QCOMPARE(f->cbFields[1]->currentText(), QStringLiteral("Alabama"));
        QCOMPARE(f->cbFields[1]->count(), states);
        f->cbFields[1]->setCurrentIndex(f->cbFields[1]->findText(QStringLiteral("Maine")));
        // Picking a state in the list copies it into the State box, and Update stores it.
        QCOMPARE(Text(f->txtFields[5]), QStringLiteral("Maine"));
        QTest::mouseClick(f->cmdUpdate, Qt::LeftButton);
        QCOMPARE(Db().scalar(QStringLiteral("SELECT State FROM HomeInsurance WHERE PersonID = ?"), {h.id(QStringLiteral("Bob Smith"))})
                     .toString(),
                 QStringLiteral("Maine"));
        // The printout carries the State line with the picked state.
        QVERIFY(CreateFileDoc(*f).contains(QStringLiteral("State: - Maine")));
        QVERIFY2(h.boxes.unexpectedBoxes().isEmpty(), qPrintable(unexpected(h)));
    }

    // The valuables report a failed load themselves and still open under their design caption; the
    // insurance screens leave it to the main window, and no half-loaded screen stays behind.
    void aFailedLoad_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        // The valuables screens report the failure under the title "Form Load Error" and stay open
        // under their caption.
        QTest::newRow("antiques") << "frmAntiques" << "Antiques" << "Form Load Error" << "Antiques";
        QTest::newRow("collectibles") << "frmCollectibles" << "Collectibles" << "Form Load Error" << "Antiques/Collectibles";
        // The insurance screens leave the report to the main window's node click; an empty caption
        // means no screen is expected afterwards.
        QTest::newRow("home owner's") << "frmHomeInsurance" << "HomeOwners" << "NodeClick Error" << "";
        QTest::newRow("life") << "frmLifeInsurance" << "Life" << "NodeClick Error" << "";
    }
    void aFailedLoad() {
        QFETCH(QString, form);
        QFETCH(QString, node);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        Household h;
        auto* host = showHost();
        // Without the Person table, loading any screen fails.
        Db().execute(QStringLiteral("DROP TABLE Person"));
        // OK answers the single error box, so the click does not block.
        h.boxes.answer(vbOK);
        click(host, node);
        QCOMPARE(h.titles(), QStringList{title});
        auto* f = FindForm(form);
        // A screen is found only when a caption is expected, so the insurance screens must leave
        // nothing behind.
        QCOMPARE(f != nullptr, !caption.isEmpty());
        if (f) {
            QVERIFY(f->Visible());
            // The window title is the design caption, which for collectibles is
            // "Antiques/Collectibles" rather than the screen's own name.
            QCOMPARE(f->widget()->windowTitle(), caption);
        }
    }

    // Tab walks the medical screen's first row with its check box, and the home screen's State list after City.
    void tabOrder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // Every order ends with the command buttons and then the owner combo.
        const QStringList tail = kvtest::CommandButtons + QStringList{"cbFields_0"};
        // Builds txtFields object names from indexes, in the same style as the combo and check
        // names written out beside them.
        auto boxes = [](std::initializer_list<int> indexes) { return kvtest::names("txtFields", indexes); };
        // On the medical screen the check box comes right after the second text box.
        QTest::newRow("medical") << "frmMedicalInsurance"
                                 << boxes({1, 2}) + QStringList{"chkFields_0"} + boxes({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) + tail;
        // On the home screen the State list takes the place of txtFields[5], between City and Zip.
        QTest::newRow("home owner's") << "frmHomeInsurance"
                                      << boxes({1, 2, 3, 4}) + QStringList{"cbFields_1"} + boxes({6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) +
                                             tail;
    }
    void tabOrder() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        Household h;
        // One row, so that the screen opens on a record rather than an empty add.
        addRow(h, form);
        kvtest::checkTabOrder(h, form, order);
    }

    // Every control stands inside its frame, clear of its neighbours, wide enough for its text.
    void theLayoutFits_data() { addFormRows(); }
    void theLayoutFits() {
        QFETCH(QString, form);
        Household h;
        addRow(h, form);
        auto* f = open(form);
        // Each button must be at least 12 pixels wider than its text without the & marker; "&Add
        // New Antique" is measured as "Add New Antique".
        for (QPushButton* b : {f->cmdAdd, f->cmdEdit, f->cmdDelete, f->cmdClose})
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 12, qPrintable(b->text()));
        KV_CHECK(kvtest::expectNone(kvtest::layoutProblems(f)));
        // Each visible direct child of a frame must fit inside the frame's rectangle, inset on
        // every side.
        for (QGroupBox* frame : f->frames) {
            QList<QWidget*> shown;
            for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(f)) shown << w;
            KV_CHECK(kvtest::checkWidgetsFit(shown, frame->rect().adjusted(tw(60), tw(150), -tw(60), -tw(45)), frame->title(), true));
        }
    }

    // An older file whose tables hold only ID and PersonID gains every column the screens show; rows stay.
    void olderFilesGainTheColumns() {
        // The directory and the file in it are removed when the test returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.mdb"));
        // One description per screen, in the same order as the screens table.
        const std::vector<ScreenDesc> descs = {
            frmAntiquesDesc(),          frmCollectiblesDesc(),         frmOtherInsuranceDesc(),   frmHomeInsuranceDesc(),
            frmAutoInsuranceDesc(),     frmLifeInsuranceDesc(),        frmMedicalInsuranceDesc(), frmDisabilityInsuranceDesc(),
            frmUmbrellaInsuranceDesc(), frmSupplementalInsuranceDesc()};
        {
            // The connection is closed at the end of this block, before the same file is opened
            // again below.
            auto c = Connection::create(path);
            for (const ScreenDesc& d : descs) {
                // Per the test's own description, each table starts with only ID and PersonID, and
                // it gets a single row with PersonID 7 to prove rows survive.
                kvtest::stubTable(*c, d.table);
                c->execute(QStringLiteral("INSERT INTO %1 (PersonID) VALUES (7)").arg(QuoteName(d.table)));
            }
        }
        // Opening the file is expected to add the missing columns, since nothing else touches it
        // between the two connections.
        auto c = Connection::open(path);
        for (const ScreenDesc& d : descs) {
            // Every column a field, combo or check names must now exist in the table.
            const QStringList columns = c->columns(d.table);
            QStringList named;
            for (const FieldDesc& f : d.fields) named << f.column;
            for (const ComboDesc& k : d.combos) named << k.column;
            for (const CheckDesc& k : d.checks) named << k.column;
            for (const QString& n : named)
                if (!n.isEmpty()) QVERIFY2(columns.contains(n), qPrintable(d.table + QLatin1Char('.') + n));
            // The row added before reopening is still present and unchanged.
            QCOMPARE(c->scalar(QStringLiteral("SELECT PersonID FROM %1").arg(QuoteName(d.table))).toInt(), 7);
        }
    }
};

// Creates the QApplication and runs the slots in order; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestInsurance)
#include "tst_insurance.moc"
