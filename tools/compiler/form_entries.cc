#include "compiler/form_entries.h"

#include <algorithm>
#include <future>
#include <unordered_map>
#include <utility>

#include "compiler/contractions.h"
#include "compiler/ding_line.h"
#include "compiler/entry_collector.h"
#include "compiler/stand_ins.h"

namespace zelvora::compiler {

namespace {

constexpr std::string_view kFormOf = "form of ";
// The positions that the search's first 15 probes bisect.
constexpr std::size_t kSearchPositions = 32767;
// Between a phrase and its translation, as the word's own lines have it.
constexpr std::string_view kTranslates = "  -  ";

// The entries of each headword: the first and the last (a long entry is split into
// consecutive entries under one headword). The headwords are viewed where the entries hold
// them: the entries must not move (room is made for them first) and keep their headwords.
class HeadwordPlaces {
 public:
  explicit HeadwordPlaces(const std::vector<DictionaryEntry>& entries) { Rebuild(entries); }
  // Views the headwords anew, after the entries moved.
  void Rebuild(const std::vector<DictionaryEntry>& entries) {
    places_.clear();
    places_.reserve(entries.capacity());
    for (std::uint32_t i = 0; i < entries.size(); ++i) Note(entries[i].headword, i);
  }
  void Note(std::string_view headword, std::uint32_t index) {
    const auto [it, added] = places_.try_emplace(headword, index, index);
    if (!added) it->second.second = index;
  }
  const std::pair<std::uint32_t, std::uint32_t>* Find(std::string_view headword) const {
    const auto it = places_.find(headword);
    return it == places_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string_view, std::pair<std::uint32_t, std::uint32_t>> places_;
};

// Puts `lines` under `headword`: behind the lines of its entry when there is one, else as a
// new entry, split where the entry would grow too long. Nothing is added when the entries
// would then be more than `max_entries`.
void AddLinesUnder(std::vector<DictionaryEntry>& entries, HeadwordPlaces& places,
                   const std::string& headword, std::vector<EntryLine> lines, FormStats& stats,
                   std::size_t max_entries) {
  const auto* place = places.Find(headword);
  std::vector<EntryLine> joined;
  if (place != nullptr) {
    joined = entries[place->second].lines;
    joined.push_back(EntryLine::Separator());
  }
  std::move(lines.begin(), lines.end(), std::back_inserter(joined));
  std::vector<DictionaryEntry> parts = SplitIntoEntries(headword, std::move(joined));
  const std::size_t added = parts.size() - (place != nullptr ? 1 : 0);
  if (entries.size() + added > max_entries) {
    ++stats.left_out;
    return;
  }
  ++stats.forms;
  if (entries.size() + added > entries.capacity()) {
    entries.reserve(2 * entries.capacity());
    places.Rebuild(entries);
    place = places.Find(headword);
  }
  std::size_t p = 0;
  if (place != nullptr) {
    entries[place->second].lines = std::move(parts[p++].lines);
  } else {
    ++stats.new_headwords;
  }
  for (; p < parts.size(); ++p) {
    entries.push_back(std::move(parts[p]));
    places.Note(entries.back().headword, static_cast<std::uint32_t>(entries.size() - 1));
  }
}

// Whether a line begins with a verb's grammar label, as the lines of a verb's senses do.
bool IsVerbLine(const EntryLine& line) {
  return line.text.starts_with("[v/") || line.text.starts_with("[v.]") ||
         line.text.starts_with("{v");
}

// The line of the word's entries that a form of `part` shows first: the first line, or, when
// that is a verb's and the form is not, the first line of the first group that is not.
const EntryLine& LeadingLine(const std::vector<DictionaryEntry>& entries,
                             std::pair<std::uint32_t, std::uint32_t> place, FormPart part) {
  // A verb's first line often carries no label ("to think"): only a verb's line is passed
  // over, for a form of the word's other part of speech.
  const EntryLine& first = entries[place.first].lines.front();
  if (part != FormPart::kNotVerb || !IsVerbLine(first)) return first;
  for (std::uint32_t e = place.first; e <= place.second; ++e) {
    const std::vector<EntryLine>& lines = entries[e].lines;
    if (entries[e].headword != entries[place.first].headword) continue;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool group_start = i == 0 || lines[i - 1].separator;
      if (group_start && !lines[i].separator && !IsVerbLine(lines[i])) {
        return lines[i];
      }
    }
  }
  return first;
}

}  // namespace

std::string FormOfLine(std::string_view word) {
  return MakeTextStorable(std::string(kFormOf) + std::string(word));
}

std::size_t ProbeBudgetEntries(std::size_t entries) {
  std::size_t budget = kSearchPositions;
  while (budget < entries) budget *= 2;
  return budget;
}

void AddFormEntries(std::vector<DictionaryEntry>& entries, std::vector<WordForm> forms, int from,
                    FormStats& stats, std::size_t max_entries) {
  if (from == kGermanSide) {
    for (const PronounForm& p : GermanPronounForms()) {
      forms.push_back(
          WordForm{std::string(p.form), std::string(p.word), FormPart::kAny, UINT32_MAX});
    }
  }
  // A form or contraction takes at most two entries (one when it fits, as nearly all do).
  const std::size_t extra = forms.size() + ContractionsOf(from).size();
  entries.reserve(entries.size() + 2 * extra);
  HeadwordPlaces places(entries);
  // The contractions first: a form of the same text ("ins" of "in") follows them.
  for (const Contraction& c : ContractionsOf(from)) {
    std::string line(c.stands_for);
    line += kTranslates;
    line += c.translation;
    AddLinesUnder(entries, places, std::string(c.contraction), {EntryLine{std::move(line)}}, stats,
                  max_entries);
  }
  // The words of each form, the forms in the order given.
  std::unordered_map<std::string_view, std::vector<const WordForm*>> words_of;
  words_of.reserve(forms.size());
  std::vector<std::string_view> order;
  order.reserve(forms.size());
  for (const WordForm& f : forms) {
    std::vector<const WordForm*>& words = words_of[f.form];
    if (words.empty()) order.emplace_back(f.form);
    words.push_back(&f);
  }
  // The most used forms first; equal uses keep the order given.
  std::stable_sort(order.begin(), order.end(), [&](std::string_view a, std::string_view b) {
    return words_of[a].front()->uses > words_of[b].front()->uses;
  });
  for (std::string_view form : order) {
    std::vector<EntryLine> lines;
    for (const WordForm* f : words_of[form]) {
      const auto* place = places.Find(f->word);
      if (place == nullptr || entries[place->first].lines.empty()) continue;
      if (!lines.empty()) lines.push_back(EntryLine::Separator());
      lines.push_back(LeadingLine(entries, *place, f->part));
      lines.push_back({FormOfLine(f->word)});
    }
    if (!lines.empty()) {
      AddLinesUnder(entries, places, std::string(form), std::move(lines), stats, max_entries);
    }
  }
}

std::string CompileDingFileWithForms(std::string_view utf8_source, const std::string& source_name,
                                     int from, const FormResources& resources,
                                     DingDirection& summary, FormStats& forms,
                                     const ProgressFn& progress, bool keep_probes,
                                     const LanguageData& data) {
  // The forms are found in a pass of their own, beside the compile.
  std::future<std::vector<WordForm>> found = std::async(std::launch::async, [&] {
    return FormsOfDing(utf8_source, source_name, from, resources, keep_probes);
  });
  summary = CompileDing(utf8_source, source_name, from, progress, data);
  forms = {};
  const std::size_t budget = keep_probes ? ProbeBudgetEntries(summary.entries.size()) : SIZE_MAX;
  AddFormEntries(summary.entries, found.get(), from, forms, budget);
  summary.entry_count = summary.entries.size();
  std::string bytes = DictionaryWriter::SerializeInKeyOrder(summary.entries);
  summary.entries = {};
  return bytes;
}

}  // namespace zelvora::compiler
