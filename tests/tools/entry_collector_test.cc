// Merging groups into one entry per headword, and splitting entries too long for the format.
#include "compiler/entry_collector.h"

#include <gtest/gtest.h>

#include "dictionary/format.h"

namespace zelvora::compiler {
namespace {

// Makes an ordinary line of text, never a separator, so the expected lists below can be written
// briefly.
EntryLine L(std::string text) {
  return EntryLine{std::move(text)};
}
const EntryLine kSep = EntryLine::Separator();

TEST(JoinGroupsTest, SeparatorOnlyNextToAGroupOfSeveralLines) {
  struct Case {
    const char* name;
    std::vector<std::vector<EntryLine>> groups;
    std::vector<EntryLine> joined;
  };
  // A separator goes between two neighbouring groups if either has more than one line. In "mixed",
  // "a" and "b" are single lines and stay together, while the group of "c" and "d" is set off on
  // both sides, from "b" before it and from "e" after it.
  const Case cases[] = {
      {"one group", {{L("a"), L("b")}}, {L("a"), L("b")}},
      {"one-line groups read as a list", {{L("a")}, {L("b")}, {L("c")}}, {L("a"), L("b"), L("c")}},
      {"long then short", {{L("a"), L("b")}, {L("c")}}, {L("a"), L("b"), kSep, L("c")}},
      {"short then long", {{L("a")}, {L("b"), L("c")}}, {L("a"), kSep, L("b"), L("c")}},
      {"mixed",
       {{L("a")}, {L("b")}, {L("c"), L("d")}, {L("e")}},
       {L("a"), L("b"), kSep, L("c"), L("d"), kSep, L("e")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JoinGroups(c.groups), c.joined);
  }
}

// The three groups for "Bank" arrive with other headwords in between and still end up in one
// entry, at the place of the first. Finish does not sort: "Au" was added last but one and stays
// last.
TEST(EntryCollectorTest, MergesByExactHeadwordInOrderOfFirstAppearance) {
  EntryCollector collector;
  collector.Add("Bank", {L("bench")});
  collector.Add("bank", {L("Ufer")});  // another headword: case matters
  collector.Add("Bank", {L("bank"), L("Geldinstitut")});
  collector.Add("Au", {L("meadow")});
  collector.Add("Bank", {L("sandbank")});
  CollectorStats stats;
  const std::vector<DictionaryEntry> entries = collector.Finish(stats);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].headword, "Bank");
  // The middle group has two lines, so it is set off from the single line before it and the one
  // after it.
  EXPECT_EQ(entries[0].lines, (std::vector<EntryLine>{L("bench"), kSep, L("bank"),
                                                      L("Geldinstitut"), kSep, L("sandbank")}));
  EXPECT_EQ(entries[1].headword, "bank");
  EXPECT_EQ(entries[2].headword, "Au");
  EXPECT_EQ(stats.headwords, 3);
  // One headword received further groups. It is counted once although two more groups were added
  // to it.
  EXPECT_EQ(stats.merged, 1);
  EXPECT_EQ(stats.split, 0);
}

// The lines of consecutive entries read back in order, and every entry fits the format.
void ExpectSplitKeepsEverything(const std::string& headword, const std::vector<EntryLine>& lines,
                                const std::vector<DictionaryEntry>& entries) {
  std::vector<EntryLine> rejoined;
  for (const DictionaryEntry& e : entries) {
    EXPECT_EQ(e.headword, headword);
    // An ASSERT, because front() and back() below are undefined on an empty vector. It leaves only
    // this helper, and the calling test goes on with its next case.
    ASSERT_FALSE(e.lines.empty());
    // A separator at a cut has nothing left to divide, so an entry neither starts nor ends with
    // one.
    EXPECT_FALSE(e.lines.front().separator);
    EXPECT_FALSE(e.lines.back().separator);
    EXPECT_LE(EncodeEntry(e).size(), static_cast<std::size_t>(kEntryBufferSize));
    rejoined.insert(rejoined.end(), e.lines.begin(), e.lines.end());
  }
  // Only separators at cuts may be gone.
  std::vector<EntryLine> without_separators, rejoined_without;
  // A cut may drop a separator but never a line of text, so both lists are compared with the
  // separators taken out.
  for (const EntryLine& l : lines) {
    if (!l.separator) without_separators.push_back(l);
  }
  for (const EntryLine& l : rejoined) {
    if (!l.separator) rejoined_without.push_back(l);
  }
  EXPECT_EQ(rejoined_without, without_separators);
}

TEST(SplitIntoEntriesTest, LongEntriesSplitAtLineBoundaries) {
  struct Case {
    const char* name;
    std::string headword;
    std::vector<EntryLine> lines;
    std::size_t entries;
  };
  std::vector<EntryLine> many;  // 100 lines of 50 characters: 5,100 stored bytes
  // The letter changes from line to line, so lines that were swapped would show in the comparison.
  // After "Verbindung", its end and the text end 2989 bytes are left, room for 58 lines of 51
  // bytes; the other 42 go into a second entry.
  for (int i = 0; i < 100; ++i) many.push_back(L(std::string(49, 'a' + i % 26) + "x"));
  std::vector<EntryLine> with_separators;  // groups of 3 lines with separators between
  for (int i = 0; i < 60; ++i) {
    // The test for i > 0 keeps the list from starting with a separator. The 60 lines alone take 60
    // * 61 = 3660 stored bytes, too many for one entry.
    if (i % 3 == 0 && i > 0) with_separators.push_back(kSep);
    with_separators.push_back(L(std::string(60, 'q')));
  }
  // Exactly full: headword 1 + end 1 + 2 lines of 1498 + their ends + text end = 3001.
  std::vector<EntryLine> exact = {L(std::string(1498, 'e')), L(std::string(1498, 'f'))};
  // One character more than `exact` makes 3002 bytes. The cut falls between the two lines, which
  // then fill an entry each.
  std::vector<EntryLine> one_over = {L(std::string(1498, 'e')), L(std::string(1499, 'f'))};
  // Tokens make the stored text shorter than the characters: 590 times "Haus [f.]" are 5,310
  // characters but 2,950 stored bytes.
  std::vector<EntryLine> tokens = {L([] {
    std::string s;
    for (int i = 0; i < 590; ++i) s += "Haus [f.]";
    return s;
  }())};
  const Case cases[] = {
      {"fits", "w", {L("a"), L("b")}, 1},
      {"many lines", "Verbindung", many, 2},
      {"separators dropped at cuts", "Haus", with_separators, 2},
      {"exactly 3001 bytes", "x", exact, 1},
      {"one byte over", "x", one_over, 2},
      {"tokens counted as stored", "x", tokens, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CollectorStats stats;
    const std::vector<DictionaryEntry> entries = SplitIntoEntries(c.headword, c.lines, &stats);
    EXPECT_EQ(entries.size(), c.entries);
    // A headword cut into two entries counts as one split; one that fits leaves the counter at 0.
    EXPECT_EQ(stats.split, c.entries > 1 ? 1 : 0);
    ExpectSplitKeepsEverything(c.headword, c.lines, entries);
  }
}

TEST(SplitIntoEntriesTest, ALineTooLongForAnyEntryIsBroken) {
  struct Case {
    const char* name;
    std::string line;
    // Empty for the words case: a cut at a space drops that space, so the piece ends in whatever
    // word came before it. Every string ends with an empty one, so that case relies on the
    // comparison of the rejoined text.
    std::string first_piece_ends_with;
  };
  std::string synonyms;  // "word0; word1; ..." over 6,000 characters
  // Each synonym has its own number, so a lost or repeated piece changes the rejoined text. Over
  // 6,000 characters cannot fit in one entry, and there is no line boundary to cut at.
  for (int i = 0; synonyms.size() < 6000; ++i) synonyms += "synonym" + std::to_string(i) + "; ";
  std::string words;
  for (int i = 0; words.size() < 6000; ++i) words += "word" + std::to_string(i) + " ";
  const Case cases[] = {
      {"after a semicolon", synonyms, ";"},
      {"after a space", words, ""},
      {"anywhere", std::string(7000, 'z'), "z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CollectorStats stats;
    const std::vector<DictionaryEntry> entries = SplitIntoEntries("h", {L(c.line)}, &stats);
    EXPECT_GE(entries.size(), 2u);
    // Counts the line that had to be broken, not the pieces it was broken into.
    EXPECT_EQ(stats.broken_lines, 1);
    std::string rejoined;
    for (const DictionaryEntry& e : entries) {
      EXPECT_LE(EncodeEntry(e).size(), static_cast<std::size_t>(kEntryBufferSize));
      for (const EntryLine& l : e.lines) rejoined += l.text;
    }
    EXPECT_TRUE(entries[0].lines[0].text.ends_with(c.first_piece_ends_with));
    // Nothing but the space at each cut is lost.
    std::string expected = c.line, got = rejoined;
    // All spaces go from both texts, not just those at cuts, so the comparison does not depend on
    // where the cuts fell.
    std::erase(expected, ' ');
    std::erase(got, ' ');
    EXPECT_EQ(got, expected);
  }
}

}  // namespace
}  // namespace zelvora::compiler
