#include "support/screenfixture.h"

#include "core/globals.h"

namespace kvtest {

Household::Household(const QStringList& members) : TempProgramFolder(true) {
    int seq = 1;
    for (const QString& m : members)
        kv::Db().execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES (?, ?)"), {m, seq++});
    kv::gbLoggedIn = true;
    select(QString());
    auto& h = kv::MainWindow();
    h.setTreeEnabled = [this](bool on) { treeEnabled = on; };
    h.setAddMemberEnabled = [this](bool on) { addMemberEnabled = on; };
    h.unload = [this] { ++unloadRequests; };
}

Household::~Household() { kv::MainWindow() = kv::MainWindowHooks{}; }

qint64 Household::id(const QString& member) const {
    return kv::Db().scalar(QStringLiteral("SELECT ID FROM Person WHERE LegalName = ?"), {member}).toLongLong();
}

void Household::select(const QString& member) {
    kv::gbWholeFamily = member.isEmpty();
    kv::gsPersonName = member.isEmpty() ? QStringLiteral("Whole Family") : member;
    kv::giPersonID = member.isEmpty() ? 0 : static_cast<qint32>(id(member));
}

QStringList Household::titles() const {
    QStringList t;
    for (const auto& b : boxes.boxes) t << b.title;
    return t;
}

}  // namespace kvtest
