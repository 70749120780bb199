/*
 * Finds the entry a search key leads to by a binary search over the headwords in the file, then
 * moves to an entry nearby whose headword is exactly the typed text. Comparisons use normalized
 * keys, so differently spelled headwords can share a key and stand next to each other as a run.
 * FindHeadword and FindExactTextNear both hand such a run to ExactTextInKeyRun, which reads
 * through a callback and so does not know whether a headword comes from the file or from memory.
 */
#include "dictionary/search.h"

#include <algorithm>
#include <utility>

#include "dictionary/dictionary_reader.h"

namespace zelvora {

std::string NormalizeKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (char c : text) {
    switch (static_cast<unsigned char>(c)) {
      case ' ':
      case '&':
      case '(':
      case ')':
      case ',':
      case '-':
      case '.':
      case '=':
      case '_':
        break;
      case 196:
      case 228:  // Ä ä
        key.push_back('a');
        break;
      case 214:
      case 246:  // Ö ö
        key.push_back('o');
        break;
      case 220:
      case 252:  // Ü ü
        key.push_back('u');
        break;
      case 223:
      case 163:  // ß £
        // One byte becomes two here, so a key can be longer than its text: "Maß-Übung" gives
        // "massubung". Text made up only of dropped characters gives an empty key.
        key.append("ss");
        break;
      default:
        key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    }
  }
  return key;
}

int SearchProbeLimit(std::int32_t word_count) {
  // For 40,000 entries, 2^15 - 1 = 32,767 is too small, so the result is 16. The 64-bit shift lets
  // the largest 32-bit count end at 31 without overflow.
  int k = 15;
  while (((std::int64_t{1} << k) - 1) < word_count) ++k;
  return k;
}

namespace {

// Abandons the file when an error leaves the search before its close.
struct CloseOnError {
  // The destructor also runs on a normal return, after CloseDictionary or with no file opened at
  // all, so AbandonDictionary has to accept both states.
  DictionaryReader& r;
  ~CloseOnError() { r.AbandonDictionary(); }
};

}  // namespace

std::int32_t ExactTextInKeyRun(const HeadwordAt& headword_at, std::string_view key,
                               std::string_view text, std::int32_t index,
                               std::string_view headword_at_index, std::int32_t word_count) {
  if (text.empty()) return -1;  // no headword is empty
  // Backwards first: an earlier entry of the text comes first in file order.
  std::int32_t first = -1;
  const std::int32_t low = std::max<std::int32_t>(0, index - kExactTextReach);
  // Each match overwrites the one before, so the lowest index wins. Equal keys are adjacent in the
  // file's order, which is why the first different key ends the walk.
  for (std::int32_t i = index - 1; i >= low; --i) {
    const std::string h = headword_at(i);
    if (NormalizeKey(h) != key) break;
    if (h == text) first = i;
  }
  if (first >= 0) return first;
  if (headword_at_index == text) return index;
  // The sum is taken in 64 bits because an index near the 32-bit maximum plus the reach would
  // overflow.
  const std::int32_t high = static_cast<std::int32_t>(
      std::min<std::int64_t>(word_count - 1, std::int64_t{index} + kExactTextReach));
  for (std::int32_t i = index + 1; i <= high; ++i) {
    const std::string h = headword_at(i);
    if (NormalizeKey(h) != key) break;
    if (h == text) return i;
  }
  return -1;
}

std::int32_t FindExactTextNear(DictionaryReader& reader, int direction, std::string_view text,
                               std::int32_t index, std::string_view headword,
                               std::int32_t listed_top, const std::vector<std::string>& listed) {
  CloseOnError guard{reader};
  bool opened = false;
  const HeadwordAt headword_at = [&](std::int32_t i) {
    // With listed_top 100 and 12 listed headwords, entry 105 is row 5 in memory, while entry 112
    // is row 12 and needs the file.
    const std::int64_t row = std::int64_t{i} - listed_top;
    if (row >= 0 && row < static_cast<std::int64_t>(listed.size())) {
      return listed[static_cast<std::size_t>(row)];
    }
    if (!opened) {
      reader.OpenDictionary(direction);
      opened = true;
    }
    return reader.ReadHeadword(i);
  };
  const std::int32_t found = ExactTextInKeyRun(headword_at, NormalizeKey(text), text, index,
                                               headword, reader.WordCount(direction));
  if (opened) reader.CloseDictionary();
  return found;
}

std::int32_t FindHeadword(DictionaryReader& reader, std::string_view key, int direction,
                          std::string_view typed_text) {
  const std::int64_t word_count = reader.WordCount(direction);
  const int probes = SearchProbeLimit(reader.WordCount(direction));
  const std::int64_t top = (std::int64_t{1} << probes) - 1;  // 32767 for small files

  CloseOnError guard{reader};

  reader.OpenDictionary(direction);
  if (word_count < 1) {  // nothing to land on; the open still reports a missing file
    reader.CloseDictionary();
    return 0;
  }
  // Positions here count from 1. With 15 probes, `a` starts at 16384 and moves by 8192, 4096 and
  // so on down to 1, so it stays within 1 to 32767 and p - 1 is never negative.
  std::int64_t step = std::int64_t{1} << (probes - 1);
  std::int64_t a = step;
  std::int64_t lowest_prefix = top;
  std::string lowest_prefix_headword;
  std::int64_t p = 0;
  bool hit = false;
  std::string headword;
  for (int i = 0; i < probes; ++i) {
    // The search range is usually larger than the file. With 1,000 entries, the probes at 16384
    // down to 1024 all read entry 1,000 for a key that sorts earlier, and 512 is the first to read
    // another.
    p = a > word_count ? word_count : a;
    headword = reader.ReadHeadword(static_cast<std::int32_t>(p - 1));
    const std::string h = NormalizeKey(headword);
    if (h == key) {
      hit = true;
      break;
    }
    step /= 2;
    // Headwords that begin with the key sort after it, so the search keeps moving down from them
    // and the smallest position seen is the best candidate. Its headword is kept to save a second
    // read.
    if (KeyBeginsWith(h, key) && p < lowest_prefix) {
      lowest_prefix = p;
      lowest_prefix_headword = headword;
    }
    // string_view compares char as unsigned bytes, so bytes above 127 sort after the ASCII
    // letters. The file must be sorted in this same order.
    if (std::string_view(h) > key) {
      a -= step;
    } else {
      a += step;
    }
  }

  std::int64_t result = p - 1;
  if (!hit && lowest_prefix < top) {
    result = lowest_prefix - 1;
    headword = std::move(lowest_prefix_headword);
  }
  if (result >= word_count) result = word_count - 1;
  // `headword` is the result's (the probes never pass the last entry). When it has the typed
  // key, a typed headword lands on itself among the entries of that key.
  if (!typed_text.empty() && NormalizeKey(headword) == key) {
    const HeadwordAt read = [&reader](std::int32_t i) { return reader.ReadHeadword(i); };
    const std::int32_t exact =
        ExactTextInKeyRun(read, key, typed_text, static_cast<std::int32_t>(result), headword,
                          static_cast<std::int32_t>(word_count));
    if (exact >= 0) result = exact;
  }
  reader.CloseDictionary();
  return static_cast<std::int32_t>(result);
}

}  // namespace zelvora
