#pragma once
// Included by one file of a test program: while `refuseGroup` is set, the system refuses to give a file
// another group, as it does a group its owner is not in; while `refuseBits` is set, it refuses a file's
// group and permission bits alike, by handle or by name, as a disk that keeps no permissions (a memory stick's
// FAT) does, and a folder made takes `diskFolderMode`, where set, as such a disk gives every folder its mount's
// mode. While `refuseLists` is set, it refuses every access list, by handle or by name, as a disk that keeps
// none does. While `beforeChangingBits` is set, it runs once just before the next change of bits, by handle or by
// name, as another program could.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kvtest {
inline bool refuseGroup = false;
inline bool refuseBits = false;
inline bool refuseLists = false;
inline mode_t diskFolderMode = 0;
inline std::function<void()> beforeChangingBits;

// Runs `beforeChangingBits` once; true where the bits are refused.
inline bool bitsRefused() {
    if (auto meanwhile = std::exchange(beforeChangingBits, nullptr)) meanwhile();
    if (!refuseBits) return false;
    errno = EPERM;
    return true;
}

// Whether the attribute `name` is an access list the disk refuses now.
inline bool listRefused(const char* name) {
    if (!refuseLists || std::strncmp(name, "system.posix_acl_", 17) != 0) return false;
    errno = EOPNOTSUPP;
    return true;
}
}  // namespace kvtest

extern "C" int fchown(int fd, uid_t owner, gid_t group) {
    if (kvtest::refuseGroup || kvtest::refuseBits) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fchown, fd, owner, group));
}

extern "C" int fchmod(int fd, mode_t mode) {
    if (kvtest::bitsRefused()) return -1;
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

extern "C" int chmod(const char* path, mode_t mode) {
    if (kvtest::bitsRefused()) return -1;
    return static_cast<int>(::syscall(SYS_fchmodat, AT_FDCWD, path, mode));
}

extern "C" int fchmodat(int at, const char* path, mode_t mode, int flags) {
    if (kvtest::bitsRefused()) return -1;
    // With flags, the system's newer call that takes them.
    if (flags != 0) return static_cast<int>(::syscall(452 /* fchmodat2 */, at, path, mode, flags));
    return static_cast<int>(::syscall(SYS_fchmodat, at, path, mode));
}

extern "C" int mkdirat(int at, const char* path, mode_t mode) {
    if (!kvtest::diskFolderMode) return static_cast<int>(::syscall(SYS_mkdirat, at, path, mode));
    const mode_t was = ::umask(0);
    const int rc = static_cast<int>(::syscall(SYS_mkdirat, at, path, kvtest::diskFolderMode));
    ::umask(was);
    return rc;
}

extern "C" int setxattr(const char* path, const char* name, const void* value, size_t size, int flags) {
    if (kvtest::listRefused(name)) return -1;
    return static_cast<int>(::syscall(SYS_setxattr, path, name, value, size, flags));
}

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    if (kvtest::listRefused(name)) return -1;
    return static_cast<int>(::syscall(SYS_fsetxattr, fd, name, value, size, flags));
}
