#include "compiler/word_counts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "compiler/ding_line.h"
#include "compiler/text_lines.h"
#include "compiler/usage_counts.h"
#include "dictionary/text_encoding.h"

namespace zelvora::compiler {

namespace {

constexpr std::string_view kSides = " :: ";

// Words that stand beside the sense's own words in almost every verb or noun phrase.
constexpr std::array<std::string_view, 21> kCarrierWords = {
    "to",  "sth", "sb",  "sbd", "etw", "jdn", "jdm", "jds", "jd",  "sich", "oneself",
    "one", "s",   "the", "a",   "an",  "der", "die", "das", "ein", "eine"};

// Words are counted in the source's UTF-8, where every byte of a letter outside ASCII is
// 0x80 or above; only ASCII letters are folded, which is all the first letters of the list's
// words need but for a few capital umlauts.
bool IsWordByte(unsigned char u) {
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}

char Folded(unsigned char u) {
  return u >= 'A' && u <= 'Z' ? static_cast<char>(u + 32) : static_cast<char>(u);
}

// Calls `word_fn` with each word of `text` folded to lower case, in `scratch`. Text in braces
// and square brackets is grammar and labels, text in parentheses a comment, not words of the
// sense.
template <typename WordFn>
void ForEachWord(std::string_view text, std::string& scratch, WordFn word_fn) {
  int depth = 0;
  scratch.clear();
  auto flush = [&] {
    if (!scratch.empty()) word_fn(scratch);
    scratch.clear();
  };
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '{' || c == '[' || c == '(') ++depth;
    if (depth == 0 && IsWordByte(u)) {
      scratch.push_back(Folded(u));
      continue;
    }
    flush();
    if ((c == '}' || c == ']' || c == ')') && depth > 0) --depth;
  }
  flush();
}

// Whether a sense is a sentence: three words or more, ending as a sentence does.
bool IsSentence(std::string_view sense) {
  while (!sense.empty() && sense.back() == ' ') sense.remove_suffix(1);
  if (sense.empty()) return false;
  const char last = sense.back();
  if (last != '.' && last != '!' && last != '?') return false;
  return std::count(sense.begin(), sense.end(), ' ') >= 2;
}

}  // namespace

WordCounts WordCounts::OfSide(std::string_view utf8_source, int side) {
  WordCounts counts;
  counts.counts_.reserve(1 << 19);
  ForEachTextLine(utf8_source, [&](std::string_view line) {
    const std::size_t at = line.find(kSides);
    if (line.starts_with('#') || at == std::string_view::npos) return;
    const std::string_view text =
        side == kGermanSide ? line.substr(0, at) : line.substr(at + kSides.size());
    // Only the example sentences: running text, where a word is as common as a reader finds
    // it, not the list's headwords, where every compound of a technical word counts.
    std::size_t sense_start = 0;
    while (sense_start <= text.size()) {
      std::size_t sense_end = text.find(" | ", sense_start);
      if (sense_end == std::string_view::npos) sense_end = text.size();
      const std::string_view sense = text.substr(sense_start, sense_end - sense_start);
      sense_start = sense_end + 3;
      if (IsSentence(sense)) counts.CountWords(sense);
    }
  });
  counts.Seal();
  return counts;
}

WordCounts WordCounts::OfText(std::string_view utf8_text) {
  WordCounts counts;
  counts.CountWords(utf8_text);
  counts.Seal();
  return counts;
}

void WordCounts::CountWords(std::string_view utf8_text) {
  std::string word;
  ForEachWord(utf8_text, word, [&](const std::string& w) { ++counts_[w]; });
}

void WordCounts::Seal() {
  sorted_.clear();
  sorted_.reserve(counts_.size());
  for (const auto& [word, count] : counts_) sorted_.push_back({word, count});
  std::sort(sorted_.begin(), sorted_.end());
  running_.assign(1, 0);
  running_.reserve(sorted_.size() + 1);
  for (const auto& [word, count] : sorted_) running_.push_back(running_.back() + count);
}

std::int64_t WordCounts::FamilyCount(const std::string& folded) const {
  // The stem without an ending that the word's forms change: "sprechen" → "sprech",
  // "speak" stays; a short word is counted alone, as its stem would begin too many others.
  std::string_view stem = folded;
  for (std::string_view ending : {"en", "e", "n", "s"}) {
    if (stem.size() >= ending.size() + 4 && stem.ends_with(ending)) {
      stem.remove_suffix(ending.size());
      break;
    }
  }
  if (stem.size() < 4) {
    const auto it = counts_.find(folded);
    return it == counts_.end() ? 0 : it->second;
  }
  const auto less = [](const std::pair<std::string, std::int64_t>& e, std::string_view w) {
    return std::string_view(e.first) < w;
  };
  const auto begin = std::lower_bound(sorted_.begin(), sorted_.end(), stem, less);
  auto end = begin;
  // Every word that begins with the stem lies in one run from `begin`.
  std::string after(stem);
  after.push_back('\xFF');
  end = std::lower_bound(begin, sorted_.end(), std::string_view(after), less);
  return running_[static_cast<std::size_t>(end - sorted_.begin())] -
         running_[static_cast<std::size_t>(begin - sorted_.begin())];
}

std::int64_t WordCounts::Count(std::string_view word) const {
  std::string folded;
  for (char c : Cp1252ToUtf8(word)) folded.push_back(Folded(static_cast<unsigned char>(c)));
  const auto it = counts_.find(folded);
  return it == counts_.end() ? 0 : it->second;
}

WordCounts::Commonness WordCounts::Assess(std::string_view words) const {
  constexpr double kNone = std::numeric_limits<double>::max();
  double rarest = kNone;
  double rarest_carrier = kNone;
  int content_words = 0;
  std::string word;
  ForEachWord(Cp1252ToUtf8(words), word, [&](const std::string& w) {
    double commonness = 0;
    if (const std::int64_t used = usage_ != nullptr ? usage_->Total(w) : 0; used > 0) {
      commonness = std::log1p(static_cast<double>(used));
    } else {
      commonness =
          (usage_ != nullptr ? 0.5 : 1.0) * std::log1p(static_cast<double>(FamilyCount(w)));
    }
    const bool carrier =
        std::find(kCarrierWords.begin(), kCarrierWords.end(), w) != kCarrierWords.end();
    double& kept = carrier ? rarest_carrier : rarest;
    kept = std::min(kept, commonness);
    if (!carrier) ++content_words;
  });
  if (rarest == kNone) rarest = rarest_carrier;
  if (rarest == kNone) return {};
  return {rarest, content_words};
}

}  // namespace zelvora::compiler
