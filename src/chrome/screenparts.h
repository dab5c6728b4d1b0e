#pragma once
#include <QKeySequence>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

// The parts every data window has alike: its menu items, its Window menu, its toolbar, its status strip
// with the four record moves, and the clipboard commands.
namespace kv {

// A menu item; one with a shortcut takes it over from a text box while its menu is enabled.
QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key, std::function<void()> action);
// The screen's shortcuts work while it has the focus, whether or not its menus are on show.
void AddShortcutsTo(QWidget* screen, const std::vector<QMenu*>& menus);
// Lists the main window's child windows when it opens; choosing one brings it to the front.
QMenu* MakeWindowMenu(const QString& caption, QWidget* owner);

// One toolbar button: its key ("tbNew") and tooltip; an empty key is a separator.
struct ToolDesc {
    QString key;
    QString tip;
};
// The record screens' thirteen buttons.
std::vector<ToolDesc> StandardTools();
// Buttons that never take the focus; a click calls onClick with the button's key.
QToolBar* MakeToolbar(QWidget* owner, const std::vector<ToolDesc>& tools, std::function<void(const QString&)> onClick);

// The strip along the bottom edge: First, Previous, the status label, Next, Last (positions in twips).
struct StatusStrip {
    QWidget* strip = nullptr;
    QToolButton *first = nullptr, *previous = nullptr, *next = nullptr, *last = nullptr;
    QLabel* status = nullptr;
};
struct StatusStripLayout {
    double top = 30, buttonHeight = 300, previousLeft = 345, labelLeft = 720, labelWidth = 3360, labelHeight = 300;
    double nextLeft = 4200, lastLeft = 4545;
};
StatusStrip MakeStatusStrip(QWidget* owner, const StatusStripLayout& layout, std::function<void()> first, std::function<void()> previous,
                            std::function<void()> next, std::function<void()> last);

// Copy, Cut and Paste on the control that has the focus inside the screen. Cut and Paste leave a
// control the person cannot change alone.
void CopyFocusedText(QWidget* screen);
void CutFocusedText(QWidget* screen);
void PasteFocusedText(QWidget* screen);

}  // namespace kv
