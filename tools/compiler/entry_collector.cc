#include "compiler/entry_collector.h"

#include <algorithm>
#include <iterator>

#include "dictionary/format.h"

namespace zelvora::compiler {

namespace {

// Bytes of an entry that are not its lines: the headword, its end byte and the text end.
std::size_t FixedCost(const std::string& headword) {
  return headword.size() + 2;
}

// A line's stored size with its line end. Raw characters never take less room than their
// codes, so the raw size is an upper bound that spares encoding in the common case.
std::size_t RawCost(const EntryLine& line) {
  return line.separator ? 1 : line.text.size() + 1;
}
std::size_t StoredCost(const EntryLine& line) {
  return line.separator ? 1 : EncodeLine(line.text).size() + 1;
}

// Cuts `text` into pieces whose raw size plus a line end fits `budget`, preferring cuts after
// "; ", then after a space.
std::vector<EntryLine> BreakLine(std::string_view text, std::size_t budget) {
  std::vector<EntryLine> pieces;
  const std::size_t max_piece = budget - 1;
  while (text.size() > max_piece) {
    const std::string_view window = text.substr(0, max_piece);
    std::size_t piece_end = max_piece;   // where the piece ends
    std::size_t rest_start = max_piece;  // where the next piece begins
    if (std::size_t at = window.rfind("; "); at != std::string_view::npos && at > 0) {
      piece_end = at + 1;  // the ";" stays with the first piece
      rest_start = at + 2;
    } else if (at = window.rfind(' '); at != std::string_view::npos && at > 0) {
      piece_end = at;
      rest_start = at + 1;
    }
    pieces.push_back({std::string(text.substr(0, piece_end))});
    text.remove_prefix(rest_start);
  }
  pieces.push_back({std::string(text)});
  return pieces;
}

}  // namespace

std::vector<EntryLine> JoinGroups(std::vector<std::vector<EntryLine>> groups) {
  std::vector<EntryLine> lines;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0 && (groups[g - 1].size() > 1 || groups[g].size() > 1)) {
      lines.push_back(EntryLine::Separator());
    }
    std::move(groups[g].begin(), groups[g].end(), std::back_inserter(lines));
  }
  return lines;
}

std::vector<DictionaryEntry> SplitIntoEntries(const std::string& headword,
                                              std::vector<EntryLine> lines, CollectorStats* stats) {
  const std::size_t fixed = FixedCost(headword);
  std::size_t raw = fixed;
  for (const EntryLine& line : lines) raw += RawCost(line);
  if (raw <= static_cast<std::size_t>(kEntryBufferSize) ||
      fixed + 2 > static_cast<std::size_t>(kEntryBufferSize)) {
    // It fits, or the headword alone is too long: the writer reports that.
    return {DictionaryEntry{headword, std::move(lines)}};
  }
  const std::size_t budget = kEntryBufferSize - fixed;
  std::vector<DictionaryEntry> entries;
  DictionaryEntry current{headword, {}};
  std::size_t used = 0;
  auto close_current = [&] {
    while (!current.lines.empty() && current.lines.back().separator) current.lines.pop_back();
    if (!current.lines.empty()) entries.push_back(std::move(current));
    current = DictionaryEntry{headword, {}};
    used = 0;
  };
  auto add = [&](EntryLine line, std::size_t cost) {
    if (used + cost > budget) close_current();
    if (line.separator && current.lines.empty()) return;  // no entry begins with a separator
    current.lines.push_back(std::move(line));
    used += cost;
  };
  for (EntryLine& line : lines) {
    const std::size_t cost = StoredCost(line);
    if (cost <= budget) {
      add(std::move(line), cost);
      continue;
    }
    if (stats != nullptr) ++stats->broken_lines;
    for (EntryLine& piece : BreakLine(line.text, budget)) {
      const std::size_t piece_cost = StoredCost(piece);
      add(std::move(piece), piece_cost);
    }
  }
  close_current();
  if (stats != nullptr && entries.size() > 1) {
    ++stats->split;
    stats->split_entries += static_cast<std::int64_t>(entries.size());
  }
  return entries;
}

void EntryCollector::Add(std::string_view headword, std::vector<EntryLine> group) {
  auto it = index_.find(headword);
  if (it == index_.end()) {
    pending_.push_back(Pending{std::string(headword), {}});
    it = index_.emplace(pending_.back().headword, pending_.size() - 1).first;
  }
  pending_[it->second].groups.push_back(std::move(group));
}

std::vector<DictionaryEntry> EntryCollector::Finish(CollectorStats& stats) {
  index_.clear();
  std::vector<DictionaryEntry> entries;
  entries.reserve(pending_.size());
  stats.headwords += static_cast<std::int64_t>(pending_.size());
  while (!pending_.empty()) {
    Pending& p = pending_.front();
    if (p.groups.size() > 1) ++stats.merged;
    std::vector<EntryLine> lines =
        p.groups.size() == 1 ? std::move(p.groups.front()) : JoinGroups(std::move(p.groups));
    for (DictionaryEntry& e : SplitIntoEntries(p.headword, std::move(lines), &stats)) {
      entries.push_back(std::move(e));
    }
    pending_.pop_front();
  }
  return entries;
}

}  // namespace zelvora::compiler
