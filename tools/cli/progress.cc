/*
 * Keeps one status line on standard error, redrawn only when its text or whole percent changes;
 * without a terminal shown_ stays false, so Done writes nothing either.
 */
#include "cli/progress.h"

#include <cstdio>

#include "platform/console.h"

namespace zelvora::tool {

Progress::Progress() : on_terminal_(platform::StandardErrorIsTerminal()) {}

Progress::~Progress() {
  Done();
}

void Progress::Show(const std::string& what, double fraction) {
  if (!on_terminal_) return;
  // The percent is cut, not rounded: 0.999 gives 99.
  const int percent = fraction < 0 ? -1 : static_cast<int>(fraction * 100.0);
  if (what == last_what_ && percent == last_percent_) return;
  last_what_ = what;
  last_percent_ = percent;
  if (percent < 0) {
    // The carriage return goes back to the first column and the escape erases to the line's end,
    // so a shorter text leaves no tail.
    std::fprintf(stderr, "\r\033[K%s", what.c_str());
  } else {
    std::fprintf(stderr, "\r\033[K%s %d%%", what.c_str(), percent);
  }
  std::fflush(stderr);
  shown_ = true;
}

void Progress::Done() {
  if (!shown_) return;
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
  shown_ = false;
  last_what_.clear();
  last_percent_ = -1;
}

}  // namespace zelvora::tool
