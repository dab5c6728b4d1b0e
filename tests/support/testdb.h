#pragma once
#include "db/connection.h"

#include <QTemporaryDir>
#include <memory>

namespace kvtest {

// A household database in a temporary folder, built from the program's schema.
class TestDb {
public:
    TestDb();
    kv::Connection& conn() { return *m_conn; }
    QString path() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    // Adds a member and returns its ID.
    qint64 addPerson(const QString& name, int seq);
    void reopen();

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<kv::Connection> m_conn;
};

}  // namespace kvtest
