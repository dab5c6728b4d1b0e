#pragma once
#include "platform/form.h"

namespace kv {

// The hidden window that owns the help viewer. It has no behaviour of its own and is never shown, but
// it counts among the loaded forms while help is open (the main window allows for it).
class Form1 : public Form {
    Q_OBJECT
public:
    Form1();
};

// Opens the help at its contents page, loading the hidden owner window when needed; help then counts as
// shown for the rest of the run (gbHelpShown).
void ShowHelpContents();

// Tells the help viewer to quit; the main window calls it when it unloads. Does nothing when help was
// never opened in this run.
void CloseHelp();

}  // namespace kv
