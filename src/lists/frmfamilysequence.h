#pragma once
#include "lists/listscreen.h"

#include <QLineEdit>

namespace kv {

// The members' order, which every member list of the program follows. Members are only moved here:
// the position is typed into the dialog and the whole family is renumbered 1 to n.
class frmFamilySequence : public ListScreen {
    Q_OBJECT
public:
    frmFamilySequence();
    static ListDesc Desc();
    static OrderedList List();

protected:
    void FillDialog(ListEditDialog& dialog, bool adding) override;
};

// The new position of one member; the name and number are shown for reference only.
class frmFamilySeqEdit : public ListEditDialog {
    Q_OBJECT
public:
    frmFamilySeqEdit();
    static DialogDesc Desc();

    QLineEdit* txtSequence;
    QLineEdit* txtLegalName;
    QLineEdit* txtSocSecNum;

protected:
    bool Checks() override;
};

}  // namespace kv
