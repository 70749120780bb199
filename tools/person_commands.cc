#include "person_commands.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "data_folders.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "dictionary/text_encoding.h"
#include "entry_stream.h"
#include "usage.h"

namespace zelvora::tool {

namespace {

constexpr int kMaxSuggestions = 10;
constexpr int kMaxSuggestDistance = 2;

struct PersonArguments {
  std::string file;  // the direction's dictionary file
  bool ignore_case = false;
  std::string word;       // Windows-1252
  std::string word_utf8;  // as given
};

// The folder to read from: DIR when given, else the first of the current folder, the
// package's folder and the installed data folder that holds the file.
std::string DictionaryPath(const std::string& dir, const char* name) {
  if (!dir.empty()) return (std::filesystem::path(dir) / name).string();
  for (const char* folder : {".", kPackageDataDir, kInstalledDataDir}) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return folder == std::string(".") ? name : path.string();
  }
  return name;  // opened as a bare name, so the error is "File not found"
}

PersonArguments ParsePersonArguments(const Arguments& args, const char* command,
                                     bool allow_ignore_case) {
  std::string dir;
  const char* name = nullptr;
  PersonArguments out;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--dir") {
      if (++i == args.size()) throw UsageError("--dir needs a folder");
      dir = args[i];
    } else if (a == "--de" || a == "--en") {
      if (name != nullptr) throw UsageError("give one of --de and --en");
      name = a == "--de" ? "g_e.lib" : "e_g.lib";
    } else if (a == "-i" && allow_ignore_case) {
      out.ignore_case = true;
    } else {
      words.push_back(a);
    }
  }
  if (name == nullptr) throw UsageError(std::string(command) + " needs --de or --en");
  if (words.size() != 1) throw UsageError(std::string(command) + " takes one word or text");
  out.file = DictionaryPath(dir, name);
  out.word = Utf8ToCp1252(words[0], kUnmatchable);
  out.word_utf8 = words[0];
  return out;
}

// Raises the file's problem when it holds no entries.
void ExpectEntries(std::int64_t count, const std::string& file) {
  if (count <= 0) throw DamagedFileError(file + " has no entries");
}

// Windows-1252 letters lower-cased: A-Z and the accented capitals À ... Þ (not ×).
char LowerCp1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
    return static_cast<char>(u + 32);
  }
  return c;
}

std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerCp1252);
  return out;
}

// The edit distance of two keys (insertions, deletions, substitutions and swaps of two
// neighbours, "recieve" and "receive" one apart), or more than `limit` when it exceeds it.
int EditDistance(std::string_view a, std::string_view b, int limit) {
  const auto length_gap = static_cast<int>(a.size()) - static_cast<int>(b.size());
  if (length_gap > limit || -length_gap > limit) return limit + 1;
  const std::size_t width = b.size() + 1;
  std::vector<int> before(width), previous(width), row(width);
  for (std::size_t j = 0; j < width; ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = static_cast<int>(i);
    int best = row[0];
    for (std::size_t j = 1; j < width; ++j) {
      row[j] = std::min(
          {previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
      best = std::min(best, row[j]);
    }
    if (best > limit) return limit + 1;
    std::swap(before, previous);
    std::swap(previous, row);
  }
  return previous[b.size()];
}

// Reads the file's count through the viewer's reader, whose errors say what is wrong with the
// file (missing, unreadable, too short); a count of 0 or below is the file's problem.
void ReadEntryCount(DictionaryReader& reader, const std::string& file) {
  reader.SetFileName(kEnglishGerman, file);
  reader.SetFileName(kGermanEnglish, file);
  reader.ReadWordCounts();
  ExpectEntries(reader.WordCount(kEnglishGerman), file);
}

// The file's entries in order, once the viewer's reader has checked the file.
EntryStream CheckedEntries(const std::string& file) {
  DictionaryReader counts;
  ReadEntryCount(counts, file);
  return EntryStream(file);
}

}  // namespace

int RunLookup(const Arguments& args, std::ostream& out) {
  const PersonArguments a = ParsePersonArguments(args, "lookup", false);
  DictionaryReader reader;
  ReadEntryCount(reader, a.file);
  const std::int32_t index = FindHeadword(reader, NormalizeKey(a.word), kEnglishGerman, a.word);
  reader.OpenDictionary(kEnglishGerman);
  const std::string headword = reader.ReadHeadword(index);
  reader.CloseDictionary();
  if (headword != a.word) {
    out << "no entry for " << a.word_utf8 << "; nearest: " << Cp1252ToUtf8(headword) << '\n';
  }
  out << Cp1252ToUtf8(headword) << '\n';
  reader.ReadEntryLines(kEnglishGerman, index,
                        [&](std::string_view line) { out << "  " << Cp1252ToUtf8(line) << '\n'; });
  return 0;
}

int RunGrep(const Arguments& args, std::ostream& out) {
  const PersonArguments a = ParsePersonArguments(args, "grep", true);
  EntryStream entries = CheckedEntries(a.file);
  const std::string text = a.ignore_case ? Lowered(a.word) : a.word;
  std::string headword;
  std::string entry;
  while (entries.Next(headword, entry)) {
    RenderEntryText(entry, [&](std::string_view line) {
      const bool match = a.ignore_case ? Lowered(line).find(text) != std::string::npos
                                       : line.find(text) != std::string_view::npos;
      if (match) out << Cp1252ToUtf8(headword) << '\t' << Cp1252ToUtf8(line) << '\n';
    });
  }
  return 0;
}

int RunSuggest(const Arguments& args, std::ostream& out) {
  const PersonArguments a = ParsePersonArguments(args, "suggest", false);
  EntryStream entries = CheckedEntries(a.file);
  const std::string key = NormalizeKey(a.word);
  struct Suggestion {
    int distance;
    std::string headword;
  };
  std::vector<Suggestion> found;  // the closest so far, at most kMaxSuggestions
  std::string headword;
  std::string entry;
  std::string last;
  while (entries.Next(headword, entry)) {
    if (headword == last) continue;  // an entry split in several
    last = headword;
    const int limit =
        found.size() < kMaxSuggestions ? kMaxSuggestDistance : found.back().distance - 1;
    if (limit < 0) continue;
    // English verbs are listed with their "to ": "recieve" finds "to receive".
    int d = EditDistance(NormalizeKey(headword), key, limit);
    if (headword.starts_with("to ")) {
      d = std::min(d, EditDistance(NormalizeKey(std::string_view(headword).substr(3)), key, limit));
    }
    if (d > limit) continue;
    // Closest first; equal distances in file order.
    const auto at = std::upper_bound(found.begin(), found.end(), d,
                                     [](int v, const Suggestion& s) { return v < s.distance; });
    found.insert(at, {d, headword});
    if (found.size() > kMaxSuggestions) found.pop_back();
  }
  for (const Suggestion& s : found) out << Cp1252ToUtf8(s.headword) << '\n';
  return 0;
}

}  // namespace zelvora::tool
