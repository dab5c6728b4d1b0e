/*
 * Builds the description of the citizenship and passport screen, with a frame for each topic and a
 * third for the comment. Each of the two topic frames has a top row, a second row and a location
 * memo under an overhead label, all taken from shared row positions. Fields, combos and checks are
 * built first. The memo labels and the check captions are then switched to their special
 * placement, and CategoryLayout runs. After the layout, the screen widens its add button, adds a
 * toolbar tooltip, sets two flags and assigns the tab order.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's citizenship and passport: the nation, native or immigrant, the resident alien card, the
// passport's number and dates, and where the documents are kept.
ScreenDesc frmPassportDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmPassport");
    s.designCaption = QStringLiteral("Passports");
    s.table = QStringLiteral("Passports");
    s.captionPrefix = QStringLiteral("Citizenship and Passport Information Of -- ");
    s.keyPrefix = QStringLiteral("Pas_");
    s.addCaption = QStringLiteral("&Add New Passport/Citizenship Info");
    s.noOwnerEnd = QStringLiteral("citizenship and passport information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this citizenship and passport information?");
    // Named positions in s.frames. Citizenship is position 0 although its frame is named
    // frFrame_1.
    constexpr int Citizenship = 0, Passport = 1, CommentFrame = 2;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Citizenship Information"), FrameAt(960, 2070)},
        {QStringLiteral("frFrame_0"), QStringLiteral("Passport Information"), FrameAt(3195, 2070)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(5430, 945)},
    };
    const QString text;
    // Shorthands for the two kinds used more than once below.
    const auto D = FieldKind::Date, M = FieldKind::Memo;
    // over is the y of both memo labels, on row 2. Each memo box starts 285 below it, so it sits
    // under its label rather than on the same line.
    const double r0 = RowTop(0), r1 = RowTop(1), over = RowTop(2), memo = RowTop(2) + 285;
    // Both location memos share this height, which keeps the two frames (each 2070 high) alike.
    constexpr double MemoHeight = 700;
    s.fields = {
        // The owner row stands above the frames.
        Field(0, text, QStringLiteral("Family Member:"), {.kind = FieldKind::Hidden, .frame = -1, .labelGeometry = {180, 555, 1560, 255}}),
        Field(1, QStringLiteral("Citizenship"), QStringLiteral("Nation of Citizenship:"),
              {.maxLength = 50, .frame = Citizenship, .labelGeometry = LabelBefore(2280, r0, 2100), .geometry = Box(2280, r0, 5355)}),
        Field(2, QStringLiteral("ResAlienCardExpDate"), QStringLiteral("Resident Alien Card Expires:"),
              {.kind = D, .frame = Citizenship, .labelGeometry = LabelBefore(6330, r1, 2700), .geometry = Box(6330, r1, 1305)}),
        Field(3, QStringLiteral("ImmigrationDocsLoc"), QStringLiteral("Immigration Documents Location:"),
              {.kind = M, .frame = Citizenship, .labelGeometry = {120, over, 3360, 255}, .geometry = MemoBox(MemoHeight, memo)}),
        Field(4, QStringLiteral("PassportIDNumber"), QStringLiteral("Passport ID:"),
              {.maxLength = 50, .frame = Passport, .labelGeometry = LabelBefore(3300, r0, 1200), .geometry = Box(3300, r0, 4335)}),
        Field(5, QStringLiteral("DateIssued"), QStringLiteral("Date Issued:"),
              {.kind = D, .frame = Passport, .labelGeometry = LabelBefore(1440, r1, 1260), .geometry = Box(1440, r1, 1305)}),
        Field(6, QStringLiteral("DateExpired"), QStringLiteral("Date Expired:"),
              {.kind = D, .frame = Passport, .labelGeometry = LabelBefore(4440, r1, 1320), .geometry = Box(4440, r1, 1305)}),
        Field(7, QStringLiteral("PassportLoc"), QStringLiteral("Passport Location:"),
              {.kind = M, .frame = Passport, .labelGeometry = {120, over, 3360, 255}, .geometry = MemoBox(MemoHeight, memo)}),
        Field(8, QStringLiteral("CitizenshipComment"), QStringLiteral("Comment:"),
              {.kind = M, .frame = CommentFrame, .geometry = MemoBox(585), .printOnly = true}),
    };
    // This selects by field index, not by position in the vector, so it still finds the two
    // location memos if the list is reordered.
    for (FieldDesc& f : s.fields)
        if (f.index == 3 || f.index == 7) f.labelAbove = true;
    s.combos = {Combo(0, text, 0, {.itemsQuery = text, .frame = -1, .geometry = ListBox(1800, 525, 3795)})};
    s.attachmentsGeometry = {5940, 555, 1695, 255};
    s.attachmentsFrame = -1;
    // Each caption stands left of its box.
    s.checks = {
        Check(0, QStringLiteral("Native"), QStringLiteral("Native:"), {.frame = Citizenship, .geometry = CheckBox(120, r1, 1035)}),
        Check(1, QStringLiteral("Immigrant"), QStringLiteral("Immigrant:"), {.frame = Citizenship, .geometry = CheckBox(1275, r1, 1395)}),
        Check(2, QStringLiteral("Passport"), QStringLiteral("Have Passport:"), {.frame = Passport, .geometry = CheckBox(120, r0, 1770)}),
    };
    // Applied to every entry, so any check added to the list above gets the same placement.
    for (CheckDesc& c : s.checks) c.captionLeft = true;
    // The button-row, toolbar and walk-back settings below come after this call, so they replace
    // whatever the layout set.
    CategoryLayout(s);
    // Its add button's caption is longer than the others'.
    s.buttonRow.addLeft = 255;
    s.buttonRow.addWidth = 3315;
    s.toolTips = {{QStringLiteral("tbOpen"), QStringLiteral("Open database")}};
    s.toolbarEndSeparator = true;
    s.walkBackOnlyAtEnd = true;
    // Native and Immigrant share row r1 left of the Resident Alien date, so they come before
    // Txt(2). "Have Passport" at x 120 on row r0 comes before the passport ID at x 3300.
    s.tabOrder = QStringList{Txt(1), Chk(0), Chk(1), Txt(2), Txt(3), Chk(2), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8)} + TabTail();
    return s;
}

}  // namespace kv
