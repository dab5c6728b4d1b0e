#pragma once
#include "records/recordscreen.h"

namespace kv {

// The schools a member attended, one record per school.
class frmEducation : public RecordScreen {
    Q_OBJECT
public:
    frmEducation();
    static ScreenDesc Desc();
};

}  // namespace kv
