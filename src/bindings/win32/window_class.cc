#include "bindings/win32/window_class.h"

#include <stdexcept>
#include <string>

namespace zelvora {

void RegisterFormClass(const wchar_t* class_name, HICON icon, const char* what) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hIcon = icon;
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  // A system colour passed as a brush is its index plus one, so that index 0 differs from a null
  // brush.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = class_name;
  // A second window of the class finds it registered by the first.
  if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    throw std::runtime_error(std::string("Cannot register the ") + what + "'s class");
  }
}

DWORD FrameStyleOf(const WindowKind& kind) {
  // A dialog frame is a pop-up window's; no sizing border without a size of the user's.
  DWORD style = (kind.dialog_frame ? WS_POPUP : WS_OVERLAPPED) | WS_CAPTION;
  if (kind.system_menu) style |= WS_SYSMENU;
  if (kind.minimize_box) style |= WS_MINIMIZEBOX;
  if (kind.maximize_box) style |= WS_MAXIMIZEBOX;
  if (kind.sizable) style |= WS_THICKFRAME;
  return style;
}

DWORD FrameExStyleOf(const WindowKind& kind) {
  return kind.dialog_frame ? WS_EX_DLGMODALFRAME : 0;
}

}  // namespace zelvora
