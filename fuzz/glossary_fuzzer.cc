// The glossary parser on arbitrary text: it either refuses the text with the line named or
// gives entries that a dictionary file can hold.
#include <cstdint>
#include <string_view>

#include "compiled_entries.h"
#include "compiler/glossary.h"
#include "compiler/source_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvora;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    fuzz::RequireStorable(compiler::ParseGlossary(text, "fuzz").entries);
  } catch (const compiler::SourceError&) {
    // Refused with the file and line named.
  }
  return 0;
}
