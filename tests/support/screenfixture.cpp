/*
 * Builds a household on a temporary program folder. It inserts members into Person with Seq
 * numbered from 1, logs in, and selects the whole family. It then replaces the main window's hooks
 * with lambdas that record into the fixture's fields, so tests can inspect what a screen asked of
 * the main window. personEntries and personIds stay parallel, with index 0 standing for "Whole
 * Family" and id 0.
 */
#include "support/screenfixture.h"

#include "session/globals.h"

namespace kvtest {

Household::Household(const QStringList& members) : TempProgramFolder(true) {
    int seq = 1;
    // The 0 pairs with the "Whole Family" entry, so personIds lines up with personEntries.
    personIds << 0;
    for (const QString& m : members) {
        kv::Db().execute(QStringLiteral("INSERT INTO Person (LegalName, Seq) VALUES (?, ?)"), {m, seq++});
        // last_insert_rowid is read right after each insert, giving that member's ID.
        personIds << kv::Db().scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    kv::gbLoggedIn = true;
    personEntries = QStringList{QStringLiteral("Whole Family")} + members;
    select(QString());
    auto& h = kv::MainWindow();
    h.setTreeEnabled = [this](bool on) { treeEnabled = on; };
    h.setAddMemberEnabled = [this](bool on) { addMemberEnabled = on; };
    h.unload = [this] { ++unloadRequests; };
    h.personText = [this] { return personText; };
    h.setPersonText = [this](const QString& text) { personText = text; };
    h.clearPersonSelection = [this] {
        personText.clear();
        personFocused = true;
    };
    h.addPersonEntry = [this](qint64 member, const QString& name) {
        personEntries << name;
        personIds << member;
    };
    h.removePersonEntry = [this](qint64 member) {
        // The search starts at 1, so the Whole Family entry is never removed. A missing member
        // gives -1, so i <= 0 means there is nothing to remove.
        const qsizetype i = personIds.indexOf(member, 1);
        if (i <= 0) return;
        personEntries.removeAt(i);
        personIds.removeAt(i);
    };
    h.renamePersonEntry = [this](qint64 member, const QString& to) {
        const qsizetype i = personIds.indexOf(member, 1);
        if (i > 0) personEntries[i] = to;
    };
    h.setNormalLayout = [this] { firstRunLayout = false; };
    h.refreshAllImages = [this] { ++imageRefreshes; };
}

// Resetting to default hooks drops the lambdas that capture this, which would otherwise outlive
// the fixture.
Household::~Household() { kv::MainWindow() = kv::MainWindowHooks{}; }

qint64 Household::id(const QString& member) const {
    // The ID is looked up by LegalName in the database on each call, not taken from personIds.
    return kv::Db().scalar(QStringLiteral("SELECT ID FROM Person WHERE LegalName = ?"), {member}).toLongLong();
}

void Household::select(const QString& member) {
    kv::gbWholeFamily = member.isEmpty();
    kv::gsPersonName = member.isEmpty() ? QStringLiteral("Whole Family") : member;
    // The member's ID is cast to qint32 for giPersonID; the whole family uses 0.
    kv::giPersonID = member.isEmpty() ? 0 : static_cast<qint32>(id(member));
    // Updating personText as well makes the selector show the choice, as the main window would.
    personText = kv::gsPersonName;
}

QStringList Household::titles() const {
    QStringList t;
    for (const auto& b : boxes.boxes) t << b.title;
    return t;
}

}  // namespace kvtest
