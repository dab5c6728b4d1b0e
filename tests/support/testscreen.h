#pragma once
#include "session/screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kvtest {

// A data window with what the shared routines use by name: an editable owner drop-down, text fields
// (even indexes one-line, odd ones multi-line) each with its label "Field <i>:", optional check boxes
// "Check <i>" and the hidden owner identifier. Loaded, so it is among Forms().
class TestScreen : public kv::Screen {
public:
    explicit TestScreen(const QString& name = QStringLiteral("frmTest"), int fields = 3, int checks = 0) : kv::Screen(name) {
        SetCaption(QStringLiteral("Test Screen"));
        cbFields.push_back(new QComboBox(this));
        cbFields[0]->setEditable(true);
        for (int i = 0; i < fields; ++i) {
            txtFields.push_back(i % 2 ? static_cast<QWidget*>(new QPlainTextEdit(this)) : new QLineEdit(this));
            lblLabels.push_back(new QLabel(QStringLiteral("Field %1:").arg(i), this));
        }
        for (int i = 0; i < checks; ++i) chkFields.push_back(new QCheckBox(QStringLiteral("Check %1").arg(i), this));
        txtOwnerID = new QLineEdit(this);
        txtOwnerID->hide();
        Load();
    }
};

}  // namespace kvtest
