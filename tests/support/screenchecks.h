#pragma once
#include "mainwindow/nodes.h"
#include "records/screendesc.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kv {
class RecordScreen;
}

// Checks that catch a wrong screen. Each returns what it finds wrong, one line a fault that names the
// screen, the control and the mistake; an empty list when all is well. They fail nothing themselves, so a
// test can sweep them over every registered screen and also show them firing on a broken copy.
namespace kvtest {

// ------------------------------------------------------------ reaching a screen

// The forms the program opens other than through a node of the tree or a property screen's request.
extern const QStringList FormsOpenedElsewhere;

// The forms of `registered` that nothing opens: no node of the tree, no child request of a record screen
// and no menu (FormsOpenedElsewhere). "<form>: opened by nothing".
QStringList unopenedForms(const QStringList& registered, const std::vector<kv::CategoryNode>& nodes,
                          const std::vector<kv::ScreenDesc>& screens);

// ------------------------------------------------------------ attachment keys

// A table whose rows get attachment keys, and the prefix its screen puts before them.
struct KeyOwner {
    QString form;
    QString table;
    QString prefix;
};
// The key owners of the record screens that keep attachments.
std::vector<KeyOwner> keyOwners(const std::vector<kv::ScreenDesc>& screens);

// A key is prefix, a member (or row) number, "_" and a row number: two tables whose prefixes could spell
// one key would see each other's documents. Screens on one table may share a prefix: one key is one row.
// "prefix "X_" of <table> (<form>) shares keys with <table> (<form>)".
QStringList sharedKeyPrefixes(const std::vector<KeyOwner>& owners);

// ------------------------------------------------------------ the layout of a built screen

// Every control stands inside its frame, clear of caption and border, and every frame and every control
// placed on the screen itself inside the client area below the toolbar:
// "<form>/<control>: outside its frame <caption>", "<form>/<control>: outside the client area".
QStringList controlsOutside(const kv::RecordScreen* f);
// No two controls (boxes, drop-downs, check boxes, labels) cover each other, nor two frames, nor a
// control on the screen itself a frame or a command button: "<form>/<control> overlaps <other>".
QStringList overlappingControls(const kv::RecordScreen* f);
// Every label shows its whole text and every check box its whole caption: "<form>/<label>: "<text>" is cut".
QStringList cutCaptions(const kv::RecordScreen* f);
// Every frame ends above the command buttons: "<form>/<frame>: reaches the command buttons".
QStringList framesOnButtons(const kv::RecordScreen* f);

// All the layout checks above.
QStringList layoutProblems(const kv::RecordScreen* f);

// ------------------------------------------------------------ in a test

// Fails the running test with every problem, one a line, when there is any (leave it with KV_CHECK).
void expectNone(const QStringList& problems);

}  // namespace kvtest
