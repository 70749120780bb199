/*
 * Searches each chosen dictionary for a text or for near spellings and prints the hits as UTF-8.
 * Both commands parse first, then take the directions one after another: open the file, search it,
 * and write through a PartOutput, which holds its heading back until the first hit. A flag carried
 * from one direction to the next sets the blank line between parts and, in the end, the exit
 * status.
 */
#include "cli/person_commands.h"

#include <vector>

#include "cli/person_arguments.h"
#include "cli/write_check.h"
#include "dictionary/search.h"
#include "dictionary/text_encoding.h"
#include "reading/mapped_dictionary.h"
#include "reading/near_headwords.h"
#include "reading/text_query.h"
#include "reading/text_scan.h"

namespace zelvora::tool {

namespace {

constexpr std::size_t kMaxSuggestions = 10;

}  // namespace

int RunGrep(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
  const PersonArguments a = ParsePersonArguments(args, "grep", Takes::kGrepOptions);
  const TextQuery query = MakeTextQuery(a.word, a.ignore_case, a.whole_word);
  bool any_found = false;
  bool earlier_output = false;
  for (const SearchDirection& d : a.directions) {
    MappedDictionary dictionary(DictionaryPath(a, d));
    // This test comes after the file is opened, so a dictionary that cannot be found is reported
    // even when the word cannot match or -m 0 asks for no lines.
    if (HasUnmatchable(a.word) || a.max_count == 0) continue;
    PartOutput part(out, a, d, !earlier_output);
    std::int64_t printed = 0;
    ScanForText(dictionary, query, [&](std::string_view headword, std::string_view line) {
      std::ostream& o = part();
      if (a.tsv) o << d.tag << '\t';
      o << Cp1252ToUtf8(headword) << '\t' << Cp1252ToUtf8(line) << '\n';
      ExpectWritten(out);
      ++printed;
      // True asks for more lines. With -m 2 the first hit gives 1 < 2 and goes on, the second 2 <
      // 2 and stops; the count starts again for each direction.
      return a.max_count < 0 || printed < a.max_count;
    });
    any_found = any_found || printed > 0;
    earlier_output = earlier_output || printed > 0;
  }
  return any_found ? kFound : kNothingFound;
}

int RunSuggest(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
  const PersonArguments a = ParsePersonArguments(args, "suggest", Takes::kWordOnly);
  bool any_found = false;
  for (const SearchDirection& d : a.directions) {
    MappedDictionary dictionary(DictionaryPath(a, d));
    if (HasUnmatchable(a.word)) continue;
    const std::vector<NearHeadword> near =
        FindNearHeadwords(dictionary, NormalizeKey(a.word), kMaxSuggestDistance, kMaxSuggestions);
    // A direction without hits prints no heading, so any_found also tells whether an earlier part
    // needs a blank line after it.
    PartOutput part(out, a, d, !any_found);
    for (const NearHeadword& n : near) {
      if (a.tsv) {
        part() << d.tag << '\t' << Cp1252ToUtf8(n.headword) << '\t' << n.distance << '\n';
      } else {
        part() << Cp1252ToUtf8(n.headword) << '\n';
      }
    }
    ExpectWritten(out);
    any_found = any_found || !near.empty();
  }
  return any_found ? kFound : kNothingFound;
}

}  // namespace zelvora::tool
