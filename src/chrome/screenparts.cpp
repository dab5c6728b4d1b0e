/*
 * Builds the menu items, Window menu, toolbar and record strip each data window assembles, and
 * runs Copy, Cut and Paste on the screen's focused text control. Menu, toolbar and strip actions
 * only forward their triggers to callbacks the caller supplies. Toolbar and strip icons come from
 * one cache of the owner's style icons that every window shares. The clipboard commands go through
 * services() and the SelectedText, ReplaceSelection and IsLocked helpers.
 */
#include "chrome/screenparts.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace kv {

QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key, std::function<void()> action) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // The key works only while the window holding the menu is active.
        a->setShortcutContext(Qt::WindowShortcut);
        a->setProperty("kvMenuShortcut", true);
    }
    // The menu is the connection's context, so the call ends with the menu; the action is copied
    // into the lambda.
    QObject::connect(a, &QAction::triggered, menu, [action] { action(); });
    return a;
}

// The same QAction objects join the screen, so their keys reach it even while no menu is shown;
// separators and actions without a key are skipped.
void AddShortcutsTo(QWidget* screen, const std::vector<QMenu*>& menus) {
    for (QMenu* m : menus)
        for (QAction* a : m->actions())
            if (!a->isSeparator() && !a->shortcut().isEmpty()) screen->addAction(a);
}

QMenu* MakeWindowMenu(const QString& caption, QWidget* owner) {
    auto* menu = new QMenu(caption, owner);
    // Rebuilt each time it opens, so the list matches the child windows open at that moment; clear
    // drops the previous entries.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        menu->clear();
        // Without an MDI area the menu opens empty.
        if (!MdiArea()) return;
        for (QMdiSubWindow* sub : MdiArea()->subWindowList()) {
            QAction* a = menu->addAction(sub->windowTitle());
            a->setCheckable(true);
            a->setChecked(sub == MdiArea()->activeSubWindow());
            // A guarded pointer turns null if that window closes first, so choosing its entry then
            // does nothing.
            QPointer<QMdiSubWindow> target(sub);
            QObject::connect(a, &QAction::triggered, menu, [target] {
                if (target && MdiArea()) MdiArea()->setActiveSubWindow(target);
            });
        }
    });
    return menu;
}

std::vector<ToolDesc> StandardTools() {
    return {{QStringLiteral("tbNew"), QStringLiteral("New database")},
            {QStringLiteral("tbOpen"), QStringLiteral("Restore database")},
            {QStringLiteral("tbBackup"), QStringLiteral("Backup database")},
            {},
            {QStringLiteral("tbCopy"), QStringLiteral("Copy highlighted text")},
            {QStringLiteral("tbCut"), QStringLiteral("Cut highlighted text")},
            {QStringLiteral("tbPaste"), QStringLiteral("Paste highlighted text")},
            {},
            {QStringLiteral("tbPrint"), QStringLiteral("Print screen")},
            {QStringLiteral("tbPrintAll"), QStringLiteral("Print all screens")},
            {QStringLiteral("tbAttach"), QStringLiteral("View/save attachments")},
            {QStringLiteral("tbSave"), QStringLiteral("SaveToFile")},
            {QStringLiteral("tbSaveAll"), QStringLiteral("Save all records to file")}};
}

namespace {
// Keys not listed fall back to the plain file icon.
QStyle::StandardPixmap toolIcon(const QString& key) {
    static const QHash<QString, QStyle::StandardPixmap> icons = {
        {QStringLiteral("tbNew"), QStyle::SP_FileIcon},
        {QStringLiteral("tbOpen"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("tbBackup"), QStyle::SP_DriveFDIcon},
        {QStringLiteral("tbCopy"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("tbCut"), QStyle::SP_DialogDiscardButton},
        {QStringLiteral("tbPaste"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("tbPrint"), QStyle::SP_FileDialogListView},
        {QStringLiteral("tbPrintAll"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("tbAttach"), QStyle::SP_DirLinkIcon},
        {QStringLiteral("tbSave"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("tbSaveAll"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("tbInventory"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("tbImprovements"), QStyle::SP_BrowserReload},
        {QStringLiteral("tbOutbuildings"), QStyle::SP_DirHomeIcon},
    };
    return icons.value(key, QStyle::SP_FileIcon);
}

// The style's standard icons, loaded once for every screen that shows them (a new style loads them anew).
QIcon standardIcon(const QWidget* owner, QStyle::StandardPixmap which) {
    // The guarded pointer turns null when the style is destroyed, which also forces the cache to
    // be rebuilt.
    static QPointer<QStyle> style;
    static QHash<int, QIcon> icons;
    QStyle* now = owner->style();
    if (style != now) {
        icons.clear();
        style = now;
    }
    auto it = icons.constFind(which);
    if (it == icons.cend()) it = icons.insert(which, now->standardIcon(which));
    return *it;
}
}  // namespace

QToolBar* MakeToolbar(QWidget* owner, const std::vector<ToolDesc>& tools, std::function<void(const QString&)> onClick) {
    auto* bar = new QToolBar(owner);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setIconSize(QSize(16, 16));
    for (const ToolDesc& t : tools) {
        if (t.key.isEmpty()) {
            bar->addSeparator();
            continue;
        }
        // Icon only, no text; the tooltip carries the description.
        QAction* a = bar->addAction(standardIcon(owner, toolIcon(t.key)), QString());
        a->setToolTip(t.tip);
        a->setObjectName(t.key);
        const QString key = t.key;
        QObject::connect(a, &QAction::triggered, bar, [onClick, key] { onClick(key); });
        // The button Qt made for the action takes the key as its name and never the focus, so a
        // click leaves the focus in the text box the clipboard commands work on.
        if (QWidget* w = bar->widgetForAction(a)) {
            w->setObjectName(t.key);
            w->setFocusPolicy(Qt::NoFocus);
        }
    }
    return bar;
}

StatusStrip MakeStatusStrip(QWidget* owner, const StatusStripLayout& l, std::function<void()> first, std::function<void()> previous,
                            std::function<void()> next, std::function<void()> last) {
    StatusStrip s;
    s.strip = new QWidget(owner);
    s.strip->setObjectName(QStringLiteral("statusStrip"));
    // Every button is 345 twips wide: First at 0, Previous at 345, the label from 720 to 4080,
    // Next at 4200 and Last at 4545, which is 4200 + 345.
    auto nav = [&](const QString& name, const QString& tip, QStyle::StandardPixmap icon, double left, std::function<void()> fn) {
        auto* b = new QToolButton(s.strip);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setIcon(standardIcon(owner, icon));
        b->setFocusPolicy(Qt::NoFocus);
        placeTw(b, left, l.top, 345, l.buttonHeight);
        QObject::connect(b, &QToolButton::clicked, s.strip, [fn] { fn(); });
        return b;
    };
    s.first = nav(QStringLiteral("cmdFirst"), QStringLiteral("First Record"), QStyle::SP_MediaSkipBackward, 0, first);
    s.previous =
        nav(QStringLiteral("cmdPrevious"), QStringLiteral("Previous Record"), QStyle::SP_MediaSeekBackward, l.previousLeft, previous);
    s.status = new QLabel(s.strip);
    s.status->setObjectName(QStringLiteral("lblStatus"));
    s.status->setFont(ScreenFont(true));
    s.status->setAlignment(Qt::AlignCenter);
    s.status->setFrameShape(QFrame::Panel);
    s.status->setFrameShadow(QFrame::Sunken);
    placeTw(s.status, l.labelLeft, l.top, l.labelWidth, l.labelHeight);
    s.next = nav(QStringLiteral("cmdNext"), QStringLiteral("Next Record"), QStyle::SP_MediaSeekForward, l.nextLeft, next);
    s.last = nav(QStringLiteral("cmdLast"), QStringLiteral("Last Record"), QStyle::SP_MediaSkipForward, l.lastLeft, last);
    return s;
}

namespace {
// The control whose text the clipboard commands work on: the focused box, or the drop-down it is part of.
QWidget* focusedText(QWidget* screen) {
    QWidget* w = QApplication::focusWidget();
    // With the focus outside this screen the commands find no control.
    if (!w || !screen->isAncestorOf(w)) return nullptr;
    // The line edit of an editable drop-down is replaced by the drop-down, so the text helpers
    // work on the drop-down itself.
    if (auto* cb = qobject_cast<QComboBox*>(w->parentWidget()); cb && static_cast<QWidget*>(cb->lineEdit()) == w) return cb;
    return w;
}
}  // namespace

void CopyFocusedText(QWidget* screen) {
    // Cleared first, so a Copy with no focused control leaves the clipboard empty.
    services().clearClipboard();
    if (QWidget* w = focusedText(screen)) services().setClipboardText(SelectedText(w));
}

void CutFocusedText(QWidget* screen) {
    // The control is taken before the copy; a locked one is still copied.
    QWidget* w = focusedText(screen);
    // A box the person cannot change keeps its text; only a copy is made.
    CopyFocusedText(screen);
    if (w && !IsLocked(w)) ReplaceSelection(w, QString());
}

void PasteFocusedText(QWidget* screen) {
    QWidget* w = focusedText(screen);
    // Nothing happens when no control has the focus or the focused one is locked.
    if (w && !IsLocked(w)) ReplaceSelection(w, services().clipboardText());
}

}  // namespace kv
