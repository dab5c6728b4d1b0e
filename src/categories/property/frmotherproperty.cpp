/*
 * Builds and returns the ScreenDesc for a member's other personal property, including its names
 * and prompts, an information frame, a comment frame, numbered fields on a row grid, and the tab
 * order. All fields go into s.fields first. OwnerRow and CategoryLayout then work on the completed
 * description, and the tab order is set last from the field numbers followed by TabTail().
 */
#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

// A member's personal property of no other category (a boat, a trailer): what it cost, where and how
// it was acquired, its value and where it is.
ScreenDesc frmOtherPropertyDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmOtherProperty");
    s.designCaption = QStringLiteral("Other Property");
    s.table = QStringLiteral("OtherProperty");
    s.captionPrefix = QStringLiteral("Other Property Owned By -- ");
    s.keyPrefix = QStringLiteral("Otp_");
    s.addCaption = QStringLiteral("&Add New Personal Property");
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No other property can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this other property?");
    s.frames = {InfoFrame(QStringLiteral("Personal Property Information")),
                CommentFrame(QStringLiteral("Comment/Documents Locations/Description"))};
    const auto N = FieldKind::Number, D = FieldKind::Date;
    // One display pattern, with grouped thousands and two decimals, is shared by Price and Value
    // so that both money boxes read alike.
    const QString money = QStringLiteral("#,##0.00");
    s.fields = {
        At({.row = 0}, Field(1, QStringLiteral("Type"), QStringLiteral("Type:"),
                             {.maxLength = 50, .toolTip = QStringLiteral("Type:  Boat, Trailer, Snowmobile, etc.")})),
        At({.row = 0, .left = Right, .width = 1215, .labelWidth = RightLabel},
           Field(2, QStringLiteral("PurchasePrice"), QStringLiteral("Price:"), {.kind = N, .displayFormat = money})),
        At({.row = 1, .width = 1095}, Field(3, QStringLiteral("DateAcquired"), QStringLiteral("Date Acquired:"), {.kind = D})),
        At(InRight(1), Field(4, QStringLiteral("WhereAcquired"), QStringLiteral("Where Acquired:"), {.maxLength = 50})),
        At({.row = 2, .width = Across}, Field(5, QStringLiteral("HowAcquired"), QStringLiteral("How Acquired:"), {.maxLength = 50})),
        At({.row = 3, .width = 1215}, Field(6, QStringLiteral("Value"), QStringLiteral("Value:"), {.kind = N, .displayFormat = money})),
        At({.row = 3, .left = Right, .width = 1095, .labelWidth = RightLabel},
           Field(7, QStringLiteral("ValuationDate"), QStringLiteral("Valuation Date:"), {.kind = D})),
        At({.row = 4, .width = Across}, Field(8, QStringLiteral("Location"), QStringLiteral("Location:"), {.maxLength = 50})),
        CommentMemo(9, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Locations/Description:")),
    };
    // OwnerRow and CategoryLayout come after s.fields is complete, so they see every field placed
    // above.
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    // This screen adds no state list or check boxes, so its field numbers run 1 to 9 without a gap
    // and Tab simply follows them.
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9)} + TabTail();
    return s;
}

}  // namespace kv
