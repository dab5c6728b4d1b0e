/*
 * Sets up the family's single who-gets-what list, with no per-member filter and in entry order,
 * and its edit dialog of two multi-line boxes, both under the ampersand rule.
 */
#include "lists/frmwhogetswhat.h"

namespace kv {

ListDesc frmWhoGetsWhat::Desc() {
    ListDesc s;
    s.formName = QStringLiteral("frmWhoGetsWhat");
    s.designCaption = QStringLiteral("Who Gets What");
    s.caption = QStringLiteral("Who Gets What Information");
    // In the order the rows were entered.
    s.listStatement = QStringLiteral("Select ID, Item, Person from WhoGetsWhat Order By ID");
    s.table = QStringLiteral("WhoGetsWhat");
    s.keyPrefix = QStringLiteral("WRec_");
    s.columns = {{QStringLiteral("ID"), 0.001}, {QStringLiteral("Item"), 0.6}, {QStringLiteral("Person"), 0.36}};
    s.lastRowText = QStringLiteral("There are no more entries in the who gets what log.  The who gets what log will be closed.");
    s.dialog = [] { return FormInstance<frmWhoGetsWhatEdit>(); };
    // Column indexes 1 and 2 match the Item and Person columns above; ID (0) is never edited.
    s.fields = {
        {QStringLiteral("txtItem"), QStringLiteral("Item"), 1, EditRule::Ampersand},
        {QStringLiteral("txtPerson"), QStringLiteral("Person"), 2, EditRule::Ampersand},
    };
    return s;
}

frmWhoGetsWhat::frmWhoGetsWhat() : ListScreen(Desc()) {}

DialogDesc frmWhoGetsWhatEdit::Desc() {
    DialogDesc d;
    d.formName = QStringLiteral("frmWhoGetsWhatEdit");
    d.caption = QStringLiteral("Who Gets What Edit Screen");
    d.width = 6120;
    d.height = 3090;
    // Multi-line boxes take Enter as a line break, so enterPressesOK stays false and OK is clicked
    // or reached by Tab.
    d.boxes = {
        {QStringLiteral("txtItem"), BoxKind::MultiLine, QStringLiteral("Item:"), {180, 180, 700, 255}, {900, 120, 5055, 1095}, true},
        {QStringLiteral("txtPerson"), BoxKind::MultiLine, QStringLiteral("Person:"), {120, 1440, 760, 255}, {900, 1380, 5055, 1095}, true},
    };
    d.ok = {3720, 2640, 1035, 315};
    d.cancel = {4920, 2640, 1035, 315};
    return d;
}

// Both casts hold because both boxes are BoxKind::MultiLine, which ListEditDialog builds as a
// QPlainTextEdit.
frmWhoGetsWhatEdit::frmWhoGetsWhatEdit()
    : ListEditDialog(Desc()),
      txtItem(static_cast<QPlainTextEdit*>(Box(QStringLiteral("txtItem")))),
      txtPerson(static_cast<QPlainTextEdit*>(Box(QStringLiteral("txtPerson")))) {}

}  // namespace kv
