// The application's own top-level window. It carries the program's task-bar button and its
// Alt+Tab entry under the application title, and it owns the main window, which so has no
// button of its own under its caption. It is zero pixels big: what the user sees is the
// main window. A minimise of the main window minimises this window too; restoring this one
// (its button) restores the main window, and its activation is handed on to the window the
// user works in.
#pragma once

#include <string>

#include "bindings/win32/win32_api.h"

namespace zelvora {

// The window class, which no other window of the program has.
inline constexpr wchar_t kApplicationWindowClass[] = L"TApplication";

class ApplicationWindow {
 public:
  // Hidden, with an empty caption, until SetTitle and Own.
  ApplicationWindow();
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  // The task bar's text for the program; `title` is Windows-1252.
  void SetTitle(const std::string& title);
  // Makes `main` a window owned by this one, before `main` is first shown. This window shows
  // (and its button appears) when `main` is shown, and hides when `main` is destroyed; its
  // close request is passed on to `main` as the close box's. Not under Wine's X11 driver,
  // which maps no window of zero size: there `main` keeps its own task-bar entry.
  void Own(HWND main);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK MainWindowProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                              UINT_PTR id, DWORD_PTR self);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMain(UINT message, WPARAM wparam, LPARAM lparam);
  // The window that takes this one's activation over; null when there is none to take it.
  HWND WorkingWindow() const;

  HWND hwnd_ = nullptr;
  HWND main_ = nullptr;
};

}  // namespace zelvora
