/*
 * Holds the command rows and the help sections as compile-time constants and hands them out as
 * read-only views. A row ties a name to its synopses, its help lines, the section it belongs to
 * and the function that runs it; FindCommand picks one row by name for the caller to run. The
 * texts are data only: what a command accepts and prints is decided in its function, so a changed
 * option or limit has to be changed in both places.
 */
#include "cli/command_table.h"

#include "cli/build_command.h"
#include "cli/person_commands.h"
#include "cli/reading_commands.h"

namespace zelvora::tool {

namespace {

// Positions in kGroups, stored as a plain int in a row's group field, so the enumerators and the
// sections must stay in the same order. kBuilding is 2, for instance, which puts the build row in
// the third section. A section inserted in the middle needs its enumerator at the same place, or
// later commands end up under the wrong heading.
enum GroupIndex { kReading, kLookingUp, kBuilding };

// In the help texts, {EG} and {GE} stand for the two dictionaries' file names, which the help
// takes from the viewer's own declaration of them.
constexpr std::array<CommandGroup, 3> kGroups = {{
    {"Reading commands (output is UTF-8; TEXT is taken as UTF-8):\n", ""},
    {"Looking words up (--de: German words, {GE}; --en: English words, {EG}; neither:\n"
     "both, each part under its heading \"German-English\" or \"English-German\"):\n",
     "  --tsv              one record a line, fields separated by tabs, no headings: lookup\n"
     "                     de|en<TAB>HEADWORD<TAB>LINE for each translation line of an entry\n"
     "                     found or of a compound's parts (nothing without one); grep\n"
     "                     de|en<TAB>HEADWORD<TAB>LINE;\n"
     "                     suggest de|en<TAB>HEADWORD<TAB>EDITS\n"
     "  --dir DIR, --dir=DIR  read the dictionaries from DIR. Without it they are read from\n"
#ifdef _WIN32
     "                     the current folder, else from the folder of zelvora-dict.exe.\n"
#else
     "                     the current folder, else /var/lib/zelvora, else the installed data\n"
     "                     folder (" ZELVORA_INSTALLED_DATA_DIR ").\n"
#endif
     "  --                 ends the options: a WORD or TEXT that begins with - goes after it\n"
     "  A character that Windows-1252 lacks is in no dictionary: WORD or TEXT with one finds\n"
     "  nothing.\n"},
    {"Building (nothing is written when the source has an error):\n",
     "  Characters a dictionary cannot hold are replaced by visible stand-ins (Greek letters\n"
     "  by their names, accented letters by the plain letter, the pound sign by GBP, ...) and\n"
     "  counted; entries over 3001 bytes are split into consecutive entries with the same\n"
     "  headword. A summary follows the build; on a terminal, progress is shown.\n"},
}};

// The size is written out, so a tenth row needs it raised: with 9 left, the extra row does not
// compile. With a size larger than the number of rows, the array would end in a row with an empty
// name and a null function, which FindCommand("") would then return. Where a row gives one
// synopsis, its second usage element is an empty view. Figures in the help are typed by hand:
// lookup's "up to five near spellings" has to agree with kMaxNearSpellings in lookup_command.cc,
// which is 5.
constexpr std::array<Command, 9> kCommands = {{
    {"count", {"count FILE"}, "  count FILE         the number of entries\n", kReading, RunCount},
    {"list",
     {"list FILE TOP"},
     "  list FILE TOP      the twelve headwords from entry TOP on (0 ... count-12), one a line\n",
     kReading,
     RunList},
    {"find",
     {"find FILE TEXT"},
     "  find FILE TEXT     where typing TEXT in the viewer lands: INDEX<TAB>HEADWORD. A\n"
     "                     character that Windows-1252 lacks matches no headword.\n",
     kReading,
     RunFind},
    {"show",
     {"show FILE INDEX"},
     "  show FILE INDEX    the translation lines of entry INDEX (0 ... count-1), one a line,\n"
     "                     empty lines included\n",
     kReading,
     RunShow},
    {"check",
     {"check FILE"},
     "  check FILE         tests every limit of the format: the count, offsets rising within\n"
     "                     the file, entry sizes, end bytes, non-empty headwords and texts,\n"
     "                     key order. Prints \"ok: N entries\" or the first problem with its\n"
     "                     entry index.\n",
     kReading,
     RunCheck},
    {"lookup",
     {"lookup [--dir DIR] [--de|--en] [--tsv] [--] WORD"},
     "  lookup WORD        the entry of WORD: its headword, then its translation lines\n"
     "                     indented. Letter case aside, the headword must be WORD; English\n"
     "                     words are also tried as \"to WORD\", German ones with ae, oe, ue\n"
     "                     and ss as ä, ö, ü and ß, then as a headword of the same search\n"
     "                     key (an old spelling: Kuß shows Kuss), and a note on standard\n"
     "                     error names the headword used. A German word without an entry is\n"
     "                     split into parts that have one, joined directly or by s, es, n,\n"
     "                     en or e (\"showing its parts: Freiheit + Verlust\"); each part's\n"
     "                     entry follows under its headword, and the fewest, then longest\n"
     "                     parts win (of an s that may link or begin a part, the reading with\n"
     "                     the richer entry). With no entry and no split, standard error says\n"
     "                     so and gives up to five near spellings (\"perhaps you mean: ...\"),\n"
     "                     and the entry where the viewer lands for WORD follows; exit\n"
     "                     status 1.\n",
     kLookingUp,
     RunLookup},
    {"grep",
     {"grep [--dir DIR] [--de|--en] [--tsv] [-i] [-w] [-m N] [--] TEXT"},
     "  grep TEXT          every translation line that holds TEXT, as HEADWORD<TAB>LINE in\n"
     "                     file order; -i ignores letter case, -w matches whole words only,\n"
     "                     -m N stops after N lines of each part\n",
     kLookingUp,
     RunGrep},
    {"suggest",
     {"suggest [--dir DIR] [--de|--en] [--tsv] [--] WORD"},
     "  suggest WORD       up to 10 headwords whose search key is at most 1 edit from WORD's,\n"
     "                     or 2 and begins with its first letter (a swap of two letters is\n"
     "                     one edit), closest first; of equally close ones the likelier\n"
     "                     typing, then the richer entry\n",
     kLookingUp,
     RunSuggest},
    {"build",
     {"build --from ding SOURCE --out-dir DIR [--no-forms|--all-forms]\n"
      "                          [--english-forms word-lists|hunspell] [--wordnet DIR]",
      "build --from tsv SOURCE -o FILE"},
     "  build --from ding SOURCE --out-dir DIR [--wordnet DIR]\n"
     "                     compiles the Ding German-English word list (for instance\n"
     "                     /usr/share/trans/de-en) into DIR/{EG} and DIR/{GE}, with\n"
     "                     the inflected forms of its words and the contractions (\"im\",\n"
     "                     \"don't\") as headwords of their own: German forms from\n"
     "                     hunspell-de-de, English ones by the spelling rules, kept where\n"
     "                     wamerican or wbritish has them; what is not installed is named\n"
     "                     and its forms left out\n"
     "                     and the senses of each entry in the order of how common they\n"
     "                     are\n"
     "  --no-forms         only the headwords of the word list\n"
     "  --all-forms        every form; without it, only as many forms, the most used first,\n"
     "                     as keep the search at the probes that the word list's own\n"
     "                     headwords need\n"
     "  --english-forms hunspell\n"
     "                     English forms from hunspell-en-us instead (for comparing)\n"
     "  --wordnet DIR      WordNet's counts, which tell how common English words and uses\n"
     "                     are (default /usr/share/wordnet when there; \"\" for none)\n"
     "  build --from tsv SOURCE -o FILE\n"
     "                     compiles one glossary (format below) into FILE\n",
     kBuilding,
     RunBuild},
}};

}  // namespace

// The span views the static array itself, so it stays valid for the whole run and nothing is
// copied. A row's group field, 0 to 2, is the index into it.
std::span<const CommandGroup> Groups() {
  return kGroups;
}
// Rows come in table order, count first and build last. FindCommand's pointers lead into this same
// array, so a row found there is the very element seen here.
std::span<const Command> Commands() {
  return kCommands;
}

// Walks the rows from the top and compares whole names, letter case included: "grep" gives the
// seventh row, while "Grep", "gre" and an empty name give nullptr. Were two rows to share a name,
// the first would win and the second could not be reached.
const Command* FindCommand(std::string_view name) {
  for (const Command& c : kCommands) {
    // The loop variable has to stay a reference: the address returned is that of the table's row,
    // while that of a copy would dangle.
    if (c.name == name) return &c;
  }
  // An unknown name is an ordinary result here, not an exception, so the caller has to test for
  // nullptr before it uses the row.
  return nullptr;
}

}  // namespace zelvora::tool
