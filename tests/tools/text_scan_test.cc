// grep's scan of the stored bytes finds exactly the lines that decoding every entry finds: on
// the shipped glossaries and on generated files full of the strings that tokens stand for.
#include "reading/text_scan.h"

#include <gtest/gtest.h>

#include <random>

#include "compiler/glossary.h"
#include "compiler/source_lines.h"
#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "reading/entry_stream.h"
#include "support/temp_dir.h"

namespace zelvora::testing {
namespace {

using tool::TextQuery;

// What decoding every entry and testing every line gives: HEADWORD<TAB>LINE, one a match.
std::vector<std::string> PlainScan(const std::string& path, const TextQuery& query) {
  std::vector<std::string> found;
  tool::EntryStream entries(path);
  std::string headword;
  std::string entry;
  while (entries.Next(headword, entry)) {
    RenderEntryText(entry, [&](std::string_view line) {
      if (tool::LineMatches(line, query)) found.push_back(headword + "\t" + std::string(line));
    });
  }
  return found;
}

std::vector<std::string> InPlaceScan(const std::string& path, const TextQuery& query) {
  std::vector<std::string> found;
  tool::MappedDictionary dictionary(path);
  tool::ScanForText(dictionary, query, [&](std::string_view headword, std::string_view line) {
    found.push_back(std::string(headword) + "\t" + std::string(line));
    return true;
  });
  return found;
}

// Compares the two scans for every text, with and without case and whole words.
void ExpectSameLines(const std::string& path, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    for (const bool ignore_case : {false, true}) {
      for (const bool whole_word : {false, true}) {
        SCOPED_TRACE("\"" + text + "\"" + (ignore_case ? " -i" : "") + (whole_word ? " -w" : ""));
        const TextQuery query = tool::MakeTextQuery(text, ignore_case, whole_word);
        EXPECT_EQ(InPlaceScan(path, query), PlainScan(path, query));
      }
    }
  }
}

// Texts that overlap the token strings in every way: inside one, across its start or its end,
// several of them, letter case changed, separators' hyphens; and plain words.
const std::vector<std::string>& TrickyTexts() {
  static const std::vector<std::string> texts = {
      "also",
      "lso",
      "als",
      "see also",
      "ee al",
      "o, h",
      ", ",
      ",",
      " ",
      "  ",
      "-",
      "--",
      "------",
      "-------",
      "[n.]",
      "n.]",
      "[N.",
      ".] -",
      "  -  h",
      "-  h",
      " - ",
      "e a",
      "ALSO",
      "See Also",
      "[adj.]",
      "pr\xE4p",
      "PR\xC4P",
      "\xC4rger",
      "\xE4rger",
      "stra\xDF"
      "e",
      "\xC7",
      "\xE7",
      "caf\xE9",
      "CAF\xC9",
      "house",
      "HOUSE",
      "home",
      "e",
      "x",
      "",
      "in cash",
      "[v/t.]",
      "v/t",
      "Dat.] [",
      "     ",
      "hou",
      "se a",
  };
  return texts;
}

TEST(TextScanTest, ShippedGlossariesGiveTheLinesOfAPlainScan) {
  for (const char* name : {"e_g", "g_e"}) {
    SCOPED_TRACE(name);
    const std::string source = std::string(ZELVORA_DATA_DIR) + "/" + name + ".tsv";
    compiler::GlossaryResult r = compiler::ParseGlossary(compiler::ReadSourceFile(source), source);
    TempDir dir;
    const std::string path = dir.File("d.lib");
    DictionaryWriter::Write(path, r.entries);
    std::vector<std::string> texts = TrickyTexts();
    // Pieces of real lines: every fifth line's middle, at both lengths.
    for (std::size_t i = 0; i < r.entries.size(); i += 25) {
      for (const EntryLine& line : r.entries[i].lines) {
        if (line.text.size() > 6) texts.push_back(line.text.substr(2, 4));
        if (line.text.size() > 12) texts.push_back(line.text.substr(3, 9));
      }
    }
    ExpectSameLines(path, texts);
  }
}

// Lines built of token strings, letters that tokens hold, separators and other characters.
std::vector<DictionaryEntry> GeneratedEntries(std::mt19937& random, int count) {
  static const std::vector<std::string> pieces = {
      "also",   "see also", ", ",         " - ",    "  -  ", "-  ", "     ", "[n.]", " [n.]",
      "[Adj.]", " [Dat.]",  "[Pr\xE4p.]", "[v/t.]", "a",     "l",   "s",     "o",    "e",
      " ",      "-",        ",",          ".",      "[",     "]",   "h",     "u",    "x",
      "\xC4",   "\xE4",     "\xC7",       "ou",     "se",    "A",   "L",     "SO",   "E"};
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  std::uniform_int_distribution<int> few(1, 4);
  std::uniform_int_distribution<int> many(1, 12);
  std::vector<DictionaryEntry> entries;
  for (int i = 0; i < count; ++i) {
    DictionaryEntry e;
    e.headword = "w" + std::to_string(i);
    const int lines = few(random);
    for (int l = 0; l < lines; ++l) {
      if (l > 0 && few(random) == 1) e.lines.push_back(EntryLine::Separator());
      std::string text;
      const int n = many(random);
      for (int k = 0; k < n; ++k) text += pieces[piece(random)];
      e.lines.push_back(EntryLine{text});
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

TEST(TextScanTest, GeneratedFilesGiveTheLinesOfAPlainScan) {
  std::mt19937 random(20261221);
  for (const int count : {12, 300, 70000}) {  // the last spans several windows of the scan
    SCOPED_TRACE(count);
    TempDir dir;
    const std::string path = dir.File("d.lib");
    const std::vector<DictionaryEntry> entries = GeneratedEntries(random, count);
    DictionaryWriter::Write(path, entries);
    std::vector<std::string> texts = TrickyTexts();
    std::uniform_int_distribution<std::size_t> entry(0, entries.size() - 1);
    for (int k = 0; k < (count > 1000 ? 8 : 40); ++k) {
      const std::string& line = entries[entry(random)].lines.back().text;
      std::uniform_int_distribution<std::size_t> from(0, line.size() - 1);
      const std::size_t at = from(random);
      texts.push_back(line.substr(at, 1 + k % 7));
    }
    if (count > 1000) texts.resize(texts.size() / 3);  // the large file: fewer texts
    ExpectSameLines(path, texts);
  }
}

TEST(TextScanTest, TheSinkStopsTheScan) {
  TempDir dir;
  const std::string path = dir.File("d.lib");
  std::mt19937 random(7);
  DictionaryWriter::Write(path, GeneratedEntries(random, 500));
  const TextQuery query = tool::MakeTextQuery("a", false, false);
  const std::vector<std::string> all = PlainScan(path, query);
  ASSERT_GT(all.size(), 10u);
  std::vector<std::string> first;
  tool::MappedDictionary dictionary(path);
  tool::ScanForText(dictionary, query, [&](std::string_view headword, std::string_view line) {
    first.push_back(std::string(headword) + "\t" + std::string(line));
    return first.size() < 10;
  });
  EXPECT_EQ(first, std::vector<std::string>(all.begin(), all.begin() + 10));
}

}  // namespace
}  // namespace zelvora::testing
