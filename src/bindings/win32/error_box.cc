#include "bindings/win32/error_box.h"

#include <exception>

#include "browser/form/main_form.h"
#include "browser/form/window_host.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

void ShowErrorBox(HWND owner, const std::string& text) {
  MessageBoxW(owner, platform::WideFromText(text).c_str(),
              platform::WideFromText(ErrorBoxTitle()).c_str(), MB_ICONSTOP | MB_OK);
}

void ShowEscapedError(HWND owner) noexcept {
  try {
    if (const auto text = CurrentErrorBoxText()) ShowErrorBox(owner, *text);
  } catch (...) {
    // Not even the box could be shown (no memory): nothing is left to report it with.
  }
}

}  // namespace zelvora
