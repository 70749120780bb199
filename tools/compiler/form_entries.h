// The entries that lead a word form to its word, added to a direction's entries once they are
// complete and ordered: each form's first line is the word's first line (its everyday
// translation), the next names the word ("form of Kind"). A form never takes a word's place:
// when its text is a headword already, its lines follow that headword's own, and a headword
// that differs only in letter case stays an entry of its own. The German contractions ("im")
// are added the same way.
#pragma once

#include <cstddef>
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
  std::int64_t left_out = 0;       // forms left out to keep the search's probes
};

// The line that names the word a form belongs to.
std::string FormOfLine(std::string_view word);

// Adds the entries of `forms` to `entries` (the file's order comes from the sort by key), and
// the contractions of side `from` and, for German, the pronouns' case forms. Forms whose word
// has no entry are left out. New headwords are added, the most used first, only while the
// entries stay within `max_entries`, so that the search of the file needs no more probes
// than the word list's own entries need (ProbeBudgetEntries).
void AddFormEntries(std::vector<DictionaryEntry>& entries, std::vector<WordForm> forms, int from,
                    FormStats& stats, std::size_t max_entries = SIZE_MAX);

// The most entries a file may hold whose search takes as many probes as one of `entries`: the
// search bisects 32,767 positions in 15 probes and takes one more for each doubling above.
std::size_t ProbeBudgetEntries(std::size_t entries);

// CompileDingFile with the forms of `resources` added: the direction's file bytes. With
// `keep_probes`, only as many forms as keep the search at the probes of the word list's own
// entries (ProbeBudgetEntries), the most used first.
std::string CompileDingFileWithForms(std::string_view utf8_source, const std::string& source_name,
                                     int from, const FormResources& resources,
                                     DingDirection& summary, FormStats& forms,
                                     const ProgressFn& progress = {}, bool keep_probes = false,
                                     const LanguageData& data = {});

}  // namespace zelvora::compiler
