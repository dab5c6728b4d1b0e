#pragma once
#include "support/screenfixture.h"

#include <QComboBox>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

class QWidget;
namespace kv {
class Connection;
class MDIHost;
class RecordScreen;
class frmAttach;
}  // namespace kv

// Leaves the test function at once when a shared check it called has failed.
#define KV_CHECK(call)                          \
    do {                                        \
        call;                                   \
        if (QTest::currentTestFailed()) return; \
    } while (false)

namespace kvtest {

// A box of a category screen: the column it shows, what can be typed into it, and a value a row holds
// with the text it shows (nullptr: the column's own name, shown as it is stored).
struct ShownBox {
    int index;
    const char* column;
    int maxLength = 0;               // 0: no limit
    const char* stored = nullptr;
    const char* shown = nullptr;
    char kind = 't';                 // 't' text, 'm' several lines, 'n' number, 'd' date, 's' a state list's copy
    const char* refusal = nullptr;   // the title under which letters typed into it are refused
    const char* tip = nullptr;       // its tool tip
};

// A category screen: its table, its boxes, the columns of chkFields(0), chkFields(1), ... and the labels and
// captions a printed record lists, in order. A test's own screens add what else it needs of them.
struct ScreenTable {
    const char* form;
    const char* table;
    std::vector<ShownBox> fields;
    std::vector<const char*> checks;
    QStringList printed;
};

template <class S> const S& findScreen(const std::vector<S>& all, const QString& form) {
    for (const S& s : all)
        if (form == QLatin1String(s.form)) return s;
    qFatal("no such screen");
}

// A "form" column with a row for each screen.
template <class S> void addFormRows(const std::vector<S>& all) {
    QTest::addColumn<QString>("form");
    for (const S& s : all) QTest::newRow(s.form) << QString::fromLatin1(s.form);
}

// ------------------------------------------------------------ rows

// A row of the table with the columns given; returns its ID.
qint64 insertRow(const QString& table, const QStringList& columns, const QVariantList& values);
// One row of the table for the member, with one more column set where one is named; returns its ID.
qint64 addRow(const QString& table, qint64 owner, const QString& column = QString(), const QVariant& value = QVariant());
QVariant stored(const QString& table, const QString& column, qint64 id);
int rowCount(const QString& table);

// Which marks a row sets: every other one from the first, every other one from the second, or all.
enum class Marks { FromFirst, FromSecond, All };
bool marked(Marks marks, size_t j);

// Puts each box's value (its column's name, or its stored text) and the marks into row id.
void fillRow(const ScreenTable& s, qint64 id, Marks marks);

// ------------------------------------------------------------ screens

// The screen as the main window opens it: loaded, read through ShowMe where it has one, shown, and
// activated as a click on it does (unless `activate` is false).
kv::RecordScreen* open(const QString& form, bool activate = true);
// The texts of a drop-down's entries, in order.
QStringList comboEntries(const QComboBox* box);
// The main window, shown; with a member's name, that member chosen in its selector.
kv::MDIHost* showHost(const QString& member = QString());
int nodeOf(const QString& form);        // the first node that opens the form
int nodeIndex(const QString& key);      // the node of that key
// A click on a node of the tree, made its current item first where `makeCurrent` says so, as the mouse
// does; the screen it brought up, or nullptr.
kv::RecordScreen* clickNode(kv::MDIHost* host, int index, const QString& form, bool makeCurrent = false);

// Types the text into the box key by key; letters beyond ASCII come as keys that carry their text.
void typeKeys(QWidget* box, const QString& text);
// Replaces a box's whole text by typing, as a person does.
void retype(QWidget* box, const QString& text);

// Names of controls: kind_index for each index.
QStringList names(const char* kind, std::initializer_list<int> indexes);
// The command buttons in the order Tab reaches them after the boxes.
extern const QStringList CommandButtons;

// ------------------------------------------------------------ checks

// The row shown: each box its text and typing limit, each mark as stored, and the printout's labels in
// order (one label a box).
void checkRowShown(const kv::RecordScreen* f, const ScreenTable& s, Marks marks);
// Row id filled (see fillRow) and the screen opened on it: every box shows its column (see checkRowShown).
// The screen is handed back through `opened` where one is asked for.
void checkEveryBoxShowsItsColumn(const ScreenTable& s, qint64 id, Marks marks, kv::RecordScreen** opened = nullptr);

// Edit, the box's text replaced by typing, Save. Taken: nothing is said and the edit ends. Refused: the
// refusal alone is said, and the box keeps the focus with what was typed selected, still editing.
void editTypeAndSave(Household& h, kv::RecordScreen* f, int index, const QString& typed, const QString& refusal);

// A row of a table of box checks: a box of a form and its column, what the row holds before, what is typed,
// the title of the refusal ("" when it is taken) and what the column holds after.
struct BoxCase {
    QString form;
    int index;
    QString column;
    QVariant before;
    QString typed;
    QString refusal;
    QVariant after;
    static void addColumns();
    static BoxCase fetch();
};

// The delete question of the row shown, answered No.
void checkDeleteQuestion(Household& h, kv::RecordScreen* f, const QString& question);
// Add, the owner box emptied, Save: the refusal alone is said, the screen goes on adding and the table
// still holds its one row.
void checkNoOwnerRefused(Household& h, kv::RecordScreen* f, QWidget* ownerBox, const QString& title, const QString& text,
                         const QString& table);

// Print, Save and Save All of the record shown, through their menu items: the printout is one document.
struct Written {
    QString page;   // the printout's first page
    QString one;    // the file Save wrote
    QString all;    // the file Save All wrote
};
void printAndExport(Household& h, kv::RecordScreen* f, Written& written);

// What the attachments dialog was given when it opened from the screen's menu item; `inside` runs in the
// dialog before it is closed.
struct AttachSeen {
    QString key, heading;
};
AttachSeen openAttachments(kv::RecordScreen* f, const std::function<void(kv::frmAttach&)>& inside = {});

// Yes to the delete question of the only row: the table is empty, the screen closed, nothing else said.
void deleteTheOnlyRow(Household& h, kv::RecordScreen* f, const QString& table);

// The screen opened on the household's rows, Tab from the first name of the order on: the focus walks the
// order and comes back to its start, and nothing is marked changed or said.
void checkTabOrder(Household& h, const QString& form, const QStringList& order);

// ------------------------------------------------------------ layout

// Each widget stands inside the area, shows its whole caption (labels and marks) and overlaps none of the
// others; with `unnamedToo` false, widgets without a name (captions drawn over others) are no neighbours.
void checkWidgetsFit(const QList<QWidget*>& shown, const QRect& inside, const QString& where, bool unnamedToo);

// ------------------------------------------------------------ older files

// The table as an older file had it: only the columns given.
void stubTable(kv::Connection& c, const QString& table,
               const QString& columns = QStringLiteral("ID INTEGER PRIMARY KEY AUTOINCREMENT, PersonID INTEGER"));
// The columns of the screen's boxes and marks that are not among those its table has, as "Table.Column".
QStringList missingColumns(const QStringList& have, const ScreenTable& s);

}  // namespace kvtest
