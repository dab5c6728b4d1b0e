/*
 * Builds the ScreenDesc for a member's business sites, including its names and prompts, two
 * frames, text boxes on a row grid, rows added by PurchaseRows, a comment memo, a state list, two
 * checks, the owner row, the child-screen links and the tab order. Numbers 11 to 14 are not in the
 * field list. The memo takes 15 and is pushed after the PurchaseRows call so that it ends the
 * list. SiteChildren gets kind 3, the key PropertyChildDesc's parentTables maps to
 * BusinessRealEstate, which is this screen's table.
 */
#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

// Business sites a member owns (a restaurant, a motel): where, how large, bought when and from whom;
// with the site's inventory, improvements and outbuildings.
ScreenDesc frmBusinessSiteDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmBusinessSite");
    s.designCaption = QStringLiteral("Business Site");
    s.table = QStringLiteral("BusinessRealEstate");
    s.captionPrefix = QStringLiteral("Business Site Owned By -- ");
    s.keyPrefix = QStringLiteral("Bss_");
    s.addCaption = QStringLiteral("&Add New Business Site");
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No business site can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this business site?");
    // The comment frame carries the home's caption while the printout names land and water rights.
    s.frames = {InfoFrame(QStringLiteral("Business Site Information")),
                CommentFrame(QStringLiteral("Comment/Home,Survey,Appraisal Documents Locations/CoOwner Information"))};
    const auto N = FieldKind::Number, D = FieldKind::Date;
    s.fields = {
        At({.row = 0}, Field(1, QStringLiteral("Type"), QStringLiteral("Type:"),
                             {.maxLength = 50, .toolTip = QStringLiteral("Type of Business: Restaurant, Motel, etc.")})),
        At(InRight(0), Field(2, QStringLiteral("Description"), QStringLiteral("Description:"), {.maxLength = 50})),
        At({.row = 1, .width = Across}, Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"), {.maxLength = 50})),
        At({.row = 2, .width = CityWidth}, Field(4, QStringLiteral("City"), QStringLiteral("City:"), {.maxLength = 50})),
        At({.row = 2, .left = ZipLeft, .width = ZipWidth, .labelWidth = ZipLabel},
           Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"), {.maxLength = 10})),
        At({.row = 3, .width = 1215},
           Field(7, QStringLiteral("LotSize"), QStringLiteral("Lot Acreage:"), {.kind = N, .displayFormat = QStringLiteral("#,##0.000")})),
        At(InRight(3), Field(8, QStringLiteral("OwnershipType"), QStringLiteral("Ownership Type:"),
                             {.maxLength = 50, .toolTip = QStringLiteral("Sole, Shared, etc.")})),
        At({.row = 4, .width = 1215}, Field(9, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"),
                                            {.kind = N, .displayFormat = QStringLiteral("#,##0.00")})),
        At({.row = 4, .left = 4560, .width = 1095, .labelWidth = 1440},
           Field(10, QStringLiteral("DatePurchased"), QStringLiteral("Purchase Date:"), {.kind = D})),
    };
    // Row 5 is the first free row after the purchase-price row 4. The 50 matches the maxLength the
    // text boxes above use.
    PurchaseRows(s, 11, 5, 50);
    s.fields.push_back(
        CommentMemo(15, QStringLiteral("Comment"), QStringLiteral("Comment/Land,Survey,Water Rights Documents Locs/CoOwners:")));
    // Slot 5 fills the gap between City (4) and Zip (6) in row 2.
    StateList(s, 1, QStringLiteral("State"), 5, 2);
    // Survey, in row 3 at 3120, sits before Ownership Type. Mortgage, in row 4 at 5820, clears
    // Purchase Date, which ends at 4560 + 1095 = 5655.
    s.checks = {Mark(0, QStringLiteral("Survey"), QStringLiteral("Survey"), 3, 3120, 900),
                Mark(1, QStringLiteral("Mortgage"), QStringLiteral("Mortgage"), 4, 5820, 1200)};
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    SiteChildren(s, 3, QStringLiteral("Business Inventory of "));
    // Txt(11) to Txt(14) come between Mortgage and the memo. Chk(0) falls between the two row 3
    // boxes, and Chk(1) comes after Purchase Date.
    s.tabOrder = QStringList{Txt(1), Txt(2),  Txt(3), Txt(4),  Cb(1),   Txt(6),  Txt(7),  Chk(0), Txt(8),
                             Txt(9), Txt(10), Chk(1), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
