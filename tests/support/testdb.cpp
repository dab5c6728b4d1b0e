#include "support/testdb.h"

namespace kvtest {

// Creates a fresh database file in the temporary folder and opens it. m_dir is declared before
// m_path, so it exists when m_path is built from it.
TestDb::TestDb() : m_path(m_dir.filePath(QStringLiteral("Kinvault.mdb"))) {
    kv::Connection::create(m_path);
    m_conn = kv::Connection::open(m_path);
}

qint64 TestDb::addPerson(const QString& name, int seq) {
    m_conn->execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES (?, ?)"), {name, seq});
    return m_conn->lastInsertId();
}

void TestDb::reopen() {
    // The old connection is closed before the file is opened again, so only one connection is open
    // at a time.
    m_conn.reset();
    m_conn = kv::Connection::open(m_path);
}

}  // namespace kvtest
