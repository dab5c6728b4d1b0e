/*
 * Describes the marriage screen, whose rows belong to a family member, as data for the shared
 * record screen; the constructor passes Desc to RecordScreen and adds nothing else. Three frames
 * hold the family-member line, the marriage details and the comment. Fields 0, 4 and 7 have no
 * column: field 0 is a hidden slot whose label goes with the list cbFields_0, and 4 and 7 are
 * labels whose boxes are taken over by the Status and State lists that mirror into them. The tab
 * order starts at the first box a person types in and ends at cbFields_0.
 */
#include "records/frmmarriage.h"

namespace kv {

namespace {
// Two columns of label and box inside a frame, in twips.
constexpr double LabelA = 240, BoxA = 1800, LabelB = 5040, BoxB = 6600, LabelW = 1500, BoxW = 2880;
// Labels sit 30 twips lower than their boxes so the 255-high text lines up inside the 315-high
// box.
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
    // Row tops inside Frame2, 400 twips apart; rows r1 to r4 hold two columns, and r5 holds only
    // the divorce date on the right.
    const double r1 = 300, r2 = 700, r3 = 1100, r4 = 1500, r5 = 1900;
    s.fields = {
        Field(0, QString(), QStringLiteral("Family Member:"), {.kind = FieldKind::Hidden, .labelGeometry = {240, 330, 1440, 255}}),
        Field(1, QStringLiteral("MarriedTo"), QStringLiteral("Married To:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = labelAt(LabelA, r1), .geometry = boxAt(BoxA, r1)}),
        Field(2, QStringLiteral("Date"), QStringLiteral("Date Married:"),
              {.kind = FieldKind::Date, .frame = 1, .labelGeometry = labelAt(LabelB, r1), .geometry = boxAt(BoxB, r1)}),
        Field(3, QStringLiteral("PerformedBy"), QStringLiteral("Married By:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = labelAt(LabelA, r2), .geometry = boxAt(BoxA, r2)}),
        Field(4, QString(), QStringLiteral("Status:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = labelAt(LabelB, r2)}),
        Field(5, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = labelAt(LabelA, r3), .geometry = boxAt(BoxA, r3)}),
        Field(6, QStringLiteral("County"), QStringLiteral("County:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = labelAt(LabelB, r3), .geometry = boxAt(BoxB, r3)}),
        Field(7, QString(), QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = labelAt(LabelA, r4)}),
        Field(8, QStringLiteral("DeathDate"), QStringLiteral("Death Date:"),
              {.kind = FieldKind::Date, .frame = 1, .labelGeometry = labelAt(LabelB, r4), .geometry = boxAt(BoxB, r4)}),
        Field(9, QStringLiteral("DivorceDate"), QStringLiteral("Divorce Date:"),
              {.kind = FieldKind::Date, .frame = 1, .labelGeometry = labelAt(LabelB, r5), .geometry = boxAt(BoxB, r5)}),
        Field(10, QStringLiteral("LicenseLoc"), QStringLiteral("Marriage License Location:"),
              {.kind = FieldKind::Memo, .frame = 1, .labelGeometry = {240, 2340, 3000, 255}, .geometry = {240, 2600, 3000, 1140}}),
        Field(11, QStringLiteral("DeathCertLoc"), QStringLiteral("Death Certificate Location:"),
              {.kind = FieldKind::Memo, .frame = 1, .labelGeometry = {3360, 2340, 3000, 255}, .geometry = {3360, 2600, 3000, 1140}}),
        Field(12, QStringLiteral("DivorcePaperLoc"), QStringLiteral("Divorce Papers Location:"),
              {.kind = FieldKind::Memo, .frame = 1, .labelGeometry = {6480, 2340, 3000, 255}, .geometry = {6480, 2600, 3000, 1140}}),
        Field(13, QStringLiteral("Comment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = {120, 240, 9360, 780}, .printOnly = true}),
    };
    // The third argument is the field each list stands for (0, 4 or 7). List 0 has no column and
    // no items here and sits beside the Family Member label; Status offers a fixed set with "--"
    // first, and State is filled from LUStates by name.
    s.combos = {
        Combo(0, QString(), 0, {.geometry = {1680, 290, 3600, 315}}),
        Combo(1, QStringLiteral("Status"), 4,
              {.items = {QStringLiteral("--"), QStringLiteral("Married"), QStringLiteral("Divorced"), QStringLiteral("Spouse Deceased")},
               .mirror = 4,
               .frame = 1,
               .geometry = boxAt(BoxB, r2)}),
        Combo(2, QStringLiteral("State"), 7,
              {.itemsQuery = QStringLiteral("Select Name from LUStates Order By Name"),
               .mirror = 7,
               .frame = 1,
               .geometry = boxAt(BoxA, r4)}),
    };
    // The buttons stand below Frame3, which ends at 5220 + 1140 = 6360.
    s.buttonsTop = 6480;
    s.buttonWidth = 1560;
    // Row by row as the fields stand, each list in the place of the box that mirrors it; then the
    // buttons, and the owner last, as on every category screen: the first box is where a person types.
    s.tabOrder = QStringList{
        QStringLiteral("txtFields_1"),  QStringLiteral("txtFields_2"),  QStringLiteral("txtFields_3"),  QStringLiteral("cbFields_1"),
        QStringLiteral("txtFields_5"),  QStringLiteral("txtFields_6"),  QStringLiteral("cbFields_2"),   QStringLiteral("txtFields_8"),
        QStringLiteral("txtFields_9"),  QStringLiteral("txtFields_10"), QStringLiteral("txtFields_11"), QStringLiteral("txtFields_12"),
        QStringLiteral("txtFields_13"), QStringLiteral("cmdAdd"),       QStringLiteral("cmdUpdate"),    QStringLiteral("cmdEdit"),
        QStringLiteral("cmdCancel"),    QStringLiteral("cmdDelete"),    QStringLiteral("cmdClose"),     QStringLiteral("cbFields_0")};
    return s;
}

frmMarriage::frmMarriage() : RecordScreen(Desc()) {}

}  // namespace kv
