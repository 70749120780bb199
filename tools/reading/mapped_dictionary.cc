/*
 * Gives access to a dictionary's entries through one file mapping, used in either of two ways:
 * ForEachWindow moves it over the entries from front to back, and MapWhole lays it over the whole
 * file so that Entry can fetch by index. The windows take their offsets from a separate file
 * handle, Entry from the mapping itself. Both test the offsets they use and raise kDamaged for a
 * bad one.
 */
#include "reading/mapped_dictionary.h"

#include <algorithm>

#include "dictionary/format.h"
#include "dictionary/io_error.h"
#include "reading/dictionary_file_error.h"
#include "reading/dictionary_header.h"

namespace zelvora::tool {

namespace {

// A window's limits: at most this many entries (so the table's slice stays small) and about
// this many bytes.
constexpr std::int32_t kWindowEntries = 1 << 16;
// Must not be below kEntryBufferSize: an entry larger than this would give a window without
// entries, and ForEachWindow would not advance.
constexpr std::int64_t kWindowBytes = 8 << 20;

std::int64_t Le32At(const std::uint8_t* b) {
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                   std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24);
}

}  // namespace

// The header check runs before either handle is opened, so count_ is at least 1 in the body.
MappedDictionary::MappedDictionary(const std::string& path)
    : path_(path), count_(CheckDictionaryHeader(path)) {
  if (const int err = table_.OpenForReading(path, size_); err != 0) {
    throw DictionaryFileError(DictionaryFileError::Kind::kUnreadable, path, OpenProblem(err, path));
  }
  if (const int err = map_.Open(path); err != 0) {
    throw DictionaryFileError(DictionaryFileError::Kind::kUnreadable, path, OpenProblem(err, path));
  }
}

void MappedDictionary::Damaged() const {
  throw DictionaryFileError(DictionaryFileError::Kind::kDamaged, path_,
                            IoErrorMessage(kReadBeyondEnd));
}

void MappedDictionary::ForEachWindow(const std::function<bool(const Window&)>& fn) {
  // Entry reads through whole_, so MapWhole must be called again after a walk.
  whole_ = nullptr;  // the windows take the mapping's place
  std::vector<std::uint8_t> raw;
  std::vector<std::int64_t> offsets;
  const std::int64_t table_end = kOffsetSize * (std::int64_t{count_} + 2);
  for (std::int32_t first = 0; first < count_;) {
    const std::int32_t last = static_cast<std::int32_t>(
        std::min<std::int64_t>(count_, std::int64_t{first} + kWindowEntries));
    // One offset more than entries, since the last entry needs its end.
    raw.resize(static_cast<std::size_t>(kOffsetSize) * (last - first + 1));
    std::size_t got = 0;
    const int err =
        table_.ReadAt(kOffsetSize * (std::int64_t{first} + 1), raw.data(), raw.size(), got);
    if (err != 0)
      throw DictionaryFileError(DictionaryFileError::Kind::kUnreadable, path_,
                                IoErrorFromOsError(err).what());
    if (got != raw.size()) Damaged();
    offsets.resize(static_cast<std::size_t>(last - first + 1));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      offsets[i] = Le32At(raw.data() + kOffsetSize * i);
      // Only the file's first offset is held against the table's end; the offset that starts a
      // later window was already tested as an end in the slice before.
      if (i == 0 ? (first == 0 && offsets[0] < table_end) || offsets[0] > size_
                 : offsets[i] <= offsets[i - 1] || offsets[i] - offsets[i - 1] > kEntryBufferSize ||
                       offsets[i] > size_) {
        Damaged();
      }
    }
    // The window ends at the last entry that still ends within its bytes.
    const auto limit = std::upper_bound(offsets.begin(), offsets.end(), offsets[0] + kWindowBytes);
    // With offsets 0, 3, 7 and 9 MiB from the window's start, the first one beyond 8 MiB is at
    // position 3, so the window takes 3 - 1 = 2 entries and the third opens the next window.
    const auto end = first + static_cast<std::int32_t>((limit - offsets.begin()) - 1);
    offsets.resize(static_cast<std::size_t>(end - first + 1));
    const std::int64_t length = offsets.back() - offsets.front();
    if (const int map_err = map_.Map(offsets.front(), static_cast<std::size_t>(length));
        map_err != 0) {
      throw DictionaryFileError(DictionaryFileError::Kind::kUnreadable, path_,
                                IoErrorFromOsError(map_err).what());
    }
    Window window{first, end, &offsets, map_.data()};
    // The next round reuses the offsets and the mapping, so `fn` must not keep pointers into its
    // window.
    if (!fn(window)) return;
    first = end;
  }
}

void MappedDictionary::MapWhole() {
  if (whole_ != nullptr) return;  // the pages read so far stay mapped
  if (const int err = map_.Map(0, static_cast<std::size_t>(size_)); err != 0) {
    throw DictionaryFileError(DictionaryFileError::Kind::kUnreadable, path_,
                              IoErrorFromOsError(err).what());
  }
  whole_ = map_.data();
}

// Skips the count at the front; `i` may equal count_, which gives the last entry's end.
std::int64_t MappedDictionary::TableValue(std::int32_t i) const {
  return Le32At(whole_ + kOffsetSize * (std::int64_t{i} + 1));
}

// Needs MapWhole first and an index from 0 to count_ - 1. The offsets are tested here because the
// header check reads only the first part of the table. The view points into the mapping and must
// not be used after a later ForEachWindow.
std::string_view MappedDictionary::Entry(std::int32_t index) const {
  const std::int64_t start = TableValue(index);
  const std::int64_t end = TableValue(index + 1);
  if (start < kOffsetSize * (std::int64_t{count_} + 2) || end <= start ||
      end - start > kEntryBufferSize || end > size_) {
    Damaged();
  }
  return {reinterpret_cast<const char*>(whole_) + start, static_cast<std::size_t>(end - start)};
}

std::string DecodedHeadword(std::string_view entry) {
  std::string headword;
  for (char c : entry) {
    const auto stored = static_cast<std::uint8_t>(c);
    if (stored <= kHeadwordStopMax) break;
    headword.push_back(static_cast<char>(DecodeHeadwordByte(stored)));
  }
  return headword;
}

}  // namespace zelvora::tool
