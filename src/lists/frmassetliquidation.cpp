/*
 * Describes the asset liquidation list and its edit dialog as data. Desc builds a ListDesc that
 * ListScreen uses to list AssetLiquidation rows by Seq, then ID, and to open frmAssetLiqEdit
 * through the dialog factory. The fields table ties each dialog box to a table column and a grid
 * column. Before a row is saved, Checks validates the typed sequence, refuses an empty asset, and
 * tests the sequence range against the same ordered-list key that List() gives the screen.
 */
#include "lists/frmassetliquidation.h"

#include "platform/controls.h"
#include "platform/services.h"
#include "session/globals.h"

namespace kv {

// Built fresh at each call. Desc stores it in s.ordered and Checks passes it to
// CheckSequenceRange, so the screen and the dialog go by the same table.
OrderedList frmAssetLiquidation::List() { return {QStringLiteral("AssetLiquidation"), QString(), QVariant()}; }

ListDesc frmAssetLiquidation::Desc() {
    ListDesc s;
    s.formName = QStringLiteral("frmAssetLiquidation");
    s.designCaption = QStringLiteral("Asset Liquidation");
    s.caption = QStringLiteral("Asset Liquidation Information");
    s.listStatement = QStringLiteral("Select ID, Seq, Asset, Directions from AssetLiquidation Order By Seq, ID");
    s.table = QStringLiteral("AssetLiquidation");
    // Width shares add up to 0.966. ID's 0.001 keeps the column all but invisible while it still
    // holds the row's ID.
    s.columns = {{QStringLiteral("ID"), 0.001},
                 {QStringLiteral("Seq"), 0.07},
                 {QStringLiteral("Asset"), 0.28},
                 {QStringLiteral("Directions"), 0.615}};
    s.lastRowText = QStringLiteral("There are no more entries in the asset liquidation log.  The asset liquidation log will be closed.");
    s.tree = TreePolicy::OffWhileAdding;
    s.dialog = [] { return FormInstance<frmAssetLiqEdit>(); };
    // The third value is the grid column index, counting ID as 0: Seq is 1, Asset is 2 and
    // Directions is 3, the order of s.columns above. The rule says how the text is handled on its
    // way between box and row.
    s.fields = {
        {QStringLiteral("txtSequence"), QStringLiteral("Seq"), 1, EditRule::Sequence},
        {QStringLiteral("txtAsset"), QStringLiteral("Asset"), 2, EditRule::Ampersand},
        {QStringLiteral("txtDirections"), QStringLiteral("Directions"), 3, EditRule::Ampersand},
    };
    s.ordered = List();
    return s;
}

frmAssetLiquidation::frmAssetLiquidation() : ListScreen(Desc()) {}

DialogDesc frmAssetLiqEdit::Desc() {
    DialogDesc d;
    d.formName = QStringLiteral("frmAssetLiqEdit");
    d.caption = QStringLiteral("Asset Liquidation Edit Screen");
    d.width = 6510;
    d.height = 2280;
    // Rectangles are {left, top, width, height} in twips. Each label sits 60 below its box's top
    // (180 against 120) so its text lines up inside the 315-high box.
    d.boxes = {
        {QStringLiteral("txtSequence"), BoxKind::Line, QStringLiteral("Sequence:"), {120, 180, 1095, 255}, {1320, 120, 915, 315}},
        {QStringLiteral("txtAsset"), BoxKind::Line, QStringLiteral("Asset:"), {2340, 180, 795, 255}, {3240, 120, 3135, 315}, true},
        {QStringLiteral("txtDirections"),
         BoxKind::MultiLine,
         QStringLiteral("Directions:"),
         {180, 660, 1035, 255},
         {1320, 600, 5055, 1095},
         true},
    };
    d.ok = {4140, 1860, 1035, 315};
    d.cancel = {5340, 1860, 1035, 315};
    return d;
}

// Box finds the widget that Desc created under that name. Each cast relies on the BoxKind chosen
// there (Line for QLineEdit, MultiLine for QPlainTextEdit), so changing a kind in Desc means
// changing the member type here too.
frmAssetLiqEdit::frmAssetLiqEdit()
    : ListEditDialog(Desc()),
      txtSequence(static_cast<QLineEdit*>(Box(QStringLiteral("txtSequence")))),
      txtAsset(static_cast<QLineEdit*>(Box(QStringLiteral("txtAsset")))),
      txtDirections(static_cast<QPlainTextEdit*>(Box(QStringLiteral("txtDirections")))) {}

// The checks run in order and stop at the first failure: sequence format, then a non-empty asset,
// then the range against stored rows.
bool frmAssetLiqEdit::Checks() {
    if (!CheckSequenceNumber(txtSequence)) return false;
    if (Text(txtAsset).isEmpty()) {
        MsgBox(QStringLiteral("The Asset field is empty.  An asset must be entered in order to have it saved into the grid."),
               vbOKOnly | vbInformation, QStringLiteral("Invalid Asset Information"));
        Refuse(txtAsset);
        return false;
    }
    // Returns CheckSequenceRange's answer directly. The List() key tells it which table's rows the
    // typed Seq is measured against.
    return CheckSequenceRange(txtSequence, frmAssetLiquidation::List(), Db());
}

}  // namespace kv
