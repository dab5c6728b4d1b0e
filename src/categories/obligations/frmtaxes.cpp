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
    s.loadErrorBox = false;
    s.frames = {
        {QStringLiteral("frFrame_1"), QStringLiteral("Tax Information"), {180, 1500, 7755, 2440}},
        {QStringLiteral("frFrame_3"), QStringLiteral("Comment/Deductions/Documents Location"), {180, 4105, 7755, 2270}},
    };
    const QString none;
    const auto T = FieldKind::Text;
    constexpr double L = 1740, LW = 1600;
    constexpr double CityWidth = 3660 - L;   // up to the state's label
    const double r0 = RowTop(0), r1 = RowTop(1), r2 = RowTop(2), r3 = RowTop(3), r4 = RowTop(4), r5 = RowTop(5);
    s.fields = {
        {1, QStringLiteral("Company"), QStringLiteral("Company:"), 50, T, 1, LabelBefore(L, r0, LW), Box(L, r0, 3315),
         none, QStringLiteral("Tax Preparer Company")},
        {2, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T, 1, LabelBefore(5880, r0, 700), Box(5880, r0, 1755)},
        {3, QStringLiteral("Addr"), QStringLiteral("Address:"), 50, T, 1, LabelBefore(L, r1, LW), Box(L, r1, 5895)},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T, 1, LabelBefore(L, r2, LW), Box(L, r2, CityWidth)},
        {5, none, QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(4275, r2, 480), {}},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T, 1, LabelBefore(6540, r2, 360), Box(6540, r2, 1095)},
        {7, QStringLiteral("TaxPreparer"), QStringLiteral("Tax Preparer:"), 50, T, 1, LabelBefore(L, r3, LW), Box(L, r3, 2235)},
        {8, QStringLiteral("TPPhone"), QStringLiteral("Tax Preparer Phone:"), 50, T, 1, LabelBefore(5880, r3, 1860), Box(5880, r3, 1755)},
        {9, QStringLiteral("Amount"), QStringLiteral("Amount Owed:"), 0, FieldKind::Number, 1, LabelBefore(L, r4, LW), Box(L, r4, 1155),
         QStringLiteral("#,##0.00")},
        {10, QStringLiteral("To"), QStringLiteral("To:"), 50, T, 1, LabelBefore(3360, r4, 405), Box(3360, r4, 1695),
         none, QStringLiteral("State, Federal...")},
        {11, QStringLiteral("For"), QStringLiteral("Year(s):"), 50, T, 1, LabelBefore(5880, r4, 765), Box(5880, r4, 1755),
         none, QStringLiteral("Year for which the taxes are owed")},
        {12, QStringLiteral("Comment"), QStringLiteral("Comment/Deductions/Documents Location:"), 0, FieldKind::Memo, 2, {},
         Box(120, 240, 7515, 1910), none, none, true},
    };
    s.combos = {{1, QStringLiteral("State"), 5, {}, StatesQuery, 5, 1, ListBox(4275, r2 - 15, 1845)}};
    s.checks = {{0, QStringLiteral("OutstandingTaxes"), QStringLiteral("Outstanding Taxes"), 1, CheckBox(L, r5 + 15, 2100)}};
    OwnerRow(s, QStringLiteral("Person:"));
    CategoryLayout(s);
    s.buttonRow.addWidth = 2835;
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11), Chk(0), Txt(12)} +
                 TabTail();
    return s;
}

}  // namespace kv
