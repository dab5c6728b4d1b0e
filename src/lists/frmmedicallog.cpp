/*
 * Builds the medical log screen and its edit dialog. The list query is built at run time and
 * covers one member or the whole family. The dialog's patient and doctor lists carry each row's
 * ID. When an existing entry is edited, FillDialog looks up the stored PersonID and MedicalID to
 * show that entry's own people. On save, WriteRow turns the chosen names into those IDs before the
 * base writes the remaining fields. The dialog's Checks refuses an unknown patient, a bad date or
 * an unknown doctor; the patient check also runs when the focus leaves that box.
 */
#include "lists/frmmedicallog.h"

#include "platform/controls.h"
#include "platform/convert.h"
#include "platform/services.h"
#include "session/globals.h"
#include "session/shared.h"

namespace kv {

// s.listStatement stays unset; the ListStatement override supplies the query and its parameter.
ListDesc frmMedicalLog::Desc() {
    ListDesc s;
    s.formName = QStringLiteral("frmMedicalLog");
    s.designCaption = QStringLiteral("MedicalLog");
    s.table = QStringLiteral("MedicalLog");
    s.keyPrefix = QStringLiteral("MRec_");
    // These names match the aliases in the query (StartDate, EndDate, Doctor), not the table's own
    // column names such as TreatmentStartDate.
    s.columns = {
        {QStringLiteral("ID"), 0.001},     {QStringLiteral("LegalName"), 0.2}, {QStringLiteral("StartDate"), 0.15},
        {QStringLiteral("EndDate"), 0.15}, {QStringLiteral("Doctor"), 0.2},    {QStringLiteral("Description"), 0.26},
    };
    s.lastRowText = QStringLiteral("There are no more entries in the medical log. The medical log will be closed.");
    s.dialog = [] { return FormInstance<frmMedLogEdit>(); };
    // Indexes follow the grid: LegalName 1, StartDate 2, EndDate 3, Doctor 4, Description 5.
    // Patient and doctor have no column, so the base never writes them; WriteRow stores their IDs
    // instead.
    s.fields = {
        {QStringLiteral("cbPatientName"), QString(), 1, EditRule::Text},
        {QStringLiteral("cbDoctorName"), QString(), 4, EditRule::Text},
        {QStringLiteral("txtStartDate"), QStringLiteral("TreatmentStartDate"), 2, EditRule::Date},
        {QStringLiteral("txtEndDate"), QStringLiteral("TreatmentEndDate"), 3, EditRule::Date},
        {QStringLiteral("txtDescription"), QStringLiteral("Description"), 5, EditRule::Ampersand},
    };
    s.attachmentsLabel = {300, 95, 1635, 315};
    return s;
}

frmMedicalLog::frmMedicalLog() : ListScreen(Desc()) {}

// Each ? added to sql gets its value appended to params in the same order.
QString frmMedicalLog::ListStatement(QVariantList& params) const {
    // Every entry stays listed, also when its patient or doctor is gone (their names are then empty).
    QString sql = QStringLiteral(
        "SELECT MedicalLog.ID, Person.LegalName, MedicalLog.TreatmentStartDate AS StartDate, "
        "MedicalLog.TreatmentEndDate AS EndDate, Doctors.Name AS Doctor, MedicalLog.Description "
        "FROM MedicalLog LEFT JOIN Person ON Person.ID = MedicalLog.PersonID "
        "LEFT JOIN Doctors ON Doctors.ID = MedicalLog.MedicalID");
    // With one member selected and giPersonID 7, the result is the base query plus " WHERE
    // MedicalLog.PersonID = ? ORDER BY MedicalLog.ID", with params [7].
    if (!gbWholeFamily) {
        sql += QStringLiteral(" WHERE MedicalLog.PersonID = ?");
        params << giPersonID;
    }
    // ORDER BY has to follow the optional WHERE, so it is added last.
    return sql + QStringLiteral(" ORDER BY MedicalLog.ID");
}

// Uses gsPersonName even when the whole family is listed.
QString frmMedicalLog::CaptionText() const { return QStringLiteral("Medical Log -- ") + gsPersonName; }

void frmMedicalLog::FillDialog(ListEditDialog& dialog, bool adding) {
    ListScreen::FillDialog(dialog, adding);
    // A new entry has no stored row to look up.
    if (adding) return;
    // The entry's own patient and doctor are shown, not the first of their names.
    auto& d = static_cast<frmMedLogEdit&>(dialog);
    // Reads the stored IDs because the grid shows only names, which can be shared by two people or
    // left empty.
    Lookup row(Db(), QStringLiteral("SELECT PersonID, MedicalID FROM MedicalLog WHERE ID = ?"), {EditedID()});
    // If the row is gone, the dialog keeps what the base filled in.
    if (row.IsEOF()) return;
    // A null ID is skipped, and the box keeps the base's text.
    if (!row.Field(0).isNull()) ShowEntry(d.cbPatientName, row.Field(0).toLongLong(), Text(d.cbPatientName));
    if (!row.Field(1).isNull()) ShowEntry(d.cbDoctorName, row.Field(1).toLongLong(), Text(d.cbDoctorName));
}

bool frmMedicalLog::WriteRow(Recordset& work, ListEditDialog& dialog) {
    auto& d = static_cast<frmMedLogEdit&>(dialog);
    // The names become identifiers; a name that names no one is refused with the dialog's own message,
    // so an entry is never saved without its patient and its doctor.
    // An entry chosen from a list stands for its own member or doctor, also where two share a name.
    const std::optional<qint64> who = OwnerMember(d.cbPatientName);
    // ValidateOwnerName is called only to show its message. Its result is not needed, since the
    // patient is already known to be missing.
    if (!who) {
        ValidateOwnerName(Text(d.cbPatientName));
        return false;
    }
    const std::optional<qint64> doctor =
        ListedRow(d.cbDoctorName, QStringLiteral("Doctors"), QStringLiteral("Name"), QStringLiteral("Name COLLATE NOCASE, ID"));
    if (!doctor) {
        // Shows the doctor message that matches the case: no doctors entered yet, or no doctor by
        // that name.
        d.ValidateDoctor();
        return false;
    }
    // Both IDs are set before the base call, which then writes the columns listed in s.fields.
    work.SetField(QStringLiteral("PersonID"), *who);
    work.SetField(QStringLiteral("MedicalID"), *doctor);
    return ListScreen::WriteRow(work, dialog);
}

// ---------------------------------------------------------------- the dialog

DialogDesc frmMedLogEdit::Desc() {
    // Sizes are in twips. OK and Cancel sit at top 2160, below the 1095-high description box that
    // starts at 960.
    DialogDesc d;
    d.formName = QStringLiteral("frmMedLogEdit");
    d.caption = QStringLiteral("Medical Log Edit");
    d.width = 6510;
    d.height = 2565;
    d.boxes = {
        {QStringLiteral("cbPatientName"), BoxKind::List, QStringLiteral("Patient Name:"), {60, 180, 1335, 255}, {1440, 120, 2415, 315}},
        {QStringLiteral("cbDoctorName"), BoxKind::List, QStringLiteral("Doctor Name:"), {60, 600, 1335, 255}, {1440, 540, 2415, 315}},
        {QStringLiteral("txtStartDate"), BoxKind::Line, QStringLiteral("Start Date:"), {3900, 180, 1095, 255}, {5100, 120, 1275, 315}},
        {QStringLiteral("txtEndDate"), BoxKind::Line, QStringLiteral("End Date:"), {3900, 600, 1095, 255}, {5100, 540, 1275, 315}},
        {QStringLiteral("txtDescription"),
         BoxKind::MultiLine,
         QStringLiteral("Description:"),
         {60, 1020, 1335, 255},
         {1440, 960, 4935, 1095},
         true},
    };
    d.ok = {4140, 2160, 1035, 315};
    d.cancel = {5340, 2160, 1035, 315};
    return d;
}

frmMedLogEdit::frmMedLogEdit()
    : ListEditDialog(Desc()),
      cbPatientName(static_cast<QComboBox*>(Box(QStringLiteral("cbPatientName")))),
      cbDoctorName(static_cast<QComboBox*>(Box(QStringLiteral("cbDoctorName")))),
      txtStartDate(static_cast<QLineEdit*>(Box(QStringLiteral("txtStartDate")))),
      txtEndDate(static_cast<QLineEdit*>(Box(QStringLiteral("txtEndDate")))),
      txtDescription(static_cast<QPlainTextEdit*>(Box(QStringLiteral("txtDescription")))) {
    // Makes cbPatientName_Validate the box's check when the focus leaves it. Checks runs the same
    // test again at OK.
    SetFieldCheck(cbPatientName, [this](bool& cancel) { cbPatientName_Validate(cancel); });
}

void frmMedLogEdit::LoadLists() {
    // Every member whatever the selection, in name order as people read it; the lists keep the order they
    // are given. Each entry carries its row's ID.
    for (Lookup l(Db(), QStringLiteral("Select LegalName, ID from Person order by LegalName COLLATE NOCASE, ID")); !l.IsEOF(); l.MoveNext())
        if (!l.Field(0).isNull()) cbPatientName->addItem(l.Field(0).toString(), l.Field(1).toLongLong());
    for (Lookup l(Db(), QStringLiteral("Select Name, ID from Doctors order by Name COLLATE NOCASE, ID")); !l.IsEOF(); l.MoveNext())
        if (!l.Field(0).isNull()) cbDoctorName->addItem(l.Field(0).toString(), l.Field(1).toLongLong());
    // With no entry selected, a new entry starts with both lists blank rather than showing the
    // first name.
    cbPatientName->setCurrentIndex(-1);
    cbDoctorName->setCurrentIndex(-1);
}

void frmMedLogEdit::cbPatientName_Validate(bool& cancel) {
    // On a refused name, cancel is set and the text is selected so it can be typed over.
    if (ValidateOwnerName(Text(cbPatientName))) return;
    cancel = true;
    SelectAllText(cbPatientName);
}

bool frmMedLogEdit::ValidateDoctor() {
    Lookup doctors(Db(), QStringLiteral("Select Name from Doctors"));
    // An empty Doctors table gets its own message, with no title, and fails.
    if (doctors.IsEOF()) {
        MsgBox(QStringLiteral("No doctors have been entered through the Doctors screen.  So no doctor can be entered here.\r\n\r\n"
                              "You must cancel this screen and the Medical Log window and go to the Doctors window.  Enter the "
                              "information for the doctor that you need to enter here in the Medical Log.  Then come back to the "
                              "Medical Log and enter your information."),
               vbOKOnly, QString());
        return false;
    }
    const QString name = Text(cbDoctorName);
    // The first row whose name equals the typed text passes. The comparison is exact and
    // case-sensitive, so "smith" does not match "Smith". The null test keeps an empty typed name
    // from matching a row whose name is null.
    for (; !doctors.IsEOF(); doctors.MoveNext())
        if (doctors.Field(0).toString() == name && !doctors.Field(0).isNull()) return true;
    MsgBox(QStringLiteral("The doctor's name entered, ") + name +
               QStringLiteral(", does not match any of the doctor names that you have already entered.  Either (1) the spelling is "
                              "different or (2) this doctor has not yet been entered.\r\n\r\n"
                              "(1) If the spelling is different, the easiest way to get the correct spelling is to click on the "
                              "down-arrow button for the name and select the correct name from the list that drops down.  You will "
                              "then be able to enter the rest of the information.\r\n\r\n"
                              "(2) If the doctor has not yet been entered into the computer, you must select one of the previously "
                              "entered doctors, then click on the Cancel button at the bottom of the screen.  Now enter the new "
                              "doctor by going to the Doctor screen and clicking the Add New Doctor button. You can then return to "
                              "the  Medical Log and enter the new medical information.\r\n\r\n"
                              "Go for it...."),
           vbOKOnly | vbInformation, QStringLiteral("No Matching Doctor"));
    return false;
}

bool frmMedLogEdit::Checks() {
    // The patient's check runs when the focus leaves its box; OK runs it again so that no way to OK
    // passes a patient who is no member.
    if (!ValidateOwnerName(Text(cbPatientName))) {
        Refuse(cbPatientName);
        return false;
    }
    // Pairs each date box with its message so that one loop checks both dates.
    const struct {
        QLineEdit* box;
        const char* text;
    } dates[] = {
        {txtStartDate, "The Start Date field does not contain a valid date."},
        {txtEndDate, "The End Date field does not contain a valid date."},
    };
    for (const auto& d : dates) {
        // An empty date is allowed; only text that is present and not a date is refused.
        if (!Text(d.box).isEmpty() && !IsDate(Text(d.box))) {
            MsgBox(QString::fromLatin1(d.text), vbOKOnly | vbInformation, QStringLiteral("Invalid Date Format"));
            Refuse(d.box);
            return false;
        }
    }
    // Only this failure also sets Success to false before refusing the doctor box.
    if (!ValidateDoctor()) {
        Success = false;
        Refuse(cbDoctorName);
        return false;
    }
    return true;
}

}  // namespace kv
