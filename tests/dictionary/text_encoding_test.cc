/*
 * Converts text between Windows-1252 and UTF-8 and checks the resulting bytes, along with the
 * count of characters that had to be replaced.
 */
#include <gtest/gtest.h>

#include "dictionary/text_encoding.h"

namespace zelvora {
namespace {

TEST(TextEncodingTest, EveryWindows1252ByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  int replaced = 0;
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), '?', &replaced), all);
  EXPECT_EQ(replaced, 0);
}

TEST(TextEncodingTest, KnownCharacters) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Cp1252ToUtf8("\xE4\xDF"), "\u00E4\u00DF");
  EXPECT_EQ(Utf8ToCp1252("\u201E\u201C"), "\x84\x93");
}

TEST(TextEncodingTest, MissingAndMalformedBecomeTheReplacement) {
  // A well-formed character without a Windows-1252 byte costs one '?', while the malformed
  // sequences that are not cut off cost one per byte.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\u03B1x", "?x"},             // alpha has no Windows-1252 byte
      {"a\xC3", "a?"},               // cut off at the end
      {"\xC0\x80", "??"},            // overlong
      {"\xED\xA0\x80", "???"},       // surrogate
      {"\xF4\x90\x80\x80", "????"},  // past U+10FFFF
      {"\xFF", "?"},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(Utf8ToCp1252(in), out);
  }
}

TEST(TextEncodingTest, C1ControlsMapToTheirOwnByte) {
  // U+0096 is a control character, not the dash that byte 0x96 means in Windows-1252, yet it
  // counts as representable.
  int replaced = 0;
  EXPECT_EQ(Utf8ToCp1252("\u0096\u0092", '?', &replaced), "\x96\x92");
  EXPECT_EQ(replaced, 0);
}

}  // namespace
}  // namespace zelvora
