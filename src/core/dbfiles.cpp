#include "core/dbfiles.h"

#include "platform/services.h"

namespace kv {

bool StartupRestore() {
    MsgBox(QStringLiteral("No Kinvault database was found.  You must restore a database in order to proceed."), vbOKOnly,
           QString());
    return false;
}

}  // namespace kv
