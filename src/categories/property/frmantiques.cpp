/*
 * Builds the antiques screen's descriptor through the insurance helpers. Start seeds it from the
 * names given, fields 1 to 16 are appended, and a single Insured check is added. No control gets
 * coordinates here: each RowsFrame call returns a handle that the following Row calls take,
 * MemoFrame adds the comment frame, and Stack is called only after every frame exists. The tab
 * order is set last and follows the rows.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// A member's antiques: what each is, its purchase, its value then and now, its appraisal and insurance.
ScreenDesc frmAntiquesDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmAntiques"),
                          .designCaption = QStringLiteral("Antiques"),
                          .table = QStringLiteral("Antiques"),
                          .captionPrefix = QStringLiteral("Antiques Of -- "),
                          .keyPrefix = QStringLiteral("Atq_"),
                          .addCaption = QStringLiteral("&Add New Antique"),
                          .noun = QStringLiteral("antique"),
                          .ownerFrame = QStringLiteral("Owner Information")});
    // Set after Start, so these replace whatever no-owner text Start may have set.
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No antique can be created.");
    // The screen reports a failed load itself and still opens.
    s.loadErrorBox = true;
    const auto N = FieldKind::Number, D = FieldKind::Date;
    // += appends to whatever fields Start already put in the descriptor.
    s.fields += {
        Field(1, QStringLiteral("Antique"), QStringLiteral("Antique:"), {.maxLength = 50}),
        Field(2, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"), {.kind = N, .displayFormat = Amount}),
        Field(3, QStringLiteral("Description"), QStringLiteral("Description:"), {.maxLength = 50}),
        Field(4, QStringLiteral("AcquiredFrom"), QStringLiteral("Acquired From:"), {.maxLength = 50}),
        Field(5, QStringLiteral("AcquiredWhere"), QStringLiteral("Where:"), {.maxLength = 50}),
        Field(6, QStringLiteral("DateAcquired"), QStringLiteral("Date Acquired:"), {.kind = D}),
        // Both values are "Value:", in messages and printouts alike.
        Field(7, QStringLiteral("ValueWhenAcquired"), QStringLiteral("Value:"), {.kind = N, .displayFormat = Amount}),
        Field(8, QStringLiteral("ValuationDate"), QStringLiteral("Valuation Date:"), {.kind = D}),
        Field(9, QStringLiteral("ValuationMethod"), QStringLiteral("Method:"), {.maxLength = 50}),
        Field(10, QStringLiteral("Value"), QStringLiteral("Value:"), {.kind = N, .displayFormat = Amount}),
        Field(11, QStringLiteral("AppraisalDate"), QStringLiteral("Appraisal Date:"), {.kind = D}),
        Field(12, QStringLiteral("AppraisedBy"), QStringLiteral("Appraised By:"), {.maxLength = 50}),
        Field(13, QStringLiteral("Location"), QStringLiteral("Location:"), {.maxLength = 50}),
        Field(14, QStringLiteral("Policy"), QStringLiteral("Policy:"), {.maxLength = 50}),
        Field(15, QStringLiteral("DocsLoc"), QStringLiteral("Documents Location:"), {.maxLength = 50}),
        Field(16, QStringLiteral("Comment"), QStringLiteral("Comment:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };
    // captionLeft is given in the initializer here, where the rented-home screen sets it
    // afterwards.
    s.checks = {Check(0, QStringLiteral("Insured"), QStringLiteral("Insured:"), {.captionLeft = true})};

    // RowsFrame gets 4, and the Row calls that follow use rows 0 to 3 on the handle p. The first
    // entry of each row has the same second number within a frame, 1470 here and 2010 below. Each
    // row's last entry has 0 as its third number.
    const int p = RowsFrame(s, QStringLiteral("Antique Purchase Information"), 4);
    Row(s, p, 0, {{Txt(1), 1470, 3200}, {Txt(2), 1470, 0}});
    Row(s, p, 1, {{Txt(3), 1470, 0}});
    Row(s, p, 2, {{Txt(4), 1470, 2800}, {Txt(5), 720, 0}});
    Row(s, p, 3, {{Txt(6), 1470, 1200}, {Txt(7), 630, 1300}});
    const int v = RowsFrame(s, QStringLiteral("Antique Current Value Information"), 4);
    Row(s, v, 0, {{Txt(8), 2010, 1150}, {Txt(9), 810, 1100}, {Txt(10), 630, 0}});
    Row(s, v, 1, {{Txt(11), 2010, 1150}, {Txt(12), 1335, 0}});
    // The Insured check has 0 as its second number and sits between Location and Policy.
    Row(s, v, 2, {{Txt(13), 2010, 1700}, {Chk(0), 0, 1100}, {Txt(14), 660, 0}});
    Row(s, v, 3, {{Txt(15), 2010, 0}});
    // 16 must match the Comment field's index.
    MemoFrame(s, QStringLiteral("Comment"), 16);
    // Called after both row frames and the memo frame are added.
    Stack(s);
    // Chk(0) falls between Txt(13) and Txt(14), matching its place on row 2 of the value frame.
    s.tabOrder = QStringList{Txt(1),  Txt(2),  Txt(3),  Txt(4),  Txt(5), Txt(6),  Txt(7),  Txt(8), Txt(9),
                             Txt(10), Txt(11), Txt(12), Txt(13), Chk(0), Txt(14), Txt(15), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
