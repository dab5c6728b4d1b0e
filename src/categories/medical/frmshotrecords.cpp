/*
 * Builds the shot-records screen from two tables rather than written-out entries. Twelve shot
 * columns become text fields 1 to 12 in two columns, and fourteen illness columns become check
 * boxes 0 to 13 in a grid four wide. The comment memo is field 13, and the tab order uses the same
 * counts. The loop bounds, the comment's number and the tab loops therefore have to change
 * together with the tables. OwnerRowOnScreen then inserts the owner field and list at place 0.
 */
#include "categories/medical/medicallayout.h"

namespace kv {

using namespace layout;

// A member's shots and past illnesses. The dates are kept as typed ("spring 1990" is a fine answer), so
// they are text, never checked. Opened on a member without rows by someone not logged in, the screen
// waits with no row instead of starting an add that could not be saved.
ScreenDesc frmShotRecordsDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmShotRecords");
    s.designCaption = QStringLiteral("Shot Records");
    s.table = QStringLiteral("ShotRecords");
    s.captionPrefix = QStringLiteral("Shot Records/Medical History Of -- ");
    s.keyPrefix = QStringLiteral("SRM_");
    s.addCaption = QStringLiteral("&Add New Medical Info");
    s.noOwnerEnd = QStringLiteral("shot records/medical history information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this shot records/medical history information?");
    s.helpContentsCaption = QStringLiteral("Contents and Indexq");
    s.emptyAddsOnlyWhenLoggedIn = true;
    const double top = FirstFrameTop;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Shot Record Dates"), FrameAt(top, 2400)},
        {QStringLiteral("frFrame_0"), QStringLiteral("Diseases"), FrameAt(top + 2475, 1680)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Shot Record Location/Other Illnesses"), FrameAt(top + 4230, 1155)},
    };
    // Pairs a column name with its caption, both read as Latin-1 text. The illness table uses the
    // same type.
    struct Shot {
        const char* column;
        const char* label;
    };
    const Shot shots[] = {{"HIBDate", "HIB:"},
                          {"HEPADate", "Hepatitus A:"},
                          {"HEPBDate", "Hepatitus B:"},
                          {"TWINRIXDate", "TWINRIX:"},
                          {"PNEUMOVAXDate", "PNEUMOVAX:"},
                          {"PREVNARDate", "PREVNAR:"},
                          {"DTDate", "DT:"},
                          {"MMRDate", "MMR:"},
                          {"IPVDate", "IPV:"},
                          {"VARICELLADate", "VARICELLA"},
                          {"COMVAXDate", "COMVAX:"},
                          {"SMALLPOXDate", "SMALLPOX:"}};
    // Six rows in two columns: the first six shots on the left.
    for (int i = 0; i < 12; ++i) {
        // For example, i = 7 (MMR) lands at x 5340 on RowTop(1). Left boxes end at 1560 + 2160 =
        // 3720 and right ones at 5340 + 2235 = 7575.
        const double left = i < 6 ? 1560 : 5340, row = RowTop(i % 6);
        s.fields.push_back(
            Field(i + 1, QString::fromLatin1(shots[i].column), QString::fromLatin1(shots[i].label),
                  {.maxLength = 50, .labelGeometry = LabelBefore(left, row, 1380), .geometry = Box(left, row, i < 6 ? 2160 : 2235)}));
    }
    s.fields.push_back(Field(13, QStringLiteral("Comment"), QStringLiteral("Comment/Shot Record Location/Other Illnesses:"),
                             {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(795), .printOnly = true}));
    // The grid step is 1875 and the boxes are 1800 wide, so they sit 75 apart. i = 13 lands at 240
    // + 1875 = 2115 on RowTop(3), and that fourth row holds only the last two boxes.
    const Shot illnesses[] = {{"ChickenPox", "Chicken Pox"},  {"Diphtheria", "Diphtheria"},
                              {"Hepatitis", "Hepatitis"},     {"Malaria", "Malaria"},
                              {"Measles", "Measles"},         {"Mumps", "Mumps"},
                              {"Pneumonia", "Pneumonia"},     {"Polio", "Polio"},
                              {"Rubella", "Rubella "},        {"ScarletFever", "Scarlet Fever"},
                              {"Tonsillitis", "Tonsillitis"}, {"Tuberculosis", "Tuberculosis"},
                              {"Typhoid", "Typhoid"},         {"WhoopingCough", "Whooping Cough"}};
    // Four to a row, in their order.
    for (int i = 0; i < 14; ++i)
        s.checks.push_back(Check(i, QString::fromLatin1(illnesses[i].column), QString::fromLatin1(illnesses[i].label),
                                 {.frame = 1, .geometry = CheckBox(240 + 1875 * (i % 4), RowTop(i / 4), 1800)}));
    // Runs after the fields and combos are complete, since it inserts the owner entries at their
    // front.
    OwnerRowOnScreen(s, QStringLiteral("Family Member:"));
    CategoryLayout(s);
    // Fields 1 to 12 go down the left column and then the right, then the flags row by row, then
    // the comment, field 13.
    for (int i = 1; i <= 12; ++i) s.tabOrder << Txt(i);
    for (int i = 0; i < 14; ++i) s.tabOrder << Chk(i);
    s.tabOrder << Txt(13);
    s.tabOrder += TabTail();
    return s;
}

}  // namespace kv
