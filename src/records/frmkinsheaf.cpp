/*
 * Describes the family-member screen over table Person and adds the behaviour that keeps the rest
 * of the program in step with the member shown. Desc lays out the birth fields, the state list
 * standing in for field 5 and the checkboxes; QueryText reads one member by giPersonID or, for the
 * whole family, every member by Seq and ID. MakeAttachmentKey copies the shown row's ID into
 * giPersonID, so paging here changes the member other screens work on. Saving and deleting call
 * main-window hooks to add, rename or remove selector entries, and a delete removes the member's
 * rows in all tables in one transaction. The social security box gets its hyphens through
 * eventFilter, txtFields_KeyUp and Form_KeyPress working as a pair.
 */
#include "records/frmkinsheaf.h"

#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/log.h"
#include "session/cascade.h"
#include "session/globals.h"
#include "session/shared.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace kv {

namespace {
// Two columns of label and box inside a frame, in twips, as on the marriage screen.
constexpr double LabelA = 240, BoxA = 1800, LabelB = 5040, BoxB = 6600, LabelW = 1500, BoxW = 2880;
// Labels sit 30 twips below the top of their box so the 255-high text lines up inside the 315-high
// box.
Twips labelAt(double left, double top) { return {left, top + 30, LabelW, 255}; }
Twips boxAt(double left, double top, double width = BoxW) { return {left, top, width, 315}; }

// Indices into txtFields, matching the Field numbers in Desc.
constexpr int LegalName = 0, Sex = 2, SocSecNum = 7;
// Used for the blank line between the two paragraphs of the social security message.
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

ScreenDesc frmKinsheaf::Desc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmKinsheaf");
    s.designCaption = QStringLiteral("Birth Information");
    s.table = QStringLiteral("Person");
    s.captionPrefix = QStringLiteral("Birth Information -- ");
    s.wholeFamilyCaption = QStringLiteral("Birth Information for Whole Family");
    s.keyPrefix = QStringLiteral("Ksf_");
    s.addCaption = QStringLiteral("&Add New Family Member");
    s.frames = {
        {QStringLiteral("Frame1"), QStringLiteral("Birth Information"), {120, 960, 9600, 1980}},
        {QStringLiteral("Frame2"), QStringLiteral("Miscellaneous"), {120, 3000, 9600, 660}},
        {QStringLiteral("Frame3"), QStringLiteral("Birth Certificate/Organ Donor Card Location"), {120, 3720, 9600, 1200}},
        {QStringLiteral("Frame4"), QStringLiteral("Comments"), {120, 4980, 9600, 1380}},
    };
    // Row tops inside Frame1, 400 twips apart.
    const double r1 = 300, r2 = 700, r3 = 1100, r4 = 1500;
    s.fields = {
        Field(0, QStringLiteral("LegalName"), QStringLiteral("Legal Name:"),
              {.frame = -1, .labelGeometry = {360, 555, 1320, 255}, .geometry = {1920, 525, 4080, 315}}),
        Field(1, QStringLiteral("BirthDate"), QStringLiteral("Date:"),
              {.kind = FieldKind::Date, .labelGeometry = labelAt(LabelA, r1), .geometry = boxAt(BoxA, r1)}),
        Field(2, QStringLiteral("Sex"), QStringLiteral("Sex:"),
              {.maxLength = 1, .labelGeometry = labelAt(LabelB, r1), .geometry = boxAt(BoxB, r1, 480)}),
        Field(3, QStringLiteral("BirthCity"), QStringLiteral("City:"),
              {.maxLength = 50, .labelGeometry = labelAt(LabelA, r2), .geometry = boxAt(BoxA, r2)}),
        Field(4, QStringLiteral("BirthCounty"), QStringLiteral("County:"),
              {.maxLength = 50, .labelGeometry = labelAt(LabelB, r2), .geometry = boxAt(BoxB, r2)}),
        Field(5, QString(), QStringLiteral("State:"), {.kind = FieldKind::Mirror, .labelGeometry = labelAt(LabelA, r3)}),
        Field(6, QStringLiteral("BirthCountry"), QStringLiteral("Country:"),
              {.maxLength = 50, .labelGeometry = labelAt(LabelB, r3), .geometry = boxAt(BoxB, r3)}),
        Field(7, QStringLiteral("SocSecNum"), QStringLiteral("SocSecNum:"),
              {.labelGeometry = labelAt(LabelA, r4), .geometry = boxAt(BoxA, r4)}),
        Field(8, QStringLiteral("BirthCertLoc"), QStringLiteral("Birth Certificate/Organ Donor Card Location:"),
              {.kind = FieldKind::Memo, .frame = 2, .geometry = {120, 260, 9360, 840}, .printOnly = true}),
        Field(9, QStringLiteral("Comment"), QStringLiteral("Comments:"),
              {.kind = FieldKind::Memo, .frame = 3, .geometry = {120, 260, 9360, 1020}, .printOnly = true}),
    };
    // The state list stores BirthState and mirrors into field 5, the State slot that has a label
    // but neither column nor box; it takes that box's place at the left of row r3.
    s.combos = {
        Combo(0, QStringLiteral("BirthState"), 5,
              {.itemsQuery = QStringLiteral("Select Name from LUStates Order By Name"), .mirror = 5, .geometry = boxAt(BoxA, r3)}),
    };
    // The five Miscellaneous checks step across Frame2 by miscW + 120, giving lefts 240, 2100,
    // 3960, 5820 and 7680.
    const double misc = 270, miscW = 1740;
    s.checks = {
        Check(0, QStringLiteral("SocSecNumChange"), QStringLiteral("SocSecNumChange:"), {.geometry = {LabelB, r4 + 15, 2880, 285}}),
        Check(1, QStringLiteral("WasAdopted"), QStringLiteral("Was Adopted"), {.frame = 1, .geometry = {240, misc, miscW, 285}}),
        Check(2, QStringLiteral("IsMinor"), QStringLiteral("Is Minor"), {.frame = 1, .geometry = {240 + miscW + 120, misc, miscW, 285}}),
        Check(3, QStringLiteral("InSchool"), QStringLiteral("In School"),
              {.frame = 1, .geometry = {240 + 2 * (miscW + 120), misc, miscW, 285}}),
        Check(4, QStringLiteral("LegalNameChange"), QStringLiteral("Name Change"),
              {.frame = 1, .geometry = {240 + 3 * (miscW + 120), misc, miscW, 285}}),
        Check(5, QStringLiteral("OrganDonorCard"), QStringLiteral("Organ Donor"),
              {.frame = 1, .geometry = {240 + 4 * (miscW + 120), misc, miscW, 285}}),
    };
    s.buttonsTop = 6480;
    s.buttonWidth = 1560;
    s.ownerMode = OwnerMode::None;
    s.beepAtEnds = true;
    s.saveNeedsLogin = true;
    // A new member starts in the Legal Name box, the one field ReadyToSave requires.
    s.addFocusField = LegalName;
    // Deleting a member deletes every record of the member: Enter alone must not do it.
    s.deleteDefaultsToNo = true;
    // Seq is also the column the whole-family query sorts by first.
    s.appendSeqColumn = QStringLiteral("Seq");
    s.saveRefreshesTree = true;
    s.saveAllFilter = QStringLiteral("Text File (*.txt)|*.txt");
    s.saveAllDefaultExt = QStringLiteral("txt");
    s.noFileTitle = QStringLiteral("No File Name");
    s.noFileText = QStringLiteral("No file name was specified.  No file was saved.");
    s.attachmentsGeometry = {6360, 555, 2400, 255};
    // From the legal name down the frames, the state list in the place of the box that mirrors it.
    s.tabOrder = QStringList{QStringLiteral("txtFields_0"), QStringLiteral("txtFields_1"), QStringLiteral("txtFields_2"),
                             QStringLiteral("txtFields_3"), QStringLiteral("txtFields_4"), QStringLiteral("cbFields_0"),
                             QStringLiteral("txtFields_6"), QStringLiteral("txtFields_7")};
    // chkFields_0 to chkFields_5: the SocSecNumChange check, then the five Miscellaneous checks
    // from left to right.
    for (int i = 0; i <= 5; ++i) s.tabOrder << QStringLiteral("chkFields_%1").arg(i);
    s.tabOrder << QStringLiteral("txtFields_8") << QStringLiteral("txtFields_9") << QStringLiteral("cmdAdd") << QStringLiteral("cmdUpdate")
               << QStringLiteral("cmdEdit") << QStringLiteral("cmdCancel") << QStringLiteral("cmdDelete") << QStringLiteral("cmdClose");
    s.moveErrorTitle = QStringLiteral("Move Complete Error");
    s.helpContentsCaption = QStringLiteral("Kinsheaf Help");
    s.toolTips = {{QStringLiteral("tbSaveAll"), QStringLiteral("Save all records to a file")}};
    return s;
}

frmKinsheaf::frmKinsheaf() : RecordScreen(Desc()) {
    mnuHelp1->setObjectName(QStringLiteral("mnuHelpFile"));
    // The filter lets the social security box's key releases reach txtFields_KeyUp through
    // eventFilter.
    txtFields[SocSecNum]->installEventFilter(this);
}

RecordScreen::RowsQuery frmKinsheaf::QueryText() const {
    // Whole family: every member, in Seq order, with ID breaking ties.
    if (gbWholeFamily) return {QStringLiteral("select * from Person Order by Seq, ID"), {}};
    return {QStringLiteral("select * from Person WHERE ID = ?"), {giPersonID}};
}

// ---------------------------------------------------------------- the member shown

void frmKinsheaf::MakeAttachmentKey() {
    // Every other screen works on the member this one shows.
    if (rs().HasCurrentRow()) giPersonID = static_cast<qint32>(rs().Field(QStringLiteral("ID")).toLongLong());
    else if (gbWholeFamily) giPersonID = 0;
    RecordScreen::MakeAttachmentKey();
}

// Built from giPersonID rather than the row, so it is only right once MakeAttachmentKey has copied
// the row's ID: member 12 gives "Ksf_12_0".
QString frmKinsheaf::AttachmentKey() const { return QStringLiteral("Ksf_%1_0").arg(giPersonID); }

// The name as typed in the box, which during an edit can differ from the stored name that
// storedName reads.
QString frmKinsheaf::AttachmentsName() const { return Text(txtFields[LegalName]); }

void frmKinsheaf::LoadEnd() {
    MakeAttachmentKey();
    SetButtonState(true);
    // An empty table or a pending request to add a member opens straight into adding; the flag is
    // cleared first so the next load does not add again.
    if (rs().RecordCount() == 0 || gvAddNewMember.toBool()) {
        gvAddNewMember = false;
        MainWindowHooks& main = MainWindow();
        // "Whole Family" is set only when both hooks exist and the main window's person text is
        // blank.
        if (main.personText && main.setPersonText && main.personText().isEmpty()) main.setPersonText(QStringLiteral("Whole Family"));
        // Cleared before cmdAdd_Click so the add starts from an unchanged state.
        bChange = false;
        cmdAdd_Click();
    }
    // Enabled on every load; cmdClose_Click and RowDeleted with no rows left disable it again.
    if (MainWindow().setTreeEnabled) MainWindow().setTreeEnabled(true);
    SetFormAccess(*this);
}

// ---------------------------------------------------------------- saving

bool frmKinsheaf::ReadyToSave() {
    // Read before the save writes the row, so RowSaved can compare the old stored name with the
    // new one; left empty when adding, which makes RowSaved skip the rename.
    m_nameBeforeEdit = mbEditing ? storedName() : QString();
    if (!Text(txtFields[LegalName]).isEmpty()) return true;
    MsgBox(QStringLiteral("No legal name has been entered.  We cannot add a family member without a name.  Just enter "
                          "the name in the Legal Name box and click the Save button and we can press on."),
           vbOKOnly | vbInformation, QStringLiteral("No Legal Name"));
    return false;
}

void frmKinsheaf::RowAdded() {
    MainWindowHooks& main = MainWindow();
    // The new member joins the main window's selector under the ID and name just written.
    if (main.addPersonEntry)
        main.addPersonEntry(rs().Field(QStringLiteral("ID")).toLongLong(), rs().Field(QStringLiteral("LegalName")).toString());
    // A member now exists, so the first-run layout is over.
    if (main.setNormalLayout) main.setNormalLayout();
}

void frmKinsheaf::RowSaved() {
    const QString from = m_nameBeforeEdit;
    m_nameBeforeEdit.clear();
    const QString to = storedName();
    // Nothing to rename after an add (from is empty) or when the saved name did not change.
    if (from.isEmpty() || from == to) return;
    // A member saved under a new name is renamed everywhere at once: the selector never offers a name no
    // member has, and the current member's name and captions follow.
    if (MainWindow().renamePersonEntry) MainWindow().renamePersonEntry(txtID->text().toLongLong(), to);
    // Captions change only outside whole-family mode and when the edited member is the current one
    // by both name and ID.
    if (gbWholeFamily || gsPersonName != from || txtID->text().toLongLong() != giPersonID) return;
    gsPersonName = to;
    for (FormBase* f : Forms()) {
        if (!dynamic_cast<Screen*>(f) || !f->IsLoaded()) continue;
        const QString caption = f->Caption();
        // Only the caption's tail is swapped: "... -- Old Name" becomes "... -- New Name"; a
        // caption that does not end in the old name is left alone.
        if (caption.endsWith(from)) f->SetCaption(caption.left(caption.size() - from.size()) + to);
    }
}

// ---------------------------------------------------------------- deleting

QString frmKinsheaf::storedName() const {
    // The name as saved, not as typed over in the box: it is what the selector and the other screens show.
    try {
        const QString id = txtID->text();
        // An empty ID is a row not yet saved, and a NULL LegalName counts as none; both fall
        // through to the box's text.
        if (!id.isEmpty()) {
            Lookup l(Db(), QStringLiteral("SELECT LegalName FROM Person WHERE ID = ?"), {id.toLongLong()});
            if (!l.IsEOF() && !l.Field(0).isNull()) return l.Field(0).toString();
        }
    } catch (const std::exception&) {
        LogCaught("reading the member's stored name; the name box's text stands in");
    }
    return Text(txtFields[LegalName]);
}

QString frmKinsheaf::DeleteQuestion() const {
    // Uses the stored name so the question names the member as the selector shows it, even in the
    // middle of an edit.
    return QStringLiteral("Are you sure you want to delete ") + storedName() + QStringLiteral("?");
}

void frmKinsheaf::DeleteCurrentRow() {
    // Read before anything is deleted, while the row is still current.
    const qint32 id = static_cast<qint32>(rs().Field(QStringLiteral("ID")).toLongLong());
    bool leftTheSet = false;
    try {
        // The member and every record of the member go together, or nothing goes.
        Transaction tx(Db());
        // Every table's rows carrying this PersonID go first, then the Person row itself, all
        // inside tx.
        DeleteFromAllTables(QStringLiteral("PersonID"), id);
        rs().Delete();
        // Set only once rs().Delete has succeeded, so a later failure knows the recordset no
        // longer matches what the rollback left.
        leftTheSet = true;
        tx.commit();
    } catch (...) {
        if (leftTheSet) {
            // Rolled back after the row left the set: show again what the database kept.
            try {
                // A failing requery is only logged, so the error rethrown below is the original
                // one.
                rs().Requery();
            } catch (...) {
                LogCaught("reading the members again after a failed delete");
            }
        }
        throw;
    }
    // Stored only on success, for RowDeleted, which can no longer read the ID from the row.
    m_deletedID = id;
}

void frmKinsheaf::RowDeleted(bool rowsLeft) {
    // The selector entry goes whether or not other members remain.
    if (MainWindow().removePersonEntry) MainWindow().removePersonEntry(m_deletedID);
    // Other screens are unloaded only when no member row is left in the set.
    if (rowsLeft) return;
    // The deleted member's own record screens go too.
    const QList<FormBase*> loaded = Forms();
    // Walks a copy of the form list taken before any unload, from the end.
    for (qsizetype i = loaded.size() - 1; i >= 0; --i) {
        auto* s = dynamic_cast<Screen*>(loaded[i]);
        // Skips anything that is not a screen, this screen, any other member screen and screens
        // not loaded.
        if (!s || s == this || s->Name() == QLatin1String("frmKinsheaf") || !s->IsLoaded()) continue;
        // A screen goes only if it has a first list, an owner ID box and a non-empty owner ID
        // equal to the deleted member's ID.
        if (!s->cbFields.empty() && s->cbFields[0] && s->txtOwnerID && !s->txtOwnerID->text().isEmpty() &&
            s->txtOwnerID->text().toLongLong() == m_deletedID)
            s->Unload(vbFormCode);
    }
    // With no member left the tree is disabled.
    if (MainWindow().setTreeEnabled) MainWindow().setTreeEnabled(false);
}

// ---------------------------------------------------------------- closing

void frmKinsheaf::cmdClose_Click() {
    // With unsaved changes the close needs confirming; declining leaves every screen open.
    if (bChange && !ConfirmClose(bChange)) return;
    if (MainWindow().setTreeEnabled) MainWindow().setTreeEnabled(false);
    // Every screen closes; the person picks a member or the whole family again.
    const QList<FormBase*> loaded = Forms();
    for (qsizetype i = loaded.size() - 1; i >= 0; --i)
        if (loaded[i]->Name() != QLatin1String("MDIHost") && loaded[i]->IsLoaded()) loaded[i]->Unload(vbFormCode);
    if (MainWindow().clearPersonSelection) MainWindow().clearPersonSelection();
}

// ---------------------------------------------------------------- field checks

void frmKinsheaf::txtFields_Validate(int index, bool& cancel) {
    try {
        QWidget* box = txtFields[index];
        const QString text = Text(box);
        if (index == Sex) {
            // Lower-case m or f is upper-cased; anything else, an empty box included, is refused.
            if (text == QLatin1String("m") || text == QLatin1String("f")) {
                SetText(box, text.toUpper());
            } else if (text != QLatin1String("M") && text != QLatin1String("F")) {
                MsgBox(QStringLiteral("Invalid entry in the Sex field."), vbOKOnly | vbInformation, QStringLiteral("Invalid Entry"));
                cancel = true;
            }
        } else if (index == SocSecNum) {
            // Only the length is checked: an empty box passes, and 11 is nine digits with two
            // hyphens in the 3-2-4 grouping.
            if (!text.isEmpty() && text.size() != 11) {
                MsgBox(QStringLiteral("The ") + Text(lblLabels[SocSecNum]) +
                           QStringLiteral(" field has an error in it.  Check to see that all the numbers are there in the "
                                          "proper grouping and that there are no spaces between a hyphen and a number or "
                                          "between numbers within a group.") +
                           CrLf + CrLf +
                           QStringLiteral("Before you Save or Cancel, you must enter the social security number correctly "
                                          "or delete the invalid entry."),
                       vbOKOnly | vbInformation, QStringLiteral("Invalid Social Security Number"));
                cancel = true;
            }
        } else {
            // Other fields get the base check; the return skips the SelectAllText below.
            RecordScreen::txtFields_Validate(index, cancel);
            return;
        }
        // A refused entry is selected whole so the next keystroke replaces it.
        if (cancel) SelectAllText(box);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("txtFieldsValidate Error"));
    }
}

void frmKinsheaf::txtFields_KeyUp(int index, int keyCode, int) {
    // Delete and Backspace never add a hyphen, so a person can erase back past one.
    if (index != SocSecNum || keyCode == vbKeyDelete || keyCode == vbKeyBack) return;
    try {
        auto* box = qobject_cast<QLineEdit*>(txtFields[index]);
        if (!box || box->isReadOnly()) return;
        // The hyphens come by themselves after the third and the fifth digit.
        const QString text = box->text();
        // Length 3 is the first group and length 6 is three digits, a hyphen and two digits: "123"
        // becomes "123-", and "123-45" becomes "123-45-".
        if (text.size() == 3 || text.size() == 6) {
            box->setText(text + QLatin1Char('-'));
            box->setCursorPosition(box->text().size());
            // Remembers the text with its new hyphen so Form_KeyPress can recognise a hyphen typed
            // right after it.
            m_hyphenAppended = box->text();
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("txtFields_KeyUp Error"));
    }
}

void frmKinsheaf::Form_KeyPress(int& keyAscii) {
    // A person who types the hyphens of a social security number gets one each: the hyphen the box has just
    // appended takes the place of the one typed.
    auto* box = qobject_cast<QLineEdit*>(txtFields[SocSecNum]);
    if (box && QApplication::focusWidget() == box) {
        // Holds only while the text is unchanged since the append, nothing is selected and the
        // cursor is at the end.
        const bool justAppended = !m_hyphenAppended.isEmpty() && box->text() == m_hyphenAppended && !box->hasSelectedText() &&
                                  box->cursorPosition() == box->text().size();
        // Cleared on every keypress, so only the very next key can be swallowed.
        m_hyphenAppended.clear();
        if (justAppended && keyAscii == '-' && !box->isReadOnly()) {
            // Zeroing keyAscii discards the typed hyphen.
            keyAscii = 0;
            return;
        }
    }
    RecordScreen::Form_KeyPress(keyAscii);
}

bool frmKinsheaf::eventFilter(QObject* obj, QEvent* e) {
    if (e->type() == QEvent::KeyRelease && obj == txtFields[SocSecNum]) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Auto-repeat releases are ignored, so a held key counts as one release.
        if (!k->isAutoRepeat()) txtFields_KeyUp(SocSecNum, KeyCodeOf(k->key()), ShiftOf(k->modifiers()));
    }
    // The release is always passed on to the base filter as well.
    return RecordScreen::eventFilter(obj, e);
}

}  // namespace kv
