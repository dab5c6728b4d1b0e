#pragma once
#include "records/layout.h"

#include <initializer_list>

// What the insurance and valuables screens share: their texts, the owner row, frames stacked down the
// client area, and rows of labelled boxes placed left to right.
namespace kv::insurance {

// The texts of a screen of the group. noun names one row in the no-owner and delete texts ("life
// insurance information").
struct PolicyTexts {
    QString form, designCaption, table, captionPrefix, keyPrefix, addCaption, noun;
    QString ownerFrame = QStringLiteral("Family Member");
};
// A screen of the group with its texts, the category layout and the owner row "Owner:". A failed load goes
// to the opener.
ScreenDesc Start(const PolicyTexts& texts);

// A frame holding rows of boxes, below the frames before it; returns its index.
int RowsFrame(ScreenDesc& s, const QString& caption, int rows);
// A frame holding the memo txtFields(index) alone, which fills it; returns its index. The memo frames
// share the height that the rows frames leave above the buttons.
int MemoFrame(ScreenDesc& s, const QString& caption, int index);

// One control of a row, named as the tab order names it (Txt, Cb, Chk): the width of the label standing
// before it (0: none) and its own width (0: to the right edge of the frame).
struct Slot {
    QString name;
    double label;
    double width;
};
// Places the controls of one row of a frame from left to right.
void Row(ScreenDesc& s, int frame, int row, std::initializer_list<Slot> items);

// The rows "Insurance Co:" with "Phone:" and "Agent:" with "Agent Phone:" (txtFields(company) to
// txtFields(company + 3)) from the given row on, the first boxes standing after a label of labelWidth.
void CompanyRows(ScreenDesc& s, int frame, int row, int company, double labelWidth);

// Puts the frames one under another and fits the memos into theirs; the last step of a description.
void Stack(ScreenDesc& s);

// The usual answers of a payment-mode box.
inline const QString PaymentModes = QStringLiteral("Monthly, Quarterly, Semi-Annual, Annual, Other");
inline const QString Amount = QStringLiteral("#,##0.00");

}  // namespace kv::insurance
