/*
 * Turns a command's arguments into one checked PersonArguments value, then finds the dictionary
 * file for a search direction. ParsePersonArguments comes first: it settles the word, the
 * directions and the folder, and raises UsageError for what it cannot take. DictionaryPath builds
 * on that folder, and HasUnmatchable on the marker left in the converted word.
 */
#include "cli/person_arguments.h"

#include <charconv>
#include <filesystem>

#include "cli/file_problem.h"
#include "cli/usage.h"
#include "dictionary/io_error.h"
#include "dictionary/text_encoding.h"
#include "platform/path.h"
#include "reading/data_folders.h"

namespace zelvora::tool {

namespace {

std::int64_t ParseCount(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end test refuses "5x"; an
  // empty text or a number beyond 64 bits sets ec.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
    throw UsageError("-m needs a count of 0 or more, not \"" + text + "\"");
  }
  return value;
}

}  // namespace

PersonArguments ParsePersonArguments(const Arguments& args, const char* command, Takes takes) {
  PersonArguments out;
  const SearchDirection* direction = nullptr;
  std::vector<std::string> words;
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps the outer loop's own index, so the value is not read again as a word or an option.
    auto value_of = [&](const char* option) {
      if (++i == args.size()) throw UsageError(std::string(option) + " needs a value");
      return args[i];
    };
    // An empty argument or a lone "-" is too short for an option and counts as a word.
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
          // The rest of the argument is the count, so m ends a joined group: "-im5" gives 5, "-mi"
          // is refused, and a bare "-m" takes the next argument.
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
    out.directions = {kGerman, kEnglish};
  }
  // kUnmatchable marks each character without a Windows-1252 form; the UTF-8 original is kept for
  // messages.
  out.word = Utf8ToCp1252(words[0], kUnmatchable);
  out.word_utf8 = words[0];
  return out;
}

std::string DictionaryPath(const PersonArguments& a, const SearchDirection& d) {
  if (a.dir) return platform::JoinPath(*a.dir, d.file);
  const std::vector<std::string> folders = DefaultDataFolders();
  for (const std::string& folder : folders) {
    std::error_code ec;
    const std::string path =
        folder == "." ? std::string(d.file) : platform::JoinPath(folder, d.file);
    // With an error code passed in, a folder that cannot be examined counts as lacking the file,
    // and the search goes on.
    if (std::filesystem::exists(path, ec)) return path;
  }
  std::string tried;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // Three folders A, B and C read "A, B and C"; testing for the first one first leaves a single
    // folder without a separator.
    tried += (i == 0                    ? ""
              : i + 1 == folders.size() ? " and "
                                        : ", ") +
             (folders[i] == "." ? std::string("the current folder") : folders[i]);
  }
  throw FileProblem(std::string(d.file), IoErrorMessage(kFileNotFound) + " in " + tried);
}

bool HasUnmatchable(const std::string& word) {
  return word.find(kUnmatchable) != std::string::npos;
}

}  // namespace zelvora::tool
