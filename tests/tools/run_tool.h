// Runs the built zelvora-dict program and captures what it prints.
#pragma once

#include <string>
#include <vector>

namespace zelvora::testing {

struct ToolRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs zelvora-dict with `args` (no shell involved), standard input empty.
ToolRun RunTool(const std::vector<std::string>& args);

// The same with `folder` as the current folder.
ToolRun RunToolIn(const std::string& folder, const std::vector<std::string>& args);

}  // namespace zelvora::testing
