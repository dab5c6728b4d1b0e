#pragma once
#include "lists/listscreen.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace kv {

// The family's assets in the order they are to be liquidated, each with its directions.
class frmAssetLiquidation : public ListScreen {
    Q_OBJECT
public:
    frmAssetLiquidation();
    static ListDesc Desc();
    static OrderedList List();
};

class frmAssetLiqEdit : public ListEditDialog {
    Q_OBJECT
public:
    frmAssetLiqEdit();
    static DialogDesc Desc();

    QLineEdit* txtSequence;
    QLineEdit* txtAsset;
    QPlainTextEdit* txtDirections;

protected:
    bool Checks() override;
};

}  // namespace kv
