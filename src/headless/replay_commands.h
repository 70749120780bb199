// The script language of the headless driver: one user action of the main window per line,
// reported to the form view as the real window's toolkit reports its input.
#pragma once

#include <stdexcept>
#include <string_view>

#include "headless/headless_view.h"

namespace zelvora {

// A line that is no command of the language.
class ReplayScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ReplayResult {
  kNoAction,  // a blank line or a comment
  kDone,      // the action ran (errors it caused went to the window's error display)
  kClosed,    // "close" went through: the program ends
};

// Runs one script line (UTF-8). Raises ReplayScriptError for an unknown command or argument.
ReplayResult RunReplayCommand(HeadlessView& view, std::string_view line);

}  // namespace zelvora
