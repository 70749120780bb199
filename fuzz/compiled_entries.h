// What the compiler's entries must be, whatever its source: each one storable in a dictionary
// file as it stands.
#pragma once

#include <vector>

#include "dictionary/dictionary_writer.h"

namespace zelvora::fuzz {

// Aborts unless every entry encodes (a headword, at least one line, only storable characters)
// into at most 3001 bytes.
void RequireStorable(const std::vector<DictionaryEntry>& entries);

}  // namespace zelvora::fuzz
