/*
 * Builds the tool's two help texts from the command table, so that a command's synopsis and
 * description are kept in one place. MakeUsage lists the synopses; MakeHelp sets the commands
 * under their groups between a fixed introduction and closing part, then fills in the dictionary
 * file names. Each text is built when first asked for and kept.
 */
#include "cli/usage.h"

#include <span>
#include <string_view>
#include <utility>

#include "cli/command_table.h"
#include "dictionary/dictionary_reader.h"

namespace zelvora::tool {

namespace {

constexpr std::string_view kIntro =
    "zelvora-dict reads and builds Zelvora dictionary files ({EG}, {GE}).\n"
    "\n";

constexpr std::string_view kAfterCommands =
    "Glossary format:\n"
    "  UTF-8 text, one entry a line:  headword<TAB>line<TAB>line...\n"
    "  Every field after the headword is one translation line; a field that is exactly ---\n"
    "  is the separator (shown as an empty line, \"------\" and an empty line). Blank lines\n"
    "  and lines beginning with # are skipped. Lines with the same headword join one entry.\n"
    "  A dictionary needs at least 12 entries.\n"
    "\n"
    "Exit status:\n"
    "  0  found, or done: lookup found an entry, grep a line, suggest a headword\n"
    "  1  nothing found: lookup without an entry of WORD, grep and suggest without a hit\n"
    "  2  a usage error; the usage follows the message\n"
    "  3  a file or I/O problem: a missing or unreadable file, a folder, a file that is not a\n"
    "     dictionary, a failed check, a source error, a write error on standard output\n"
    "Messages go to standard error and begin with \"zelvora-dict: \" and the file's name, as\n"
    "in \"zelvora-dict: /x/{GE}: File not found.\"\n";

// Puts the dictionaries' file names in place of {EG} and {GE}.
std::string WithFileNames(std::string text) {
  const std::pair<std::string_view, std::string_view> names[] = {
      {"{EG}", kDictionaryFileNames[kEnglishGerman]},
      {"{GE}", kDictionaryFileNames[kGermanEnglish]}};
  for (const auto& [stand_in, name] : names) {
    for (std::size_t at = text.find(stand_in); at != std::string::npos;
         at = text.find(stand_in, at + name.size())) {
      text.replace(at, stand_in.size(), name);
    }
  }
  return text;
}

std::string MakeUsage() {
  std::string out;
  auto add = [&](std::string_view synopsis) {
    // Only the first line finds `out` empty; the later ones get seven spaces, the width of "usage:
    // ", so the synopses line up.
    out += out.empty() ? "usage: zelvora-dict " : "       zelvora-dict ";
    out += synopsis;
    out += '\n';
  };
  for (const Command& c : Commands()) {
    for (std::string_view synopsis : c.usage) {
      if (!synopsis.empty()) add(synopsis);
    }
  }
  add("--help | -h | --version");
  return out;
}

std::string MakeHelp() {
  std::string out(kIntro);
  const std::span<const CommandGroup> groups = Groups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    out += groups[g].heading;
    for (const Command& c : Commands()) {
      // A command's group is an index into Groups(), and within a group the table's order is kept.
      // A command whose group matches no index would be left out of the help.
      if (c.group == static_cast<int>(g)) out += c.help;
    }
    out += groups[g].shared;
    out += '\n';
  }
  out += kAfterCommands;
  return WithFileNames(std::move(out));
}

}  // namespace

const std::string& UsageText() {
  static const std::string usage = MakeUsage();
  return usage;
}

const std::string& HelpText() {
  static const std::string help = MakeHelp();
  return help;
}

}  // namespace zelvora::tool
