#include <memory>

#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "operation.h"
#include "search_keys.h"

namespace zelvora::bench {

std::vector<std::int32_t> SpreadIndices(std::int64_t limit) {
  std::vector<std::int32_t> out;
  constexpr int kCount = 64;
  for (int i = 0; i < kCount; ++i) {
    out.push_back(static_cast<std::int32_t>((limit - 1) * ((i * 37) % kCount) / (kCount - 1)));
  }
  return out;
}

std::vector<Operation> ReaderOperations(const BenchDictionary& d) {
  EnterFolder(d);
  auto reader = std::make_shared<DictionaryReader>();
  reader->SetFileName(kEnglishGerman, d.english_german);
  reader->SetFileName(kGermanEnglish, d.german_english);
  reader->ReadWordCounts();
  const int dir = d.direction;
  const std::int32_t count = reader->WordCount(dir);
  auto sink = [](std::string_view text) { sink_bytes += text.size(); };

  std::vector<Operation> ops;
  ops.push_back(
      {"ReadWordCounts", "2 x (open, 4-byte read, close)", [reader] { reader->ReadWordCounts(); }});

  // The list reaches tops 0 ... 65535 only.
  auto tops = SpreadIndices(std::min<std::int64_t>(count - 11, 65536));
  ops.push_back({"ReadHeadwordWindow", "open, 52-byte read, 12 entry reads, close",
                 [reader, dir, tops, sink, next = std::size_t{0}]() mutable {
                   reader->ReadHeadwordWindow(dir, tops[next++ % tops.size()], sink);
                 }});

  auto entries = SpreadIndices(count);
  ops.push_back({"ReadEntryLines", "open, 4-byte read, read of at most 3001 bytes, close",
                 [reader, dir, entries, sink, next = std::size_t{0}]() mutable {
                   reader->ReadEntryLines(dir, entries[next++ % entries.size()], sink);
                 }});

  const SearchKeys keys = ChooseSearchKeys(d);
  for (const auto& [label, key] :
       {std::pair{"short key", keys.short_key}, std::pair{"long key", keys.long_key},
        std::pair{"missing key", keys.missing_key}}) {
    ops.push_back({std::string("FindHeadword (") + label + ")",
                   "open, at most 15 probes (20 above 32,767 entries), close",
                   [reader, dir, key] { FindHeadword(*reader, key, dir); }, nullptr,
                   [reader] { return reader->headword_reads(); }});
  }
  return ops;
}

}  // namespace zelvora::bench
