// Where a headword's group from one Ding line goes among the headword's other groups, so that
// the sense a learner looks for comes first. What a line tells about a sense: whether the
// headword is the line's main word or a synonym, whether the sense is narrowed by a subject
// field or a comment, and how much the line holds (inflections and examples mark a central
// word). Groups of equal rank keep the order of the source.
#pragma once

#include <cstddef>
#include <cstdint>

#include "compiler/ding_line.h"

namespace zelvora::compiler {

struct GroupTraits {
  bool main_word = false;    // the first synonym of the line's first sense
  bool more_senses = false;  // the line has other senses (inflections, examples, idioms)
  bool examples = false;     // many of them: inflected forms and phrases, not just a plural
  bool narrowed = false;     // the sense carries a subject-field label or a narrowing comment
  bool see_also = false;     // the group only points to the line's main word for the rest
  std::size_t senses = 0;    // how many senses the line has (orders narrowed central entries)
};

// How many senses a line needs for its main word to count as a word's central entry: more
// than a plural or a verb's three forms.
inline constexpr std::size_t kSensesOfACentralEntry = 6;

// Lower ranks come first.
std::uint8_t GroupRank(const GroupTraits& traits);

// Whether sense `k` of the line is narrowed for a headword of side `from`: a term of either
// side carries a label in square brackets other than a region's ("[techn.]", "[ugs.]", not
// "[Br.]"; the word list puts most labels on the German side only), or a term of side `from`
// a comment in parentheses after its words ("Straße {f} (in der Stadt)"). A comment on the
// other side narrows the translation, not the headword's sense ("und {conj} (fragend)" for
// "and").
bool SenseIsNarrowed(const DingLine& line, std::size_t k, int from);

}  // namespace zelvora::compiler
