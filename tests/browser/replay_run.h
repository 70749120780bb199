// Runs a scenario through the zelvora-replay program: the "@" lines of its source set up the
// folder (see scenario_test.cc), the rest is the script. Shared by the scenario tests and the
// property test, whose generated scripts are run through the program as well.
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace zelvora::testing {

std::vector<std::string> Lines(const std::string& text);

struct Scenario {
  std::string script;  // what the driver runs
  std::string settings_path = "zelvora.ini";
  std::vector<std::string> settings_before;
  bool has_settings = false;
  std::vector<std::string> settings_after;
  bool check_settings_after = false;
  std::vector<std::string> absent_after;
};

// Writes the dictionaries and files that `source` asks for into `dir`.
Scenario SetUpScenario(const std::string& source, const TempDir& dir);

// Runs zelvora-replay on the set-up scenario in `dir`; its standard output goes to out.jsonl
// and its standard error to err.txt there. Returns the exit status of the command.
int RunReplayDriver(const Scenario& sc, const TempDir& dir);

// With ZELVORA_REPLAY_RECORD_DIR set, keeps `bytes` as the file `name` in that folder, so that
// the outputs of two builds can be compared byte for byte.
void RecordReplayOutput(const std::string& name, const std::string& bytes);

}  // namespace zelvora::testing
