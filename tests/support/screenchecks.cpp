/*
 * Implements the screen checks. Two of them read only descriptions: which registered forms
 * something opens, and whether the attachment key prefixes of different tables can spell the same
 * key. The layout checks gather the visible labels, text boxes, drop-downs and check boxes that
 * stand directly on a built screen or in one of its visible frames. They test those rectangles
 * against the client area, their frame, each other and the command buttons, and write one line per
 * finding naming form and control. Only expectNone turns findings into a test failure.
 */
#include "support/screenchecks.h"

#include "platform/controls.h"
#include "platform/twips.h"
#include "records/recordscreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolBar>

using namespace kv;

namespace kvtest {

// unopenedForms counts these as opened whatever the tree and the child requests hold.
const QStringList FormsOpenedElsewhere = {
    QStringLiteral("frmCoverPage"),        // File > Cover Page of every screen
    QStringLiteral("frmFamilySequence"),   // the main window's File > Family Sequence
    QStringLiteral("frmAttach"),           // Options > Attachments of every screen
    QStringLiteral("frmLoginPIN"),         // asked before the PINs-and-passwords node opens its screen
};

QStringList unopenedForms(const QStringList& registered, const std::vector<CategoryNode>& nodes, const std::vector<ScreenDesc>& screens) {
    // The set of opened forms is built from three sources: this list, every node whose action is
    // not None, and each child request of every screen. Duplicates in it do no harm.
    QStringList opened = FormsOpenedElsewhere;
    for (const CategoryNode& n : nodes)
        if (n.action != NodeAction::None) opened << n.form;
    for (const ScreenDesc& d : screens)
        for (const ChildRequestDesc& r : d.childRequests) opened << ChildScreenForm(r.which);
    QStringList problems;
    // contains() compares case-sensitively, and each entry of registered is reported in its own
    // order, so a form listed twice is reported twice.
    for (const QString& form : registered)
        if (!opened.contains(form)) problems << form + QStringLiteral(": opened by nothing");
    return problems;
}

std::vector<KeyOwner> keyOwners(const std::vector<ScreenDesc>& screens) {
    std::vector<KeyOwner> owners;
    for (const ScreenDesc& d : screens)
        if (d.attachments) owners.push_back({d.formName, d.table, d.keyPrefix});
    return owners;
}

namespace {

// Whether some key made with prefix `a` can also be made with prefix `b`: the same prefix, or `b` is `a`
// followed by what a number may begin with (b + "5_7" is a + "12" + "5_7"). Keys are looked up as typed,
// but a household's keys came from an engine that compared texts case aside, so case does not part them.
bool prefixesMeet(const QString& a, const QString& b) {
    // Matches the rest of b after a: empty (the same prefix), or an optional minus sign followed
    // only by digits. With a = "M", b = "M12" leaves "12" and matches, while b = "MX" leaves "X"
    // and does not.
    static const QRegularExpression numberStart(QStringLiteral("^-?[0-9]*$"));
    if (!b.startsWith(a, Qt::CaseInsensitive)) return false;
    return numberStart.match(b.mid(a.size())).hasMatch();
}

}  // namespace

QStringList sharedKeyPrefixes(const std::vector<KeyOwner>& owners) {
    QStringList problems;
    // Each unordered pair is compared once because j starts after i, so a meeting pair yields one
    // line. An empty prefix is reported once for its owner.
    for (size_t i = 0; i < owners.size(); ++i) {
        const KeyOwner& a = owners[i];
        if (a.prefix.isEmpty()) problems << QStringLiteral("%1 (%2): no attachment key prefix").arg(a.table, a.form);
        for (size_t j = i + 1; j < owners.size(); ++j) {
            const KeyOwner& b = owners[j];
            // Owners of one table, compared case aside, may share any prefix, because one key
            // still names one row.
            if (a.table.compare(b.table, Qt::CaseInsensitive) == 0) continue;
            // Tries a as the shorter prefix first, then b. When both hold, the prefixes are equal
            // case aside and a is named as the shorter.
            const bool aFirst = prefixesMeet(a.prefix, b.prefix);
            if (!aFirst && !prefixesMeet(b.prefix, a.prefix)) continue;
            const KeyOwner& shorter = aFirst ? a : b;
            const KeyOwner& longer = aFirst ? b : a;
            // With "P" on Person and "P3" on another table: prefix "P" of Person (form) shares
            // keys with that table (form), prefix "P3".
            problems << QStringLiteral("prefix \"%1\" of %2 (%3) shares keys with %4 (%5), prefix \"%6\"")
                            .arg(shorter.prefix, shorter.table, shorter.form, longer.table, longer.form, longer.prefix);
        }
    }
    return problems;
}

namespace {

// What a person reads and types into: boxes, drop-downs, check boxes and labels.
bool isControl(const QWidget* w) {
    // Frames and buttons are not controls here; they are checked separately against controls
    // below.
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w);
}

QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    // An unnamed widget is named by its shown text in quotes, so a report still points at one
    // control.
    return QLatin1Char('"') + Text(const_cast<QWidget*>(w)) + QLatin1Char('"');
}

QString where(const RecordScreen* f, const QWidget* w) { return f->desc().formName + QLatin1Char('/') + nameOf(w); }

// The shown controls standing in the parent itself.
QList<QWidget*> controlsIn(const RecordScreen* f, const QWidget* parent) {
    QList<QWidget*> out;
    // Takes direct children only, so a control in a frame is found when the frame is passed, not
    // the screen. isVisibleTo(f) judges visibility relative to the screen, so it works while the
    // screen itself is not shown.
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (isControl(w) && w->isVisibleTo(f)) out << w;
    return out;
}

// A widget's rectangle in the screen's own coordinates.
QRect onScreen(const RecordScreen* f, const QWidget* w) {
    // A child of the screen already has screen coordinates; otherwise its position is mapped from
    // the parent up to the screen, so controls in different frames can be compared.
    return w->parentWidget() == f ? w->geometry() : QRect(w->parentWidget()->mapTo(f, w->pos()), w->size());
}

QList<QWidget*> commandButtons(const RecordScreen* f) {
    // An entry may be null; every caller skips null entries.
    return {f->cmdAdd, f->cmdUpdate, f->cmdEdit, f->cmdCancel, f->cmdDelete, f->cmdClose};
}

// The designed client area: below the toolbar, as wide and high as the screen is at its smallest.
QRect clientArea(const RecordScreen* f) {
    const ScreenDesc& d = f->desc();
    // The area starts one pixel below the toolbar, because bottom() is inclusive; without a
    // toolbar it starts at 0. Subtracting top makes the area end at the minimum height: a toolbar
    // bottom of 27 and a minimum of 400 pixels give rows 28 to 399.
    const int top = f->Toolbar1 ? f->Toolbar1->geometry().bottom() + 1 : 0;
    return QRect(0, top, tw(d.minimumWidth), tw(d.minimumHeight) - top);
}

}  // namespace

QStringList controlsOutside(const RecordScreen* f) {
    QStringList problems;
    const QRect client = clientArea(f);
    // Hidden frames and their contents are skipped. Frames are tested in screen coordinates, but
    // their controls in frame coordinates against contentsRect, which leaves out caption and
    // border.
    for (QGroupBox* frame : f->frames) {
        if (!frame->isVisibleTo(f)) continue;
        if (!client.contains(frame->geometry())) problems << where(f, frame) + QStringLiteral(": outside the client area");
        const QRect inside = frame->contentsRect();
        for (QWidget* w : controlsIn(f, frame))
            if (!inside.contains(w->geometry())) problems << where(f, w) + QStringLiteral(": outside its frame ") + frame->title();
    }
    for (QWidget* w : controlsIn(f, f))
        if (!client.contains(w->geometry())) problems << where(f, w) + QStringLiteral(": outside the client area");
    return problems;
}

QStringList overlappingControls(const RecordScreen* f) {
    QStringList problems;
    QList<QWidget*> controls = controlsIn(f, f);
    // The controls standing on the screen are kept apart, because only they are also tested
    // against frames and command buttons.
    const QList<QWidget*> onTheScreen = controls;
    for (QGroupBox* frame : f->frames)
        if (frame->isVisibleTo(f)) controls += controlsIn(f, frame);
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (onScreen(f, controls[i]).intersects(onScreen(f, controls[j])))
                problems << where(f, controls[i]) + QStringLiteral(" overlaps ") + nameOf(controls[j]);
    for (size_t i = 0; i < f->frames.size(); ++i) {
        QGroupBox* frame = f->frames[i];
        if (!frame->isVisibleTo(f)) continue;
        for (size_t j = i + 1; j < f->frames.size(); ++j)
            if (f->frames[j]->isVisibleTo(f) && frame->geometry().intersects(f->frames[j]->geometry()))
                problems << where(f, frame) + QStringLiteral(" overlaps ") + nameOf(f->frames[j]);
        for (QWidget* w : onTheScreen)
            if (w->geometry().intersects(frame->geometry())) problems << where(f, w) + QStringLiteral(" overlaps ") + nameOf(frame);
    }
    for (QWidget* w : onTheScreen)
        for (QWidget* b : commandButtons(f))
            if (b && w->geometry().intersects(b->geometry())) problems << where(f, w) + QStringLiteral(" overlaps ") + nameOf(b);
    return problems;
}

QStringList cutCaptions(const RecordScreen* f) {
    QStringList problems;
    QList<QWidget*> controls = controlsIn(f, f);
    for (QGroupBox* frame : f->frames)
        if (frame->isVisibleTo(f)) controls += controlsIn(f, frame);
    for (QWidget* w : controls) {
        // A control that is neither label nor check box keeps 0 and 0, so it is never reported as
        // cut.
        int needed = 0, has = 0;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // TextShowMnemonic measures the text as drawn, with the access-key ampersand left out.
            needed = l->fontMetrics().size(Qt::TextShowMnemonic, l->text()).width();
            has = l->contentsRect().width();
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            // The caption is drawn in the part beside the mark.
            QStyleOptionButton option;
            option.initFrom(c);
            option.text = c->text();
            needed = c->fontMetrics().size(Qt::TextShowMnemonic, c->text()).width();
            // The room is the style's contents rectangle beside the mark, computed from an option
            // carrying the box's state and text.
            has = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, c).width();
        }
        // Both widths are reported in twips through toTwips.
        if (needed > has)
            problems << QStringLiteral("%1: \"%2\" is cut (%3 twips wide, needs %4)")
                            .arg(where(f, w), Text(w))
                            .arg(toTwips(has))
                            .arg(toTwips(needed));
    }
    return problems;
}

QStringList framesOnButtons(const RecordScreen* f) {
    // With no command buttons, top stays at INT_MAX and no frame is reported; otherwise it is the
    // highest button's top edge.
    int top = INT_MAX;
    for (QWidget* b : commandButtons(f))
        if (b) top = std::min(top, b->geometry().top());
    QStringList problems;
    for (QGroupBox* frame : f->frames)
        if (frame->isVisibleTo(f) && frame->geometry().bottom() >= top)
            problems << where(f, frame) + QStringLiteral(": reaches the command buttons");
    return problems;
}

QStringList layoutProblems(const RecordScreen* f) {
    // The findings are concatenated in this order, so the output is grouped by check.
    return controlsOutside(f) + overlappingControls(f) + cutCaptions(f) + framesOnButtons(f);
}

// QVERIFY2 records the failure and returns from this function only; the calling test goes on
// unless it leaves by itself.
void expectNone(const QStringList& problems) { QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n')))); }

}  // namespace kvtest
