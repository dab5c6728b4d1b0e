#pragma once
#include <QString>

class QWidget;

namespace kv {

// The program's help window: HTML pages from the help folder in a browser of its own, with a Back
// button; Esc closes it.
class HelpViewer {
public:
    static void show(const QString& helpFolder, const QString& page);
    static void close();
    static bool isOpen();
    // The open window, or nullptr.
    static QWidget* window();
};

}  // namespace kv
