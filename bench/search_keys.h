// Search keys for the benchmarks, taken from the dictionary itself so that every dictionary is
// searched for the same kinds of key.
#pragma once

#include <cstdint>
#include <string>

#include "bench_dictionaries.h"

namespace zelvora::bench {

struct SearchKeys {
  std::string short_key;    // two typed letters: a prefix of many headwords
  std::string long_key;     // the longest headword (up to 60 bytes) that a search can reach
  std::string missing_key;  // a key that no headword has or begins with
};

// How many entries a search can land on: 2^probes - 1, at most the count.
std::int64_t SearchReach(std::int32_t count);

// Reads the headwords a search can reach (entries 0 ... 32766, and beyond for larger files)
// and picks the keys from them.
SearchKeys ChooseSearchKeys(const BenchDictionary& dictionary);

}  // namespace zelvora::bench
