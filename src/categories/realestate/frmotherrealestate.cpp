/*
 * Builds the ScreenDesc for real estate of no other category, including its names and prompts, two
 * frames, text boxes over rows 0 to 5, rows added by PurchaseRows from row 6, a comment memo, a
 * state list, three checks, the owner row, the child-screen links and the tab order. Current
 * Usage, numbered 12, is declared last in the list but sits at the right of row 5, after the Water
 * Rights check. SiteChildren gets kind 7, which PropertyChildDesc's parentTables maps to
 * OtherRealEstate.
 */
#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

// Real estate of no other category: where, how large, its use and water rights, bought when and from
// whom; with its inventory, improvements and outbuildings.
ScreenDesc frmOtherRealEstateDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmOtherRealEstate");
    s.designCaption = QStringLiteral("Other Real Estate");
    s.table = QStringLiteral("OtherRealEstate");
    s.captionPrefix = QStringLiteral("Other Real Estate Site Owned By -- ");
    s.keyPrefix = QStringLiteral("Ore_");
    s.addCaption = QStringLiteral("&Add New Other Real Estate");
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No other real estate site can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this other real estate site?");
    s.frames = {InfoFrame(QStringLiteral("Other Real Estate Site Information")),
                CommentFrame(QStringLiteral("Comment/Land,Survey,Water Rights Documents Locations/CoOwner Information"))};
    const auto N = FieldKind::Number, D = FieldKind::Date;
    // City moves to the right of row 1 here, so row 2 holds County beside the state list and Zip.
    s.fields = {
        At({.row = 0}, Field(1, QStringLiteral("Type"), QStringLiteral("Type:"),
                             {.maxLength = 50, .toolTip = QStringLiteral("Type:  House, Condo, Apt., etc.")})),
        At(InRight(0), Field(2, QStringLiteral("Description"), QStringLiteral("Description:"), {.maxLength = 50})),
        At({.row = 1}, Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"), {.maxLength = 50})),
        At(InRight(1), Field(4, QStringLiteral("City"), QStringLiteral("City:"), {.maxLength = 50})),
        At({.row = 2, .width = CityWidth}, Field(5, QStringLiteral("County"), QStringLiteral("County:"), {.maxLength = 50})),
        At({.row = 2, .left = ZipLeft, .width = ZipWidth, .labelWidth = ZipLabel},
           Field(7, QStringLiteral("Zip"), QStringLiteral("Zip:"), {.maxLength = 10})),
        At({.row = 3, .width = 1215},
           Field(8, QStringLiteral("LotSize"), QStringLiteral("Acreage:"), {.kind = N, .displayFormat = QStringLiteral("#,##0.000")})),
        At(InRight(3), Field(9, QStringLiteral("OwnershipType"), QStringLiteral("Ownership Type:"),
                             {.maxLength = 50, .toolTip = QStringLiteral("Sole, Shared, etc.")})),
        At({.row = 4, .width = 1215}, Field(10, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"),
                                            {.kind = N, .displayFormat = QStringLiteral("#,##0.00")})),
        At({.row = 4, .left = 4560, .width = 1095, .labelWidth = 1440},
           Field(11, QStringLiteral("DatePurchased"), QStringLiteral("Purchase Date:"), {.kind = D})),
        At(InRight(5), Field(12, QStringLiteral("CurrentUsage"), QStringLiteral("Current Usage:"), {.maxLength = 50})),
    };
    // This starts at row 6 because row 5 holds Water Rights and Current Usage. The tab order
    // expects Txt(13) to Txt(16) next, so the memo is numbered 17 and pushed after this call.
    PurchaseRows(s, 13, 6, 50);
    s.fields.push_back(
        CommentMemo(17, QStringLiteral("Comment"), QStringLiteral("Comment/Land,Survey,Water Rights Documents Locs/CoOwners:")));
    // Slot 6 fills the gap between County (5) and Zip (7) in row 2.
    StateList(s, 1, QStringLiteral("State"), 6, 2);
    // Water Rights takes the left of row 5, while Current Usage fills its right.
    s.checks = {Mark(0, QStringLiteral("Survey"), QStringLiteral("Survey"), 3, 3120, 900),
                Mark(1, QStringLiteral("Mortgage"), QStringLiteral("Mortgage"), 4, 5820, 1200),
                Mark(2, QStringLiteral("WaterRights"), QStringLiteral("Water Rights"), 5, Left, 1500)};
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    SiteChildren(s, 7);
    // Chk(1) and Chk(2) follow Purchase Date, then Txt(12) ends row 5 before Txt(13) to Txt(16)
    // and the memo.
    s.tabOrder = QStringList{Txt(1),  Txt(2),  Txt(3), Txt(4), Txt(5),  Cb(1),   Txt(7),  Txt(8),  Chk(0),  Txt(9),
                             Txt(10), Txt(11), Chk(1), Chk(2), Txt(12), Txt(13), Txt(14), Txt(15), Txt(16), Txt(17)} +
                 TabTail();
    return s;
}

}  // namespace kv
