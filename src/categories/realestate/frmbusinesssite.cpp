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
    const auto T = FieldKind::Text, N = FieldKind::Number, D = FieldKind::Date;
    s.fields = {
        At(1, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T, 1, 0, Left, LeftWidth, LeftLabel, QString(),
           QStringLiteral("Type of Business: Restaurant, Motel, etc.")),
        At(2, QStringLiteral("Description"), QStringLiteral("Description:"), 50, T, 1, 0, Right, RightWidth, RightLabel),
        At(3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, 1, Left, Across, LeftLabel),
        At(4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, 2, Left, CityWidth, LeftLabel),
        At(6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, 2, ZipLeft, ZipWidth, ZipLabel),
        At(7, QStringLiteral("LotSize"), QStringLiteral("Lot Acreage:"), 0, N, 1, 3, Left, 1215, LeftLabel, QStringLiteral("#,##0.000")),
        At(8, QStringLiteral("OwnershipType"), QStringLiteral("Ownership Type:"), 50, T, 1, 3, Right, RightWidth, RightLabel, QString(),
           QStringLiteral("Sole, Shared, etc.")),
        At(9, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"), 0, N, 1, 4, Left, 1215, LeftLabel,
           QStringLiteral("#,##0.00")),
        At(10, QStringLiteral("DatePurchased"), QStringLiteral("Purchase Date:"), 0, D, 1, 4, 4560, 1095, 1440),
    };
    PurchaseRows(s, 11, 5, 50);
    s.fields.push_back(
        CommentMemo(15, QStringLiteral("Comment"), QStringLiteral("Comment/Land,Survey,Water Rights Documents Locs/CoOwners:")));
    StateList(s, 1, QStringLiteral("State"), 5, 2);
    s.checks = {Mark(0, QStringLiteral("Survey"), QStringLiteral("Survey"), 3, 3120, 900),
                Mark(1, QStringLiteral("Mortgage"), QStringLiteral("Mortgage"), 4, 5820, 1200)};
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    SiteChildren(s, 3, QStringLiteral("Business Inventory of "));
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Chk(0), Txt(8), Txt(9), Txt(10), Chk(1),
                             Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
