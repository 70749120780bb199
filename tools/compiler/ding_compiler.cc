#include "compiler/ding_compiler.h"

#include <stdexcept>

#include "compiler/ding_line.h"
#include "compiler/source_error.h"
#include "compiler/term.h"

namespace zelvora::compiler {

namespace {

// Between a phrase or annotation and its translation.
constexpr std::string_view kTranslates = "  -  ";
constexpr std::string_view kAlso = "also: ";
constexpr std::string_view kSeeAlso = "see also ";

std::string Join(const std::vector<std::string>& parts, std::string_view glue) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += glue;
    out += parts[i];
  }
  return out;
}

std::string Pair(const std::string& left, const std::string& right) {
  if (right.empty()) return left;
  if (left.empty()) return right;
  std::string out;
  out.reserve(left.size() + kTranslates.size() + right.size());
  out += left;
  out += kTranslates;
  out += right;
  return out;
}

// Each term of one side: its headword, annotations and rendered text.
struct SideTerms {
  std::vector<std::vector<std::string>> headwords;    // [sense][synonym]
  std::vector<std::vector<std::string>> annotations;  // [sense][synonym], storable text
  std::vector<std::vector<std::string>> rendered;     // [sense][synonym], storable text
  std::vector<std::string> senses;                    // [sense], the synonyms joined by "; "
};

// `source` is the side whose terms become headwords; the other side needs only its text.
SideTerms AnalyseSide(const std::vector<Sense>& senses, bool source) {
  SideTerms out;
  for (const Sense& sense : senses) {
    std::vector<std::string>& rendered = out.rendered.emplace_back();
    std::vector<std::string>& headwords = out.headwords.emplace_back();
    std::vector<std::string>& annotations = out.annotations.emplace_back();
    for (std::string_view term : sense) {
      if (source) {
        AnalysedTerm t = AnalyseTerm(term);
        rendered.push_back(MakeTextStorable(t.rendered));
        annotations.push_back(MakeTextStorable(t.annotations));
        headwords.push_back(std::move(t.headword));
      } else {
        rendered.push_back(MakeTextStorable(RenderTerm(term)));
      }
    }
    out.senses.push_back(Join(rendered, "; "));
  }
  return out;
}

// Where a headword occurs in a line: (sense, synonym) pairs, sense ascending.
struct Occurrences {
  std::string headword;
  std::vector<std::pair<std::size_t, std::size_t>> at;
};

std::vector<Occurrences> FindOccurrences(const SideTerms& from, std::int64_t* skipped_terms) {
  std::vector<Occurrences> found;
  for (std::size_t k = 0; k < from.headwords.size(); ++k) {
    for (std::size_t j = 0; j < from.headwords[k].size(); ++j) {
      const std::string& h = from.headwords[k][j];
      if (h.empty()) {
        if (skipped_terms != nullptr) ++*skipped_terms;
        continue;
      }
      Occurrences* o = nullptr;
      for (Occurrences& candidate : found) {
        if (candidate.headword == h) o = &candidate;
      }
      if (o == nullptr) o = &found.emplace_back(Occurrences{h, {}});
      o->at.emplace_back(k, j);
    }
  }
  return found;
}

}  // namespace

std::vector<DingGroup> GroupsOfLine(const DingLine& line, int from, std::int64_t* skipped_terms) {
  const std::vector<Sense>& source = line.sides[from];
  const SideTerms src = AnalyseSide(source, true);
  const SideTerms dst = AnalyseSide(line.sides[1 - from], false);
  const std::string main_word =
      !src.headwords.empty() && !src.headwords[0].empty() ? src.headwords[0][0] : "";

  std::vector<DingGroup> groups;
  for (const Occurrences& o : FindOccurrences(src, skipped_terms)) {
    DingGroup& group = groups.emplace_back(DingGroup{o.headword, {}});
    std::vector<bool> own_sense(source.size(), false);
    for (const auto& [k, j] : o.at) {
      own_sense[k] = true;
      const std::string& annotations = src.annotations[k][j];
      // Without a translation on the other side, the term itself is the line.
      group.lines.push_back(
          {dst.senses[k].empty() ? src.rendered[k][j] : Pair(annotations, dst.senses[k])});
      std::vector<std::string> others;
      for (std::size_t m = 0; m < source[k].size(); ++m) {
        if (src.headwords[k][m] != o.headword) others.push_back(src.rendered[k][m]);
      }
      if (!others.empty()) group.lines.push_back({std::string(kAlso) + Join(others, "; ")});
    }
    bool more_senses = false;
    for (std::size_t k = 0; k < source.size(); ++k) more_senses |= !own_sense[k];
    if (o.headword == main_word) {
      for (std::size_t k = 0; k < source.size(); ++k) {
        if (!own_sense[k] && !src.senses[k].empty()) {
          group.lines.push_back({Pair(src.senses[k], dst.senses[k])});
        }
      }
    } else if (more_senses && !main_word.empty() && !own_sense[0]) {
      // A synonym of the main word finds it named in its "also" line already.
      group.lines.push_back({std::string(kSeeAlso) + MakeTextStorable(main_word)});
    }
  }
  return groups;
}

DingDirection CompileDing(std::string_view utf8_source, const std::string& source_name, int from,
                          const ProgressFn& progress) {
  DingDirection out;
  // The whole Ding list gives about 450,000 headwords a side, about two per data line.
  EntryCollector collector(utf8_source.size() / 50);
  ForEachSourceLine(
      utf8_source, source_name, out.replaced,
      [&](std::int64_t number, std::string_view text) {
        ++out.source_lines;
        out.replaced.unstorable_in_text += CountTextUnstorable(text);
        DingLine line;
        try {
          line = ParseDingLine(text);
        } catch (const std::invalid_argument& e) {
          throw SourceError(source_name, number, e.what());
        }
        for (DingGroup& g : GroupsOfLine(line, from, &out.skipped_terms)) {
          collector.Add(g.headword, std::move(g.lines));
        }
      },
      progress);
  out.entries = collector.Finish(out.stats);
  return out;
}

}  // namespace zelvora::compiler
