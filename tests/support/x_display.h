// A virtual X display for one test (POSIX only): Xvfb picks a free display number itself and
// writes it once it accepts connections, so tests running side by side never take the same
// display and none guesses how long the server takes to start.
#pragma once

#include <sys/types.h>

#include <string>

namespace zelvora::testing {

class XvfbDisplay {
 public:
  // Starts Xvfb with one screen of `screen` ("WxHxDEPTH"); throws when it does not come up.
  explicit XvfbDisplay(const std::string& screen = "1280x1024x24");
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // The display's name for DISPLAY, ":N".
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  pid_t xvfb_ = -1;
};

}  // namespace zelvora::testing
