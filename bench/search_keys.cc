/*
 * Scans the headwords in windows of 12 and derives the three search keys from what it finds.
 */
#include "search_keys.h"

#include <algorithm>

#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"

namespace zelvora::bench {

std::int64_t SearchReach(std::int32_t count) {
  // With a probe limit of 15, 2^15 - 1 = 32767 entries are in reach, so a count of 20000 is
  // returned unchanged.
  return std::min<std::int64_t>(count, (std::int64_t{1} << SearchProbeLimit(count)) - 1);
}

SearchKeys ChooseSearchKeys(const BenchDictionary& dictionary) {
  EnterFolder(dictionary);
  DictionaryReader reader;
  reader.SetFileName(kEnglishGerman, dictionary.english_german);
  reader.SetFileName(kGermanEnglish, dictionary.german_english);
  reader.ReadWordCounts();
  const std::int32_t count = reader.WordCount(dictionary.direction);
  const std::int64_t reachable = SearchReach(count);
  // Stopping at count - 12 keeps each window full. Below 12 entries the loop never runs, and the
  // short and long keys stay empty.
  const std::int64_t last_top = std::min<std::int64_t>(reachable, count - 12);

  std::string longest;
  std::string at_third;
  for (std::int64_t top = 0; top <= last_top; top += 12) {
    std::int64_t row = top;
    reader.ReadHeadwordWindow(dictionary.direction, static_cast<std::int32_t>(top),
                              [&](std::string_view h) {
                                const std::string key = NormalizeKey(h);
                                if (key.size() <= 60 && key.size() > longest.size()) longest = key;
                                // A fixed place a third of the way in makes the choice repeatable:
                                // row 10000 when 30000 are reachable.
                                if (row == reachable / 3) at_third = key;
                                ++row;
                              });
  }
  SearchKeys keys;
  keys.short_key = at_third.substr(0, 2);
  keys.long_key = longest;
  keys.missing_key = longest + "qqxz";
  return keys;
}

}  // namespace zelvora::bench
