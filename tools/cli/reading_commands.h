// The commands that read a dictionary file: count, list, find, show, check. Each takes the
// arguments after the command name, prints UTF-8 to `out` and returns the exit status; the
// standard error stream `err` is check's only.
// They raise FileProblem for file problems (the viewer's I/O errors named by the file), the
// reading code's DictionaryFileError for a file that is no readable dictionary, and UsageError
// for bad arguments.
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

// The exit status of a file or I/O problem, a failed check among them.
inline constexpr int kExitFileProblem = 3;

int RunCount(const Arguments& args, std::ostream& out, std::ostream& err);
int RunList(const Arguments& args, std::ostream& out, std::ostream& err);
int RunFind(const Arguments& args, std::ostream& out, std::ostream& err);
int RunShow(const Arguments& args, std::ostream& out, std::ostream& err);
// Prints "ok: N entries" to `out`, or the first problem to `err` and returns kExitFileProblem.
int RunCheck(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace zelvora::tool
