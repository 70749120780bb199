// The morphology that the compiler takes word forms from, read from Debian's packages:
// hunspell-de-de (de_DE.aff/.dic) for German, and the word lists wngerman (to check the
// zu-infinitives of separable verbs), wamerican and wbritish (to check English regular forms),
// and wordnet-base's lists of irregular English forms.
// Every part is optional: without it, the forms it would give are left out.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "compiler/affix_forms.h"

namespace zelvora::compiler {

// Where the resources are installed.
struct FormPaths {
  std::string german_aff = "/usr/share/hunspell/de_DE.aff";
  std::string german_dic = "/usr/share/hunspell/de_DE.dic";
  std::string german_words = "/usr/share/dict/ngerman";
  std::vector<std::string> english_words = {"/usr/share/dict/american-english",
                                            "/usr/share/dict/british-english"};
  // hunspell-en-us: read only when English forms are to come from it (for measuring).
  std::string english_aff = "/usr/share/hunspell/en_US.aff";
  std::string english_dic = "/usr/share/hunspell/en_US.dic";
  // wordnet-base's lists of irregular forms, for the English ones that no rule makes
  // ("mice", "went"): nouns, verbs, adjectives.
  std::string wordnet = "/usr/share/wordnet";
};

// How English regular forms are made: by the spelling rules, kept when the word lists hold
// them (what the compiler uses), or by hunspell-en-us's suffix rules.
enum class EnglishForms { kRulesAndWordLists, kHunspell };

// The suffix rules of de_DE that inflect: noun cases and plurals, adjective endings and
// comparison, verb conjugation and participles. Left out are those that derive other words
// (-chen, -ung, -in, -bar, -lich, spelling variants).
inline constexpr const char* kGermanInflectionFlags = "ACDEINOPQRSTWXYZpq";
// en_US: plural and third person, past, -ing, comparative, superlative.
inline constexpr const char* kEnglishInflectionFlags = "SDGRT";

struct FormResources {
  std::unique_ptr<AffixForms> german;  // null when hunspell-de-de is missing
  std::unordered_set<std::string> german_words;
  std::unordered_set<std::string> english_words;
  // [noun, verb, adjective]: a word → its irregular forms, from WordNet's lists.
  std::unordered_map<std::string, std::vector<std::string>> english_irregular[3];
  EnglishForms english_from = EnglishForms::kRulesAndWordLists;
  std::unique_ptr<AffixForms> english;  // only for EnglishForms::kHunspell
  std::vector<std::string> missing;     // the files that were not found, for the message
};

// Reads what is installed of `paths`, Windows-1252. Raises for a file that exists and cannot
// be read or understood.
FormResources LoadFormResources(const FormPaths& paths = {},
                                EnglishForms english = EnglishForms::kRulesAndWordLists);

}  // namespace zelvora::compiler
