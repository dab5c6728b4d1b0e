/*
 * On Unix, a read-only SQLite layer opens names made of a fixed prefix and a decimal descriptor
 * number. It reads the file already open at that descriptor through a duplicate of it. Its file
 * methods read with pread, refuse writes and truncation, take no locks and report the file as
 * immutable. Its layer methods say nothing stands beside a file, refuse deletion and pass names
 * through unchanged; randomness, sleep, time, errors and library loading go to the default layer.
 * name() registers the layer once, and nameFor builds the names it opens. Elsewhere there is no
 * layer: name() is null and nameFor empty.
 */
#include "storage/heldvfs.h"

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kv::files::held {

#ifdef Q_OS_UNIX

namespace {

// A name must start with this; the rest is the descriptor number, "/kinvault-held-file/7" for
// descriptor 7.
constexpr char kPrefix[] = "/kinvault-held-file/";

// base must stay first for the cast in fdOf. fd is this layer's own duplicate, never the holder's
// descriptor.
struct File {
    sqlite3_file base;
    int fd;
};

int fdOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->fd; }

// Only the duplicate is closed, and any error from it is ignored.
int closeFile(sqlite3_file* f) {
    ::close(fdOf(f));
    return SQLITE_OK;
}

int readFile(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    char* out = static_cast<char*>(buffer);
    int got = 0;
    // pread may return fewer bytes than asked; EINTR is retried and 0 means the end of the file.
    // 4096 bytes asked with 1000 left gives got=1000, then 3096 zeroed bytes and a short read.
    while (got < amount) {
        const ssize_t n = ::pread(fdOf(f), out + got, static_cast<size_t>(amount - got), offset + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SQLITE_IOERR_READ;
        if (n == 0) break;
        got += static_cast<int>(n);
    }
    if (got == amount) return SQLITE_OK;
    // SQLite expects the rest of a short read zeroed.
    std::memset(out + got, 0, static_cast<size_t>(amount - got));
    return SQLITE_IOERR_SHORT_READ;
}

// Writes and truncation both answer read-only.
int refuseWrite(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int refuseTruncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
// Nothing is ever written, so there is nothing to sync.
int noSync(sqlite3_file*, int) { return SQLITE_OK; }

int fileSize(sqlite3_file* f, sqlite3_int64* size) {
    struct stat st{};
    if (::fstat(fdOf(f), &st) != 0) return SQLITE_IOERR_FSTAT;
    *size = st.st_size;
    return SQLITE_OK;
}

// Serves as both xLock and xUnlock.
int noLock(sqlite3_file*, int) { return SQLITE_OK; }
int noReservedLock(sqlite3_file*, int* reserved) {
    *reserved = 0;
    return SQLITE_OK;
}
// SQLITE_NOTFOUND is SQLite's answer to a file control it does not handle.
int noControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int sectorSize(sqlite3_file*) { return 0; }
// Nobody changes it: SQLite takes no lock and looks for no journal or log beside it.
int immutable(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }

const sqlite3_io_methods kMethods = {
    1, closeFile, readFile, refuseWrite, refuseTruncate, noSync, fileSize, noLock, noLock, noReservedLock, noControl, sectorSize, immutable,
};

sqlite3_vfs* g_below = nullptr;
sqlite3_vfs g_vfs;

// Only a main database may open; a journal or any other file SQLite asks for is refused with
// SQLITE_CANTOPEN.
int openHeld(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    const size_t prefix = sizeof kPrefix - 1;
    if (!(flags & SQLITE_OPEN_MAIN_DB) || !name || std::strncmp(name, kPrefix, prefix) != 0) return SQLITE_CANTOPEN;
    char* end = nullptr;
    errno = 0;
    // The rest must be plain decimal, with nothing after it, no overflow and no minus sign:
    // "/kinvault-held-file/12x" is refused at 'x'.
    const long held = std::strtol(name + prefix, &end, 10);
    if (errno != 0 || end == name + prefix || *end != '\0' || held < 0) return SQLITE_CANTOPEN;
    // A descriptor of its own, so that SQLite's close leaves the holder's open.
    const int fd = ::fcntl(static_cast<int>(held), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return SQLITE_CANTOPEN;
    reinterpret_cast<File*>(file)->fd = fd;
    file->pMethods = &kMethods;
    // Tells SQLite the file is read-only, whatever flags it asked for.
    if (outFlags) *outFlags = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

// Deletion is refused, so SQLite can remove nothing through this layer.
int noDelete(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }
// Nothing stands beside a held file: no journal, no log.
int nothingThere(sqlite3_vfs*, const char*, int, int* result) {
    *result = 0;
    return SQLITE_OK;
}
// The name is the file's already; nothing of it is resolved.
int sameName(sqlite3_vfs*, const char* name, int size, char* out) {
    // Copies the name as it is, cut to `size` bytes.
    sqlite3_snprintf(size, out, "%s", name);
    return SQLITE_OK;
}
int randomness(sqlite3_vfs*, int n, char* out) { return g_below->xRandomness(g_below, n, out); }
int sleepFor(sqlite3_vfs*, int micro) { return g_below->xSleep(g_below, micro); }
int currentTime(sqlite3_vfs*, double* now) { return g_below->xCurrentTime(g_below, now); }
// The default layer may lack xGetLastError; 0 is answered then.
int lastError(sqlite3_vfs*, int size, char* out) { return g_below->xGetLastError ? g_below->xGetLastError(g_below, size, out) : 0; }

// The layer starts from a zeroed struct, so only the fields set here exist. Version 1 means SQLite
// reads none of the later methods.
bool setUp() {
    g_below = sqlite3_vfs_find(nullptr);
    if (!g_below) return false;
    g_vfs = sqlite3_vfs{};
    g_vfs.iVersion = 1;
    g_vfs.szOsFile = sizeof(File);
    // 64 bytes hold the 20-character prefix and any int's digits.
    g_vfs.mxPathname = 64;
    g_vfs.zName = "kinvault-held";
    g_vfs.xOpen = openHeld;
    g_vfs.xDelete = noDelete;
    g_vfs.xAccess = nothingThere;
    g_vfs.xFullPathname = sameName;
    g_vfs.xDlOpen = g_below->xDlOpen;
    g_vfs.xDlError = g_below->xDlError;
    g_vfs.xDlSym = g_below->xDlSym;
    g_vfs.xDlClose = g_below->xDlClose;
    g_vfs.xRandomness = randomness;
    g_vfs.xSleep = sleepFor;
    g_vfs.xCurrentTime = currentTime;
    g_vfs.xGetLastError = lastError;
    // The 0 keeps the default layer as the default.
    return sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK;
}

}  // namespace

const char* name() {
    // Set up once per process; a failed setup answers null for the whole run.
    static const bool ready = setUp();
    return ready ? g_vfs.zName : nullptr;
}

// Descriptor 7 gives "/kinvault-held-file/7"; whether the descriptor is open is found only when
// SQLite opens the name.
QByteArray nameFor(int fd) { return QByteArray(kPrefix) + QByteArray::number(fd); }

#else

// Without Unix there is no layer, so callers get null here and an empty name from nameFor.
const char* name() { return nullptr; }
QByteArray nameFor(int) { return QByteArray(); }

#endif

}  // namespace kv::files::held
