/*
 * Builds the frameless start-up window and fills it from the start-up globals and optional icon
 * files. The constructor lays out frames, three picture labels and the text labels with their
 * fonts. Dress, called afterwards, loads the pictures, sets the texts, applies the company-name
 * font size and stacks company name, slogan and phone around a shared centre. AutoSizeLabel and
 * fitCentred size labels to their text, and any key unloads the window. Dress throws AppError on
 * an unreadable picture or a bad font size, which leaves the window partly filled.
 */
#include "dialogs/frmsplash.h"

#include "platform/apperror.h"
#include "platform/convert.h"
#include "platform/twips.h"
#include "session/globals.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <cmath>

namespace kv {

namespace {

QLabel* label(QWidget* parent, const QString& name, double l, double t, double w, double h, const QString& family, double points, bool bold,
              Qt::Alignment align) {
    auto* lb = new QLabel(parent);
    lb->setObjectName(name);
    placeTw(lb, l, t, w, h);
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    lb->setFont(f);
    lb->setAlignment(align | Qt::AlignTop);
    return lb;
}

// Contents are not stretched, so loadPicture scales the image itself and the label centres it.
QLabel* picture(QWidget* parent, const QString& name, double l, double t, double w, double h) {
    auto* p = new QLabel(parent);
    p->setObjectName(name);
    placeTw(p, l, t, w, h);
    p->setScaledContents(false);
    p->setAlignment(Qt::AlignCenter);
    return p;
}

// A readable picture is always scaled to the label's size, up or down, keeping its shape. An
// unreadable one throws InvalidPicture naming the file.
void loadPicture(QLabel* target, const QString& file) {
    QImageReader reader(file);
    const QImage img = reader.read();
    if (img.isNull()) throw AppError(err::InvalidPicture, QStringLiteral("Invalid picture: ") + file);
    target->setPixmap(QPixmap::fromImage(img.scaled(target->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace

void AutoSizeLabel(QLabel* lb) {
    // A centred label keeps its centre, so the window still looks as designed whatever the text.
    const QSize hint = lb->sizeHint();
    // The width is at least 1 even for empty text, and the height never drops below the current
    // height.
    const int w = std::max(hint.width(), 1);
    const int h = std::max(hint.height(), lb->height());
    // A centred label shifts by half the change in width, e.g. x 100, width 200 and text width 260
    // give x 70, so the centre stays at 200.
    if (lb->alignment() & Qt::AlignHCenter) lb->setGeometry(lb->x() + (lb->width() - w) / 2, lb->y(), w, h);
    else lb->resize(w, h);
}

namespace {
// A centred line that must take another label's place but holds a longer text grows around the
// same centre instead of being cut.
void fitCentred(QLabel* lb) {
    const int need = lb->sizeHint().width();
    // The box only grows. For example, a need of 300 in a box 200 wide moves x left by 50.
    if (need > lb->width()) lb->setGeometry(lb->x() - (need - lb->width()) / 2, lb->y(), need, lb->height());
}
}  // namespace

frmSplash::frmSplash() : Form(QStringLiteral("frmSplash"), false) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(tw(9300), tw(6000));
    // Without this the palette's white would not be painted behind the children.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Decorative frame and rules.
    auto shape = [this](const QString& name, double l, double t, double w, double h, QFrame::Shape s) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(s);
        f->setLineWidth(2);
        placeTw(f, l, t, w, h);
    };
    shape(QStringLiteral("Shape1"), 60, 60, 9180, 5880, QFrame::Box);
    shape(QStringLiteral("Shape2"), 120, 120, 9060, 5760, QFrame::Box);
    shape(QStringLiteral("Shape3"), 960, 3540, 7380, 30, QFrame::HLine);
    shape(QStringLiteral("Shape4"), 960, 4500, 7380, 30, QFrame::HLine);
    shape(QStringLiteral("Shape5"), 960, 1260, 7380, 30, QFrame::HLine);
    shape(QStringLiteral("Shape6"), 2700, 5640, 3900, 30, QFrame::HLine);

    imgBMLogo = picture(this, QStringLiteral("imgBMLogo"), 360, 360, 960, 960);
    imgLogo = picture(this, QStringLiteral("imgLogo"), 7980, 360, 960, 960);
    // It covers both small logo places and the company name area; Dress shows it only when the
    // small logo file is absent.
    imgFullLogo = picture(this, QStringLiteral("imgFullLogo"), 360, 360, 8580, 3120);

    lblCompanyName = label(this, QStringLiteral("lblCompanyName"), 1380, 1620, 6525, 480, QStringLiteral("Times New Roman"), 21.75, true,
                           Qt::AlignHCenter);
    lblSlogan = label(this, QStringLiteral("lblSlogan"), 3480, 3900, 4875, 315, QStringLiteral("Arial"), 14.25, true, Qt::AlignHCenter);
    lblPhone = label(this, QStringLiteral("lblPhone"), 4425, 1440, 1695, 285, QStringLiteral("Arial"), 12, true, Qt::AlignHCenter);
    lblProductName =
        label(this, QStringLiteral("lblProductName"), 4260, 4620, 585, 210, QStringLiteral("Arial"), 8.25, false, Qt::AlignHCenter);
    lblTM = label(this, QStringLiteral("lblTM"), 6000, 3720, 255, 255, QStringLiteral("Arial"), 8.25, true, Qt::AlignLeft);
    lblTM->setText(QStringLiteral("\u00AE"));
    lblVersion = label(this, QStringLiteral("lblVersion"), 4275, 4995, 585, 210, QStringLiteral("Arial"), 8.25, false, Qt::AlignHCenter);
    lblCopyright = label(this, QStringLiteral("lblCopyright"), 2700, 5340, 4095, 255, QStringLiteral("Arial"), 8.25, false, Qt::AlignLeft);
    lblCompany = label(this, QStringLiteral("lblCompany"), 960, 4020, 2415, 255, QStringLiteral("Arial"), 8.25, false, Qt::AlignLeft);
    // Each label starts with its object name as text; Dress replaces or clears every one of them.
    for (QLabel* lb : {lblCompanyName, lblSlogan, lblPhone, lblProductName, lblVersion, lblCopyright, lblCompany})
        lb->setText(lb->objectName());
    // Kept to one line, so sizeHint gives the whole text width for the sizing in Dress.
    for (QLabel* lb : {lblCompanyName, lblSlogan, lblPhone}) lb->setWordWrap(false);
}

void frmSplash::Dress() {
    const QString bm = ProgramPath(QStringLiteral("TheBMIcon.ico"));
    // A file that is present but unreadable throws here, before anything else is filled.
    if (QFile::exists(bm)) loadPicture(imgBMLogo, bm);

    // Both right-hand logos start hidden; at most one is shown, and the small one wins when both
    // files exist.
    imgLogo->hide();
    imgFullLogo->hide();
    const QString logo = ProgramPath(QStringLiteral("TheIcon.ico"));
    const QString full = ProgramPath(QStringLiteral("TheFullIcon.ico"));
    if (QFile::exists(logo)) {
        loadPicture(imgLogo, logo);
        imgLogo->show();
    } else if (QFile::exists(full)) {
        loadPicture(imgFullLogo, full);
        imgFullLogo->show();
    }

    lblProductName->setText(gsProductName);
    // Each label is sized after its text is set, since AutoSizeLabel reads the size hint; being
    // centred, it grows around its centre.
    AutoSizeLabel(lblProductName);
    lblVersion->setText(gsVersion);
    AutoSizeLabel(lblVersion);
    lblCopyright->setText(gsCopyright);
    lblCompany->setText(gsCompany);

    // The sign goes to the product name's right edge as just sized, 10 units further right.
    lblTM->move(lblProductName->x() + lblProductName->width() + tw(10), lblProductName->y());

    // The company name's size must be a number; anything else stops start-up.
    const auto size = ParseNumber(gsNameFontSize);
    if (!size) throw AppError(err::TypeMismatch, QStringLiteral("Type mismatch"));
    // The size is rounded down, e.g. 21.9 gives 21. A result of 0 or less, or above 2048, throws
    // error 380.
    const double points = std::floor(*size);
    if (points <= 0 || points > 2048) throw AppError(380, QStringLiteral("Invalid property value"));
    QFont f = lblCompanyName->font();
    f.setPointSizeF(points);
    lblCompanyName->setFont(f);

    // The full logo takes the place of the company name, slogan and phone, so these are emptied
    // and shrink around their centres.
    if (!imgFullLogo->isHidden()) {
        lblCompanyName->clear();
        lblSlogan->clear();
        lblPhone->clear();
        AutoSizeLabel(lblCompanyName);
        AutoSizeLabel(lblPhone);
        return;
    }
    lblCompanyName->setText(gsCompanyName);
    AutoSizeLabel(lblCompanyName);
    lblSlogan->setText(gsSlogan);
    // Slogan and phone take the company name's left edge and sized width, each 200 units below the
    // row above; with no slogan, the phone moves up into its place.
    const int gap = tw(200);
    if (!gsSlogan.isEmpty()) {
        lblSlogan->setGeometry(lblCompanyName->x(), lblCompanyName->y() + lblCompanyName->height() + gap, lblCompanyName->width(),
                               lblSlogan->height());
        lblPhone->setGeometry(lblCompanyName->x(), lblSlogan->y() + lblSlogan->height() + gap, lblCompanyName->width(), lblPhone->height());
    } else {
        lblPhone->setGeometry(lblCompanyName->x(), lblCompanyName->y() + lblCompanyName->height() + gap, lblCompanyName->width(),
                              lblPhone->height());
    }
    lblPhone->setText(gsPhone);
    // Because its box matches the company name's, sizing it keeps the phone centred under the
    // name.
    AutoSizeLabel(lblPhone);
    // Only a slogan longer than the company name widens, around the same centre.
    if (!gsSlogan.isEmpty()) fitCentred(lblSlogan);
}

void frmSplash::keyPressEvent(QKeyEvent* e) {
    // Any key is consumed and closes the splash.
    e->accept();
    Unload();
}

}  // namespace kv
