// Stand-ins for characters that a dictionary file cannot hold.
#include "compiler/stand_ins.h"

#include <gtest/gtest.h>

#include "dictionary/dictionary_writer.h"
#include "dictionary/format.h"

namespace zelvora::compiler {
namespace {

// Passes each of the 256 byte values through MakeTextStorable and requires EncodeLine to accept
// the result. A storable byte must come back unchanged; any other must become at least one
// character, so nothing vanishes silently.
TEST(TextStandInTest, EveryCharacterBecomesStorableText) {
  int unstorable = 0;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the loop.
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    const auto character = static_cast<std::uint8_t>(c);
    const std::string text = MakeTextStorable(std::string(1, static_cast<char>(c)));
    EXPECT_NO_THROW(EncodeLine(text));
    if (IsStorableInText(character)) {
      EXPECT_EQ(text, std::string(1, static_cast<char>(c)));
    } else {
      ++unstorable;
      EXPECT_FALSE(text.empty());
    }
  }
  EXPECT_EQ(unstorable, 35);  // one for each reserved stored value
}

TEST(TextStandInTest, ReadableTransliterations) {
  struct Case {
    std::string_view text, storable;
    std::int64_t replaced;
  };
  // The count is of input characters, not output length: \xA3 becomes "GBP" and counts once.
  // Capital \xC9 is replaced, while small \xE9 is storable and stays. Literals are split where the
  // next letter would extend the hex escape.
  const Case cases[] = {
      {"Fa\xE7"
       "ade",
       "Facade", 1},
      {"No\xEBl", "Noel", 1},
      {"3 \xD7 4", "3 x 4", 1},
      {"\xA3"
       "5",
       "GBP5", 1},
      {"a\xA0"
       "b",
       "a b", 1},
      {"\xA9 \xAE", "(c) (R)", 2},
      {"\xC9lan", "Elan", 1},
      {"\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF", 0},  // German letters stay
      {"caf\xE9", "caf\xE9", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ReplacementCounts counts;
    EXPECT_EQ(MakeTextStorable(std::string(c.text), &counts), c.storable);
    EXPECT_EQ(counts.unstorable_in_text, c.replaced);
    // Counting alone must agree with what the replacement reported.
    EXPECT_EQ(CountTextUnstorable(c.text), c.replaced);
  }
}

TEST(Utf8StandInTest, CodePointsWindows1252LacksGetVisibleStandIns) {
  struct Case {
    std::string_view utf8, cp1252;
    std::int64_t missing;
  };
  // Characters that Windows-1252 has pass uncounted: in the Polish case \xC3\xB3 becomes \xF3, so
  // only the other two letters count.
  const Case cases[] = {
      {"5\xCE\xB1-ol", "5alpha-ol", 1},  // Greek small alpha
      {"k\xCE\xA9", "kOmega", 1},        // Greek capital omega
      {"\xCE\xBB-calculus", "lambda-calculus", 1},
      {"P\xC4\xAB"
       "na",
       "Pina", 1},  // i with macron
      {"\xC5\x81"
       "\xC3\xB3"
       "d\xC5\xBA",
       "L\xF3"
       "dz",
       2},  // Polish letters
      {"a\xE2\x88\x92"
       "b",
       "a-b", 1},                // minus sign
      {"\xE2\x98\x83", "?", 1},  // a snowman has no stand-in but "?"
      // C1 controls map to the Windows-1252 byte of the same value: U+0096 is the en dash.
      {"a\xC2\x96"
       "b\xC2\x92",
       "a\x96"
       "b\x92",
       0},
      {"\xE2\x80\x9E"
       "Haus\xE2\x80\x9C \xE2\x82\xAC",
       "\x84Haus\x93 \x80", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    ReplacementCounts counts;
    std::string out;
    EXPECT_TRUE(Utf8ToCp1252WithStandIns(c.utf8, out, counts));
    EXPECT_EQ(out, c.cp1252);
    EXPECT_EQ(counts.missing_in_cp1252, c.missing);
  }
}

// Malformed input returns false, whereas a character that merely lacks a Windows-1252 byte still
// returns true. The cases are a lone lead byte, a byte UTF-8 never uses, a truncated sequence, an
// overlong slash and a surrogate.
TEST(Utf8StandInTest, MalformedUtf8IsReported) {
  const std::string_view bad[] = {"\xC3",
                                  "a\xFF"
                                  "b",
                                  "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80"};
  for (std::string_view text : bad) {
    SCOPED_TRACE(text);
    ReplacementCounts counts;
    std::string out;
    EXPECT_FALSE(Utf8ToCp1252WithStandIns(text, out, counts));
    EXPECT_GE(counts.malformed_utf8, 1);
  }
}

}  // namespace
}  // namespace zelvora::compiler
