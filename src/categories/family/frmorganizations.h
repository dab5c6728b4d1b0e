#pragma once
#include "records/recordscreen.h"

namespace kv {

// The professional organizations a member belongs to: address, contact, dues and what membership brings.
class frmOrganizations : public RecordScreen {
    Q_OBJECT
public:
    frmOrganizations();
    static ScreenDesc Desc();
};

}  // namespace kv
