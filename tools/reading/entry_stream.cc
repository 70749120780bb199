/*
 * Walks a dictionary file with two streams on the same path: table_ steps through the offsets
 * while entries_ runs through the entry bytes. The constructor reads the count and the first
 * offset; each Next then reads one offset more, which ends its entry and starts the following one.
 */
#include "reading/entry_stream.h"

#include "dictionary/format.h"
#include "dictionary/io_error.h"

namespace zelvora::tool {

namespace {

constexpr int kFileNotFound = 2;
constexpr int kReadBeyondEnd = 100;

}  // namespace

EntryStream::EntryStream(const std::string& path)
    : table_(path, std::ios::binary), entries_(path, std::ios::binary) {
  if (!table_ || !entries_) throw EInOutError(kFileNotFound);
  count_ = ReadOffset() - 1;
  if (count_ > 0) {
    start_ = ReadOffset();
    // One seek is enough: entries lie back to back, so each read stops where the next begins.
    entries_.seekg(start_);
  }
}

std::int32_t EntryStream::ReadOffset() {
  unsigned char b[4];
  if (!table_.read(reinterpret_cast<char*>(b), 4)) throw EInOutError(kReadBeyondEnd);
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                   std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

bool EntryStream::Next(std::string& headword, std::string& entry) {
  if (next_ >= count_) return false;
  const std::int32_t end = ReadOffset();
  // Tested before the resize, so that a damaged offset cannot ask for a huge buffer.
  if (end <= start_ || end - start_ > kEntryBufferSize) throw EInOutError(kReadBeyondEnd);
  entry.resize(static_cast<std::size_t>(end - start_));
  if (!entries_.read(entry.data(), static_cast<std::streamsize>(entry.size()))) {
    throw EInOutError(kReadBeyondEnd);
  }
  headword.clear();
  for (char c : entry) {
    const auto stored = static_cast<std::uint8_t>(c);
    if (stored <= 9) break;
    headword.push_back(static_cast<char>(DecodeHeadwordByte(stored)));
  }
  start_ = end;
  ++next_;
  return true;
}

}  // namespace zelvora::tool
