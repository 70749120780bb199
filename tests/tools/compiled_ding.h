// The whole Ding word list compiled as `zelvora-dict build` compiles it, with the resources
// that the build finds installed, and written to a file that the reader opens as the viewer
// does: the tests of real words look a word up where typing it lands.
#pragma once

#include <string>
#include <vector>

#include "compiler/ding_compiler.h"
#include "dictionary/dictionary_reader.h"
#include "support/temp_dir.h"

namespace zelvora::compiler {

// WordNet's counts when Debian's package wordnet-base is installed, as the build uses them.
const LanguageData& InstalledLanguageData();

// One direction, compiled once per test program.
class CompiledDirection {
 public:
  // nullptr when the word list is not installed.
  static CompiledDirection* For(int side);

  struct Found {
    std::string headword;            // UTF-8
    std::vector<std::string> lines;  // UTF-8
  };
  // Where typing `word` (UTF-8) lands, and that entry's lines.
  Found Lookup(const std::string& word);

 private:
  CompiledDirection(const std::string& source, int side);

  testing::TempDir folder_;
  DictionaryReader reader_;
  int direction_;
};

}  // namespace zelvora::compiler
