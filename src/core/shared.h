#pragma once
// Placeholder declarations until the shared screen services land.
#include "core/screen.h"
namespace kv {
bool ValidateOwnerName(const QString& name);
void InitComboBox(Screen& screen);
void LoadOwnerName(Screen& screen);
bool ConfirmClose(bool& flag);
void ShowInvalidDateMsg(QLabel* label);
void ShowInvalidNumberMsg(QLabel* label);
void ShowScreenChangesMsg();
void ShowNotLoggedInMsg();
void ShowNoAccessMsg();
void SetFormAccess(Screen& screen);
void SetAllFormsAccess();
}
