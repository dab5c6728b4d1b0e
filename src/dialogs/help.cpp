#include "dialogs/help.h"

#include "platform/services.h"
#include "session/globals.h"

namespace kv {

Form1::Form1() : Form(QStringLiteral("Form1"), false) {}

void ShowHelpContents() {
    gbHelpShown = true;
    FormInstance<Form1>();
    // The pages come with the installation, not with the household. A missing help folder is for the
    // viewer to report; nothing is checked here.
    services().showHelp(InstallPath(QStringLiteral("HelpFiles")), QStringLiteral("index.html"));
}

void CloseHelp() {
    if (gbHelpShown) services().closeHelp();
}

}  // namespace kv
