// Visible stand-ins for characters a dictionary file cannot hold: code points that
// Windows-1252 lacks, and the Windows-1252 characters that the text bias makes unstorable in
// translation text (headwords can hold them).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvora::compiler {

// How many characters were replaced, by kind.
struct ReplacementCounts {
  std::int64_t missing_in_cp1252 = 0;   // code points without a Windows-1252 byte
  std::int64_t unstorable_in_text = 0;  // Windows-1252 characters a translation cannot hold
  std::int64_t malformed_utf8 = 0;      // byte sequences that are not UTF-8
};

// The stand-in for a code point that Windows-1252 lacks: a Greek letter's name, the base letter
// of an accented Latin letter, a look-alike for common symbols, else "?".
std::string_view StandInForCodePoint(char32_t code_point);

// The stand-in for a Windows-1252 character that translation text cannot hold (empty for a
// character it can hold): "c" for c-cedilla, "x" for the multiplication sign, "GBP" for the
// pound sign, a space for the no-break space, ...
std::string_view TextStandIn(std::uint8_t character);

// UTF-8 to Windows-1252, each code point that Windows-1252 lacks becoming its stand-in.
// Returns false (leaving `out` partly filled) when `utf8` is not valid UTF-8; malformed
// sequences are then counted and replaced by "?".
bool Utf8ToCp1252WithStandIns(std::string_view utf8, std::string& out, ReplacementCounts& counts);

// Replaces the characters that translation text cannot hold by their stand-ins. Text
// without such characters, nearly all of it, is handed back as it came.
std::string MakeTextStorable(std::string cp1252, ReplacementCounts* counts = nullptr);

// Counts the characters of `cp1252` that translation text cannot hold.
std::int64_t CountTextUnstorable(std::string_view cp1252);

}  // namespace zelvora::compiler
