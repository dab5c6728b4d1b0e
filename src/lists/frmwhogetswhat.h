#pragma once
#include "lists/listscreen.h"

#include <QPlainTextEdit>

namespace kv {

// Which item is meant for whom; one list for the whole family.
class frmWhoGetsWhat : public ListScreen {
    Q_OBJECT
public:
    frmWhoGetsWhat();
    static ListDesc Desc();
};

class frmWhoGetsWhatEdit : public ListEditDialog {
    Q_OBJECT
public:
    frmWhoGetsWhatEdit();
    static DialogDesc Desc();
    QPlainTextEdit* txtItem;
    QPlainTextEdit* txtPerson;
};

}  // namespace kv
