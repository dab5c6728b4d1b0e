#pragma once

namespace kv {

namespace files {
class HouseholdLock;
}

// Whether a change of the household's files was left unfinished while no lock can be made to settle it:
// such a household stays closed, and true comes after the box that says what stands in the way.
bool UnsettleableChangeKeepsClosed(const files::HouseholdLock& lock);

// Completes or undoes what a change of the household's files left unfinished, with the boxes that tell
// the person, and removes the staged copies a change cut short left. It runs before anything of the
// household is laid out, so that nothing made for a new household stands where a version of a change is
// to go back. False, after a box saying why, when the household must stay closed.
bool SettleUnfinishedChanges();

}  // namespace kv
