#pragma once
#include "storage/copyaccess.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The file an export writes (a text export, an attachment's copy), reached once. The name the person chose
// is followed to its end as the system follows it, link by link, and what stands there is held: every
// check looks at that very file, and the write goes to it, following no link again. A name turned to
// another file between the check and the write (by anything else on the computer) is never written.
namespace kv::files {

// Which file a name reached: its device and number.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

class ExportTarget {
public:
    // Follows `chosen` to its end, as many links as the system follows at most.
    explicit ExportTarget(const QString& chosen);
    ~ExportTarget();
    ExportTarget(const ExportTarget&) = delete;
    ExportTarget& operator=(const ExportTarget&) = delete;

    // The name as the person chose it, for the boxes.
    const QString& chosen() const { return m_chosen; }
    // False when the name cannot be followed to its end: a loop, or more links than the system follows.
    // Nothing can be told of what it leads to.
    bool reached() const { return m_reached; }
    // The end's path, no link in it: the file reached, or the name a new file takes.
    const QString& end() const { return m_end; }
    // Something stood at the end when it was reached; what, and whether it is a plain file.
    bool exists() const { return m_exists; }
    bool plainFile() const { return m_plain; }
    const FileIdentity& identity() const { return m_identity; }
    // The plain file at the end, held open for reading; -1 when nothing is held (none there, or one this
    // account cannot read).
    int heldFile() const { return m_file; }
    // Up to `size` first bytes of the held file; false when none is held or it cannot be read.
    bool head(qint64 size, QByteArray& out) const;
    // An existing file the person has made read-only, or that this account may not write.
    bool readOnly() const;

    // Writes into that very file what `next` gives, chunk by chunk until it gives an empty one: a new file,
    // its bytes on the disk, put in its place only while what stands there is what was reached (or while
    // nothing stands there still, where nothing did). The new file has no name until it is whole, where the
    // disk can make such a file, and otherwise lies in a folder of its own that only this account enters, so
    // nobody opens it who could not open the file it replaces. Once whole it opens to nobody who cannot open
    // the household's database, as a copy of it would (accessOfCopy: its bits and group, less what a folder in
    // front of it keeps out, owner only where an access list may say more), nor wider than the file it replaces;
    // never set-ID bits, no access list, always its owner's to read and write; this account's alone where the
    // database cannot be looked at. Whole or not at all: on any failure the file is left as it was, and nothing
    // of the write is left beside it. What the write finds at a name of its own that it did not make is never
    // removed. AppError: "Path not found" (76) when the end's folder is not there, "Path/File access error"
    // (75) with the reason otherwise.
    // Where `newBits` is given, a new file (none stood at the name) takes those bits instead, whatever the umask: a
    // file laid out in a household, which may be its database. A disk that keeps no permissions keeps its own, the
    // refusal logged.
    void write(const std::function<QByteArray()>& next, std::optional<unsigned> newBits = std::nullopt) const;
    // The same with all the bytes at once.
    void write(const QByteArray& bytes, std::optional<unsigned> newBits = std::nullopt) const;

private:
    // Follows m_chosen link by link, as the system does, and holds what it reaches.
    void follow();
    // What the write replaces at the end, as a copy taking its name replaces it.
    Replaced replaced() const;

    QString m_chosen;
    QString m_end;
    bool m_reached = false;
    bool m_exists = false;
    bool m_plain = false;
    bool m_lastLinked = false;  // the chosen name's last part was a link
    FileIdentity m_identity;
    unsigned m_mode = 0;
    unsigned m_group = 0;
    int m_folder = -1;      // the end's folder, held open; -1 when it could not be reached
    int m_folderError = 0;  // why it could not
    QByteArray m_name;      // the end's name in that folder
    int m_file = -1;
};

}  // namespace kv::files
