// suggest's search: the headwords whose search key is within a few edits of a word's key.
// The entries are sorted by key, so the keys form a tree of shared beginnings; the walk goes
// down that tree through the sorted file, computing one row of the edit-distance table per
// character, and leaves a branch as soon as every cell of its row exceeds the limit. It reads
// a few thousand headwords of the file, not all of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reading/mapped_dictionary.h"

namespace zelvora::tool {

struct NearHeadword {
  std::string headword;    // Windows-1252
  int distance = 0;        // edits between the keys
  int letters_apart = 0;   // letters that one key holds and the other lacks
  std::int64_t bytes = 0;  // the size of its entries: how rich the entry is
  std::int32_t index = 0;  // its first entry
};

// The edit distance of two keys (insertions, deletions, substitutions and swaps of two
// neighbours, "recieve" and "receive" one apart), or limit + 1 when it exceeds `limit`.
int EditDistance(std::string_view a, std::string_view b, int limit);

// Up to `max` headwords whose key is at most one edit from `key`, or at most `limit` edits and
// begins with the same character as `key`, closest first; of equal
// distance the one with fewer letters apart (a swap or a doubled letter before a letter typed
// for another), then the richer entry, then file order. A headword beginning with "to " (an
// English verb) is also compared without it: "recieve" finds "to receive". Maps the whole
// file (MapWhole).
std::vector<NearHeadword> FindNearHeadwords(MappedDictionary& dictionary, std::string_view key,
                                            int limit, std::size_t max);

}  // namespace zelvora::tool
