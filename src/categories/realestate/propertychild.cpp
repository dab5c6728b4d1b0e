#include "categories/realestate/propertychild.h"

#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

ScreenDesc PropertyChildDesc(ChildScreen which) {
    ScreenDesc s;
    const bool improvements = which == ChildScreen::Improvements;
    QString noun;
    switch (which) {
    case ChildScreen::Inventory:
        s.formName = QStringLiteral("frmInventory");
        s.designCaption = s.table = QStringLiteral("Inventory");
        s.keyPrefix = QStringLiteral("Inv_");
        s.addCaption = QStringLiteral("&Add New Item");
        noun = QStringLiteral("inventory information");
        s.frames = {{QStringLiteral("frFrame_1"), QStringLiteral("Item Information"), {}}};
        break;
    case ChildScreen::Improvements:
        s.formName = QStringLiteral("frmImprovements");
        s.designCaption = s.table = QStringLiteral("Improvements");
        s.keyPrefix = QStringLiteral("Imp_");
        s.addCaption = QStringLiteral("&Add New Improvement");
        noun = QStringLiteral("improvement information");
        s.frames = {{QStringLiteral("frFrame_1"), QStringLiteral("Improvement Information"), {}}};
        break;
    case ChildScreen::Outbuildings:
        s.formName = QStringLiteral("frmOutbuildings");
        s.designCaption = s.table = QStringLiteral("Outbuildings");
        s.keyPrefix = QStringLiteral("Otb_");
        s.addCaption = QStringLiteral("&Add New Outbuilding");
        noun = QStringLiteral("outbuilding information");
        s.frames = {{QStringLiteral("frFrame_1"), QStringLiteral("Outbuilding Information"), {}}};
        break;
    }
    s.noOwnerEnd = noun + QStringLiteral(" can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this ") + noun + QLatin1Char('?');
    // The inventory comes in the database's order, the other two by ID.
    s.parentOrder = which == ChildScreen::Inventory ? QString() : QStringLiteral(" ORDER BY ID");

    s.frames.insert(s.frames.begin(), {QStringLiteral("frFrame_0"), QStringLiteral("Family Member"), {180, 540, 7755, 795}});
    s.frames[1].geometry = {180, 1500, 7755, 1395};
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Comment"), {180, 3060, 7755, 3315}});
    const auto T = FieldKind::Text;
    s.fields = {
        At(0, QString(), improvements ? QStringLiteral("Owner:") : QStringLiteral("Person:"), 0, T, 0, 0, 1080, 4515, 900),
        At(1, QString(), QStringLiteral("Location:"), 50, T, 1, 0, Left, Across, LeftLabel),
        At(2, QStringLiteral("Type"), QStringLiteral("Type:"), 50, T, 1, 1, Left, 3915, LeftLabel),
        At(3, QStringLiteral("Cost"), QStringLiteral("Cost:"), 0, FieldKind::Number, 1, 2, Left, 1455, LeftLabel, QStringLiteral("#,##0.00")),
        At(4, QStringLiteral("YearPurchased"), improvements ? QStringLiteral("Year Completed:") : QStringLiteral("Year Purchased:"), 0,
           FieldKind::Number, 1, 2, Right, 855, RightLabel),
        {5, QStringLiteral("Description"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 2, {}, Box(120, 240, 7515, 2955)},
    };
    s.fields.back().printOnly = true;
    s.attachmentsGeometry = {5820, 330, 1635, 255};
    s.attachmentsFrame = 0;
    CategoryLayout(s);

    s.ownerMode = OwnerMode::Parent;
    s.loadPath = LoadPath::ShowMe;
    s.beepAtEnds = true;
    s.touchesTree = false;
    s.editTakesBookmark = true;
    s.attachmentsHeading = AttachmentsHeading::Caption;
    s.showMeErrorTitle = QStringLiteral("ShowMe");
    // The property tables by the kind of parent the requests send.
    s.parentTables = {{1, QStringLiteral("HomeOwned")},          {2, QStringLiteral("HomeRented")},
                      {3, QStringLiteral("BusinessRealEstate")}, {4, QStringLiteral("AgRealEstate")},
                      {5, QStringLiteral("RentalRealEstate")},   {6, QStringLiteral("UndevelopedRealEstate")},
                      {7, QStringLiteral("OtherRealEstate")}};
    s.parentGoneTitle = QStringLiteral("Property Deleted");
    s.parentGoneText = QStringLiteral("This property has been deleted.  No ") + noun + QStringLiteral(" can be saved.");
    // The owner's name and the location are only shown: Tab passes them by.
    s.tabOrder = QStringList{Txt(2), Txt(3), Txt(4), Txt(5)} + TabTail();
    s.tabOrder.removeLast();
    return s;
}

}  // namespace kv
