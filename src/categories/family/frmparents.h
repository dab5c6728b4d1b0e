#pragma once
#include "records/recordscreen.h"

namespace kv {

// A member's parents: father and mother with their addresses, states and phones, one set per record.
class frmParents : public RecordScreen {
    Q_OBJECT
public:
    frmParents();
    static ScreenDesc Desc();
};

}  // namespace kv
