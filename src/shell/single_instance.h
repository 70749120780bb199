// One window per word: a start with a word hands it to the viewer that already runs for this
// user and display, and only a start that finds none opens a window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/instance_channel.h"
#include "shell/look_up.h"

namespace zelvora {

// The name under which the viewer of one user's display is found: POSIX, the display's name
// without its screen number (":0.1" and ":0" are one display), as it came from $DISPLAY or
// $WAYLAND_DISPLAY; a display name's "/" cannot be part of a file name and becomes "_".
std::string InstanceName(std::string_view display);
// The display that names this start's viewer, from the environment; empty when none is set.
std::string CurrentDisplay();

struct StartDecision {
  // The word went to the running viewer: this start ends with exit code 0 and no window.
  bool handed_over = false;
  // The claim of the viewer that this start becomes; none when another viewer already runs
  // (a plain start then opens a window of its own, as without the channel) or the system
  // offers no channel.
  std::unique_ptr<platform::InstanceChannel> channel;
};

// A start with a request first tries the running viewer; when none answers it claims the
// channel itself. A start that finds the channel claimed but not yet listening (two starts at
// the same moment) tries again until the one that claimed it listens, so that two starts
// with a word end with one window. A plain start only claims, when it can.
StartDecision DecideStart(std::string_view name, const std::optional<LookupRequest>& request);

}  // namespace zelvora
