// The translation list's context menu on Windows, as the logic declares it (TranslationMenu):
// "Copy", "Copy entry" and "Look up TERM".
#pragma once

#include "bindings/common/binding.h"
#include "bindings/win32/win32_api.h"

namespace zelvora {

// WM_CONTEXTMENU over `list` (ListBox2) with `lparam`'s screen point, or from the keyboard
// (-1, -1): shows the menu and runs the command chosen. `owner` owns the menu.
void ShowTranslationPopup(HWND owner, HWND list, Binding& binding, LPARAM lparam);

}  // namespace zelvora
