// The viewer's command line: a word to look up, or where to take it from, and the direction.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvora {

// Where the word of a start comes from.
enum class WordSource {
  kNone,       // a plain start
  kArgument,   // the words on the command line
  kSelection,  // the X primary selection (the clipboard where the system has none)
  kClipboard,
};

struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  WordSource source = WordSource::kNone;
  // The words given, joined by one space, as the system passed them (UTF-8).
  std::string word;
  // The tab to select first: 0 English-German (--en), 1 German-English (--de).
  std::optional<int> direction;
  // What is wrong with the arguments, for kUsageError.
  std::string problem;
};

// Reads the arguments after the program's name. "--" ends the options; several words are one
// search text. A word and --selection or --clipboard, two sources or both directions are a
// usage error, as is any unknown option.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

inline constexpr int kUsageExitCode = 2;

// The texts printed for --help, --version and a usage error (after the problem's line).
std::string_view UsageText();
std::string_view HelpText();
std::string VersionText();

}  // namespace zelvora
