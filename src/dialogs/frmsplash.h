#pragma once
#include "platform/form.h"

#include <QLabel>

namespace kv {

// The start-up window: the maker's and the product's names and pictures while the program starts.
class frmSplash : public Form {
    Q_OBJECT
public:
    frmSplash();
    // Fills the window from the start-up values and the optional pictures; AppError on a picture that
    // cannot be read or a company-name font size that is not a number.
    void Dress();

    QLabel* imgBMLogo;
    QLabel* imgLogo;
    QLabel* imgFullLogo;
    QLabel* lblCompanyName;
    QLabel* lblSlogan;
    QLabel* lblPhone;
    QLabel* lblProductName;
    QLabel* lblTM;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QLabel* lblCompany;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Sizes a label to its text, keeping its left edge, as an auto-sizing label does.
void AutoSizeLabel(QLabel* label);

}  // namespace kv
