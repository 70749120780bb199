#include "compiler/entry_collector.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

#include "dictionary/dictionary_reader.h"
#include "dictionary/format.h"

namespace zelvora::compiler {

namespace {

// Whether an entry of this raw size for a headword of this fixed cost goes whole to the
// writer: it fits, or the headword alone is too long, which the writer reports.
bool KeptWhole(std::size_t raw, std::size_t fixed) {
  return raw <= static_cast<std::size_t>(kEntryBufferSize) ||
         fixed + 2 > static_cast<std::size_t>(kEntryBufferSize);
}

// Bytes of an entry that are not its lines: the headword, its end byte and the text end.
std::size_t FixedCost(std::string_view headword) {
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
    if (g > 0 && SeparatorBetweenGroups(groups[g - 1].size(), groups[g].size())) {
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
  if (KeptWhole(raw, fixed)) {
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

EntryCollector::EntryCollector(std::size_t headwords) {
  // About three lines and one or two groups a headword in the Ding list. Room made at once
  // spares copies and the freed buffers that the allocator would keep.
  headwords_.reserve(headwords);
  groups_.reserve(headwords + headwords / 2);
  lines_.reserve(3 * headwords);
  std::size_t slots = 16;
  while (slots < 2 * headwords) slots *= 2;
  slots_.assign(slots, 0);
  slot_mask_ = slots - 1;
}

void EntryCollector::GrowSlots() {
  slots_.assign(2 * slots_.size(), 0);
  slot_mask_ = slots_.size() - 1;
  for (std::uint32_t i = 0; i < headwords_.size(); ++i) {
    const std::uint64_t hash = std::hash<std::string_view>{}(headwords_[i].text);
    std::size_t at = hash & slot_mask_;
    while (slots_[at] != 0) at = (at + 1) & slot_mask_;
    slots_[at] = (hash >> 32 << 32) | (i + std::uint64_t{1});
  }
}

std::uint32_t EntryCollector::FindOrAdd(std::string_view headword) {
  const std::uint64_t hash = std::hash<std::string_view>{}(headword);
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  std::size_t at = hash & slot_mask_;
  for (; slots_[at] != 0; at = (at + 1) & slot_mask_) {
    const std::uint64_t slot = slots_[at];
    const auto index = static_cast<std::uint32_t>(slot) - 1;
    if (static_cast<std::uint32_t>(slot >> 32) == tag && headwords_[index].text == headword) {
      return index;
    }
  }
  const auto index = static_cast<std::uint32_t>(headwords_.size());
  headwords_.push_back(Headword{names_.Store(headword), kNone, kNone, 0});
  stored_at_most_ += headword.size();
  slots_[at] = (std::uint64_t{tag} << 32) | (index + std::uint64_t{1});
  // Kept at most half full, so that probe runs stay short.
  if (2 * headwords_.size() > slots_.size()) GrowSlots();
  return index;
}

void EntryCollector::BeginGroup(std::string_view headword, std::uint8_t rank) {
  Headword& h = headwords_[FindOrAdd(headword)];
  const auto group = static_cast<std::uint32_t>(groups_.size());
  groups_.push_back(Group{static_cast<std::uint32_t>(lines_.size()), 0, kNone, rank});
  ++h.groups;
  if (h.last_group == kNone) {
    h.first_group = h.last_group = group;
    return;
  }
  // Most groups come in rank order; the others go behind the last group of a rank not above
  // theirs, so that equal ranks keep the order added.
  if (groups_[h.last_group].rank <= rank) {
    groups_[h.last_group].next = group;
    h.last_group = group;
    return;
  }
  if (groups_[h.first_group].rank > rank) {
    groups_[group].next = h.first_group;
    h.first_group = group;
    return;
  }
  std::uint32_t before = h.first_group;
  while (groups_[groups_[before].next].rank <= rank) before = groups_[before].next;
  groups_[group].next = groups_[before].next;
  groups_[before].next = group;
}

void EntryCollector::AddLine(std::string_view text) {
  coded_.clear();
  bool coded = text.size() < kUncoded;
  if (coded) {
    try {
      AppendEncodedLine(text, coded_);
    } catch (const DictionaryFormatError&) {
      // The writer reports it when the entries are given to it.
      coded = false;
    }
  }
  has_uncoded_ |= !coded;
  const std::string_view bytes = coded ? std::string_view(coded_) : text;
  lines_.push_back(Line{text_.Store(bytes).data(),
                        static_cast<std::uint32_t>(coded ? bytes.size() : kUncoded),
                        static_cast<std::uint32_t>(text.size())});
  stored_at_most_ += bytes.size() + 1;
  ++groups_.back().line_count;
}

void EntryCollector::Add(std::string_view headword, const std::vector<EntryLine>& group,
                         std::uint8_t rank) {
  BeginGroup(headword, rank);
  for (const EntryLine& line : group) {
    if (line.separator) {
      lines_.push_back(Line{nullptr, 0, kSeparatorLine});
      ++stored_at_most_;
      ++groups_.back().line_count;
    } else {
      AddLine(line.text);
    }
  }
}

std::string EntryCollector::LineText(const Line& line) const {
  if ((line.size & kUncoded) != 0) return std::string(line.bytes, line.raw_size);
  // The reader's own rendering gives the text back, the line wrapped as a one-line entry.
  std::string entry(1, 'x');
  entry.push_back(static_cast<char>(kHeadwordEnd));
  entry.append(line.bytes, line.size);
  entry.push_back(static_cast<char>(kLineEnd));
  entry.push_back(static_cast<char>(kTextEnd));
  std::string text;
  RenderEntryText(entry, [&](std::string_view l) { text = l; });
  return text;
}

template <typename LineFn>
void EntryCollector::ForEachJoinedLine(const Headword& h, LineFn line_fn) const {
  std::uint32_t lines_before = 0;
  for (std::uint32_t g = h.first_group; g != kNone; g = groups_[g].next) {
    const Group& group = groups_[g];
    if (g != h.first_group && SeparatorBetweenGroups(lines_before, group.line_count)) {
      line_fn(nullptr);
    }
    for (std::uint32_t i = 0; i < group.line_count; ++i) {
      const Line& line = lines_[group.first_line + i];
      line_fn(line.raw_size == kSeparatorLine ? nullptr : &line);
    }
    lines_before = group.line_count;
  }
}

std::vector<EntryLine> EntryCollector::JoinedLines(const Headword& h) const {
  std::vector<EntryLine> lines;
  ForEachJoinedLine(h, [&](const Line* line) {
    lines.push_back(line == nullptr ? EntryLine::Separator() : EntryLine{LineText(*line)});
  });
  return lines;
}

std::size_t EntryCollector::RawSize(const Headword& h) const {
  std::size_t raw = FixedCost(h.text);
  ForEachJoinedLine(h, [&](const Line* line) { raw += line == nullptr ? 1 : line->raw_size + 1; });
  return raw;
}

void EntryCollector::Clear() {
  slots_.assign(16, 0);
  slot_mask_ = 15;
  headwords_ = {};
  groups_ = {};
  lines_ = {};
  text_.Clear();
  names_.Clear();
  stored_at_most_ = 0;
  has_uncoded_ = false;
}

std::vector<DictionaryEntry> EntryCollector::Finish(CollectorStats& stats) {
  std::vector<DictionaryEntry> entries;
  entries.reserve(headwords_.size());
  stats.headwords += static_cast<std::int64_t>(headwords_.size());
  for (const Headword& h : headwords_) {
    if (h.groups > 1) ++stats.merged;
    for (DictionaryEntry& e : SplitIntoEntries(std::string(h.text), JoinedLines(h), &stats)) {
      entries.push_back(std::move(e));
    }
  }
  Clear();
  return entries;
}

bool EntryCollector::FinishEncoded(CollectorStats& stats, EncodedEntries& out) {
  if (has_uncoded_) return false;
  CollectorStats counted;  // added to `stats` only when every entry could be stored
  counted.headwords = static_cast<std::int64_t>(headwords_.size());
  out = {};
  // Each line and separator takes at most its size and an end byte, each headword its own
  // entry at most its size, its end and the text end.
  out.bytes.reserve(stored_at_most_ + groups_.size() + 2 * headwords_.size());
  std::vector<std::size_t> ends;  // where each entry's bytes end
  std::vector<std::string_view> names;
  ends.reserve(headwords_.size());
  names.reserve(headwords_.size());
  EntryEncoder encoder(out.bytes);
  try {
    for (const Headword& h : headwords_) {
      if (h.groups > 1) ++counted.merged;
      if (KeptWhole(RawSize(h), FixedCost(h.text))) {
        encoder.BeginEntry(h.text);
        ForEachJoinedLine(h, [&](const Line* line) {
          if (line == nullptr) {
            encoder.AddSeparator();
          } else {
            encoder.AddCodedLine({line->bytes, line->size});
          }
        });
        encoder.EndEntry();
        names.push_back(h.text);
        ends.push_back(out.bytes.size());
        continue;
      }
      for (const DictionaryEntry& e :
           SplitIntoEntries(std::string(h.text), JoinedLines(h), &counted)) {
        AppendEncodedEntry(e, out.bytes);
        names.push_back(h.text);
        ends.push_back(out.bytes.size());
      }
    }
  } catch (const DictionaryFormatError&) {
    out = {};
    return false;
  }
  out.entries.reserve(ends.size());
  std::size_t start = 0;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    out.entries.push_back(
        EncodedEntry{names[i], std::string_view(out.bytes).substr(start, ends[i] - start)});
    start = ends[i];
  }
  stats.headwords += counted.headwords;
  stats.merged += counted.merged;
  stats.split += counted.split;
  stats.split_entries += counted.split_entries;
  stats.broken_lines += counted.broken_lines;
  // Only the headwords are still needed, for the entries' order.
  slots_ = {};
  slot_mask_ = 0;
  text_.Clear();
  lines_ = {};
  groups_ = {};
  return true;
}

}  // namespace zelvora::compiler
