// What the browsing logic needs from the window it runs in: the measured layout unit and the
// display of errors. The Qt window and the headless driver implement it.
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
};

}  // namespace zelvora
