#pragma once
#include <QGroupBox>

namespace kv {

// A frame as the screens were designed with it: its caption stands on the top border line, so what the
// frame holds begins right under the caption. The screens place their boxes in a frame in twips from its
// top, counting on that: a style that draws the border under the caption (as the desktop's may) would
// put the first row of boxes on the border. contentsRect() is the inside, clear of caption and border.
class Frame : public QGroupBox {
public:
    Frame(const QString& caption, QWidget* parent);
};

}  // namespace kv
