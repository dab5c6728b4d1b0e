#pragma once
#include "lists/listscreen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kv {

// The treatments of the family's members: patient, doctor, start and end date, description. Lists the
// selected member's entries, or every entry under "Whole Family".
class frmMedicalLog : public ListScreen {
    Q_OBJECT
public:
    frmMedicalLog();
    static ListDesc Desc();

protected:
    QString ListStatement(QVariantList& params) const override;
    QString CaptionText() const override;
    void FillDialog(ListEditDialog& dialog, bool adding) override;
    bool WriteRow(Recordset& work, ListEditDialog& dialog) override;
};

// The medical-log entry: patient and doctor chosen by name from their lists, two dates, a description.
class frmMedLogEdit : public ListEditDialog {
    Q_OBJECT
public:
    frmMedLogEdit();
    static DialogDesc Desc();

    QComboBox* cbPatientName;
    QComboBox* cbDoctorName;
    QLineEdit* txtStartDate;
    QLineEdit* txtEndDate;
    QPlainTextEdit* txtDescription;

    // The patient must be a family member, written exactly as the list has it.
    void cbPatientName_Validate(bool& cancel);
    // The doctor must be one of the doctors entered on the doctors screen; says why when not.
    bool ValidateDoctor();

protected:
    void LoadLists() override;
    bool Checks() override;
};

}  // namespace kv
