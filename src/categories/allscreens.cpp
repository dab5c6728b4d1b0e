#include "categories/allscreens.h"

#include "core/aboutdialogs.h"
#include "core/registry.h"
#include "records/frmattach.h"
#include "records/frmcoverpage.h"
#include "records/frmkinsheaf.h"
#include "lists/frmassetliquidation.h"
#include "lists/frmmedicallog.h"
#include "lists/frmwhogetswhat.h"
#include "records/frmmarriage.h"

namespace kv {

void RegisterAllScreens() {
    RegisterForm<frmCategoryListHelp>(QStringLiteral("frmCategoryListHelp"));
    RegisterForm<frmSecurityInfo>(QStringLiteral("frmSecurityInfo"));
    RegisterForm<frmAttach>(QStringLiteral("frmAttach"));
    RegisterForm<frmMarriage>(QStringLiteral("frmMarriage"));
    RegisterForm<frmKinsheaf>(QStringLiteral("frmKinsheaf"));
    RegisterForm<frmWhoGetsWhat>(QStringLiteral("frmWhoGetsWhat"));
    RegisterForm<frmMedicalLog>(QStringLiteral("frmMedicalLog"));
    RegisterForm<frmAssetLiquidation>(QStringLiteral("frmAssetLiquidation"));
    RegisterForm<frmCoverPage>(QStringLiteral("frmCoverPage"));
}

}  // namespace kv
