// The error box: the error's text, the application title as caption, the stop icon and OK.
// And the guard that every window procedure runs its work in, since an exception cannot
// unwind through the system's frames that called the procedure.
#pragma once

#include <string>

#include "bindings/common/error_box_title.h"
#include "bindings/win32/win32_api.h"

namespace zelvora {

// A message box with `text` and `caption` (Windows-1252), the stop icon and OK; returns on OK.
// It is owned as ErrorBoxOwnerOf says: by `owner`, the window whose event failed, while that
// is on the screen; else (null, or the main window still hidden during the start-up) it is a
// box of its own, with its own task-bar button, modal for the program's windows (MB_TASKMODAL)
// and brought to the front. It is made wide enough for its whole caption.
void ShowStopBox(HWND owner, const std::string& text, const std::string& caption);

// The error box: a stop box captioned with the application title.
void ShowErrorBox(HWND owner, const std::string& text);

// The width that the frame of `box` needs to show its caption whole, in the system's caption
// font, beside its title bar's buttons.
int CaptionFrameWidth(HWND box);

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
