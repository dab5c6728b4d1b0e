#pragma once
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

}  // namespace kv
