#include "storage/copyaccess.h"

namespace kv::files {

namespace {

constexpr unsigned kOwnerClass = 0700;
constexpr unsigned kSetGroupId = 02000;
constexpr unsigned kFolderType = 0040000;
constexpr unsigned kTypeMask = 0170000;

}  // namespace

CopyAccess accessOfCopy(const Original& original, const Replaced& replaced, OwnerAccess owner) {
    unsigned bits = original.mode & 0777 & ~original.keptOut;
    // An access list may let in, or keep out, anyone of either class: the copy carries none, and opens to its owner.
    if (original.accessList) bits &= kOwnerClass;
    switch (replaced.is) {
    case Replaced::Is::Nothing: break;
    case Replaced::Is::LinkToNothing: bits &= kOwnerClass; break;
    case Replaced::Is::File: {
        unsigned cap = replaced.mode & 0777;
        if (replaced.accessList) {
            cap &= kOwnerClass;
        } else if (replaced.group != original.group) {
            // Of another group, each of the two groups' members may be of either class.
            const unsigned both = cap & (cap >> 3) & kOthersClass;
            cap = (cap & kOwnerClass) | (both << 3) | both;
        }
        bits &= cap;
        break;
    }
    }
    if (owner == OwnerAccess::ReadWrite) bits |= 0600;
    const bool folder = (original.mode & kTypeMask) == kFolderType;
    return {bits, original.group, folder && (original.mode & kSetGroupId) != 0};
}

unsigned withoutGroup(unsigned bits) {
    bits &= 0777;
    return (bits & ~kGroupClass) | (bits & kGroupClass & ((bits & kOthersClass) << 3));
}

}  // namespace kv::files
