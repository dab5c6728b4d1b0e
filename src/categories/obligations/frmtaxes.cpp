/*
 * Builds the tax screen's descriptor over table Taxes. It holds the preparer company's contact,
 * the preparer, and the amount owed, to whom and for which years, plus an Outstanding Taxes check
 * and a comment memo in the second frame. The State Mirror field is shown through a combo.
 * OwnerRow and CategoryLayout run after all controls are set, then the Add button's width is
 * overridden and the tab order set.
 */
#include "records/layout.h"

namespace kv {

using namespace layout;

// Taxes a member owes, to whom and for which years, and who prepares them.
ScreenDesc frmTaxesDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmTaxes");
    s.designCaption = QStringLiteral("Taxes");
    s.table = QStringLiteral("Taxes");
    s.captionPrefix = QStringLiteral("Tax Information Of -- ");
    s.keyPrefix = QStringLiteral("Tax_");
    s.addCaption = QStringLiteral("&Add New Tax Information");
    s.noOwnerEnd = QStringLiteral("tax information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this tax information?");
    // The tax screen sets loadErrorBox to false, the opposite of the rented-home and antiques
    // screens.
    s.loadErrorBox = false;
    // 1500 + 2440 + 165 = 4105 and 4105 + 2270 = 6375.
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Tax Information"), FrameAt(1500, 2440)},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Deductions/Documents Location"), FrameAt(4105, 2270)},
    };
    const QString none;
    constexpr double L = 1740, LW = 1600;
    // 3660 - 1740 = 1920.
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    // Row 3 leaves a gap: the preparer box ends at 1740 + 2235 = 3975, well before the 1800-wide
    // "Tax Preparer Phone:" label placed before 5880. Row 4 holds three boxes, ending at 2895,
    // 5055 and 7635.
    s.fields = {
        Field(1, QStringLiteral("Company"), QStringLiteral("Company:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(L, r0, LW),
               .geometry = Box(L, r0, 3315),
               .toolTip = QStringLiteral("Tax Preparer Company")}),
        Field(2, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5880, r0, 700), .geometry = Box(5880, r0, 1755)}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Address:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r1, LW), .geometry = Box(L, r1, 5895)}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r2, LW), .geometry = Box(L, r2, CityWidth)}),
        Field(5, none, QStringLiteral("State:"), {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(4275, r2, 480)}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = 1, .labelGeometry = LabelBefore(6540, r2, 360), .geometry = Box(6540, r2, 1095)}),
        Field(7, QStringLiteral("TaxPreparer"), QStringLiteral("Tax Preparer:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(L, r3, LW), .geometry = Box(L, r3, 2235)}),
        Field(8, QStringLiteral("TPPhone"), QStringLiteral("Tax Preparer Phone:"),
              {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(5880, r3, 1800), .geometry = Box(5880, r3, 1755)}),
        Field(9, QStringLiteral("Amount"), QStringLiteral("Amount Owed:"),
              {.kind = FieldKind::Number,
               .frame = 1,
               .labelGeometry = LabelBefore(L, r4, LW),
               .geometry = Box(L, r4, 1155),
               .displayFormat = QStringLiteral("#,##0.00")}),
        Field(10, QStringLiteral("To"), QStringLiteral("To:"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(3360, r4, 405),
               .geometry = Box(3360, r4, 1695),
               .toolTip = QStringLiteral("State, Federal...")}),
        Field(11, QStringLiteral("For"), QStringLiteral("Year(s):"),
              {.maxLength = 50,
               .frame = 1,
               .labelGeometry = LabelBefore(5880, r4, 765),
               .geometry = Box(5880, r4, 1755),
               .toolTip = QStringLiteral("Year for which the taxes are owed")}),
        Field(12, QStringLiteral("Comment"), QStringLiteral("Comment/Deductions/Documents Location:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(1910), .printOnly = true}),
    };
    // Combo 1 names the Mirror field 5 both as its third argument and as its mirror, and sits 15
    // above row 2.
    s.combos = {Combo(1, QStringLiteral("State"), 5,
                      {.itemsQuery = StatesQuery, .mirror = 5, .frame = 1, .geometry = ListBox(4275, r2 - 15, 1845)})};
    // The check sits alone on row 5 at the left column's x, L, not at 300 as on the rented-home
    // screen.
    s.checks = {Check(0, QStringLiteral("OutstandingTaxes"), QStringLiteral("Outstanding Taxes"),
                      {.frame = 1, .geometry = CheckBox(L, r5 + 15, 2100)})};
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    // Set after CategoryLayout, so it replaces whatever width CategoryLayout left.
    s.buttonRow.addWidth = 2835;
    // Cb(1) takes the place of the Mirror field 5. The check comes after Year(s) and before the
    // memo.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Chk(0), Txt(12)} + TabTail();
    return s;
}

}  // namespace kv
