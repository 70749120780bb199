// The tool's check of a dictionary file before any command reads it, at the cost of one read:
// a file that cannot be a dictionary is refused as such, whatever the command. (The viewer's
// reader keeps its own rules; this check is the tool's.)
#pragma once

#include <cstdint>
#include <string>

namespace zelvora::tool {

// The reason that a file cannot be read, for the system error `err` that opening `path` gave:
// "File not found" also where a folder on the path is missing, "Is a directory" for a folder,
// else the viewer's message for the code.
std::string OpenProblem(int err, const std::string& path);

// The entry count of the dictionary file at `path`. Raises DictionaryFileError when the file
// cannot be opened, is a folder, has no entries (a count of 0 or below), or is "not a dictionary
// file": shorter than its count, an offset table that does not fit in the file, or table values
// read with the count that do not rise from the table's end within the file.
std::int32_t CheckDictionaryHeader(const std::string& path);

}  // namespace zelvora::tool
