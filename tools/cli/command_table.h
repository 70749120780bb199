// zelvora-dict's commands, declared once: main's dispatch, the usage lines and the help text
// are all made from this table, so a new command is one row here and its function.
#pragma once

#include <array>
#include <ostream>
#include <span>
#include <string_view>

#include "cli/reading_commands.h"

namespace zelvora::tool {

// Runs a command on the arguments after its name; output goes to `out`, notes to `err`.
// Returns the exit status.
using CommandFn = int (*)(const Arguments& args, std::ostream& out, std::ostream& err);

// A part of the help: its heading, and what its commands share, printed after them.
struct CommandGroup {
  std::string_view heading;
  std::string_view shared;
};

struct Command {
  std::string_view name;
  // The synopses after "zelvora-dict ", each a line of the usage; a second one is optional.
  // A synopsis's further lines begin with spaces and are printed as they are.
  std::array<std::string_view, 2> usage;
  std::string_view help;  // its lines in the help, indented
  int group;              // the index of its part in Groups()
  CommandFn run;
};

// The parts of the help in order, and the commands in the order of the usage and the help.
std::span<const CommandGroup> Groups();
std::span<const Command> Commands();

// The command called `name`, or nullptr.
const Command* FindCommand(std::string_view name);

}  // namespace zelvora::tool
