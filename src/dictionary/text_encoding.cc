/*
 * Converts text between Windows-1252 and UTF-8 or UTF-16, with Unicode code points in the middle.
 * One table serves both directions: decoding indexes it by byte minus 0x80, and encoding searches
 * it by value. Bytes outside 0x80 to 0x9F equal their code points and bypass it. Input that cannot
 * be converted does not stop a conversion; a replacement character takes its place and the loop
 * goes on.
 */
#include "dictionary/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zelvora {

namespace {

// Code points of the bytes 0x80 ... 0x9F; the undefined ones keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The number of leading bits set in the first byte gives the sequence length, and each later byte
// carries six bits. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  // The extra eighth is an estimate for characters that need two or three bytes; the string still
  // grows if there are more.
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b < 0xA0) {
      AppendUtf8(out, kHighControls[b - 0x80]);
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::optional<unsigned char> CodePointToCp1252(char32_t cp) {
  if (cp < 0x100) return static_cast<unsigned char>(cp);
  // Only code points from 0x100 up get here, so the table's undefined entries, such as 0x81, have
  // already been answered above.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// `pos` must be less than text.size(), since the first byte is read unchecked. A failure advances
// by one byte only, so the bytes after a bad lead are tried again: E2 41 gives a failure and then
// "A".
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  auto b0 = static_cast<unsigned char>(text[pos]);
  int extra;
  char32_t cp;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if (b0 >= 0xC2 && b0 < 0xE0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 < 0xF0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 < 0xF5) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    // Lands here for continuation bytes without a lead, for C0 and C1, which could only start
    // overlong forms, and for F5 upward, which would exceed U+10FFFF.
    ++pos;
    return std::nullopt;
  }
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {  // cut off at the end
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i <= extra; ++i) {
    auto b = static_cast<unsigned char>(text[pos + i]);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // The minimum depends on the sequence length: E0 80 AF decodes to 0x2F, which is below 0x800 and
  // therefore overlong.
  if (cp < kMin[extra] || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) {
    ++pos;
    return std::nullopt;
  }
  pos += extra + 1;
  return cp;
}

std::string Utf8ToCp1252(std::string_view text, char replacement, int* replaced) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto cp = DecodeUtf8(text, pos);
    std::optional<unsigned char> b = cp ? CodePointToCp1252(*cp) : std::nullopt;
    if (b) {
      out.push_back(static_cast<char>(*b));
    } else {
      out.push_back(replacement);
      // The count is added to the caller's value, not reset. A sequence cut off at the end can
      // count more than once: E2 82 gives two replacements, one for each byte.
      if (replaced != nullptr) ++*replaced;
    }
  }
  return out;
}

namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

// The UTF-16 units of the character that starts at `pos`: 2 for a whole surrogate pair.
std::size_t UnitsAt(std::u16string_view text, std::size_t pos) {
  return IsHighSurrogate(text[pos]) && pos + 1 < text.size() && IsLowSurrogate(text[pos + 1]) ? 2
                                                                                              : 1;
}

}  // namespace

std::string Utf16ToCp1252(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size(); pos += UnitsAt(text, pos)) {
    const char16_t unit = text[pos];
    const bool surrogate = IsHighSurrogate(unit) || IsLowSurrogate(unit);
    // A surrogate is half a character and has no byte of its own. For a whole pair the loop then
    // steps over both units, so the pair yields a single "?".
    const auto byte = surrogate ? std::nullopt : CodePointToCp1252(unit);
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

std::u16string Cp1252ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // Every table value fits in 16 bits, so one byte always becomes exactly one UTF-16 unit.
    out.push_back(static_cast<char16_t>(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b));
  }
  return out;
}

int Cp1252OffsetOfUtf16(std::u16string_view text, int units) {
  // Negative counts are caught before the cast, which would turn them into huge unsigned values.
  const std::size_t end =
      units < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(units), text.size());
  // Steps through the text exactly as Utf16ToCp1252 does, so the count matches its output. For
  // "a", a surrogate pair and "b", two units end inside the pair and give 2 bytes.
  int bytes = 0;
  // A count that ends inside a surrogate pair counts the pair's character.
  for (std::size_t pos = 0; pos < end; pos += UnitsAt(text, pos)) ++bytes;
  return bytes;
}

}  // namespace zelvora
