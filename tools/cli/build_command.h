// The build command: compiles a Ding word list into both dictionary files, or a glossary
// into one, printing a summary to `out`.
#pragma once

#include <ostream>

#include "cli/reading_commands.h"

namespace zelvora::tool {

// Raises UsageError, compiler::SourceError, DictionaryFormatError or EInOutError; nothing is
// written when one of them is raised before the files are in place.
int RunBuild(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace zelvora::tool
