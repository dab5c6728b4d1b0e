#pragma once
#include "platform/form.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

class Screen;

// Every screen and dialog the main window and the screens open by name. A screen is reached through
// its loaded instance (loaded on first reference), so each exists once.
void RegisterForm(const QString& name, std::function<FormBase*()> instance);
bool IsFormRegistered(const QString& name);
// Every registered name, sorted.
QStringList RegisteredForms();
// The loaded instance of a registered form, loading it on first reference; nullptr when none is
// registered under that name.
FormBase* OpenForm(const QString& name);
Screen* OpenScreen(const QString& name);

// The shared routine behind every "Cover Page" menu entry: loads the cover page registered as
// "frmCoverPage" when needed, maximizes it, locks or unlocks its fields for the login, then runs its
// ShowMe. Checks nothing first; does nothing when no cover page is registered.
void ShowCoverPage();

template <class T> void RegisterForm(const QString& name) {
    RegisterForm(name, [] { return static_cast<FormBase*>(FormInstance<T>()); });
}

}  // namespace kv
