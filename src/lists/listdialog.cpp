/*
 * Builds a list screen's edit dialog from its DialogDesc: a box and a label for each entry, in the
 * given order, then Cancel and OK, with the tab order following the same order. The screen fills
 * and reads the boxes by name through Box. OK runs Checks, applies the ampersand rule and hides
 * the dialog with Success set; Cancel unloads it.
 */
#include "lists/listdialog.h"

#include "lists/listing.h"
#include "platform/apperror.h"
#include "platform/combobox.h"
#include "platform/controls.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kv {

namespace {}  // namespace

ListEditDialog::ListEditDialog(const DialogDesc& desc) : Form(desc.formName, false), m_desc(desc) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(m_desc.caption);
    setFont(ScreenFont(true));
    // Sizes and positions arrive in twips and are converted through tw and placeTw.
    setFixedSize(tw(m_desc.width), tw(m_desc.height));
    QWidget* previous = nullptr;
    auto chain = [&](QWidget* w) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    };
    for (const DialogBox& b : m_desc.boxes) {
        QWidget* box;
        switch (b.kind) {
        case BoxKind::MultiLine: {
            auto* pe = new QPlainTextEdit(this);
            pe->setTabChangesFocus(true);
            pe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            pe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            box = pe;
            break;
        }
        case BoxKind::List: {
            auto* cb = new ComboBox(this);
            cb->setEditable(true);
            cb->setInsertPolicy(QComboBox::NoInsert);
            cb->setMaxVisibleItems(12);
            box = cb;
            break;
        }
        case BoxKind::Line:
        default: box = new QLineEdit(this); break;
        }
        box->setObjectName(b.name);
        placeTw(box, b.geometry);
        m_boxes.insert(b.name, box);
        auto* label = new QLabel(b.label, this);
        // The label is named after the box without its lowercase prefix: "txtItem" gives stem 3
        // and "lblItem".
        qsizetype stem = 0;
        while (stem < b.name.size() && b.name.at(stem).isLower()) ++stem;
        label->setObjectName(QStringLiteral("lbl") + b.name.mid(stem));
        placeTw(label, b.labelGeometry);
        // The buddy lets the label's & mnemonic move the focus to its box.
        label->setBuddy(box);
        chain(box);
    }
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTw(cmdCancel, m_desc.cancel);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeTw(cmdOK, m_desc.ok);
    for (QPushButton* b : {cmdCancel, cmdOK}) {
        // Enter on a focused button presses that button where Enter presses OK.
        b->setAutoDefault(m_desc.enterPressesOK);
        // No button is made the default one; Enter outside a focused button is left to
        // keyPressEvent.
        b->setDefault(false);
    }
    chain(cmdCancel);
    chain(cmdOK);
    // Cancel writes nothing, so a box it would throw away never holds it back.
    SetCausesValidation(cmdCancel, false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

QWidget* ListEditDialog::Box(const QString& name) const {
    QWidget* w = m_boxes.value(name);
    // An unknown name throws instead of returning null, so a wrong box name surfaces as an error
    // at the call.
    if (!w) throw AppError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(name));
    return w;
}

bool ListEditDialog::FollowsAmpersandRule(const QString& box) const {
    for (const DialogBox& b : m_desc.boxes)
        if (b.name == box) return b.ampersand;
    return false;
}

void ListEditDialog::Form_Load() {
    // Reset on each load, so Success reports only an OK given since this load.
    Success = false;
    try {
        // A failed LoadLists is shown, but the dialog still opens with whatever its lists hold.
        LoadLists();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Form Load Error"));
    }
}

void ListEditDialog::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // The dialog opens with the focus in its first box, the one whose check guards every way to OK.
    if (!m_desc.boxes.empty()) Box(m_desc.boxes.front().name)->setFocus(Qt::OtherFocusReason);
}

void ListEditDialog::keyPressEvent(QKeyEvent* e) {
    // The boxes pass Enter on to the dialog.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Only Shift and the keypad flag may go with Enter: Shift+Enter presses OK, while Ctrl+Enter
    // goes on to the form.
    if (m_desc.enterPressesOK && enter && !(e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        e->accept();
        // click() takes the same path as a mouse click, so Checks still guard OK.
        cmdOK->click();
        return;
    }
    Form::keyPressEvent(e);
}

void ListEditDialog::Refuse(QWidget* box) {
    SelectAllText(box);
    box->setFocus(Qt::OtherFocusReason);
}

void ListEditDialog::cmdOK_Click() {
    try {
        // A failed check leaves Success false and the dialog open.
        if (!Checks()) return;
        Success = true;
        for (const DialogBox& b : m_desc.boxes)
            if (b.ampersand) SetText(Box(b.name), DoubleAmpersands(Text(Box(b.name))));
        // Hidden rather than unloaded, so the screen can still read the boxes and Success.
        Hide();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("OK Error"));
    }
}

void ListEditDialog::cmdCancel_Click() {
    Success = false;
    Unload();
}

}  // namespace kv
