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
    const auto T = FieldKind::Text, N = FieldKind::Number, D = FieldKind::Date;
    const QString money = QStringLiteral("#,##0.00");
    s.fields = {
        At(1, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T, 1, 0, Left, LeftWidth, LeftLabel, QString(),
           QStringLiteral("Type:  Boat, Trailer, Snowmobile, etc.")),
        At(2, QStringLiteral("PurchasePrice"), QStringLiteral("Price:"), 0, N, 1, 0, Right, 1215, RightLabel, money),
        At(3, QStringLiteral("DateAcquired"), QStringLiteral("Date Acquired:"), 0, D, 1, 1, Left, 1095, LeftLabel),
        At(4, QStringLiteral("WhereAcquired"), QStringLiteral("Where Acquired:"), 50, T, 1, 1, Right, RightWidth, RightLabel),
        At(5, QStringLiteral("HowAcquired"), QStringLiteral("How Acquired:"), 50, T, 1, 2, Left, Across, LeftLabel),
        At(6, QStringLiteral("Value"), QStringLiteral("Value:"), 0, N, 1, 3, Left, 1215, LeftLabel, money),
        At(7, QStringLiteral("ValuationDate"), QStringLiteral("Valuation Date:"), 0, D, 1, 3, Right, 1095, RightLabel),
        At(8, QStringLiteral("Location"), QStringLiteral("Location:"), 50, T, 1, 4, Left, Across, LeftLabel),
        CommentMemo(9, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Locations/Description:")),
    };
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9)} + TabTail();
    return s;
}

}  // namespace kv
