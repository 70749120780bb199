// Standard output that cannot be written (a full disk, /dev/full) ends the tool with a message
// and a non-zero exit, instead of going on silently. (A closed pipe ends it at once through the
// system's own signal, quietly.)
#pragma once

#include <ostream>

#include "cli/file_problem.h"

namespace zelvora::tool {

inline void ExpectWritten(std::ostream& out) {
  if (!out) throw FileProblem("standard output", "write error");
}

}  // namespace zelvora::tool
