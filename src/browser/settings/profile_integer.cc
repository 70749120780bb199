/*
 * Parses a settings value from a copy of its text: a leading 0x becomes $, which selects the
 * hexadecimal branch, and anything else goes through the decimal one. Both give nullopt at the
 * first character that does not fit, trailing spaces included.
 */
#include "browser/settings/profile_integer.h"

#include <string>

namespace zelvora {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> ParseProfileInteger(std::string_view input) {
  std::string text(input);
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.replace(0, 2, "$");
  }
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return std::nullopt;

  if (text[i] == '$') {
    ++i;
    if (i == text.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
      const int d = HexDigit(text[i]);
      if (d < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(d);
      // Checked after each digit, so value is at most 0xFFFFFFFF before the next multiplication
      // and cannot overflow 64 bits.
      if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    // The 32 bits are a signed pattern: $FFFFFFFF is -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }

  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Lets 2147483648 through, since "-2147483648" needs that magnitude; without the minus sign,
    // the check below rejects it.
    if (value > std::int64_t{2147483648}) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace zelvora
