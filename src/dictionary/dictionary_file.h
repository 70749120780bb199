// A read-only dictionary file held open for the span of one request. Every step is checked at
// once and a failure raises EInOutError; the destructor closes a file that an error left open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelvora {

class DictionaryFile {
 public:
  DictionaryFile() = default;
  ~DictionaryFile();
  DictionaryFile(const DictionaryFile&) = delete;
  DictionaryFile& operator=(const DictionaryFile&) = delete;

  // Binds the object afresh to `path` and opens it for reading. A file still open from an
  // earlier request is closed first.
  void Open(const std::string& path);
  void Close();
  // Closes without reporting an error; used when a request is abandoned by an earlier one.
  void Abandon() noexcept;
  bool is_open() const { return fd_ >= 0; }

  // The file's size in bytes, queried once when the file was opened.
  std::int64_t size() const { return size_; }

  // Reads exactly `count` bytes at `position`; fewer raise "Read beyond end of file", and so
  // does a position outside the file.
  void ReadExact(std::int64_t position, void* buffer, std::size_t count);

  // Reads up to `count` bytes at `position` and returns how many it got (0 at the end).
  std::size_t ReadSome(std::int64_t position, void* buffer, std::size_t count);

  // Reads the little-endian signed 32-bit number at `position`.
  std::int32_t ReadInt32(std::int64_t position);

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
};

}  // namespace zelvora
