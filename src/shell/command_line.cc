/*
 * Reads the arguments in one pass: options set the action, direction and source as they are met,
 * while everything else collects as words. The words are joined, and checked against the source,
 * only after the loop. Nothing is printed or looked up here; the caller acts on the returned
 * action and fetches the usage, help or version text itself.
 */
#include "shell/command_line.h"

namespace zelvora {

namespace {

constexpr std::string_view kUsage =
    "usage: zelvora [--de|--en] [--] [WORD...]\n"
    "       zelvora [--de|--en] --selection|--clipboard\n"
    "       zelvora --help | -h | --version\n";

constexpr std::string_view kHelp =
    "zelvora shows the English-German and German-English dictionaries in one window.\n"
    "\n"
    "  WORD...       look WORD up, as if it had been typed into the search box\n"
    "  --selection   look up the text selected in any program (the X primary selection;\n"
    "                on Windows the clipboard)\n"
    "  --clipboard   look up the text on the clipboard\n"
    "  --de          German-English first (the word is German)\n"
    "  --en          English-German first (the word is English)\n"
    "  --help, -h    this text\n"
    "  --version     the program's version\n"
    "\n"
    "The text is trimmed and cut to the search box's length. While a viewer already runs for\n"
    "this user and display, a start with a word hands the word and the direction to that\n"
    "window, which comes to the front and searches, and ends with exit status 0. A start\n"
    "without a word opens a window of its own. Exit status: 0, or 2 for a usage error.\n";

// Builds a fresh CommandLine, so a usage error carries no direction, source or word read before
// it.
CommandLine Problem(std::string text) {
  CommandLine line;
  line.action = CommandLine::Action::kUsageError;
  line.problem = std::move(text);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> words;
  bool options_ended = false;
  for (const std::string& a : arguments) {
    // An empty argument and a lone "-" are words, and after "--" so is anything else, even "--de".
    if (options_ended || a.empty() || a[0] != '-' || a == "-") {
      words.push_back(a);
      continue;
    }
    if (a == "--") {
      options_ended = true;
    } else if (a == "--help" || a == "-h") {
      // Returns at once, so later arguments go unread: "--help --bogus" gives the help, while
      // "--bogus --help" is a usage error.
      line.action = CommandLine::Action::kHelp;
      return line;
    } else if (a == "--version") {
      line.action = CommandLine::Action::kVersion;
      return line;
    } else if (a == "--de" || a == "--en") {
      const int direction = a == "--de" ? 1 : 0;
      // Repeating the same option is accepted; only a different direction is refused.
      if (line.direction && *line.direction != direction) {
        return Problem("--de and --en exclude each other");
      }
      line.direction = direction;
    } else if (a == "--selection" || a == "--clipboard") {
      const WordSource source =
          a == "--selection" ? WordSource::kSelection : WordSource::kClipboard;
      if (line.source != WordSource::kNone && line.source != source) {
        return Problem("--selection and --clipboard exclude each other");
      }
      line.source = source;
    } else {
      return Problem("unknown option " + a);
    }
  }
  if (!words.empty()) {
    // Tested after the loop so that the order does not matter: "Haus --clipboard" and "--clipboard
    // Haus" both fail.
    if (line.source != WordSource::kNone) {
      return Problem("a word and --selection or --clipboard exclude each other");
    }
    line.source = WordSource::kArgument;
    for (const std::string& w : words) {
      // Leading empty arguments add no space: "", "a", "b" give "a b".
      if (!line.word.empty()) line.word += ' ';
      line.word += w;
    }
  }
  return line;
}

std::string_view UsageText() {
  return kUsage;
}

std::string_view HelpText() {
  return kHelp;
}

std::string VersionText() {
  return "zelvora (Zelvora) " ZELVORA_VERSION "\n";
}

}  // namespace zelvora
