/*
 * Builds the description of the religious preference screen: one frame of six rows for the church
 * and its leader, and one frame for the comment. Every field in the information frame sits on a
 * row taken from RowTop. The leader's state is entered through a combo that mirrors field 6. After
 * the fields are built, the zip box gets sample text, and the combos, attachments and layout
 * follow. The toolbar settings and the tab order come last.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's religious preference: the local church, its leader with address and phone, and the church's
// phone.
ScreenDesc frmReligionDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmReligion");
    s.designCaption = QStringLiteral("Religious Preference");
    s.table = QStringLiteral("ReligiousPreference");
    s.captionPrefix = QStringLiteral("Religious Preferences Of -- ");
    s.keyPrefix = QStringLiteral("Rel_");
    s.addCaption = QStringLiteral("&Add New Religious Info");
    s.noOwnerEnd = QStringLiteral("religious preference information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this religious preference information?");
    // Named positions in s.frames; they do not follow the frame names' numbers.
    constexpr int Info = 0, CommentFrame = 1;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Religious Information"), FrameAt(960, 2435)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(3560, 2815)},
    };
    const QString text;
    // Left and LeftLabel set the x and label width of the left column. Right is the x of the
    // church phone on the last row.
    constexpr double Left = 1500, LeftLabel = 1320, Right = 5220;
    // The six row positions of the information frame, top to bottom.
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    // The full-width boxes end at 1500 + 6135 = 7635. The zip (6480 + 1155) and the church phone
    // (5220 + 2415) end at the same x, so the right edges line up.
    s.fields = {
        // The owner row stands above the frames.
        Field(0, text, QStringLiteral("Family Member:"), {.kind = FieldKind::Hidden, .frame = -1, .labelGeometry = {180, 555, 1560, 255}}),
        Field(1, QStringLiteral("ReligiousPreference"), QStringLiteral("Preference:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r0, LeftLabel), .geometry = Box(Left, r0, 6135)}),
        Field(2, QStringLiteral("LocalChurch"), QStringLiteral("Local Church:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r1, LeftLabel), .geometry = Box(Left, r1, 6135)}),
        Field(3, QStringLiteral("ChurchLeaderName"), QStringLiteral("Local Leader:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r2, LeftLabel), .geometry = Box(Left, r2, 6135)}),
        Field(4, QStringLiteral("ChurchLeaderAddr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r3, LeftLabel), .geometry = Box(Left, r3, 6135)}),
        Field(5, QStringLiteral("ChurchLeaderCity"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r4, LeftLabel), .geometry = Box(Left, r4, 1755)}),
        Field(6, text, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = Info, .labelGeometry = LabelBefore(3915, r4, 600)}),
        Field(7, QStringLiteral("ChurchLeaderZip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Info, .labelGeometry = LabelBefore(6480, r4, 420), .geometry = Box(6480, r4, 1155)}),
        Field(8, QStringLiteral("ChurchLeaderPhone"), QStringLiteral("Home Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, r5, LeftLabel), .geometry = Box(Left, r5, 2175)}),
        Field(9, QStringLiteral("ChurchPhone"), QStringLiteral("Church Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Right, r5, 1440), .geometry = Box(Right, r5, 2415)}),
        Field(10, QStringLiteral("ReligiousComment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = CommentFrame, .geometry = MemoBox(2455), .printOnly = true}),
    };
    // The zip box shows its pattern until a row is shown.
    s.fields[7].designText = QStringLiteral("88888-8888");
    // The state list starts at 3915 with width 2040, so it ends at 5955, left of the Zip label
    // placed before 6480.
    s.combos = {
        Combo(0, text, 0, {.itemsQuery = text, .frame = -1, .geometry = ListBox(1800, 525, 3795)}),
        Combo(1, QStringLiteral("ChurchLeaderState"), 6,
              {.itemsQuery = StatesQuery, .mirror = 6, .frame = Info, .geometry = ListBox(3915, r4, 2040)}),
    };
    // The attachments button sits outside the frames, on the owner's line at y 555.
    s.attachmentsGeometry = {5940, 555, 1695, 255};
    s.attachmentsFrame = -1;
    CategoryLayout(s);
    s.toolTips = {{QStringLiteral("tbOpen"), QStringLiteral("Open database")}};
    s.toolbarEndSeparator = true;
    s.walkBackOnlyAtEnd = true;
    // Cb(1) takes the place of the mirror field 6, which never appears in the order.
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Cb(1), Txt(7), Txt(8), Txt(9), Txt(10)} + TabTail();
    return s;
}

}  // namespace kv
