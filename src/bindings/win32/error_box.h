// The error box: the error's text, the application title as caption, the stop icon and OK.
// And the guard that every window procedure runs its work in, since an exception cannot
// unwind through the system's frames that called the procedure.
#pragma once

#include <string>

#include "bindings/common/error_box_title.h"
#include "bindings/win32/win32_api.h"

namespace zelvora {

// Shows `text` (Windows-1252) modally, owned by `owner` (may be null); returns on OK.
void ShowErrorBox(HWND owner, const std::string& text);

// Shows an error that escaped a window procedure: its message with "." appended.
void ShowEscapedError(HWND owner) noexcept;

// Runs `work` and returns its result; anything it throws is shown in the error box and
// `fallback` is returned instead.
template <typename Work>
LRESULT Guarded(HWND owner, LRESULT fallback, Work&& work) noexcept {
  try {
    return work();
  } catch (...) {
    ShowEscapedError(owner);
  }
  return fallback;
}

}  // namespace zelvora
