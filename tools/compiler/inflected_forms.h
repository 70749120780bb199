// The inflected forms that a Ding line spells out: a verb's forms after the personal pronouns
// ("ich/er/sie ging", "I/he/she went"), the participle after an auxiliary ("er/sie ist/war
// gegangen"), and the irregular forms in the braces after an English verb ("to go {went;
// gone}"). They become headwords of their own, so that a word typed as it stands in a text
// finds its line. All text is Windows-1252.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zelvora::compiler {

// Where the form begins in `headword` (a term's bare headword of side `side`) when personal
// pronouns joined by slashes stand before exactly one word ("ich/er/sie ging", "du bist",
// "I/he/she went"), or before an auxiliary with slashes and one word ("er/sie ist/war
// gegangen", "he/she has/had gone"); npos otherwise. Several words after the pronouns make an
// example sentence ("ich ging nach Hause"), and a term of pronouns alone ("er/sie") names
// itself.
std::size_t FormAfterPronouns(std::string_view headword, int side);

// The English irregular forms listed in the braces after a verb, "to go {went; gone}",
// "to be {was, were; been}", "to smell {smelled / smelt [Br.]; ...}", appended to `forms` as
// views into `term`, past tense first, each once. None for a term that is no verb, or whose
// braces are grammar labels ("{vt}").
void IrregularVerbForms(std::string_view term, std::vector<std::string_view>& forms);

// The cases that a German pronoun or article lists in the parentheses after its label, "der
// {art} (des; dem; den)", "du {ppron} (deiner; dir; dich)", appended to `forms` as views into
// `term`, each once and not the term's own word. None for a comment that is no such list
// ("(Relativpronomen)", "(zwei Sachen)").
void DeclinedForms(std::string_view term, std::vector<std::string_view>& forms);

// Whether a term is labelled as a word of its own: it carries a grammar label other than a
// number's ("Haushund {m}", "to go {vi}", not "Hunde {pl}"). Such a sense is another word of
// the line, not a form of the first one.
bool NamesAWordOfItsOwn(std::string_view term);

// Whether `word` is one word: not empty, no space.
inline bool IsOneWord(std::string_view word) {
  return !word.empty() && word.find(' ') == std::string_view::npos;
}

}  // namespace zelvora::compiler
