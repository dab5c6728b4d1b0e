#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's military service: branch, rank, service number, when it began and ended (as told, not
// checked as dates), awards, places served, the discharge papers and veterans' benefits.
ScreenDesc frmMilitaryDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmMilitary");
    s.designCaption = QStringLiteral("Military Service");
    s.table = QStringLiteral("MilitaryService");
    s.captionPrefix = QStringLiteral("Military Service Information Of -- ");
    s.keyPrefix = QStringLiteral("Mil_");
    s.addCaption = QStringLiteral("&Add New Military Info");
    s.noOwnerEnd = QStringLiteral("military service information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this military service information?");
    OwnerRow(s, QStringLiteral("Person:"));
    constexpr int Service = 1, Discharge = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Military Service Information"), {180, 1500, 7755, 2385}});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Discharge Documents Location"), {180, 4050, 7755, 960}});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment and Veterans Benefits Information"), {180, 5175, 7755, 1200}});
    const auto T = FieldKind::Text, M = FieldKind::Memo;
    constexpr double Left = 1500, LeftLabel = 1320;
    const double r0 = RowTop(0), r1 = RowTop(1), over = RowTop(2), memo = RowTop(2) + 285;
    constexpr double MemoHeight = 1015;
    const std::vector<FieldDesc> fields = {
        {1, QStringLiteral("MilitaryBranch"), QStringLiteral("Branch:"), 50, T, Service, LabelBefore(Left, r0, LeftLabel), Box(Left, r0, 1335)},
        {2, QStringLiteral("RankAchieved"), QStringLiteral("Rank:"), 50, T, Service, LabelBefore(3495, r0, 540), Box(3495, r0, 1200)},
        {3, QStringLiteral("ServiceNumber"), QStringLiteral("Service Number:"), 50, T, Service, LabelBefore(6420, r0, 1605), Box(6420, r0, 1215)},
        // Any text: a year alone, or a season and a year.
        {4, QStringLiteral("DateEntered"), QStringLiteral("Date Entered:"), 0, T, Service, LabelBefore(Left, r1, LeftLabel), Box(Left, r1, 1800)},
        {5, QStringLiteral("DateDischarged"), QStringLiteral("Date Discharged:"), 0, T, Service, LabelBefore(5100, r1, 1680), Box(5100, r1, 1800)},
        {6, QStringLiteral("AwardsMedals"), QStringLiteral("Awards and Medals:"), 0, M, Service, {120, over, 2100, 255}, Box(120, memo, 3690, MemoHeight)},
        {7, QStringLiteral("PlacesServed"), QStringLiteral("Places Served:"), 0, M, Service, {3945, over, 2100, 255}, Box(3945, memo, 3690, MemoHeight)},
        {8, QStringLiteral("DischargeDocLoc"), QStringLiteral("Discharge Documents Location:"), 0, M, Discharge, {}, Box(120, 240, 7515, 600), QString(),
         QString(), true},
        {9, QStringLiteral("CommentVetBenefits"), QStringLiteral("Comment and Veterans Benefits Information:"), 0, M, CommentFrame, {},
         Box(120, 240, 7515, 840), QString(), QString(), true},
    };
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    for (FieldDesc& f : s.fields)
        if (f.index == 6 || f.index == 7) f.labelAbove = true;
    CategoryLayout(s);
    s.walkBackOnlyAtEnd = true;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9)} + TabTail();
    return s;
}

}  // namespace kv
