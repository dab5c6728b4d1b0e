#pragma once
#include "records/layout.h"

// The information frames of the property and retirement screens, in twips inside the frame: rows of
// boxes in up to four columns, each label right-aligned before its box.
namespace kv::layout::property {

// The first column and a second one.
constexpr double Left = 1740, LeftLabel = 1600, LeftWidth = 2235;
constexpr double Right = 5520, RightLabel = 1400, RightWidth = 2115;
// A box across the frame.
constexpr double Across = 5895;
// City, State and Zip: the State list wide enough for every state's name.
constexpr double CityWidth = 1755, StateLeft = 4095, StateWidth = 1845, ZipLeft = 6380, ZipWidth = 1255, ZipLabel = 360;

// The three frames: the owner's (OwnerRow), the information frame of up to eight rows, the comment.
inline FrameDesc InfoFrame(const QString& caption) { return {QStringLiteral("frFrame_1"), caption, FrameAt(1500, 3195)}; }
inline FrameDesc CommentFrame(const QString& caption) { return {QStringLiteral("frFrame_2"), caption, FrameAt(4860, 1515)}; }

// Where a box stands in a row of the information frame, its label right-aligned before it; by default
// in the first column.
struct Place {
    int row = 0;
    double left = Left, width = LeftWidth, labelWidth = LeftLabel;
    int frame = 1;
};
// The second column of a row.
inline Place InRight(int row) { return {.row = row, .left = Right, .width = RightWidth, .labelWidth = RightLabel}; }
// The box placed there.
inline FieldDesc At(const Place& at, FieldDesc f) {
    f.frame = at.frame;
    f.labelGeometry = LabelBefore(at.left, RowTop(at.row), at.labelWidth);
    f.geometry = Box(at.left, RowTop(at.row), at.width);
    return f;
}

// The comment memo filling the comment frame; its label is printed only.
inline FieldDesc CommentMemo(int index, const QString& column, const QString& label) {
    return Field(index, column, label, {.kind = FieldKind::Memo, .frame = 2, .geometry = MemoBox(1185), .printOnly = true});
}

// A State list in a row: its hidden mirror, whose label captions the list, and the list itself.
inline void StateList(ScreenDesc& s, int combo, const QString& column, int mirror, int row, double left = StateLeft,
                      double width = StateWidth) {
    s.fields.push_back(Field(mirror, QString(), QStringLiteral("State:"),
                             {.kind = FieldKind::Mirror, .frame = 1, .labelGeometry = LabelBefore(left, RowTop(row), 480)}));
    s.combos.push_back(Combo(combo, column, mirror,
                             {.itemsQuery = StatesQuery, .mirror = mirror, .frame = 1, .geometry = ListBox(left, RowTop(row), width)}));
}

// A check box in a row of the information frame.
inline CheckDesc Mark(int index, const QString& column, const QString& caption, int row, double left, double width) {
    return Check(index, column, caption, {.frame = 1, .geometry = CheckBox(left, RowTop(row) + 15, width)});
}

// Whom a site was bought from and through: Seller and Realtor in one row, the realtor's contact and
// phone in the next, in the first column and a second one. They take txtFields(first) to (first + 3),
// each limited to maxLength (0: no limit), and follow the fields already given.
inline void PurchaseRows(ScreenDesc& s, int first, int row, int maxLength) {
    s.fields.push_back(
        At({.row = row}, Field(first, QStringLiteral("PurchasedFrom"), QStringLiteral("Seller:"), {.maxLength = maxLength})));
    s.fields.push_back(At(InRight(row), Field(first + 1, QStringLiteral("Realtor"), QStringLiteral("Realtor:"), {.maxLength = maxLength})));
    s.fields.push_back(
        At({.row = row + 1}, Field(first + 2, QStringLiteral("Contact"), QStringLiteral("Realtor Contact:"), {.maxLength = maxLength})));
    s.fields.push_back(
        At(InRight(row + 1), Field(first + 3, QStringLiteral("RealtorPhone"), QStringLiteral("Realtor Phone:"), {.maxLength = maxLength})));
}

// A site's requests for its inventory, improvements and outbuildings, sending parentTypeID; each child
// screen's caption begins with its prefix.
inline void SiteChildren(ScreenDesc& s, int parentTypeID, const QString& inventoryPrefix = QStringLiteral("Inventory of "),
                         const QString& improvementsPrefix = QStringLiteral("Improvements of "),
                         const QString& outbuildingsPrefix = QStringLiteral("Outbuildings of ")) {
    s.childRequests = {{ChildScreen::Inventory, inventoryPrefix, QStringLiteral("Show Inventory")},
                       {ChildScreen::Improvements, improvementsPrefix, QStringLiteral("Show Improvements")},
                       {ChildScreen::Outbuildings, outbuildingsPrefix, QStringLiteral("Show Outbuildings")}};
    s.parentTypeID = parentTypeID;
}

}  // namespace kv::layout::property
