// The entries that lead a word form to its word, added to a direction's entries once they are
// complete and ordered: each form's first line is the word's first line (its everyday
// translation), the next names the word ("form of Kind"). A form never takes a word's place:
// when its text is a headword already, its lines follow that headword's own, and a headword
// that differs only in letter case stays an entry of its own. The German contractions ("im")
// are added the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/ding_compiler.h"
#include "compiler/form_resources.h"
#include "compiler/word_forms.h"
#include "dictionary/dictionary_writer.h"

namespace zelvora::compiler {

struct FormStats {
  std::int64_t forms = 0;          // form headwords given (contractions included)
  std::int64_t new_headwords = 0;  // of those, headwords that were not there before
};

// The line that names the word a form belongs to.
std::string FormOfLine(std::string_view word);

// Adds the entries of `forms` to `entries` (in their order, the file's order coming from the
// sort by key), and the contractions of side `from` and, for German, the pronouns' case
// forms. Forms whose word has no entry are left out.
void AddFormEntries(std::vector<DictionaryEntry>& entries, std::vector<WordForm> forms, int from,
                    FormStats& stats);

// CompileDingFile with the forms of `resources` added: the direction's file bytes.
std::string CompileDingFileWithForms(std::string_view utf8_source, const std::string& source_name,
                                     int from, const FormResources& resources,
                                     DingDirection& summary, FormStats& forms,
                                     const ProgressFn& progress = {});

}  // namespace zelvora::compiler
