/*
 * Builds the description of the parents screen. The father's and mother's details each sit in
 * their own frame, with a third frame for the comment. Fields 1 to 9 belong to the father and
 * fields 10 to 18 to the mother, repeating the same labels. Each parent has a state combo that
 * mirrors a State field, and the checks sit beside the boxes they describe. CategoryLayout runs
 * once fields, captions, combos, checks and attachments are set, and the tab order is assigned
 * after it.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// A member's parents: father and mother with their addresses, states and phones, one set per record.
ScreenDesc frmParentsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmParents");
    s.designCaption = QStringLiteral("Parents");
    s.table = QStringLiteral("Parents");
    s.captionPrefix = QStringLiteral("Parents Of -- ");
    s.keyPrefix = QStringLiteral("Prn_");
    s.addCaption = QStringLiteral("&Add New Parents");
    s.noOwnerEnd = QStringLiteral("parents can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this set of parents?");
    // Named positions in s.frames. Father is position 0 even though its frame is named frFrame_1,
    // because .frame counts positions, not name numbers.
    constexpr int Father = 0, Mother = 1, CommentFrame = 2;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Father's Information"), FrameAt(960, 1935)},
        {QStringLiteral("frFrame_0"), QStringLiteral("Mother's Information"), FrameAt(2970, 1935)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment"), FrameAt(4980, 1395)},
    };
    // A default QString, used where a field, combo or query has no name of its own.
    const QString text;
    // The two name boxes show "Name:" on the screen; the printout names them by their own labels.
    const Twips nameLabel = LabelBefore(960, 240, 840);
    // The mother's fields reuse the father's row y values (240, 870, 1200, 1530); only .frame
    // tells them apart. Her address sits at y 560 and is 6675 wide, against the father's 4635,
    // because the father's frame puts the "Parents Together" check at x 5760 on that line. Field 0
    // has frame -1, so it stands outside every frame.
    s.fields = {
        Field(0, text, QStringLiteral("Child:"), {.kind = FieldKind::Hidden, .frame = -1, .labelGeometry = {120, 540, 720, 255}}),
        Field(1, QStringLiteral("FatherName"), QStringLiteral("Father's Name:"),
              {.maxLength = 50, .frame = Father, .labelGeometry = nameLabel, .geometry = Box(960, 240, 4635), .printOnly = true}),
        Field(2, QStringLiteral("FatherAddr1"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Father, .labelGeometry = LabelBefore(960, 540, 840), .geometry = Box(960, 540, 4635)}),
        Field(3, QStringLiteral("FatherCity"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Father, .labelGeometry = LabelBefore(960, 870, 840), .geometry = Box(960, 870, 2670)}),
        Field(4, text, QStringLiteral("State:"),
              {.kind = FieldKind::Mirror, .frame = Father, .labelGeometry = LabelBefore(4230, 870, 480)}),
        Field(5, QStringLiteral("FatherZip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Father, .labelGeometry = LabelBefore(6360, 870, 420), .geometry = Box(6360, 870, 1275)}),
        Field(6, QStringLiteral("FatherEmail"), QStringLiteral("Email:"),
              {.maxLength = 50, .frame = Father, .labelGeometry = LabelBefore(960, 1200, 840), .geometry = Box(960, 1200, 3735)}),
        Field(7, QStringLiteral("FatherPhone"), QStringLiteral("Home Phone:"),
              {.maxLength = 50, .frame = Father, .labelGeometry = LabelBefore(6120, 1200, 1300), .geometry = Box(6120, 1200, 1515)}),
        Field(8, QStringLiteral("FatherCellPhone"), QStringLiteral("Cell Phone:"),
              {.maxLength = 50, .frame = Father, .labelGeometry = LabelBefore(3180, 1530, 1300), .geometry = Box(3180, 1530, 1515)}),
        Field(9, QStringLiteral("FatherWorkPhone"), QStringLiteral("Work Phone:"),
              {.maxLength = 50, .frame = Father, .labelGeometry = LabelBefore(6120, 1530, 1300), .geometry = Box(6120, 1530, 1515)}),
        Field(10, QStringLiteral("MotherName"), QStringLiteral("Mother's Name:"),
              {.maxLength = 50, .frame = Mother, .labelGeometry = nameLabel, .geometry = Box(960, 240, 4635), .printOnly = true}),
        Field(11, QStringLiteral("MotherAddr1"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = Mother, .labelGeometry = LabelBefore(960, 560, 840), .geometry = Box(960, 560, 6675)}),
        Field(12, QStringLiteral("MotherCity"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = Mother, .labelGeometry = LabelBefore(960, 870, 840), .geometry = Box(960, 870, 2850)}),
        Field(13, text, QStringLiteral("State:"),
              {.kind = FieldKind::Mirror, .frame = Mother, .labelGeometry = LabelBefore(4410, 855, 480)}),
        Field(14, QStringLiteral("MotherZip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Mother, .labelGeometry = LabelBefore(6540, 870, 420), .geometry = Box(6540, 870, 1095)}),
        Field(15, QStringLiteral("MotherEmail"), QStringLiteral("Email:"),
              {.maxLength = 50, .frame = Mother, .labelGeometry = LabelBefore(960, 1200, 840), .geometry = Box(960, 1200, 3735)}),
        Field(16, QStringLiteral("MotherPhone"), QStringLiteral("Home Phone:"),
              {.maxLength = 50, .frame = Mother, .labelGeometry = LabelBefore(6120, 1200, 1300), .geometry = Box(6120, 1200, 1515)}),
        Field(17, QStringLiteral("MotherCellPhone"), QStringLiteral("Cell Phone:"),
              {.maxLength = 50, .frame = Mother, .labelGeometry = LabelBefore(3180, 1530, 1300), .geometry = Box(3180, 1530, 1515)}),
        Field(18, QStringLiteral("MotherWorkPhone"), QStringLiteral("Work Phone:"),
              {.maxLength = 50, .frame = Mother, .labelGeometry = LabelBefore(6120, 1530, 1300), .geometry = Box(6120, 1530, 1515)}),
        Field(19, QStringLiteral("ParentComment"), QStringLiteral("Comment:"),
              {.kind = FieldKind::Memo, .frame = CommentFrame, .geometry = MemoBox(1095, 220), .printOnly = true}),
    };
    // One "Name:" caption per parent frame, both placed at nameLabel, the geometry the two name
    // fields also use for their labels.
    s.captions = {{QStringLiteral("Name:"), Father, nameLabel}, {QStringLiteral("Name:"), Mother, nameLabel}};
    // Combos 1 and 2 mirror fields 4 and 13 and take those fields' x values, 4230 and 4410. The
    // mother's list sits at y 840, 15 above her State label at 855, just as the father's list at
    // 855 sits 15 above his City row at 870.
    s.combos = {
        Combo(0, text, 0, {.itemsQuery = text, .frame = -1, .geometry = ListBox(900, 480, 4395)}),
        Combo(1, QStringLiteral("FatherState"), 4,
              {.itemsQuery = StatesQuery, .mirror = 4, .frame = Father, .geometry = ListBox(4230, 855, 1590)}),
        Combo(2, QStringLiteral("MotherState"), 13,
              {.itemsQuery = StatesQuery, .mirror = 13, .frame = Mother, .geometry = ListBox(4410, 840, 1590)}),
    };
    // "Father Living" shares y 240 with the father's name box, and the father's frame also holds
    // "Parents Together". The mother's frame has only "Mother Living", on her name row.
    s.checks = {
        Check(0, QStringLiteral("FatherAlive"), QStringLiteral("Father Living:"), {.frame = Father, .geometry = CheckBox(6120, 240, 1515)}),
        Check(1, QStringLiteral("FatherMotherTogether"), QStringLiteral("Parents Together:"),
              {.frame = Father, .geometry = CheckBox(5760, 560, 1875)}),
        Check(2, QStringLiteral("MotherAlive"), QStringLiteral("Mother Living:"), {.frame = Mother, .geometry = CheckBox(6060, 240, 1575)}),
    };
    s.attachmentsGeometry = {5760, 540, 1635, 255};
    // Frame -1 puts the attachments button outside the frames, on the line of the hidden field 0
    // at y 540.
    s.attachmentsFrame = -1;
    CategoryLayout(s);
    // Each check follows the box it sits beside: Chk(0) after the father's name and Chk(1) after
    // his address. Cb(1) and Cb(2) take the places of the mirror fields 4 and 13, which never
    // appear in the order.
    s.tabOrder = QStringList{Txt(1),  Chk(0), Txt(2),  Chk(1),  Txt(3), Cb(1),   Txt(5),  Txt(6),  Txt(7),  Txt(8),  Txt(9),
                             Txt(10), Chk(2), Txt(11), Txt(12), Cb(2),  Txt(14), Txt(15), Txt(16), Txt(17), Txt(18), Txt(19)} +
                 TabTail();
    return s;
}

}  // namespace kv
