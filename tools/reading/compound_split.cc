#include "reading/compound_split.h"

#include <algorithm>
#include <array>
#include <optional>

#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "reading/text_query.h"

namespace zelvora::tool {

namespace {

// The linking elements, longest first where one begins another.
constexpr std::array<std::string_view, 6> kLinks = {"", "es", "s", "en", "n", "e"};

// How many entries of one key are read when looking for a part's spelling among them.
constexpr std::int32_t kKeyRunReach = 32;

constexpr std::string_view kSeparatorLine = "------";
constexpr std::string_view kSeeAlso = "see also ";

bool IsLetter(char c) {
  return IsWordCharacter(c) && !(c >= '0' && c <= '9');
}
bool IsCapital(char c) {
  return LowerCp1252(c) != c;
}

std::string WithFirst(std::string_view text, char (*change)(char)) {
  std::string out(text);
  out[0] = change(out[0]);
  return out;
}

// The sorted keys of a mapped dictionary, searched for parts.
class KeyIndex {
 public:
  explicit KeyIndex(const MappedDictionary& dictionary) : dictionary_(dictionary) {}

  std::string HeadwordAt(std::int32_t i) const { return DecodedHeadword(dictionary_.Entry(i)); }

  // The first entry from `lo` on whose key is not below `key`.
  std::int32_t LowerBound(std::int32_t lo, std::string_view key) const {
    std::int32_t hi = dictionary_.count();
    while (lo < hi) {
      const std::int32_t mid = lo + (hi - lo) / 2;
      if (NormalizeKey(HeadwordAt(mid)) < key) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }

  std::int32_t count() const { return dictionary_.count(); }
  std::size_t EntrySize(std::int32_t i) const { return dictionary_.Entry(i).size(); }
  std::vector<std::string> Lines(std::int32_t i) const {
    std::vector<std::string> lines;
    RenderEntryText(dictionary_.Entry(i), [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
  }

 private:
  const MappedDictionary& dictionary_;
};

struct Part {
  std::size_t end = 0;  // one past its last letter in the word
  std::string headword;
  std::int32_t index = 0;
  bool stem = false;      // ranks as a stem: a stem, a plural in -er, a whole infinitive
  std::size_t bytes = 0;  // the size of its entry: how common the word is
};

// Where a part may stand in the word, which decides the spellings it may have.
struct PartPlace {
  bool first = false;
  bool last = false;
  bool noun_last = false;  // the word has a capital, so its last part is a noun
};

// Derivational suffixes that are also nouns ("Schaft" shank, "Lein" flax): as the last part of
// a noun they are nearly always the suffix ("Landschaft", "Tischlein").
constexpr std::array<std::string_view, 2> kSuffixNouns = {"Schaft", "Lein"};
// Articles, which end no word: "beisitzender" is no "bei" + "sitzen" + "der".
constexpr std::array<std::string_view, 12> kArticles = {
    "der", "die", "das", "den", "dem", "des", "ein", "eine", "einer", "einem", "einen", "eines"};

template <std::size_t N>
bool IsOneOf(std::string_view text, const std::array<std::string_view, N>& list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// The spellings that a part typed as `text` may have as a headword, the likelier first. Before
// the last part also the word whose stem the text is: a noun without its final e ("Farb" in
// "Farbfernseher" for "Farbe"), a verb without its -en or -n ("Roll" in "Rolltreppe" for
// "rollen", "Flüster" for "flüstern").
std::vector<std::string> Spellings(std::string_view text, const PartPlace& place) {
  std::vector<std::string> out;
  const std::string capital = WithFirst(text, UpperCp1252);
  const std::string small = WithFirst(text, LowerCp1252);
  if (place.last) {
    // The last part decides what the word is: a noun when it has a capital.
    if (!place.noun_last) {
      if (!IsOneOf(small, kArticles)) out.push_back(small);
    } else if (!IsOneOf(capital, kSuffixNouns)) {
      out.push_back(capital);
    }
    return out;
  }
  if (place.first) {
    // A word with a small letter may begin with a noun ("arbeitslos": "Arbeit").
    out.emplace_back(text);
    out.push_back(small != text ? small : capital);
  } else {
    out.push_back(capital);
    if (small == text) out.push_back(small);
  }
  if (text.size() >= kMinStemLetters) {
    out.push_back(capital + 'e');
    out.push_back(small + "en");
    out.push_back(small + 'n');
  }
  return out;
}

// The spelling with each ß as ss, as it is written since 1996.
std::string SharpSAsSs(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\xDF') {
      out += "ss";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The entry among the run of entries of key `key` from `at` whose headword is `spelling`, else
// one whose headword is `spelling` with ß as ss (an old spelling: "Blaß" for "blass").
std::optional<std::int32_t> EntryOf(const KeyIndex& index, std::int32_t at, std::string_view key,
                                    std::string_view spelling) {
  const std::int32_t end = std::min(index.count(), at + kKeyRunReach);
  const bool old_spelling = spelling.find('\xDF') != std::string_view::npos;
  const std::string today = old_spelling ? SharpSAsSs(spelling) : std::string();
  std::optional<std::int32_t> respelled;
  for (std::int32_t i = at; i < end; ++i) {
    const std::string headword = index.HeadwordAt(i);
    if (NormalizeKey(headword) != key) break;
    if (headword == spelling) return i;
    if (old_spelling && !respelled && headword == today) respelled = i;
  }
  return respelled;
}

// The parts that begin at `start`: each end up to which the word's letters are a headword of
// a spelling that the place allows. The search stops at the first length whose key begins no
// headword's key.
std::vector<Part> PartsFrom(const KeyIndex& index, std::string_view word, std::size_t start,
                            bool noun_last) {
  std::vector<Part> parts;
  std::int32_t lo = 0;
  for (std::size_t end = start + kMinPartLetters; end <= word.size(); ++end) {
    const std::string_view text = word.substr(start, end - start);
    const std::string key = NormalizeKey(text);
    lo = index.LowerBound(lo, key);
    if (lo == index.count() || !KeyBeginsWith(NormalizeKey(index.HeadwordAt(lo)), key)) break;
    const PartPlace place{start == 0, end == word.size(), noun_last};
    const std::vector<std::string> spellings = Spellings(text, place);
    for (const std::string& spelling : spellings) {
      // A stem's word has a longer key, found by a search of its own.
      const std::string spelling_key = NormalizeKey(spelling);
      const std::int32_t from = spelling_key == key ? lo : index.LowerBound(lo, spelling_key);
      const std::optional<std::int32_t> at = EntryOf(index, from, spelling_key, spelling);
      if (!at) continue;
      // Before the last part a form is only taken for its word in a plural of -er, which
      // compounds keep ("Kindergarten"), and ranks as a stem does.
      bool stem = spelling.size() > text.size();
      if (!place.last && OnlyRefersToOtherWords(index.Lines(*at))) {
        if (!spelling.ends_with("er")) continue;
        stem = true;
      }
      // A noun takes a verb in as its stem ("Probe" + n + "Teilung" rather than "proben"):
      // a whole infinitive before a noun's last part ranks as a stem.
      if (!place.last && noun_last && !IsCapital(spelling[0]) && spelling.ends_with("en")) {
        stem = true;
      }
      parts.push_back({end, index.HeadwordAt(*at), *at, stem, index.EntrySize(*at)});
      break;
    }
  }
  return parts;
}

// The endings of German nouns and adjectives.
constexpr std::array<std::string_view, 9> kEndings = {"e",  "n",  "en",  "s",  "es",
                                                      "er", "em", "ern", "ens"};

// True when the word is a headword with an ending ("Kindern", "Regierungen", "falschen"): a
// form of one word, which a split would only take apart wrongly ("Kind + Ern").
bool IsInflectedHeadword(const KeyIndex& index, std::string_view word) {
  for (std::string_view ending : kEndings) {
    if (!word.ends_with(ending) || word.size() < ending.size() + kMinPartLetters) continue;
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    const std::string key = NormalizeKey(stem);
    const std::int32_t at = index.LowerBound(0, key);
    for (const std::string& spelling :
         {std::string(stem), WithFirst(stem, LowerCp1252), WithFirst(stem, UpperCp1252)}) {
      if (EntryOf(index, at, key, spelling)) return true;
    }
  }
  return false;
}

// A split of the word's rest, with what ranks it.
struct Split {
  std::vector<CompoundPart> parts;
  std::size_t stems = 0;
  std::size_t part_letters = 0;
  std::vector<std::size_t> lengths;  // of the parts, in order
  std::size_t first_end = 0;         // where the first part's letters end in the word
  std::size_t first_bytes = 0;       // the size of the first part's entry

  // The fewest parts, then the fewest stems, then the most letters in parts, then the longest
  // parts from the first.
  bool BetterThan(const Split& other) const {
    if (parts.size() != other.parts.size()) return parts.size() < other.parts.size();
    if (stems != other.stems) return stems < other.stems;
    if (part_letters != other.part_letters) return part_letters > other.part_letters;
    return lengths > other.lengths;
  }
};

// `part` followed by `link` and `rest`.
Split Joined(const Part& part, std::size_t start, std::string_view link, const Split* rest) {
  const std::size_t letters = part.end - start;
  Split s{{{part.headword, part.index, letters, std::string(link)}},
          part.stem ? 1u : 0u,
          letters,
          {letters},
          part.end,
          part.bytes};
  if (rest != nullptr) {
    s.parts.insert(s.parts.end(), rest->parts.begin(), rest->parts.end());
    s.lengths.insert(s.lengths.end(), rest->lengths.begin(), rest->lengths.end());
    s.stems += rest->stems;
    s.part_letters += rest->part_letters;
  }
  return s;
}

// Of two rests after the same part: where the letters after it are a linking element in one
// and begin the next part in the other, and the rests agree from the end of that next part on
// ("Arbeit + s + Amt", "Arbeit + Samt"), the next part with the richer entry; else the better
// split.
bool BetterRest(const Split& a, const Split& b) {
  const bool same_after = a.parts.size() == b.parts.size() && a.first_end == b.first_end &&
                          a.parts.front().link == b.parts.front().link;
  if (same_after && a.stems == b.stems && a.first_bytes != b.first_bytes) {
    return a.first_bytes > b.first_bytes;
  }
  return a.BetterThan(b);
}

}  // namespace

bool OnlyRefersToOtherWords(const std::vector<std::string>& lines) {
  bool group_refers = false;
  bool any_line = false;
  for (const std::string& line : lines) {
    if (line == kSeparatorLine) {
      if (!group_refers) return false;
      group_refers = false;
      continue;
    }
    any_line = true;
    if (line.starts_with(kSeeAlso)) group_refers = true;
  }
  return any_line && group_refers;
}

std::vector<CompoundPart> SplitCompound(const MappedDictionary& dictionary, std::string_view word) {
  const std::size_t n = word.size();
  if (n < 2 * kMinPartLetters || n > kMaxCompoundLetters) return {};
  for (char c : word) {
    if (!IsLetter(c)) return {};
  }
  const KeyIndex index(dictionary);
  if (IsInflectedHeadword(index, word)) return {};
  const bool noun_last = IsCapital(word[0]);
  // best[i]: the best split of the word from letter i on, whose first part begins there.
  std::vector<std::optional<Split>> best(n + 1);
  for (std::size_t start = n - kMinPartLetters + 1; start-- > 0;) {
    for (const Part& part : PartsFrom(index, word, start, noun_last)) {
      std::optional<Split> candidate;
      if (part.end == n) {
        if (start == 0) continue;  // the whole word is no split
        candidate = Joined(part, start, "", nullptr);
      } else {
        // The rest that follows this part best, over the linking elements.
        const Split* rest = nullptr;
        std::string_view rest_link;
        for (std::string_view link : kLinks) {
          const std::size_t next = part.end + link.size();
          if (next >= n || word.substr(part.end, link.size()) != link || !best[next]) continue;
          if (rest == nullptr || BetterRest(*best[next], *rest)) {
            rest = &*best[next];
            rest_link = link;
          }
        }
        if (rest == nullptr) continue;
        candidate = Joined(part, start, rest_link, rest);
      }
      if (!best[start] || candidate->BetterThan(*best[start])) best[start] = std::move(candidate);
    }
  }
  if (!best[0]) return {};
  return std::move(best[0]->parts);
}

}  // namespace zelvora::tool
