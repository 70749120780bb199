/*
 * Runs grep by jumping between hits of the coded anchor. A hit only nominates an entry: ScanEntry
 * renders it and LineMatches decides. Without a usable anchor, each entry is rendered in turn. A
 * false from the sink passes through ScanEntry and the window callback to end the scan.
 */
#include "reading/text_scan.h"

#include <algorithm>

#include "dictionary/dictionary_reader.h"
#include "reading/coded_anchor.h"

namespace zelvora::tool {

namespace {

// Tests each line of one entry; false when the sink stopped the scan.
bool ScanEntry(std::string_view entry, const TextQuery& query, const MatchSink& sink) {
  std::string headword;
  bool go_on = true;
  RenderEntryText(entry, [&](std::string_view line) {
    // This callback returns nothing and can't halt the rendering, so once the sink has refused,
    // the remaining lines are skipped here.
    if (!go_on || !LineMatches(line, query)) return;
    if (headword.empty()) headword = DecodedHeadword(entry);
    go_on = sink(headword, line);
  });
  return go_on;
}

}  // namespace

void ScanForText(MappedDictionary& dictionary, const TextQuery& query, const MatchSink& sink) {
  const CodedAnchor anchor(query);
  dictionary.ForEachWindow([&](const MappedDictionary::Window& window) {
    const std::vector<std::int64_t>& offsets = *window.offsets;
    const std::uint8_t* base = window.bytes;
    const std::uint8_t* end = base + (offsets.back() - offsets.front());
    for (std::int32_t k = window.first; k < window.end;) {
      if (anchor.usable()) {
        const std::uint8_t* from = base + (offsets[k - window.first] - offsets.front());
        const std::uint8_t* hit = anchor.Find(from, end);
        // No later entry of this window can match, but the callback still returns true so that the
        // next window is searched.
        if (hit == end) break;
        // The entry that holds the hit: the last whose start is at or before it.
        const std::int64_t position = offsets.front() + (hit - base);
        // With starts 100, 130, 170 and a hit at 130, upper_bound lands on 170 and one step back
        // gives the entry starting at 130.
        const auto after =
            std::upper_bound(offsets.begin() + (k - window.first), offsets.end(), position);
        k = window.first + static_cast<std::int32_t>(after - offsets.begin()) - 1;
      }
      if (!ScanEntry(window.Entry(k), query, sink)) return false;
      ++k;
    }
    return true;
  });
}

}  // namespace zelvora::tool
