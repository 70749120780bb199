/*
 * Loads the affix files, word lists and irregular-form lists that word forms are drawn from into a
 * single FormResources. Each path is first tested for a regular file; an absent one is noted in
 * `missing`, its part stays null or empty, and loading goes on. German is tried on every call,
 * while `english` selects either the Hunspell pair or the word lists with WordNet's exceptions.
 */
#include "compiler/form_resources.h"

#include <filesystem>

#include "compiler/source_lines.h"
#include "compiler/text_lines.h"
#include "compiler/usage_counts.h"
#include "dictionary/text_encoding.h"

namespace zelvora::compiler {

namespace {

bool Installed(const std::string& path, FormResources& out) {
  std::error_code error;
  // With the error_code overload, a path whose status cannot be read counts as missing instead of
  // throwing.
  if (std::filesystem::is_regular_file(path, error)) return true;
  out.missing.push_back(path);
  return false;
}

// The words of a word list, one a line, into `words`; those Windows-1252 cannot hold are left
// out.
void ReadWordList(const std::string& path, std::unordered_set<std::string>& words) {
  const std::string text = ReadSourceFile(path);
  ForEachTextLine(text, [&](std::string_view line) {
    int replaced = 0;
    std::string word = Utf8ToCp1252(line, '?', &replaced);
    if (replaced == 0 && !word.empty()) words.insert(std::move(word));
  });
}

std::unique_ptr<AffixForms> ReadAffixForms(const std::string& aff, const std::string& dic,
                                           const char* flags, FormResources& out) {
  // The test stops at the first absent file, so when both are absent only the .aff path reaches
  // `missing`.
  if (!Installed(aff, out) || !Installed(dic, out)) return nullptr;
  return std::make_unique<AffixForms>(ReadSourceFile(aff), ReadSourceFile(dic), flags);
}

// WordNet's list of irregular forms ("mice mouse"), each line a form and its words, into
// `irregular` by word. Forms of several words are left out.
void ReadIrregularForms(const std::string& path,
                        std::unordered_map<std::string, std::vector<std::string>>& irregular) {
  const std::string text = ReadSourceFile(path);
  ForEachIrregularForm(text, [&](std::string_view form, std::string_view word) {
    // WordNet joins the words of a phrase with underscores. The key is the base word: "mice mouse"
    // puts "mice" under "mouse".
    if (form.find('_') == std::string_view::npos) irregular[std::string(word)].emplace_back(form);
  });
}

}  // namespace

FormResources LoadFormResources(const FormPaths& paths, EnglishForms english) {
  FormResources r;
  r.english_from = english;
  r.german = ReadAffixForms(paths.german_aff, paths.german_dic, kGermanInflectionFlags, r);
  if (Installed(paths.german_words, r)) ReadWordList(paths.german_words, r.german_words);
  if (english == EnglishForms::kHunspell) {
    r.english = ReadAffixForms(paths.english_aff, paths.english_dic, kEnglishInflectionFlags, r);
  } else {
    for (const std::string& path : paths.english_words) {
      if (Installed(path, r)) ReadWordList(path, r.english_words);
    }
    // The order fixes the index into `english_irregular`: 0 noun, 1 verb, 2 adjective.
    const char* lists[] = {"noun.exc", "verb.exc", "adj.exc"};
    for (int part = 0; part < 3; ++part) {
      const std::string path = paths.wordnet + "/" + lists[part];
      if (Installed(path, r)) ReadIrregularForms(path, r.english_irregular[part]);
    }
  }
  return r;
}

}  // namespace zelvora::compiler
