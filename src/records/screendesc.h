#pragma once
#include <QHash>
#include "platform/twips.h"

#include <QSet>
#include <QString>
#include <QStringList>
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

// What a text box holds.
enum class FieldKind { Text, MultiLine, Hidden };

// One element of txtFields with its label of the same index.
struct FieldDesc {
    int index;
    QString column;        // "" for an unbound box (the owner mirror, combo mirrors)
    QString label;         // caption of lblLabels(index)
    int maxLength = 0;     // 0: no limit
    FieldKind kind = FieldKind::Text;
    int frame = 0;         // index into frames
    Twips labelGeometry;
    Twips geometry;
    QString displayFormat; // number columns: "#,##0.00"
};

// One drop-down of cbFields. Element 0 is the owner drop-down.
struct ComboDesc {
    int index;
    QString column;        // "" for the owner drop-down
    int labelIndex;        // the lblLabels element that captions it
    QStringList items;     // a fixed list
    QString itemsQuery;    // or a list read from the database, first column
    int mirror = -1;       // the hidden txtFields element that mirrors its text
    int frame = 0;
    Twips geometry;
};

// One element of chkFields, bound to a Yes/No column.
struct CheckDesc {
    int index;
    QString column;
    QString caption;
    int frame = 0;
    Twips geometry;
};

// Whether a screen's rows have an owner chosen by name.
enum class OwnerMode {
    DropDown,   // cbFields(0) is the owner drop-down, txtOwnerID holds the row's PersonID
    None,       // the rows are the members themselves: no owner drop-down, no owner lookups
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

// A declarative record screen: the table, the texts, the fields and where they stand.
struct ScreenDesc {
    QString formName;          // "frmMarriage"
    QString designCaption;     // "Marriage"
    QString table;             // "Marriage"
    QString captionPrefix;     // "Marriage Information for -- "
    QString keyPrefix;         // "Mar_"
    QString addCaption;        // "&Add New Marriage Info"
    QString noOwnerEnd;        // end of the no-owner message: "marriage can be created."
    QString deleteText;        // "Are you sure you want to delete this marriage?"
    std::vector<FrameDesc> frames;
    std::vector<FieldDesc> fields;
    std::vector<ComboDesc> combos;
    std::vector<CheckDesc> checks;
    QSet<int> dateFields;      // txtFields indices holding date columns (unbound while the user works)
    QSet<int> numberFields;    // txtFields indices that must be empty or a number
    // The row of command buttons: its top and the width of one button, in twips.
    double buttonsTop = 6480;
    double buttonWidth = 1800;
    double minimumWidth = 9840;
    double minimumHeight = 7560;

    // Where the member screen parts from the marriage screen's pattern.
    OwnerMode ownerMode = OwnerMode::DropDown;  // None: every cbFields element is a list drop-down
    QString wholeFamilyCaption;    // caption at load under "Whole Family" instead of captionPrefix + selector text
    bool beepAtEnds = false;       // Next and Previous beep at every end instead of first probing the owner box
    bool saveNeedsLogin = false;   // Save refuses with ShowNotLoggedInMsg while nobody is logged in
    int addFocusField = -1;        // the txtFields element given the focus when an add starts (-1: none)
    QString appendSeqColumn;       // a saved new row gets 1 + the largest value of this column (1 when none)
    bool saveRefreshesTree = false;  // every save recomputes the image of every category node
    QString saveAllFilter;         // Save All's file filter and default extension ("": as the dialog was left)
    QString saveAllDefaultExt;
    QString noFileTitle = QStringLiteral("No File Specified");   // Save All's box when no file was chosen
    QString noFileText = QStringLiteral("No file was specified.  No file was saved.");
    Twips attachmentsGeometry;     // where lblAttachments stands (width 0: beside the owner drop-down)
    int attachmentsFrame = -1;     // the frame holding it (-1: the screen itself)
    QString moveErrorTitle = QStringLiteral("MoveComplete Error");  // title of a failed status-line update

    // The cover page's reduced pattern.
    bool opensInShowMe = false;    // the load opens nothing; ShowMe opens the rows anew, binds the boxes and shows the screen
    QString noRowsTitle;           // title of the box ShowMe shows on an empty table before it starts adding
    QString noRowsText;            // its text ("": no box)
    bool tracksChanges = true;     // false: bChange is never set, so moves never refuse and closing never asks
    bool touchesTree = true;       // false: adding, saving, cancelling and closing leave the category tree alone
    bool attachments = true;       // false: no attachment key or count, and the Attachments entry does nothing
    bool savedEditShowsPosition = true;  // false: after a saved edit the status line keeps "Edit record"
    // Options of the category screens.
    bool loadErrorBox = true;          // false: a failed load closes the screen and passes its error to the opener
    bool activationFocusStep = false;  // every activation gives the owner drop-down the focus and sends it one Tab
    QStringList tabOrder;              // object names in tab order ("txtFields_1", "cbFields_1", "chkFields_0", "cmdClose"); empty: by index
    ButtonRowDesc buttonRow;           // where the command buttons stand (strip width 0: the row above)
    bool labelsRightAligned = false;   // field labels stand right-aligned against their boxes
    QSet<int> printOnlyLabels;         // lblLabels never shown: a frame or a caption names the box, the printout uses them
    std::vector<CaptionDesc> captions; // labels on the screen that belong to no field
    QHash<int, QString> fieldToolTips; // tool tips of txtFields elements by index
};

}  // namespace kv
