#pragma once
#include "session/globals.h"

#include <QString>
#include <vector>

namespace kv {

// How a node of the category tree gets its image.
enum class NodeKind {
    Group,       // 2 when a child shows 2
    Help,        // always 1
    Member,      // rows of the selected member in its table (the whole table for the whole family)
    MemberById,  // as Member, on Person.ID
    FamilyWide,  // all rows of its table
    Selection,   // 2 while the node is selected
};

// What a click on a node does.
enum class NodeAction { None, Screen, Dialog, PinScreen, ChangePinPassword };

struct CategoryNode {
    int index;              // 1-based position in the order of adding
    QString key;
    QString text;
    int parent;             // 0 for the root
    QString countTable;     // "" when the node counts nothing
    NodeKind kind;
    NodeAction action;
    QString form;           // the screen or dialog it opens
    int typeFilter;         // the gate counts only rows of this Type; 0 for none
    bool formAccess;        // the field locking is applied when it opens
    bool showMe;            // the screen has no load of its own: ShowMe reads its records at every click
};

// The 83 nodes of the tree, index 1 first.
const std::vector<CategoryNode>& CategoryNodes();
const CategoryNode* FindNode(const QString& key);

// The screen a property screen's request for a child screen opens: the other way into a screen than a node.
QString ChildScreenForm(ChildScreen which);

}  // namespace kv
