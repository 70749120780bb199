// lookup: the entry of a word, its other spellings, and what is said when there is none.
#include "cli/person_commands.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/file_problem.h"
#include "cli/person_arguments.h"
#include "cli/write_check.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/io_error.h"
#include "dictionary/search.h"
#include "dictionary/text_encoding.h"
#include "reading/compound_split.h"
#include "reading/dictionary_header.h"
#include "reading/mapped_dictionary.h"
#include "reading/near_headwords.h"
#include "reading/text_query.h"

namespace zelvora::tool {

namespace {

constexpr std::size_t kMaxNearSpellings = 5;

// Lower-cased throughout, for comparing headwords regardless of letter case.
std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerCp1252(c);
  return out;
}

struct Landing {
  std::int32_t index = -1;
  std::string headword;
};

class LookupFile {
 public:
  explicit LookupFile(std::string path) : path_(std::move(path)) {
    CheckDictionaryHeader(path_);
    NamingFile(path_, [&] {
      reader_.SetFileName(kEnglishGerman, path_);
      reader_.SetFileName(kGermanEnglish, path_);
      reader_.ReadWordCounts();
      return 0;
    });
  }
  const std::string& path() const { return path_; }
  // Where typing `word` lands, and that entry's headword.
  Landing Land(const std::string& word) {
    return NamingFile(path_, [&] {
      Landing l;
      l.index = FindHeadword(reader_, NormalizeKey(word), kEnglishGerman, word);
      reader_.OpenDictionary(kEnglishGerman);
      l.headword = reader_.ReadHeadword(l.index);
      reader_.CloseDictionary();
      return l;
    });
  }
  std::vector<std::string> Lines(std::int32_t index) {
    return NamingFile(path_, [&] {
      std::vector<std::string> lines;
      reader_.ReadEntryLines(kEnglishGerman, index,
                             [&](std::string_view line) { lines.emplace_back(line); });
      return lines;
    });
  }

 private:
  std::string path_;
  DictionaryReader reader_;
};

// True when `headword` is `word`, or differs from it in letter case only.
bool IsEntryOf(const std::string& headword, const std::string& word) {
  return headword == word || Lowered(headword) == Lowered(word);
}

// German words typed without umlauts or ß: each ae, oe, ue and ss may stand for ä, ö, ü and ß.
// Every spelling that replaces at least one of them, those with more replacements first.
std::vector<std::string> UmlautSpellings(const std::string& word) {
  struct Pair {
    const char* typed;
    char letter;
  };
  static constexpr Pair kPairs[] = {{"ae", '\xE4'}, {"oe", '\xF6'}, {"ue", '\xFC'}, {"Ae", '\xC4'},
                                    {"Oe", '\xD6'}, {"Ue", '\xDC'}, {"AE", '\xC4'}, {"OE", '\xD6'},
                                    {"UE", '\xDC'}, {"ss", '\xDF'}};
  struct Place {
    std::size_t at;
    char letter;
  };
  std::vector<Place> places;
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    for (const Pair& p : kPairs) {
      if (word.compare(i, 2, p.typed) == 0) {
        places.push_back({i, p.letter});
        ++i;
        break;
      }
    }
  }
  constexpr std::size_t kMaxPlaces = 8;  // 255 spellings at most
  if (places.empty() || places.size() > kMaxPlaces) return {};
  std::vector<std::pair<int, std::string>> spellings;
  for (std::uint32_t mask = 1; mask < (1u << places.size()); ++mask) {
    std::string s;
    std::size_t from = 0;
    for (std::size_t k = 0; k < places.size(); ++k) {
      if ((mask & (1u << k)) == 0) continue;
      s.append(word, from, places[k].at - from);
      s.push_back(places[k].letter);
      from = places[k].at + 2;
    }
    s.append(word, from);
    spellings.emplace_back(-__builtin_popcount(mask), std::move(s));
  }
  std::stable_sort(spellings.begin(), spellings.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::string> out;
  for (auto& [n, s] : spellings) out.push_back(std::move(s));
  return out;
}

// An entry to print: its headword and translation lines.
struct ShownEntry {
  Landing landing;
  std::vector<std::string> lines;
};

// The outcome of a lookup in one direction, before anything is printed.
struct LookupResult {
  std::string path;  // the direction's file
  bool found = false;
  // The entries to print: the one found, the parts of a compound, or the nearest.
  std::vector<ShownEntry> shown;
  std::vector<std::string> notes;  // for standard error
  // The file mapped for the compound split, which the near spellings read on.
  std::unique_ptr<MappedDictionary> mapped;

  MappedDictionary& Mapped() {
    if (!mapped) {
      mapped = std::make_unique<MappedDictionary>(path);
      mapped->MapWhole();
    }
    return *mapped;
  }
};

LookupResult LookUp(const PersonArguments& a, const SearchDirection& d) {
  LookupResult r;
  const std::string in_part =
      a.directions.size() > 1 ? std::string(" in ") + d.heading : std::string();
  LookupFile file(DictionaryPath(a, d));
  r.path = file.path();
  if (HasUnmatchable(a.word)) {
    r.notes.push_back("no entry for " + a.word_utf8 + in_part +
                      ": it holds a character that Windows-1252 lacks");
    return r;
  }
  const std::string no_entry = "no entry for " + a.word_utf8 + in_part;
  auto show = [&](const Landing& l) { r.shown.push_back({l, file.Lines(l.index)}); };
  const Landing landing = file.Land(a.word);
  if (IsEntryOf(landing.headword, a.word)) {
    r.found = true;
    show(landing);
    return r;
  }
  // The spellings a dictionary lists the word under.
  std::vector<std::string> others;
  if (!d.german && !a.word.starts_with("to ")) others.push_back("to " + a.word);
  if (d.german) others = UmlautSpellings(a.word);
  for (const std::string& other : others) {
    const Landing l = file.Land(other);
    if (IsEntryOf(l.headword, other)) {
      r.found = true;
      r.notes.push_back(no_entry + "; showing \"" + Cp1252ToUtf8(l.headword) + "\"");
      show(l);
      return r;
    }
  }
  // A headword of the same search key, where the viewer lands too: an old spelling ("Kuß" for
  // "Kuss"), or one that differs in punctuation only.
  const std::string key = NormalizeKey(a.word);
  if (!key.empty() && NormalizeKey(landing.headword) == key) {
    r.found = true;
    r.notes.push_back(no_entry + "; showing \"" + Cp1252ToUtf8(landing.headword) + "\"");
    show(landing);
    return r;
  }
  if (d.german) {
    const std::vector<CompoundPart> parts = SplitCompound(r.Mapped(), a.word);
    if (!parts.empty()) {
      r.found = true;
      std::string names;
      for (const CompoundPart& p : parts) {
        names += (names.empty() ? "" : " + ") + Cp1252ToUtf8(p.headword);
        show({p.index, p.headword});
      }
      r.notes.push_back(no_entry + "; showing its parts: " + names);
      return r;
    }
  }
  r.notes.push_back(no_entry + "; nearest: " + Cp1252ToUtf8(landing.headword));
  show(landing);
  return r;
}

// "perhaps you mean: ..." with the near spellings of the word in the file, or nothing.
std::optional<std::string> NearSpellings(MappedDictionary& dictionary, const std::string& word) {
  const std::vector<NearHeadword> near =
      FindNearHeadwords(dictionary, NormalizeKey(word), kMaxSuggestDistance, kMaxNearSpellings);
  if (near.empty()) return std::nullopt;
  std::string list;
  for (const NearHeadword& n : near) list += (list.empty() ? "" : ", ") + Cp1252ToUtf8(n.headword);
  return "perhaps you mean: " + list;
}

}  // namespace

int RunLookup(const Arguments& args, std::ostream& out, std::ostream& err) {
  const PersonArguments a = ParsePersonArguments(args, "lookup", Takes::kWordOnly);
  std::vector<LookupResult> results;
  bool any_found = false;
  for (const SearchDirection& d : a.directions) {
    results.push_back(LookUp(a, d));
    any_found = any_found || results.back().found;
  }
  bool earlier_output = false;
  for (std::size_t p = 0; p < results.size(); ++p) {
    LookupResult& r = results[p];
    const SearchDirection& d = a.directions[p];
    // With both directions, a part without an entry has its say only when neither part has
    // one; in --tsv only entries found are printed.
    if (!r.found && any_found) continue;
    for (const std::string& note : r.notes) err << "zelvora-dict: " << note << '\n';
    // The near spellings are looked for only when they are to be given.
    if (!r.found && !r.shown.empty()) {
      if (auto near = NearSpellings(r.Mapped(), a.word)) err << "zelvora-dict: " << *near << '\n';
    }
    if (r.shown.empty() || (!r.found && a.tsv)) continue;
    PartOutput part(out, a, d, !earlier_output);
    earlier_output = true;
    // The parts of a compound follow one another, an empty line between two.
    for (std::size_t e = 0; e < r.shown.size(); ++e) {
      const ShownEntry& entry = r.shown[e];
      const std::string headword = Cp1252ToUtf8(entry.landing.headword);
      if (a.tsv) {
        for (const std::string& line : entry.lines) {
          part() << d.tag << '\t' << headword << '\t' << Cp1252ToUtf8(line) << '\n';
        }
      } else {
        part() << (e > 0 ? "\n" : "") << headword << '\n';
        for (const std::string& line : entry.lines) part() << "  " << Cp1252ToUtf8(line) << '\n';
      }
    }
    ExpectWritten(out);
  }
  return any_found ? kFound : kNothingFound;
}

}  // namespace zelvora::tool
