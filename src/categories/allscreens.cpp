#include "categories/allscreens.h"

#include "categories/family/frmeducation.h"
#include "categories/family/frmemployment.h"
#include "categories/family/frmorganizations.h"
#include "categories/family/frmparents.h"
#include "core/aboutdialogs.h"
#include "core/logindialogs.h"
#include "core/pinvault.h"
#include "core/registry.h"
#include "records/frmattach.h"
#include "records/frmcoverpage.h"
#include "records/frmkinsheaf.h"
#include "lists/frmassetliquidation.h"
#include "lists/frmfamilysequence.h"
#include "lists/frmmedicallog.h"
#include "lists/frmpinsandpasswords.h"
#include "lists/frmwhogetswhat.h"
#include "records/frmmarriage.h"

namespace kv {

void RegisterAllScreens() {
    // A change of a member's screen password re-encrypts that member's PINs in the same transaction.
    InstallPinVault();
    RegisterForm<frmCategoryListHelp>(QStringLiteral("frmCategoryListHelp"));
    RegisterForm<frmSecurityInfo>(QStringLiteral("frmSecurityInfo"));
    RegisterForm<frmLogin>(QStringLiteral("frmLogin"));
    RegisterForm<frmLoginPIN>(QStringLiteral("frmLoginPIN"));
    RegisterForm<frmChangePassword>(QStringLiteral("frmChangePassword"));
    RegisterForm<frmChangePINPassword>(QStringLiteral("frmChangePINPassword"));
    RegisterForm<frmAttach>(QStringLiteral("frmAttach"));
    RegisterForm<frmMarriage>(QStringLiteral("frmMarriage"));
    RegisterForm<frmKinsheaf>(QStringLiteral("frmKinsheaf"));
    RegisterForm<frmWhoGetsWhat>(QStringLiteral("frmWhoGetsWhat"));
    RegisterForm<frmMedicalLog>(QStringLiteral("frmMedicalLog"));
    RegisterForm<frmAssetLiquidation>(QStringLiteral("frmAssetLiquidation"));
    RegisterForm<frmPinsAndPasswords>(QStringLiteral("frmPinsAndPasswords"));
    RegisterForm<frmFamilySequence>(QStringLiteral("frmFamilySequence"));
    RegisterForm<frmCoverPage>(QStringLiteral("frmCoverPage"));
    RegisterForm<frmEducation>(QStringLiteral("frmEducation"));
    RegisterForm<frmParents>(QStringLiteral("frmParents"));
    RegisterForm<frmEmployment>(QStringLiteral("frmEmployment"));
    RegisterForm<frmOrganizations>(QStringLiteral("frmOrganizations"));
}

}  // namespace kv
