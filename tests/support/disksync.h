#pragma once

// A test's household lives in a temporary folder and goes with its test, and no test can see what a sync adds
// (bytes that outlast a power cut; a test that asks what a sync makes durable looks at the file itself). On a
// disk busy with other work every sync waits for all that work's writes too, so in a test program each sync,
// the program's and the database engine's, answers as the system would without waiting for the disk. Every
// test program links this; one that watches the syncs itself answers through syncWithoutTheDisk.
namespace kvtest {

// What fsync, fdatasync and syncfs answer for the descriptor: 0, or -1 with EBADF when it is not open.
int syncWithoutTheDisk(int fd);

}  // namespace kvtest
