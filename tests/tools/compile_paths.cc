/*
 * Compiles a source alone for the result the caller gets, then once more behind twelve filler
 * lines to compare the bytes of the direct build with those serialized from the entries. A
 * mismatch is recorded as a test failure and the result is still returned.
 */
#include "compile_paths.h"

#include <gtest/gtest.h>

#include "dictionary/dictionary_writer.h"

namespace zelvora::compiler {

DingDirection CompileDingBothWays(std::string_view utf8_source, const std::string& source_name,
                                  int from) {
  // Must come first and without the fillers: an error thrown here carries the source's own line
  // number, which the fillers would raise by 12.
  DingDirection direction = CompileDing(utf8_source, source_name, from);
  std::string padded;
  for (char c = 'a'; c < 'a' + 12; ++c) {
    padded += std::string("zzfill") + c + " :: zzfill" + c + "\n";
  }
  padded += utf8_source;
  DingDirection summary;
  const std::string file = CompileDingFile(padded, source_name, from, summary);
  const DingDirection entries = CompileDing(padded, source_name, from);
  EXPECT_EQ(file, DictionaryWriter::SerializeInKeyOrder(entries.entries))
      << "the build's bytes differ from the entries' for " << utf8_source;
  EXPECT_EQ(summary.entry_count, entries.entry_count);
  return direction;
}

}  // namespace zelvora::compiler
