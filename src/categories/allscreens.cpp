/*
 * Registers the program's dialogs and record screens with the main window's dispatch, and lists
 * the record screen descriptions. The screens that are only a description come from one X-macro
 * list, expanded three times: to declare each description function, to register its address, and
 * to call it for the list. A screen added to the list is therefore declared, registered and
 * described in one place, and its function ScreenDesc name() must be defined in namespace kv in
 * its own file or the link fails. RegisterAllScreens installs the PIN vault, then the forms by
 * name, then the described screens.
 */
#include "categories/allscreens.h"

#include "chrome/registry.h"
#include "dialogs/aboutdialogs.h"
#include "dialogs/logindialogs.h"
#include "lists/frmassetliquidation.h"
#include "lists/frmfamilysequence.h"
#include "lists/frmmedicallog.h"
#include "lists/frmpinsandpasswords.h"
#include "lists/frmwhogetswhat.h"
#include "records/frmattach.h"
#include "records/frmcoverpage.h"
#include "records/frmkinsheaf.h"
#include "records/frmmarriage.h"
#include "records/recordscreen.h"
#include "security/pinvault.h"

// The screens that are a description alone, one line each: the function of that name, in the screen's own
// file, describes it.
#define KV_DESCRIBED_SCREENS(X)                           \
    /* family and career */                               \
    X(frmEducationDesc)                                   \
    X(frmParentsDesc)                                     \
    X(frmEmploymentDesc)                                  \
    X(frmOrganizationsDesc)                               \
    /* personal and banking */                            \
    X(frmMembershipsDesc)                                 \
    X(frmPassportDesc)                                    \
    X(frmResidencesDesc)                                  \
    X(frmMilitaryDesc)                                    \
    X(frmReligionDesc)                                    \
    X(frmSafetyDepositDesc)                               \
    X(frmMoneyMarketsDesc)                                \
    X(frmSavingsAcctDesc)                                 \
    X(frmCheckingAcctDesc)                                \
    X(frmCDsDesc)                                         \
    /* investments */                                     \
    X(frmInvestmentStrategyDesc)                          \
    X(frmAnnuityDesc)                                     \
    X(frmBondsDesc)                                       \
    X(frmBrokerageAcctDesc)                               \
    X(frmMutualFundsDesc)                                 \
    X(frmSavingsBondsDesc)                                \
    X(frmStocksDesc)                                      \
    X(frmTreasuryNotesDesc)                               \
    X(frmOtherSecuritiesDesc)                             \
    /* real estate, property and retirement */            \
    X(frmHomesOwnedDesc)                                  \
    X(frmRentalsDesc)                                     \
    X(frmBusinessSiteDesc)                                \
    X(frmOtherRealEstateDesc)                             \
    X(frmAgSiteDesc)                                      \
    X(frmUndevelopedDesc)                                 \
    X(frmInventoryDesc)                                   \
    X(frmImprovementsDesc)                                \
    X(frmOutbuildingsDesc)                                \
    X(frmRetirementAccountsDesc)                          \
    X(frmVehiclesDesc)                                    \
    X(frmOtherPropertyDesc)                               \
    /* valuables and insurance */                         \
    X(frmAntiquesDesc)                                    \
    X(frmCollectiblesDesc)                                \
    X(frmOtherInsuranceDesc)                              \
    X(frmHomeInsuranceDesc)                               \
    X(frmAutoInsuranceDesc)                               \
    X(frmLifeInsuranceDesc)                               \
    X(frmMedicalInsuranceDesc)                            \
    X(frmDisabilityInsuranceDesc)                         \
    X(frmUmbrellaInsuranceDesc)                           \
    X(frmSupplementalInsuranceDesc)                       \
    /* obligations */                                     \
    X(frmLoansDesc)                                       \
    X(frmMortgagesDesc)                                   \
    X(frmTheyOweYouDesc)                                  \
    X(frmAlimonyDesc)                                     \
    X(frmChildSupportDesc)                                \
    X(frmHomesRentedDesc)                                 \
    X(frmCreditCardsDesc)                                 \
    X(frmSocialSecurityDesc)                              \
    X(frmTaxesDesc)                                       \
    /* contacts, doctors, funeral, legal, shot records */ \
    X(frmContactsDesc)                                    \
    X(frmDoctorsDesc)                                     \
    X(frmFuneralDesc)                                     \
    X(frmLegalDesc)                                       \
    X(frmShotRecordsDesc)

namespace kv {

// Expands to one ScreenDesc name(); declaration per listed screen; the #undef right after keeps
// this helper macro out of later code.
#define KV_DECLARE_SCREEN(describe) ScreenDesc describe();
KV_DESCRIBED_SCREENS(KV_DECLARE_SCREEN)
#undef KV_DECLARE_SCREEN

void RegisterAllScreens() {
    // A change of a member's screen password re-encrypts that member's PINs in the same transaction.
    InstallPinVault();
    // Each form class is registered under a string spelled exactly like the class. frmMarriage,
    // frmKinsheaf and frmCoverPage are registered here as forms, and through their Desc() they
    // also head the list RecordScreenDescriptions returns.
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
    // The category screens that are a description alone.

#define KV_REGISTER_SCREEN(describe) RegisterScreen(&describe);
    // Registers the address of each description function, not a built description, one call per
    // listed screen in list order.
    KV_DESCRIBED_SCREENS(KV_REGISTER_SCREEN)
#undef KV_REGISTER_SCREEN
}

// Builds the list fresh on each call: the three screens with their own classes come first, through
// their static Desc(), then the 59 listed descriptions in list order, 62 in all.
std::vector<ScreenDesc> RecordScreenDescriptions() {
    std::vector<ScreenDesc> all{frmMarriage::Desc(), frmKinsheaf::Desc(), frmCoverPage::Desc()};
#define KV_DESCRIBE_SCREEN(describe) all.push_back(describe());
    KV_DESCRIBED_SCREENS(KV_DESCRIBE_SCREEN)
#undef KV_DESCRIBE_SCREEN
    return all;
}

}  // namespace kv
