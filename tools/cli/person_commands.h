// The commands for a person at a terminal: lookup, grep and suggest. Each takes the arguments
// after the command name ([--dir DIR] [--de|--en] [--tsv], its own options and its word or
// text), prints UTF-8 to `out` (lookup its notes to `err`), and returns the exit status: 0 when
// something was found, 1 when nothing was. Without --de or --en both directions are searched,
// each under its heading. Without --dir the dictionaries are looked for in DefaultDataFolders().
// They raise FileProblem or DictionaryFileError for file problems and UsageError for bad
// arguments.
#pragma once

#include <ostream>

#include "cli/reading_commands.h"

namespace zelvora::tool {

int RunLookup(const Arguments& args, std::ostream& out, std::ostream& err);
int RunGrep(const Arguments& args, std::ostream& out, std::ostream& err);
int RunSuggest(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace zelvora::tool
