#pragma once
#include "records/recordscreen.h"

namespace kv {

// A member's jobs: employer, position, pay, hire and termination dates, supervisor and benefits.
class frmEmployment : public RecordScreen {
    Q_OBJECT
public:
    frmEmployment();
    static ScreenDesc Desc();
};

}  // namespace kv
