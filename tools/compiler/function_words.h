// Function words and the sense of theirs that a text means: "der" is "the" before it is the
// relative pronoun "that", "can" is "können" before it is "Kanister". Their grammatical
// sense carries no cue in the word list that tells it from the others, so it is listed here;
// content words are ordered by rule alone. All text is Windows-1252.
#pragma once

#include <string_view>

namespace zelvora::compiler {

// Whether `translation` (a sense's translations, synonyms joined by "; ") gives the
// grammatical sense of the function word `headword` of side `side` ("der" and "the"). False
// for any word that is not a function word of that side.
bool IsGrammaticalSense(int side, std::string_view headword, std::string_view translation);

}  // namespace zelvora::compiler
