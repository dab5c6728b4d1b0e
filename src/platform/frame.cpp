#include "platform/frame.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <qdrawutil.h>

namespace kv {

namespace {

// The program's style, with the caption of a frame drawn on its top border line.
class CaptionOnBorderStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub, const QWidget* widget) const override {
        const auto* box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
        if (!box || box->text.isEmpty() || (box->subControls & SC_GroupBoxCheckBox))
            return QProxyStyle::subControlRect(control, option, sub, widget);
        const QRect r = box->rect;
        const int captionHeight = box->fontMetrics.height();
        const int border = 2;   // the line and its highlight
        switch (sub) {
        case SC_GroupBoxFrame: return r.adjusted(0, captionHeight / 2, 0, 0);
        case SC_GroupBoxLabel: {
            const int textWidth = itemTextRect(box->fontMetrics, QRect(), Qt::TextShowMnemonic, true, box->text).width();
            return QRect(r.left() + kCaptionIndent, r.top(), textWidth + 2 * kCaptionGap, captionHeight).intersected(r);
        }
        case SC_GroupBoxContents: return r.adjusted(border, captionHeight + 1, -border, -border);
        default: return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option) : nullptr;
        if (!box || box->text.isEmpty() || (box->subControls & SC_GroupBoxCheckBox)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
        if (box->subControls & SC_GroupBoxFrame) {
            // An etched line, drawn here: a style's own group-box frame may place itself below the caption
            // whatever rectangle it is given. The line stops on either side of the caption.
            const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
            painter->save();
            painter->setClipRegion(QRegion(box->rect).subtracted(QRegion(label)));
            qDrawShadeRect(painter, frame, box->palette, true, std::max(1, box->lineWidth), box->midLineWidth);
            painter->restore();
        }
        if (box->subControls & SC_GroupBoxLabel) {
            int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
            if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget)) alignment |= Qt::TextHideMnemonic;
            proxy()->drawItemText(painter, label, alignment, box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
        }
    }

private:
    static constexpr int kCaptionIndent = 6;   // the border's run left of the caption
    static constexpr int kCaptionGap = 2;      // clear space on either side of the caption
};

QStyle* captionOnBorderStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CaptionOnBorderStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) { setStyle(captionOnBorderStyle()); }

}  // namespace kv
