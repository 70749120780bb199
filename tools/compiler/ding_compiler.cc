#include "compiler/ding_compiler.h"

#include <stdexcept>

#include "compiler/ding_line.h"
#include "compiler/group_rank.h"
#include "compiler/source_error.h"
#include "compiler/term.h"

namespace zelvora::compiler {

namespace {

// Between a phrase or annotation and its translation.
constexpr std::string_view kTranslates = "  -  ";
constexpr std::string_view kAlso = "also: ";
constexpr std::string_view kSeeAlso = "see also ";

// The next element of a list that is refilled for every source line: elements are never
// dropped, so their strings keep their buffers from line to line.
template <typename T>
T& NextSlot(std::vector<T>& list, std::size_t& used) {
  if (used == list.size()) list.emplace_back();
  return list[used++];
}

// Replaces what translation text cannot hold, in place.
void MakeStorable(std::string& text) {
  if (CountTextUnstorable(text) != 0) text = MakeTextStorable(std::move(text));
}

// `left  -  right`, or the one that is not empty, appended to `out`.
void AppendPair(std::string& out, std::string_view left, std::string_view right) {
  if (right.empty()) {
    out += left;
  } else if (left.empty()) {
    out += right;
  } else {
    out += left;
    out += kTranslates;
    out += right;
  }
}

// Each term of one side: its headword, annotations and rendered text (storable text), the
// terms of all senses one after another.
struct SideTerms {
  std::vector<AnalysedTerm> terms;
  std::size_t term_count = 0;
  std::vector<std::size_t> sense_start;  // sense k's terms are [sense_start[k], sense_start[k+1])
  std::vector<std::string> senses;       // [sense], the synonyms joined by "; "
  std::size_t sense_count = 0;

  const AnalysedTerm& Term(std::size_t sense, std::size_t synonym) const {
    return terms[sense_start[sense] + synonym];
  }
  std::size_t Synonyms(std::size_t sense) const {
    return sense_start[sense + 1] - sense_start[sense];
  }
};

// `source` is the side whose terms become headwords; the other side needs only its text.
void AnalyseSide(const std::vector<Sense>& senses, bool source, SideTerms& out) {
  out.term_count = out.sense_count = 0;
  out.sense_start.clear();
  for (const Sense& sense : senses) {
    out.sense_start.push_back(out.term_count);
    std::string& joined = NextSlot(out.senses, out.sense_count);
    joined.clear();
    for (std::string_view term : sense) {
      AnalysedTerm& t = NextSlot(out.terms, out.term_count);
      if (source) {
        AnalyseTerm(term, t);
        MakeStorable(t.annotations);
      } else {
        RenderTerm(term, t.rendered);
      }
      MakeStorable(t.rendered);
      if (out.term_count - 1 > out.sense_start.back()) joined += "; ";
      joined += t.rendered;
    }
  }
  out.sense_start.push_back(out.term_count);
}

// Where a headword occurs in a line: (sense, synonym) pairs, sense ascending.
struct Occurrences {
  const std::string* headword;
  std::vector<std::pair<std::size_t, std::size_t>> at;
};

// What one line's groups are made with, kept from line to line.
struct LineWork {
  SideTerms src;
  SideTerms dst;
  std::vector<Occurrences> found;
  std::size_t found_count = 0;
  std::vector<bool> own_sense;
  std::string line;  // the translation line being made
};

void FindOccurrences(LineWork& work, std::int64_t* skipped_terms) {
  const SideTerms& from = work.src;
  work.found_count = 0;
  for (std::size_t k = 0; k < from.sense_count; ++k) {
    for (std::size_t j = 0; j < from.Synonyms(k); ++j) {
      const std::string& h = from.Term(k, j).headword;
      if (h.empty()) {
        if (skipped_terms != nullptr) ++*skipped_terms;
        continue;
      }
      Occurrences* o = nullptr;
      for (std::size_t f = 0; f < work.found_count; ++f) {
        if (*work.found[f].headword == h) o = &work.found[f];
      }
      if (o == nullptr) {
        o = &NextSlot(work.found, work.found_count);
        o->headword = &h;
        o->at.clear();
      }
      o->at.emplace_back(k, j);
    }
  }
}

// Hands the groups of `line` for the headwords of side `from` to `sink`: BeginGroup(headword)
// for each, then AddLine(text) for each of its lines.
template <typename Sink>
void EmitGroups(const DingLine& line, int from, std::int64_t* skipped_terms, LineWork& work,
                Sink& sink) {
  const std::vector<Sense>& source = line.sides[from];
  AnalyseSide(source, true, work.src);
  AnalyseSide(line.sides[1 - from], false, work.dst);
  const SideTerms& src = work.src;
  const SideTerms& dst = work.dst;
  const std::string_view main_word = src.sense_count > 0 && src.Synonyms(0) > 0
                                         ? std::string_view(src.Term(0, 0).headword)
                                         : std::string_view();
  std::string& text = work.line;

  FindOccurrences(work, skipped_terms);
  for (std::size_t f = 0; f < work.found_count; ++f) {
    const Occurrences& o = work.found[f];
    const std::string& headword = *o.headword;
    work.own_sense.assign(source.size(), false);
    for (const auto& at : o.at) work.own_sense[at.first] = true;
    bool more_senses = false;
    for (std::size_t k = 0; k < source.size(); ++k) more_senses |= !work.own_sense[k];
    const bool is_main = headword == main_word;
    // A synonym of the main word finds it named in its "also" line already.
    const bool see_also = !is_main && more_senses && !main_word.empty() && !work.own_sense[0];
    GroupTraits traits;
    traits.main_word = is_main;
    traits.more_senses = more_senses;
    traits.examples = source.size() >= kSensesOfACentralEntry;
    traits.narrowed = SenseIsNarrowed(line, o.at.front().first, from);
    traits.see_also = see_also;
    traits.senses = source.size();
    sink.BeginGroup(headword, GroupRank(traits));
    for (const auto& [k, j] : o.at) {
      const AnalysedTerm& term = src.Term(k, j);
      // Without a translation on the other side, the term itself is the line.
      text.clear();
      if (dst.senses[k].empty()) {
        text += term.rendered;
      } else {
        AppendPair(text, term.annotations, dst.senses[k]);
      }
      sink.AddLine(text);
      text.assign(kAlso);
      bool others = false;
      for (std::size_t m = 0; m < src.Synonyms(k); ++m) {
        const AnalysedTerm& other = src.Term(k, m);
        if (other.headword == headword) continue;
        if (others) text += "; ";
        text += other.rendered;
        others = true;
      }
      if (others) sink.AddLine(text);
    }
    if (is_main) {
      for (std::size_t k = 0; k < source.size(); ++k) {
        if (!work.own_sense[k] && !src.senses[k].empty()) {
          text.clear();
          AppendPair(text, src.senses[k], dst.senses[k]);
          sink.AddLine(text);
        }
      }
    } else if (see_also) {
      text.assign(kSeeAlso);
      text += MakeTextStorable(std::string(main_word));
      sink.AddLine(text);
    }
  }
}

// Collects the groups of GroupsOfLine.
struct GroupList {
  std::vector<DingGroup> groups;
  void BeginGroup(std::string_view headword, std::uint8_t rank) {
    groups.push_back(DingGroup{std::string(headword), {}, rank});
  }
  void AddLine(std::string_view text) { groups.back().lines.push_back({std::string(text)}); }
};

}  // namespace

std::vector<DingGroup> GroupsOfLine(const DingLine& line, int from, std::int64_t* skipped_terms) {
  LineWork work;
  GroupList list;
  EmitGroups(line, from, skipped_terms, work, list);
  return std::move(list.groups);
}

namespace {

// Gathers every line's groups of direction `from` in `collector`, counting in `out`.
void CollectDing(std::string_view utf8_source, const std::string& source_name, int from,
                 const ProgressFn& progress, EntryCollector& collector, DingDirection& out) {
  DingLine line;
  LineWork work;
  ForEachSourceLine(
      utf8_source, source_name, out.replaced,
      [&](std::int64_t number, std::string_view text) {
        ++out.source_lines;
        out.replaced.unstorable_in_text += CountTextUnstorable(text);
        try {
          ParseDingLine(text, line);
        } catch (const std::invalid_argument& e) {
          throw SourceError(source_name, number, e.what());
        }
        EmitGroups(line, from, &out.skipped_terms, work, collector);
      },
      progress);
}

// The whole Ding list gives about 450,000 headwords a side, about two per data line.
std::size_t ExpectedHeadwords(std::string_view utf8_source) {
  return utf8_source.size() / 50;
}

}  // namespace

DingDirection CompileDing(std::string_view utf8_source, const std::string& source_name, int from,
                          const ProgressFn& progress) {
  DingDirection out;
  EntryCollector collector(ExpectedHeadwords(utf8_source));
  CollectDing(utf8_source, source_name, from, progress, collector, out);
  out.entries = collector.Finish(out.stats);
  out.entry_count = out.entries.size();
  return out;
}

std::string CompileDingFile(std::string_view utf8_source, const std::string& source_name, int from,
                            DingDirection& summary, const ProgressFn& progress) {
  summary = {};
  EntryCollector collector(ExpectedHeadwords(utf8_source));
  CollectDing(utf8_source, source_name, from, progress, collector, summary);
  EncodedEntries encoded;
  if (collector.FinishEncoded(summary.stats, encoded)) {
    summary.entry_count = encoded.entries.size();
    return DictionaryWriter::SerializeInKeyOrder(encoded.entries);
  }
  // An entry the format cannot hold: the writer reports it as for any list of entries.
  const std::vector<DictionaryEntry> entries = collector.Finish(summary.stats);
  summary.entry_count = entries.size();
  return DictionaryWriter::SerializeInKeyOrder(entries);
}

}  // namespace zelvora::compiler
