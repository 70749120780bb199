#include "window_session.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "browser/replay_commands.h"

namespace zelvora::testing {

namespace {

std::string CurrentFolderPath() {
  char buffer[4096];
  if (::getcwd(buffer, sizeof buffer) == nullptr) throw std::runtime_error("getcwd failed");
  return buffer;
}

void ChangeFolder(const std::string& folder) {
  if (::chdir(folder.c_str()) != 0) throw std::runtime_error("cannot enter " + folder);
}

}  // namespace

CurrentFolder::CurrentFolder(const std::string& folder) : previous_(CurrentFolderPath()) {
  ChangeFolder(folder);
}

CurrentFolder::~CurrentFolder() {
  (void)::chdir(previous_.c_str());
}

std::vector<std::string> RecordingHost::TakeErrors() {
  return std::exchange(errors_, {});
}

WindowSession::WindowSession(const std::string& folder)
    : folder_(folder), form_(host_, folder + "/zelvora.ini") {
  form_.RunEvent([this] { form_.FormCreate(); });
  form_.FormShow();
}

std::vector<std::string> WindowSession::Act(std::string_view action) {
  RunReplayCommand(form_, action);
  return host_.TakeErrors();
}

}  // namespace zelvora::testing
