// Where a headword's group from one Ding line goes among the headword's other groups, so that
// the sense a reader means comes first. What a line tells about a sense, each cue weighed by
// how much it says of how common the sense is:
//   - how common its translation is, counted over the word list itself (word_counts.h): the
//     everyday sense of a word is translated by everyday words ("bleiben", not "Stag"), and
//     more often by one word than by a phrase ("to help", not "to do good");
//   - the line that lists the word's forms (its conjugation, its plural) is the word's main
//     line;
//   - usage and subject-field labels, old and poetic words, and a comment that narrows the
//     sense mark a rarer use; a region's label a little;
//   - for English, how common the word's use in the sense's word class is: "stay" is a verb
//     far more often than a noun (usage_counts.h);
//   - the headword's place among its sense's synonyms: a minor member of a synonym group
//     ("Mensch" in the group of "chap") is a rarer way to say it;
//   - a function word's grammatical sense (function_words.h) comes first;
//   - a group that only points to another headword, and a group in which the headword is only
//     a form of another word ("you give" for "give"), come after the word's own senses but
//     for rare ones.
// Groups of equal rank keep the order of the source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compiler/ding_line.h"

namespace zelvora::compiler {

struct GroupTraits {
  bool main_word = false;     // the first synonym of the line's first sense
  bool more_senses = false;   // the line has other senses (inflections, examples, idioms)
  bool examples = false;      // many of them: inflected forms and phrases, not just a plural
  bool lists_forms = false;   // the line lists the word's conjugation or plural
  bool see_also = false;      // the group only points to the line's main word for the rest
  bool form_only = false;     // the headword stands in the line only as another word's form
  bool grammatical = false;   // a function word's grammatical sense
  int labels = 0;             // usage and subject-field labels of the sense
  int regions = 0;            // region labels of the sense ("[Br.]", "[Ös.]")
  bool dated = false;         // the sense is old, poetic or dated
  bool comment = false;       // a comment after the headword's words narrows the sense
  std::size_t place = 0;      // the headword's place among the sense's synonyms
  double commonness = 0;      // how common the sense's first translation is (word_counts.h)
  int translation_words = 0;  // its words: a phrase is more often an idiom than a word
  double rarer_use = 0;  // how much rarer the headword's use in this word class is (usage_counts.h)
};

// How many senses a line needs for its main word to count as a word's central entry: more
// than a plural or a verb's three forms.
inline constexpr std::size_t kSensesOfACentralEntry = 6;

// Lower ranks come first.
std::uint8_t GroupRank(const GroupTraits& traits);

// The labels of sense `k` of a line for a headword of side `from`: labels in square brackets
// on either side (the word list puts most labels on the German side only), a comment in
// parentheses after the words of a term of side `from` ("Straße {f} (in der Stadt)"), and one
// before the words of the translation ("(akustisch) verstehen" for "hear"). A comment after
// the translation's words narrows the translation, not the headword's sense ("und {conj}
// (fragend)" for "and").
struct SenseLabels {
  int labels = 0;
  int regions = 0;
  bool dated = false;
  bool comment = false;
};
// A label counts only on the headword's own term (synonym `synonym` of side `from`) and on the
// first translation: the list puts a label after the synonym it is about ("etw. versuchen;
// etw. probieren [ugs.]").
SenseLabels LabelsOfSense(const DingLine& line, std::size_t k, int from, std::size_t synonym);

// Whether a comment says only whom or what a verb takes or is said of ("(Person)", "(Sache)",
// "(über etw.)", "(of a thing)"): it tells how the word is used, not a narrower sense.
bool NamesWhatItTakes(std::string_view comment);

// Whether the words before `verb` in a term's headword ("(in einem Zustand) bleiben") hold a
// comment that narrows the verb's sense.
bool NarrowedBefore(std::string_view headword, std::string_view verb);

// Whether sense `k` is narrowed for a headword of side `from`: it carries a label other than a
// region's, or a narrowing comment.
bool SenseIsNarrowed(const DingLine& line, std::size_t k, int from);

}  // namespace zelvora::compiler
