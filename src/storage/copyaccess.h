#pragma once

// Who may open a copy the program makes of the household's data (a backup's database, its attachment files and
// folders, a restore's, a fresh start's, a start-up restore): no one who cannot open what it copies where it
// stands, nor what stands at the name it takes. Decided from what the system tells of both; nothing here looks
// at a disk.
namespace kv::files {

// The classes of a file's readers, as permission bits.
constexpr unsigned kGroupClass = 070;
constexpr unsigned kOthersClass = 007;

// What a copy copies, as it stands.
struct Original {
    unsigned mode = 0;          // its type and permission bits (st_mode)
    unsigned group = 0;
    bool accessList = false;    // it carries an access list beyond its bits, or one that could not be read
    unsigned keptOut = 0;       // the classes a folder in front of it keeps out (keptOut)
};

// What stands at the name the copy takes, followed where it is a link.
struct Replaced {
    enum class Is { Nothing, File, LinkToNothing };
    Is is = Is::Nothing;
    unsigned mode = 0;
    unsigned group = 0;
    bool accessList = false;
};

// Whether the copy is readable and writable by its owner whatever the original's owner bits: a database the
// program opens again is always its owner's to write.
enum class OwnerAccess { AsOriginal, ReadWrite };

struct CopyAccess {
    unsigned bits = 0600;       // permission bits, never set-ID bits
    unsigned group = 0;         // the group it takes
    bool setGroup = false;      // a folder that goes on giving its group to what is made in it, once it has that group
    bool operator==(const CopyAccess&) const = default;
};

// The bits a copy of `original` takes, and its group: the original's bits, less every class a folder in front of
// it keeps out, owner only where an access list may say more than the bits; no wider than what it replaces
// (one of another group lets neither group in, a link that leads nowhere lets nobody in).
CopyAccess accessOfCopy(const Original& original, const Replaced& replaced, OwnerAccess owner);

// `bits` for a file whose group the system refused: that group gets no more than every other account.
unsigned withoutGroup(unsigned bits);

}  // namespace kv::files
