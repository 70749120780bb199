// Reading a UTF-8 source file line by line for the compilers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "compiler/stand_ins.h"

namespace zelvora::compiler {

// The whole file. Raises EInOutError.
std::string ReadSourceFile(const std::string& path);

// Called with the fraction of the source handled so far, now and then.
using ProgressFn = std::function<void(double)>;

// Calls `line_fn(number, cp1252_line)` for each line that is neither blank nor a comment ('#'
// first), converted to Windows-1252 with stand-ins counted in `counts`. A UTF-8 byte order
// mark is skipped, a carriage return before the line end dropped. Raises SourceError (named
// `source_name`) for a line that is not UTF-8 or holds a control character other than the tab.
void ForEachSourceLine(std::string_view utf8, const std::string& source_name,
                       ReplacementCounts& counts,
                       const std::function<void(std::int64_t, std::string_view)>& line_fn,
                       const ProgressFn& progress = {});

}  // namespace zelvora::compiler
