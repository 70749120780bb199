// The program's start from its command line: the help, the version and a usage error; the
// word to look up, from the arguments, the selection or the clipboard; the hand-over to a
// viewer that already runs; else the application itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/application.h"
#include "shell/command_line.h"

namespace zelvora {

// The caption of a box that shows the start's messages where the program has no terminal.
inline constexpr std::string_view kStartMessageCaption = "Zelvora";

// What the start needs of the system and the toolkit.
class StartHost {
 public:
  virtual ~StartHost() = default;
  // Writes `text` to standard output, or to standard error when `error` is set; a host whose
  // program may have no standard streams shows it otherwise.
  virtual void Print(std::string_view text, bool error);
  // The text that is selected (kSelection) or on the clipboard (kClipboard), UTF-8; empty when
  // there is none. May open the display.
  virtual std::string OutsideText(WordSource source) = 0;
  // The name under which the viewer of this user and display is found.
  virtual std::string InstanceName() = 0;
  // Runs the application (RunApplication) with `start`; returns its exit code.
  virtual int Run(const StartRequest& start) = 0;
};

// Runs the start for the arguments after the program's name and returns the exit code: 0 for
// the help, the version and a word handed over, 2 for a usage error, else the application's.
int StartProgram(const std::vector<std::string>& arguments, StartHost& host);

}  // namespace zelvora
