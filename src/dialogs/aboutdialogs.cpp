/*
 * Builds three fixed-size information dialogs from the same small helpers. Each widget is created
 * on its form, given its object name and placed with placeTw in design units, and every OK button
 * unloads its form. frmAbout lays out empty labels in its constructor, then fills them in
 * Form_Load from the start-up globals and an optional picture file, and moves the sign label to
 * the end of the product name. frmSecurityInfo and frmCategoryListHelp hold only fixed text set at
 * construction. ShowAboutBox calls Show(true) on the form FormInstance gives.
 */
#include "dialogs/aboutdialogs.h"

#include "platform/twips.h"
#include "session/globals.h"

#include <QFile>
#include <QImageReader>

namespace kv {

namespace {

// Family of every design font in these dialogs except the sign on the About box.
const QString SansSerif = QStringLiteral("MS Sans Serif");

// setPointSizeF keeps fractional design sizes such as 8.25 instead of rounding them to whole
// points.
QFont designFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Plain text makes characters that look like markup show as typed. AlignTop is added to the given
// horizontal alignment so text starts at the top of its box. Word wrap is on, so a caller that
// wants a single line turns it off afterwards.
QLabel* label(QWidget* parent, const QString& name, double l, double t, double w, double h, const QFont& f, Qt::Alignment align,
              const QString& text = QString()) {
    auto* lb = new QLabel(parent);
    lb->setObjectName(name);
    lb->setTextFormat(Qt::PlainText);
    lb->setFont(f);
    lb->setAlignment(align | Qt::AlignTop);
    lb->setWordWrap(true);
    lb->setText(text);
    placeTw(lb, l, t, w, h);
    return lb;
}

// Clicking unloads the form; auto-default lets Enter click the button while it has focus.
QPushButton* okButton(Form* form, double l, double t, double w, double h) {
    auto* b = new QPushButton(QStringLiteral("&OK"), form);
    b->setObjectName(QStringLiteral("cmdOK"));
    b->setAutoDefault(true);
    placeTw(b, l, t, w, h);
    QObject::connect(b, &QPushButton::clicked, form, [form] { form->Unload(); });
    return b;
}

// Width and height go through tw, and setFixedSize with the fixed-size hint leaves no edge to
// drag. The form font is what the buttons and the help text box inherit, since they get no font of
// their own.
void dialogWindow(Form* form, const QString& caption, double width, double height) {
    form->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    form->setWindowTitle(caption);
    form->setFont(designFont(SansSerif, 8.25, false));
    form->setFixedSize(tw(width), tw(height));
}

}  // namespace

// ---------------------------------------------------------------- frmAbout

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout"), false) {
    // 5640 by 3120 design units; the child positions below use the same units.
    dialogWindow(this, QStringLiteral("About"), 5640, 3120);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    // The square box the logo must fit; Form_Load reads its pixel size to decide whether to scale.
    placeTw(imgLogo, 240, 360, 960, 960);

    lblCompanyName =
        label(this, QStringLiteral("lblCompanyName"), 1320, 360, 4155, 585, designFont(SansSerif, 13.5, true), Qt::AlignHCenter);
    lblSlogan = label(this, QStringLiteral("lblSlogan"), 1320, 780, 4155, 285, designFont(SansSerif, 9.75, true), Qt::AlignHCenter);
    lblProductName =
        label(this, QStringLiteral("lblProductName"), 1800, 1200, 3015, 345, designFont(SansSerif, 9.75, true), Qt::AlignRight);
    // One line only, so the name stays against the box's right edge, where Form_Load puts the
    // sign.
    lblProductName->setWordWrap(false);
    // Placed at the origin for now; Form_Load moves it once the product name is known.
    lblTM = label(this, QStringLiteral("lblTM"), 0, 0, 255, 345, designFont(QStringLiteral("Arial"), 9.75, true), Qt::AlignLeft,
                  QStringLiteral("\u00AE"));
    Label1 = label(this, QStringLiteral("Label1"), 1680, 1710, 3495, 225, designFont(SansSerif, 8.25, true), Qt::AlignHCenter,
                   QStringLiteral("Your family's records, kept safe"));
    lblVersion = label(this, QStringLiteral("lblVersion"), 1680, 1920, 3495, 225, designFont(SansSerif, 8.25, true), Qt::AlignHCenter);
    cmdOK = okButton(this, 4320, 2580, 735, 315);
    lblCopyright = label(this, QStringLiteral("lblCopyright"), 120, 2700, 3975, 255, designFont(SansSerif, 8.25, false), Qt::AlignHCenter);
    // Focus starts on OK, so the keyboard acts on it at once.
    cmdOK->setFocus();
}

void frmAbout::Form_Load() {
    // A picture that cannot be read leaves the box without one, like a missing picture.
    const QString icon = ProgramPath(QStringLiteral("TheIcon.ico"));
    // The existence test comes first, so no reader is made for an absent file.
    if (QFile::exists(icon)) {
        const QImage img = QImageReader(icon).read();
        if (!img.isNull()) {
            const QSize box = imgLogo->size();
            // A picture no larger than the box keeps its size and is centred by the label's
            // alignment. A larger one is scaled down to fit and keeps its shape, e.g. 128 by 64
            // pixels into a 64-pixel box gives 64 by 32.
            const bool fits = img.width() <= box.width() && img.height() <= box.height();
            imgLogo->setPixmap(QPixmap::fromImage(fits ? img : img.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
    }

    // The texts are read from the globals at load time, not at construction, so each load shows
    // the values current then.
    lblCompanyName->setText(gsCompanyName);
    lblProductName->setText(gsProductName);
    lblVersion->setText(gsVersion);
    lblCopyright->setText(gsCopyright);
    lblSlogan->setText(gsSlogan);

    // The name is right-aligned in a box of fixed width, so the sign right after the box follows the text.
    lblTM->move(lblProductName->x() + lblProductName->width(), lblProductName->y());
}

void ShowAboutBox() { FormInstance<frmAbout>()->Show(true); }

// ---------------------------------------------------------------- frmSecurityInfo

frmSecurityInfo::frmSecurityInfo() : Form(QStringLiteral("frmSecurityInfo"), false) {
    dialogWindow(this, QStringLiteral("Security Information"), 7980, 6960);
    const QFont f = designFont(SansSerif, 8.25, true);
    // Each label runs down to just above the next one.
    auto text = [&](const QString& name, double top, double bottom, const QString& s) {
        // A label's height is the gap to the next top less 60, e.g. top 240 and bottom 1140 give
        // 840. Every label shares left 240 and width 7500.
        return label(this, name, 240, top, 7500, bottom - top - 60, f, Qt::AlignLeft, s);
    };
    // Four null entries are made so that index 3 can be assigned; entries 0 to 2 stay null.
    lblLabels.resize(4, nullptr);
    lblLabels[3] = text(QStringLiteral("lblLabels3"), 240, 1140,
                        QStringLiteral("If password protection is not important to you, you can ignore this information.  "
                                       "Simply leave the logins and passwords alone and do nothing with them.  "
                                       "The program works perfectly well without password protection."));
    Label1 = text(QStringLiteral("Label1"), 1140, 1800, QStringLiteral("If you do want password protection, follow the steps below:"));
    Label2 = text(QStringLiteral("Label2"), 1800, 2220, QStringLiteral("1.  Select 'Change Main Password' in the Security category."));
    Label3 = text(QStringLiteral("Label3"), 2220, 3060,
                  QStringLiteral("2.  Follow the directions on the screen with this change:  Leave the Old Password box empty.  "
                                 "Only type in your New Password and confirm it by retyping it in the Confirm Password box."));
    Label4 = text(QStringLiteral("Label4"), 3060, 3900,
                  QStringLiteral("3.  Write your new password down and store it someplace safe.  If you forget your password, "
                                 "you will not be able to enter or change any more records."));
    Label5 = text(QStringLiteral("Label5"), 3900, 4500,
                  QStringLiteral("4.  Click OK on the Change Password screen and you are fully password protected."));
    Label7 = text(QStringLiteral("Label7"), 4500, 5340,
                  QStringLiteral("5.  To set up password protection for your PINs And Passwords Screen, select "
                                 "'Change PIN/Password Screen Password' in the Security category and do steps 2-4 above."));
    Label6 = text(QStringLiteral("Label6"), 5340, 6360,
                  QStringLiteral("Note:  If you ever want to turn off password protection, simply change the password to a blank "
                                 "by entering your old password in the Change Password screen, leave the New Password and Confirm "
                                 "Password boxes empty, and click OK.  You will no longer be password protected."));
    // OK starts at 6360, the bottom passed for Label6, whose box ends 60 units above it.
    cmdOK = okButton(this, 3480, 6360, 1020, 330);
    cmdOK->setFocus();
}

// ---------------------------------------------------------------- frmCategoryListHelp

namespace {
// Broken by hand near 80 characters; a line holding one blank parts the paragraphs.
const char* const CategoryListHelpText =
    "1.  Category List Tips.\n"
    " \n"
    "When a \"+\" or a \"-\" is shown beside a line of the category list, click on the\n"
    "\"+\" or \"-\" itself instead of on the words.  A \"+\" opens the list below it and a\n"
    "\"-\" closes it again.\n"
    " \n"
    "A category without a \"+\" or \"-\" beside it is clicked on its words.  It opens a\n"
    "page where you can enter the information for that category.\n"
    " \n"
    "2.  Keyboard/Mouse Tips.\n"
    " \n"
    "Use the Tab key, not the Enter key, to move from field to field on a screen.\n"
    "When you finish typing in a field, just press the Tab key to go to the next one.\n"
    " \n"
    "The space bar checks and unchecks the check boxes.  A click of the mouse also\n"
    "checks and unchecks a check box.\n"
    " \n"
    "3.  Family Member Sequence Tip.\n"
    " \n"
    "Right after the program starts, before you choose a family member (while only\n"
    "the File and Help menus are available), you can use File > Family Sequence...\n"
    "to change the order in which the family members' screens appear under\n"
    "\"Whole Family\".  For example, you can put the head of the household first,\n"
    "or the children first.";
}  // namespace

frmCategoryListHelp::frmCategoryListHelp() : Form(QStringLiteral("frmCategoryListHelp"), false) {
    dialogWindow(this, QStringLiteral("Category List Help"), 8355, 6900);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // The read-only editor lets the text be selected and scrolled but not changed.
    Text1->setPlainText(QString::fromUtf8(CategoryListHelpText));
    placeTw(Text1, 120, 60, 8115, 6075);
    // The button sits under the text box, which ends at 6135.
    cmdOK = okButton(this, 2940, 6360, 1019, 330);
    cmdOK->setFocus();
}

}  // namespace kv
