#pragma once
#include <QFont>
#include <QWidget>
#include <cmath>

namespace kv {

// Screens are designed in twips (1/1440 inch); 15 twips make one pixel.
constexpr int TwipsPerPixel = 15;
inline int tw(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline int toTwips(int pixels) { return pixels * TwipsPerPixel; }
inline void placeTw(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

// A place on a screen or dialog, in twips.
struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
};
inline void placeTw(QWidget* w, const TwipRect& r) { placeTw(w, r.left, r.top, r.width, r.height); }

// The font the screens were designed in: "MS Sans Serif" 8.25 pt.
inline QFont ScreenFont(bool bold = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

}  // namespace kv
