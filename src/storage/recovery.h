#pragma once

namespace kv::files {

// Settles what earlier changes of files left, the household's lock being held: the journal of a change
// that did not end is followed (its change completed or undone) or, when it fails a check, set aside;
// a backup whose folder cannot be found keeps its journal until the folder is back. Each outcome is told
// in a box. False when the household's own journal could be neither followed nor set aside: it stays, and
// what it names may be half changed.
bool settleLeftChanges();
// Removes the staged copies that no record names, from a change killed before its record reached the
// disk: only names of the program's exact form, in the household or its "Backup" folder, never through a
// link, and only while they carry the mark of the change their name tags. Run at start-up once the
// changes left are settled. A leftover that cannot be removed stays for a later start: its failure goes
// to the debug log, and the others are still removed. Nothing it meets is thrown to the start.
void removeLeftovers();

}  // namespace kv::files
