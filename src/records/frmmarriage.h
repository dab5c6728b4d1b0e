#pragma once
#include "records/recordscreen.h"

namespace kv {

// A member's marriages.
class frmMarriage : public RecordScreen {
    Q_OBJECT
public:
    frmMarriage();
    static ScreenDesc Desc();
};

}  // namespace kv
