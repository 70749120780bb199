/*
 * Runs the lookup, grep and suggest commands over one or two compiled dictionary files. The
 * arguments are parsed into a PersonArguments whose list of directions drives each command's loop,
 * and DictionaryPath turns a direction into a file. Text is searched in Windows-1252 and converted
 * to UTF-8 only when it is put into a message or printed. Lookup gathers the results of all
 * directions before printing, since what one part says depends on whether the other found
 * something; grep and suggest print direction by direction. Bad arguments and missing files leave
 * as exceptions, which nothing here catches.
 */
#include "person_commands.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include "data_folders.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/io_error.h"
#include "dictionary/search.h"
#include "dictionary/text_encoding.h"
#include "dictionary_header.h"
#include "file_problem.h"
#include "mapped_dictionary.h"
#include "near_headwords.h"
#include "platform/path.h"
#include "text_query.h"
#include "text_scan.h"
#include "usage.h"
#include "write_check.h"

namespace zelvora::tool {

namespace {

// Exit statuses in grep's manner: finding nothing is 1, and is not reported as an error.
constexpr int kFound = 0;
constexpr int kNothingFound = 1;
// suggest lists up to this many headwords per direction; the hint after a failed lookup uses the
// shorter limit below. Both search within the same distance.
constexpr std::size_t kMaxSuggestions = 10;
constexpr std::size_t kMaxNearSpellings = 5;
constexpr int kMaxSuggestDistance = 2;

struct Direction {
  const char* tag;      // the option without its dashes, the first field of --tsv
  const char* file;     // the dictionary's file name
  const char* heading;  // the heading of its part when both are searched
  bool german;          // the words looked up are German
};

// The german flag decides which other spellings LookUp tries: umlauts for German, a leading "to "
// for English.
constexpr Direction kGerman = {"de", "g_e.lib", "German-English", true};
constexpr Direction kEnglish = {"en", "e_g.lib", "English-German", false};

struct PersonArguments {
  std::optional<std::string> dir;
  std::vector<Direction> directions;
  bool tsv = false;
  bool ignore_case = false;
  bool whole_word = false;
  std::int64_t max_count = -1;  // grep -m; -1 for no limit
  // Characters that Windows-1252 lacks have become kUnmatchable here, so messages quote word_utf8
  // instead.
  std::string word;             // Windows-1252
  std::string word_utf8;        // as given
};

// Which of grep's options a command takes.
enum class Takes { kWordOnly, kGrepOptions };

// The whole text must be a number: "5x" stops before the end, an empty text is invalid, and a
// value too large for 64 bits gives an error code. "-3" parses, so the sign needs its own test.
std::int64_t ParseCount(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
    throw UsageError("-m needs a count of 0 or more, not \"" + text + "\"");
  }
  return value;
}

// Options and the word may come in any order. The grep options are recognised only with
// kGrepOptions; for the other commands they fall through to the unknown-option error.
PersonArguments ParsePersonArguments(const Arguments& args, const char* command, Takes takes) {
  PersonArguments out;
  const Direction* direction = nullptr;
  std::vector<std::string> words;
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the value taken is not read again as a word or an option.
    auto value_of = [&](const char* option) {
      if (++i == args.size()) throw UsageError(std::string(option) + " needs a value");
      return args[i];
    };
    // An empty argument and a lone "-" count as words, as does everything after "--".
    if (options_end || a.size() < 2 || a[0] != '-') {
      words.push_back(a);
    } else if (a == "--") {
      options_end = true;
    } else if (a == "--dir") {
      if (++i == args.size()) throw UsageError("--dir needs a folder");
      out.dir = args[i];
    } else if (a.starts_with("--dir=")) {
      out.dir = a.substr(6);
    } else if (a == "--de" || a == "--en") {
      // A second direction option is refused even when it repeats the first.
      if (direction != nullptr) throw UsageError("give one of --de and --en, or neither for both");
      direction = a == "--de" ? &kGerman : &kEnglish;
    } else if (a == "--tsv") {
      out.tsv = true;
    } else if (takes == Takes::kGrepOptions && a.starts_with("--max-count=")) {
      out.max_count = ParseCount(a.substr(12));
    } else if (takes == Takes::kGrepOptions && a[1] != '-') {
      // Short options, also joined: -i, -w, -iw, -m N, -mN.
      for (std::size_t k = 1; k < a.size(); ++k) {
        if (a[k] == 'i') {
          out.ignore_case = true;
        } else if (a[k] == 'w') {
          out.whole_word = true;
        } else if (a[k] == 'm') {
          // The rest of the argument is the count if there is any, else the next argument: "-iw -m
          // 5", "-m5" and "-im5" all work, while "-mi" fails because "i" is no number. The break
          // is needed because the remaining characters have been used up.
          out.max_count = ParseCount(k + 1 < a.size() ? a.substr(k + 1) : value_of("-m"));
          break;
        } else {
          throw UsageError(std::string(command) + ": unknown option -" + a[k]);
        }
      }
    } else {
      throw UsageError(std::string(command) + ": unknown option " + a +
                       " (a word that begins with - goes after --)");
    }
  }
  if (words.size() != 1) throw UsageError(std::string(command) + " takes one word or text");
  if (direction != nullptr) {
    out.directions = {*direction};
  } else {
    // This order is also the order of the printed parts: German-English first.
    out.directions = {kGerman, kEnglish};
  }
  out.word = Utf8ToCp1252(words[0], kUnmatchable);
  out.word_utf8 = words[0];
  return out;
}

// The direction's file: in DIR when given, else in the first of the default folders that
// holds it. A file in none of them is reported with the folders tried.
std::string DictionaryPath(const PersonArguments& a, const Direction& d) {
  // A folder given by the user is taken as it is, with no check and no fallback to the default
  // folders.
  if (a.dir) return platform::JoinPath(*a.dir, d.file);
  const std::vector<std::string> folders = DefaultDataFolders();
  for (const std::string& folder : folders) {
    // With an error code, exists() does not throw; a folder that cannot be examined counts as not
    // holding the file, and the search goes on.
    std::error_code ec;
    const std::string path = folder == "." ? d.file : platform::JoinPath(folder, d.file);
    if (std::filesystem::exists(path, ec)) return path;
  }
  std::string tried;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // Joins the folders as a sentence would: three of them give "A, B and C", two give "A and B".
    tried += (i == 0                    ? ""
              : i + 1 == folders.size() ? " and "
                                        : ", ") +
             (folders[i] == "." ? std::string("the current folder") : folders[i]);
  }
  throw FileProblem(d.file, IoErrorMessage(kFileNotFound) + " in " + tried);
}

bool HasUnmatchable(const std::string& word) {
  return word.find(kUnmatchable) != std::string::npos;
}

// Lower-cased throughout, for comparing headwords regardless of letter case.
std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerCp1252(c);
  return out;
}

// Prints the part's heading before its first output when both directions are searched.
class PartOutput {
 public:
  // Nothing is printed on construction. The heading waits for the first call of operator(), so a
  // part without output leaves no heading, and a blank line goes before it unless this is the
  // first part.
  PartOutput(std::ostream& out, const PersonArguments& a, const Direction& d, bool first_part)
      : out_(out),
        show_heading_(a.directions.size() > 1 && !a.tsv),
        heading_(d.heading),
        gap_(!first_part) {}
  std::ostream& operator()() {
    if (show_heading_) {
      if (gap_) out_ << '\n';
      out_ << heading_ << '\n';
      // Cleared so that later calls only hand back the stream.
      show_heading_ = false;
    }
    return out_;
  }

 private:
  std::ostream& out_;
  bool show_heading_;
  const char* heading_;
  bool gap_;
};

// ---- lookup ----

struct Landing {
  std::int32_t index = -1;
  std::string headword;
};

class LookupFile {
 public:
  // The header is checked before the reader touches the file. Both of the reader's directions are
  // given the same path, so the methods below can use kEnglishGerman for either dictionary.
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
    // The result is an entry even when the word is not in the dictionary, so the caller must
    // compare the headword with IsEntryOf before calling it a match.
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
  // Only the first letter or both may be capitals, so "aE" is not a pair; "ss" is matched in lower
  // case only.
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
        // Skips the pair's second letter so that places never overlap: "sss" gives one place, at
        // its start.
        ++i;
        break;
      }
    }
  }
  constexpr std::size_t kMaxPlaces = 8;  // 255 spellings at most
  // Beyond the limit no spelling is tried at all, as their number doubles with each place.
  if (places.empty() || places.size() > kMaxPlaces) return {};
  std::vector<std::pair<int, std::string>> spellings;
  // Bit k of the mask says whether place k is replaced; starting at 1 leaves out the word as
  // typed. "Muessen" has places at 1 and 3: mask 1 gives "Müssen", 2 "Mueßen" and 3 "Müßen".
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
    // The negated count sorts more replacements first, and the stable sort keeps mask order among
    // equals: "Müßen", "Müssen", "Mueßen".
    spellings.emplace_back(-__builtin_popcount(mask), std::move(s));
  }
  std::stable_sort(spellings.begin(), spellings.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::string> out;
  for (auto& [n, s] : spellings) out.push_back(std::move(s));
  return out;
}

// The outcome of a lookup in one direction, before anything is printed.
struct LookupResult {
  bool found = false;
  // Stays empty only when the word holds a character that Windows-1252 lacks, because LookUp then
  // returns before searching.
  std::optional<Landing> shown;    // the entry to print: the one found, or the nearest
  std::vector<std::string> lines;  // its translation lines
  std::vector<std::string> notes;  // for standard error
};

LookupResult LookUp(const PersonArguments& a, const Direction& d) {
  LookupResult r;
  const std::string in_part =
      a.directions.size() > 1 ? std::string(" in ") + d.heading : std::string();
  // Opened before the word is examined, so a missing dictionary is reported whatever the word is.
  LookupFile file(DictionaryPath(a, d));
  if (HasUnmatchable(a.word)) {
    r.notes.push_back("no entry for " + a.word_utf8 + in_part +
                      ": it holds a character that Windows-1252 lacks");
    return r;
  }
  const Landing landing = file.Land(a.word);
  if (IsEntryOf(landing.headword, a.word)) {
    r.found = true;
    r.shown = landing;
  } else {
    // The spellings a dictionary lists the word under.
    std::vector<std::string> others;
    if (!d.german && !a.word.starts_with("to ")) others.push_back("to " + a.word);
    if (d.german) others = UmlautSpellings(a.word);
    // The first spelling with an entry wins, so the order of the list matters. Each is compared
    // with its own landing, since Land gives some entry for any spelling.
    for (const std::string& other : others) {
      const Landing l = file.Land(other);
      if (IsEntryOf(l.headword, other)) {
        r.found = true;
        r.shown = l;
        r.notes.push_back("no entry for " + a.word_utf8 + in_part + "; showing \"" +
                          Cp1252ToUtf8(l.headword) + "\"");
        break;
      }
    }
  }
  if (!r.found) {
    std::string note =
        "no entry for " + a.word_utf8 + in_part + "; nearest: " + Cp1252ToUtf8(landing.headword);
    r.notes.push_back(note);
    // The file is mapped for the near-spelling search only after every exact attempt has failed.
    MappedDictionary mapped(file.path());
    const std::vector<NearHeadword> near =
        FindNearHeadwords(mapped, NormalizeKey(a.word), kMaxSuggestDistance, kMaxNearSpellings);
    if (!near.empty()) {
      std::string list;
      for (const NearHeadword& n : near)
        list += (list.empty() ? "" : ", ") + Cp1252ToUtf8(n.headword);
      r.notes.push_back("perhaps you mean: " + list);
    }
    // The nearest entry of the word as typed is shown, not that of a respelling; found stays
    // false, so the caller can tell the two cases apart.
    r.shown = landing;
  }
  r.lines = file.Lines(r.shown->index);
  return r;
}

// ---- the three commands ----

}  // namespace

int RunLookup(const Arguments& args, std::ostream& out, std::ostream& err) {
  const PersonArguments a = ParsePersonArguments(args, "lookup", Takes::kWordOnly);
  std::vector<LookupResult> results;
  bool any_found = false;
  // All directions are looked up before anything is printed, because any_found must be final when
  // the parts are chosen below.
  for (const Direction& d : a.directions) {
    results.push_back(LookUp(a, d));
    any_found = any_found || results.back().found;
  }
  bool earlier_output = false;
  for (std::size_t p = 0; p < results.size(); ++p) {
    const LookupResult& r = results[p];
    const Direction& d = a.directions[p];
    // With both directions, a part without an entry has its say only when neither part has
    // one; in --tsv only entries found are printed.
    if (!r.found && any_found) continue;
    for (const std::string& note : r.notes) err << "zelvora-dict: " << note << '\n';
    // The notes are already out by now: an unmatchable word has no entry to print, and --tsv keeps
    // a merely nearest entry out of its rows.
    if (!r.shown || (!r.found && a.tsv)) continue;
    PartOutput part(out, a, d, !earlier_output);
    earlier_output = true;
    const std::string headword = Cp1252ToUtf8(r.shown->headword);
    if (a.tsv) {
      for (const std::string& line : r.lines) {
        // One row per translation line, with the headword repeated, so that each row stands on its
        // own.
        part() << d.tag << '\t' << headword << '\t' << Cp1252ToUtf8(line) << '\n';
      }
    } else {
      part() << headword << '\n';
      for (const std::string& line : r.lines) part() << "  " << Cp1252ToUtf8(line) << '\n';
    }
    ExpectWritten(out);
  }
  return any_found ? kFound : kNothingFound;
}

int RunGrep(const Arguments& args, std::ostream& out, std::ostream& err) {
  const PersonArguments a = ParsePersonArguments(args, "grep", Takes::kGrepOptions);
  const TextQuery query = MakeTextQuery(a.word, a.ignore_case, a.whole_word);
  bool any_found = false;
  bool earlier_output = false;
  for (const Direction& d : a.directions) {
    MappedDictionary dictionary(DictionaryPath(a, d));
    // Comes after the dictionary is opened, so that a missing file is still reported with -m 0 or
    // an unmatchable text.
    if (HasUnmatchable(a.word) || a.max_count == 0) continue;
    PartOutput part(out, a, d, !earlier_output);
    std::int64_t printed = 0;
    ScanForText(dictionary, query, [&](std::string_view headword, std::string_view line) {
      std::ostream& o = part();
      if (a.tsv) o << d.tag << '\t';
      o << Cp1252ToUtf8(headword) << '\t' << Cp1252ToUtf8(line) << '\n';
      ExpectWritten(out);
      ++printed;
      // Returning false ends the scan. The count starts anew for each direction, so -m 3 over both
      // may print six lines.
      return a.max_count < 0 || printed < a.max_count;
    });
    any_found = any_found || printed > 0;
    earlier_output = earlier_output || printed > 0;
  }
  (void)err;
  return any_found ? kFound : kNothingFound;
}

int RunSuggest(const Arguments& args, std::ostream& out, std::ostream& err) {
  const PersonArguments a = ParsePersonArguments(args, "suggest", Takes::kWordOnly);
  bool any_found = false;
  for (const Direction& d : a.directions) {
    MappedDictionary dictionary(DictionaryPath(a, d));
    if (HasUnmatchable(a.word)) continue;
    const std::vector<NearHeadword> near =
        FindNearHeadwords(dictionary, NormalizeKey(a.word), kMaxSuggestDistance, kMaxSuggestions);
    // any_found can stand for earlier output here, because each headword found is also printed.
    PartOutput part(out, a, d, !any_found);
    for (const NearHeadword& n : near) {
      if (a.tsv) {
        part() << d.tag << '\t' << Cp1252ToUtf8(n.headword) << '\t' << n.distance << '\n';
      } else {
        part() << Cp1252ToUtf8(n.headword) << '\n';
      }
    }
    ExpectWritten(out);
    // Updated only after the part is built, so that the part sees what the directions before it
    // printed.
    any_found = any_found || !near.empty();
  }
  (void)err;
  return any_found ? kFound : kNothingFound;
}

}  // namespace zelvora::tool
