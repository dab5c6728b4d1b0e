#pragma once

namespace kv::files {

// Settles what earlier changes of files left, the household's lock being held: the journal of a change
// that did not end is followed (its change completed or undone) or, when it fails a check, set aside;
// a backup whose folder cannot be found keeps its journal until the folder is back. Each outcome is told
// in a box. False when a journal of the household's own change is still there afterwards.
bool settleLeftChanges();

}  // namespace kv::files
