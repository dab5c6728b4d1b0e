/*
 * Holds the fixed table of the 83 category rows that make up the tree, a lookup from a key to its
 * row, and the form name for each child screen. CategoryNodes builds the table once, on its first
 * call, as a function-local static and returns a const reference, so every caller sees the same
 * rows for the whole run and pointers into the table stay valid. FindNode walks that table in row
 * order to turn a key into its row, and ChildScreenForm maps a ChildScreen value to a form name
 * without looking at the table. Rows of kind Group carry no table, action None and no form; row 58
 * is the only non-Group row with action None, yet it still names a table and heads rows 59 to 65.
 * Some tables back more than one row: Obligations backs rows 58, 60, 61 and 63, and
 * AlimonyChildSupport backs 64 and 65. Only rows 60, 61, 63, 64 and 65 have a nonzero ninth value,
 * and rows that share a table each carry a different one. Nothing here changes after construction,
 * so the functions need no order of calls.
 */
#include "mainwindow/nodes.h"

namespace kv {

// Each row gives, in order: its number, a key, the caption, the number of the row it sits under, a
// table name, a NodeKind, a NodeAction, a form name, a small integer and two flags. Numbers run
// from 1 to 83 without gaps, and row n sits at vector position n-1, which matches the 1-based
// range of the host's m_nodes with slot 0 unused. The fourth value always names an earlier row and
// is 0 only for row 1. So the rows form one tree rooted at row 1, and reading them in order always
// reaches a row's parent first; inserting a row shifts every later number and every reference to
// it.
const std::vector<CategoryNode>& CategoryNodes() {
    // clang-format off: one row per line, as a table reads
    static const std::vector<CategoryNode> nodes = {
        {1, QStringLiteral("r"), QStringLiteral("Kinsheaf"), 0, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {2, QStringLiteral("CategoryListHelp"), QStringLiteral("Click Here for Help"), 1, QStringLiteral(""), NodeKind::Help, NodeAction::Dialog, QStringLiteral("frmCategoryListHelp"), 0, false, false},
        {3, QStringLiteral("Family Member Information"), QStringLiteral("Family Member Information"), 1, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {4, QStringLiteral("Birth"), QStringLiteral("Birth Information"), 3, QStringLiteral("Person"), NodeKind::MemberById, NodeAction::Screen, QStringLiteral("frmKinsheaf"), 0, false, false},
        {5, QStringLiteral("Education"), QStringLiteral("Education"), 3, QStringLiteral("Education"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmEducation"), 0, true, false},
        {6, QStringLiteral("Marriage"), QStringLiteral("Marriage"), 3, QStringLiteral("Marriage"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmMarriage"), 0, true, false},
        {7, QStringLiteral("Memberships"), QStringLiteral("Memberships"), 3, QStringLiteral("Memberships"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmMemberships"), 0, true, false},
        {8, QStringLiteral("Military"), QStringLiteral("Military"), 3, QStringLiteral("MilitaryService"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmMilitary"), 0, true, false},
        {9, QStringLiteral("Parents"), QStringLiteral("Parents"), 3, QStringLiteral("Parents"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmParents"), 0, true, false},
        {10, QStringLiteral("Passports"), QStringLiteral("Passports/Citizenship"), 3, QStringLiteral("Passports"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmPassport"), 0, true, false},
        {11, QStringLiteral("PINsPasswords"), QStringLiteral("PINs And Passwords"), 3, QStringLiteral("PIN_Password"), NodeKind::Member, NodeAction::PinScreen, QStringLiteral("frmPinsAndPasswords"), 0, false, false},
        {12, QStringLiteral("Religious"), QStringLiteral("Religious"), 3, QStringLiteral("ReligiousPreference"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmReligion"), 0, true, false},
        {13, QStringLiteral("Residences"), QStringLiteral("Residences"), 3, QStringLiteral("Residences"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmResidences"), 0, true, false},
        {14, QStringLiteral("EmploymentInfo"), QStringLiteral("Career Information"), 1, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {15, QStringLiteral("Employment"), QStringLiteral("Employment"), 14, QStringLiteral("Employers"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmEmployment"), 0, true, false},
        {16, QStringLiteral("Organizations"), QStringLiteral("Professional Organizations"), 14, QStringLiteral("Organizations"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmOrganizations"), 0, true, false},
        {17, QStringLiteral("Financial Information"), QStringLiteral("Financial Information"), 1, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {18, QStringLiteral("Assets"), QStringLiteral("Assets"), 17, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {19, QStringLiteral("Banking"), QStringLiteral("Banking"), 18, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {20, QStringLiteral("CDs"), QStringLiteral("CDs"), 19, QStringLiteral("CDs"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmCDs"), 0, true, false},
        {21, QStringLiteral("Checking"), QStringLiteral("Checking"), 19, QStringLiteral("CheckingAccounts"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmCheckingAcct"), 0, true, false},
        {22, QStringLiteral("MoneyMarkets"), QStringLiteral("Money Markets"), 19, QStringLiteral("MoneyMarkets"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmMoneyMarkets"), 0, true, false},
        {23, QStringLiteral("Savings"), QStringLiteral("Savings"), 19, QStringLiteral("SavingsAccounts"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmSavingsAcct"), 0, true, false},
        {24, QStringLiteral("SafeDeposit"), QStringLiteral("Safe Deposit Box"), 19, QStringLiteral("SafetyDeposit"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmSafetyDeposit"), 0, true, false},
        {25, QStringLiteral("Investments"), QStringLiteral("Investments"), 18, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {26, QStringLiteral("InvestmentStrategy"), QStringLiteral("Investment Strategy"), 25, QStringLiteral("InvestmentStrategy"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmInvestmentStrategy"), 0, true, false},
        {27, QStringLiteral("Annuities"), QStringLiteral("Annuities"), 25, QStringLiteral("Annuities"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmAnnuity"), 0, true, false},
        {28, QStringLiteral("Bonds"), QStringLiteral("Bonds"), 25, QStringLiteral("Bonds"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmBonds"), 0, true, false},
        {29, QStringLiteral("BrokerageAcct"), QStringLiteral("Brokerage Account"), 25, QStringLiteral("BrokerageAccount"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmBrokerageAcct"), 0, true, false},
        {30, QStringLiteral("MutualFunds"), QStringLiteral("Mutual Funds"), 25, QStringLiteral("MutualFunds"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmMutualFunds"), 0, true, false},
        {31, QStringLiteral("SavingsBonds"), QStringLiteral("Savings Bonds"), 25, QStringLiteral("SavingsBonds"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmSavingsBonds"), 0, true, false},
        {32, QStringLiteral("Stocks"), QStringLiteral("Stocks"), 25, QStringLiteral("Stocks"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmStocks"), 0, true, false},
        {33, QStringLiteral("TreasuryNotes"), QStringLiteral("Treasury Notes"), 25, QStringLiteral("TreasuryNotes"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmTreasuryNotes"), 0, true, false},
        {34, QStringLiteral("OtherSecurities"), QStringLiteral("Other Investments"), 25, QStringLiteral("OtherSecurities"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmOtherSecurities"), 0, true, false},
        {35, QStringLiteral("RealEstate"), QStringLiteral("Real Estate"), 18, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {36, QStringLiteral("AgLand"), QStringLiteral("Ag Land"), 35, QStringLiteral("AgRealEstate"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmAgSite"), 0, true, false},
        {37, QStringLiteral("BusinessSite"), QStringLiteral("Business Site"), 35, QStringLiteral("BusinessRealEstate"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmBusinessSite"), 0, true, false},
        {38, QStringLiteral("Home"), QStringLiteral("Home(s)"), 35, QStringLiteral("HomeOwned"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmHomesOwned"), 0, true, false},
        {39, QStringLiteral("Rentals"), QStringLiteral("Rentals"), 35, QStringLiteral("RentalRealEstate"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmRentals"), 0, true, false},
        {40, QStringLiteral("Undeveloped"), QStringLiteral("Undeveloped"), 35, QStringLiteral("UndevelopedRealEstate"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmUndeveloped"), 0, true, false},
        {41, QStringLiteral("OtherRealEstate"), QStringLiteral("Other Real Estate"), 35, QStringLiteral("OtherRealEstate"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmOtherRealEstate"), 0, true, false},
        {42, QStringLiteral("Antiques"), QStringLiteral("Antiques"), 18, QStringLiteral("Antiques"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmAntiques"), 0, true, false},
        {43, QStringLiteral("Collectibles"), QStringLiteral("Collectibles"), 18, QStringLiteral("Collectibles"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmCollectibles"), 0, true, false},
        {44, QStringLiteral("OtherProperty"), QStringLiteral("Personal Property"), 18, QStringLiteral("OtherProperty"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmOtherProperty"), 0, true, false},
        {45, QStringLiteral("Retirement"), QStringLiteral("Retirement Accounts"), 18, QStringLiteral("RetirementAccounts"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmRetirementAccounts"), 0, true, false},
        {46, QStringLiteral("Vehicles"), QStringLiteral("Vehicles"), 18, QStringLiteral("Vehicles"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmVehicles"), 0, true, false},
        {47, QStringLiteral("AssetLiquidation"), QStringLiteral("Asset Liquidation"), 17, QStringLiteral("AssetLiquidation"), NodeKind::FamilyWide, NodeAction::Screen, QStringLiteral("frmAssetLiquidation"), 0, false, false},
        {48, QStringLiteral("Insurance"), QStringLiteral("Insurance"), 17, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {49, QStringLiteral("Auto"), QStringLiteral("Auto"), 48, QStringLiteral("AutoInsurance"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmAutoInsurance"), 0, true, false},
        {50, QStringLiteral("Disability"), QStringLiteral("Disability"), 48, QStringLiteral("DisabilityInsurance"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmDisabilityInsurance"), 0, true, false},
        {51, QStringLiteral("HomeOwners"), QStringLiteral("Home Owners"), 48, QStringLiteral("HomeInsurance"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmHomeInsurance"), 0, true, true},
        {52, QStringLiteral("Life"), QStringLiteral("Life"), 48, QStringLiteral("LifeInsurance"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmLifeInsurance"), 0, true, false},
        {53, QStringLiteral("Medical"), QStringLiteral("Medical"), 48, QStringLiteral("MedicalInsurance"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmMedicalInsurance"), 0, true, false},
        {54, QStringLiteral("Supplemental"), QStringLiteral("Supplemental"), 48, QStringLiteral("SupplementalInsurance"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmSupplementalInsurance"), 0, true, false},
        {55, QStringLiteral("Umbrella"), QStringLiteral("Umbrella"), 48, QStringLiteral("UmbrellaInsurance"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmUmbrellaInsurance"), 0, true, false},
        {56, QStringLiteral("OtherInsurance"), QStringLiteral("Other Insurance"), 48, QStringLiteral("OtherInsurance"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmOtherInsurance"), 0, true, false},
        {57, QStringLiteral("Legal"), QStringLiteral("Legal Matters"), 17, QStringLiteral("LegalInfo"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmLegal"), 0, true, false},
        {58, QStringLiteral("Obligations"), QStringLiteral("Obligations"), 17, QStringLiteral("Obligations"), NodeKind::Member, NodeAction::None, QStringLiteral(""), 0, false, false},
        {59, QStringLiteral("CreditCards"), QStringLiteral("Credit Cards"), 58, QStringLiteral("CreditCards"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmCreditCards"), 0, true, false},
        {60, QStringLiteral("Loans"), QStringLiteral("Loans"), 58, QStringLiteral("Obligations"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmLoans"), 3, true, true},
        {61, QStringLiteral("Mortgages"), QStringLiteral("Mortgages"), 58, QStringLiteral("Obligations"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmMortgages"), 4, true, true},
        {62, QStringLiteral("Renter"), QStringLiteral("Rent"), 58, QStringLiteral("HomeRented"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmHomesRented"), 0, true, false},
        {63, QStringLiteral("TheyOweYou"), QStringLiteral("They Owe You"), 58, QStringLiteral("Obligations"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmTheyOweYou"), 2, true, true},
        {64, QStringLiteral("Alimony"), QStringLiteral("Alimony"), 58, QStringLiteral("AlimonyChildSupport"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmAlimony"), 1, true, true},
        {65, QStringLiteral("ChildSupport"), QStringLiteral("Child Support"), 58, QStringLiteral("AlimonyChildSupport"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmChildSupport"), 2, true, true},
        {66, QStringLiteral("SocSec"), QStringLiteral("Social Security"), 17, QStringLiteral("SocialSecurity"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmSocialSecurity"), 0, true, false},
        {67, QStringLiteral("Taxes"), QStringLiteral("Taxes"), 17, QStringLiteral("Taxes"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmTaxes"), 0, true, false},
        {68, QStringLiteral("Medical Information"), QStringLiteral("Medical Information"), 1, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {69, QStringLiteral("Doctors"), QStringLiteral("Doctors"), 68, QStringLiteral("Doctors"), NodeKind::FamilyWide, NodeAction::Screen, QStringLiteral("frmDoctors"), 0, true, false},
        {70, QStringLiteral("MedicalLog"), QStringLiteral("Medical Log"), 68, QStringLiteral("MedicalLog"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmMedicalLog"), 0, false, false},
        {71, QStringLiteral("ShotRecords"), QStringLiteral("Shot Records"), 68, QStringLiteral("ShotRecords"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmShotRecords"), 0, true, false},
        {72, QStringLiteral("In Case of Loss"), QStringLiteral("In Case of Loss"), 1, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {73, QStringLiteral("AssetLiquidation1"), QStringLiteral("Asset Liquidation"), 72, QStringLiteral("AssetLiquidation"), NodeKind::FamilyWide, NodeAction::Screen, QStringLiteral("frmAssetLiquidation"), 0, false, false},
        {74, QStringLiteral("Funeral"), QStringLiteral("Funeral"), 72, QStringLiteral("Funeral"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmFuneral"), 0, true, false},
        {75, QStringLiteral("Legal1"), QStringLiteral("Legal Matters"), 72, QStringLiteral("LegalInfo"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmLegal"), 0, true, false},
        {76, QStringLiteral("SafeDeposit1"), QStringLiteral("Safe Deposit Box"), 72, QStringLiteral("SafetyDeposit"), NodeKind::Member, NodeAction::Screen, QStringLiteral("frmSafetyDeposit"), 0, true, false},
        {77, QStringLiteral("WhoGetsWhat"), QStringLiteral("Who Gets What"), 72, QStringLiteral("WhoGetsWhat"), NodeKind::FamilyWide, NodeAction::Screen, QStringLiteral("frmWhoGetsWhat"), 0, false, false},
        {78, QStringLiteral("Security"), QStringLiteral("Security"), 1, QStringLiteral(""), NodeKind::Group, NodeAction::None, QStringLiteral(""), 0, false, false},
        {79, QStringLiteral("SecurityInfo"), QStringLiteral("Security Information"), 78, QStringLiteral(""), NodeKind::Selection, NodeAction::Dialog, QStringLiteral("frmSecurityInfo"), 0, false, false},
        {80, QStringLiteral("LogIn"), QStringLiteral("Log In"), 78, QStringLiteral(""), NodeKind::Selection, NodeAction::Dialog, QStringLiteral("frmLogin"), 0, false, false},
        {81, QStringLiteral("ChangeMainPassword"), QStringLiteral("Change Main Password"), 78, QStringLiteral(""), NodeKind::Selection, NodeAction::Dialog, QStringLiteral("frmChangePassword"), 0, false, false},
        {82, QStringLiteral("ChangePINPassword"), QStringLiteral("Change PIN/Password Screen Password"), 78, QStringLiteral(""), NodeKind::Selection, NodeAction::ChangePinPassword, QStringLiteral("frmChangePINPassword"), 0, false, false},
        {83, QStringLiteral("Contacts"), QStringLiteral("Address File/Contacts"), 1, QStringLiteral("Contacts"), NodeKind::FamilyWide, NodeAction::Screen, QStringLiteral("frmContacts"), 0, true, false},
    };
    // clang-format on
    return nodes;
}

// Scans the rows in order and returns the first one whose key equals the argument exactly, in a
// case-sensitive QString comparison, or nullptr when no key matches, as for a misspelled key.
// Every key in the table is distinct, so the first match is the only one. Captions, forms and
// tables do repeat: rows 24 and 76 (keys SafeDeposit and SafeDeposit1) share caption, table and
// form, as do 57/75 and 47/73. So only the key picks out one row. The returned pointer refers into
// the static table, lives for the whole run and is not owned by the caller.
const CategoryNode* FindNode(const QString& key) {
    // The loop binds each row by const reference, so the address returned on a match is that of
    // the element inside the table, not of a temporary copy.
    for (const CategoryNode& n : CategoryNodes())
        if (n.key == key) return &n;
    // Reached only when no row's key matched; a caller must test for nullptr before using the
    // result, because nothing here falls back to a default row.
    return nullptr;
}

// Returns the form that shows the given child screen. The three names it yields appear nowhere
// among the table's form names, so these screens cannot be reached through FindNode or the rows.
QString ChildScreenForm(ChildScreen which) {
    // Each case returns at once, so none falls into the next. Adding an enumerator without a case
    // here sends that value to the empty result below instead of to a form.
    switch (which) {
    // Inventory, Improvements and Outbuildings each map to one fixed name, and the mapping does
    // not depend on the caption, type, parent or person passed to the host's matching Show*Screen
    // methods.
    case ChildScreen::Inventory: return QStringLiteral("frmInventory");
    case ChildScreen::Improvements: return QStringLiteral("frmImprovements");
    case ChildScreen::Outbuildings: return QStringLiteral("frmOutbuildings");
    }
    // A ChildScreen value outside the three cases, such as one cast from an out-of-range integer,
    // leaves the switch and gets a default-constructed QString. That string is both null and
    // empty, and it is the only result of this function that names no form.
    return QString();
}

}  // namespace kv
