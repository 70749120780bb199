#include "bindings/win32/application_window.h"

#include <stdexcept>
#include <vector>

#include "bindings/win32/error_box.h"
#include "bindings/win32/resource_ids.h"
#include "bindings/win32/window_class.h"
#include "platform/win32/wide_text.h"

namespace zelvora {

namespace {

// A caption, a system menu and a minimise box, so that the task bar's menu for the button has
// Restore, Minimize and Close; no frame to size.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

struct OwnedSearch {
  HWND owner;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOwned(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<OwnedSearch*>(data);
  if (GetWindow(window, GW_OWNER) == search.owner) search.found.push_back(window);
  return TRUE;
}

// The windows of this thread that `owner` owns directly.
std::vector<HWND> OwnedWindows(HWND owner) {
  OwnedSearch search{owner, {}};
  EnumThreadWindows(GetCurrentThreadId(), CollectOwned, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Wine's X11 driver maps no window of zero size, so this window has no entry on the desktop's
// task bar there, and it withdraws an owned window that is minimised, which the user then
// cannot get back. There the main window stays unowned and keeps its own entry.
bool ZeroSizeWindowsAreLost() {
  return GetModuleHandleW(L"winex11.drv") != nullptr;
}

}  // namespace

ApplicationWindow::ApplicationWindow() {
  RegisterFormClass(kApplicationWindowClass,
                    LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon)),
                    "application window");
  // In the middle of the screen, so that the system's minimise and restore animations start
  // and end there.
  hwnd_ = CreateWindowExW(0, kApplicationWindowClass, L"", kStyle,
                          GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                          0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (hwnd_ == nullptr) throw std::runtime_error("Cannot create the application window");
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
}

ApplicationWindow::~ApplicationWindow() {
  if (main_ != nullptr) RemoveWindowSubclass(main_, MainWindowProcedure, 0);
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void ApplicationWindow::SetTitle(const std::string& title) {
  SetWindowTextW(hwnd_, platform::WideFromText(title).c_str());
}

void ApplicationWindow::Own(HWND main) {
  if (ZeroSizeWindowsAreLost()) return;
  // GWLP_HWNDPARENT of a top-level window is its owner. The task bar decides on a button when
  // a window is shown, so this comes before the main window's first showing.
  SetWindowLongPtrW(main, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hwnd_));
  main_ = main;
  SetWindowSubclass(main_, MainWindowProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK ApplicationWindow::Procedure(HWND hwnd, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
  auto* self = reinterpret_cast<ApplicationWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  return Guarded(hwnd, 0, [&] { return self->Handle(message, wparam, lparam); });
}

LRESULT ApplicationWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      // The task bar's Close: the main window's close, with its settings and its refusal.
      if (main_ != nullptr) SendMessageW(main_, WM_CLOSE, 0, 0);
      return 0;
    case WM_ACTIVATE:
      // Activated by its button or Alt+Tab: the window the user works in takes it over.
      if (LOWORD(wparam) != WA_INACTIVE && !IsIconic(hwnd_) && main_ != nullptr) {
        if (HWND target = WorkingWindow(); target != nullptr) {
          SetActiveWindow(target);
          return 0;
        }
      }
      break;
    case WM_SIZE:
      // Restored by its button: the main window comes back with it, if it was minimised too.
      if (wparam == SIZE_RESTORED && main_ != nullptr && IsIconic(main_)) {
        ShowWindow(main_, SW_RESTORE);
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

HWND ApplicationWindow::WorkingWindow() const {
  // The main window, or the box it shows while it is disabled (the About box, an error box).
  // A disabled window's modal box is a window it owns (GW_ENABLEDPOPUP does not find it
  // under every system).
  HWND target = main_;
  while (target != nullptr && !IsWindowEnabled(target)) {
    HWND box = nullptr;
    for (HWND owned : OwnedWindows(target)) {
      if (IsWindowVisible(owned)) box = owned;
    }
    target = box;
  }
  return target != nullptr && IsWindowVisible(target) ? target : nullptr;
}

LRESULT CALLBACK ApplicationWindow::MainWindowProcedure(HWND hwnd, UINT message, WPARAM wparam,
                                                        LPARAM lparam, UINT_PTR, DWORD_PTR self) {
  return Guarded(hwnd, 0, [&] {
    return reinterpret_cast<ApplicationWindow*>(self)->HandleMain(message, wparam, lparam);
  });
}

LRESULT ApplicationWindow::HandleMain(UINT message, WPARAM wparam, LPARAM lparam) {
  HWND main = main_;
  switch (message) {
    case WM_SYSCOMMAND:
      // The minimise box and the system menu's Minimize: the button's window is minimised
      // first, which hides the windows it owns under Windows, then the main window itself, as
      // a window manager under Wine shows it (Wine maps no window of zero size, and keeps the
      // main window on the desktop's task bar then).
      if ((wparam & 0xFFF0) == SC_MINIMIZE && !IsIconic(hwnd_)) {
        ShowWindow(hwnd_, SW_MINIMIZE);
      }
      break;
    case WM_SIZE:
      // The main window restored by itself (from the desktop's task bar under Wine): its button
      // follows, without taking the activation.
      if (wparam != SIZE_MINIMIZED && IsIconic(hwnd_)) ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
      break;
    case WM_SHOWWINDOW:
      // The main window's own showing (not its return with a restored owner): the button
      // appears with it.
      if (wparam != FALSE && lparam == 0 && !IsWindowVisible(hwnd_)) {
        ShowWindow(hwnd_, SW_SHOWNA);
      }
      break;
    case WM_NCDESTROY:
      // The button goes with the main window.
      RemoveWindowSubclass(main, MainWindowProcedure, 0);
      main_ = nullptr;
      ShowWindow(hwnd_, SW_HIDE);
      return DefSubclassProc(main, message, wparam, lparam);
    default:
      break;
  }
  return DefSubclassProc(main, message, wparam, lparam);
}

}  // namespace zelvora
