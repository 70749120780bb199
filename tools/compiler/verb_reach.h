// The word as a reader types it. The word list writes a verb with what it takes: its object,
// its reflexive pronoun or a preposition with its object ("etw. machen", "sich erholen",
// "auf etw. verzichten", "to enjoy sth."), so the term's headword begins or ends with words
// that nobody types when looking the verb up; a noun that always takes its article is written
// with it ("die Polizei", "the police"). The bare word gets the term's senses as well.
// All text is Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace zelvora::compiler {

// The verb of a German term's headword without the objects, reflexive pronouns,
// prepositions with their object and comments before it ("etw. machen" → "machen", "sich an
// etw. machen" → "machen", "(sich) freuen" → "freuen", "etw. (an einen Ort) werfen" →
// "werfen"); empty when nothing is dropped or what is left is not one lower-case word ("etw.
// vor Augen führen", "es bringen").
std::string_view GermanBareVerb(std::string_view headword);

// An English verb without the objects after it ("to enjoy sth." → "to enjoy", "to look at
// sb./sth." → "to look at", "to pride oneself" → "to pride"); empty when nothing is dropped,
// or when a word other than an object follows the verb's first word and particle ("to make
// sth. available").
std::string_view EnglishBareVerb(std::string_view headword);

// The word of "to W" as typed ("to stay" → "stay", "to give up" → "give up"); empty for a
// headword that is no verb of at most two words after the "to".
std::string_view WithoutTo(std::string_view verb);

// A noun that the word list writes with its definite article ("die Polizei", "the police"):
// the noun alone, when one word follows the article (capitalised in German); else empty.
std::string_view WithoutArticle(std::string_view headword, int side);

// Whether the content of a grammar label names a verb ("vt", "vi", "vr", "v").
bool IsVerbLabel(std::string_view label);

// Whether a German term is labelled as a verb ({vt}, {vi}, {vr}, {v}).
bool IsLabelledVerb(std::string_view term);

}  // namespace zelvora::compiler
