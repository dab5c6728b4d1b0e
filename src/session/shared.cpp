/*
 * Routines that every data screen shares: filling and reading the owner drop-down, finding a
 * member or row from a list's choice, the owner-name check, the standard warning boxes, and
 * locking fields to the login state. Lists carry member IDs as item data. ShowEntry also stores
 * the shown ID and name as properties, so ChosenEntry can still answer when no entry matches.
 * Missing controls in a screen's arrays are reported as AppErrors with the numbers defined below.
 */
#include "session/shared.h"

#include "db/recordset.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "session/globals.h"
#include "session/screen.h"

#include <QComboBox>
#include <QLabel>

namespace kv {

namespace {

// Error numbers of a screen that lacks a control the routines use by name, and of selecting an
// entry that an empty list does not have.
constexpr long SubscriptOutOfRange = 9;
constexpr long ObjectNotSet = 91;
constexpr long InvalidPropertyValue = 380;

const QString CrLf = QStringLiteral("\r\n");

// Element 0 of cbFields must exist and be set; the two failures carry different error numbers.
QComboBox* ownerBox(const Screen& screen) {
    if (screen.cbFields.empty()) throw AppError(SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    if (!screen.cbFields[0]) throw AppError(ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return screen.cbFields[0];
}

// The same rule applies to txtFields element 0, the hidden owner-name mirror.
QWidget* ownerMirror(const Screen& screen) {
    if (screen.txtFields.empty()) throw AppError(SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    if (!screen.txtFields[0]) throw AppError(ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    return screen.txtFields[0];
}

// The field's name: the label's caption without its closing ":".
QString fieldName(const QLabel* label) {
    if (!label) throw AppError(ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    const QString caption = label->text();
    // Drops the last character whatever it is: "Purchase Date:" gives "Purchase Date", and an
    // empty caption stays empty.
    return caption.left(std::max<qsizetype>(0, caption.size() - 1));
}

// Null entries in either array are skipped, so a screen may leave gaps.
void applyAccess(Screen& screen) {
    for (QCheckBox* c : screen.chkFields)
        if (c) c->setEnabled(gbLoggedIn);
    // Locked, not disabled: the text can still be read, scrolled and copied.
    for (QWidget* t : screen.txtFields)
        if (t) SetLocked(t, !gbLoggedIn);
}

}  // namespace

// Any failure, including a missing drop-down or an empty member list, is shown in a box and not
// passed on.
void InitComboBox(Screen& screen) {
    try {
        QComboBox* box = ownerBox(screen);
        box->clear();
        // The drop-down's own setting decides, whatever its parents' state.
        if (!box->testAttribute(Qt::WA_ForceDisabled)) {
            // Members are listed by Seq, then ID, and each entry carries its Person.ID so that
            // duplicate legal names stay apart.
            Lookup rs(Db(), QStringLiteral("SELECT LegalName, ID FROM Person ORDER BY Seq, ID"));
            for (; !rs.IsEOF(); rs.MoveNext()) box->addItem(rs.Field(0).toString(), rs.Field(1).toLongLong());
        }
        // A force-disabled box is left empty and so ends here too, as does a household with no
        // members.
        if (box->count() == 0) throw AppError(InvalidPropertyValue, QStringLiteral("Invalid property value"));
        box->setCurrentIndex(0);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("InitComboBox Error"));
    }
}

namespace {
// Where a list remembers the member it shows when no entry of the list is that member.
const char* const kMemberID = "kvMemberID";
const char* const kMemberName = "kvMemberName";
}  // namespace

void ShowEntry(QComboBox* box, qint64 id, const QString& name) {
    if (!box) return;
    int entry = -1;
    // An entry counts only when both its ID and its text match, since two members may share a
    // name.
    for (int i = 0; i < box->count() && entry < 0; ++i)
        if (box->itemData(i).isValid() && box->itemData(i).toLongLong() == id && box->itemText(i) == name) entry = i;
    if (entry >= 0 && box->currentIndex() != entry) box->setCurrentIndex(entry);
    if (box->currentText() != name) {
        // When no entry shows this name, an editable box shows the text anyway; otherwise the
        // first exact text match is chosen, and if there is none, no entry is chosen.
        if (box->isEditable()) box->setEditText(name);
        else box->setCurrentIndex(box->findText(name, Qt::MatchExactly));
    }
    ShowTextStart(box);
    // Remembered even when an entry was found, so ChosenEntry still knows the member when no list
    // entry stands for it.
    box->setProperty(kMemberID, id);
    box->setProperty(kMemberName, name);
}

std::optional<qint64> ChosenEntry(const QComboBox* box) {
    if (!box) return std::nullopt;
    const QString text = box->currentText();
    const int i = box->currentIndex();
    // The current entry counts only if the shown text is still its text; once that text is typed
    // over, only the remembered member whose name equals the text is taken, otherwise none.
    if (i >= 0 && box->itemText(i) == text && box->itemData(i).isValid()) return box->itemData(i).toLongLong();
    const QVariant shown = box->property(kMemberID);
    if (shown.isValid() && box->property(kMemberName).toString() == text) return shown.toLongLong();
    return std::nullopt;
}

std::optional<qint64> ListedRow(const QComboBox* box, const QString& table, const QString& nameColumn, const QString& order) {
    if (!box) return std::nullopt;
    const QString t = QuoteName(table);
    // A chosen ID is used only if that row still exists; otherwise the first row whose name column
    // equals the shown text, in the given order, is taken.
    if (const auto id = ChosenEntry(box)) {
        Lookup row(Db(), QStringLiteral("SELECT 1 FROM %1 WHERE ID = ?").arg(t), {*id});
        if (!row.IsEOF()) return id;
    }
    Lookup named(Db(), QStringLiteral("SELECT ID FROM %1 WHERE %2 = ? ORDER BY %3 LIMIT 1").arg(t, QuoteName(nameColumn), order),
                 {box->currentText()});
    // No match, or a null ID, gives none.
    if (named.IsEOF() || named.Field(0).isNull()) return std::nullopt;
    return named.Field(0).toLongLong();
}

std::optional<qint64> OwnerMember(const QComboBox* box) {
    // Uses the same order as the owner drop-down, so a shared name resolves to the member listed
    // first.
    return ListedRow(box, QStringLiteral("Person"), QStringLiteral("LegalName"), QStringLiteral("Seq, ID"));
}

bool ValidateOwnerName(const QString& name) {
    // Compared by the database exactly as typed: case and blanks count, and an empty LegalName only
    // matches an empty name.
    Lookup rs(Db(), QStringLiteral("SELECT 1 FROM Person WHERE LegalName = ? LIMIT 1"), {name});
    // Any matching member is enough; otherwise the person is told why and false is returned.
    if (!rs.IsEOF()) return true;
    MsgBox(QStringLiteral("The name entered, ") + name +
               QStringLiteral(", does not match any of the family member names that you have already entered.  "
                              "Either (1) the spelling is different or (2) this family member has not yet been entered.") +
               CrLf + CrLf +
               QStringLiteral("(1) If the spelling is different, the easiest way to get the correct spelling is to click on "
                              "the down-arrow button for the name and select the correct name from the list that drops "
                              "down.  You will then be able to enter the rest of the information.") +
               CrLf + CrLf +
               QStringLiteral("(2) If the family member has not yet been entered into the computer, you must select one "
                              "of the previously entered family members, then click on the Cancel button at the bottom "
                              "of the screen.  Now enter the new family member by clicking on the Add Another Family "
                              "Member button in the upper left hand corner of the screen.  You will then have no trouble "
                              "entering the rest of the information for this new family member.") +
               CrLf + CrLf + QStringLiteral("Go for it...."),
           vbOKOnly | vbInformation, QStringLiteral("No Matching Family Member"));
    return false;
}

void LoadOwnerName(Screen& screen) {
    QComboBox* box = ownerBox(screen);
    if (!screen.txtOwnerID) throw AppError(ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    bool ok = false;
    // The hidden owner ID is read after trimming; text that is not a whole number is a type
    // mismatch.
    const qint64 ownerId = screen.txtOwnerID->text().trimmed().toLongLong(&ok);
    if (!ok) throw AppError(err::TypeMismatch, QStringLiteral("Type mismatch: the owner's identifier is not a number"));

    Lookup rs(Db(), QStringLiteral("SELECT LegalName FROM Person WHERE ID = ?"), {ownerId});
    // With no Person row for the ID, the drop-down is left as it was and sSavedName keeps whatever
    // it already held.
    if (!rs.IsEOF()) {
        const QVariant name = rs.Field(0);
        if (name.isNull()) {
            MsgBox(QStringLiteral("Invalid name in database."), vbOKOnly);
        } else {
            QWidget* mirror = ownerMirror(screen);
            screen.sSavedName = name.toString();
            ShowEntry(box, ownerId, screen.sSavedName);
            SetText(mirror, screen.sSavedName);
        }
    }
    // If still empty, it takes the drop-down's current text.
    if (screen.sSavedName.isEmpty()) screen.sSavedName = Text(box);
}

bool ConfirmClose(bool& changed) {
    // When there is nothing to lose, or no right to save, the window closes without asking.
    if (!changed || !gbLoggedIn) return true;
    const int answer =
        MsgBox(QStringLiteral("Your changes or additions will not be saved unless you ") + CrLf +
                   QStringLiteral("click the Edit button and then the Save button before ") + CrLf +
                   QStringLiteral("closing this window.") + CrLf + CrLf + QStringLiteral("Do you want to close this window?"),
               vbYesNo, QStringLiteral("Close Confirmation"));
    // Yes clears the caller's flag; any other answer keeps the flag and keeps the window open.
    if (answer != vbYes) return false;
    changed = false;
    return true;
}

void ShowInvalidDateMsg(const QLabel* label) {
    // The field name is the label caption without its closing character, and a null label raises
    // the object-not-set error.
    const QString l = fieldName(label);
    MsgBox(QStringLiteral("The ") + l +
               QStringLiteral(" field has an error in it.  The date needs to have a month, day, and year.  The month "
                              "can be spelled out or abbreviated or entered as a number.") +
               CrLf + CrLf + QStringLiteral("Before you Cancel or Save, you must either enter the date correctly or leave the ") + l +
               QStringLiteral(" field blank."),
           vbOKOnly | vbInformation, QStringLiteral("Invalid ") + l);
}

void ShowInvalidNumberMsg(const QLabel* label) {
    const QString l = fieldName(label);
    MsgBox(QStringLiteral("You must enter a number in the ") + l +
               QStringLiteral(" field or you can leave it blank.  However, it cannot accept letters or special characters.") + CrLf + CrLf +
               QStringLiteral("Before you Cancel or Save, you must either enter the number correctly or leave the ") + l +
               QStringLiteral(" field blank."),
           vbOKOnly | vbInformation, QStringLiteral("Invalid ") + l);
}

void ShowScreenChangesMsg() {
    MsgBox(QStringLiteral("Changes have been made to this screen.  ") + CrLf +
               QStringLiteral("You must click on Edit and then either Cancel ") + CrLf +
               QStringLiteral("or Save before you leave this screen."),
           vbOKOnly | vbInformation, QStringLiteral("Screen Changes"));
}

void ShowNotLoggedInMsg() {
    MsgBox(QStringLiteral("You cannot add, edit, or delete information because you have not logged in with the "
                          "proper password.") +
               CrLf + CrLf + QStringLiteral("You must go to the Security category and select Login to log in properly."),
           vbOKOnly | vbInformation, QStringLiteral("Invalid Login"));
}

void ShowNoAccessMsg() {
    MsgBox(QStringLiteral("This screen cannot be accessed because it does not contain any data.  You cannot add, "
                          "edit, or delete information because you have not logged in with the proper password.  "
                          "Because of this, you are not allowed access to this screen.") +
               CrLf + CrLf + QStringLiteral("You must go to the Security category and select Login to log in properly."),
           vbOKOnly | vbInformation, QStringLiteral("Invalid Login"));
}

// Locks one screen's fields to the current login state.
void SetFormAccess(Screen& screen) { applyAccess(screen); }

void SetAllFormsAccess() {
    const QList<FormBase*> forms = Forms();
    // Walks every open form from the last to the first.
    for (qsizetype i = forms.size() - 1; i >= 0; --i) {
        FormBase* f = forms[i];
        const QString& name = f->Name();
        // The host window and the login and password screens keep their controls as they are.
        if (name == QLatin1String("MDIHost") || name == QLatin1String("frmLogin") || name == QLatin1String("frmChangePassword") ||
            name == QLatin1String("frmLoginPIN"))
            continue;
        // Only screens keep their fields in the arrays; any other form has none to lock.
        if (auto* screen = dynamic_cast<Screen*>(f)) applyAccess(*screen);
    }
}

}  // namespace kv
