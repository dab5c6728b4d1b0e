/*
 * Builds the ScreenDesc shared by the inventory, improvements and outbuildings screens, each a
 * child of one property row. A switch sets the per-kind names, key prefix and middle frame, plus a
 * noun that the common prompts are built from. The frames are then rearranged into Family Member,
 * the kind's frame and Comment, and six fields are placed in them. CategoryLayout runs before the
 * parent-link settings are filled in.
 */
#include "categories/realestate/propertychild.h"

#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

ScreenDesc PropertyChildDesc(ChildScreen which) {
    ScreenDesc s;
    // Improvements relabels two fields below: the person box reads "Owner:" and the year box reads
    // "Year Completed:", though the column stays YearPurchased.
    const bool improvements = which == ChildScreen::Improvements;
    QString noun;
    switch (which) {
    case ChildScreen::Inventory:
        s.formName = QStringLiteral("frmInventory");
        // The chained assignment gives the caption and the table the same text.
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
    // For outbuildings the noun gives "outbuilding information can be created." and "Are you sure
    // you want to delete this outbuilding information?".
    s.noOwnerEnd = noun + QStringLiteral(" can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this ") + noun + QLatin1Char('?');
    // The inventory comes in the database's order, the other two by ID.
    s.parentOrder = which == ChildScreen::Inventory ? QString() : QStringLiteral("ID");

    // Inserting at the front moves the case's frame from index 0 to 1. That is why the next line
    // sets frames[1], and why the fields use frame 0 for the person box and frame 2 for the memo.
    s.frames.insert(s.frames.begin(), {QStringLiteral("frFrame_0"), QStringLiteral("Family Member"), FrameAt(540, 795)});
    s.frames[1].geometry = FrameAt(1500, 1395);
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Comment"), FrameAt(3060, 3315)});
    // Fields 0 and 1 have no column name, so only fields 2 to 5 bind to columns.
    s.fields = {
        At({.row = 0, .left = 1080, .width = 4515, .labelWidth = 900, .frame = 0},
           Field(0, QString(), improvements ? QStringLiteral("Owner:") : QStringLiteral("Person:"))),
        At({.row = 0, .width = Across}, Field(1, QString(), QStringLiteral("Location:"), {.maxLength = 50})),
        At({.row = 1, .width = 3915}, Field(2, QStringLiteral("Type"), QStringLiteral("Type:"), {.maxLength = 50})),
        At({.row = 2, .width = 1455}, Field(3, QStringLiteral("Cost"), QStringLiteral("Cost:"),
                                            {.kind = FieldKind::Number, .displayFormat = QStringLiteral("#,##0.00")})),
        At({.row = 2, .left = Right, .width = 855, .labelWidth = RightLabel},
           Field(4, QStringLiteral("YearPurchased"), improvements ? QStringLiteral("Year Completed:") : QStringLiteral("Year Purchased:"),
                 {.kind = FieldKind::Number})),
        Field(5, QStringLiteral("Description"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(2955)}),
    };
    // fields.back() is the Description memo, the last entry in the list above.
    s.fields.back().printOnly = true;
    // The attachments box in frame 0 starts at 5820, past the person box, which ends at 1080 +
    // 4515 = 5595.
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
    // The same noun builds this message, for example "This property has been deleted.  No
    // improvement information can be saved.".
    s.parentGoneText = QStringLiteral("This property has been deleted.  No ") + noun + QStringLiteral(" can be saved.");
    // The owner's name and the location are only shown: Tab passes them by.
    s.tabOrder = QStringList{Txt(2), Txt(3), Txt(4), Txt(5)} + TabTail();
    // This drops the final entry that TabTail adds, so this list ends one item short of the other
    // screens' tails.
    s.tabOrder.removeLast();
    return s;
}

}  // namespace kv
