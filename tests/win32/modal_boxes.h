// Finds the modal boxes that an action opens while it runs (message boxes, the About box),
// records what they show and closes them, so that a test can run code that waits in a nested
// message loop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bindings/win32/win32_api.h"

namespace zelvora::testing {

struct SeenBox {
  std::string window_class;
  std::string caption;  // Windows-1252
  std::string text;     // a message box's message
  HWND owner = nullptr;
  bool stop_icon = false;
  // Whether the main window ("TForm1") was visible when the box showed.
  bool main_window_visible = false;
};

// Runs `action`. Every visible top-level window of this thread of a class other than
// "TForm1" and "TApplication" that appears meanwhile is recorded, handed to `inspect` (if
// given) and then closed: a message box by OK, any other window by WM_COMMAND IDOK.
std::vector<SeenBox> RunClosingBoxes(const std::function<void()>& action,
                                     const std::function<void(HWND box)>& inspect = {});

// Text of a window, converted to Windows-1252.
std::string WindowText(HWND window);

}  // namespace zelvora::testing
