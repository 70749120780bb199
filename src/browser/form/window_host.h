// What the main window's logic needs from the window it runs in: the measured layout unit, the
// display of errors, and the window's showing and close. The Qt window and the headless driver
// implement it.
#pragma once

#include <stdexcept>
#include <string>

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
};

}  // namespace zelvora
