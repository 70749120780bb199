// A read-only dictionary file held open for the span of one request. Every step is checked at
// once and a failure raises EInOutError; the destructor closes a file that an error left open.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file.h"

namespace zelvora {

// The little-endian signed 32-bit number in the four bytes at `b`.
inline std::int32_t LittleEndianInt32(const std::uint8_t* b) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24);
}

class DictionaryFile {
 public:
  DictionaryFile() = default;
  DictionaryFile(const DictionaryFile&) = delete;
  DictionaryFile& operator=(const DictionaryFile&) = delete;

  // Binds the object afresh to `path` and opens it for reading. A file still open from an
  // earlier request is closed first.
  void Open(const std::string& path);
  void Close();
  // Closes without reporting an error; used when a request is abandoned by an earlier one.
  void Abandon() noexcept;
  bool is_open() const { return file_.is_open(); }

  // The file's size in bytes, queried once when the file was opened.
  std::int64_t size() const { return size_; }

  // Reads exactly `count` bytes at `position`; fewer raise "Read beyond end of file", and so
  // does a position outside the file.
  void ReadExact(std::int64_t position, void* buffer, std::size_t count);

  // Reads up to `count` bytes at `position` and returns how many it got (0 at the end).
  std::size_t ReadSome(std::int64_t position, void* buffer, std::size_t count);

  // Reads the little-endian signed 32-bit number at `position`.
  std::int32_t ReadInt32(std::int64_t position);

  // ReadSome and ReadInt32 served from a few blocks of the file that are kept only while it
  // stays open. A search's later probes lie close together, so their table values and
  // headwords then come from blocks already read instead of costing a system call each. The
  // results and errors are those of the direct reads.
  std::size_t ReadSomeCached(std::int64_t position, void* buffer, std::size_t count);
  std::int32_t ReadInt32Cached(std::int64_t position);

 private:
  static constexpr std::size_t kBlockSize = 4096;
  static constexpr int kBlockCount = 4;
  struct Block {
    std::int64_t start = -1;  // -1: holds nothing
    std::size_t filled = 0;   // fewer than kBlockSize only where the file ends
    std::uint64_t last_use = 0;
    std::array<std::uint8_t, kBlockSize> bytes;
  };
  // The block that starts at `start`, read if not held; nullptr if the read failed.
  const Block* CachedBlock(std::int64_t start);
  void ForgetBlocks() noexcept;

  platform::File file_;
  std::int64_t size_ = 0;
  std::array<Block, kBlockCount> blocks_;
  std::uint64_t use_clock_ = 0;
};

}  // namespace zelvora
