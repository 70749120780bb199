/*
 * Turns WordNet's sense counts and irregular-form lists into tables that tell how common a word is
 * in one class, overall, or as a form of another word. FromCntlist sums the counts per lemma and
 * class, and AddIrregularForms then adds form-to-word entries to that object. Queries fold their
 * word the same way as the table keys. FormUse works back from a form to candidate words, and
 * Shortfall weighs its result against the word's own counts, so irregular forms count only once
 * their lists have been added.
 */
#include "compiler/usage_counts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "compiler/text_lines.h"

namespace zelvora::compiler {

namespace {

// Only A to Z are lowered; Windows-1252 letters outside ASCII keep their case. Table keys and
// looked-up words must both pass through here, or they won't match.
std::string Folded(std::string_view word) {
  std::string out(word);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

// kUnknown would give 4, one past the four-element arrays, so callers rule it out first.
std::size_t Index(WordClass word_class) {
  return static_cast<std::size_t>(word_class);
}

struct Ending {
  std::string_view form;
  std::string_view word;
};

// WordNet's rules for regular forms, by class: a form ending in `form` may be the word that
// ends in `word` instead.
constexpr Ending kNounEndings[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                   {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
// One ending may have several rules, and wrong guesses do no harm: "goes" yields "goe" and "go",
// and a candidate without counts is ignored.
constexpr Ending kVerbEndings[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                   {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Ending kAdjectiveEndings[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

template <std::size_t N>
void ForEachRegularWord(const std::string& form, const Ending (&endings)[N], auto word_fn) {
  for (const Ending& e : endings) {
    // At least two characters must remain before the ending: "is" is not cut to "i", while "women"
    // still becomes "woman".
    if (form.size() > e.form.size() + 1 && std::string_view(form).ends_with(e.form)) {
      word_fn(form.substr(0, form.size() - e.form.size()) + std::string(e.word));
    }
  }
}

}  // namespace

UsageCounts UsageCounts::FromCntlist(std::string_view text) {
  UsageCounts usage;
  ForEachTextLine(text, [&](std::string_view line) {
    // "stay%2:42:01:: 1 57": the lemma, its class digit after '%', then the count last.
    const std::size_t percent = line.find('%');
    const std::size_t last_space = line.rfind(' ');
    if (percent == std::string_view::npos || percent + 1 >= line.size() ||
        last_space == std::string_view::npos || last_space < percent) {
      return;
    }
    int word_class = line[percent + 1] - '1';  // 1 noun, 2 verb, 3 adjective, 4 adverb
    if (word_class == 4) word_class = 2;       // 5, an adjective satellite
    if (word_class < 0 || word_class > 3) return;
    std::int64_t count = 0;
    const std::string_view digits = line.substr(last_space + 1);
    // An empty or overflowing number drops the line; characters after the digits, such as a
    // carriage return, are ignored.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), count).ec != std::errc()) {
      return;
    }
    std::string lemma = Folded(line.substr(0, percent));
    std::replace(lemma.begin(), lemma.end(), '_', ' ');
    // Each sense has its own line, so counts add up; a new lemma starts with four zeros.
    usage.counts_[lemma][static_cast<std::size_t>(word_class)] += count;
  });
  return usage;
}

void UsageCounts::AddIrregularForms(WordClass word_class, std::string_view text) {
  if (word_class == WordClass::kUnknown) return;
  auto& forms = irregular_[Index(word_class)];
  ForEachIrregularForm(text, [&](std::string_view form, std::string_view word) {
    std::string f = Folded(form);
    std::string w = Folded(word);
    std::replace(f.begin(), f.end(), '_', ' ');
    std::replace(w.begin(), w.end(), '_', ' ');
    // Compared again because folding can make two different spellings equal.
    if (w != f) forms[f].push_back(std::move(w));
  });
}

// Expects a word already folded. Null means the lemma is not in the table, which differs from an
// entry whose counts are zero.
const UsageCounts::Counts* UsageCounts::Find(std::string_view folded) const {
  const auto it = counts_.find(std::string(folded));
  return it == counts_.end() ? nullptr : &it->second;
}

std::int64_t UsageCounts::Count(std::string_view word, WordClass word_class) const {
  if (word_class == WordClass::kUnknown) return 0;
  const Counts* counts = Find(Folded(word));
  return counts == nullptr ? 0 : (*counts)[Index(word_class)];
}

std::int64_t UsageCounts::Total(std::string_view word) const {
  const Counts* counts = Find(Folded(word));
  if (counts == nullptr) return 0;
  std::int64_t total = 0;
  for (const std::int64_t count : *counts) total += count;
  return total;
}

// Takes the largest count among the candidate words, not their sum, so a word reached by several
// rules counts once. Regular endings are tried even when an irregular entry was found.
std::int64_t UsageCounts::FormUse(std::string_view word) const {
  const std::string form = Folded(word);
  std::int64_t most = 0;
  auto consider = [&](WordClass word_class, const std::string& lemma) {
    if (lemma == form) return;
    if (const Counts* counts = Find(lemma)) most = std::max(most, (*counts)[Index(word_class)]);
  };
  for (const WordClass c : {WordClass::kNoun, WordClass::kVerb, WordClass::kAdjective}) {
    const auto& forms = irregular_[Index(c)];
    if (const auto it = forms.find(form); it != forms.end()) {
      for (const std::string& lemma : it->second) consider(c, lemma);
    }
  }
  ForEachRegularWord(form, kNounEndings,
                     [&](const std::string& w) { consider(WordClass::kNoun, w); });
  ForEachRegularWord(form, kVerbEndings,
                     [&](const std::string& w) { consider(WordClass::kVerb, w); });
  ForEachRegularWord(form, kAdjectiveEndings,
                     [&](const std::string& w) { consider(WordClass::kAdjective, w); });
  return most;
}

// With 57 verb uses, 5 noun uses and no use as a form, the noun gets ln 58 - ln 6, about 2.27, and
// the verb 0. Adding one inside the logarithm keeps a zero count finite. The result is never
// negative, because the count asked for is among those the maximum is taken from.
double UsageCounts::Shortfall(std::string_view word, WordClass word_class, bool as_form) const {
  if (!as_form && word_class == WordClass::kUnknown) return 0;
  const Counts* counts = Find(Folded(word));
  const std::int64_t form_use = FormUse(word);
  if (counts == nullptr && form_use == 0) return 0;
  std::int64_t most = form_use;
  if (counts != nullptr) most = std::max(most, *std::max_element(counts->begin(), counts->end()));
  // The class is not used as an index when as_form is set, so kUnknown is allowed then.
  const std::int64_t count =
      as_form ? form_use : (counts == nullptr ? 0 : (*counts)[Index(word_class)]);
  return std::log1p(static_cast<double>(most)) - std::log1p(static_cast<double>(count));
}

}  // namespace zelvora::compiler
