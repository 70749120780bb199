#include "bindings/win32/bound_controls.h"
#include "bindings/win32/error_box.h"

namespace zelvora {

SubclassedWindow::SubclassedWindow(FormView& view, Control* control, HWND hwnd)
    : view_(view), control_(control), hwnd_(hwnd) {
  SetWindowSubclass(hwnd_, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

SubclassedWindow::~SubclassedWindow() {
  // The procedure and the identifier 0 must match the constructor's; otherwise later messages
  // would still reach the destroyed object.
  RemoveWindowSubclass(hwnd_, Procedure, 0);
}

LRESULT SubclassedWindow::Default(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefSubclassProc(hwnd_, message, wparam, lparam);
}

LRESULT SubclassedWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  return Default(message, wparam, lparam);
}

LRESULT CALLBACK SubclassedWindow::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                             UINT_PTR, DWORD_PTR self_data) {
  auto* self = reinterpret_cast<SubclassedWindow*>(self_data);
  return Guarded(GetAncestor(hwnd, GA_ROOT), 0, [&]() -> LRESULT {
    const bool press = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    if (press) self->mouse_pressing_ = true;
    struct EndPress {
      SubclassedWindow* self;
      bool press;
      ~EndPress() {
        if (press) self->mouse_pressing_ = false;
      }
    } end_press{self, press};
    if (message == WM_MOUSEWHEEL) {
      // The wheel reaches the window with the focus; it is meant for the control under the
      // pointer, as Windows itself hands it on since Windows 10.
      const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      HWND under = WindowFromPoint(at);
      if (under != nullptr && under != hwnd && GetParent(under) == GetParent(hwnd)) {
        return SendMessageW(under, message, wparam, lparam);
      }
    }
    const LRESULT result = self->Handle(message, wparam, lparam);
    // The user moved the focus here (Tab, a click): the logic's tracker follows.
    if (message == WM_SETFOCUS && self->control_ != nullptr && !self->focus_is_the_controls_) {
      self->view_.UserFocus(*self->control_,
                            self->mouse_pressing_ ? FocusReason::kMouse : FocusReason::kProgram);
    }
    return result;
  });
}

}  // namespace zelvora
