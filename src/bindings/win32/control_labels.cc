#include "bindings/win32/control_labels.h"

#include <string>

#include "platform/win32/wide_text.h"

namespace zelvora {

HWND LabelForScreenReaders(HWND parent, HWND control, std::string_view name, bool text_is_content) {
  const std::wstring text = platform::WideFromText(name);
  // Shown, but of no size: it takes no room and no click, and no key reaches it.
  HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0,
                               0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!text_is_content) SetWindowTextW(control, text.c_str());
  return label;
}

}  // namespace zelvora
