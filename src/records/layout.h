#pragma once
#include "records/screendesc.h"

// The layout the category screens share, in twips: the client area, the strip of command buttons, the
// owner row, the label and box columns, and the names the tab orders go by.
namespace kv::layout {

// The client area of the category screens (8100 wide, down to the bottom of the status strip), their
// button strip and their labels right-aligned against the boxes.
void CategoryLayout(ScreenDesc& s);

// The owner row inside the first frame ("Family Member", or the given caption): the hidden owner box
// txtFields(0) whose label captions the owner drop-down cbFields(0), and the attachment count beside it.
void OwnerRow(ScreenDesc& s, const QString& ownerLabel, const QString& frameCaption = QStringLiteral("Family Member"));

// After the fields in the tab order: the buttons, the moves, then the owner drop-down.
QStringList TabTail();

// The list of state names every State drop-down shows.
inline const QString StatesQuery = QStringLiteral("Select Name from LUStates Order By Name");

// Rows inside a frame: the first at 275, then every 345.
inline double RowTop(int row) { return 275 + 345 * row; }

// The frames of a category screen stand one under another across its client area.
constexpr double FrameLeft = 180, FrameWidth = 7755;
constexpr Twips FrameAt(double top, double height) { return {FrameLeft, top, FrameWidth, height}; }
// A memo filling the width of its frame under the frame's caption.
constexpr double MemoLeft = 120, MemoTop = 240, MemoWidth = 7515;
constexpr Twips MemoBox(double height, double top = MemoTop) { return {MemoLeft, top, MemoWidth, height}; }

inline Twips Box(double left, double top, double width, double height = 285) { return {left, top, width, height}; }
inline Twips ListBox(double left, double top, double width) { return {left, top, width, 315}; }
inline Twips CheckBox(double left, double top, double width) { return {left, top, width, 255}; }
// The label standing left of a box whose left edge is boxLeft, its text against the box.
inline Twips LabelBefore(double boxLeft, double top, double width) { return {boxLeft - 60 - width, top + 15, width, 255}; }

// The names the tab order goes by.
inline QString Txt(int i) { return QStringLiteral("txtFields_%1").arg(i); }
inline QString Cb(int i) { return QStringLiteral("cbFields_%1").arg(i); }
inline QString Chk(int i) { return QStringLiteral("chkFields_%1").arg(i); }

}  // namespace kv::layout
