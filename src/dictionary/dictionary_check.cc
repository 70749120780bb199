/*
 * Checks a dictionary file from front to back and stops at the first problem, which comes back as
 * a CheckResult with a message. The entry count and the table's size are tested first; then two
 * ForwardReaders on one open file walk the offset table and the entries side by side. An entry
 * must pass its range and size checks before its bytes are read, and its decoded headword is then
 * normalised and compared with the previous key. A reader that runs out of bytes raises
 * EInOutError instead.
 */
#include "dictionary/dictionary_check.h"

#include <algorithm>
#include <vector>

#include "dictionary/dictionary_file.h"
#include "dictionary/format.h"
#include "dictionary/io_error.h"
#include "dictionary/search.h"

namespace zelvora {

namespace {

// Reads a file forward from a position in large pieces, so that walking the offset table
// and the entries takes few system calls.
class ForwardReader {
 public:
  ForwardReader(DictionaryFile& file, std::int64_t position) : file_(file), next_(position) {}

  // Copies `count` bytes starting at the current position; the caller has made sure they lie
  // inside the file.
  void Read(std::uint8_t* out, std::size_t count) {
    while (count > 0) {
      // Also true before the first read, when both are 0, so the buffer is filled only on demand.
      if (pos_ == buffer_.size()) Refill();
      const std::size_t n = std::min(count, buffer_.size() - pos_);
      std::copy_n(buffer_.data() + pos_, n, out);
      pos_ += n;
      out += n;
      count -= n;
    }
  }

  std::int64_t ReadInt32() {
    std::uint8_t b[4];
    Read(b, 4);
    return LittleEndianInt32(b);
  }

 private:
  static constexpr std::size_t kPiece = 1 << 16;

  // Asks only for what the file has left, which saves the read that would find its end.
  void Refill() {
    const auto want = static_cast<std::size_t>(
        std::clamp<std::int64_t>(file_.size() - next_, 0, std::int64_t{kPiece}));
    if (want == 0) throw EInOutError(kReadBeyondEnd);
    buffer_.resize(want);
    const std::size_t got = file_.ReadSome(next_, buffer_.data(), want);
    if (got == 0) throw EInOutError(kReadBeyondEnd);
    // A read may bring less than asked for; the buffer shrinks to what came, and Read refills
    // again for the rest. With 100000 bytes left, full reads bring 65536 and then 34464.
    buffer_.resize(got);
    next_ += static_cast<std::int64_t>(got);
    pos_ = 0;
  }

  DictionaryFile& file_;
  std::int64_t next_;
  std::vector<std::uint8_t> buffer_;
  std::size_t pos_ = 0;
};

// An index of -1 means the problem concerns the file as a whole, not one entry.
CheckResult Problem(std::int64_t entries, std::int64_t index, std::string problem) {
  return CheckResult{false, entries, index, std::move(problem)};
}

std::string N(std::int64_t v) {
  return std::to_string(v);
}

// The problem with one entry's bytes, if any; `headword` receives the decoded headword.
std::string EntryProblem(const std::uint8_t* bytes, std::size_t size, std::string& headword) {
  headword.clear();
  std::size_t i = 0;
  while (i < size && bytes[i] > kHeadwordStopMax) {
    headword.push_back(static_cast<char>(DecodeHeadwordByte(bytes[i])));
    ++i;
  }
  if (i == size) return "the headword has no end byte";
  if (i == 0) return "the headword is empty";
  if (bytes[i] != kHeadwordEnd) {
    return "the headword ends with byte " + N(bytes[i]) + " instead of " + N(kHeadwordEnd);
  }
  const std::size_t text = i + 1;
  // With nothing after the headword's end byte, text equals size; this test is then skipped and
  // the search below, over an empty range, reports the missing end byte.
  if (text < size && bytes[text] == kTextEnd) return "the text is empty";
  if (std::find(bytes + text, bytes + size, kTextEnd) == bytes + size) {
    return "the text has no end byte";
  }
  return {};
}

}  // namespace

CheckResult CheckDictionary(const std::string& path) {
  DictionaryFile file;
  file.Open(path);
  const std::int64_t size = file.size();
  if (size < kOffsetSize) return Problem(0, -1, "the file is shorter than 4 bytes");
  const std::int64_t offset_count = file.ReadInt32(0);
  // Entry i runs from offset i to offset i + 1, so the table holds one offset more than there are
  // entries.
  const std::int64_t n = offset_count - 1;
  if (n < kMinEntries) {
    return Problem(n, -1, "the file states " + N(n) + " entries, fewer than " + N(kMinEntries));
  }
  // The count itself takes one more slot: 3 entries mean 4 offsets, and the table ends at 4 * 5 =
  // 20.
  const std::int64_t table_end = kOffsetSize * (offset_count + 1);
  if (table_end > size) {
    return Problem(n, -1,
                   "the offset table of " + N(offset_count) +
                       " values runs past the end of the file (" + N(size) + " bytes)");
  }
  ForwardReader table(file, kOffsetSize);
  std::int64_t start = table.ReadInt32();
  // Tested for the first entry only: each later start is the end of the entry before, and those
  // must rise.
  if (start < table_end) {
    return Problem(n, 0,
                   "the entry starts at " + N(start) + ", inside the offset table (which ends at " +
                       N(table_end) + ")");
  }
  if (start >= size) {
    return Problem(
        n, 0,
        "the entry starts at " + N(start) + ", past the end of the file (" + N(size) + " bytes)");
  }
  ForwardReader entries(file, start);
  std::uint8_t bytes[kEntryBufferSize];
  std::string headword;
  std::string key;
  std::string previous_key;
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t end = table.ReadInt32();
    if (end <= start) {
      return Problem(n, i, "the offsets do not rise (" + N(start) + " then " + N(end) + ")");
    }
    if (end > size) {
      return Problem(
          n, i,
          "the entry ends at " + N(end) + ", past the end of the file (" + N(size) + " bytes)");
    }
    const std::int64_t entry_size = end - start;
    if (entry_size > kEntryBufferSize) {
      return Problem(
          n, i, "the entry takes " + N(entry_size) + " bytes, more than " + N(kEntryBufferSize));
    }
    // Consecutive entries share a boundary, so this reader already stands at start; the checks
    // above keep the read inside the file and the buffer.
    entries.Read(bytes, static_cast<std::size_t>(entry_size));
    if (std::string problem = EntryProblem(bytes, static_cast<std::size_t>(entry_size), headword);
        !problem.empty()) {
      return Problem(n, i, problem);
    }
    key = NormalizeKey(headword);
    // Equal keys pass; only a smaller one breaks the order.
    if (i > 0 && key < previous_key) {
      return Problem(
          n, i,
          "the key \"" + key + "\" sorts before the previous entry's \"" + previous_key + "\"");
    }
    std::swap(key, previous_key);
    start = end;
  }
  file.Close();
  return CheckResult{true, n, -1, {}};
}

}  // namespace zelvora
