/*
 * Builds the military-service screen's description, with no State drop-down. A service frame holds
 * five text fields on two rows and two memos side by side, and two more frames each hold one memo.
 * Awards and Places Served get their labels above their boxes: the label line is RowTop(2), and
 * the boxes start 285 twips lower. CategoryLayout runs once the fields are in, then the walk-back
 * flag and the tab order are set.
 */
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
    // Frame numbers; they match the suffixes of the three frames pushed below, after OwnerRow's
    // entries.
    constexpr int Service = 1, Discharge = 2, CommentFrame = 3;
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Military Service Information"), FrameAt(1500, 2385)});
    s.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Discharge Documents Location"), FrameAt(4050, 960)});
    s.frames.push_back({QStringLiteral("frFrame_3"), QStringLiteral("Comment and Veterans Benefits Information"), FrameAt(5175, 1200)});
    const auto M = FieldKind::Memo;
    constexpr double Left = 1500, LeftLabel = 1320;
    // over is the label line for the two side-by-side memos, and memo, 285 twips lower, is their
    // top.
    const double r0 = RowTop(0), r1 = RowTop(1), over = RowTop(2), memo = RowTop(2) + 285;
    // The height of both side-by-side memos.
    constexpr double MemoHeight = 1015;
    // The two memos split the frame: Awards runs from 120 to 3810, and Places Served from 3945 to
    // 7635, with 135 twips between them.
    const std::vector<FieldDesc> fields = {
        Field(1, QStringLiteral("MilitaryBranch"), QStringLiteral("Branch:"),
              {.maxLength = 50, .frame = Service, .labelGeometry = LabelBefore(Left, r0, LeftLabel), .geometry = Box(Left, r0, 1335)}),
        Field(2, QStringLiteral("RankAchieved"), QStringLiteral("Rank:"),
              {.maxLength = 50, .frame = Service, .labelGeometry = LabelBefore(3495, r0, 540), .geometry = Box(3495, r0, 1200)}),
        Field(3, QStringLiteral("ServiceNumber"), QStringLiteral("Service Number:"),
              {.maxLength = 50, .frame = Service, .labelGeometry = LabelBefore(6420, r0, 1605), .geometry = Box(6420, r0, 1215)}),
        // Any text: a year alone, or a season and a year.
        Field(4, QStringLiteral("DateEntered"), QStringLiteral("Date Entered:"),
              {.frame = Service, .labelGeometry = LabelBefore(Left, r1, LeftLabel), .geometry = Box(Left, r1, 1800)}),
        Field(5, QStringLiteral("DateDischarged"), QStringLiteral("Date Discharged:"),
              {.frame = Service, .labelGeometry = LabelBefore(5100, r1, 1680), .geometry = Box(5100, r1, 1800)}),
        Field(6, QStringLiteral("AwardsMedals"), QStringLiteral("Awards and Medals:"),
              {.kind = M, .frame = Service, .labelGeometry = {120, over, 2100, 255}, .geometry = Box(120, memo, 3690, MemoHeight)}),
        Field(7, QStringLiteral("PlacesServed"), QStringLiteral("Places Served:"),
              {.kind = M, .frame = Service, .labelGeometry = {3945, over, 2100, 255}, .geometry = Box(3945, memo, 3690, MemoHeight)}),
        Field(8, QStringLiteral("DischargeDocLoc"), QStringLiteral("Discharge Documents Location:"),
              {.kind = M, .frame = Discharge, .geometry = MemoBox(600), .printOnly = true}),
        Field(9, QStringLiteral("CommentVetBenefits"), QStringLiteral("Comment and Veterans Benefits Information:"),
              {.kind = M, .frame = CommentFrame, .geometry = MemoBox(840), .printOnly = true}),
    };
    // Appended rather than assigned, so OwnerRow's entries stay first.
    s.fields.insert(s.fields.end(), fields.begin(), fields.end());
    // Runs over all of s.fields after the insert, so it also checks anything OwnerRow added. Only
    // fields with index 6 or 7 get their labels above.
    for (FieldDesc& f : s.fields)
        if (f.index == 6 || f.index == 7) f.labelAbove = true;
    CategoryLayout(s);
    // Set after CategoryLayout(s), so this value stands over any that call assigns. loadErrorBox
    // is not touched on this screen.
    s.walkBackOnlyAtEnd = true;
    // Fields 1 to 9 in index order, which here matches screen order.
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Txt(8), Txt(9)} + TabTail();
    return s;
}

}  // namespace kv
