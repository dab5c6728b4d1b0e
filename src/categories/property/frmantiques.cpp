#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// A member's antiques: what each is, its purchase, its value then and now, its appraisal and insurance.
ScreenDesc frmAntiquesDesc() {
    ScreenDesc s = Start(QStringLiteral("frmAntiques"), QStringLiteral("Antiques"), QStringLiteral("Antiques"),
                         QStringLiteral("Antiques Of -- "), QStringLiteral("Atq_"), QStringLiteral("&Add New Antique"),
                         QStringLiteral("antique"), QStringLiteral("Owner Information"));
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No antique can be created.");
    // The screen reports a failed load itself and still opens.
    s.loadErrorBox = true;
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number, D = FieldKind::Date;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("Antique"), QStringLiteral("Antique:"), 50, T},
        {2, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"), 0, N, 0, {}, {}, Amount},
        {3, QStringLiteral("Description"), QStringLiteral("Description:"), 50, T},
        {4, QStringLiteral("AcquiredFrom"), QStringLiteral("Acquired From:"), 50, T},
        {5, QStringLiteral("AcquiredWhere"), QStringLiteral("Where:"), 50, T},
        {6, QStringLiteral("DateAcquired"), QStringLiteral("Date Acquired:"), 0, D},
        // Both values are "Value:", in messages and printouts alike.
        {7, QStringLiteral("ValueWhenAcquired"), QStringLiteral("Value:"), 0, N, 0, {}, {}, Amount},
        {8, QStringLiteral("ValuationDate"), QStringLiteral("Valuation Date:"), 0, D},
        {9, QStringLiteral("ValuationMethod"), QStringLiteral("Method:"), 50, T},
        {10, QStringLiteral("Value"), QStringLiteral("Value:"), 0, N, 0, {}, {}, Amount},
        {11, QStringLiteral("AppraisalDate"), QStringLiteral("Appraisal Date:"), 0, D},
        {12, QStringLiteral("AppraisedBy"), QStringLiteral("Appraised By:"), 50, T},
        {13, QStringLiteral("Location"), QStringLiteral("Location:"), 50, T},
        {14, QStringLiteral("Policy"), QStringLiteral("Policy:"), 50, T},
        {15, QStringLiteral("DocsLoc"), QStringLiteral("Documents Location:"), 50, T},
        {16, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });
    s.checks = {{0, QStringLiteral("Insured"), QStringLiteral("Insured:"), 0, {}, none, true}};

    const int p = RowsFrame(s, QStringLiteral("Antique Purchase Information"), 4);
    Row(s, p, 0, {{Txt(1), 1470, 3200}, {Txt(2), 1470, 0}});
    Row(s, p, 1, {{Txt(3), 1470, 0}});
    Row(s, p, 2, {{Txt(4), 1470, 2800}, {Txt(5), 720, 0}});
    Row(s, p, 3, {{Txt(6), 1470, 1200}, {Txt(7), 630, 1300}});
    const int v = RowsFrame(s, QStringLiteral("Antique Current Value Information"), 4);
    Row(s, v, 0, {{Txt(8), 2010, 1150}, {Txt(9), 810, 1100}, {Txt(10), 630, 0}});
    Row(s, v, 1, {{Txt(11), 2010, 1150}, {Txt(12), 1335, 0}});
    Row(s, v, 2, {{Txt(13), 2010, 1700}, {Chk(0), 0, 1100}, {Txt(14), 660, 0}});
    Row(s, v, 3, {{Txt(15), 2010, 0}});
    MemoFrame(s, QStringLiteral("Comment"), 16);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11),
                             Txt(12), Txt(13), Chk(0), Txt(14), Txt(15), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
