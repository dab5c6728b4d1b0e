#include "support/disksync.h"

#include <fcntl.h>

int kvtest::syncWithoutTheDisk(int fd) { return ::fcntl(fd, F_GETFD) == -1 ? -1 : 0; }

// Found before the C library's by every caller in the program, the database engine included. fsync gives way
// to a test's own, which watches the syncs.
extern "C" {
__attribute__((weak)) int fsync(int fd) { return kvtest::syncWithoutTheDisk(fd); }
int fdatasync(int fd) { return kvtest::syncWithoutTheDisk(fd); }
int syncfs(int fd) { return kvtest::syncWithoutTheDisk(fd); }
}
