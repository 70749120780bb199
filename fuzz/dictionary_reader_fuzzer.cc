// The dictionary reader on arbitrary file bytes: the counts, list positions spread over the
// whole file (the first, the last, the middle and their neighbours), entries, search probes and
// whole searches for keys taken from the file itself. Each request must either succeed with
// bounded output or fail with "Read beyond end of file", and must leave no handle open.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "dictionary/dictionary_reader.h"
#include "dictionary/format.h"
#include "dictionary/io_error.h"
#include "dictionary/search.h"
#include "request_guard.h"
#include "scratch_file.h"

namespace zelvora {
namespace {

using fuzz::CodeOf;
using fuzz::Require;

// The count as stored, wrapped to 32 bits like the reader's subtraction.
std::int32_t StoredCountMinusOne(const std::uint8_t* data) {
  std::uint32_t v = data[0] | data[1] << 8 | data[2] << 16 | std::uint32_t{data[3]} << 24;
  return static_cast<std::int32_t>(v - 1u);
}

// The tops a user can reach: the list's first and last position and a few between, each cut
// to 16 bits the way the scroll bar's position is passed on.
std::set<std::int32_t> ListPositions(std::int32_t word_count) {
  const std::int64_t last = std::max<std::int64_t>(0, std::int64_t{word_count} - kListRows);
  std::set<std::int32_t> tops;
  for (std::int64_t t : {std::int64_t{0}, std::int64_t{1}, last / 2, last - 1, last}) {
    if (t >= 0) tops.insert(static_cast<std::int32_t>(t & 0xFFFF));
  }
  return tops;
}

// Entry indices inside 0 ... word_count - 1, and always entry 0, which start-up shows even
// when the count could not be read.
std::set<std::int32_t> EntryIndices(std::int32_t word_count) {
  std::set<std::int32_t> indices{0};
  const std::int64_t n = word_count;
  for (std::int64_t i :
       {std::int64_t{1}, std::int64_t{11}, std::int64_t{32766}, n / 2, n - 2, n - 1}) {
    if (i >= 0 && i < n) indices.insert(static_cast<std::int32_t>(i));
  }
  return indices;
}

void RequireReaderError(int code, const char* what) {
  Require(code == 0 || code == kReadBeyondEnd, what);
}

}  // namespace
}  // namespace zelvora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvora;
  static const fuzz::ScratchFile file("dictionary");
  file.Replace(data, size);
  const fuzz::HandleLeakCheck handles;

  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, file.path());
  reader.SetFileName(kGermanEnglish, file.path());

  const int counts = CodeOf([&] { reader.ReadWordCounts(); });
  RequireReaderError(counts, "the counts fail only with a short read");
  if (size < 4) {
    Require(counts == kReadBeyondEnd && reader.WordCount(kEnglishGerman) == 0,
            "a file under 4 bytes has no count");
  } else {
    Require(counts == 0 && reader.WordCount(kEnglishGerman) == StoredCountMinusOne(data) &&
                reader.WordCount(kGermanEnglish) == StoredCountMinusOne(data),
            "the count is the stored value minus one");
  }
  const std::int32_t word_count = reader.WordCount(kEnglishGerman);

  std::vector<std::string> keys{"", "\xFF"};
  for (std::int32_t top : ListPositions(word_count)) {
    int rows = 0;
    const int code = CodeOf([&] {
      reader.ReadHeadwordWindow(kEnglishGerman, top, [&](std::string_view headword) {
        ++rows;
        Require(headword.size() <= static_cast<std::size_t>(kEntryBufferSize),
                "a listed headword fits the entry buffer");
        if (keys.size() < 8) keys.push_back(NormalizeKey(headword));
      });
    });
    RequireReaderError(code, "a list fill fails only with a short read");
    Require(rows <= kListRows && (code != 0 || rows == kListRows),
            "a list fill hands over twelve rows, fewer only when it fails");
  }

  for (std::int32_t index : EntryIndices(word_count)) {
    // Each buffer byte renders as at most one token (13 characters) or one separator.
    std::size_t rendered = 0;
    const int code = CodeOf([&] {
      reader.ReadEntryLines(kGermanEnglish, index,
                            [&](std::string_view line) { rendered += line.size() + 1; });
    });
    RequireReaderError(code, "an entry fails only with a short read");
    Require(rendered <= std::size_t{kEntryBufferSize} * 14, "an entry's lines are bounded");

    std::string probe;
    const int probe_code = CodeOf([&] {
      reader.OpenDictionary(kEnglishGerman);
      probe = reader.ReadHeadword(index);
      reader.CloseDictionary();
    });
    reader.AbandonDictionary();
    RequireReaderError(probe_code, "a search probe fails only with a short read");
    Require(probe.size() <= static_cast<std::size_t>(kEntryBufferSize),
            "a probed headword fits the entry buffer");
  }

  // A key from the input's last bytes reaches headwords that no list position showed.
  const std::size_t tail = std::min<std::size_t>(size, 6);
  keys.push_back(
      NormalizeKey(std::string_view(reinterpret_cast<const char*>(data) + size - tail, tail)));
  for (const std::string& key : keys) {
    std::int32_t found = 0;
    const int code = CodeOf([&] { found = FindHeadword(reader, key, kEnglishGerman); });
    RequireReaderError(code, "a search fails only with a short read");
    if (code == 0 && word_count >= 1) {
      Require(found >= 0 && found < word_count, "a search lands on an entry of the file");
    }
  }

  handles.Check();
  return 0;
}
