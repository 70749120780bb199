// What the main window's logic needs from the window it runs in: the measured layout unit, the
// display of errors, and the window's showing and close. Every window binding (Qt, Win32), the
// headless driver and the tests' hosts implement it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "browser/controls/control.h"

namespace zelvora {

// An error that ends a handler without any message.
class EAbort : public std::runtime_error {
 public:
  EAbort() : std::runtime_error("Operation aborted") {}
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // The full line height of the window's font in pixels.
  virtual int MeasureLayoutUnit() = 0;
  // Shows one error message box; `text` is the error's message with "." appended
  // (Windows-1252). Returns when the user has closed the box.
  virtual void ShowErrorMessage(const std::string& text) = 0;
  // Makes the window visible; called once, when the start-up is over.
  virtual void ShowWindow() = 0;
  // Starts the window's close as its close box does; the close then asks MainForm::Close
  // whether it goes ahead.
  virtual void CloseWindow() = 0;
  // How many screen pixels one unit of the window's geometry is (2 on a display that the
  // toolkit scales by 2); the settings file keeps screen pixels.
  virtual double ScreenPixelsPerUnit() const { return 1.0; }
  // How many of the window's pixels one declared 96-DPI pixel of the layout is: 1 where the
  // toolkit scales the window for the display, the display's pixels per inch over 96 where the
  // binding scales it itself.
  virtual double DeclaredPixelScale() const { return 1.0; }
  // The work areas of the desktop's monitors (without task bars and docks), in window units,
  // and the height of a window's title bar: where a saved position may open the window. None
  // where the host has no screen.
  virtual std::vector<Bounds> WorkAreas() const { return {}; }
  virtual int TitleBarHeight() const { return 0; }
};

}  // namespace zelvora
