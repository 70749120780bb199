/*
 * Passes each scripted action through the view to the form, then collects the errors from the
 * shared host.
 */
#include "window_session.h"

#include "headless/replay_commands.h"

namespace zelvora::testing {

WindowSession::WindowSession(const std::string& folder)
    : folder_(folder), form_(host_, folder + "/zelvora.ini") {
  form_.Open();
}

std::vector<std::string> WindowSession::Act(std::string_view action) {
  RunReplayCommand(view_, action);
  // Start-up errors sit in the same host, so take them before the first action.
  return host_.TakeErrors();
}

}  // namespace zelvora::testing
