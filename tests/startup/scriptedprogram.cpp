// The program itself, its own main() linked beside this file, with its boxes scripted: the start-up tests run it, as
// this account or another, to see how a start ends. Every box gets the cautious answer (Cancel, No or OK) and, as
// the program ends, is written to its standard output, one JSON object a line: its title, text and style. It lays
// households out from the installation the build made.
#include "platform/scripted_services.h"
#include "session/globals.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

struct ScriptedBoxes {
    kv::ScriptedServices services;
    ScriptedBoxes() {
        kv::setServices(&services);
        kv::SetInstallFolder(QStringLiteral(KV_INSTALL_DIR));
    }
    ~ScriptedBoxes() {
        kv::setServices(nullptr);
        for (const kv::RecordedBox& box : services.boxes) {
            const QByteArray line = QJsonDocument(QJsonObject{{QStringLiteral("title"), box.title},
                                                              {QStringLiteral("text"), box.text},
                                                              {QStringLiteral("style"), box.style}})
                                        .toJson(QJsonDocument::Compact);
            std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
            std::fputc('\n', stdout);
        }
        std::fflush(stdout);
    }
} g_boxes;

}  // namespace
