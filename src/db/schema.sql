-- The household database. Every table of the program; opening an older file adds what it lacks.
--
-- Declared types drive value conversion in the program: TEXT text, DATE an ISO date (YYYY-MM-DD) as
-- text, REAL money and fractional numbers, INTEGER whole numbers and identifiers, BOOLEAN Yes/No as 0/1.
-- IDs are AUTOINCREMENT so a deleted row's ID never comes back and inherits its attachments or children.
-- No foreign keys and no NOT NULL: the screens do the checking, and files written by older builds
-- must keep loading as they are.

-- Family members; every per-member table points here through PersonID.
-- Seq is the family order; only the family-sequence screen numbers it, so a new member has none yet.
CREATE TABLE IF NOT EXISTS Person (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Seq INTEGER,
  LegalName TEXT,
  BirthDate DATE,
  Sex TEXT,
  BirthCity TEXT,
  BirthCounty TEXT,
  BirthState TEXT,
  BirthCountry TEXT,
  SocSecNum TEXT,
  BirthCertLoc TEXT,
  Comment TEXT,
  SocSecNumChange BOOLEAN,
  WasAdopted BOOLEAN,
  IsMinor BOOLEAN,
  InSchool BOOLEAN,
  LegalNameChange BOOLEAN,
  OrganDonorCard BOOLEAN
);
CREATE INDEX IF NOT EXISTS Person_Seq ON Person(Seq);
-- Owners typed on the screens are resolved to a member by name.
CREATE INDEX IF NOT EXISTS Person_LegalName ON Person(LegalName);

-- Marriages of a member, with where the licence and the death and divorce papers are kept.
CREATE TABLE IF NOT EXISTS Marriage (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  MarriedTo TEXT,
  "Date" DATE,
  PerformedBy TEXT,
  Status TEXT,
  City TEXT,
  County TEXT,
  State TEXT,
  DeathDate DATE,
  DivorceDate DATE,
  LicenseLoc TEXT,
  DeathCertLoc TEXT,
  DivorcePaperLoc TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS Marriage_PersonID ON Marriage(PersonID);

-- Documents attached to any record: BugNum is the record's attachment key ("Mar_3_17"), SeqNum the
-- document's number within it, fileName the copy kept in the Attachments folder.
CREATE TABLE IF NOT EXISTS Attachments (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  BugNum TEXT,
  SeqNum INTEGER,
  fileName TEXT,
  filePath TEXT,
  FileType TEXT,
  fileDesc TEXT,
  OldFileName TEXT
);
CREATE INDEX IF NOT EXISTS Attachments_BugNum ON Attachments(BugNum);

-- The family's cover page texts; family-wide. Date is whatever the user typed ("Spring 2004"),
-- so it is text, not a date.
CREATE TABLE IF NOT EXISTS CoverPage (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Heading1 TEXT,
  SubHeading1 TEXT,
  Heading2 TEXT,
  SubHeading2 TEXT,
  "Date" TEXT
);

-- A member's PINs, user names and passwords in the member's own order, and the member's password
-- for the PINs screen (the row whose Account is "PINs And Passwords Screen"). PIN_Password is never
-- stored plain; Encrypted says in which form it is held: "X2" encrypted under the member's key and
-- bound to the member, the row's ID and the column (the value carries its salt and nonce), "H1" the
-- screen password's hash; "X1" (encrypted, bound to nothing), "PT" and anything else are the forms
-- older versions wrote.
CREATE TABLE IF NOT EXISTS PIN_Password (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Seq INTEGER,
  Account TEXT,
  UserName TEXT,
  PIN_Password TEXT,
  PersonID INTEGER,
  Encrypted TEXT
);
CREATE INDEX IF NOT EXISTS PIN_Password_PersonID ON PIN_Password(PersonID);

-- State names for the State drop-downs; the program fills it when it makes a database.
CREATE TABLE IF NOT EXISTS LUStates (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT
);

-- Treatments of a member: patient, treating doctor (a Doctors row), dates and description.
CREATE TABLE IF NOT EXISTS MedicalLog (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  MedicalID INTEGER,
  TreatmentStartDate DATE,
  TreatmentEndDate DATE,
  Description TEXT
);
CREATE INDEX IF NOT EXISTS MedicalLog_PersonID ON MedicalLog(PersonID);

-- Which item goes to whom; family-wide.
CREATE TABLE IF NOT EXISTS WhoGetsWhat (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Item TEXT,
  Person TEXT
);

-- Assets in the order they are to be liquidated, with directions; family-wide.
CREATE TABLE IF NOT EXISTS AssetLiquidation (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Seq INTEGER,
  Asset TEXT,
  Directions TEXT
);

-- Schools a member attended. DegreeDate is free text: the screen takes it as typed. The years take any
-- number typed, so they are REAL like every other number column.
CREATE TABLE IF NOT EXISTS Education (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  School TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  StartYear REAL,
  EndYear REAL,
  HighestGrade TEXT,
  DegreeAwarded TEXT,
  AreaOfStudy TEXT,
  DegreeDate TEXT,
  DiplomaLoc TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS Education_PersonID ON Education(PersonID);

-- A member's father and mother; the member is the child.
CREATE TABLE IF NOT EXISTS Parents (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  FatherName TEXT,
  FatherAddr1 TEXT,
  FatherCity TEXT,
  FatherState TEXT,
  FatherZip TEXT,
  FatherEmail TEXT,
  FatherPhone TEXT,
  FatherCellPhone TEXT,
  FatherWorkPhone TEXT,
  MotherName TEXT,
  MotherAddr1 TEXT,
  MotherCity TEXT,
  MotherState TEXT,
  MotherZip TEXT,
  MotherEmail TEXT,
  MotherPhone TEXT,
  MotherCellPhone TEXT,
  MotherWorkPhone TEXT,
  ParentComment TEXT,
  FatherAlive BOOLEAN,
  FatherMotherTogether BOOLEAN,
  MotherAlive BOOLEAN
);
CREATE INDEX IF NOT EXISTS Parents_PersonID ON Parents(PersonID);

-- A member's jobs, pay and benefits.
CREATE TABLE IF NOT EXISTS Employers (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Employer TEXT,
  WorkPhone TEXT,
  WorkAddr TEXT,
  WorkCity TEXT,
  WorkState TEXT,
  WorkZip TEXT,
  "Position" TEXT,
  AnnualSalary REAL,
  HowOftenPaid TEXT,
  HireDate DATE,
  TerminationDate DATE,
  Supervisor TEXT,
  SupervisorPosition TEXT,
  PersonnelContact TEXT,
  PersonnelPhone TEXT,
  Comment TEXT,
  "Current" BOOLEAN,
  ShortTermDisability BOOLEAN,
  RetirementPlan BOOLEAN,
  MajorMedical BOOLEAN,
  Health BOOLEAN,
  Life BOOLEAN,
  LongTermDisability BOOLEAN,
  Dental BOOLEAN,
  Vision BOOLEAN,
  OtherBenefits BOOLEAN
);
CREATE INDEX IF NOT EXISTS Employers_PersonID ON Employers(PersonID);

-- Professional organizations a member belongs to, dues and what membership brings.
CREATE TABLE IF NOT EXISTS Organizations (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Organization TEXT,
  LocalBranch TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Contact TEXT,
  Phone TEXT,
  Dues REAL,
  DuesPer TEXT,
  Comment TEXT,
  Professional BOOLEAN,
  "Local" BOOLEAN,
  Life BOOLEAN,
  Retirement BOOLEAN,
  Health BOOLEAN,
  MajorMedical BOOLEAN,
  ShortTermDisability BOOLEAN,
  CreditUnion BOOLEAN,
  Dental BOOLEAN,
  Vision BOOLEAN,
  Other BOOLEAN,
  LongTermDisability BOOLEAN,
  LongTermCare BOOLEAN
);
CREATE INDEX IF NOT EXISTS Organizations_PersonID ON Organizations(PersonID);

-- The family's doctors; family-wide. The medical log refers to a doctor by ID and shows Name.
CREATE TABLE IF NOT EXISTS Doctors (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Clinic TEXT,
  PracticeType TEXT,
  AddrLine TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  OfficePhone TEXT,
  EmergencyPhone TEXT,
  Fax TEXT,
  Comment TEXT
);
-- The doctors screen and the medical log read the doctors in name order and find one by name.
CREATE INDEX IF NOT EXISTS Doctors_Name ON Doctors(Name);

-- ---------------------------------------------------------------------------------------------
-- Family and career

-- Clubs and associations a member belongs to.
CREATE TABLE IF NOT EXISTS Memberships (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  OrgName TEXT,
  OrgType TEXT,
  Contact TEXT,
  Phone TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  MemIDNum TEXT,
  Standing TEXT,
  Dues REAL,
  DuesPer TEXT,
  ExpirationDate DATE,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS Memberships_PersonID ON Memberships(PersonID);

-- A member's military service. The dates of entry and discharge are free text ("Spring 1968").
CREATE TABLE IF NOT EXISTS MilitaryService (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  MilitaryBranch TEXT,
  RankAchieved TEXT,
  ServiceNumber TEXT,
  DateEntered TEXT,
  DateDischarged TEXT,
  AwardsMedals TEXT,
  PlacesServed TEXT,
  DischargeDocLoc TEXT,
  CommentVetBenefits TEXT
);
CREATE INDEX IF NOT EXISTS MilitaryService_PersonID ON MilitaryService(PersonID);

-- A member's passports and citizenship.
CREATE TABLE IF NOT EXISTS Passports (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Citizenship TEXT,
  ResAlienCardExpDate DATE,
  ImmigrationDocsLoc TEXT,
  PassportIDNumber TEXT,
  DateIssued DATE,
  DateExpired DATE,
  PassportLoc TEXT,
  CitizenshipComment TEXT,
  Native BOOLEAN,
  Immigrant BOOLEAN,
  Passport BOOLEAN
);
CREATE INDEX IF NOT EXISTS Passports_PersonID ON Passports(PersonID);

-- A member's religious preference.
CREATE TABLE IF NOT EXISTS ReligiousPreference (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  ReligiousPreference TEXT,
  LocalChurch TEXT,
  ChurchLeaderName TEXT,
  ChurchLeaderAddr TEXT,
  ChurchLeaderCity TEXT,
  ChurchLeaderState TEXT,
  ChurchLeaderZip TEXT,
  ChurchLeaderPhone TEXT,
  ChurchPhone TEXT,
  ReligiousComment TEXT
);
CREATE INDEX IF NOT EXISTS ReligiousPreference_PersonID ON ReligiousPreference(PersonID);

-- Places a member has lived.
CREATE TABLE IF NOT EXISTS Residences (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  AddrLine TEXT,
  AddrCity TEXT,
  AddrState TEXT,
  AddrZip TEXT,
  HomePhone TEXT,
  CellPhone TEXT,
  WorkPhone TEXT,
  Email TEXT,
  Comment TEXT,
  PrimaryResidence BOOLEAN
);
CREATE INDEX IF NOT EXISTS Residences_PersonID ON Residences(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Banking

-- Checking accounts.
CREATE TABLE IF NOT EXISTS CheckingAccounts (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  BankName TEXT,
  Branch TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Contact TEXT,
  Phone TEXT,
  AccountNumber TEXT,
  "Type" TEXT,
  MinimumBalance REAL,
  AdditionalNames TEXT,
  Comment TEXT,
  OverdraftGuarantee BOOLEAN
);
CREATE INDEX IF NOT EXISTS CheckingAccounts_PersonID ON CheckingAccounts(PersonID);

-- Savings accounts.
CREATE TABLE IF NOT EXISTS SavingsAccounts (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  BankName TEXT,
  Branch TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Contact TEXT,
  Phone TEXT,
  "Type" TEXT,
  AccountNumber TEXT,
  InterestRate REAL,
  MinimumBalance REAL,
  AdditionalNames TEXT,
  Comment TEXT,
  OverdraftGuarantee BOOLEAN
);
CREATE INDEX IF NOT EXISTS SavingsAccounts_PersonID ON SavingsAccounts(PersonID);

-- Money market accounts.
CREATE TABLE IF NOT EXISTS MoneyMarkets (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  BankName TEXT,
  Branch TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Contact TEXT,
  Phone TEXT,
  AccountNumber TEXT,
  "Type" TEXT,
  CurrentBalance REAL,
  AdditionalNames TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS MoneyMarkets_PersonID ON MoneyMarkets(PersonID);

-- Certificates of deposit.
CREATE TABLE IF NOT EXISTS CDs (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  BankName TEXT,
  Branch TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Contact TEXT,
  Phone TEXT,
  "Type" TEXT,
  AccountNumber TEXT,
  CDAmount REAL,
  MaturityDate DATE,
  AdditionalNames TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS CDs_PersonID ON CDs(PersonID);

-- Safe deposit boxes.
CREATE TABLE IF NOT EXISTS SafetyDeposit (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Institution TEXT,
  Phone TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  BoxNumber TEXT,
  CostOfBox REAL,
  WhenPaid TEXT,
  KeyLoc TEXT,
  AccessorName TEXT,
  AccessorPhone TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS SafetyDeposit_PersonID ON SafetyDeposit(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Investments

-- A member's investment strategy: one free text per row; a member may have several.
CREATE TABLE IF NOT EXISTS InvestmentStrategy (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  InvestmentStrategy TEXT
);
CREATE INDEX IF NOT EXISTS InvestmentStrategy_PersonID ON InvestmentStrategy(PersonID);

-- Annuities: issuer and broker, policy, annuitant and beneficiary, purchase and maturity.
CREATE TABLE IF NOT EXISTS Annuities (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Payer TEXT,
  Broker TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Phone TEXT,
  PolicyNumber TEXT,
  AnnuityType TEXT,
  Annuitant TEXT,
  Beneficiary TEXT,
  PurchaseDate DATE,
  MaturityDate DATE,
  Comment TEXT,
  Qualified BOOLEAN
);
CREATE INDEX IF NOT EXISTS Annuities_PersonID ON Annuities(PersonID);

-- Bonds: issuer and broker, CUSIP, cost basis, purchase, maturity and call dates, coupon rate.
CREATE TABLE IF NOT EXISTS Bonds (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Payer TEXT,
  Broker TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Phone TEXT,
  CUSIP TEXT,
  BondType TEXT,
  "Value" REAL,
  ValuationDate DATE,
  MaturityDate DATE,
  InterestDate DATE,
  InterestRate REAL,
  Comment TEXT,
  TaxExempt BOOLEAN
);
CREATE INDEX IF NOT EXISTS Bonds_PersonID ON Bonds(PersonID);

-- Brokerage accounts: firm and broker, the account, its beneficiaries and trustees.
CREATE TABLE IF NOT EXISTS BrokerageAccount (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  FirmName TEXT,
  BrokerName TEXT,
  Addr TEXT,
  Phone TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  AccountTitle TEXT,
  AccountNumber TEXT,
  AccountType TEXT,
  PriBeneficiary TEXT,
  Trustee TEXT,
  ContBeneficiary TEXT,
  SuccessorTrustee TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS BrokerageAccount_PersonID ON BrokerageAccount(PersonID);

-- Mutual funds: company and broker, the fund, cost basis, purchase date and shares held.
CREATE TABLE IF NOT EXISTS MutualFunds (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Company TEXT,
  Broker TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Phone TEXT,
  FundName TEXT,
  FundType TEXT,
  InvestmentStyle TEXT,
  "Value" REAL,
  ValuationDate DATE,
  NumberOwned REAL,
  AccountNumber TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS MutualFunds_PersonID ON MutualFunds(PersonID);

-- Savings bonds: issuer, dates, market value (FaceValue), cost basis, coupon rate, co-owner.
CREATE TABLE IF NOT EXISTS SavingsBonds (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Payer TEXT,
  MaturityDate DATE,
  CUSIP TEXT,
  ValuationDate DATE,
  FaceValue REAL,
  "Value" REAL,
  CouponRate REAL,
  CoOwner TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS SavingsBonds_PersonID ON SavingsBonds(PersonID);

-- Stocks: company and broker, CUSIP, the stock, shares, cost basis (ValuePerShare), purchase date.
CREATE TABLE IF NOT EXISTS Stocks (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Company TEXT,
  Broker TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Phone TEXT,
  CUSIP TEXT,
  StockName TEXT,
  StockType TEXT,
  NumberOfShares REAL,
  ValuePerShare REAL,
  ValuationDate DATE,
  Comment TEXT,
  Dividend BOOLEAN
);
CREATE INDEX IF NOT EXISTS Stocks_PersonID ON Stocks(PersonID);

-- Treasury bills, notes and bonds: maturity, coupon, cost basis and the value they trade at.
CREATE TABLE IF NOT EXISTS TreasuryNotes (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" TEXT,
  MaturityDate DATE,
  InterestRate REAL,
  InterestDate DATE,
  "Value" REAL,
  ValuationDate DATE,
  TradingAt REAL,
  TradingAtDate DATE,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS TreasuryNotes_PersonID ON TreasuryNotes(PersonID);

-- Other investments: type, payer, account, interest, cost basis and dates.
CREATE TABLE IF NOT EXISTS OtherSecurities (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  SecurityType TEXT,
  MaturityDate DATE,
  Payer TEXT,
  InterestRate REAL,
  InterestDate DATE,
  AccountNumber TEXT,
  "Value" REAL,
  ValuationDate DATE,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS OtherSecurities_PersonID ON OtherSecurities(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Real estate. Inventory, Improvements and Outbuildings belong to one property: TypeID names the
-- property table (1 HomeOwned, 2 HomeRented, 3 BusinessRealEstate, 4 AgRealEstate,
-- 5 RentalRealEstate, 6 UndevelopedRealEstate, 7 OtherRealEstate) and ParentID its row. They have no
-- PersonID, so deleting a member leaves them.

-- Homes a member owns.
CREATE TABLE IF NOT EXISTS HomeOwned (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" TEXT,
  Description TEXT,
  Addr TEXT,
  Purpose TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  PurchasePrice REAL,
  DatePurchased DATE,
  DateBuilt DATE,
  Construction TEXT,
  Appraiser TEXT,
  AppraisalDate DATE,
  Appraisal REAL,
  OwnershipType TEXT,
  InsuranceCompany TEXT,
  CoverageType TEXT,
  Comment TEXT,
  Survey BOOLEAN
);
CREATE INDEX IF NOT EXISTS HomeOwned_PersonID ON HomeOwned(PersonID);

-- Rental property a member owns.
CREATE TABLE IF NOT EXISTS RentalRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" TEXT,
  Description TEXT,
  Addr TEXT,
  City TEXT,
  County TEXT,
  State TEXT,
  Zip TEXT,
  LotSize REAL,
  OwnershipType TEXT,
  PurchasePrice REAL,
  DatePurchased DATE,
  PurchasedFrom TEXT,
  Realtor TEXT,
  Contact TEXT,
  RealtorPhone TEXT,
  Comment TEXT,
  Survey BOOLEAN,
  Mortgage BOOLEAN
);
CREATE INDEX IF NOT EXISTS RentalRealEstate_PersonID ON RentalRealEstate(PersonID);

-- Business sites.
CREATE TABLE IF NOT EXISTS BusinessRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" TEXT,
  Description TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  LotSize REAL,
  OwnershipType TEXT,
  PurchasePrice REAL,
  DatePurchased DATE,
  PurchasedFrom TEXT,
  Realtor TEXT,
  Contact TEXT,
  RealtorPhone TEXT,
  Comment TEXT,
  Survey BOOLEAN,
  Mortgage BOOLEAN
);
CREATE INDEX IF NOT EXISTS BusinessRealEstate_PersonID ON BusinessRealEstate(PersonID);

-- Agricultural land.
CREATE TABLE IF NOT EXISTS AgRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  CurrentUsage TEXT,
  Description TEXT,
  Addr TEXT,
  City TEXT,
  County TEXT,
  State TEXT,
  Zip TEXT,
  Acreage REAL,
  OwnershipType TEXT,
  PurchasePrice REAL,
  DatePurchased DATE,
  PurchasedFrom TEXT,
  Realtor TEXT,
  Contact TEXT,
  RealtorPhone TEXT,
  Comment TEXT,
  Survey BOOLEAN,
  Mortgage BOOLEAN,
  WaterRights BOOLEAN
);
CREATE INDEX IF NOT EXISTS AgRealEstate_PersonID ON AgRealEstate(PersonID);

-- Undeveloped land.
CREATE TABLE IF NOT EXISTS UndevelopedRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  CurrentUsage TEXT,
  Description TEXT,
  Addr TEXT,
  City TEXT,
  County TEXT,
  State TEXT,
  Zip TEXT,
  LotSize REAL,
  OwnershipType TEXT,
  PurchasePrice REAL,
  DatePurchased DATE,
  PurchasedFrom TEXT,
  Realtor TEXT,
  Contact TEXT,
  RealtorPhone TEXT,
  Comment TEXT,
  Survey BOOLEAN,
  Mortgage BOOLEAN,
  WaterRights BOOLEAN
);
CREATE INDEX IF NOT EXISTS UndevelopedRealEstate_PersonID ON UndevelopedRealEstate(PersonID);

-- Other real estate.
CREATE TABLE IF NOT EXISTS OtherRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" TEXT,
  Description TEXT,
  Addr TEXT,
  City TEXT,
  County TEXT,
  State TEXT,
  Zip TEXT,
  LotSize REAL,
  OwnershipType TEXT,
  PurchasePrice REAL,
  DatePurchased DATE,
  CurrentUsage TEXT,
  PurchasedFrom TEXT,
  Realtor TEXT,
  Contact TEXT,
  RealtorPhone TEXT,
  Comment TEXT,
  Survey BOOLEAN,
  Mortgage BOOLEAN,
  WaterRights BOOLEAN
);
CREATE INDEX IF NOT EXISTS OtherRealEstate_PersonID ON OtherRealEstate(PersonID);

-- Contents of a property.
CREATE TABLE IF NOT EXISTS Inventory (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TypeID INTEGER,
  ParentID INTEGER,
  YearPurchased REAL,
  Cost REAL,
  "Type" TEXT,
  Description TEXT
);
CREATE INDEX IF NOT EXISTS Inventory_TypeID ON Inventory(TypeID);
CREATE INDEX IF NOT EXISTS Inventory_ParentID ON Inventory(ParentID);
-- A child screen and its gate read the rows of one parent.
CREATE INDEX IF NOT EXISTS Inventory_Parent ON Inventory(TypeID, ParentID);

-- Improvements made to a property.
CREATE TABLE IF NOT EXISTS Improvements (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TypeID INTEGER,
  ParentID INTEGER,
  "Type" TEXT,
  Cost REAL,
  YearPurchased REAL,
  Description TEXT
);
CREATE INDEX IF NOT EXISTS Improvements_TypeID ON Improvements(TypeID);
CREATE INDEX IF NOT EXISTS Improvements_ParentID ON Improvements(ParentID);
-- A child screen and its gate read the rows of one parent.
CREATE INDEX IF NOT EXISTS Improvements_Parent ON Improvements(TypeID, ParentID);

-- Outbuildings on a property.
CREATE TABLE IF NOT EXISTS Outbuildings (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TypeID INTEGER,
  ParentID INTEGER,
  "Type" TEXT,
  Cost REAL,
  YearPurchased REAL,
  Description TEXT
);
CREATE INDEX IF NOT EXISTS Outbuildings_TypeID ON Outbuildings(TypeID);
CREATE INDEX IF NOT EXISTS Outbuildings_ParentID ON Outbuildings(ParentID);
-- A child screen and its gate read the rows of one parent.
CREATE INDEX IF NOT EXISTS Outbuildings_Parent ON Outbuildings(TypeID, ParentID);

-- ---------------------------------------------------------------------------------------------
-- Personal property and retirement

-- Antiques.
CREATE TABLE IF NOT EXISTS Antiques (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Antique TEXT,
  PurchasePrice REAL,
  Description TEXT,
  AcquiredFrom TEXT,
  AcquiredWhere TEXT,
  DateAcquired DATE,
  ValueWhenAcquired REAL,
  ValuationDate DATE,
  ValuationMethod TEXT,
  "Value" REAL,
  AppraisalDate DATE,
  AppraisedBy TEXT,
  Location TEXT,
  Policy TEXT,
  DocsLoc TEXT,
  Comment TEXT,
  Insured BOOLEAN
);
CREATE INDEX IF NOT EXISTS Antiques_PersonID ON Antiques(PersonID);

-- Collectibles.
CREATE TABLE IF NOT EXISTS Collectibles (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  CatalogNum TEXT,
  "Type" TEXT,
  PurchasePrice REAL,
  Description TEXT,
  AcquiredFrom TEXT,
  AcquiredWhere TEXT,
  DateAcquired DATE,
  ValueWhenAcquired REAL,
  ValuationDate DATE,
  ValuationMethod TEXT,
  "Value" REAL,
  AppraisalDate DATE,
  AppraisedBy TEXT,
  Location TEXT,
  Policy TEXT,
  DocsLoc TEXT,
  Comment TEXT,
  Insured BOOLEAN
);
CREATE INDEX IF NOT EXISTS Collectibles_PersonID ON Collectibles(PersonID);

-- Vehicles.
CREATE TABLE IF NOT EXISTS Vehicles (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" TEXT,
  Make TEXT,
  Model TEXT,
  "Year" REAL,
  Color TEXT,
  VIN TEXT,
  RegCounty TEXT,
  RegState TEXT,
  LicensePlate TEXT,
  ExpDate TEXT,
  StateTitleNumber TEXT,
  TitleHolder TEXT,
  Phone TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Comment TEXT,
  PaidFor BOOLEAN,
  TitlePossession BOOLEAN
);
CREATE INDEX IF NOT EXISTS Vehicles_PersonID ON Vehicles(PersonID);

-- Other personal property.
CREATE TABLE IF NOT EXISTS OtherProperty (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" TEXT,
  PurchasePrice REAL,
  DateAcquired DATE,
  WhereAcquired TEXT,
  HowAcquired TEXT,
  "Value" REAL,
  ValuationDate DATE,
  Location TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS OtherProperty_PersonID ON OtherProperty(PersonID);

-- Retirement accounts.
CREATE TABLE IF NOT EXISTS RetirementAccounts (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Payor TEXT,
  "Type" TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Phone TEXT,
  Contact TEXT,
  AccountNumber TEXT,
  YearsContributed REAL,
  Balance REAL,
  BalanceDate DATE,
  WithdrawalStartDate DATE,
  Comment TEXT,
  Mortgaged BOOLEAN,
  CurrentlyWithdrawing BOOLEAN
);
CREATE INDEX IF NOT EXISTS RetirementAccounts_PersonID ON RetirementAccounts(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Insurance

-- Home owner's insurance.
CREATE TABLE IF NOT EXISTS HomeInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Coverage TEXT,
  PolicyNumber TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Deductible REAL,
  AnnualPremium REAL,
  HowWhenPaid TEXT,
  ExpirationDate DATE,
  InsuranceCompany TEXT,
  Phone TEXT,
  Agent TEXT,
  AgentPhone TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS HomeInsurance_PersonID ON HomeInsurance(PersonID);

-- Auto insurance. "Owner" is the lien holder: any text, shown with four decimals when it reads as a number.
CREATE TABLE IF NOT EXISTS AutoInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Coverage TEXT,
  PolicyNumber TEXT,
  "Owner" TEXT,
  AnnualPremium REAL,
  HowWhenPaid TEXT,
  ExpirationDate DATE,
  NumberVehicles REAL,
  InsuranceCompany TEXT,
  Phone TEXT,
  Agent TEXT,
  AgentPhone TEXT,
  DriversCovered TEXT,
  Comment TEXT,
  PremiumDiscounts BOOLEAN
);
CREATE INDEX IF NOT EXISTS AutoInsurance_PersonID ON AutoInsurance(PersonID);

-- Life insurance.
CREATE TABLE IF NOT EXISTS LifeInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  PolicyType TEXT,
  PolicyNumber TEXT,
  "Owner" TEXT,
  Beneficiary TEXT,
  FaceAmount REAL,
  CashValue REAL,
  AnnualPremium REAL,
  ExpirationDate DATE,
  HowWhenPaid TEXT,
  OutstandingLoanAmt REAL,
  InsuranceCompany TEXT,
  Phone TEXT,
  Agent TEXT,
  AgentPhone TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS LifeInsurance_PersonID ON LifeInsurance(PersonID);

-- Medical insurance.
CREATE TABLE IF NOT EXISTS MedicalInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  PolicyType TEXT,
  "Number" TEXT,
  Deductible REAL,
  DeductiblePer TEXT,
  CoverageLimit REAL,
  PremiumAmount REAL,
  PaymentMethod TEXT,
  LifetimeBenefits REAL,
  InsuranceCompany TEXT,
  Phone TEXT,
  Agent TEXT,
  AgentPhone TEXT,
  Comment TEXT,
  LifeInsurance BOOLEAN
);
CREATE INDEX IF NOT EXISTS MedicalInsurance_PersonID ON MedicalInsurance(PersonID);

-- Disability insurance. HowWhenPaid takes any text; one that reads as a number shows as an amount.
CREATE TABLE IF NOT EXISTS DisabilityInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Coverage TEXT,
  PolicyNumber TEXT,
  COLA REAL,
  Limits TEXT,
  PremiumAmount REAL,
  HowWhenPaid TEXT,
  MonthlyBenefit REAL,
  EliminationPeriod TEXT,
  BenefitPeriod TEXT,
  InsuranceCompany TEXT,
  InsCoPhone TEXT,
  Agent TEXT,
  AgentPhone TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS DisabilityInsurance_PersonID ON DisabilityInsurance(PersonID);

-- Supplemental insurance.
CREATE TABLE IF NOT EXISTS SupplementalInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  PolicyType TEXT,
  PolicyNumber TEXT,
  EffectiveDate DATE,
  PremiumAmount REAL,
  PaymentMethod TEXT,
  InsuranceCompany TEXT,
  Phone TEXT,
  Agent TEXT,
  AgentPhone TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS SupplementalInsurance_PersonID ON SupplementalInsurance(PersonID);

-- Umbrella insurance.
CREATE TABLE IF NOT EXISTS UmbrellaInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Coverage TEXT,
  PolicyNumber TEXT,
  CoverageAmount REAL,
  Limits TEXT,
  PremiumAmount REAL,
  HowWhenPaid TEXT,
  InsuranceCompany TEXT,
  Phone TEXT,
  Agent TEXT,
  AgentPhone TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS UmbrellaInsurance_PersonID ON UmbrellaInsurance(PersonID);

-- Other insurance. Deductible takes any text; one that reads as a number shows as an amount.
CREATE TABLE IF NOT EXISTS OtherInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  PolicyType TEXT,
  PolicyNumber TEXT,
  Deductible TEXT,
  DeductiblePer TEXT,
  CoverageLimit REAL,
  PremiumAmount REAL,
  PaymentMethod TEXT,
  LifetimeBenefit REAL,
  ExpirationDate DATE,
  InsuranceCompany TEXT,
  Phone TEXT,
  Agent TEXT,
  AgentPhone TEXT,
  Comment TEXT,
  LifeInsurance BOOLEAN
);
CREATE INDEX IF NOT EXISTS OtherInsurance_PersonID ON OtherInsurance(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Obligations

-- The home a member rents, its rent and its landlord (LL). "Type" is the kind of home, as typed.
CREATE TABLE IF NOT EXISTS HomeRented (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" TEXT,
  Description TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  RentalAmount REAL,
  HowWhenPaid TEXT,
  LengthOfLease TEXT,
  LandLord TEXT,
  LLPhone TEXT,
  LLAddr TEXT,
  LLCity TEXT,
  LLState TEXT,
  LLZip TEXT,
  Comment TEXT,
  CanBeSubleased BOOLEAN,
  RenterInsurance BOOLEAN
);
CREATE INDEX IF NOT EXISTS HomeRented_PersonID ON HomeRented(PersonID);

-- Debts of three kinds, told apart by Type: 2 money owed to the family, 3 loans, 4 mortgages.
CREATE TABLE IF NOT EXISTS Obligations (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" INTEGER,
  Name TEXT,
  Phone TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Reason TEXT,
  TotalAmount REAL,
  InterestRateType TEXT,
  Rate REAL,
  Payment REAL,
  PaymentPer TEXT,
  Length TEXT,
  LoanNumber TEXT,
  OriginationDate DATE,
  Comment TEXT,
  PMI BOOLEAN
);
-- Screens read one member's rows of one kind.
CREATE INDEX IF NOT EXISTS Obligations_PersonID_Type ON Obligations(PersonID, "Type");

-- Support payments, told apart by Type: 1 alimony, 2 child support.
CREATE TABLE IF NOT EXISTS AlimonyChildSupport (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" INTEGER,
  Name TEXT,
  Phone TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  CourtIssuing TEXT,
  CaseNumber TEXT,
  Payment REAL,
  PaymentPer TEXT,
  Comment TEXT
);
CREATE INDEX IF NOT EXISTS AlimonyChildSupport_PersonID_Type ON AlimonyChildSupport(PersonID, "Type");

-- Credit cards. The expiration date is the month and year as typed, not a date.
CREATE TABLE IF NOT EXISTS CreditCards (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  CardType TEXT,
  AcctNumber TEXT,
  "Limit" REAL,
  ExpirationDate TEXT,
  InterestRate REAL,
  LostStolenPhone TEXT,
  Institution TEXT,
  Phone TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Comment TEXT,
  Insurance BOOLEAN
);
CREATE INDEX IF NOT EXISTS CreditCards_PersonID ON CreditCards(PersonID);

-- Social security.
CREATE TABLE IF NOT EXISTS SocialSecurity (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  MonthlyBenefit REAL,
  Comment TEXT,
  Collecting BOOLEAN,
  Retirement BOOLEAN,
  Disability BOOLEAN,
  Dependent BOOLEAN,
  Survivor BOOLEAN
);
CREATE INDEX IF NOT EXISTS SocialSecurity_PersonID ON SocialSecurity(PersonID);

-- Taxes owed, to whom and for which years, and who prepares them.
CREATE TABLE IF NOT EXISTS Taxes (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Company TEXT,
  Phone TEXT,
  Addr TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  TaxPreparer TEXT,
  TPPhone TEXT,
  Amount REAL,
  "To" TEXT,
  "For" TEXT,
  Comment TEXT,
  OutstandingTaxes BOOLEAN
);
CREATE INDEX IF NOT EXISTS Taxes_PersonID ON Taxes(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Medical, legal, funeral and contacts

-- A member's shots and past illnesses. The shot dates are kept as typed ("spring 1990"), so they are text.
CREATE TABLE IF NOT EXISTS ShotRecords (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  HIBDate TEXT,
  HEPADate TEXT,
  HEPBDate TEXT,
  TWINRIXDate TEXT,
  PNEUMOVAXDate TEXT,
  PREVNARDate TEXT,
  DTDate TEXT,
  MMRDate TEXT,
  IPVDate TEXT,
  VARICELLADate TEXT,
  COMVAXDate TEXT,
  SMALLPOXDate TEXT,
  Comment TEXT,
  ChickenPox BOOLEAN,
  Diphtheria BOOLEAN,
  Hepatitis BOOLEAN,
  Malaria BOOLEAN,
  Measles BOOLEAN,
  Mumps BOOLEAN,
  Pneumonia BOOLEAN,
  Polio BOOLEAN,
  Rubella BOOLEAN,
  ScarletFever BOOLEAN,
  Tonsillitis BOOLEAN,
  Tuberculosis BOOLEAN,
  Typhoid BOOLEAN,
  WhoopingCough BOOLEAN
);
CREATE INDEX IF NOT EXISTS ShotRecords_PersonID ON ShotRecords(PersonID);

-- A member's legal matters: trusts and will, a power of attorney and its holder, lawsuits.
CREATE TABLE IF NOT EXISTS LegalInfo (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  TrustDate DATE,
  WillLastChangedDate DATE,
  TrustsLoc TEXT,
  WillLoc TEXT,
  PattName TEXT,
  PattAddr1 TEXT,
  PattPhone TEXT,
  PattCity TEXT,
  PattState TEXT,
  PattZip TEXT,
  Comment TEXT,
  AnyTrusts BOOLEAN,
  HaveWill BOOLEAN,
  PowerOfAttorney BOOLEAN,
  Sued BOOLEAN,
  SuitSettled BOOLEAN,
  CurrentlySuing BOOLEAN,
  InvolvedInLawsuits BOOLEAN
);
CREATE INDEX IF NOT EXISTS LegalInfo_PersonID ON LegalInfo(PersonID);

-- A member's funeral arrangements: the mortuary, the burial, the cemetery and its plot.
CREATE TABLE IF NOT EXISTS Funeral (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  Mortuary TEXT,
  Phone TEXT,
  MortAddrLine1 TEXT,
  MortCity TEXT,
  MortState TEXT,
  MortZip TEXT,
  BodyDisposition TEXT,
  Cemetery TEXT,
  PlotLoc TEXT,
  AddrLine1 TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  PlotDeedsLoc TEXT,
  Comment TEXT,
  BurialInsurance BOOLEAN,
  PrePaidPlan BOOLEAN,
  LongTermCare BOOLEAN
);
CREATE INDEX IF NOT EXISTS Funeral_PersonID ON Funeral(PersonID);

-- The family's address file; family-wide.
CREATE TABLE IF NOT EXISTS Contacts (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  Name TEXT,
  Addr TEXT,
  Relationship TEXT,
  City TEXT,
  State TEXT,
  Zip TEXT,
  Email TEXT,
  HomePhone TEXT,
  OfficePhone TEXT,
  Fax TEXT,
  CellPhone TEXT,
  EmergencyPhone TEXT,
  Comment TEXT
);
-- The screen and its jump list read the contacts in name order.
CREATE INDEX IF NOT EXISTS Contacts_Name ON Contacts(Name);
