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
inline FrameDesc InfoFrame(const QString& caption) { return {QStringLiteral("frFrame_1"), caption, {180, 1500, 7755, 3195}}; }
inline FrameDesc CommentFrame(const QString& caption) { return {QStringLiteral("frFrame_2"), caption, {180, 4860, 7755, 1515}}; }

// A box in a row of a frame with its label before it.
inline FieldDesc At(int index, const QString& column, const QString& label, int maxLength, FieldKind kind, int frame, int row,
                    double left, double width, double labelWidth, const QString& format = QString(), const QString& tip = QString()) {
    FieldDesc f{index, column, label, maxLength, kind, frame, LabelBefore(left, RowTop(row), labelWidth), Box(left, RowTop(row), width)};
    f.displayFormat = format;
    f.toolTip = tip;
    return f;
}

// The comment memo filling the comment frame; its label is printed only.
inline FieldDesc CommentMemo(int index, const QString& column, const QString& label) {
    FieldDesc f{index, column, label, 0, FieldKind::Memo, 2, {}, Box(120, 240, 7515, 1185)};
    f.printOnly = true;
    return f;
}

// A State list in a row: its hidden mirror, whose label captions the list, and the list itself.
inline void StateList(ScreenDesc& s, int combo, const QString& column, int mirror, int row, double left = StateLeft,
                      double width = StateWidth) {
    s.fields.push_back({mirror, QString(), QStringLiteral("State:"), 0, FieldKind::Mirror, 1, LabelBefore(left, RowTop(row), 480), {}});
    s.combos.push_back({combo, column, mirror, {}, StatesQuery, mirror, 1, ListBox(left, RowTop(row), width)});
}

// A check box in a row of the information frame.
inline CheckDesc Mark(int index, const QString& column, const QString& caption, int row, double left, double width) {
    return {index, column, caption, 1, CheckBox(left, RowTop(row) + 15, width)};
}

// Whom a site was bought from and through: Seller and Realtor in one row, the realtor's contact and
// phone in the next, in the first column and a second one. They take txtFields(first) to (first + 3),
// each limited to maxLength (0: no limit), and follow the fields already given.
inline void PurchaseRows(ScreenDesc& s, int first, int row, int maxLength) {
    const auto T = FieldKind::Text;
    s.fields.push_back(At(first, QStringLiteral("PurchasedFrom"), QStringLiteral("Seller:"), maxLength, T, 1, row, Left, LeftWidth,
                          LeftLabel));
    s.fields.push_back(At(first + 1, QStringLiteral("Realtor"), QStringLiteral("Realtor:"), maxLength, T, 1, row, Right, RightWidth,
                          RightLabel));
    s.fields.push_back(At(first + 2, QStringLiteral("Contact"), QStringLiteral("Realtor Contact:"), maxLength, T, 1, row + 1, Left,
                          LeftWidth, LeftLabel));
    s.fields.push_back(At(first + 3, QStringLiteral("RealtorPhone"), QStringLiteral("Realtor Phone:"), maxLength, T, 1, row + 1, Right,
                          RightWidth, RightLabel));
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
