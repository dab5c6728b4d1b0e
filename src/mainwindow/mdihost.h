#pragma once
#include "platform/form.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <vector>

namespace kv {

class Screen;

// The left pane; a click on it, or on the tree while the tree is disabled, explains the disabled tree.
class LeftPane : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    std::function<void()> onClick;
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The program's main window: the member selector, the category tree and the area in which every data
// window is shown. Unloading it ends the program.
class MDIHost : public QMainWindow, public FormBase {
    Q_OBJECT
public:
    MDIHost();
    ~MDIHost() override;
    QWidget* widget() override { return this; }
    static MDIHost* instance();

    LeftPane* Picture1;
    QPushButton* cmdAddNew;
    QGroupBox* Frame1;
    QComboBox* cbPerson;
    QTreeWidget* tvTree;
    QLabel *Label1, *Label3, *Label9, *Label14, *Label13, *Label10, *Label11, *Label12;
    QMdiArea* mdiArea;

    QMenu* mFile;
    QAction *mNew, *mOpen, *mBackup, *mFamilySequence, *mCoverPage, *mExit;
    QMenu* mnuHelp1;
    QAction *mnuHelp, *mnuAbout;

    void LoadFamily();
    // What the load does for the family in the open database, again once that database was replaced:
    // the selector refilled, the selection and the current node at their start, the tree built anew and
    // closed until a choice, every node image, and the first-run layout exactly when no member exists.
    void LayOutForOpenFamily();
    void cbPerson_Click();
    void cmdAddNew_Click();
    void Picture1_Click();
    void mFamilySequence_Click();
    void tvTree_NodeClick(int index);
    void SetImage(int index);
    // SetImage for every node, in ascending order.
    void RefreshAllImages();
    int NodeImage(int index) const { return m_images.at(index); }
    int NodeCount() const { return static_cast<int>(m_nodes.size()) - 1; }
    QTreeWidgetItem* Node(int index) const { return m_nodes.at(index); }
    int CurrentNode() const { return iCurrentNode; }

    void ShowInventoryScreen(const QString& sCap, const QString& sDesc, qint32 TypeID, qint32 ParentID, qint32 PersonID);
    void ShowImprovementsScreen(const QString& sCap, const QString& sDesc, qint32 TypeID, qint32 ParentID, qint32 PersonID);
    void ShowOutbuildingsScreen(const QString& sCap, const QString& sDesc, qint32 TypeID, qint32 ParentID, qint32 PersonID);

    // The normal layout, as the member screen restores it when a member is saved.
    void SetNormalLayout();
    bool IsFirstRunLayout() const { return m_firstRun; }

    // Called once the program is to end (the application quits).
    std::function<void()> onEnd;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Unload(int& cancel) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void buildPane();
    void buildMenus();
    void buildTree();
    void setFirstRunLayout();
    void setDesignedLayout();
    void setOwnMenus();
    void setPaneControlEnabled(QWidget* control, bool on);
    // F6: the focus goes from the open screen (or the left pane) to the category tree, and from the tree back.
    void switchPane();
    void childActivated();
    void SetParent(int index);
    // The node routines' error box: number, description and the node in hand, under the routine's title.
    void showNodeError(const std::exception& e, int node, const QString& title);
    // The rows of a table: those whose column holds value (no column: all), of the kind typeFilter (0: any).
    qint64 countRows(const QString& table, const QString& column, qint64 value, int typeFilter);
    Screen* activeDataWindow() const;
    int openDataWindows() const;
    void nodeClickBody(int index);
    void showChildScreen(const QString& table, const QString& form, const QString& sCap, const QString& sDesc, qint32 TypeID,
                         qint32 ParentID, qint32 PersonID);

    std::vector<QTreeWidgetItem*> m_nodes;   // index 1..83; 0 unused
    std::vector<int> m_images;               // 0 none, 1 empty, 2 full
    int iCurrentNode = 1;
    bool m_firstRun = false;
    bool m_boxFinishing = false;   // the selector's box finishes editing: the entry its text names is no pick
    bool m_choosing = false;
    QIcon m_icons[3];
};

}  // namespace kv
