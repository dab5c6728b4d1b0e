#pragma once
#include "platform/form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVector>

namespace kv {

// The About box: the maker's and the product's names, version and copyright from the start-up values.
class frmAbout : public Form {
    Q_OBJECT
public:
    frmAbout();
    void Form_Load() override;

    QLabel* imgLogo;
    QLabel* lblCompanyName;
    QLabel* lblSlogan;
    QLabel* lblProductName;
    QLabel* lblTM;
    QLabel* Label1;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QPushButton* cmdOK;
};

// Shows the About box modally and returns when it is closed.
void ShowAboutBox();

// How to set up password protection, step by step; opened from the Security group of the category tree.
class frmSecurityInfo : public Form {
    Q_OBJECT
public:
    frmSecurityInfo();

    QVector<QLabel*> lblLabels;   // only element 3 exists, as designed
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* cmdOK;
};

// Tips on the category tree, the keyboard and the family order; opened from the tree's help node.
class frmCategoryListHelp : public Form {
    Q_OBJECT
public:
    frmCategoryListHelp();

    QPlainTextEdit* Text1;
    QPushButton* cmdOK;
};

}  // namespace kv
