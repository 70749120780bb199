// A dictionary file read in place, for the commands that go through all of it (grep, front to
// back, a window at a time) or jump among its sorted headwords (suggest). Entries are checked
// as they are reached: values rising, each entry at most 3001 bytes, inside the file; a damaged
// table raises DictionaryFileError with the viewer's "Read beyond end of file".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "platform/mapped_file.h"

namespace zelvora::tool {

class MappedDictionary {
 public:
  // Checks the header (CheckDictionaryHeader) and opens the file. Raises
  // DictionaryFileError.
  explicit MappedDictionary(const std::string& path);

  const std::string& path() const { return path_; }
  std::int32_t count() const { return count_; }

  // Consecutive entries [first, end) with their bytes mapped: entry k is
  // bytes[offsets[k - first] - offsets[0] ...] up to the next value.
  struct Window {
    std::int32_t first = 0;
    std::int32_t end = 0;
    const std::vector<std::int64_t>* offsets = nullptr;  // end - first + 1 values
    const std::uint8_t* bytes = nullptr;
    std::string_view Entry(std::int32_t k) const {
      const auto& o = *offsets;
      const std::size_t i = static_cast<std::size_t>(k - first);
      return {reinterpret_cast<const char*>(bytes) + (o[i] - o[0]),
              static_cast<std::size_t>(o[i + 1] - o[i])};
    }
  };
  // Calls `fn` for windows covering every entry in order, each at most a few megabytes, until
  // `fn` returns false. Only one window is mapped at a time.
  void ForEachWindow(const std::function<bool(const Window&)>& fn);

  // For jumps among the entries: maps the whole file once; later calls keep that mapping, so
  // that searches one after the other share the pages already read.
  void MapWhole();
  // Entry `index`'s stored bytes (after MapWhole).
  std::string_view Entry(std::int32_t index) const;

 private:
  [[noreturn]] void Damaged() const;
  std::int64_t TableValue(std::int32_t i) const;  // after MapWhole

  std::string path_;
  std::int32_t count_ = 0;
  std::int64_t size_ = 0;
  platform::File table_;
  platform::MappedFile map_;
  const std::uint8_t* whole_ = nullptr;
};

// The decoded headword of stored entry bytes: the bytes up to the first of 9 or less.
std::string DecodedHeadword(std::string_view entry);

}  // namespace zelvora::tool
