// The program's start on Windows: the command line in UTF-16, the clipboard (which also
// stands for the selection, which Windows has not), the standard streams or a message box.
#pragma once

#include <string>
#include <vector>

#include "shell/program_start.h"

namespace zelvora {

class Win32StartHost : public StartHost {
 public:
  void Print(std::string_view text, bool error) override;
  std::string OutsideText(WordSource source) override;
  std::string InstanceName() override;
  int Run(const StartRequest& start) override;
};

// The program's arguments after its name, UTF-8.
std::vector<std::string> CommandLineArguments();

}  // namespace zelvora
