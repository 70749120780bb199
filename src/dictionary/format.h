// Constants of the dictionary file format. The layout, the codes and the limits are
// described in full in docs/file-format.md; this header and that document change together.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zelvora {

// Stored headword byte = (character - HeadwordBias) mod 256. 22 maps the space (32) to 10,
// so every character from the space upward is stored above 9, clear of the end codes.
inline constexpr std::uint8_t HeadwordBias = 22;

// Stored text byte = (character - TextBias) mod 256. Of all 256 values, 231 makes the 35
// reserved stored values stand for the characters least used in real German and English
// text (counted over the Ding word list): 98 of its 25 million characters are lost, and
// every letter of the German alphabet is storable. The lost set is listed in the format
// document.
inline constexpr std::uint8_t TextBias = 231;

inline constexpr std::uint8_t kTextEnd = 0;
inline constexpr std::uint8_t kLineEnd = 4;
inline constexpr std::uint8_t kHeadwordEnd = 8;
inline constexpr std::uint8_t kSeparator = 240;

// The three lines that one separator code stands for.
inline constexpr std::array<std::string_view, 3> kSeparatorLines = {"", "------", ""};

// Bytes of 9 or less end a headword when it is decoded.
inline constexpr std::uint8_t kHeadwordStopMax = 9;

inline constexpr int kListRows = 12;
inline constexpr int kMinEntries = kListRows;
inline constexpr int kEntryBufferSize = 3001;
inline constexpr int kOffsetSize = 4;
inline constexpr int kWindowTableBytes = kOffsetSize * (kListRows + 1);  // 52

struct Token {
  std::uint8_t code;
  std::string_view text;  // Windows-1252 bytes; "\xE4" is a-umlaut
};

inline constexpr std::array<Token, 32> TokenTable = {{
    {165, " [Dat.]"}, {179, " [Akk.]"},       {182, " [Gen.]"},   {184, "[Sg.]"},
    {185, " [f.]"},   {186, "[Pr\xE4s.]"},    {188, "[Interj.]"}, {190, "[Pr\xE4p.]"},
    {191, " [m.]"},   {192, "[Pron.]"},       {194, "  -  "},     {195, "[Adv.]"},
    {196, " [n.]"},   {197, "-  "},           {199, "[Inf.]"},    {208, "[Pr\xE4t.]"},
    {209, "[Konj.]"}, {216, "[Part. Perf.]"}, {217, "[f.]"},      {219, "[v/i.]"},
    {220, "[Adj.]"},  {223, "[m.]"},          {225, ", "},        {226, "[Pl.]"},
    {227, "[Part.]"}, {228, "[n.]"},          {229, "[v/t.]"},    {231, "[Perf.]"},
    {232, " - "},     {237, "see also"},      {241, "also"},      {242, "     "},
}};

// The token string for each stored byte value, empty where the byte is no token code.
inline constexpr std::array<std::string_view, 256> kTokenByCode = [] {
  std::array<std::string_view, 256> table{};
  for (const Token& t : TokenTable) table[t.code] = t.text;
  return table;
}();

// The token string for a stored text byte, if the byte is a token code.
constexpr std::optional<std::string_view> TokenText(std::uint8_t code) {
  if (kTokenByCode[code].empty()) return std::nullopt;
  return kTokenByCode[code];
}

// True for stored text bytes that are not characters: the text end, line end, separator
// and the token codes.
constexpr bool IsReservedTextByte(std::uint8_t stored) {
  return stored == kTextEnd || stored == kLineEnd || stored == kSeparator ||
         TokenText(stored).has_value();
}

constexpr std::uint8_t DecodeHeadwordByte(std::uint8_t stored) {
  return static_cast<std::uint8_t>(stored + HeadwordBias);
}
constexpr std::uint8_t EncodeHeadwordByte(std::uint8_t character) {
  return static_cast<std::uint8_t>(character - HeadwordBias);
}
constexpr std::uint8_t DecodeTextByte(std::uint8_t stored) {
  return static_cast<std::uint8_t>(stored + TextBias);
}
constexpr std::uint8_t EncodeTextByte(std::uint8_t character) {
  return static_cast<std::uint8_t>(character - TextBias);
}

// Whether a Windows-1252 character can be stored in a headword or in an entry text.
constexpr bool IsStorableInHeadword(std::uint8_t character) {
  return EncodeHeadwordByte(character) > kHeadwordStopMax;
}
constexpr bool IsStorableInText(std::uint8_t character) {
  return !IsReservedTextByte(EncodeTextByte(character));
}

}  // namespace zelvora
