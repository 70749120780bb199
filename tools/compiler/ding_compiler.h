// Compiles the Ding German-English word list into the entries of one direction.
//
// Every synonym of every sense becomes a headword of its side. For a headword, each source
// line gives one group of translation lines, and the groups are ordered by what the lines tell
// of the sense (group_rank.h), the main sense first:
//   - per sense it occurs in, its own annotations and the sense's translation
//     ("[n.]  -  house"), followed by "also: " and the sense's other synonyms;
//   - for the line's main word (the first synonym of the first sense), every other sense of
//     the line as "phrase  -  translation": inflections, examples and idioms;
//   - for any other headword of a line with more senses, "see also" the main word, unless
//     it is a synonym of the main word and its "also" line names it already.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/entry_collector.h"
#include "compiler/source_lines.h"
#include "compiler/stand_ins.h"
#include "dictionary/dictionary_writer.h"

namespace zelvora::compiler {

struct DingLine;
class UsageCounts;
class WordCounts;

// Resources beside the word list that the compiler uses when they are at hand; without them
// it orders by the word list alone.
struct LanguageData {
  const UsageCounts* english_usage = nullptr;  // how often an English word is a noun, a verb...
};

// The groups that one line gives the headwords of side `from`, in order of first occurrence.
// Terms that leave no headword (all annotation) are counted in `skipped_terms`. `rank` places
// the group among the headword's groups from other lines (GroupRank).
struct DingGroup {
  std::string headword;
  std::vector<EntryLine> lines;
  std::uint8_t rank = 0;
};
// `counts` tells how common the words of the other side are (the whole source's, for its
// order among other lines); without it, no group is ranked by its translation.
std::vector<DingGroup> GroupsOfLine(const DingLine& line, int from,
                                    std::int64_t* skipped_terms = nullptr,
                                    const WordCounts* counts = nullptr,
                                    const LanguageData& data = {});

struct DingDirection {
  std::vector<DictionaryEntry> entries;  // in first-appearance order, not yet sorted
  std::size_t entry_count = 0;           // also when only the file's bytes were kept
  CollectorStats stats;
  ReplacementCounts replaced;      // characters of the source replaced by stand-ins
  std::int64_t source_lines = 0;   // data lines read
  std::int64_t skipped_terms = 0;  // synonyms with nothing left to list them under
};

// The entries of direction `from` (kGermanSide gives German-English) from the whole source.
// Raises SourceError naming `source_name` and the line.
DingDirection CompileDing(std::string_view utf8_source, const std::string& source_name, int from,
                          const ProgressFn& progress = {}, const LanguageData& data = {});

// The same direction as the whole dictionary file's bytes, as DictionaryWriter writes its
// entries, with the counts in `summary` (its `entries` stay empty). The entries are stored as
// they are made, so that no list of them is built and freed. Raises SourceError, or
// DictionaryFormatError for an entry the format cannot hold.
std::string CompileDingFile(std::string_view utf8_source, const std::string& source_name, int from,
                            DingDirection& summary, const ProgressFn& progress = {},
                            const LanguageData& data = {});

}  // namespace zelvora::compiler
