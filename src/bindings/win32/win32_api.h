// The Windows headers as the Win32 binding uses them: no min/max macros, the W functions
// called by their explicit names, and the common controls.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// windows.h first: the common controls' and the shell's headers build on it.
#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace zelvora {

// A window's text as the system holds it (UTF-16).
inline std::wstring WideWindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

}  // namespace zelvora
