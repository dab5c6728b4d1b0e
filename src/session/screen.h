#pragma once
#include "platform/form.h"
#include "platform/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <vector>

namespace kv {

// What every data window (record screen, list screen, child screen) offers the rest of the program by
// name: the field arrays that printing, export and access locking walk, the owner controls, the
// pending-changes flag and the entry points the main window calls.
class Screen : public Form {
    Q_OBJECT
public:
    Screen(const QString& name, QWidget* parent = nullptr) : Form(name, true, parent) {}

    // Text boxes (QLineEdit or QPlainTextEdit), indexed like their labels; element 0 is the hidden
    // mirror of the owner's name on the record screens.
    std::vector<QWidget*> txtFields;
    std::vector<QLabel*> lblLabels;
    std::vector<QCheckBox*> chkFields;
    // Element 0 is the owner drop-down on the record screens.
    std::vector<QComboBox*> cbFields;
    QLineEdit* txtOwnerID = nullptr;     // hidden: Person.ID of the shown record's owner
    QLineEdit* txtID = nullptr;          // hidden: ID of the shown record
    QLineEdit* txtParentID = nullptr;    // hidden, child screens: the parent record's ID
    QLineEdit* txtTypeID = nullptr;      // hidden, child screens: the kind of parent record
    QPushButton* cmdAdd = nullptr;

    bool bChange = false;                // typing not yet saved
    QString sSavedName;                  // owner name proposed for a record being added
    QString sTempName;                   // owner text put back by Cancel

    // The screen's common file dialog: settings persist between uses, as one dialog control's did.
    FileDialogRequest cdDialog;

    // Screens without a load of their own read the selection here at every opening.
    virtual bool HasShowMe() const { return false; }
    virtual void ShowMe() {}
    // A row is being added or edited: nothing may reload the screen under it.
    virtual bool EditInProgress() const { return false; }
    // The Add button's action.
    virtual void cmdAdd_Click() {}
    // The screen's own menus, shown in the main window's menu bar while the screen is active.
    virtual QList<QMenu*> Menus() { return {}; }
    // What stands on the main window's menu bar while the screen is active: its menus, and items that
    // run at once.
    virtual QList<QAction*> MenuBarItems() {
        QList<QAction*> items;
        for (QMenu* m : Menus()) items << m->menuAction();
        return items;
    }
};

}  // namespace kv
