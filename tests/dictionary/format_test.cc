// The stored form of text: token codes, separators, line ends and the two biases, checked by
// writing entries and rendering them back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dictionary/dictionary_reader.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/format.h"
#include "support/dictionary_fixture.h"

namespace zelvora {
namespace {

using testing::StoredEntry;

// Each line is copied out of the view handed to the callback, so the result stays valid after the
// renderer has returned. Lines arrive in output order, and a text that completes no line gives an
// empty vector.
std::vector<std::string> Render(const std::string& stored_entry) {
  std::vector<std::string> lines;
  RenderEntryText(stored_entry, [&](std::string_view l) { lines.emplace_back(l); });
  return lines;
}

std::string TextByte(char c) {
  return std::string(1, static_cast<char>(EncodeTextByte(c)));
}
// Only characters go through here. Token codes, the separator and the two end bytes are stored as
// they are, so the tests append those raw; encoded, they would render as plain characters.
std::string TextChars(const std::string& s) {
  std::string out;
  for (char c : s) out += TextByte(c);
  return out;
}
// The count-and-character form is needed: a plain "\0" literal would convert to an empty string,
// and the entries below would have no text end.
const std::string kEnd(1, '\0');
const std::string kLine(1, '\x04');
const std::string kSep(1, static_cast<char>(kSeparator));

// Two strings under one code could not be told apart when rendered, and a code equal to the
// separator would be ambiguous. The casts to int make a failure print a number instead of a raw
// character.
TEST(TokenTableTest, CodesAreDistinctAndClearOfTheControlCodes) {
  std::set<int> codes;
  for (const Token& t : TokenTable) {
    EXPECT_TRUE(codes.insert(t.code).second) << int(t.code);
    EXPECT_GE(t.code, 165);
    EXPECT_LE(t.code, 242);
    EXPECT_NE(t.code, kSeparator);
  }
}

// The 32 codes and their strings, written out here rather than taken from the table, so that
// a typo in the table (a wrong code, a lost space, a wrong letter) fails.
struct ExpectedToken {
  int code;
  const char* text;
};
// Some pairs differ by a leading space alone, such as 191 " [m.]" and 223 "[m.]", or 197 "-  " and
// 232 " - ", so the spaces here are part of what is tested.
constexpr ExpectedToken kExpectedTokens[] = {
    {165, " [Dat.]"}, {179, " [Akk.]"},       {182, " [Gen.]"},   {184, "[Sg.]"},
    {185, " [f.]"},   {186, "[Pr\xE4s.]"},    {188, "[Interj.]"}, {190, "[Pr\xE4p.]"},
    {191, " [m.]"},   {192, "[Pron.]"},       {194, "  -  "},     {195, "[Adv.]"},
    {196, " [n.]"},   {197, "-  "},           {199, "[Inf.]"},    {208, "[Pr\xE4t.]"},
    {209, "[Konj.]"}, {216, "[Part. Perf.]"}, {217, "[f.]"},      {219, "[v/i.]"},
    {220, "[Adj.]"},  {223, "[m.]"},          {225, ", "},        {226, "[Pl.]"},
    {227, "[Part.]"}, {228, "[n.]"},          {229, "[v/t.]"},    {231, "[Perf.]"},
    {232, " - "},     {237, "see also"},      {241, "also"},      {242, "     "},
};

TEST(TokenTableTest, EveryCodeRendersItsString) {
  std::set<int> expected_codes;
  for (const ExpectedToken& t : kExpectedTokens) {
    SCOPED_TRACE(t.code);
    expected_codes.insert(t.code);
    // The code stands raw between an encoded "x" and the line end. For 225 the one rendered line
    // is "x, ", which shows that the token is added to the pending line and its trailing space is
    // kept.
    std::string text = TextChars("x") + std::string(1, static_cast<char>(t.code)) + kLine + kEnd;
    EXPECT_EQ(Render(StoredEntry("h", text)), std::vector<std::string>{std::string("x") + t.text});
  }
  // The table holds exactly these codes, no other.
  std::set<int> table_codes;
  // Comparing the sets catches a code in the table that the loop above never asks for. A set hides
  // duplicates, which the test for distinct codes covers.
  for (const Token& t : TokenTable) table_codes.insert(t.code);
  EXPECT_EQ(table_codes, expected_codes);
}

// The leading space of 185 is kept even at the start of a line, and two tokens in a row are joined
// with nothing between them.
TEST(TokenTableTest, GenderLabelsWithAndWithoutLeadingSpace) {
  std::string text = "\xB9\xD9" + kLine + kEnd;  // 185 then 217
  EXPECT_EQ(Render(StoredEntry("Frau", text)), std::vector<std::string>{" [f.][f.]"});
}

TEST(RenderTest, LinesSeparatorsAndUnfinishedLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  // A separator gives three lines at once, "", "------" and "", without ending the line being
  // built. So "A", separator, "B" gives those three first and then "AB", while a line end before
  // the separator puts "A" ahead of them.
  const std::vector<Case> cases = {
      {"line end then separator",
       TextChars("A") + kLine + kSep + TextChars("B") + kLine + kEnd,
       {"A", "", "------", "", "B"}},
      {"separator inside a line",
       TextChars("A") + kSep + TextChars("B") + kLine + kEnd,
       {"", "------", "", "AB"}},
      {"characters after the last line end are dropped",
       TextChars("one") + kLine + TextChars("lost") + kEnd,
       {"one"}},
      {"only characters", TextChars("nothing") + kEnd, {}},
      {"empty lines", kLine + kLine + kEnd, {"", ""}},
      {"bytes after the text end are ignored",
       TextChars("a") + kLine + kEnd + TextChars("b") + kLine,
       {"a"}},
      // The first text byte is acted on before the test for the end, so a 0 there is a character.
      {"first text byte 0 is a character",
       kEnd + kLine + kEnd,
       {std::string(1, static_cast<char>(DecodeTextByte(0)))}},
      {"skipped token values are characters",
       std::string(1, '\xA6') + kLine + kEnd,
       {std::string(1, static_cast<char>(DecodeTextByte(0xA6)))}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Render(StoredEntry("head", c.text)), c.lines);
  }
}

// With the shortest headword, the text starts directly after the second byte. A search for the
// headword's end that began any later would run into the text.
TEST(RenderTest, OneByteHeadwordEndsAtTheSecondByte) {
  EXPECT_EQ(Render(StoredEntry("a", TextChars("x") + kLine + kEnd)), std::vector<std::string>{"x"});
}

TEST(BiasTest, GermanAlphabetAndEveryCharacterFromTheSpaceUpAreStorable) {
  const std::string german =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz\xC4\xD6\xDC\xE4\xF6\xFC\xDF";
  for (char c : german) EXPECT_TRUE(IsStorableInText(c)) << int(static_cast<unsigned char>(c));
  for (int c = 32; c < 256; ++c) EXPECT_TRUE(IsStorableInHeadword(c)) << c;
  EXPECT_NE(HeadwordBias, TextBias);
}

TEST(BiasTest, EveryStorableCharacterRoundTripsThroughWriterAndRenderer) {
  std::string all;
  // The loop counts 1 to 255 and the check below adds 0. The 35 are the 32 token codes, the
  // separator, the line end and the text end.
  int unstorable = 0;
  for (int c = 1; c < 256; ++c) {
    if (IsStorableInText(c)) {
      all.push_back(static_cast<char>(c));
    } else {
      ++unstorable;
    }
  }
  // Each of the 35 reserved stored values hides exactly one character.
  EXPECT_EQ(unstorable + (IsStorableInText(0) ? 0 : 1), 35);
  // All storable characters share one line, so a single one stored as a line end, separator or
  // text end would split or cut the result.
  DictionaryEntry entry{"all", {{all}}};
  EXPECT_EQ(Render(EncodeEntry(entry)), std::vector<std::string>{all});
}

}  // namespace
}  // namespace zelvora
