#pragma once

namespace kv::files {

// Settles what earlier changes of files left, the household's lock being held: the journal of a change
// that did not end is followed (its change completed or undone) or, when it fails a check, set aside;
// a backup whose folder cannot be found keeps its journal until the folder is back. Each outcome is told
// in a box. False when the household's own journal could be neither followed nor set aside: it stays, and
// what it names may be half changed.
bool settleLeftChanges();
// Removes the staging files that no journal names, from a copy killed before its journal reached the disk:
// only names of the program's exact form, in the household or beside the other half of their backup set in
// the household's "Backup" folder, never through a link. Run at start-up once the changes left are settled.
void removeLeftovers() noexcept;

}  // namespace kv::files
