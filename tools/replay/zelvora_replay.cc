// zelvora-replay: runs the main window's start-up in the current folder without a window
// toolkit, then one user action per script line, and prints after the start-up and after
// every action one JSON line with what a person could see and the state behind it.
//
//   zelvora-replay [--settings FILE] [SCRIPT]     (the script from standard input without one)
//
// The script language and the output fields are described in docs/replay.md.
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "browser/form/main_form.h"
#include "browser/settings/settings.h"
#include "headless/headless_view.h"
#include "headless/recording_host.h"
#include "headless/replay_commands.h"
#include "headless/state_snapshot.h"
#include "platform/console.h"

namespace {

int Usage() {
  std::cerr << "usage: zelvora-replay [--settings FILE] [SCRIPT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  zelvora::platform::UseBinaryStandardStreams();
  zelvora::platform::NativePath settings_path;
  std::string script_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--settings" && i + 1 < argc) {
      settings_path = argv[++i];
    } else if (arg.starts_with("-") && arg != "-") {
      return Usage();
    } else if (script_path.empty()) {
      script_path = arg;
    } else {
      return Usage();
    }
  }
  if (settings_path.empty()) {
    settings_path = zelvora::SettingsPath(argv[0]);
  }
  std::ifstream script_file;
  if (!script_path.empty() && script_path != "-") {
    script_file.open(script_path, std::ios::binary);
    if (!script_file) {
      std::cerr << "zelvora-replay: cannot read " << script_path << "\n";
      return 2;
    }
  }
  std::istream& script = script_file.is_open() ? script_file : std::cin;

  zelvora::RecordingHost host;
  zelvora::MainForm form(host, settings_path);
  zelvora::HeadlessView view(form);
  form.Open();
  std::cout << zelvora::StateSnapshotJson(form, host.TakeErrors()) << "\n";

  std::string line;
  int line_number = 0;
  while (std::getline(script, line)) {
    ++line_number;
    zelvora::ReplayResult result;
    try {
      result = zelvora::RunReplayCommand(view, line);
    } catch (const zelvora::ReplayScriptError& e) {
      std::cerr << "zelvora-replay: line " << line_number << ": " << e.what() << "\n";
      return 2;
    }
    if (result == zelvora::ReplayResult::kNoAction) continue;
    std::cout << zelvora::StateSnapshotJson(form, host.TakeErrors()) << "\n";
    if (result == zelvora::ReplayResult::kClosed) break;
  }
  return 0;
}
