/*
 * Keeps one table from form names to functions that return each form's instance, and opens forms
 * by name through it; ShowCoverPage builds on OpenScreen.
 */
#include "chrome/registry.h"

#include "session/screen.h"
#include "session/shared.h"

#include <QHash>

namespace kv {

namespace {
// A function-local static, built on first use whatever order the registrations run in.
QHash<QString, std::function<FormBase*()>>& registry() {
    static QHash<QString, std::function<FormBase*()>> r;
    return r;
}
}  // namespace

// insert replaces any function already held under the same name.
void RegisterForm(const QString& name, std::function<FormBase*()> instance) { registry().insert(name, std::move(instance)); }

bool IsFormRegistered(const QString& name) { return registry().contains(name); }

QStringList RegisteredForms() {
    QStringList names = registry().keys();
    names.sort();
    return names;
}

FormBase* OpenForm(const QString& name) {
    auto it = registry().constFind(name);
    return it == registry().constEnd() ? nullptr : it.value()();
}

// Also nullptr when the registered form is not a Screen.
Screen* OpenScreen(const QString& name) { return dynamic_cast<Screen*>(OpenForm(name)); }

void ShowCoverPage() {
    Screen* s = OpenScreen(QStringLiteral("frmCoverPage"));
    if (!s || !s->IsLoaded()) return;
    s->SetWindowState(vbMaximized);
    SetFormAccess(*s);
    s->ShowMe();
}

}  // namespace kv
