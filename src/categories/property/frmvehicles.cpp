/*
 * Builds the ScreenDesc for a member's vehicles, including its names and prompts, two frames, text
 * boxes laid out by row, two state lists, two check boxes, the owner row and the tab order. Field
 * numbers 8 and 16 are left out of the text boxes and taken by the two StateList calls. The tab
 * order then threads boxes, lists and checks row by row. CategoryLayout runs once the fields,
 * lists, checks and owner row are all in s.
 */
#include "categories/realestate/propertylayout.h"

namespace kv {

using namespace layout;
using namespace layout::property;

// A member's vehicles: make and model, registration, title, and the holder's address.
ScreenDesc frmVehiclesDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmVehicles");
    s.designCaption = QStringLiteral("Vehicles");
    s.table = QStringLiteral("Vehicles");
    s.captionPrefix = QStringLiteral("Vehicle Information Of -- ");
    s.keyPrefix = QStringLiteral("Veh_");
    s.addCaption = QStringLiteral("&Add New Vehicle");
    // As on the retirement screen, only the end of the no-owner message is given here.
    s.noOwnerEnd = QStringLiteral("vehicle information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this vehicle information?");
    s.frames = {InfoFrame(QStringLiteral("Vehicle Information")), CommentFrame(QStringLiteral("Comment/Documents Locations"))};
    // Row 0 packs four boxes. Year is the narrowest at 540 and uses format "0", a whole number
    // with no separators.
    s.fields = {
        At({.row = 0, .width = 1200}, Field(1, QStringLiteral("Type"), QStringLiteral("Vehicle Type:"), {.maxLength = 50})),
        At({.row = 0, .left = 3600, .width = 1200, .labelWidth = 540},
           Field(2, QStringLiteral("Make"), QStringLiteral("Make:"), {.maxLength = 50})),
        At({.row = 0, .left = 5520, .width = 1095, .labelWidth = 600},
           Field(3, QStringLiteral("Model"), QStringLiteral("Model:"), {.maxLength = 50})),
        At({.row = 0, .left = 7140, .width = 540, .labelWidth = 420},
           Field(4, QStringLiteral("Year"), QStringLiteral("Year:"), {.kind = FieldKind::Number, .displayFormat = QStringLiteral("0")})),
        At({.row = 1, .width = CityWidth}, Field(5, QStringLiteral("Color"), QStringLiteral("Color:"), {.maxLength = 50})),
        At({.row = 1, .left = 4260, .width = 2115, .labelWidth = 420},
           Field(6, QStringLiteral("VIN"), QStringLiteral("VIN:"), {.maxLength = 50})),
        At({.row = 2, .width = 1215}, Field(7, QStringLiteral("RegCounty"), QStringLiteral("County:"), {.maxLength = 50})),
        At({.row = 2, .left = 6480, .width = 1155, .labelWidth = 1260},
           Field(9, QStringLiteral("LicensePlate"), QStringLiteral("License Plate:"), {.maxLength = 50})),
        // Free text: a month and year, a date, or a note.
        At({.row = 3, .width = 1095}, Field(10, QStringLiteral("ExpDate"), QStringLiteral("Exp. Date:"))),
        At({.row = 3, .left = 6480, .width = 1155, .labelWidth = 1740},
           Field(11, QStringLiteral("StateTitleNumber"), QStringLiteral("State Title Number:"), {.maxLength = 50})),
        At({.row = 4}, Field(12, QStringLiteral("TitleHolder"), QStringLiteral("Title Holder:"), {.maxLength = 50})),
        At(InRight(4), Field(13, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50})),
        At({.row = 5, .width = Across}, Field(14, QStringLiteral("Addr"), QStringLiteral("Address:"), {.maxLength = 50})),
        At({.row = 6, .width = CityWidth}, Field(15, QStringLiteral("City"), QStringLiteral("City:"), {.maxLength = 50})),
        At({.row = 6, .left = ZipLeft, .width = ZipWidth, .labelWidth = ZipLabel},
           Field(17, QStringLiteral("Zip"), QStringLiteral("Zip:"), {.maxLength = 10})),
        CommentMemo(18, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Locations:")),
    };
    // Where it is registered and where its holder lives: two lists, each with its mirror.
    StateList(s, 1, QStringLiteral("RegState"), 8, 2, 3540, 1590);
    // Slot 16 is the gap between City (15) and Zip (17) in row 6. The first list instead passes
    // its own left and width, 3540 and 1590, to sit in row 2 and end at 5130, short of License
    // Plate at 6480.
    StateList(s, 2, QStringLiteral("State"), 16, 6);
    // Paid For is placed in row 1 with the License Plate box's left and width (6480, 1155). Title
    // Possession sits in row 3 at 2940, before State Title Number at 6480.
    s.checks = {Mark(0, QStringLiteral("PaidFor"), QStringLiteral("Paid For"), 1, 6480, 1155),
                Mark(1, QStringLiteral("TitlePossession"), QStringLiteral("Title Possession"), 3, 2940, 1740)};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    s.loadErrorBox = false;
    // Chk(0) follows VIN, the last box of row 1. Cb(1) follows County in row 2, Chk(1) follows
    // Exp. Date in row 3, and Cb(2) sits between City and Zip.
    s.tabOrder = QStringList{Txt(1),  Txt(2), Txt(3),  Txt(4),  Txt(5),  Txt(6),  Chk(0),  Txt(7), Cb(1),   Txt(9),
                             Txt(10), Chk(1), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15), Cb(2),  Txt(17), Txt(18)} +
                 TabTail();
    return s;
}

}  // namespace kv
