/*
 * A SQLite file layer over the default one that gathers consecutive writes into runs of up to
 * kChunk bytes. Each run goes to the layer below as one write. Every other operation that reads,
 * sizes, truncates, syncs, locks, unlocks or controls the file flushes the run first, so the layer
 * below sees every write before it. name() registers the layer once by copying the default layer
 * and replacing only its xOpen and its file size. Each File is followed, in the memory SQLite
 * gives it, by the lower layer's file. A main database file opened while a KeptMark lives writes
 * that mark into header bytes 68 to 71 of every write sent below. The first failed write is kept
 * until clearFailure().
 */
#include "storage/gathervfs.h"

#include <cerrno>
#include <cstring>

namespace kv::files::gather {

namespace {

// A chunk is 65536 bytes, the longest gathered run. A single write longer than this bypasses the
// buffer.
constexpr int kChunk = 1 << 16;
// Where the SQLite header keeps the application id.
constexpr sqlite3_int64 kIdAt = 68;
// The id takes bytes 68, 69, 70 and 71 of the file.
constexpr int kIdSize = 4;

// base must stay the first member, since SQLite's sqlite3_file pointer is cast straight to File.
struct File {
    sqlite3_file base;
    sqlite3_file* real;      // the file of the layer below, placed right after this one
    char* buffer;
    // start and length describe the gathered run; a length of 0 means nothing is waiting.
    sqlite3_int64 start;
    int length;
    unsigned mark;           // kept in the header of a database file at every write; 0: none
};

// The default layer found at registration; every open and every unbuffered call goes to it.
sqlite3_vfs* g_below = nullptr;
sqlite3_vfs g_vfs;
// The first failed write since it was last cleared. SQLite may ignore an error from an unlock or a
// close, where a gathered write can land, so the copy's writer asks here as well.
int g_failure = SQLITE_OK;
// errno as it was at the first failure, read right after the failing write.
int g_failureErrno = 0;
// The mark of the living KeptMark. Each file reads it once, in xOpen.
unsigned g_mark = 0;

// Only the first failure is kept; later ones do not overwrite it until clearFailure().
void noteFailure(int rc) {
    if (rc != SQLITE_OK && g_failure == SQLITE_OK) {
        g_failure = rc;
        g_failureErrno = errno;
    }
}

// Valid only because base is File's first member.
File* self(sqlite3_file* p) { return reinterpret_cast<File*>(p); }
const sqlite3_io_methods* below(File* f) { return f->real->pMethods; }

// Writes to the layer below, with the file's mark, big-endian as SQLite keeps the id, in the bytes that
// fall on it.
int writeBelow(File* f, const void* data, int n, sqlite3_int64 offset) {
    int rc;
    // Mark 0x12345678, write of 10 bytes at offset 70: i=2 gives at=0 (0x56), i=3 gives at=1
    // (0x78), i=0 and i=1 fall before the write and are skipped. The caller's bytes stay untouched
    // since a copy is changed.
    if (f->mark != 0 && offset < kIdAt + kIdSize && offset + n > kIdAt) {
        char* copy = static_cast<char*>(sqlite3_malloc(n));
        if (!copy) return SQLITE_NOMEM;
        std::memcpy(copy, data, static_cast<size_t>(n));
        for (int i = 0; i < kIdSize; ++i) {
            const sqlite3_int64 at = kIdAt + i - offset;
            if (at >= 0 && at < n) copy[at] = static_cast<char>((f->mark >> (8 * (kIdSize - 1 - i))) & 0xff);
        }
        rc = below(f)->xWrite(f->real, copy, n, offset);
        sqlite3_free(copy);
    } else {
        rc = below(f)->xWrite(f->real, data, n, offset);
    }
    noteFailure(rc);
    return rc;
}

int flush(File* f) {
    if (f->length == 0) return SQLITE_OK;
    const int rc = writeBelow(f, f->buffer, f->length, f->start);
    // The run is emptied even when the write failed, and that failure is recorded through
    // noteFailure.
    f->length = 0;
    return rc;
}

// Gathered pages reach the file before it closes. The lower file is closed even when that flush
// fails, and the flush's error is the one returned.
int xClose(sqlite3_file* p) {
    File* f = self(p);
    const int rc = flush(f);
    const int closed = below(f)->xClose(f->real);
    sqlite3_free(f->buffer);
    return rc != SQLITE_OK ? rc : closed;
}
// Flushing first lets a read see pages that are still gathered.
int xRead(sqlite3_file* p, void* data, int n, sqlite3_int64 offset) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xRead(self(p)->real, data, n, offset);
}
int xWrite(sqlite3_file* p, const void* data, int n, sqlite3_int64 offset) {
    File* f = self(p);
    // Appends only to a run it exactly continues and only while the run stays within a chunk. With
    // a run at 4096 of 8192 bytes, a write at 12288 appends. A write at 16384, or one pushing past
    // 65536 bytes, flushes first.
    if (f->length > 0 && offset == f->start + f->length && f->length + n <= kChunk) {
        std::memcpy(f->buffer + f->length, data, static_cast<size_t>(n));
        f->length += n;
        return SQLITE_OK;
    }
    const int rc = flush(f);
    if (rc != SQLITE_OK) return rc;
    // The buffer is allocated at the first write that starts a run and kept until xClose frees it.
    if (!f->buffer) f->buffer = static_cast<char*>(sqlite3_malloc(kChunk));
    // With no buffer, or a write longer than a chunk, the bytes go straight below.
    if (!f->buffer || n > kChunk) return writeBelow(f, data, n, offset);
    std::memcpy(f->buffer, data, static_cast<size_t>(n));
    f->start = offset;
    f->length = n;
    return SQLITE_OK;
}
int xTruncate(sqlite3_file* p, sqlite3_int64 size) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xTruncate(self(p)->real, size);
}
int xSync(sqlite3_file* p, int flags) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xSync(self(p)->real, flags);
}
int xFileSize(sqlite3_file* p, sqlite3_int64* size) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xFileSize(self(p)->real, size);
}
int xLock(sqlite3_file* p, int level) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xLock(self(p)->real, level);
}
int xUnlock(sqlite3_file* p, int level) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xUnlock(self(p)->real, level);
}
int xCheckReservedLock(sqlite3_file* p, int* out) { return below(self(p))->xCheckReservedLock(self(p)->real, out); }
int xFileControl(sqlite3_file* p, int op, void* arg) {
    const int rc = flush(self(p));
    return rc != SQLITE_OK ? rc : below(self(p))->xFileControl(self(p)->real, op, arg);
}
int xSectorSize(sqlite3_file* p) { return below(self(p))->xSectorSize(self(p)->real); }
int xDeviceCharacteristics(sqlite3_file* p) { return below(self(p))->xDeviceCharacteristics(self(p)->real); }

// Version 1: no shared memory and no memory mapping, so the copy is written through xWrite only.
const sqlite3_io_methods kMethods = {1,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

// pMethods stays null until the lower open succeeds, so SQLite never calls xClose on a file that
// failed to open.
int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* p, int flags, int* outFlags) {
    File* f = self(p);
    f->base.pMethods = nullptr;
    // f + 1 is just past File, inside the room name() reserves for the lower file; the
    // static_assert keeps it aligned.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->buffer = nullptr;
    f->start = 0;
    f->length = 0;
    // Only the main database file takes the mark, never a journal. A KeptMark made after a file is
    // opened does not reach that file.
    f->mark = flags & SQLITE_OPEN_MAIN_DB ? g_mark : 0;
    const int rc = g_below->xOpen(g_below, name, f->real, flags, outFlags);
    if (rc == SQLITE_OK) f->base.pMethods = &kMethods;
    return rc;
}

static_assert(sizeof(File) % 8 == 0, "the file below must stay aligned");

}  // namespace

// Marks do not nest: destroying any KeptMark sets the mark to 0, whatever an earlier one set.
KeptMark::KeptMark(unsigned mark) { g_mark = mark; }
KeptMark::~KeptMark() { g_mark = 0; }

void clearFailure() {
    g_failure = SQLITE_OK;
    g_failureErrno = 0;
}
int failure() { return g_failure; }
int failureErrno() { return g_failureErrno; }

// The layer's name for sqlite3_open_v2; null (the default layer) when it cannot be set up.
const char* name() {
    // Runs once per process through a static local; a failed setup stays null for the whole run.
    static const char* registered = []() -> const char* {
        g_below = sqlite3_vfs_find(nullptr);
        if (!g_below) return nullptr;
        // The copy keeps every other method of the default layer, so deleting, access checks and
        // names go straight to it.
        g_vfs = *g_below;
        g_vfs.pNext = nullptr;
        g_vfs.zName = "kinvault-gather";
        // Room for File followed by the lower layer's own file.
        g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_below->szOsFile;
        g_vfs.xOpen = xOpen;
        // The 0 keeps the default layer as the default.
        return sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK ? g_vfs.zName : nullptr;
    }();
    return registered;
}

}  // namespace kv::files::gather
