#include "dictionary/dictionary_file.h"

#include <algorithm>
#include <cstring>

#include "dictionary/io_error.h"

namespace zelvora {

void DictionaryFile::Open(const std::string& path) {
  Abandon();
  if (const int err = file_.OpenForReading(path, size_)) {
    throw IoErrorFromOsError(err, path);
  }
}

void DictionaryFile::Close() {
  ForgetBlocks();
  if (const int err = file_.Close()) throw IoErrorFromOsError(err);
}

void DictionaryFile::Abandon() noexcept {
  ForgetBlocks();
  file_.Abandon();
}

void DictionaryFile::ForgetBlocks() noexcept {
  for (Block& b : blocks_) b.start = -1;
}

std::size_t DictionaryFile::ReadSome(std::int64_t position, void* buffer, std::size_t count) {
  if (position < 0 || position > size_) throw EInOutError(kReadBeyondEnd);
  std::size_t got = 0;
  if (const int err = file_.ReadAt(position, buffer, count, got)) throw IoErrorFromOsError(err);
  return got;
}

void DictionaryFile::ReadExact(std::int64_t position, void* buffer, std::size_t count) {
  if (ReadSome(position, buffer, count) != count) throw EInOutError(kReadBeyondEnd);
}

std::int32_t DictionaryFile::ReadInt32(std::int64_t position) {
  std::uint8_t b[4];
  ReadExact(position, b, sizeof b);
  return LittleEndianInt32(b);
}

const DictionaryFile::Block* DictionaryFile::CachedBlock(std::int64_t start) {
  Block* victim = &blocks_[0];
  for (Block& b : blocks_) {
    if (b.start == start) {
      b.last_use = ++use_clock_;
      return &b;
    }
    if (b.start < 0 || b.last_use < victim->last_use) victim = &b;
  }
  victim->start = -1;
  // The last block is asked for only up to the end of the file, which saves the read that
  // would find the end.
  const auto want =
      static_cast<std::size_t>(std::clamp<std::int64_t>(size_ - start, 0, kBlockSize));
  std::size_t filled = 0;
  if (file_.ReadAt(start, victim->bytes.data(), want, filled) != 0) return nullptr;
  victim->start = start;
  victim->filled = filled;
  victim->last_use = ++use_clock_;
  return victim;
}

std::size_t DictionaryFile::ReadSomeCached(std::int64_t position, void* buffer, std::size_t count) {
  if (position < 0 || position > size_) throw EInOutError(kReadBeyondEnd);
  auto* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const std::int64_t at = position + static_cast<std::int64_t>(done);
    const std::int64_t start = at - at % static_cast<std::int64_t>(kBlockSize);
    const Block* block = CachedBlock(start);
    // A block that cannot be read is no reason to fail: the direct read of just the bytes
    // asked for decides, so that an error arises exactly where the direct read has one.
    if (block == nullptr) return done + ReadSome(at, out + done, count - done);
    const auto offset = static_cast<std::size_t>(at - start);
    if (offset >= block->filled) break;  // the file ends here
    const std::size_t n = std::min(count - done, block->filled - offset);
    std::memcpy(out + done, block->bytes.data() + offset, n);
    done += n;
    if (block->filled < kBlockSize && offset + n == block->filled) break;  // at the end
  }
  return done;
}

std::int32_t DictionaryFile::ReadInt32Cached(std::int64_t position) {
  std::uint8_t b[4];
  if (ReadSomeCached(position, b, sizeof b) != sizeof b) throw EInOutError(kReadBeyondEnd);
  return LittleEndianInt32(b);
}

}  // namespace zelvora
