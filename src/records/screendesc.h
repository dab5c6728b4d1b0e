#pragma once
#include "platform/twips.h"
#include "session/globals.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

namespace kv {

// A rectangle in twips.
using Twips = TwipRect;

// A frame of the screen; controls are placed relative to their frame.
struct FrameDesc {
    QString name;
    QString caption;
    Twips geometry;
};

// What a text box holds, and so how it is checked, bound and saved.
enum class FieldKind {
    Text,       // one line, stored as typed (a display format only changes how a number-like value shows)
    Memo,       // several lines
    Date,       // a date: checked on leaving, unbound while the person works, parsed when saved
    Number,     // a number: checked on leaving, parsed when saved
    Mirror,     // hidden: a copy of a drop-down's text, printed and exported under its label
    Hidden,     // hidden: the owner's name (element 0) or another box that is only printed
};

// A box's facts past its index, column and label, named where a description gives them:
// Field(3, "City", "City:", {.maxLength = 50, .frame = 1, .geometry = Box(...)}).
struct FieldFacts {
    int maxLength = 0;     // what can be typed; 0: no limit. A longer stored text is still shown whole.
    FieldKind kind = FieldKind::Text;
    int frame = 0;         // index into frames; -1: the screen itself
    Twips labelGeometry;
    Twips geometry;
    QString displayFormat; // "#,##0.00": a value that reads as a number is shown so; never written back
    QString toolTip;       // of the box
    bool printOnly = false;  // the label is never shown (a frame or a caption names the box on screen)
    QString designText;    // what the box holds until a row is first shown
    QString labelToolTip;  // of the label
    bool labelAbove = false;  // the label stands over its box, its text at the left even where labels
                              // are right-aligned against their boxes
};

// One element of txtFields with its label of the same index.
struct FieldDesc : FieldFacts {
    int index = 0;
    QString column;        // "" for an unbound box (the owner name, mirrors)
    QString label;         // caption of lblLabels(index); also the name in printouts and messages
};
inline FieldDesc Field(int index, QString column, QString label, FieldFacts facts = {}) {
    return {std::move(facts), index, std::move(column), std::move(label)};
}

// A drop-down's facts past its index, column and label.
struct ComboFacts {
    QStringList items;     // a fixed list
    QString itemsQuery;    // or a list read from the database, first column
    int mirror = -1;       // the Mirror txtFields element that copies its text
    int frame = 0;
    Twips geometry;
    bool choiceSetsChange = false;  // a choice that differs from the mirror marks the screen changed
};

// One drop-down of cbFields. Element 0 is the owner drop-down on screens whose rows have an owner.
struct ComboDesc : ComboFacts {
    int index = 0;
    QString column;        // "" for the owner drop-down
    int labelIndex = -1;   // the lblLabels element that captions it
};
inline ComboDesc Combo(int index, QString column, int labelIndex, ComboFacts facts = {}) {
    return {std::move(facts), index, std::move(column), labelIndex};
}

// A check box's facts past its index, column and caption.
struct CheckFacts {
    int frame = 0;
    Twips geometry;
    QString toolTip;
    bool captionLeft = false;   // the caption stands left of the box
    bool marksChange = true;    // false: a mouse click does not mark the screen changed (a key still does)
};

// One element of chkFields, bound to a Yes/No column.
struct CheckDesc : CheckFacts {
    int index = 0;
    QString column;
    QString caption;
};
inline CheckDesc Check(int index, QString column, QString caption, CheckFacts facts = {}) {
    return {std::move(facts), index, std::move(column), std::move(caption)};
}

// Appends controls after those a layout helper put first (the owner row puts box 0): `s.fields += {...};`.
template <class Desc> std::vector<Desc>& operator+=(std::vector<Desc>& all, std::initializer_list<Desc> more) {
    all.insert(all.end(), more);
    return all;
}

// Whose rows a screen shows and how a row's owner is given.
enum class OwnerMode {
    DropDown,   // cbFields(0) is the owner drop-down, txtOwnerID holds the row's PersonID
    None,       // no owner: the member screen (its rows are the members) and the family-wide screens
    Parent,     // child screens: rows of one parent record (TypeID and ParentID); txtOwnerID holds the
                // parent's owner as the opener set it, txtFields(0) shows that member's name, locked
};

// Which rows the load reads.
enum class RowScope {
    PerMember,  // joined with Person, the selected member's rows (all under "Whole Family"), by Person.Seq
    FamilyWide, // the whole table, no join, by orderColumn
};

// Where the rows are read.
enum class LoadPath {
    FormLoad,    // once, when the screen loads
    ShowMe,      // at every ShowMe: the opener calls it at every click of the node, and the whole load
                 // runs anew (new rows, lists emptied before they are filled again, the first row shown)
    CoverShowMe, // the cover page's reduced ShowMe: the rows and boxes anew, then the screen is shown
};

// A table shared by several screens, told apart by a code column ("Type" of Obligations): the load reads
// only the rows of the code, and Save writes the code into every row, before the owner lookup. The hidden
// box txtType carries it.
struct KindFilter {
    QString column = QStringLiteral("Type");
    int code = 0;          // 0: no filter
};

// A jump list over a family-wide table: every value of column in the screen's order; a pick shows the
// first row whose value equals it exactly (case counts). Refilled at load, after every save and delete.
// Keys typed in it neither move nor mark the screen changed.
struct JumpListDesc {
    QString label;         // "Select a Contact:"
    Twips labelGeometry;
    Twips geometry;
    QString column = QStringLiteral("Name");
};

// One request of a property screen: a menu-bar item and a toolbar button that open a child screen for
// the row shown (the caption is capPrefix and the description box's text).
struct ChildRequestDesc {
    ChildScreen which;
    QString capPrefix;     // "Rental Inventory of "
    QString toolTip;       // "Show House Inventory"
};

// Whose name the attachments dialog shows.
enum class AttachmentsHeading {
    OwnerName,   // "Name:  " and the owner's name
    DialogOwn,   // the dialog's own heading
    Caption,     // the screen's caption
};

// The command buttons standing in a strip of their own; lefts are inside the strip, in twips.
struct ButtonRowDesc {
    Twips strip;                   // width 0: the marriage screen's row (buttonsTop, buttonWidth)
    double addLeft = 0, addWidth = 0, saveLeft = 0, editLeft = 0, deleteLeft = 0, closeLeft = 0;
    double buttonWidth = 0, buttonHeight = 300;
};

// A caption on the screen that belongs to no field and is never printed.
struct CaptionDesc {
    QString text;
    int frame = -1;
    Twips geometry;
};

// A declarative record screen: the table, the texts, the fields and where they stand, and the options
// by which its category parts from the marriage screen's pattern. Every default is that pattern.
struct ScreenDesc {
    QString formName;          // "frmMarriage"
    QString designCaption;     // "Marriage"
    QString table;             // "Marriage"
    QString captionPrefix;     // "Marriage Information for -- "
    QString keyPrefix;         // "Mar_"
    QString addCaption;        // "&Add New Marriage Info"
    QString noOwnerEnd;        // end of the no-owner message: "marriage can be created."
    QString deleteText;        // "Are you sure you want to delete this marriage?"
    bool deleteDefaultsToNo = false;  // the delete question's Enter answers No: the delete takes much with it
    std::vector<FrameDesc> frames;
    std::vector<FieldDesc> fields;
    std::vector<ComboDesc> combos;
    std::vector<CheckDesc> checks;
    // The row of command buttons: its top and the width of one button, in twips.
    double buttonsTop = 6480;
    double buttonWidth = 1800;
    double minimumWidth = 9840;
    double minimumHeight = 7560;

    // ---- rows and owner
    OwnerMode ownerMode = OwnerMode::DropDown;
    RowScope scope = RowScope::PerMember;
    QString orderColumn;           // FamilyWide: the column the rows are ordered by (then ID)
    LoadPath loadPath = LoadPath::FormLoad;
    KindFilter kind;
    QString parentOrder;           // Parent: the order of its rows ("ID"; "": the table's order)
    // Parent: the parent's table for each kind of parent (TypeID). Save refuses, with the box below, a row
    // whose parent row is gone (deleted while the screen was open). Empty: the parent is not looked for.
    QHash<int, QString> parentTables;
    QString parentGoneTitle;
    QString parentGoneText;
    bool loadErrorBox = true;      // false: a failed load closes the screen and passes its error to the opener
    QString showMeErrorTitle;      // ShowMe loads: a failed load closes the screen and shows its box under this
                                   // title ("": the error goes to the opener)

    // ---- texts
    QString wholeFamilyCaption;    // caption at load under "Whole Family" instead of captionPrefix + selector text
    bool captionNamesMember = true;  // false: the caption is captionPrefix alone
    QString noOwnerTitle = QStringLiteral("No Family Member");  // Save's box when no owner is given
    QString noOwnerText;           // its whole text; "": "No family member has been entered.  No " + noOwnerEnd
    int requiredField = -1;        // Save refuses while this txtFields element is empty (blanks pass) ...
    QString requiredTitle;         // ... with this box
    QString requiredText;
    bool updateErrorShowsSource = false;  // Save's error box ends with " - " and the error's source
    QString helpContentsCaption = QStringLiteral("Contents and Index");
    QHash<QString, QString> toolTips;     // toolbar tips replacing the standard ones, by key
    bool toolbarEndSeparator = false;     // a separator after the last toolbar button

    // ---- browsing
    bool beepAtEnds = false;       // Next and Previous beep at every end instead of first probing the owner box
    bool firstGivesTreeBack = false;  // First enables the category tree before it moves (once nothing is pending)
    std::optional<JumpListDesc> jumpList;
    int loadSelectsField = -1;     // the txtFields element whose text is selected when a load with rows ends
    bool browseStateAtLoad = false;  // the load puts the browse layout up before it decides to browse or add
    bool emptyAddsOnlyWhenLoggedIn = false;  // an empty load starts adding only for a logged-in user;
                                             // otherwise the screen waits in browse with no row

    // ---- editing
    bool saveNeedsLogin = false;  // Save refuses with ShowNotLoggedInMsg while nobody is logged in
    int addFocusField = -1;  // the txtFields element given the focus when an add starts (-1: none)
    int editFocusField = -1;  // the txtFields element given the focus, its text selected, when an edit starts
    bool editTakesBookmark = false;  // Edit remembers the row, so Cancel comes back to it
    bool treeLastOnSave = false;  // Save gives the category tree back only as its last step
    QString appendSeqColumn;  // a saved new row gets 1 + the largest value of this column (1 when none)
    bool saveRefreshesTree = false;  // every save recomputes the image of every category node

    // ---- output
    QString saveAllFilter;  // Save All's file filter and default extension ("": as the dialog was left)
    QString saveAllDefaultExt;
    QString noFileTitle = QStringLiteral("No File Specified");  // Save All's box when no file was chosen
    QString noFileText = QStringLiteral("No file was specified.  No file was saved.");
    bool walkBackOnlyAtEnd = false;  // Print All and Save All return to the first row only after passing the last
    Twips attachmentsGeometry;  // where lblAttachments stands (width 0: beside the owner drop-down)
    int attachmentsFrame = -1;  // the frame holding it (-1: the screen itself)
    AttachmentsHeading attachmentsHeading = AttachmentsHeading::OwnerName;
    QString moveErrorTitle = QStringLiteral("MoveComplete Error");  // title of a failed status-line update

    // ---- the child screens a property screen opens (menu-bar items and toolbar buttons)
    std::vector<ChildRequestDesc> childRequests;
    int parentTypeID = 0;  // the TypeID its requests send
    int descriptionField = 2;  // the txtFields element whose text the requests send

    // ---- the cover page's reduced pattern
    QString noRowsTitle;  // title of the box ShowMe shows on an empty table before it starts adding
    QString noRowsText;  // its text ("": no box)
    bool tracksChanges = true;  // false: bChange is never set, so moves never refuse and closing never asks
    bool touchesTree = true;  // false: adding, saving, cancelling and closing leave the category tree alone
    bool attachments = true;  // false: no attachment key or count, and the Attachments entry does nothing
    bool savedEditShowsPosition = true;  // false: after a saved edit the status line keeps "Edit record"

    // ---- layout
    bool activationFocusStep = false;  // every activation gives the owner drop-down the focus and sends it one Tab
    // Object names in tab order ("txtFields_1", "cbFields_1", "chkFields_0", "cmdClose"); Tab visits these
    // alone, others take the focus by a click. Empty: by index, then the buttons.
    QStringList tabOrder;
    ButtonRowDesc buttonRow;  // where the command buttons stand (strip width 0: the row above)
    bool labelsRightAligned = false;  // field labels stand right-aligned against their boxes
    std::vector<CaptionDesc> captions;  // labels on the screen that belong to no field
};

}  // namespace kv
