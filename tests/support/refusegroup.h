#pragma once
// Included by one file of a test program: while `refuseGroup` is set, the system refuses to give a file
// another group, as it does a group its owner is not in; while `refuseBits` is set, it refuses a file's
// group and permission bits alike, as a disk that keeps no permissions (a memory stick's FAT) does.
#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace kvtest {
inline bool refuseGroup = false;
inline bool refuseBits = false;
}  // namespace kvtest

extern "C" int fchown(int fd, uid_t owner, gid_t group) {
    if (kvtest::refuseGroup || kvtest::refuseBits) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fchown, fd, owner, group));
}

extern "C" int fchmod(int fd, mode_t mode) {
    if (kvtest::refuseBits) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}
