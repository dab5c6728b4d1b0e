#pragma once
#include <sqlite3.h>

// SQLite writes a database one page at a time, which for a backup copy means tens of thousands of small
// writes. This layer gathers consecutive pages into writes of 64 KiB (the most the layer below takes in
// one call), which brings the online backup close to a plain file copy in speed.
namespace kv::files::gather {

// The layer's name for sqlite3_open_v2; null (the default layer) when it cannot be set up.
const char* name();

// While it lives, a database file the layer opens keeps `mark` as the application id in its header at
// every write (0: none), so that a copy cut short anywhere still shows whose it is.
class KeptMark {
public:
    explicit KeptMark(unsigned mark);
    ~KeptMark();
    KeptMark(const KeptMark&) = delete;
    KeptMark& operator=(const KeptMark&) = delete;
};

// The first failed write since the last clearFailure(), with the system's errno of it. SQLite may ignore
// an error from an unlock or a close, where a gathered write can land, so the copy's writer asks here.
void clearFailure();
int failure();
int failureErrno();

}  // namespace kv::files::gather
