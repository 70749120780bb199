#include "bindings/win32/control_labels.h"

#include <string>

#include "platform/win32/wide_text.h"
#include "shell/accessible_names.h"

namespace zelvora {

void LabelForScreenReaders(HWND parent, HWND control, std::string_view component,
                           bool text_is_content) {
  const auto name = AccessibleNameOf(component);
  if (!name) return;
  const std::wstring text = platform::WideFromText(*name);
  // Shown, but of no size: it takes no room and no click, and no key reaches it.
  HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0,
                               0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (label != nullptr) {
    HWND before = GetWindow(control, GW_HWNDPREV);
    SetWindowPos(label, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  if (!text_is_content) SetWindowTextW(control, text.c_str());
}

}  // namespace zelvora
