// Gathers translation groups by headword: every group given for the same headword joins one
// entry, in the order given, and an entry too long for the format is split at line boundaries
// into consecutive entries under the same headword.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

// The entries for one headword's lines: one entry when it fits the 3001 bytes, else as many
// consecutive entries as needed, each cut at a line boundary (a separator at a cut is
// dropped). A single line too long for an entry is broken after a "; ", a space or, failing
// both, anywhere.
std::vector<DictionaryEntry> SplitIntoEntries(const std::string& headword,
                                              std::vector<EntryLine> lines,
                                              CollectorStats* stats = nullptr);

class EntryCollector {
 public:
  // Room for about `headwords` distinct headwords, sparing rehashes on large sources.
  explicit EntryCollector(std::size_t headwords = 0) { index_.reserve(headwords); }

  // Adds a group of lines (from one source line) for `headword`.
  void Add(std::string_view headword, std::vector<EntryLine> group);

  // The entries, headwords in the order of their first group. Empties the collector.
  std::vector<DictionaryEntry> Finish(CollectorStats& stats);

 private:
  struct Pending {
    std::string headword;
    std::vector<std::vector<EntryLine>> groups;
  };
  std::deque<Pending> pending_;  // a deque keeps the headwords that index_ points at in place
  std::unordered_map<std::string_view, std::size_t> index_;
};

}  // namespace zelvora::compiler
