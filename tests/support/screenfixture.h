#pragma once
#include "support/programfolder.h"

#include <QString>
#include <QStringList>

namespace kvtest {

// A program folder with a household: members added by name (Seq in the order given), logged in, the
// main window's hooks recorded instead of a real main window.
class Household : public TempProgramFolder {
public:
    explicit Household(const QStringList& members = {QStringLiteral("Ann Smith"), QStringLiteral("Bob Smith")});
    ~Household();
    qint64 id(const QString& member) const;
    // Selects one member as the main window does, or the whole family for an empty name; the selector
    // shows the choice.
    void select(const QString& member);
    bool treeEnabled = true;
    bool addMemberEnabled = true;
    int unloadRequests = 0;
    // The member selector: its list ("Whole Family" and the members) and the text it shows.
    QStringList personEntries;
    QList<qint64> personIds;         // the member of each entry (0: "Whole Family")
    QString personText;
    bool personFocused = false;
    bool firstRunLayout = false;     // set by a test; the normal layout hook clears it
    int imageRefreshes = 0;
    QStringList titles() const;      // titles of the boxes shown so far
};

}  // namespace kvtest
