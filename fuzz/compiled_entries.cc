/*
 * Encodes each entry and aborts at the first that the format refuses or the entry buffer cannot
 * hold.
 */
#include "compiled_entries.h"

#include <cstdio>
#include <cstdlib>

#include "dictionary/format.h"
#include "request_guard.h"

namespace zelvora::fuzz {

void RequireStorable(const std::vector<DictionaryEntry>& entries) {
  for (const DictionaryEntry& entry : entries) {
    try {
      Require(EncodeEntry(entry).size() <= static_cast<std::size_t>(kEntryBufferSize),
              "an entry fits the entry buffer");
    } catch (const DictionaryFormatError& e) {
      // Aborting here keeps this failure apart from the SourceError that targets accept as a
      // refusal.
      std::fprintf(stderr, "the compiler made an entry the format cannot hold: %s\n", e.what());
      std::abort();
    }
  }
}

}  // namespace zelvora::fuzz
