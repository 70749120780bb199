// The commands for a person at a terminal: lookup, grep and suggest. Each takes
// [--dir DIR] (--de|--en) and its word or text, prints UTF-8 to `out` and returns the exit
// status. Without --dir the dictionaries are looked for in the current folder, then in
// /var/lib/zelvora, then in the installed data folder.
#pragma once

#include <ostream>

#include "reading_commands.h"

namespace zelvora::tool {

int RunLookup(const Arguments& args, std::ostream& out);
int RunGrep(const Arguments& args, std::ostream& out);
int RunSuggest(const Arguments& args, std::ostream& out);

}  // namespace zelvora::tool
