// The search key and the headword search that typing into the search box runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// The entry index that typing leads to: an exact hit, else the first headword that begins with
// `key`, else a neighbour of where `key` would sort. Opens the direction's file once.
std::int32_t FindHeadword(DictionaryReader& reader, std::string_view key, int direction);

}  // namespace zelvora
