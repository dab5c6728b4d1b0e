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
    constexpr int Citizenship = 0, Passport = 1, CommentFrame = 2;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Citizenship Information"), {180, 960, 7755, 2070}},
        {QStringLiteral("frFrame_0"), QStringLiteral("Passport Information"), {180, 3195, 7755, 2070}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), {180, 5430, 7755, 945}},
    };
    const QString text;
    const auto T = FieldKind::Text, D = FieldKind::Date, M = FieldKind::Memo;
    const double r0 = RowTop(0), r1 = RowTop(1), over = RowTop(2), memo = RowTop(2) + 285;
    constexpr double MemoHeight = 700;
    s.fields = {
        // The owner row stands above the frames.
        {0, text, QStringLiteral("Family Member:"), 0, FieldKind::Hidden, -1, {180, 555, 1560, 255}, {}},
        {1, QStringLiteral("Citizenship"), QStringLiteral("Nation of Citizenship:"), 50, T, Citizenship, LabelBefore(2280, r0, 2100), Box(2280, r0, 5355)},
        {2, QStringLiteral("ResAlienCardExpDate"), QStringLiteral("Resident Alien Card Expires:"), 0, D, Citizenship, LabelBefore(6330, r1, 2700), Box(6330, r1, 1305)},
        {3, QStringLiteral("ImmigrationDocsLoc"), QStringLiteral("Immigration Documents Location:"), 0, M, Citizenship, {120, over, 3360, 255}, Box(120, memo, 7515, MemoHeight)},
        {4, QStringLiteral("PassportIDNumber"), QStringLiteral("Passport ID:"), 50, T, Passport, LabelBefore(3300, r0, 1200), Box(3300, r0, 4335)},
        {5, QStringLiteral("DateIssued"), QStringLiteral("Date Issued:"), 0, D, Passport, LabelBefore(1440, r1, 1260), Box(1440, r1, 1305)},
        {6, QStringLiteral("DateExpired"), QStringLiteral("Date Expired:"), 0, D, Passport, LabelBefore(4440, r1, 1320), Box(4440, r1, 1305)},
        {7, QStringLiteral("PassportLoc"), QStringLiteral("Passport Location:"), 0, M, Passport, {120, over, 3360, 255}, Box(120, memo, 7515, MemoHeight)},
        {8, QStringLiteral("CitizenshipComment"), QStringLiteral("Comment:"), 0, M, CommentFrame, {}, Box(120, 240, 7515, 585), QString(), QString(), true},
    };
    for (FieldDesc& f : s.fields)
        if (f.index == 3 || f.index == 7) f.labelAbove = true;
    s.combos = {{0, text, 0, {}, text, -1, -1, ListBox(1800, 525, 3795)}};
    s.attachmentsGeometry = {5940, 555, 1695, 255};
    s.attachmentsFrame = -1;
    // Each caption stands left of its box.
    s.checks = {
        {0, QStringLiteral("Native"), QStringLiteral("Native:"), Citizenship, CheckBox(120, r1, 1035)},
        {1, QStringLiteral("Immigrant"), QStringLiteral("Immigrant:"), Citizenship, CheckBox(1275, r1, 1395)},
        {2, QStringLiteral("Passport"), QStringLiteral("Have Passport:"), Passport, CheckBox(120, r0, 1770)},
    };
    for (CheckDesc& c : s.checks) c.captionLeft = true;
    CategoryLayout(s);
    // Its add button's caption is longer than the others'.
    s.buttonRow.addLeft = 255;
    s.buttonRow.addWidth = 3315;
    s.toolTips = {{QStringLiteral("tbOpen"), QStringLiteral("Open database")}};
    s.toolbarEndSeparator = true;
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Txt(1), Chk(0), Chk(1), Txt(2), Txt(3), Chk(2), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8)} + TabTail();
    return s;
}

}  // namespace kv
