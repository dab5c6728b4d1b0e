/*
 * Builds one ScreenDesc for two screens, choosing the agricultural or the undeveloped variant from
 * a flag. The flag picks the form and table names, captions, key prefix, the noun used in the
 * prompts, the column bound to Acreage, the text box limits, two load and edit settings, and the
 * child-screen kind. The layout, field numbers, checks, state list and tab order are the same for
 * both. Text fields are set first, PurchaseRows and the memo are appended, and CategoryLayout runs
 * before the per-variant settings and child links.
 */
#include "categories/realestate/landsite.h"

#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

ScreenDesc LandSiteDesc(bool agricultural) {
    ScreenDesc s;
    // The noun feeds both prompts. With the flag false they read "No legal owner has been entered.
    // No undeveloped real estate site can be created." and "Are you sure you want to delete this
    // undeveloped real estate site?".
    const QString noun = agricultural ? QStringLiteral("agricultural site") : QStringLiteral("undeveloped real estate site");
    s.formName = agricultural ? QStringLiteral("frmAgSite") : QStringLiteral("frmUndeveloped");
    s.designCaption = agricultural ? QStringLiteral("Agricultural Real Estate") : QStringLiteral("Undeveloped Real Estate");
    s.table = agricultural ? QStringLiteral("AgRealEstate") : QStringLiteral("UndevelopedRealEstate");
    s.captionPrefix =
        agricultural ? QStringLiteral("Agricultural Site Owned By -- ") : QStringLiteral("Undeveloped Real Estate Site Owned By -- ");
    s.keyPrefix = agricultural ? QStringLiteral("Ags_") : QStringLiteral("Udv_");
    s.addCaption = agricultural ? QStringLiteral("&Add New Ag Site") : QStringLiteral("&Add New Undeveloped Site");
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No ") + noun + QStringLiteral(" can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this ") + noun + QLatin1Char('?');
    s.frames = {InfoFrame(agricultural ? QStringLiteral("Agricultural Site Information")
                                       : QStringLiteral("Undeveloped Real Estate Site Information")),
                CommentFrame(QStringLiteral("Comment/Land,Survey,Water Rights Documents Locations/CoOwner Information"))};
    const auto N = FieldKind::Number, D = FieldKind::Date;
    // The agricultural screen limits only the Zip.
    const int limit = agricultural ? 0 : 50;
    // Field 8 binds to column Acreage on the agricultural table and to LotSize on the undeveloped
    // one, under the same label.
    s.fields = {
        At({.row = 0}, Field(1, QStringLiteral("CurrentUsage"), QStringLiteral("Current Use:"), {.maxLength = limit})),
        At(InRight(0), Field(2, QStringLiteral("Description"), QStringLiteral("Description:"), {.maxLength = limit})),
        At({.row = 1}, Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"), {.maxLength = limit})),
        At(InRight(1), Field(4, QStringLiteral("City"), QStringLiteral("City:"), {.maxLength = limit})),
        At({.row = 2, .width = CityWidth}, Field(5, QStringLiteral("County"), QStringLiteral("County:"), {.maxLength = limit})),
        At({.row = 2, .left = ZipLeft, .width = ZipWidth, .labelWidth = ZipLabel},
           Field(7, QStringLiteral("Zip"), QStringLiteral("Zip:"), {.maxLength = 10})),
        At({.row = 3, .width = 1215}, Field(8, agricultural ? QStringLiteral("Acreage") : QStringLiteral("LotSize"),
                                            QStringLiteral("Acreage:"), {.kind = N, .displayFormat = QStringLiteral("#,##0.000")})),
        At(InRight(3), Field(9, QStringLiteral("OwnershipType"), QStringLiteral("Ownership Type:"),
                             {.maxLength = limit, .toolTip = QStringLiteral("Sole, Shared, etc.")})),
        At({.row = 4, .width = 1215}, Field(10, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"),
                                            {.kind = N, .displayFormat = QStringLiteral("#,##0.00")})),
        At({.row = 4, .left = 4560, .width = 1095, .labelWidth = 1440},
           Field(11, QStringLiteral("DatePurchased"), QStringLiteral("Purchase Date:"), {.kind = D})),
    };
    // This call gets limit, like the text boxes above, and starts at row 6 because row 5 holds
    // Water Rights. The memo, numbered 16, goes after the rows it adds.
    PurchaseRows(s, 12, 6, limit);
    s.fields.push_back(
        CommentMemo(16, QStringLiteral("Comment"), QStringLiteral("Comment/Land,Survey,Water Rights Documents Locs/CoOwners:")));
    // Slot 6 fills the gap between County (5) and Zip (7) in row 2.
    StateList(s, 1, QStringLiteral("State"), 6, 2);
    s.checks = {Mark(0, QStringLiteral("Survey"), QStringLiteral("Survey"), 3, 3120, 900),
                Mark(1, QStringLiteral("Mortgage"), QStringLiteral("Mortgage"), 4, 5820, 1200),
                Mark(2, QStringLiteral("WaterRights"), QStringLiteral("Water Rights"), 5, Left, 1500)};
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    // Only the agricultural variant sets these two, while the undeveloped one keeps whatever
    // ScreenDesc starts with.
    if (agricultural) {
        s.browseStateAtLoad = true;
        s.editFocusField = 1;
    }
    // Kinds 4 and 6 are the parentTables keys for AgRealEstate and UndevelopedRealEstate, the
    // tables picked above. Only the agricultural site reuses the business site's "Business
    // Inventory of " caption.
    if (agricultural) SiteChildren(s, 4, QStringLiteral("Business Inventory of "));
    else SiteChildren(s, 6);
    // Chk(0) sits between the row 3 boxes, and Chk(1) and Chk(2) follow Purchase Date. Txt(12) to
    // Txt(15) then cover the purchase rows before the memo.
    s.tabOrder = QStringList{Txt(1),  Txt(2),  Txt(3), Txt(4), Txt(5),  Cb(1),   Txt(7),  Txt(8),  Chk(0), Txt(9),
                             Txt(10), Txt(11), Chk(1), Chk(2), Txt(12), Txt(13), Txt(14), Txt(15), Txt(16)} +
                 TabTail();
    return s;
}

}  // namespace kv
