// Checks a dictionary file against every limit of the format, reading it front to back in
// fixed-size pieces, so memory does not grow with the file.
#pragma once

#include <cstdint>
#include <string>

namespace zelvora {

struct CheckResult {
  bool ok = false;
  std::int64_t entries = 0;  // the entry count the file states, when it could be read
  // The entry the first problem was found in, or -1 for the file as a whole.
  std::int64_t entry_index = -1;
  std::string problem;  // Windows-1252; empty when ok
};

// Tests the count (at least 12 entries), the offset table (inside the file, the first entry
// after the table, values rising, at most 3001 and at least 4 bytes per entry, the last
// within the file), each entry's layout (a non-empty headword of bytes above 9 ended by 8, a
// non-empty text with its end byte inside the entry) and that the headwords' search keys
// ascend. Raises EInOutError when the file cannot be opened or read.
CheckResult CheckDictionary(const std::string& path);

}  // namespace zelvora
