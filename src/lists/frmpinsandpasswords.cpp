/*
 * Shows and edits one family member's PIN and password entries, with every PIN encrypted under a
 * key derived once per opening from the screen password the member just gave. Form_Load takes that
 * password, derives the key, finds the member's screen-password row and encrypts rows still stored
 * in an older form before the list is read. CellText decrypts each PIN for the grid and records
 * the rows it cannot read, which Form_Load then reports by account. WriteRow encrypts what the
 * dialog saves, bound to the member and the row's ID, and Form_Unload wipes the key, the password
 * and the grid.
 */
#include "lists/frmpinsandpasswords.h"

#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "security/pinpassword.h"
#include "session/globals.h"

namespace kv {

namespace {
// Grid column of PIN_Password in Desc's column list (ID 0, Seq 1, Account 2, UserName 3);
// CellText, RowsRead and the txtPINPass field all go by it.
constexpr int kPinColumn = 4;
}  // namespace

ListDesc frmPinsAndPasswords::Desc(qint32 personId) {
    ListDesc s;
    s.formName = QStringLiteral("frmPinsAndPasswords");
    s.designCaption = QStringLiteral("PINs And Passwords");
    s.caption = QStringLiteral("PIN and Password Information");
    s.table = QStringLiteral("PIN_Password");
    s.columns = {
        {QStringLiteral("ID"), 0.001},
        {QStringLiteral("Seq"), 0.07},
        {QStringLiteral("Account"), 0.545},
        {QStringLiteral("UserName"), 0.17},
        {QStringLiteral("PIN_Password"), 0.21},
        {QStringLiteral("PersonID"), 0.001, false},
        {QStringLiteral("Encrypted"), 0.001, false},
    };
    s.rowHeight = 315;
    s.lastRowText = QStringLiteral("There are no more entries in the PIN and Password log.  The PIN and Password log will be closed.");
    s.tree = TreePolicy::OffWhileAdding;
    s.dialog = [] { return FormInstance<frmPinsAndPassEdit>(); };
    s.fields = {
        {QStringLiteral("txtSequence"), QStringLiteral("Seq"), 1, EditRule::Sequence},
        {QStringLiteral("txtAccount"), QStringLiteral("Account"), 2, EditRule::Ampersand},
        {QStringLiteral("txtUsername"), QStringLiteral("UserName"), 3, EditRule::Text},
        // Encrypted by WriteRow.
        {QStringLiteral("txtPINPass"), QString(), kPinColumn, EditRule::Ampersand},
    };
    // Seq numbers run within this member's own rows; the edit dialog reaches this same list
    // through List() for its range check.
    s.ordered = OrderedList{QStringLiteral("PIN_Password"), QStringLiteral("PersonID"), personId};
    return s;
}

// Both the list description and m_personId read giPersonID once, here, so a later change of the
// global does not move an open screen to another member.
frmPinsAndPasswords::frmPinsAndPasswords() : ListScreen(Desc(giPersonID)), m_personId(giPersonID) {}

OrderedList frmPinsAndPasswords::List() const { return *desc().ordered; }

QString frmPinsAndPasswords::UnreadableText() { return QStringLiteral("<damaged: cannot be read>"); }

// Rows with equal Seq fall back to ID, that is, to the order they were added.
QString frmPinsAndPasswords::ListStatement(QVariantList& params) const {
    params << m_personId;
    return QStringLiteral(
        "SELECT ID, Seq, Account, UserName, PIN_Password, PersonID, Encrypted FROM PIN_Password "
        "WHERE PersonID = ? ORDER BY Seq, ID");
}

void frmPinsAndPasswords::Form_Load() {
    std::optional<QString> password = TakePinScreenPassword(m_personId);
    // Without a password there is no key to read any PIN, so the screen unloads before a row is
    // read.
    if (!password) {
        MsgBox(QStringLiteral("The PIN and Password screen opens only after its password has been entered."), vbOKOnly | vbInformation,
               QStringLiteral("PIN/Password Screen Login"));
        Unload();
        return;
    }
    m_screenPassword = std::move(*password);
    try {
        // One derivation for all of the member's rows.
        m_key = MemberPinKey(m_personId, m_screenPassword);
        if (const auto reserved = LoadScreenPasswordRow(m_personId)) m_reservedId = reserved->id;
    } catch (const std::exception& e) {
        // No PIN can be shown without the key, so this failure unloads the screen, unlike a failed
        // seal below.
        ShowErrorBox(e, QStringLiteral("Form Load Error"));
        Unload();
        return;
    }
    try {
        // Rows an older version left plain or scrambled are encrypted now, all in one transaction.
        SealMemberPins(m_personId, m_key, m_screenPassword);
    } catch (const std::exception& e) {
        // They stay as they were stored and are still shown; a save of one encrypts it.
        ShowErrorBox(e, QStringLiteral("Form Load Error"));
    }
    ListScreen::Form_Load();
    // The base load can unload the screen; only a screen still open reports the rows CellText
    // marked unreadable.
    if (IsLoaded()) reportUnreadable();
}

void frmPinsAndPasswords::RowsRead() {
    // Every row's PIN is tried once, so the unreadable ones are known before any is shown.
    m_unreadable.clear();
    // CellText's result is dropped here; the call is made for the m_unreadable entry it leaves,
    // which is why that set is mutable.
    for (int r = 0; r < rs().RecordCount(); ++r) CellText(r, kPinColumn);
}

void frmPinsAndPasswords::reportUnreadable() {
    if (m_unreadable.isEmpty()) return;
    // Unreadable rows are matched by the grid's ID column (0) and named by its Account column (2).
    QStringList accounts;
    for (int r = 0; r < gridModel->rowCount(); ++r)
        if (m_unreadable.contains(gridModel->item(r, 0)->text().toLongLong())) accounts << gridModel->item(r, 2)->text();
    MsgBox(QStringLiteral("The PIN or password of these entries cannot be read.  Its stored form is damaged, or it was saved "
                          "under another password.  The entries are kept as they are stored; all other entries are shown as "
                          "usual.\r\n\r\n") +
               accounts.join(QStringLiteral("\r\n")),
           vbOKOnly | vbExclamation, QStringLiteral("Unreadable Entries"));
}

void frmPinsAndPasswords::Form_Activate() {
    // A login for a screen already open hands over a password nobody takes.
    DiscardPinScreenPassword();
}

void frmPinsAndPasswords::Form_Unload(int& cancel) {
    ListScreen::Form_Unload(cancel);
    m_key.Wipe();
    WipeText(m_screenPassword);
    // The grid model is cleared along with the key and password because its cells hold the
    // decrypted PINs.
    gridModel->clear();
}

QString frmPinsAndPasswords::CellText(int row, int column) const {
    // Only the PIN column needs the key; every other column is shown as stored.
    if (column != kPinColumn) return ListScreen::CellText(row, column);
    auto value = [&](const QString& name) { return rs().ValueAt(row, rs().ColumnIndex(name)); };
    const qint64 id = value(QStringLiteral("ID")).toLongLong();
    const QVariant marker = value(QStringLiteral("Encrypted"));
    // The screen password is stored as a hash: the grid shows the one the member just gave.
    if (id == m_reservedId || PinFormOf(marker) == PinForm::ScreenHash) {
        m_unreadable.remove(id);
        return m_screenPassword;
    }
    // The pair {member, ID} must be the same one WriteRow passes to Encrypt for this row.
    const std::optional<QString> plain = ReadPinValue(value(QStringLiteral("PIN_Password")), marker, m_key, {m_personId, id});
    // A failed read marks the row and shows UnreadableText instead of throwing, so the other rows
    // still show.
    if (!plain) {
        m_unreadable.insert(id);
        return UnreadableText();
    }
    // Cleared on success too, so a row that reads again after a save is no longer reported.
    m_unreadable.remove(id);
    return *plain;
}

// Compares the current grid row's Account (column 2) with the reserved name; the dialog's Checks
// refuse that name, so no entry saved through the dialog takes it.
bool frmPinsAndPasswords::reservedRowCurrent() const { return GridText(2) == ScreenPasswordAccount(); }

bool frmPinsAndPasswords::EditAllowed() {
    if (!reservedRowCurrent()) return true;
    MsgBox(QStringLiteral("You cannot edit this PINs and Passwords Screen entry.  If you want to change the password for this entry, "
                          "click on 'Change PIN/Password Screen Password' under the Security category."),
           vbOKOnly | vbInformation, QStringLiteral("No Edit Allowed"));
    return false;
}

bool frmPinsAndPasswords::DeleteAllowed() {
    if (!reservedRowCurrent()) return true;
    MsgBox(QStringLiteral("You cannot delete this PINs and Passwords Screen entry.  If you want to change the password for this entry, "
                          "click on 'Change PIN/Password Screen Password' under the Security category."),
           vbOKOnly | vbInformation, QStringLiteral("No Delete Allowed"));
    return false;
}

void frmPinsAndPasswords::FillDialog(ListEditDialog& dialog, bool adding) {
    ListScreen::FillDialog(dialog, adding);
    // Set on every fill, adds included, so the flag never carries over from an earlier edit into
    // WriteRow.
    m_editUnreadable = !adding && rs().HasCurrentRow() && IsUnreadable(rs().Field(QStringLiteral("ID")).toLongLong());
    // An unreadable PIN is not offered for editing; it is kept unless a new one is typed.
    if (m_editUnreadable) SetText(dialog.Box(QStringLiteral("txtPINPass")), QString());
}

bool frmPinsAndPasswords::WriteRow(Recordset& work, ListEditDialog& dialog) {
    // The base write stores the other dialog fields; if it refuses, no PIN is encrypted.
    if (!ListScreen::WriteRow(work, dialog)) return false;
    QString pin = Text(dialog.Box(QStringLiteral("txtPINPass")));
    work.SetField(QStringLiteral("PersonID"), m_personId);
    // The stored PIN is kept in one case only: editing an unreadable row and leaving the box
    // empty. Adding always encrypts; editing a readable row with the box emptied encrypts the
    // empty text; typing "1234" into an unreadable row's box encrypts "1234".
    if (mbAdding || !m_editUnreadable || !pin.isEmpty()) {
        // The PIN is bound to its row: a new row is written first (in the save's transaction) for its ID.
        if (mbAdding) work.Update();
        work.SetField(QStringLiteral("PIN_Password"), m_key.Encrypt(pin, {m_personId, work.Field(QStringLiteral("ID")).toLongLong()}));
        // The marker is handed back to ReadPinValue with the value when the row is shown.
        work.SetField(QStringLiteral("Encrypted"), PinCipherMarker());
    }
    // The plain PIN is wiped as soon as it has been encrypted or left unused.
    WipeText(pin);
    return true;
}

// ---------------------------------------------------------------- the dialog

DialogDesc frmPinsAndPassEdit::Desc() {
    DialogDesc d;
    d.formName = QStringLiteral("frmPinsAndPassEdit");
    d.caption = QStringLiteral("PINs and Passwords Edit Screen");
    d.width = 5205;
    d.height = 2310;
    d.boxes = {
        {QStringLiteral("txtSequence"), BoxKind::Line, QStringLiteral("Sequence:"), {600, 165, 1095, 255}, {1800, 120, 915, 315}},
        {QStringLiteral("txtAccount"), BoxKind::Line, QStringLiteral("Account:"), {900, 570, 795, 255}, {1800, 525, 3135, 315}, true},
        {QStringLiteral("txtUsername"), BoxKind::Line, QStringLiteral("User Name:"), {480, 975, 1215, 255}, {1800, 930, 3135, 315}},
        {QStringLiteral("txtPINPass"),
         BoxKind::Line,
         QStringLiteral("PIN or Password:"),
         {60, 1380, 1635, 255},
         {1800, 1335, 3135, 315},
         true},
    };
    d.ok = {2700, 1860, 1035, 315};
    d.cancel = {3900, 1860, 1035, 315};
    // Enter in any of the one-line boxes then presses OK, which still runs Checks.
    d.enterPressesOK = true;
    return d;
}

// The casts hold because every box here is BoxKind::Line, which ListEditDialog builds as a
// QLineEdit.
frmPinsAndPassEdit::frmPinsAndPassEdit()
    : ListEditDialog(Desc()),
      txtSequence(static_cast<QLineEdit*>(Box(QStringLiteral("txtSequence")))),
      txtAccount(static_cast<QLineEdit*>(Box(QStringLiteral("txtAccount")))),
      txtUsername(static_cast<QLineEdit*>(Box(QStringLiteral("txtUsername")))),
      txtPINPass(static_cast<QLineEdit*>(Box(QStringLiteral("txtPINPass")))) {}

bool frmPinsAndPassEdit::Checks() {
    // The sequence number's form is checked first; its range within the member's list is checked
    // last, after the account checks.
    if (!CheckSequenceNumber(txtSequence)) return false;
    const QString account = Text(txtAccount);
    if (account.isEmpty()) {
        MsgBox(QStringLiteral("The Account field is empty.  An account must be entered in order to have it saved into the grid."),
               vbOKOnly | vbInformation, QStringLiteral("Invalid Account Information"));
        Refuse(txtAccount);
        return false;
    }
    // An entry under the screen password's own account would be taken for the screen password: the
    // login would read its encrypted PIN as the password, and the next change of password would
    // overwrite it.
    if (account == ScreenPasswordAccount()) {
        MsgBox(QStringLiteral("The account name \"") + account +
                   QStringLiteral("\" is kept for the password of this screen.  Please enter another account name."),
               vbOKOnly | vbInformation, QStringLiteral("Invalid Account Information"));
        Refuse(txtAccount);
        return false;
    }
    // The open screen's list keeps the range check on the member that screen was opened for, even
    // if giPersonID has changed since; with no screen open, the list is built from giPersonID as
    // Desc would.
    const auto* screen = FindForm<frmPinsAndPasswords>();
    const OrderedList list = screen ? screen->List() : OrderedList{QStringLiteral("PIN_Password"), QStringLiteral("PersonID"), giPersonID};
    return CheckSequenceRange(txtSequence, list, Db());
}

}  // namespace kv
