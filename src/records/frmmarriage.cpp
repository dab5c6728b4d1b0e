#include "records/frmmarriage.h"

namespace kv {

namespace {
// Two columns of label and box inside a frame, in twips.
constexpr double LabelA = 240, BoxA = 1800, LabelB = 5040, BoxB = 6600, LabelW = 1500, BoxW = 2880;
Twips labelAt(double left, double top) { return {left, top + 30, LabelW, 255}; }
Twips boxAt(double left, double top) { return {left, top, BoxW, 315}; }
}  // namespace

ScreenDesc frmMarriage::Desc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmMarriage");
    s.designCaption = QStringLiteral("Marriage");
    s.table = QStringLiteral("Marriage");
    s.captionPrefix = QStringLiteral("Marriage Information for -- ");
    s.keyPrefix = QStringLiteral("Mar_");
    s.addCaption = QStringLiteral("&Add New Marriage Info");
    s.noOwnerEnd = QStringLiteral("marriage can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this marriage?");
    s.frames = {
        {QStringLiteral("Frame1"), QStringLiteral("Family Member Information"), {120, 480, 9600, 700}},
        {QStringLiteral("Frame2"), QStringLiteral("Marriage Information"), {120, 1260, 9600, 3900}},
        {QStringLiteral("Frame3"), QStringLiteral("Comment"), {120, 5220, 9600, 1140}},
    };
    const double r1 = 300, r2 = 700, r3 = 1100, r4 = 1500, r5 = 1900;
    s.fields = {
        {0, QString(), QStringLiteral("Family Member:"), 0, FieldKind::Hidden, 0, {240, 330, 1440, 255}, {}},
        {1, QStringLiteral("MarriedTo"), QStringLiteral("Married To:"), 50, FieldKind::Text, 1, labelAt(LabelA, r1), boxAt(BoxA, r1)},
        {2, QStringLiteral("Date"), QStringLiteral("Date Married:"), 0, FieldKind::Date, 1, labelAt(LabelB, r1), boxAt(BoxB, r1)},
        {3, QStringLiteral("PerformedBy"), QStringLiteral("Married By:"), 50, FieldKind::Text, 1, labelAt(LabelA, r2), boxAt(BoxA, r2)},
        {4, QString(), QStringLiteral("Status:"), 0, FieldKind::Mirror, 1, labelAt(LabelB, r2), {}},
        {5, QStringLiteral("City"), QStringLiteral("City:"), 50, FieldKind::Text, 1, labelAt(LabelA, r3), boxAt(BoxA, r3)},
        {6, QStringLiteral("County"), QStringLiteral("County:"), 50, FieldKind::Text, 1, labelAt(LabelB, r3), boxAt(BoxB, r3)},
        {7, QString(), QStringLiteral("State:"), 0, FieldKind::Mirror, 1, labelAt(LabelA, r4), {}},
        {8, QStringLiteral("DeathDate"), QStringLiteral("Death Date:"), 0, FieldKind::Date, 1, labelAt(LabelB, r4), boxAt(BoxB, r4)},
        {9, QStringLiteral("DivorceDate"), QStringLiteral("Divorce Date:"), 0, FieldKind::Date, 1, labelAt(LabelB, r5), boxAt(BoxB, r5)},
        {10, QStringLiteral("LicenseLoc"), QStringLiteral("Marriage License Location:"), 0, FieldKind::Memo, 1, {240, 2340, 3000, 255}, {240, 2600, 3000, 1140}},
        {11, QStringLiteral("DeathCertLoc"), QStringLiteral("Death Certificate Location:"), 0, FieldKind::Memo, 1, {3360, 2340, 3000, 255}, {3360, 2600, 3000, 1140}},
        {12, QStringLiteral("DivorcePaperLoc"), QStringLiteral("Divorce Papers Location:"), 0, FieldKind::Memo, 1, {6480, 2340, 3000, 255}, {6480, 2600, 3000, 1140}},
        {13, QStringLiteral("Comment"), QStringLiteral("Comment:"), 0, FieldKind::Memo, 2, {}, {120, 240, 9360, 780}, {}, {}, true},
    };
    s.combos = {
        {0, QString(), 0, {}, QString(), -1, 0, {1680, 290, 3600, 315}},
        {1, QStringLiteral("Status"), 4, {QStringLiteral("--"), QStringLiteral("Married"), QStringLiteral("Divorced"), QStringLiteral("Spouse Deceased")}, QString(), 4, 1, boxAt(BoxB, r2)},
        {2, QStringLiteral("State"), 7, {}, QStringLiteral("Select Name from LUStates Order By Name"), 7, 1, boxAt(BoxA, r4)},
    };
    s.buttonsTop = 6480;
    s.buttonWidth = 1560;
    // Row by row as the fields stand, each list in the place of the box that mirrors it; then the
    // buttons, and the owner last, as on every category screen: the first box is where a person types.
    s.tabOrder = QStringList{QStringLiteral("txtFields_1"), QStringLiteral("txtFields_2"), QStringLiteral("txtFields_3"),
                             QStringLiteral("cbFields_1"), QStringLiteral("txtFields_5"), QStringLiteral("txtFields_6"),
                             QStringLiteral("cbFields_2"), QStringLiteral("txtFields_8"), QStringLiteral("txtFields_9"),
                             QStringLiteral("txtFields_10"), QStringLiteral("txtFields_11"), QStringLiteral("txtFields_12"),
                             QStringLiteral("txtFields_13"), QStringLiteral("cmdAdd"), QStringLiteral("cmdUpdate"),
                             QStringLiteral("cmdEdit"), QStringLiteral("cmdCancel"), QStringLiteral("cmdDelete"),
                             QStringLiteral("cmdClose"), QStringLiteral("cbFields_0")};
    return s;
}

frmMarriage::frmMarriage() : RecordScreen(Desc()) {}

}  // namespace kv
