// The Ding word list's line parser and the whole Ding compiler on arbitrary text. A line that
// is not a word list line may only be refused with its error; senses always pair up; every
// entry compiled, in either direction, is one that a dictionary file can hold, and the bytes
// that `zelvora-dict build` writes (CompileDingFile) are those of writing the entries.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "compiled_entries.h"
#include "compiler/ding_compiler.h"
#include "compiler/ding_line.h"
#include "compiler/source_error.h"
#include "dictionary/dictionary_writer.h"
#include "request_guard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvora;
  using namespace zelvora::compiler;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  // Each line on its own, as Windows-1252.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    try {
      const DingLine line = ParseDingLine(text.substr(start, end - start));
      fuzz::Require(line.sides[kGermanSide].size() == line.sides[kEnglishSide].size(),
                    "both sides of a line have the same number of senses");
    } catch (const std::invalid_argument&) {
      // A line that is no word list line.
    }
    start = end + 1;
  }

  // The whole text as a word list, both directions.
  for (int from : {kGermanSide, kEnglishSide}) {
    try {
      fuzz::RequireStorable(CompileDing(text, "fuzz", from).entries);
    } catch (const SourceError&) {
      // Refused with the file and line named.
    }
  }

  // Both ends of the compiler, behind 12 filler lines, as a file needs 12 entries.
  std::string padded;
  for (char c = 'a'; c < 'a' + 12; ++c)
    padded += std::string("zzfill") + c + " :: zzfill" + c + "\n";
  padded += text;
  for (int from : {kGermanSide, kEnglishSide}) {
    try {
      DingDirection summary;
      const std::string file = CompileDingFile(padded, "fuzz", from, summary);
      fuzz::Require(
          file == DictionaryWriter::SerializeInKeyOrder(CompileDing(padded, "fuzz", from).entries),
          "the build writes the bytes of the compiled entries");
    } catch (const SourceError&) {
    }
  }
  return 0;
}
