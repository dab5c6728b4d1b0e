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
  Name TEXT
);

-- ---------------------------------------------------------------------------------------------
-- Family and career

-- Clubs and associations a member belongs to.
CREATE TABLE IF NOT EXISTS Memberships (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Memberships_PersonID ON Memberships(PersonID);

-- A member's military service.
CREATE TABLE IF NOT EXISTS MilitaryService (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS MilitaryService_PersonID ON MilitaryService(PersonID);

-- A member's passports and citizenship.
CREATE TABLE IF NOT EXISTS Passports (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Passports_PersonID ON Passports(PersonID);

-- A member's religious preference.
CREATE TABLE IF NOT EXISTS ReligiousPreference (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS ReligiousPreference_PersonID ON ReligiousPreference(PersonID);

-- Places a member has lived.
CREATE TABLE IF NOT EXISTS Residences (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Residences_PersonID ON Residences(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Banking

-- Checking accounts.
CREATE TABLE IF NOT EXISTS CheckingAccounts (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS CheckingAccounts_PersonID ON CheckingAccounts(PersonID);

-- Savings accounts.
CREATE TABLE IF NOT EXISTS SavingsAccounts (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS SavingsAccounts_PersonID ON SavingsAccounts(PersonID);

-- Money market accounts.
CREATE TABLE IF NOT EXISTS MoneyMarkets (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS MoneyMarkets_PersonID ON MoneyMarkets(PersonID);

-- Certificates of deposit.
CREATE TABLE IF NOT EXISTS CDs (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS CDs_PersonID ON CDs(PersonID);

-- Safe deposit boxes.
CREATE TABLE IF NOT EXISTS SafetyDeposit (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS SafetyDeposit_PersonID ON SafetyDeposit(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Investments

-- A member's investment strategy.
CREATE TABLE IF NOT EXISTS InvestmentStrategy (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS InvestmentStrategy_PersonID ON InvestmentStrategy(PersonID);

-- Annuities.
CREATE TABLE IF NOT EXISTS Annuities (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Annuities_PersonID ON Annuities(PersonID);

-- Bonds.
CREATE TABLE IF NOT EXISTS Bonds (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Bonds_PersonID ON Bonds(PersonID);

-- Brokerage accounts.
CREATE TABLE IF NOT EXISTS BrokerageAccount (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS BrokerageAccount_PersonID ON BrokerageAccount(PersonID);

-- Mutual funds.
CREATE TABLE IF NOT EXISTS MutualFunds (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS MutualFunds_PersonID ON MutualFunds(PersonID);

-- Savings bonds.
CREATE TABLE IF NOT EXISTS SavingsBonds (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS SavingsBonds_PersonID ON SavingsBonds(PersonID);

-- Stocks.
CREATE TABLE IF NOT EXISTS Stocks (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Stocks_PersonID ON Stocks(PersonID);

-- Treasury notes.
CREATE TABLE IF NOT EXISTS TreasuryNotes (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS TreasuryNotes_PersonID ON TreasuryNotes(PersonID);

-- Other investments.
CREATE TABLE IF NOT EXISTS OtherSecurities (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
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
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS HomeOwned_PersonID ON HomeOwned(PersonID);

-- Rental property a member owns.
CREATE TABLE IF NOT EXISTS RentalRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS RentalRealEstate_PersonID ON RentalRealEstate(PersonID);

-- Business sites.
CREATE TABLE IF NOT EXISTS BusinessRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS BusinessRealEstate_PersonID ON BusinessRealEstate(PersonID);

-- Agricultural land.
CREATE TABLE IF NOT EXISTS AgRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS AgRealEstate_PersonID ON AgRealEstate(PersonID);

-- Undeveloped land.
CREATE TABLE IF NOT EXISTS UndevelopedRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS UndevelopedRealEstate_PersonID ON UndevelopedRealEstate(PersonID);

-- Other real estate.
CREATE TABLE IF NOT EXISTS OtherRealEstate (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS OtherRealEstate_PersonID ON OtherRealEstate(PersonID);

-- Contents of a property.
CREATE TABLE IF NOT EXISTS Inventory (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TypeID INTEGER,
  ParentID INTEGER,
  YearPurchased INTEGER,
  Cost REAL,
  "Type" INTEGER,
  Description TEXT
);
CREATE INDEX IF NOT EXISTS Inventory_TypeID ON Inventory(TypeID);
CREATE INDEX IF NOT EXISTS Inventory_ParentID ON Inventory(ParentID);

-- Improvements made to a property.
CREATE TABLE IF NOT EXISTS Improvements (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TypeID INTEGER,
  ParentID INTEGER
);
CREATE INDEX IF NOT EXISTS Improvements_TypeID ON Improvements(TypeID);
CREATE INDEX IF NOT EXISTS Improvements_ParentID ON Improvements(ParentID);

-- Outbuildings on a property.
CREATE TABLE IF NOT EXISTS Outbuildings (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TypeID INTEGER,
  ParentID INTEGER
);
CREATE INDEX IF NOT EXISTS Outbuildings_TypeID ON Outbuildings(TypeID);
CREATE INDEX IF NOT EXISTS Outbuildings_ParentID ON Outbuildings(ParentID);

-- ---------------------------------------------------------------------------------------------
-- Personal property and retirement

-- Antiques.
CREATE TABLE IF NOT EXISTS Antiques (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Antiques_PersonID ON Antiques(PersonID);

-- Collectibles.
CREATE TABLE IF NOT EXISTS Collectibles (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Collectibles_PersonID ON Collectibles(PersonID);

-- Vehicles.
CREATE TABLE IF NOT EXISTS Vehicles (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Vehicles_PersonID ON Vehicles(PersonID);

-- Other personal property.
CREATE TABLE IF NOT EXISTS OtherProperty (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS OtherProperty_PersonID ON OtherProperty(PersonID);

-- Retirement accounts.
CREATE TABLE IF NOT EXISTS RetirementAccounts (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS RetirementAccounts_PersonID ON RetirementAccounts(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Insurance

-- Home owner's insurance.
CREATE TABLE IF NOT EXISTS HomeInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS HomeInsurance_PersonID ON HomeInsurance(PersonID);

-- Auto insurance.
CREATE TABLE IF NOT EXISTS AutoInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS AutoInsurance_PersonID ON AutoInsurance(PersonID);

-- Life insurance.
CREATE TABLE IF NOT EXISTS LifeInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS LifeInsurance_PersonID ON LifeInsurance(PersonID);

-- Medical insurance.
CREATE TABLE IF NOT EXISTS MedicalInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS MedicalInsurance_PersonID ON MedicalInsurance(PersonID);

-- Disability insurance.
CREATE TABLE IF NOT EXISTS DisabilityInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS DisabilityInsurance_PersonID ON DisabilityInsurance(PersonID);

-- Supplemental insurance.
CREATE TABLE IF NOT EXISTS SupplementalInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS SupplementalInsurance_PersonID ON SupplementalInsurance(PersonID);

-- Umbrella insurance.
CREATE TABLE IF NOT EXISTS UmbrellaInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS UmbrellaInsurance_PersonID ON UmbrellaInsurance(PersonID);

-- Other insurance.
CREATE TABLE IF NOT EXISTS OtherInsurance (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS OtherInsurance_PersonID ON OtherInsurance(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Obligations

-- The home a member rents.
CREATE TABLE IF NOT EXISTS HomeRented (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS HomeRented_PersonID ON HomeRented(PersonID);

-- Debts of three kinds, told apart by Type: 2 money owed to the family, 3 loans, 4 mortgages.
CREATE TABLE IF NOT EXISTS Obligations (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" INTEGER
);
-- Screens read one member's rows of one kind.
CREATE INDEX IF NOT EXISTS Obligations_PersonID_Type ON Obligations(PersonID, "Type");

-- Support payments, told apart by Type: 1 alimony, 2 child support.
CREATE TABLE IF NOT EXISTS AlimonyChildSupport (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER,
  "Type" INTEGER
);
CREATE INDEX IF NOT EXISTS AlimonyChildSupport_PersonID_Type ON AlimonyChildSupport(PersonID, "Type");

-- Credit cards.
CREATE TABLE IF NOT EXISTS CreditCards (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS CreditCards_PersonID ON CreditCards(PersonID);

-- Social security.
CREATE TABLE IF NOT EXISTS SocialSecurity (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS SocialSecurity_PersonID ON SocialSecurity(PersonID);

-- Taxes.
CREATE TABLE IF NOT EXISTS Taxes (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Taxes_PersonID ON Taxes(PersonID);

-- ---------------------------------------------------------------------------------------------
-- Medical, legal, funeral and contacts

-- A member's vaccinations.
CREATE TABLE IF NOT EXISTS ShotRecords (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS ShotRecords_PersonID ON ShotRecords(PersonID);

-- A member's legal matters.
CREATE TABLE IF NOT EXISTS LegalInfo (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS LegalInfo_PersonID ON LegalInfo(PersonID);

-- A member's funeral arrangements.
CREATE TABLE IF NOT EXISTS Funeral (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  PersonID INTEGER
);
CREATE INDEX IF NOT EXISTS Funeral_PersonID ON Funeral(PersonID);

-- The family's address file; family-wide.
CREATE TABLE IF NOT EXISTS Contacts (
  ID INTEGER PRIMARY KEY AUTOINCREMENT
);
