#pragma once
#include "records/layout.h"

// The layout and options the screens of this group share.
namespace kv::layout {

// A family-wide list in name order (contacts, doctors): no owner, the jump list at the top with its
// label, the name box txtFields(0) required, a beep at either end, the tree given back last on Save.
void FamilyWideNames(ScreenDesc& s, const QString& jumpLabel);

// The owner row standing on the screen itself, at its top, with no frame round it: the label, the owner
// drop-down, the hidden owner box txtFields(0) and the attachment count.
void OwnerRowOnScreen(ScreenDesc& s, const QString& ownerLabel);

// The top of the first frame below the jump list or the owner row.
inline constexpr double FirstFrameTop = 975;

}  // namespace kv::layout

namespace kv::layout {

// After the fields in the tab order of a screen without an owner: the buttons, then the moves.
QStringList TabTailWithoutOwner();

}  // namespace kv::layout
