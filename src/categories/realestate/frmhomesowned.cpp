/*
 * Builds the ScreenDesc for the homes a member owns, including its names and prompts, two frames,
 * numbered fields on rows 0 to 7, a state list, one check, the owner row, the child-screen
 * requests and the tab order. Unlike the site screens, it lists its child requests itself rather
 * than calling SiteChildren, and it asks only for Inventory and Improvements. The parentTypeID of
 * 1 is the key that PropertyChildDesc's parentTables maps to HomeOwned, the table set here.
 * CategoryLayout runs once every field, the list, the check and the owner row are in s.
 */
#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

// The homes a member owns: where, bought and built when, appraised, insured; with the home's inventory
// and improvements.
ScreenDesc frmHomesOwnedDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmHomesOwned");
    s.designCaption = QStringLiteral("Homes Owned");
    s.table = QStringLiteral("HomeOwned");
    s.captionPrefix = QStringLiteral("Home Owned By -- ");
    s.keyPrefix = QStringLiteral("Hom_");
    s.addCaption = QStringLiteral("&Add New Home");
    s.noOwnerTitle = QStringLiteral("No Legal Owner");
    s.noOwnerText = QStringLiteral("No legal owner has been entered.  No home can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this home?");
    s.frames = {InfoFrame(QStringLiteral("Home Information")),
                CommentFrame(QStringLiteral("Comment/Home,Survey,Appraisal Documents Locations/CoOwner Information"))};
    const auto N = FieldKind::Number, D = FieldKind::Date;
    // One money pattern is shared by Purchase Price and Appraisal.
    const QString money = QStringLiteral("#,##0.00");
    // Purchase Price is the only number field here that also carries a maxLength, and Ownership
    // Type is the only plain text box without one.
    s.fields = {
        At({.row = 0}, Field(1, QStringLiteral("Type"), QStringLiteral("Type:"),
                             {.maxLength = 50, .toolTip = QStringLiteral("Type:  House, Condo, Apt., etc.")})),
        At(InRight(0), Field(2, QStringLiteral("Description"), QStringLiteral("Description:"), {.maxLength = 50})),
        At({.row = 1}, Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"), {.maxLength = 50})),
        At(InRight(1), Field(4, QStringLiteral("Purpose"), QStringLiteral("Purpose:"), {.maxLength = 50})),
        At({.row = 2, .width = CityWidth}, Field(5, QStringLiteral("City"), QStringLiteral("City:"), {.maxLength = 50})),
        At({.row = 2, .left = ZipLeft, .width = ZipWidth, .labelWidth = ZipLabel},
           Field(7, QStringLiteral("Zip"), QStringLiteral("Zip:"), {.maxLength = 10})),
        At({.row = 3, .width = 1215}, Field(8, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"),
                                            {.maxLength = 50, .kind = N, .displayFormat = money})),
        At({.row = 3, .left = 4560, .width = 1095, .labelWidth = 1440},
           Field(9, QStringLiteral("DatePurchased"), QStringLiteral("Date Purchased:"), {.kind = D})),
        At({.row = 4, .width = 1095}, Field(10, QStringLiteral("DateBuilt"), QStringLiteral("Date Built:"), {.kind = D})),
        At(InRight(4), Field(11, QStringLiteral("Construction"), QStringLiteral("Construction:"), {.maxLength = 50})),
        At({.row = 5}, Field(12, QStringLiteral("Appraiser"), QStringLiteral("Appraiser:"), {.maxLength = 50})),
        At({.row = 5, .left = Right, .width = 1095, .labelWidth = RightLabel},
           Field(13, QStringLiteral("AppraisalDate"), QStringLiteral("Appraisal Date:"), {.kind = D})),
        At({.row = 6, .width = 1215},
           Field(14, QStringLiteral("Appraisal"), QStringLiteral("Appraisal:"), {.kind = N, .displayFormat = money})),
        At(InRight(6), Field(15, QStringLiteral("OwnershipType"), QStringLiteral("Ownership Type:"),
                             {.toolTip = QStringLiteral("Trust, Joint, Individual")})),
        At({.row = 7}, Field(16, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co.:"), {.maxLength = 50})),
        At(InRight(7), Field(17, QStringLiteral("CoverageType"), QStringLiteral("Coverage Type:"), {.maxLength = 50})),
        CommentMemo(18, QStringLiteral("Comment"), QStringLiteral("Comment/Home,Survey, Appraisal Documents Locs/CoOwners:")),
    };
    // Slot 6 is the number skipped between City (5) and Zip (7), and row 2 is their row.
    StateList(s, 1, QStringLiteral("State"), 6, 2);
    // Survey goes in row 3 at 5820, past Date Purchased, which ends at 4560 + 1095 = 5655.
    s.checks = {Mark(0, QStringLiteral("Survey"), QStringLiteral("Survey:"), 3, 5820, 1095)};
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    // Each request pairs a child screen with two captions. Outbuildings is not among them.
    s.childRequests = {{ChildScreen::Inventory, QStringLiteral("House Inventory of "), QStringLiteral("Show House Inventory")},
                       {ChildScreen::Improvements, QStringLiteral("House Improvements of "), QStringLiteral("Show Home Improvements")}};
    s.parentTypeID = 1;
    // Cb(1) sits between City and Zip, and Chk(0) sits right after Date Purchased, so Tab runs
    // left to right in each row.
    s.tabOrder = QStringList{Txt(1),  Txt(2),  Txt(3),  Txt(4),  Txt(5),  Cb(1),   Txt(7),  Txt(8),  Txt(9), Chk(0),
                             Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15), Txt(16), Txt(17), Txt(18)} +
                 TabTail();
    return s;
}

}  // namespace kv
