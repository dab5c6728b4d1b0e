#pragma once
#include "platform/form.h"
#include "platform/services.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace kv {

// The documents attached to one record: each is a read-only copy in the program's "Attachments" folder
// under a generated name, with one row in table Attachments keyed by the record's attachment key.
// Shown modally; every opening loads it anew with the key in gvAttachmentKey (or the one set through
// BugNum) and Close unloads it.
class frmAttach : public Form {
    Q_OBJECT
    Q_PROPERTY(QString BugNum READ BugNum WRITE SetBugNum)
public:
    frmAttach();

    // The attachment key whose documents are shown and added.
    QString BugNum() const { return mvBugNum; }
    void SetBugNum(const QString& key);

    // Columns of lvAttach.
    enum Column { colFileName = 0, colFilePath, colType, colDescription, colOldFileName, colSeq };

    QLabel* lblBugNum;
    QTreeWidget* lvAttach;
    QPushButton *cmdClose, *cmdView, *cmdAdd, *cmdCopy, *cmdDelete, *cmdEditDesc;
    FileDialogRequest cdDialog;
    QMenu* mnuPopupMenu;
    QAction *mnuView, *mnuAdd, *mnuCopy, *mnuDelete, *mnuEditDesc;

    // Appends the key's rows in SeqNum order; the callers empty the list first.
    void PopulateListView();

    void cmdAdd_Click();
    void cmdView_Click();
    void cmdCopy_Click();
    void cmdDelete_Click();
    void cmdEditDesc_Click();
    void cmdClose_Click();
    void mnuView_Click() { cmdView_Click(); }
    void mnuAdd_Click() { cmdAdd_Click(); }
    void mnuCopy_Click() { cmdCopy_Click(); }
    void mnuDelete_Click() { cmdDelete_Click(); }
    void mnuEditDesc_Click();
    void lvAttach_DblClick();
    // Button 2 (right) shows the popup menu at the given screen position.
    void lvAttach_MouseUp(int button, const QPoint& globalPos);

    void Form_Load() override;
    void Form_Resize() override;

    // The stored name for name number n: the key without outer blanks, "_", n and the last four
    // characters of the attached file's name ("Mar_3_17" 2 "Deed.pdf" -> "Mar_3_17_2.pdf").
    static QString StoredName(const QString& key, int n, const QString& fileTitle);
    // The store folder with its closing "/".
    static QString AttachDir();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QTreeWidgetItem* selectedRow() const;
    QString selectedPath() const;
    void refill();
    // Copies the file in and records it, whole or not at all; returns the stored name.
    QString addAttachment(const QString& source, const QString& fileTitle, const QString& description);

    QString mvBugNum;
    QString msAttachDir;

    // The design layout, in twips, from which every resize works.
    int m_W0, m_H0, m_listTop, m_M, m_D, m_R, m_G;
};

}  // namespace kv
