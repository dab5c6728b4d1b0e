#pragma once
#include <QString>

namespace kv {

// The program's help window: HTML pages from the help folder in a browser of its own.
class HelpViewer {
public:
    static void show(const QString& helpFolder, const QString& page);
    static void close();
    static bool isOpen();
};

}  // namespace kv
