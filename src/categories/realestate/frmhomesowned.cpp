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
    const auto T = FieldKind::Text, N = FieldKind::Number, D = FieldKind::Date;
    const QString money = QStringLiteral("#,##0.00");
    s.fields = {
        At(1, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T, 1, 0, Left, LeftWidth, LeftLabel, QString(),
           QStringLiteral("Type:  House, Condo, Apt., etc.")),
        At(2, QStringLiteral("Description"), QStringLiteral("Description:"), 50, T, 1, 0, Right, RightWidth, RightLabel),
        At(3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, 1, Left, LeftWidth, LeftLabel),
        At(4, QStringLiteral("Purpose"), QStringLiteral("Purpose:"), 50, T, 1, 1, Right, RightWidth, RightLabel),
        At(5, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, 2, Left, CityWidth, LeftLabel),
        At(7, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, 2, ZipLeft, ZipWidth, ZipLabel),
        At(8, QStringLiteral("PurchasePrice"), QStringLiteral("Purchase Price:"), 50, N, 1, 3, Left, 1215, LeftLabel, money),
        At(9, QStringLiteral("DatePurchased"), QStringLiteral("Date Purchased:"), 0, D, 1, 3, 4560, 1095, 1440),
        At(10, QStringLiteral("DateBuilt"), QStringLiteral("Date Built:"), 0, D, 1, 4, Left, 1095, LeftLabel),
        At(11, QStringLiteral("Construction"), QStringLiteral("Construction:"), 50, T, 1, 4, Right, RightWidth, RightLabel),
        At(12, QStringLiteral("Appraiser"), QStringLiteral("Appraiser:"), 50, T, 1, 5, Left, LeftWidth, LeftLabel),
        At(13, QStringLiteral("AppraisalDate"), QStringLiteral("Appraisal Date:"), 0, D, 1, 5, Right, 1095, RightLabel),
        At(14, QStringLiteral("Appraisal"), QStringLiteral("Appraisal:"), 0, N, 1, 6, Left, 1215, LeftLabel, money),
        At(15, QStringLiteral("OwnershipType"), QStringLiteral("Ownership Type:"), 0, T, 1, 6, Right, RightWidth, RightLabel, QString(),
           QStringLiteral("Trust, Joint, Individual")),
        At(16, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co.:"), 50, T, 1, 7, Left, LeftWidth, LeftLabel),
        At(17, QStringLiteral("CoverageType"), QStringLiteral("Coverage Type:"), 50, T, 1, 7, Right, RightWidth, RightLabel),
        CommentMemo(18, QStringLiteral("Comment"), QStringLiteral("Comment/Home,Survey, Appraisal Documents Locs/CoOwners:")),
    };
    StateList(s, 1, QStringLiteral("State"), 6, 2);
    s.checks = {Mark(0, QStringLiteral("Survey"), QStringLiteral("Survey:"), 3, 5820, 1095)};
    OwnerRow(s, QStringLiteral("Owner:"), QStringLiteral("Owner Information"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    s.childRequests = {{ChildScreen::Inventory, QStringLiteral("House Inventory of "), QStringLiteral("Show House Inventory")},
                       {ChildScreen::Improvements, QStringLiteral("House Improvements of "), QStringLiteral("Show Home Improvements")}};
    s.parentTypeID = 1;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Cb(1), Txt(7), Txt(8), Txt(9), Chk(0), Txt(10), Txt(11),
                             Txt(12), Txt(13), Txt(14), Txt(15), Txt(16), Txt(17), Txt(18)} +
                 TabTail();
    return s;
}

}  // namespace kv
