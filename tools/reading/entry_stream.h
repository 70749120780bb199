// Reads a dictionary file's entries front to back, one at a time, with no index: the offset
// table and the entries are read side by side, so memory does not grow with the file.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace zelvora::tool {

class EntryStream {
 public:
  // Raises EInOutError when the file cannot be opened or read.
  explicit EntryStream(const std::string& path);
  std::int32_t Count() const { return count_; }
  // The next entry's decoded headword and its stored bytes; false after the last entry.
  bool Next(std::string& headword, std::string& entry);

 private:
  std::int32_t ReadOffset();
  std::ifstream table_;
  std::ifstream entries_;
  std::int32_t count_ = 0;
  std::int32_t next_ = 0;
  std::int32_t start_ = 0;
};

}  // namespace zelvora::tool
