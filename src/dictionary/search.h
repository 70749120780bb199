// The search key and the headword search that typing into the search box runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvora {

class DictionaryReader;

// The comparison key of a headword or of typed text: punctuation dropped, umlauts and sharp s
// folded, A-Z lower-cased. Keys compare byte by byte as unsigned values.
std::string NormalizeKey(std::string_view text);

// True when `key` begins with `prefix`.
inline bool KeyBeginsWith(std::string_view key, std::string_view prefix) {
  return key.substr(0, prefix.size()) == prefix;
}

// How many probes a search of a dictionary of `word_count` entries makes at most: 15 up to
// 32,767 entries, else the smallest K with 2^K - 1 >= word_count.
int SearchProbeLimit(std::int32_t word_count);

// How many headwords the exact-text rule reads at most on each side of its entry.
inline constexpr std::int32_t kExactTextReach = 16;

// The headword of an entry, by index.
using HeadwordAt = std::function<std::string(std::int32_t)>;

// Among the consecutive entries whose key is `key` around entry `index` (whose headword is
// `headword_at_index`), reading at most kExactTextReach headwords on each side through
// `headword_at`: the first in file order whose headword is byte for byte `text`; -1 when none
// is. `word_count` bounds the indices.
std::int32_t ExactTextInKeyRun(const HeadwordAt& headword_at, std::string_view key,
                               std::string_view text, std::int32_t index,
                               std::string_view headword_at_index, std::int32_t word_count);

// The entry index that typing leads to: an exact hit, else the first headword that begins with
// `key`, else a neighbour of where `key` would sort. When the entry found has the key and
// `typed_text` (the text whose key `key` is) is the headword of another entry of the same
// key nearby, that entry (ExactTextInKeyRun). Opens the direction's file once.
std::int32_t FindHeadword(DictionaryReader& reader, std::string_view key, int direction,
                          std::string_view typed_text = {});

// Edit1Change's mend where the typed key equals the selected row's: the entry that
// ExactTextInKeyRun gives around entry `index` (headword `headword`), or -1. The headwords
// of entries `listed_top` on that are in `listed` are taken from there; the file is opened,
// once, only for a headword beyond them.
std::int32_t FindExactTextNear(DictionaryReader& reader, int direction, std::string_view text,
                               std::int32_t index, std::string_view headword,
                               std::int32_t listed_top, const std::vector<std::string>& listed);

}  // namespace zelvora
