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
    s.noOwnerEnd = QStringLiteral("vehicle information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this vehicle information?");
    s.frames = {InfoFrame(QStringLiteral("Vehicle Information")), CommentFrame(QStringLiteral("Comment/Documents Locations"))};
    const auto T = FieldKind::Text;
    s.fields = {
        At(1, QStringLiteral("Type"), QStringLiteral("Vehicle Type:"), 50, T, 1, 0, Left, 1200, LeftLabel),
        At(2, QStringLiteral("Make"), QStringLiteral("Make:"), 50, T, 1, 0, 3600, 1200, 540),
        At(3, QStringLiteral("Model"), QStringLiteral("Model:"), 50, T, 1, 0, 5520, 1095, 600),
        At(4, QStringLiteral("Year"), QStringLiteral("Year:"), 0, FieldKind::Number, 1, 0, 7140, 540, 420, QStringLiteral("0")),
        At(5, QStringLiteral("Color"), QStringLiteral("Color:"), 50, T, 1, 1, Left, CityWidth, LeftLabel),
        At(6, QStringLiteral("VIN"), QStringLiteral("VIN:"), 50, T, 1, 1, 4260, 2115, 420),
        At(7, QStringLiteral("RegCounty"), QStringLiteral("County:"), 50, T, 1, 2, Left, 1215, LeftLabel),
        At(9, QStringLiteral("LicensePlate"), QStringLiteral("License Plate:"), 50, T, 1, 2, 6480, 1155, 1260),
        // Free text: a month and year, a date, or a note.
        At(10, QStringLiteral("ExpDate"), QStringLiteral("Exp. Date:"), 0, T, 1, 3, Left, 1095, LeftLabel),
        At(11, QStringLiteral("StateTitleNumber"), QStringLiteral("State Title Number:"), 50, T, 1, 3, 6480, 1155, 1740),
        At(12, QStringLiteral("TitleHolder"), QStringLiteral("Title Holder:"), 50, T, 1, 4, Left, LeftWidth, LeftLabel),
        At(13, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 1, 4, Right, RightWidth, RightLabel),
        At(14, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, 5, Left, Across, LeftLabel),
        At(15, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, 6, Left, CityWidth, LeftLabel),
        At(17, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, 6, ZipLeft, ZipWidth, ZipLabel),
        CommentMemo(18, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Locations:")),
    };
    // Where it is registered and where its holder lives: two lists, each with its mirror.
    StateList(s, 1, QStringLiteral("RegState"), 8, 2, 3540, 1590);
    StateList(s, 2, QStringLiteral("State"), 16, 6);
    s.checks = {Mark(0, QStringLiteral("PaidFor"), QStringLiteral("Paid For"), 1, 6480, 1155),
                Mark(1, QStringLiteral("TitlePossession"), QStringLiteral("Title Possession"), 3, 2940, 1740)};
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.editTakesBookmark = true;
    s.loadErrorBox = false;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Chk(0), Txt(7), Cb(1), Txt(9), Txt(10), Chk(1),
                             Txt(11), Txt(12), Txt(13), Txt(14), Txt(15), Cb(2), Txt(17), Txt(18)} +
                 TabTail();
    return s;
}

}  // namespace kv
