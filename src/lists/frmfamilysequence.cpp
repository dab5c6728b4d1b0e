/*
 * Describes the family sequence screen over the Person table, where a member's position is the
 * only thing that can change. ListScreen lists members by Seq, then ID, with add and delete turned
 * off. FillDialog lets the base fill the dialog and then rewrites the name and number in
 * single-ampersand form. The dialog disables those two boxes, and its Checks limits itself to the
 * sequence checks against the key from List().
 */
#include "lists/frmfamilysequence.h"

#include "lists/listing.h"
#include "platform/controls.h"
#include "session/globals.h"

namespace kv {

// The Person table is the ordered list. Desc stores this key and frmFamilySeqEdit::Checks passes
// it to the range check.
OrderedList frmFamilySequence::List() { return {QStringLiteral("Person"), QString(), QVariant()}; }

ListDesc frmFamilySequence::Desc() {
    ListDesc s;
    s.formName = QStringLiteral("frmFamilySequence");
    s.designCaption = QStringLiteral("Family Sequence");
    s.caption = QStringLiteral("Family Sequence Information");
    s.listStatement = QStringLiteral("Select ID, Seq, LegalName, SocSecNum from Person Order By Seq, ID");
    s.table = QStringLiteral("Person");
    s.columns = {{QStringLiteral("ID"), 0.001},
                 {QStringLiteral("Seq"), 0.07},
                 {QStringLiteral("LegalName"), 0.615},
                 {QStringLiteral("SocSecNum"), 0.28}};
    // Rows are 315 twips high, the same height as the dialog's boxes.
    s.rowHeight = 315;
    s.tree = TreePolicy::EnabledOnly;
    s.dialog = [] { return FormInstance<frmFamilySeqEdit>(); };
    // Only the position is written: the name and number keep their stored text (" && " included).
    s.fields = {
        {QStringLiteral("txtSequence"), QStringLiteral("Seq"), 1, EditRule::Sequence},
        {QStringLiteral("txtLegalName"), QString(), 2, EditRule::Text},
        {QStringLiteral("txtSocSecNum"), QString(), 3, EditRule::Text},
    };
    s.ordered = List();
    // Left positions in twips. Add and remove share 4560 and edit and update share 5760, so each
    // pair takes one spot in the button row.
    s.buttons.add = 4560;
    s.buttons.remove = 4560;
    s.buttons.edit = 5760;
    s.buttons.update = 5760;
    s.buttons.cancel = 4575;
    s.buttons.close = 6900;
    // With both false, no member can be added or deleted from this screen; only the position can
    // change.
    s.buttons.canAdd = false;
    s.buttons.canDelete = false;
    return s;
}

frmFamilySequence::frmFamilySequence() : ListScreen(Desc()) {}

void frmFamilySequence::FillDialog(ListEditDialog& dialog, bool adding) {
    // The base copies the row into the boxes first. The rewrite below must follow it, or the
    // base's text would replace it.
    ListScreen::FillDialog(dialog, adding);
    // Shown as the list screens show stored text in their dialogs.
    for (const QString& box : {QStringLiteral("txtLegalName"), QStringLiteral("txtSocSecNum")})
        SetText(dialog.Box(box), SingleAmpersands(Text(dialog.Box(box))));
}

DialogDesc frmFamilySeqEdit::Desc() {
    DialogDesc d;
    d.formName = QStringLiteral("frmFamilySeqEdit");
    d.caption = QStringLiteral("Family Sequence Edit Screen");
    d.width = 6510;
    d.height = 1620;
    d.boxes = {
        {QStringLiteral("txtSequence"), BoxKind::Line, QStringLiteral("Sequence:"), {120, 180, 1095, 255}, {1320, 120, 555, 315}},
        {QStringLiteral("txtLegalName"), BoxKind::Line, QStringLiteral("Legal Name:"), {2100, 180, 1395, 255}, {3600, 120, 2775, 315}},
        {QStringLiteral("txtSocSecNum"), BoxKind::Line, QStringLiteral("SocSecNum:"), {2100, 660, 1395, 255}, {3600, 600, 2775, 315}},
    };
    d.ok = {4140, 1140, 1035, 315};
    d.cancel = {5340, 1140, 1035, 315};
    return d;
}

frmFamilySeqEdit::frmFamilySeqEdit()
    : ListEditDialog(Desc()),
      txtSequence(static_cast<QLineEdit*>(Box(QStringLiteral("txtSequence")))),
      txtLegalName(static_cast<QLineEdit*>(Box(QStringLiteral("txtLegalName")))),
      txtSocSecNum(static_cast<QLineEdit*>(Box(QStringLiteral("txtSocSecNum")))) {
    // Only txtSequence takes typing. The two disabled boxes also have no column in s.fields, so
    // nothing typed in them could be saved.
    txtLegalName->setEnabled(false);
    txtSocSecNum->setEnabled(false);
}

// Only the sequence needs checking, since it is the one value this dialog writes.
bool frmFamilySeqEdit::Checks() {
    if (!CheckSequenceNumber(txtSequence)) return false;
    return CheckSequenceRange(txtSequence, frmFamilySequence::List(), Db());
}

}  // namespace kv
