// The plain glossary format: UTF-8, one entry a line, "headword<TAB>line<TAB>line...". Every
// field after the headword is one translation line; a field that is exactly "---" is the
// separator. Blank lines and lines that begin with '#' are skipped. Lines with the same
// headword join one entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiler/entry_collector.h"
#include "compiler/stand_ins.h"
#include "dictionary/dictionary_writer.h"

namespace zelvora::compiler {

inline constexpr std::string_view kGlossarySeparatorField = "---";

struct GlossaryResult {
  std::vector<DictionaryEntry> entries;  // in first-appearance order, not yet sorted
  CollectorStats stats;
  ReplacementCounts replaced;
};

// Raises SourceError (named `source_name`, with the line number) for a line without a
// translation, an empty headword, text that is not UTF-8 or a control character.
GlossaryResult ParseGlossary(std::string_view utf8, const std::string& source_name);

}  // namespace zelvora::compiler
