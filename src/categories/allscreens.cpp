#include "categories/allscreens.h"

#include "categories/family/frmeducation.h"
#include "categories/family/frmemployment.h"
#include "categories/family/frmorganizations.h"
#include "categories/family/frmparents.h"
#include "core/aboutdialogs.h"
#include "core/registry.h"
#include "records/frmattach.h"
#include "records/frmkinsheaf.h"
#include "records/frmmarriage.h"

namespace kv {

void RegisterAllScreens() {
    RegisterForm<frmCategoryListHelp>(QStringLiteral("frmCategoryListHelp"));
    RegisterForm<frmSecurityInfo>(QStringLiteral("frmSecurityInfo"));
    RegisterForm<frmAttach>(QStringLiteral("frmAttach"));
    RegisterForm<frmMarriage>(QStringLiteral("frmMarriage"));
    RegisterForm<frmKinsheaf>(QStringLiteral("frmKinsheaf"));
    RegisterForm<frmEducation>(QStringLiteral("frmEducation"));
    RegisterForm<frmParents>(QStringLiteral("frmParents"));
    RegisterForm<frmEmployment>(QStringLiteral("frmEmployment"));
    RegisterForm<frmOrganizations>(QStringLiteral("frmOrganizations"));
}

}  // namespace kv
