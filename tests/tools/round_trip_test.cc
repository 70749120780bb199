// Compiled sources written with the writer and read back through the reader and the search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/ding_compiler.h"
#include "compiler/ding_line.h"
#include "compiler/glossary.h"
#include "compiler/source_lines.h"
#include "dictionary/dictionary_check.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/search.h"
#include "support/temp_dir.h"

namespace zelvora::testing {
namespace {

using compiler::CompileDing;
using compiler::ParseGlossary;

// Collects the lines of one entry, copied into strings because the views need not outlive the
// callback.
std::vector<std::string> ReadLines(DictionaryReader& reader, std::int32_t index) {
  std::vector<std::string> lines;
  reader.ReadEntryLines(kEnglishGerman, index, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

// Lists the headwords in index order. ReadHeadword takes no direction, so it reads from the
// dictionary that OpenDictionary selected, and the loop has to stay between open and close.
std::vector<std::string> ReadHeadwords(DictionaryReader& reader) {
  std::vector<std::string> headwords;
  reader.OpenDictionary(kEnglishGerman);
  for (std::int32_t i = 0; i < reader.WordCount(kEnglishGerman); ++i) {
    headwords.push_back(reader.ReadHeadword(i));
  }
  reader.CloseDictionary();
  return headwords;
}

// Points both directions of `reader` at the one file `path` and reads its count.
void UseFile(DictionaryReader& reader, const std::string& path) {
  reader.SetFileName(kEnglishGerman, path);
  reader.SetFileName(kGermanEnglish, path);
  reader.ReadWordCounts();
}

// Normalizes `text` before the search, so callers may pass any case. German words are found under
// kEnglishGerman because UseFile gives both directions the same file.
std::int32_t Find(DictionaryReader& reader, std::string_view text) {
  return FindHeadword(reader, NormalizeKey(text), kEnglishGerman);
}

// Compiles the German side, so the words left of "::" become headwords. The source is UTF-8 while
// the expected strings are Windows-1252: \xC3\xA4 comes back as \xE4.
TEST(RoundTripTest, DingLinesReadBackSortedWithTheirLines) {
  const std::string source =
      "Haus {n} | H\xC3\xA4user {pl} :: house | houses\n"
      "\xC3\x84rger {m}; Zorn {m} :: anger; trouble\n"
      "gehen {vi} | ging :: to go {went; gone} | went\n"
      "mit {prp; +Dat.} :: with\n"
      "Stra\xC3\x9F"
      "e {f} :: street\n"
      "Bank {f} :: bench\n"
      "Bank {f} :: bank\n"
      "Au {f} :: meadow\n"
      "Zug {m} :: train\n"
      "Ziel {n} :: goal\n"
      "Ende {n} :: end\n";
  TempDir dir;
  const std::string path = dir.File("g_e.lib");
  DictionaryWriter::Write(path, CompileDing(source, "src", compiler::kGermanSide).entries);
  const CheckResult check = CheckDictionary(path);
  EXPECT_TRUE(check.ok) << check.problem;
  DictionaryReader reader;
  UseFile(reader, path);
  // Eleven source lines give 13 headwords: Häuser, Zorn and ging get entries of their own, and the
  // two Bank lines share one.
  ASSERT_EQ(reader.WordCount(kEnglishGerman), 13);
  // Umlauts sort as their base letter: Ärger precedes Au as "arger" < "au", and Häuser follows
  // Haus, which "haeuser" would not.
  EXPECT_EQ(ReadHeadwords(reader),
            (std::vector<std::string>{"\xC4rger", "Au", "Bank", "Ende", "gehen", "ging", "Haus",
                                      "H\xE4user", "mit",
                                      "Stra\xDF"
                                      "e",
                                      "Ziel", "Zorn", "Zug"}));
  // Typing "ärger" lands on "Ärger": the search key folds umlauts and case.
  EXPECT_EQ(ReadLines(reader, Find(reader, "\xE4rger")),
            (std::vector<std::string>{"[m.]  -  anger; trouble", "also: Zorn [m.]"}));
  EXPECT_EQ(ReadLines(reader, Find(reader, "Haus")),
            (std::vector<std::string>{"[n.]  -  house", "H\xE4user [Pl.]  -  houses"}));
  // Fields between the bars pair by position, so ging goes with went. Braces on the English side
  // stay in the text, while {vi} becomes [v/i.].
  EXPECT_EQ(ReadLines(reader, Find(reader, "gehen")),
            (std::vector<std::string>{"[v/i.]  -  to go {went; gone}", "ging  -  went"}));
  EXPECT_EQ(ReadLines(reader, Find(reader, "mit")),
            (std::vector<std::string>{"[Pr\xE4p.] [Dat.]  -  with"}));
  // Equal headwords merge in source order, so bench comes before bank.
  EXPECT_EQ(ReadLines(reader, Find(reader, "bank")),
            (std::vector<std::string>{"[f.]  -  bench", "[f.]  -  bank"}));
}

// Checks that an oversized headword is cut into consecutive entries without losing or reordering
// lines.
TEST(RoundTripTest, SplitEntriesFollowEachOtherUnderTheirHeadword) {
  std::string source;
  // The fillers wa to wk sort after "lang", which leaves it at the start of the file.
  for (char c = 'a'; c < 'a' + 11; ++c) {
    source += 'w';
    source += c;
    source += "\tline\n";
  }
  // 80 lines of 60 characters for one headword: more than one entry holds.
  for (int i = 0; i < 80; ++i)
    source += "lang\t" + std::to_string(100 + i) + std::string(57, '.') + "\n";
  compiler::GlossaryResult r = ParseGlossary(source, "g");
  EXPECT_EQ(r.stats.split, 1);
  TempDir dir;
  const std::string path = dir.File("x.lib");
  DictionaryWriter::Write(path, std::move(r.entries));
  DictionaryReader reader;
  UseFile(reader, path);
  // The search lands on either of the entries with the equal key; walk to both ends.
  std::int32_t first = Find(reader, "lang");
  std::int32_t index = first;
  // The bounds in both loops end the walk at the file's edges. Afterwards [first, index) covers
  // the equal headwords, here two entries.
  reader.OpenDictionary(kEnglishGerman);
  while (first > 0 && reader.ReadHeadword(first - 1) == "lang") --first;
  while (index < reader.WordCount(kEnglishGerman) && reader.ReadHeadword(index) == "lang") ++index;
  reader.CloseDictionary();
  std::vector<std::string> lines;
  EXPECT_EQ(index - first, 2);
  for (std::int32_t i = first; i < index; ++i) {
    for (std::string& l : ReadLines(reader, i)) lines.push_back(std::move(l));
  }
  // A wrong count stops the test here, as the loop below indexes 80 lines. The numbers 100 to 179
  // are three characters wide, so the prefix identifies each line.
  ASSERT_EQ(lines.size(), 80u);
  for (int i = 0; i < 80; ++i) EXPECT_EQ(lines[i].substr(0, 3), std::to_string(100 + i));
}

TEST(ShippedGlossariesTest, CompileAndPassTheCheck) {
  for (const char* name : {"e_g", "g_e"}) {
    SCOPED_TRACE(name);
    const std::string source = std::string(ZELVORA_DATA_DIR) + "/" + name + ".tsv";
    compiler::GlossaryResult r = ParseGlossary(compiler::ReadSourceFile(source), source);
    EXPECT_GE(r.entries.size(), 300u);
    EXPECT_EQ(r.replaced.missing_in_cp1252 + r.replaced.unstorable_in_text, 0);
    TempDir dir;
    const std::string path = dir.File(std::string(name) + ".lib");
    DictionaryWriter::Write(path, std::move(r.entries));
    const CheckResult check = CheckDictionary(path);
    EXPECT_TRUE(check.ok) << check.entry_index << ": " << check.problem;
  }
}

}  // namespace
}  // namespace zelvora::testing
