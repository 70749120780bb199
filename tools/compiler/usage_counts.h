// How often an English word is used as a noun, a verb, an adjective or an adverb, from
// WordNet's counts of tagged senses (its file cntlist.rev, Debian package wordnet-base), and
// how often it is used as a form of another word ("saw" of "see", "found" of "find"), by
// WordNet's rules for forms and its lists of irregular ones (noun.exc, verb.exc, adj.exc).
// Typing "stay" or "try" means the verb far more often than the noun, "saw" the past of "see"
// far more often than the tool; typing "work" means either. The word list itself keeps the
// uses apart ("stay", "to stay", "I/he/she saw") and tells nothing of which is more common.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/text_lines.h"

namespace zelvora::compiler {

enum class WordClass : std::uint8_t { kNoun, kVerb, kAdjective, kAdverb, kUnknown };

// Calls `pair_fn(form, word)` for each pair of one of WordNet's lists of irregular forms
// (noun.exc, verb.exc, adj.exc: lines "form word [word ...]", "mice mouse"), as written, the
// underscores of several words included.
template <typename PairFn>
void ForEachIrregularForm(std::string_view text, PairFn pair_fn);

class UsageCounts {
 public:
  UsageCounts() = default;

  // From the text of cntlist.rev: lines "lemma%class:...  sense_number  count". Lines that do
  // not parse are passed over; multi-word lemmas keep their spaces ("give up").
  static UsageCounts FromCntlist(std::string_view text);

  // Adds the irregular forms of one class from the text of its exception list: lines "form
  // lemma [lemma ...]" ("saw see", "teeth tooth").
  void AddIrregularForms(WordClass word_class, std::string_view text);

  bool empty() const { return counts_.empty(); }

  // The tagged uses of `word` (Windows-1252, letter case aside) as `word_class`.
  std::int64_t Count(std::string_view word, WordClass word_class) const;

  // All tagged uses of `word`, in any class.
  std::int64_t Total(std::string_view word) const;

  // The uses of `word` as a form of another word: the tagged uses of the commonest word of
  // the same class that it is a form of ("saw": the verb "see"; "dogs": the noun "dog").
  std::int64_t FormUse(std::string_view word) const;

  // How much less common a use of `word` is than its commonest use, its uses as a form of
  // another word included, in natural-log units: 0 for the commonest use, a word WordNet does
  // not know, or kUnknown. `as_form` asks for its use as a form.
  double Shortfall(std::string_view word, WordClass word_class, bool as_form = false) const;

 private:
  using Counts = std::array<std::int64_t, 4>;
  const Counts* Find(std::string_view folded) const;

  std::unordered_map<std::string, Counts> counts_;
  // [class]: irregular form → its words
  std::array<std::unordered_map<std::string, std::vector<std::string>>, 4> irregular_;
};

template <typename PairFn>
void ForEachIrregularForm(std::string_view text, PairFn pair_fn) {
  ForEachTextLine(text, [&](std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return;
    const std::string_view form = line.substr(0, space);
    line.remove_prefix(space + 1);
    while (!line.empty()) {
      const std::size_t next = line.find(' ');
      const std::string_view word = line.substr(0, next);
      if (!word.empty() && word != form) pair_fn(form, word);
      if (next == std::string_view::npos) break;
      line.remove_prefix(next + 1);
    }
  });
}

}  // namespace zelvora::compiler
