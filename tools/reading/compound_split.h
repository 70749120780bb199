// lookup's reading of a German word without an entry as a compound: parts that are headwords,
// joined directly or by a linking element ("Informatikausbildung" is "Informatik" and
// "Ausbildung", "Freiheitsverlust" is "Freiheit", "s" and "Verlust").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reading/mapped_dictionary.h"

namespace zelvora::tool {

struct CompoundPart {
  std::string headword;     // Windows-1252, as the dictionary spells it
  std::int32_t index = 0;   // its first entry
  std::size_t letters = 0;  // how many of the word's letters it covers (a stem: fewer than its
                            // headword has)
  std::string link;         // what joins it to the next part: "", "s", "es", "n", "en" or "e"
};

// A part has at least this many letters: shorter headwords (abbreviations, "ab", "er") would
// explain almost any word.
inline constexpr std::size_t kMinPartLetters = 3;
// Longer words are not split: the search per cut position stays bounded.
inline constexpr std::size_t kMaxCompoundLetters = 64;
// A stem stands for its word only from this length on ("Ent" is no "Ente").
inline constexpr std::size_t kMinStemLetters = 4;

// The split of `word` (Windows-1252, letters only) into two or more parts, or nothing when no
// split explains it. A part is a headword of only letters, the word's letters with its first
// letter's case changed at most: the first part as typed or with its first letter's case
// changed ("Hochhaus": "hoch", "arbeitslos": "Arbeit"), later parts small inside the word or
// with a capital. The last part has
// the word's first letter's case: a noun ends a word with a capital. The parts before it are
// headwords of their own, not entries that only refer to another word (a plural or verb form:
// every group of its entry is a "see also"), but for a plural in -er ("Kinder"); or stems: a
// noun without its final e ("Farb"), a verb without -en or -n ("Roll"). Of several splits: the
// fewest parts, then the fewest stems and forms, then the most letters in parts (the fewest
// linking letters), then the longest parts from the first on; where the letters after a part
// may link or begin the next part ("Arbeit + s + Amt", "Arbeit + Samt"), the next part with
// the richer entry. A headword with an ending ("Kindern") is a form, not a compound, and is not
// split. Each cut position costs a few binary searches of the sorted keys (MapWhole on
// `dictionary` first).
std::vector<CompoundPart> SplitCompound(const MappedDictionary& dictionary, std::string_view word);

// True when every group of the entry's lines (separated by the separator line) refers to
// another word with "see also": an inflected form or a phrase's word, not a word of its own.
bool OnlyRefersToOtherWords(const std::vector<std::string>& lines);

}  // namespace zelvora::tool
