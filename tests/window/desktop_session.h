// A desktop of its own for one test: an Xvfb display with the openbox window manager, the
// viewer started in a folder with its dictionaries, and the tools a person's hands stand in
// for (xdotool for keys and the mouse, xclip for the clipboard, xwininfo and xprop to look).
#pragma once

#include <sys/types.h>

#include <string>

namespace zelvora::testing {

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
  bool StartViewer(const std::string& data_folder, const std::string& config_folder);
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
  // A left click at a point relative to the window's client area.
  void ClickAt(unsigned long window, int x, int y, int button = 1, int repeat = 1) const;
  // The clipboard's text.
  std::string Clipboard() const;

 private:
  std::string display_;
  pid_t xvfb_ = -1;
  pid_t openbox_ = -1;
  pid_t viewer_ = -1;
};

}  // namespace zelvora::testing
