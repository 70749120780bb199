// Gathers translation groups by headword: every group given for the same headword joins one
// entry, in the order given, and an entry too long for the format is split at line boundaries
// into consecutive entries under the same headword.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/text_blocks.h"
#include "dictionary/dictionary_writer.h"

namespace zelvora::compiler {

struct CollectorStats {
  std::int64_t headwords = 0;      // distinct headwords
  std::int64_t merged = 0;         // headwords whose entry joins more than one group
  std::int64_t split = 0;          // headwords whose entry had to be split
  std::int64_t split_entries = 0;  // the entries those splits made
  std::int64_t broken_lines = 0;   // single lines too long for any entry, broken in pieces
};

// Joins groups: a separator goes between two groups when either has more than one line, so
// one-line groups read as a plain list.
std::vector<EntryLine> JoinGroups(std::vector<std::vector<EntryLine>> groups);
inline bool SeparatorBetweenGroups(std::size_t lines_before, std::size_t lines_after) {
  return lines_before > 1 || lines_after > 1;
}

// The entries for one headword's lines: one entry when it fits the 3001 bytes, else as many
// consecutive entries as needed, each cut at a line boundary (a separator at a cut is
// dropped). A single line too long for an entry is broken after a "; ", a space or, failing
// both, anywhere.
std::vector<DictionaryEntry> SplitIntoEntries(const std::string& headword,
                                              std::vector<EntryLine> lines,
                                              CollectorStats* stats = nullptr);

// Entries in their stored form, in the collector's order, for the writer.
// Not to be copied or moved while the views are in use.
struct EncodedEntries {
  std::string bytes;                  // the stored entries one after another
  std::vector<EncodedEntry> entries;  // views into `bytes` and the collector's headwords
};

// Keeps all text in a few large buffers rather than a string per line, so that gathering and
// freeing half a million headwords stays cheap.
class EntryCollector {
 public:
  // Room for about `headwords` distinct headwords, sparing rehashes on large sources.
  explicit EntryCollector(std::size_t headwords = 0);

  // Adds a group of lines (from one source line) for `headword`. The headword's groups are
  // joined by ascending `rank`, in the order added where ranks are equal.
  void Add(std::string_view headword, const std::vector<EntryLine>& group, std::uint8_t rank = 0);

  // The same line by line: a group begins, then its lines follow.
  void BeginGroup(std::string_view headword, std::uint8_t rank = 0);
  void AddLine(std::string_view text);

  // The entries, headwords in the order of their first group. Empties the collector.
  std::vector<DictionaryEntry> Finish(CollectorStats& stats);

  // The same entries in their stored form into `out`, their headwords still held by the
  // collector (so `out` is read while the collector lives). False when an entry cannot be
  // stored; the collector is then left as it was, so that Finish gives the entries for the
  // writer to report the fault. The collector takes no groups after it.
  bool FinishEncoded(CollectorStats& stats, EncodedEntries& out);

 private:
  static constexpr std::uint32_t kSeparatorLine = UINT32_MAX;  // a raw size that marks one
  static constexpr std::uint32_t kNone = UINT32_MAX;
  // Lines are kept coded as the file stores them: coded while the line is at hand, the text
  // takes less room, and an entry is then stored by copying. A line that cannot be coded is
  // kept as it is, marked in its stored size.
  static constexpr std::uint32_t kUncoded = std::uint32_t{1} << 31;
  struct Line {
    const char* bytes;       // in text_
    std::uint32_t size;      // of the bytes, with kUncoded for a line kept as it is
    std::uint32_t raw_size;  // the line's characters, or kSeparatorLine
  };
  struct Group {
    std::uint32_t first_line;  // into lines_
    std::uint32_t line_count;
    std::uint32_t next;  // the headword's next group in joining order, or kNone
    std::uint8_t rank;
  };
  struct Headword {
    std::string_view text;      // in names_
    std::uint32_t first_group;  // in joining order
    std::uint32_t last_group;
    std::uint32_t groups;
  };

  // The index of `headword` in headwords_, added (without groups) when it is new.
  std::uint32_t FindOrAdd(std::string_view headword);
  void GrowSlots();
  // The line's text as it was added.
  std::string LineText(const Line& line) const;
  // Calls `line_fn` with each line of the headword's groups in order, and with nullptr for
  // each separator, those between its groups included.
  template <typename LineFn>
  void ForEachJoinedLine(const Headword& h, LineFn line_fn) const;
  // The headword's lines with the separators between its groups, as Finish has them.
  std::vector<EntryLine> JoinedLines(const Headword& h) const;
  // Its stored size at most: every character takes at most one byte.
  std::size_t RawSize(const Headword& h) const;
  void Clear();

  TextBlocks names_;                // the headwords, kept apart as they outlive the lines
  TextBlocks text_;                 // the lines
  std::size_t stored_at_most_ = 0;  // the bytes of the headwords and lines with their ends
  bool has_uncoded_ = false;        // a line that the file cannot store was added
  std::string coded_;               // the line being coded
  std::vector<Line> lines_;
  std::vector<Group> groups_;
  std::vector<Headword> headwords_;
  // An open-addressing index of headwords_: each slot 0 or (hash << 32 | index + 1). Flat,
  // so that a look-up costs about one cache miss and no node is allocated per headword.
  std::vector<std::uint64_t> slots_;
  std::size_t slot_mask_ = 0;
};

}  // namespace zelvora::compiler
