#pragma once

namespace kv {

// Offers to restore a backup when start-up finds no usable database; true when a database is open.
bool StartupRestore();

}  // namespace kv
