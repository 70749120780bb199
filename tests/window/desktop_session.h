// A desktop of its own for one test: an Xvfb display with the openbox window manager, the
// viewer started in a folder with its dictionaries, and the tools a person's hands stand in
// for (xdotool for keys and the mouse, xclip for the clipboard, xwininfo and xprop to look).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "support/x_display.h"

namespace zelvora::testing {

// Polls `condition` every 50 ms until it holds or `seconds` have passed; whether it held. A
// loaded machine delays every answer of the viewer and the window manager, so the tests wait
// for what they expect to see instead of sleeping for a fixed time.
bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

// Reads `read` until it gives `expected` or `seconds` have passed; the last value read.
std::string Eventually(const std::function<std::string()>& read, const std::string& expected,
                       double seconds = 10);

// Why a desktop cannot be had here (a missing program), or empty when it can.
std::string MissingDesktopTools();

class DesktopSession {
 public:
  // Starts Xvfb and openbox; throws when either does not come up.
  DesktopSession();
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Starts the viewer in `data_folder` with its settings in `config_folder`, and waits for
  // its main window; false if it does not appear.
  // The viewer runs as the user "nobody" when `as_nobody` is set (the caller must be root).
  // `first_title` is the title of the first window to wait for.
  bool StartViewer(const std::string& data_folder, const std::string& config_folder,
                   bool as_nobody = false, const std::string& first_title = "Zelvora");
  // Waits for the viewer to end; its exit code, or -1 after `seconds`.
  int WaitViewer(int seconds);

  // Runs a shell command on this display; its exit code, and its output in `output`.
  int Run(const std::string& command, std::string* output = nullptr) const;
  // xdotool with these arguments.
  void Xdotool(const std::string& arguments) const;
  // The id of the visible window with exactly this title, 0 if none (after `seconds`).
  unsigned long Window(const std::string& title, double seconds = 5) const;
  struct Point {
    int x = 0;
    int y = 0;
  };
  // The window's client area's top-left corner on the screen, and its frame's.
  Point ClientCorner(unsigned long window) const;
  Point FrameCorner(unsigned long window) const;
  struct Geometry {
    int width = 0, height = 0;                     // the client area's
    int left = 0, right = 0, top = 0, bottom = 0;  // the frame around it, as the desktop tells
  };
  // The client area's size and the frame's extents; the extents stay 0 until the window
  // manager has framed the window.
  Geometry WindowGeometry(unsigned long window) const;
  // Waits until the window manager has framed the window and it can be seen; whether it did.
  bool WaitFramed(unsigned long window, double seconds = 10) const;
  // The window's _NET_WM_STATE, as xprop prints it.
  std::string WindowState(unsigned long window) const;
  // The window that has the input focus.
  unsigned long ActiveWindow() const;
  // The grey levels (0-255) of one row or one column of the window's client area, from a
  // screenshot.
  std::vector<int> GreyRow(unsigned long window, int y) const;
  std::vector<int> GreyColumn(unsigned long window, int x) const;
  // A left click at a point relative to the window's client area.
  void ClickAt(unsigned long window, int x, int y, int button = 1, int repeat = 1) const;
  // The clipboard's text.
  std::string Clipboard() const;

 private:
  // A screenshot of the window cropped to `crop` (ImageMagick's WxH+X+Y), as grey levels.
  std::vector<int> GreyLevelsOf(unsigned long window, const std::string& crop) const;

  XvfbDisplay display_;
  pid_t openbox_ = -1;
  pid_t viewer_ = -1;
};

}  // namespace zelvora::testing
