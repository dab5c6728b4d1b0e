#pragma once
#include "lists/listscreen.h"
#include "security/pinvault.h"

#include <QLineEdit>
#include <QSet>

namespace kv {

// One member's accounts with their user names and PINs or passwords, in the member's own order. The
// PINs are stored encrypted under the member's key, which the screen derives once from the screen
// password the PIN login just accepted; plain values exist only in the screen's memory. The member's
// screen-password row is listed (with the password just given) but never edited or deleted here.
class frmPinsAndPasswords : public ListScreen {
    Q_OBJECT
public:
    frmPinsAndPasswords();
    static ListDesc Desc(qint32 personId);

    // The member the screen was opened for; the screen stays with that member.
    qint32 PersonId() const { return m_personId; }
    OrderedList List() const;
    // Rows whose stored PIN could not be read: damaged, or encrypted under another password.
    bool IsUnreadable(qint64 id) const { return m_unreadable.contains(id); }
    // What the grid shows for such a row.
    static QString UnreadableText();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    QString ListStatement(QVariantList& params) const override;
    QString CellText(int row, int column) const override;
    void RowsRead() override;
    bool EditAllowed() override;
    bool DeleteAllowed() override;
    void FillDialog(ListEditDialog& dialog, bool adding) override;
    bool WriteRow(Recordset& work, ListEditDialog& dialog) override;

private:
    bool reservedRowCurrent() const;
    void reportUnreadable();

    qint32 m_personId;
    QString m_screenPassword;         // as the member just gave it; shown for the screen-password row
    PinKey m_key;
    qint64 m_reservedId = 0;
    mutable QSet<qint64> m_unreadable;
    bool m_editUnreadable = false;    // the row being edited has an unreadable PIN
};

class frmPinsAndPassEdit : public ListEditDialog {
    Q_OBJECT
public:
    frmPinsAndPassEdit();
    static DialogDesc Desc();

    QLineEdit* txtSequence;
    QLineEdit* txtAccount;
    QLineEdit* txtUsername;
    QLineEdit* txtPINPass;

protected:
    bool Checks() override;
};

}  // namespace kv
