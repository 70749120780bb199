// The contractions of a text as entries of their own: German preposition and article ("im" =
// "in dem"), English pronoun or verb and a short verb or "not" ("don't" = "do not"): what they
// stand for and its translation. And the German personal pronouns' case forms ("dir" of "du"),
// which the morphology lists as words of their own. Text is Windows-1252.
#pragma once

#include <string_view>
#include <vector>

namespace zelvora::compiler {

struct Contraction {
  std::string_view contraction;  // "im"
  std::string_view stands_for;   // "in dem"
  std::string_view translation;  // "in the"
};

// The contractions of side `side` (ding_line.h).
const std::vector<Contraction>& ContractionsOf(int side);

struct PronounForm {
  std::string_view form;  // "dir"
  std::string_view word;  // "du"
};
const std::vector<PronounForm>& GermanPronounForms();

}  // namespace zelvora::compiler
