#pragma once
// Included by one file of a test program: while `refuseGroup` is set, the system refuses to give a file
// another group, as it does a group its owner is not in.
#include <cerrno>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace kvtest {
inline bool refuseGroup = false;
}  // namespace kvtest

extern "C" int fchown(int fd, uid_t owner, gid_t group) {
    if (kvtest::refuseGroup) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fchown, fd, owner, group));
}
