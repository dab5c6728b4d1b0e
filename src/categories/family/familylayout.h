#pragma once
#include "records/screendesc.h"

// What the education, parents, employment and organizations screens share: their size, the strip of
// command buttons, labels right-aligned against their boxes, the tail of the tab order, and the
// sizes of their controls. Positions are in twips.
namespace kv::family {

// Sets the size, the button strip and the label alignment every family and career screen has.
void SetCommonLayout(ScreenDesc& s);

// After the fields in the tab order: the buttons, then the owner drop-down.
QStringList TabTail();

// The list of state names every State drop-down shows.
inline const QString StatesQuery = QStringLiteral("Select Name from LUStates Order By Name");

inline Twips Box(double left, double top, double width, double height = 285) { return {left, top, width, height}; }
inline Twips ListBox(double left, double top, double width) { return {left, top, width, 315}; }
inline Twips CheckBox(double left, double top, double width) { return {left, top, width, 255}; }
// The names the tab order goes by.
inline QString Txt(int i) { return QStringLiteral("txtFields_%1").arg(i); }
inline QString Cb(int i) { return QStringLiteral("cbFields_%1").arg(i); }
inline QString Chk(int i) { return QStringLiteral("chkFields_%1").arg(i); }

// The label standing left of a box whose left edge is boxLeft, its text against the box.
inline Twips LabelBefore(double boxLeft, double top, double width) { return {boxLeft - 60 - width, top + 15, width, 255}; }

}  // namespace kv::family
