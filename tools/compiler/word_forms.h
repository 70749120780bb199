// The inflected forms of the Ding words that Ding does not spell out, each with the headword
// of the word it belongs to: "Kindern" → "Kind", "denkt" → "denken", "erholt" → "sich
// erholen" (when Ding has no "erholen"), "flips" → "flip" and "to flip". A word is a Ding
// headword of one word, or a verb with its object or reflexive pronoun; what it is comes from
// the grammar labels ({m}, {adj}, {vt}, ...) and, in English, from the German side's labels of
// the same sense. All text is Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/form_resources.h"

namespace zelvora::compiler {

// What a form tells of the word's sense it belongs to: "seinem" is a form of the pronoun
// "sein", not of the verb.
enum class FormPart : std::uint8_t { kAny, kVerb, kNotVerb };

struct WordForm {
  std::string form;
  std::string word;  // the Ding headword whose entry the form leads to
  FormPart part = FormPart::kAny;
  // How often the form stands in the Ding list's text of its side: how common it is.
  std::uint32_t uses = 0;
};

// The forms of the headwords of side `from` of the Ding source, in the order their words first
// occur, each pair once; with `count_uses`, each with its uses. Forms that Ding lists in the
// word's own line are left out: they are headwords already.
std::vector<WordForm> FormsOfDing(std::string_view utf8_source, const std::string& source_name,
                                  int from, const FormResources& resources,
                                  bool count_uses = false);

// The verb of a verb headword with its object or reflexive pronoun ("sich erholen", "auf etw.
// verzichten", "to enjoy sth.", "to look after sb."), as the word that is inflected
// ("erholen", "verzichten", "enjoy"); empty when the headword is no such verb.
std::string_view InflectedVerb(std::string_view headword, int side);

// The English regular forms of `word` by the spelling rules, kept where `words` holds them:
// plurals and the possessive of a noun, the -s, -ed and -ing forms of a verb (no -ed for a verb
// whose irregular forms are known), the comparative and superlative of an adjective. For a noun of
// several words, the last one is inflected.
enum class EnglishPart { kNoun, kVerb, kAdjective };
std::vector<std::string> EnglishRegularForms(std::string_view word, EnglishPart part,
                                             bool irregular_past,
                                             const std::unordered_set<std::string>& words);

}  // namespace zelvora::compiler
