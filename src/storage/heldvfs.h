#pragma once
#include <QByteArray>

// SQLite reads a file through its name, and a name can be turned to another file at any moment. This
// layer lets it read a database file the program already holds open, read-only and as a file nobody
// changes (no lock, no journal or write-ahead log looked for beside it): what SQLite sees is that very
// file, whatever its name leads to meanwhile.
namespace kv::files::held {

// The layer's name for sqlite3_open_v2; null when it cannot be set up.
const char* name();
// The name under which the layer opens the file held open at `fd`.
QByteArray nameFor(int fd);

}  // namespace kv::files::held
