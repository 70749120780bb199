// The commands that read a dictionary file: count, list, find, show, check. Each takes the
// arguments after the command name, prints UTF-8 to `out` and returns the exit status.
// They raise EInOutError for I/O errors and UsageError for bad arguments.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvora::tool {

using Arguments = std::vector<std::string>;

// Stands in for a character of typed text that Windows-1252 lacks. Byte 26 is stored in a
// headword as 4, which ends the headword, so no headword can hold it and the key cannot match;
// no translation line holds it either.
inline constexpr char kUnmatchable = '\x1A';

// A dictionary file that cannot be read from as it is ("FILE has no entries"): exit status 1,
// no usage.
class DamagedFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int RunCount(const Arguments& args, std::ostream& out);
int RunList(const Arguments& args, std::ostream& out);
int RunFind(const Arguments& args, std::ostream& out);
int RunShow(const Arguments& args, std::ostream& out);
// Prints "ok: N entries" to `out`, or the first problem to `err` and returns 1.
int RunCheck(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace zelvora::tool
