#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// A member's collectibles: catalogue number and type, purchase, value then and now, appraisal and insurance.
ScreenDesc frmCollectiblesDesc() {
    // Until the load names the member the window keeps the caption it shares with the antiques.
    ScreenDesc s = Start(QStringLiteral("frmCollectibles"), QStringLiteral("Antiques/Collectibles"),
                         QStringLiteral("Collectibles"), QStringLiteral("Collectibles Of -- "), QStringLiteral("Col_"),
                         QStringLiteral("&Add New Collectible"), QStringLiteral("collectible"), QStringLiteral("Owner Information"));
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No collectible can be created.");
    // The screen reports a failed load itself and still opens.
    s.loadErrorBox = true;
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number, D = FieldKind::Date;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("CatalogNum"), QStringLiteral("ID:"), 50, T},
        {2, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T},
        {3, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"), 0, N, 0, {}, {}, Amount},
        {4, QStringLiteral("Description"), QStringLiteral("Description:"), 50, T},
        {5, QStringLiteral("AcquiredFrom"), QStringLiteral("Acquired From:"), 50, T},
        {6, QStringLiteral("AcquiredWhere"), QStringLiteral("Where:"), 50, T},
        {7, QStringLiteral("DateAcquired"), QStringLiteral("Date Acquired:"), 0, D},
        // Both values are "Value:", in messages and printouts alike.
        {8, QStringLiteral("ValueWhenAcquired"), QStringLiteral("Value:"), 0, N, 0, {}, {}, Amount},
        {9, QStringLiteral("ValuationDate"), QStringLiteral("Valuation Date:"), 0, D},
        {10, QStringLiteral("ValuationMethod"), QStringLiteral("Method:"), 50, T},
        {11, QStringLiteral("Value"), QStringLiteral("Value:"), 0, N, 0, {}, {}, Amount},
        {12, QStringLiteral("AppraisalDate"), QStringLiteral("Appraisal Date:"), 0, D},
        {13, QStringLiteral("AppraisedBy"), QStringLiteral("Appraised By:"), 50, T},
        {14, QStringLiteral("Location"), QStringLiteral("Location:"), 50, T},
        {15, QStringLiteral("Policy"), QStringLiteral("Policy:"), 50, T},
        {16, QStringLiteral("DocsLoc"), QStringLiteral("Documents Location:"), 50, T},
        {17, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });
    s.checks = {{0, QStringLiteral("Insured"), QStringLiteral("Insured:"), 0, {}, none, true}};

    const int p = RowsFrame(s, QStringLiteral("Collectible Purchase Information"), 4);
    Row(s, p, 0, {{Txt(1), 1470, 1100}, {Txt(2), 540, 1300}, {Txt(3), 1470, 0}});
    Row(s, p, 1, {{Txt(4), 1470, 0}});
    Row(s, p, 2, {{Txt(5), 1470, 2800}, {Txt(6), 720, 0}});
    Row(s, p, 3, {{Txt(7), 1470, 1200}, {Txt(8), 630, 1300}});
    const int v = RowsFrame(s, QStringLiteral("Collectible Current Value Information"), 4);
    Row(s, v, 0, {{Txt(9), 2010, 1150}, {Txt(10), 810, 1100}, {Txt(11), 630, 0}});
    Row(s, v, 1, {{Txt(12), 2010, 1150}, {Txt(13), 1335, 0}});
    Row(s, v, 2, {{Txt(14), 2010, 1700}, {Chk(0), 0, 1100}, {Txt(15), 660, 0}});
    Row(s, v, 3, {{Txt(16), 2010, 0}});
    MemoFrame(s, QStringLiteral("Comment"), 17);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11),
                             Txt(12), Txt(13), Txt(14), Chk(0), Txt(15), Txt(16), Txt(17)} +
                 TabTail();
    return s;
}

}  // namespace kv
