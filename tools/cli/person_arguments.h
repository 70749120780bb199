// The arguments that lookup, grep and suggest share, where their dictionaries are found, and
// the headings of their parts when both directions are searched.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/reading_commands.h"
#include "dictionary/dictionary_reader.h"

namespace zelvora::tool {

inline constexpr int kFound = 0;
inline constexpr int kNothingFound = 1;
// How many edits suggest, and lookup's near spellings, allow.
inline constexpr int kMaxSuggestDistance = 2;

struct SearchDirection {
  const char* tag;        // the option without its dashes, the first field of --tsv
  std::string_view file;  // the dictionary's file name
  const char* heading;    // the heading of its part when both are searched
  bool german;            // the words looked up are German
};

inline constexpr SearchDirection kGerman = {"de", kDictionaryFileNames[kGermanEnglish],
                                            "German-English", true};
inline constexpr SearchDirection kEnglish = {"en", kDictionaryFileNames[kEnglishGerman],
                                             "English-German", false};

struct PersonArguments {
  std::optional<std::string> dir;
  std::vector<SearchDirection> directions;
  bool tsv = false;
  bool ignore_case = false;
  bool whole_word = false;
  std::int64_t max_count = -1;  // grep -m; -1 for no limit
  std::string word;             // Windows-1252
  std::string word_utf8;        // as given
};

// Which of grep's options a command takes.
enum class Takes { kWordOnly, kGrepOptions };

// Parses [--dir DIR|--dir=DIR] [--de|--en] [--tsv] [--] and one word or text; with
// Takes::kGrepOptions also -i, -w and -m N (joined as in -iw or -m5, or --max-count=N).
// Raises UsageError.
PersonArguments ParsePersonArguments(const Arguments& args, const char* command, Takes takes);

// The direction's file: in DIR when given, else in the first of the default folders that
// holds it. A file in none of them is reported with the folders tried (FileProblem).
std::string DictionaryPath(const PersonArguments& a, const SearchDirection& d);

// True when the word holds a character that Windows-1252 lacks, which no dictionary holds.
bool HasUnmatchable(const std::string& word);

// Prints the part's heading before its first output when both directions are searched.
class PartOutput {
 public:
  PartOutput(std::ostream& out, const PersonArguments& a, const SearchDirection& d, bool first_part)
      : out_(out),
        show_heading_(a.directions.size() > 1 && !a.tsv),
        heading_(d.heading),
        gap_(!first_part) {}
  std::ostream& operator()() {
    if (show_heading_) {
      if (gap_) out_ << '\n';
      out_ << heading_ << '\n';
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

}  // namespace zelvora::tool
