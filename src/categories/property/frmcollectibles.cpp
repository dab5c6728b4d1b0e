/*
 * Builds the collectibles screen's descriptor through the same helpers and in the same order as
 * the antiques screen. Start seeds it, fields 1 to 17 are appended, and one Insured check is
 * added. Two RowsFrame frames are then filled row by row, the memo frame follows, and Stack runs
 * once all frames exist. It differs from antiques by the catalogue ID and Type fields, which push
 * each later index up by one; the layout, memo index and tab order follow that shift.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// A member's collectibles: catalogue number and type, purchase, value then and now, appraisal and insurance.
ScreenDesc frmCollectiblesDesc() {
    // Until the load names the member the window keeps the caption it shares with the antiques.
    ScreenDesc s = Start({.form = QStringLiteral("frmCollectibles"),
                          .designCaption = QStringLiteral("Antiques/Collectibles"),
                          .table = QStringLiteral("Collectibles"),
                          .captionPrefix = QStringLiteral("Collectibles Of -- "),
                          .keyPrefix = QStringLiteral("Col_"),
                          .addCaption = QStringLiteral("&Add New Collectible"),
                          .noun = QStringLiteral("collectible"),
                          .ownerFrame = QStringLiteral("Owner Information")});
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    // Set after Start, so these replace whatever no-owner text Start may have set.
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No collectible can be created.");
    // The screen reports a failed load itself and still opens.
    s.loadErrorBox = true;
    const auto N = FieldKind::Number, D = FieldKind::Date;
    // From Description on, each index is one higher than on the antiques screen, because field 2,
    // Type, comes before the purchase price.
    s.fields += {
        Field(1, QStringLiteral("CatalogNum"), QStringLiteral("ID:"), {.maxLength = 50}),
        Field(2, QStringLiteral("Type"), QStringLiteral("Type:"), {.maxLength = 50}),
        Field(3, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"), {.kind = N, .displayFormat = Amount}),
        Field(4, QStringLiteral("Description"), QStringLiteral("Description:"), {.maxLength = 50}),
        Field(5, QStringLiteral("AcquiredFrom"), QStringLiteral("Acquired From:"), {.maxLength = 50}),
        Field(6, QStringLiteral("AcquiredWhere"), QStringLiteral("Where:"), {.maxLength = 50}),
        Field(7, QStringLiteral("DateAcquired"), QStringLiteral("Date Acquired:"), {.kind = D}),
        // Both values are "Value:", in messages and printouts alike.
        Field(8, QStringLiteral("ValueWhenAcquired"), QStringLiteral("Value:"), {.kind = N, .displayFormat = Amount}),
        Field(9, QStringLiteral("ValuationDate"), QStringLiteral("Valuation Date:"), {.kind = D}),
        Field(10, QStringLiteral("ValuationMethod"), QStringLiteral("Method:"), {.maxLength = 50}),
        Field(11, QStringLiteral("Value"), QStringLiteral("Value:"), {.kind = N, .displayFormat = Amount}),
        Field(12, QStringLiteral("AppraisalDate"), QStringLiteral("Appraisal Date:"), {.kind = D}),
        Field(13, QStringLiteral("AppraisedBy"), QStringLiteral("Appraised By:"), {.maxLength = 50}),
        Field(14, QStringLiteral("Location"), QStringLiteral("Location:"), {.maxLength = 50}),
        Field(15, QStringLiteral("Policy"), QStringLiteral("Policy:"), {.maxLength = 50}),
        Field(16, QStringLiteral("DocsLoc"), QStringLiteral("Documents Location:"), {.maxLength = 50}),
        Field(17, QStringLiteral("Comment"), QStringLiteral("Comment:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };
    // Index 0 is what Chk(0) in the tab order refers to.
    s.checks = {Check(0, QStringLiteral("Insured"), QStringLiteral("Insured:"), {.captionLeft = true})};

    // Row 0 holds three entries here: ID (1100), then Type with its own 540 and 1300, then the
    // price.
    const int p = RowsFrame(s, QStringLiteral("Collectible Purchase Information"), 4);
    Row(s, p, 0, {{Txt(1), 1470, 1100}, {Txt(2), 540, 1300}, {Txt(3), 1470, 0}});
    Row(s, p, 1, {{Txt(4), 1470, 0}});
    Row(s, p, 2, {{Txt(5), 1470, 2800}, {Txt(6), 720, 0}});
    Row(s, p, 3, {{Txt(7), 1470, 1200}, {Txt(8), 630, 1300}});
    const int v = RowsFrame(s, QStringLiteral("Collectible Current Value Information"), 4);
    Row(s, v, 0, {{Txt(9), 2010, 1150}, {Txt(10), 810, 1100}, {Txt(11), 630, 0}});
    Row(s, v, 1, {{Txt(12), 2010, 1150}, {Txt(13), 1335, 0}});
    // The Insured check has 0 as its second number and sits between Location and Policy.
    Row(s, v, 2, {{Txt(14), 2010, 1700}, {Chk(0), 0, 1100}, {Txt(15), 660, 0}});
    Row(s, v, 3, {{Txt(16), 2010, 0}});
    // 17 must match the Comment field's index.
    MemoFrame(s, QStringLiteral("Comment"), 17);
    // Called after both row frames and the memo frame are added.
    Stack(s);
    // Chk(0) falls between Txt(14) and Txt(15), matching its place on row 2 of the value frame.
    s.tabOrder = QStringList{Txt(1),  Txt(2),  Txt(3),  Txt(4),  Txt(5),  Txt(6), Txt(7),  Txt(8),  Txt(9),
                             Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Chk(0), Txt(15), Txt(16), Txt(17)} +
                 TabTail();
    return s;
}

}  // namespace kv
