/*
 * Implements the layout helpers of the policy screens. Start fills a ScreenDesc with texts, the
 * category layout and the owner row. RowsFrame and MemoFrame append frames, rows frames at full
 * height and memo frames at height 0, and Row places fields, combos and checks left to right in
 * twips. Stack runs last: it keeps frame 0 where it is, puts the later frames under it, and shares
 * the room left above Bottom among the memo frames.
 */
#include "categories/insurance/policyscreen.h"

#include <cmath>

namespace kv::insurance {

using namespace layout;

namespace {

// Inside is the margin at a frame's left and right; a box of width 0 runs to RightEdge.
constexpr double Inside = 120, RightEdge = FrameWidth - Inside;
constexpr double Gap = 90;           // between two frames
constexpr double Bottom = 6380;      // the frames end above the button strip

// Rounds down to a whole multiple of 15 twips: 2500 becomes 2490.
double pixels(double twips) { return std::floor(twips / 15) * 15; }

// A frame's index is the frame count before it is added, and it also names the frame: the third
// frame is frFrame_2. A height of 0 marks the frame for Stack to size.
int addFrame(ScreenDesc& s, const QString& caption, double height) {
    const int index = static_cast<int>(s.frames.size());
    s.frames.push_back({QStringLiteral("frFrame_%1").arg(index), caption, FrameAt(0, height)});
    return index;
}

}  // namespace

ScreenDesc Start(const PolicyTexts& t) {
    ScreenDesc s;
    s.formName = t.form;
    s.designCaption = t.designCaption;
    s.table = t.table;
    s.captionPrefix = t.captionPrefix;
    s.keyPrefix = t.keyPrefix;
    s.addCaption = t.addCaption;
    // Both texts are built from noun: "life insurance information" gives "Are you sure you want to
    // delete this life insurance information?".
    s.noOwnerEnd = t.noun + QStringLiteral(" can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this ") + t.noun + QLatin1Char('?');
    CategoryLayout(s);
    OwnerRow(s, QStringLiteral("Owner:"), t.ownerFrame);
    // Set after CategoryLayout and OwnerRow, so false holds whatever those calls set.
    s.loadErrorBox = false;
    return s;
}

// The height is the top of the last row plus 285 and a 120 margin; rows must also count the rows
// CompanyRows adds.
int RowsFrame(ScreenDesc& s, const QString& caption, int rows) { return addFrame(s, caption, RowTop(rows - 1) + 285 + 120); }

int MemoFrame(ScreenDesc& s, const QString& caption, int index) {
    // Height 0 leaves the frame for Stack to size. Each field with this index moves into it; an
    // index with no field moves nothing.
    const int frame = addFrame(s, caption, 0);
    for (FieldDesc& f : s.fields)
        if (f.index == index) f.frame = frame;
    return frame;
}

void Row(ScreenDesc& s, int frame, int row, std::initializer_list<Slot> items) {
    const double top = RowTop(row);
    double x = Inside;
    for (const Slot& slot : items) {
        // Worked: with x = 120 and a 1320 label, left = 1500; the 60 separates the label from the
        // box.
        const double left = x + (slot.label > 0 ? slot.label + 60 : 0);
        const double width = slot.width > 0 ? slot.width : RightEdge - left;
        bool placed = false;
        // Every field, combo and check whose name matches is placed, so a duplicate name places
        // them all.
        for (FieldDesc& f : s.fields)
            if (Txt(f.index) == slot.name) {
                f.frame = frame;
                f.geometry = Box(left, top, width);
                if (slot.label > 0) f.labelGeometry = LabelBefore(left, top, slot.label);
                placed = true;
            }
        for (ComboDesc& c : s.combos)
            if (Cb(c.index) == slot.name) {
                c.frame = frame;
                // A list box sits 15 higher, and a check box 15 lower, than a text box in the same
                // row.
                c.geometry = ListBox(left, top - 15, width);
                // The combo's label goes on the field whose index is its labelIndex, and only when
                // the slot has a label width.
                for (FieldDesc& f : s.fields)
                    if (f.index == c.labelIndex && slot.label > 0) f.labelGeometry = LabelBefore(left, top, slot.label);
                placed = true;
            }
        for (CheckDesc& c : s.checks)
            if (Chk(c.index) == slot.name) {
                c.frame = frame;
                c.geometry = CheckBox(left, top + 15, width);
                placed = true;
            }
        // A slot that matches nothing stops the program, naming the form and the slot.
        if (!placed) qFatal("%s: nothing named %s", qPrintable(s.formName), qPrintable(slot.name));
        // The next slot starts 90 past this box's end: 1500 + 3300 + 90 = 4890.
        x = left + width + 90;
    }
}

void CompanyRows(ScreenDesc& s, int frame, int row, int company, double labelWidth) {
    // The two phone boxes stand one above the other.
    Row(s, frame, row, {{Txt(company), labelWidth, 2700}, {Txt(company + 1), 1290, 0}});
    // Both rows use labelWidth, 2700 and 1290, so the second row's boxes stand exactly under the
    // first's.
    Row(s, frame, row + 1, {{Txt(company + 2), labelWidth, 2700}, {Txt(company + 3), 1290, 0}});
}

void Stack(ScreenDesc& s) {
    // The owner frame stays where the owner row put it; the others follow it down.
    double fixed = 0;
    // Frames after the owner with a positive height count as fixed; any other counts as a memo.
    int memos = 0;
    for (size_t i = 1; i < s.frames.size(); ++i) {
        if (s.frames[i].geometry.height > 0) fixed += s.frames[i].geometry.height;
        else ++memos;
    }
    const Twips& owner = s.frames.front().geometry;
    double top = owner.top + owner.height + Gap;
    // The spare room is Bottom less the top, the fixed heights and one Gap between each pair of
    // frames after the owner. Worked: an owner frame ending at 700 gives top 790; one 3000 rows
    // frame and one memo give 6380 - 790 - 3000 - 90 = 2500, and the memo gets 2490.
    const double spare = Bottom - top - fixed - Gap * static_cast<double>(s.frames.size() - 2);
    const double memoHeight = memos > 0 ? pixels(spare / memos) : 0;
    for (size_t i = 1; i < s.frames.size(); ++i) {
        Twips& g = s.frames[i].geometry;
        // Only the frames still at height 0 take the shared height; the rows frames keep theirs.
        if (g.height == 0) g.height = memoHeight;
        g.top = top;
        top += g.height + Gap;
    }
    // Each memo box fills its frame inside the Inside margins, below a 240 top and above a 105
    // bottom: a 2490 frame gives a box 2145 high.
    for (FieldDesc& f : s.fields)
        if (f.kind == FieldKind::Memo && f.frame > 0)
            f.geometry = Box(Inside, 240, FrameWidth - 2 * Inside, s.frames[f.frame].geometry.height - 240 - 105);
}

}  // namespace kv::insurance
