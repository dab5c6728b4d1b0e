#pragma once
#include "db/connection.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

// The program-wide state every screen reads: the connection, the family selection, the login state
// and the values of "SplashDef.txt".
namespace kv {

extern std::unique_ptr<Connection> gConnection;
extern QString gsDbName;                 // "Kinvault.mdb"
extern QString gsDbPath;                 // its full path

// The member chosen in the main window's selector.
extern bool gbWholeFamily;
extern qint32 giPersonID;                // Person.ID of the chosen member, 0 for none
extern QString gsPersonName;             // the selector's text

extern QVariant gvAddNewMember;          // the member screen starts adding when true
extern QVariant gvAttachmentKey;         // attachment key of the record shown in the active screen
extern QString gsPrintDoc;               // text of one record's printout
extern bool gbHelpShown;                 // the help window was opened during this run

// The values of "SplashDef.txt".
extern QString gsCompanyName, gsNameFontSize, gsProductName, gsVersion, gsCopyright, gsCompany, gsSlogan, gsAddress, gsCity, gsState, gsZip,
    gsPhone, gsSupportPhone;
// The stored form of the main password as the "Value=" line holds it: empty for no password, a salted
// hash, or the scrambled text an older version wrote. The plain password is never kept.
extern QString gsMainPassword;
extern int giSplashSeconds;
extern QString gsSplashLine;             // the raw "Splash=" value, kept when the file is rewritten
extern bool gbHasSplashLine;
extern bool gbLoggedIn;                  // the person may add, edit and delete

// The household folder, which the screens know as the program folder: the database, "SplashDef.txt",
// the template, "Attachments" and the backup default live here. Chosen at start (--folder); tests
// point it at a folder of their own. Unset, it is DefaultHouseholdFolder().
QString ProgramFolder();
QString ProgramPath(const QString& name);
void SetProgramFolder(const QString& folder);
// $KINVAULT_FOLDER when set, else UsualHouseholdFolder().
QString DefaultHouseholdFolder();
// "Kinvault" in the desktop's per-user data folder ($XDG_DATA_HOME, usually ~/.local/share): a folder of the
// person's own.
QString UsualHouseholdFolder();

// The installation: the executable with the template, the default "SplashDef.txt" and the help pages.
// Nothing is ever written here. Tests point it at the folder the build lays out.
QString InstallFolder();
QString InstallPath(const QString& name);
void SetInstallFolder(const QString& folder);

// The open database; AppError when none is open.
Connection& Db();

// What the core asks of the main window, which registers itself when it loads.
// The child screens a property screen opens through the main window.
enum class ChildScreen { Inventory, Improvements, Outbuildings };

struct MainWindowHooks {
    std::function<void()> show;                 // create and show the main window
    // The household's database was replaced (a restore, a fresh start): the window shows the family now
    // open as its load does.
    std::function<void()> databaseReplaced;
    std::function<void(bool)> setTreeEnabled;   // the category tree
    std::function<void(bool)> setAddMemberEnabled;
    std::function<void()> unload;               // close the main window (Exit)
    std::function<void()> selectPersonText;     // select the selector's whole text
    std::function<QString()> personText;        // the selector's text
    std::function<void(const QString&)> setPersonText;  // put a text in the selector without choosing an entry
    std::function<void()> clearPersonSelection; // no entry chosen, empty text, the focus on the selector
    // The selector's entries stand for members by ID: two members may share a legal name.
    std::function<void(qint64, const QString&)> addPersonEntry;  // append a member's entry to the selector's list
    std::function<void(qint64)> removePersonEntry;               // take a member's entry out of the selector's list
    std::function<void(qint64, const QString&)> renamePersonEntry;  // a member's entry, and the text when it shows it
    std::function<void()> setNormalLayout;      // end the first-run layout: tree, selector and add button as usual
    std::function<void()> refreshAllImages;     // recompute every category node's image
    // Open a child screen for one parent record: caption, description, the parent's kind, row and owner.
    std::function<void(ChildScreen, const QString&, const QString&, qint32, qint32, qint32)> showChildScreen;
};
MainWindowHooks& MainWindow();

// Resets every program-wide value to its start (tests).
void ResetGlobals();

}  // namespace kv
