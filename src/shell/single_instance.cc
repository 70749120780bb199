#include "shell/single_instance.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace zelvora {

namespace {

using std::chrono::milliseconds;

// How long the running viewer has to confirm a word, and how long a start waits for a viewer
// that has claimed the channel but does not listen yet.
constexpr milliseconds kConfirmPatience{3000};
constexpr milliseconds kListenPatience{3000};
constexpr milliseconds kRetryPause{10};

}  // namespace

std::string InstanceName(std::string_view display) {
  std::string name(display);
  const std::size_t colon = name.rfind(':');
  const std::size_t dot = name.rfind('.');
  if (colon != std::string::npos && dot != std::string::npos && dot > colon) name.resize(dot);
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return "zelvora-viewer" + name;
}

std::string CurrentDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

StartDecision DecideStart(std::string_view name, const std::optional<LookupRequest>& request) {
  StartDecision decision;
  if (!request) {
    decision.channel = platform::InstanceChannel::Claim(name);
    return decision;
  }
  const std::string message = EncodeLookupRequest(*request);
  const auto deadline = std::chrono::steady_clock::now() + kListenPatience;
  for (;;) {
    if (platform::HandOverToRunning(name, message, kConfirmPatience) ==
        platform::HandOverResult::kDelivered) {
      decision.handed_over = true;
      return decision;
    }
    decision.channel = platform::InstanceChannel::Claim(name);
    // Past the deadline a viewer that holds the claim but never answers is given up: this
    // start opens a window of its own rather than none.
    if (decision.channel || std::chrono::steady_clock::now() >= deadline) return decision;
    std::this_thread::sleep_for(kRetryPause);
  }
}

}  // namespace zelvora
