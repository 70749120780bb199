// One term of the Ding word list (a headword with its annotations, such as
// "Haus {n} (Gebäude) [arch.]"), taken apart into the headword and the text shown for it.
// All text here is Windows-1252.
#pragma once

#include <string>
#include <string_view>

#include "compiler/grammar_labels.h"
#include "compiler/term_pieces.h"

namespace zelvora::compiler {

// The word as written without its annotations: grammar, domain, hidden words, abbreviations
// and the comments after the last word are removed, spaces collapsed. Comments before or
// inside the words ("(sich) freuen", "to go (the) whole hog") are part of the word.
std::string BareHeadword(std::string_view term);

// The annotations that BareHeadword removes, in order, as shown at the start of a line
// ("[n.] (Gebäude) [arch.]"); hidden words are dropped. Empty when there are none.
std::string RenderAnnotations(std::string_view term);

// The whole term as shown in a translation: grammar labels in their token form, hidden words
// dropped, spaces collapsed.
std::string RenderTerm(std::string_view term);

// The three forms above from one pass over the term.
struct AnalysedTerm {
  std::string headword;     // BareHeadword
  std::string annotations;  // RenderAnnotations
  std::string rendered;     // RenderTerm
};
AnalysedTerm AnalyseTerm(std::string_view term);

// The same into `out`, reusing its buffers.
void AnalyseTerm(std::string_view term, AnalysedTerm& out);

// RenderTerm into `out`, reusing its buffer.
void RenderTerm(std::string_view term, std::string& out);

}  // namespace zelvora::compiler
